#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a dialog opened over the main window goes: centred on the part of the window below its title bar,
// never over that title bar (its buttons stay in reach and its name in view), and inside the usable part of
// the screen wherever that leaves room. On a low screen the dialog gives up height its content can spare.
class DDialogPlacement
{
public:
    // Top-left corner, in screen coordinates, for a dialog of `dialog` size; `belowTitle` is the window's
    // area under its title bar and `screen` the usable area of its screen, both in screen coordinates.
    static QPoint topLeft(const QSize &dialog, const QRect &belowTitle, const QRect &screen);
    // The height for a dialog `height` tall whose content needs at least `least`: unchanged where it fits
    // between the title bar and the screen's bottom, else as much as fits there, never less than `least`.
    static int fittedHeight(int height, int least, const QRect &belowTitle, const QRect &screen);
};
