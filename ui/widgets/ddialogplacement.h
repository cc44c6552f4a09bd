#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a dialog opened over the main window goes: centred on the part of the window below its title bar,
// not over that title bar where there is room below it (its buttons stay in reach and its name in view),
// and always inside the usable part of the screen (the screen less the desktop's panels). On a low screen
// the dialog gives up height its content can spare, and covers the title bar only as far as it must.
class DDialogPlacement
{
public:
    // Top-left corner, in screen coordinates, for a dialog of `dialog` size; `belowTitle` is the window's
    // area under its title bar and `screen` the usable area of its screen, both in screen coordinates.
    static QPoint topLeft(const QSize &dialog, const QRect &belowTitle, const QRect &screen);
    // The height for a dialog `height` tall whose content needs at least `least`: unchanged where it fits
    // between the title bar and the screen's bottom, else as much as fits there, never less than `least`
    // unless the usable screen is lower still.
    static int fittedHeight(int height, int least, const QRect &belowTitle, const QRect &screen);
};
