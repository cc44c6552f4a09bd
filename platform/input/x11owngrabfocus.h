#pragma once

// The keyboard grab of the program's own capture (X11InputSource, on an X connection of its own) makes the
// server tell the window in focus FocusOut with mode NotifyGrab, as any grab does. Qt takes that for the
// window losing the focus: a moment later the application counts as inactive, so a pop-up that closes
// when the program loses the focus closes under the user's eyes, and a key field that lets the keyboard go
// when it loses the focus lets go, gets the focus back, takes the keyboard again, and so on. Under a window
// manager the focus stays on the main window while such a pop-up is open, so this always happened there.
//
// The program's own grab is not the user leaving: while it is held, such a FocusOut is dropped before Qt
// sees it. A grab of another program (a menu, a screen locker) and a real change of the focus still count.
namespace X11OwnGrabFocus {

// Called by a source each time it takes or lets go of the keyboard; the filter is installed on the
// application the first time.
void setGrabbed(bool grabbed);
// Whether a grab of the program's own is held now.
bool isGrabbed();

} // namespace X11OwnGrabFocus
