#pragma once

#include <QRect>
#include <QVector>

class QWidget;

// Where a toast goes on its screen: inside the screen, and off the controls and texts it would otherwise
// print over, as near to the place asked for as the screen allows.
class DToastPlacement
{
public:
    // The rectangle of the wanted size and centre moved to the nearest place, up or down, that covers none
    // of the screen's controls; kept at the wanted place when no such place exists. In the screen's
    // coordinates.
    static QRect place(const QWidget *screen, const QWidget *toast, const QRect &wanted);

private:
    static QVector<QRect> controls(const QWidget *screen, const QWidget *toast);
    static QRect inside(const QRect &rect, const QRect &screen);
    static bool coversAny(const QRect &rect, const QVector<QRect> &controls);
};
