/*
 * Sends fake key, button and pointer events through the XTest extension over an X connection of
 * its own, and asks the server about windows and the keyboard grab. Xlib buffers requests, so the
 * methods end in sync() or a flush to get them out, and the server handles them in the order sent.
 * Apart from isOpen() and the destructor, the methods use the connection unchecked, so isOpen()
 * must be true before they are called.
 */
#include "xtestinjector.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

XTestInjector::XTestInjector()
    : m_display(XOpenDisplay(nullptr))
{}

XTestInjector::~XTestInjector()
{
    if (m_display)
        XCloseDisplay(m_display);
}

bool XTestInjector::isOpen() const
{
    return m_display != nullptr;
}

void XTestInjector::key(int linuxCode, bool pressed)
{
    // X keycodes lie 8 above the Linux numbers: Escape is 1 there and 9 here. The last argument is
    // a delay in milliseconds, and CurrentTime is 0, so the key goes at once.
    XTestFakeKeyEvent(m_display, static_cast<unsigned>(linuxCode + 8), pressed ? True : False, CurrentTime);
    sync();
}

void XTestInjector::tap(int linuxCode)
{
    key(linuxCode, true);
    key(linuxCode, false);
}

void XTestInjector::keyAfter(int linuxCode, bool pressed, int afterMs)
{
    XTestFakeKeyEvent(m_display, static_cast<unsigned>(linuxCode + 8), pressed ? True : False,
                      static_cast<unsigned long>(afterMs));
    // Without the flush the request could sit in Xlib's buffer until a later call, and the pause
    // would start late.
    XFlush(m_display);
}

void XTestInjector::button(int button, bool pressed)
{
    XTestFakeButtonEvent(m_display, static_cast<unsigned>(button), pressed ? True : False, CurrentTime);
    sync();
}

void XTestInjector::pointerTo(int x, int y)
{
    // Screen -1 means the screen the pointer is on already.
    XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
    sync();
}

bool XTestInjector::clickInWindow(unsigned long window, int x, int y)
{
    const Window root = DefaultRootWindow(m_display);
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // False comes back when the window and the root are on different screens; a window that no
    // longer exists raises an X error instead.
    if (!XTranslateCoordinates(m_display, window, root, x, y, &rootX, &rootY, &child))
        return false;
    // Needs no sync of its own: the press follows on the same connection, so the server has moved
    // the pointer before it.
    XTestFakeMotionEvent(m_display, -1, rootX, rootY, CurrentTime);
    button(1, true);
    button(1, false);
    return true;
}

void XTestInjector::sync()
{
    // False keeps events already queued on this connection; True would throw them away.
    XSync(m_display, False);
}

void XTestInjector::giveFocusTo(unsigned long window)
{
    // The window must be viewable, or the server answers with an error. If it is hidden later, the
    // focus falls to its parent.
    XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
    sync();
}

QRect XTestInjector::placeOf(unsigned long window)
{
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!XGetGeometry(m_display, window, &root, &x, &y, &width, &height, &border, &depth))
        return {};
    Window child = 0;
    // XGetGeometry gives a position relative to the parent, which may be a window manager's frame,
    // so x and y are overwritten with the window's origin in root coordinates.
    if (!XTranslateCoordinates(m_display, window, root, 0, 0, &x, &y, &child))
        return {};
    return QRect(x, y, static_cast<int>(width), static_cast<int>(height));
}

bool XTestInjector::askWindowManagerToClose(unsigned long window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    // The request's source: a pager or taskbar, the user's own act.
    event.xclient.data.l[1] = 2;
    // The event goes to the root window with the substructure masks, because that is where a
    // window manager listens; the window to close is named only inside the event.
    const Status sent = XSendEvent(m_display, DefaultRootWindow(m_display), False,
                                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    sync();
    // Non-zero means the event could be encoded and sent, not that the window manager acted on it.
    return sent != 0;
}

bool XTestInjector::keyboardIsFree()
{
    const Window root = DefaultRootWindow(m_display);
    const bool free =
        XGrabKeyboard(m_display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess;
    // A successful grab would keep the keys from other clients, so it is dropped at once, and the
    // sync makes sure that has happened before returning.
    if (free)
        XUngrabKeyboard(m_display, CurrentTime);
    sync();
    return free;
}
