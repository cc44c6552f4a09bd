#include "ui/widgets/ddialogplacement.h"

#include <QtGlobal>

QPoint DDialogPlacement::topLeft(const QSize &dialog, const QRect &belowTitle, const QRect &screen)
{
    int x = belowTitle.x() + (belowTitle.width() - dialog.width()) / 2;
    int y = belowTitle.y() + (belowTitle.height() - dialog.height()) / 2;
    if (screen.isValid()) {
        x = qBound(screen.left(), x, qMax(screen.left(), screen.right() + 1 - dialog.width()));
        y = qMin(y, screen.bottom() + 1 - dialog.height());
        // A title bar pushed above the screen's top by the window's own position does not count.
        y = qMax(y, screen.top());
    }
    // The title bar outranks the screen's bottom: a dialog taller than the room below the title bar runs
    // past the screen's bottom rather than over the title bar.
    return QPoint(x, qMax(y, belowTitle.top()));
}

int DDialogPlacement::fittedHeight(int height, int least, const QRect &belowTitle, const QRect &screen)
{
    const QRect room = screen.isValid() ? belowTitle.intersected(screen) : belowTitle;
    if (height <= room.height())
        return height;
    return qMax(room.height(), least);
}
