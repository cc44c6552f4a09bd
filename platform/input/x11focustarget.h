#pragma once

#include <QVector>

typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

// The windows a capture takes keys for (a field's window and its pop-ups), seen from a private X
// connection: whether the input focus is in one of them right now, and the focus changes that may have
// given it back.
class X11FocusTarget
{
public:
    // Follows the windows' focus changes on `display` (none: the focus counts as ours anywhere).
    void follow(Display *display, const QVector<quintptr> &windows);

    // Asks the server whether the input focus is one of the windows or a window inside one; with the
    // focus on the pointer's window (PointerRoot), whether the pointer is over one.
    bool hasFocus(Display *display) const;
    // A FocusIn of one of the windows that is not only the pointer passing: the focus came back, or
    // another client's grab ended while the window had it.
    bool mayHaveFocusBack(const XEvent &event) const;

private:
    bool isOurs(unsigned long window) const;
    bool contains(Display *display, unsigned long window) const;
    bool pointerIsOver(Display *display) const;

    QVector<quintptr> m_windows;
};
