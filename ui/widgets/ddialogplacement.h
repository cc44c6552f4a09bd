#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a dialog opened over the main window goes: centred on the part of the window below its title bar,
// never over that title bar (its buttons stay in reach and its name in view), and inside the usable part of
// the screen wherever that leaves room.
class DDialogPlacement
{
public:
    // Top-left corner, in screen coordinates, for a dialog of `dialog` size; `belowTitle` is the window's
    // area under its title bar and `screen` the usable area of its screen, both in screen coordinates.
    static QPoint topLeft(const QSize &dialog, const QRect &belowTitle, const QRect &screen);
};
