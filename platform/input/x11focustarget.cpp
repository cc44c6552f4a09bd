#include "platform/input/x11focustarget.h"

#include <X11/Xlib.h>

namespace {

// Deeper window trees than this are not followed (a loop in a broken server's answers ends here too).
constexpr int kMaxDepth = 64;

} // namespace

void X11FocusTarget::follow(Display *display, const QVector<quintptr> &windows)
{
    m_windows = windows;
    for (const quintptr window : windows)
        XSelectInput(display, window, FocusChangeMask);
}

bool X11FocusTarget::isOurs(unsigned long window) const
{
    return m_windows.contains(window);
}

bool X11FocusTarget::hasFocus(Display *display) const
{
    if (m_windows.isEmpty())
        return true;
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    if (focus == None)
        return false;
    if (focus == PointerRoot)
        return pointerIsOver(display);
    return contains(display, focus);
}

bool X11FocusTarget::mayHaveFocusBack(const XEvent &event) const
{
    return event.type == FocusIn && isOurs(event.xfocus.window) && event.xfocus.detail != NotifyPointer &&
           event.xfocus.mode != NotifyGrab;
}

// Whether `window` is one of ours or inside one: its parents are asked up to the root.
bool X11FocusTarget::contains(Display *display, unsigned long window) const
{
    for (int depth = 0; depth < kMaxDepth && window != 0; ++depth) {
        if (isOurs(window))
            return true;
        Window root = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        if (window == root)
            return false;
        window = parent;
    }
    return false;
}

// Keys go to the deepest window under the pointer: ours when the path down to it passes through one of ours.
bool X11FocusTarget::pointerIsOver(Display *display) const
{
    Window window = DefaultRootWindow(display);
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        Window root = 0;
        Window child = 0;
        int rootX = 0;
        int rootY = 0;
        int x = 0;
        int y = 0;
        unsigned int mask = 0;
        if (!XQueryPointer(display, window, &root, &child, &rootX, &rootY, &x, &y, &mask) || child == None)
            return false;
        if (isOurs(child))
            return true;
        window = child;
    }
    return false;
}
