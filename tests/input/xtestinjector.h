#pragma once

#include <QRect>

typedef struct _XDisplay Display;

// Presses keys and buttons on the test's X server by physical keycode, the way a real keyboard would, and
// moves its pointer as a mouse does.
class XTestInjector
{
public:
    XTestInjector();
    ~XTestInjector();
    XTestInjector(const XTestInjector &) = delete;
    XTestInjector &operator=(const XTestInjector &) = delete;

    bool isOpen() const;
    // By Linux input key number (the evdev keycode less 8).
    void key(int linuxCode, bool pressed);
    void tap(int linuxCode);
    // Sends a key without waiting for the server: it handles the key afterMs after the request before it,
    // as a typist's pause (xdotool's --delay). sync() waits until it did.
    void keyAfter(int linuxCode, bool pressed, int afterMs);
    void button(int button, bool pressed);
    // Moves the pointer to a point of the screen, as a mouse does; returns once the server took the move.
    void pointerTo(int x, int y);
    // The pointer moves to (x, y) of the X window `window`, where the X server has it now (a window manager
    // may still be moving it), and the left button goes down and up there.
    bool clickInWindow(unsigned long window, int x, int y);
    // Waits until the server has handled everything sent so far.
    void sync();
    // Gives the input focus to a window, as a window manager does on a click; returns once the server did.
    void giveFocusTo(unsigned long window);
    // Where the X server has the window now, in screen coordinates: what the screen shows, whatever its
    // program believes. The window must exist.
    QRect placeOf(unsigned long window);
    // Asks the window manager to close a window, as a taskbar or pager does for the user (_NET_CLOSE_WINDOW):
    // the window manager then asks the window's program to close it (WM_DELETE_WINDOW), as on its close
    // button. Returns once the server took the request.
    bool askWindowManagerToClose(unsigned long window);
    // No client holds the keyboard: a grab of our own succeeds (and is let go of at once).
    bool keyboardIsFree();

private:
    Display *m_display = nullptr;
};
