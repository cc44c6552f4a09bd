/*
 * Opens its own X connection and window and records the key events that reach it as text such as
 * "a down" or "a up". isOpen() must be true before the other methods are used, since they work on
 * the display. Take the focus or grab the keyboard first so that keys arrive, then call forget()
 * to start afresh and events() to read what has come since.
 */
#include "xkeywitness.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

XKeyWitness::XKeyWitness()
    : m_display(XOpenDisplay(nullptr))
{
    if (!m_display)
        return;
    const Window root = DefaultRootWindow(m_display);
    XSetWindowAttributes attributes{};
    attributes.event_mask = KeyPressMask | KeyReleaseMask;
    m_window = XCreateWindow(m_display, root, 0, 600, 200, 100, 0, CopyFromParent, InputOutput,
                             CopyFromParent, CWEventMask, &attributes);
    XStoreName(m_display, m_window, "key witness");
    XMapRaised(m_display, m_window);
    // Repeats of a held key come as presses alone, so a release is always the key's own.
    XkbSetDetectableAutoRepeat(m_display, True, nullptr);
    XSync(m_display, False);
}

XKeyWitness::~XKeyWitness()
{
    // Closing the connection also destroys the window and ends a grab still held.
    if (m_display)
        XCloseDisplay(m_display);
}

bool XKeyWitness::isOpen() const
{
    return m_display != nullptr;
}

bool XKeyWitness::takeFocus()
{
    // The window must be viewable by now, or X answers with a BadMatch error.
    XSetInputFocus(m_display, m_window, RevertToPointerRoot, CurrentTime);
    Window focus = 0;
    int revert = 0;
    // This waits for the server's reply, so the focus request before it has already been handled.
    XGetInputFocus(m_display, &focus, &revert);
    return focus == m_window;
}

bool XKeyWitness::grabKeyboard()
{
    // Fails, for instance, when another client already holds the keyboard.
    const bool granted =
        XGrabKeyboard(m_display, m_window, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess;
    XSync(m_display, False);
    return granted;
}

void XKeyWitness::ungrabKeyboard()
{
    XUngrabKeyboard(m_display, CurrentTime);
    XSync(m_display, False);
}

QStringList XKeyWitness::events()
{
    readPending();
    return m_events;
}

void XKeyWitness::forget()
{
    // Events still queued are read first, or they would turn up in the next events() call.
    readPending();
    m_events.clear();
}

void XKeyWitness::readPending()
{
    // Takes only what has already arrived and does not wait for more.
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type != KeyPress && event.type != KeyRelease)
            continue;
        // Group 0, level 0 ignores modifiers, so Shift with the A key is still recorded as "a".
        const KeySym keysym = XkbKeycodeToKeysym(m_display, static_cast<KeyCode>(event.xkey.keycode), 0, 0);
        const char *name = XKeysymToString(keysym);
        m_events << QStringLiteral("%1 %2").arg(QLatin1String(name ? name : "?"),
                                                QLatin1String(event.type == KeyPress ? "down" : "up"));
    }
}
