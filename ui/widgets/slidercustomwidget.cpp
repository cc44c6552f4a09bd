/*
 * Draws a slider with evenly spaced stops and moves its handle from stop to stop by mouse. Set the
 * margin first, then the size, then the step count, because each later setter computes from the
 * values before it. A press or drag looks for a stop in m_stops, moves m_handleX there and emits
 * the stop's index. A position set through setCurrentPositionNum() emits nothing.
 */
#include "slidercustomwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

namespace {
constexpr int kHandleRadius = 6;
constexpr int kSnapDistance = 5; // presses and drags snap to a stop closer than this
} // namespace

sliderCustomWidget::sliderCustomWidget(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(130, 30);
}

void sliderCustomWidget::setSliderSize(int w, int h)
{
    setFixedSize(w, h);
    m_grooveEnd = w - m_margin;
    m_grooveY = h / 2;
    m_handleY = h / 2 - 1;
}

void sliderCustomWidget::setMarginNum(int m)
{
    m_margin = m;
}

void sliderCustomWidget::setStepNum(int n)
{
    if (n == 0)
        return;
    m_stepCount = n;
    // Whole pixels: a width of 130, a margin of 10 and 4 steps give a pitch of 27 and stops at 10,
    // 37, 64, 91 and 118. The groove is then ended at 118, the last stop, not at 120.
    const int pitch = (width() - 2 * m_margin) / n;
    m_stops.clear();
    for (int i = 0; i <= n; ++i)
        m_stops.append(m_margin + i * pitch);
    m_grooveEnd = m_margin + n * pitch;
}

void sliderCustomWidget::setCurrentPositionNum(int i)
{
    // Uses the same rounded-down pitch as setStepNum(), so the handle lands exactly on a stop.
    m_handleX = i * ((width() - 2 * m_margin) / m_stepCount) + m_margin;
    update();
}

void sliderCustomWidget::setGrooveColor(QColor color)
{
    m_grooveColor = color;
    update();
}

void sliderCustomWidget::setTickColor(QColor color)
{
    m_tickColor = color;
    update();
}

void sliderCustomWidget::setHandleColor(QColor color)
{
    m_handleColor = color;
    update();
}

void sliderCustomWidget::moveHandleTo(int index)
{
    m_handleX = m_stops.at(index);
    emit sigBackCurrentPositionNum(index);
}

bool sliderCustomWidget::snapToStopNear(int x)
{
    for (int i = 0; i < m_stops.size(); ++i) {
        const int stop = m_stops.at(i);
        // Both bounds are exclusive: a stop at 37 catches x from 33 to 41.
        if (x - kSnapDistance < stop && stop < x + kSnapDistance) {
            moveHandleTo(i);
            return true;
        }
    }
    return false;
}

// Moves the handle one stop towards x; false when x is on the handle itself.
bool sliderCustomWidget::stepTowards(int x)
{
    if (x > m_handleX) {
        for (int i = 0; i < m_stops.size(); ++i) {
            if (m_stops.at(i) > m_handleX) {
                moveHandleTo(i);
                break;
            }
        }
        return true;
    }
    if (x < m_handleX) {
        // Searched from the right, so the first stop found is the nearest one left of the handle.
        for (int i = m_stops.size() - 1; i >= 0; --i) {
            if (m_stops.at(i) < m_handleX) {
                moveHandleTo(i);
                break;
            }
        }
        return true;
    }
    return false;
}

void sliderCustomWidget::mousePressEvent(QMouseEvent *event)
{
    const int x = event->pos().x();
    // Snapping goes first; a press far from the stops moves one stop only. With stops at 10, 37
    // and 64 and the handle at 10, a press at 50 moves it to 37.
    if (!snapToStopNear(x) && !stepTowards(x))
        return;
    update();
}

void sliderCustomWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Between stops the handle stays where it was, so a drag jumps from stop to stop.
    snapToStopNear(event->pos().x());
    update();
}

void sliderCustomWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(QBrush(m_grooveColor), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(m_margin, m_grooveY, m_grooveEnd, m_grooveY);

    painter.setPen(QPen(QBrush(m_tickColor), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int x : qAsConst(m_stops))
        painter.drawLine(x, m_grooveY - 3, x, m_grooveY - 1);

    // Centre and focus coincide, so the handle fades evenly to nothing at its rim.
    QRadialGradient glow(m_handleX, m_handleY, kHandleRadius, m_handleX, m_handleY);
    glow.setColorAt(0, m_handleColor);
    glow.setColorAt(1, Qt::transparent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(m_handleX - kHandleRadius, m_handleY - kHandleRadius, 2 * kHandleRadius,
                        2 * kHandleRadius);
}
