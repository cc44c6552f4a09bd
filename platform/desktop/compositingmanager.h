#pragma once

// Whether the desktop composites windows. Without a compositing manager an X server cannot blend a
// window with what lies behind it: the see-through parts of a translucent window come out black, so
// pop-ups must then be drawn opaque.
class CompositingManager
{
public:
    // True when translucent windows are blended: a compositing manager owns the X screen's _NET_WM_CM
    // selection, or the platform is not X11 (Wayland always composites; offscreen rendering blends).
    // Asked of the X server once per application; after that the server's notices of the selection
    // changing hands keep the answer current, so an answer costs nothing (every pop-up built asks). GUI
    // thread only.
    static bool isRunning();
};
