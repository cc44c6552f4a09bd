#include "dragshowarea.h"

#include <QMouseEvent>
#include <QPainter>

dragShowArea::dragShowArea(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    showBand(false);
}

void dragShowArea::showBand(bool shown)
{
    // A window of its own paints as any window does.
    if (isWindow() || shown == updatesEnabled())
        return;
    // The band's place is marked while the updates are still on: marked on the parent instead, it would
    // not reach the opaque layers beneath.
    if (!shown)
        update();
    setUpdatesEnabled(shown);
}

void dragShowArea::setRubberBandColor(int r, int g, int b)
{
    m_red = r;
    m_green = g;
    m_blue = b;
}

void dragShowArea::setMoveOneKey(bool overOneKey)
{
    m_overOneKey = overOneKey;
}
void dragShowArea::setDragEnabled(bool enabled)
{
    m_enabled = enabled;
}

QPoint dragShowArea::clamped(const QPoint &point) const
{
    const QRect area = contentsRect();
    return QPoint(qBound(0, point.x(), area.width()), qBound(0, point.y(), area.height()));
}

void dragShowArea::mousePressEvent(QMouseEvent *event)
{
    if (!m_enabled)
        return;
    if (event->button() == Qt::LeftButton) {
        if (m_overOneKey) {
            m_dragging = false;
            emit sigDragAreaMousePressOrRelease(true);
            return;
        }
        m_start = m_current = m_release = event->pos();
        m_dragging = true;
        showBand(true);
    } else if (event->button() == Qt::RightButton) {
        emit sigDragArea(0, 0, 0, 0);
    }
}

void dragShowArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_enabled)
        return;
    if (!m_dragging) {
        emit sigDragShowAreaMouseMovePoint(event->pos().x(), event->pos().y());
        return;
    }
    m_current = clamped(event->pos());
    update();
}

void dragShowArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_enabled || event->button() != Qt::LeftButton)
        return;
    if (m_overOneKey) {
        emit sigDragAreaMousePressOrRelease(false);
        emit sigDragShowAreaMouseMovePoint(event->pos().x(), event->pos().y());
        return;
    }
    m_release = event->pos();
    m_dragging = false;
    showBand(false);
    m_release = clamped(m_release);
    emit sigDragArea(m_start.x(), m_start.y(), m_release.x(), m_release.y());
}

void dragShowArea::leaveEvent(QEvent *event)
{
    // A key framed under the pointer would stay framed after the pointer left, looking selected.
    if (m_enabled && !m_dragging)
        emit sigDragShowAreaMouseMovePoint(-1, -1);
    QWidget::leaveEvent(event);
}

void dragShowArea::paintEvent(QPaintEvent *)
{
    if (!m_enabled || !m_dragging)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int x = m_start.x();
    const int y = m_start.y();
    int w = m_current.x() - x;
    int h = m_current.y() - y;
    // Keeps the band's outline inside the dragged area in both drag directions.
    if (w < 0)
        w += 2;
    if (h < 0)
        h += 2;
    if (w > 0)
        w -= 2;
    if (h > 0)
        h -= 2;
    p.setPen(QPen(QColor(m_red, m_green, m_blue, 255), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(QColor(m_red, m_green, m_blue, 100));
    p.drawRect(QRect(x, y, w, h));
}
