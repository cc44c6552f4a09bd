/*
 * Paints an unfilled frame along the widget's inner edge and leaves mouse and focus to other
 * widgets.
 */
#include "dfocusring.h"

#include <QPainter>

DFocusRing::DFocusRing(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("DFocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void DFocusRing::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void DFocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(m_colour, ringWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path: at width 2 the rectangle moves in by 1, which keeps the whole
    // stroke inside the widget.
    const qreal half = ringWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}
