#include "ui/widgets/ddialogplacement.h"

#include <QtGlobal>

QPoint DDialogPlacement::topLeft(const QSize &dialog, const QRect &belowTitle, const QRect &screen)
{
    int x = belowTitle.x() + (belowTitle.width() - dialog.width()) / 2;
    int y = belowTitle.y() + (belowTitle.height() - dialog.height()) / 2;
    if (screen.isValid()) {
        x = qBound(screen.left(), x, qMax(screen.left(), screen.right() + 1 - dialog.width()));
        y = qMin(y, screen.bottom() + 1 - dialog.height());
    }
    // Below the title bar where the dialog fits there; a dialog taller than that room covers as much of the
    // title bar as it must, as the usable screen (without the desktop's panels) outranks the title bar.
    int lowestTop = belowTitle.top();
    if (screen.isValid())
        lowestTop = qMin(lowestTop, screen.bottom() + 1 - dialog.height());
    y = qMax(y, lowestTop);
    // A title bar pushed above the screen's top by the window's own position does not count.
    if (screen.isValid())
        y = qMax(y, screen.top());
    return QPoint(x, y);
}

int DDialogPlacement::fittedHeight(int height, int least, const QRect &belowTitle, const QRect &screen)
{
    const QRect room = screen.isValid() ? belowTitle.intersected(screen) : belowTitle;
    if (height <= room.height())
        return height;
    const int fitted = qMax(room.height(), least);
    // Never taller than the usable screen: a dialog's bottom line under a panel cannot be reached.
    return screen.isValid() ? qMin(fitted, screen.height()) : fitted;
}
