/*
 * Draws a vertical travel bar with evenly spaced lines, an optional live fill and a handle the
 * user can drag. The calls build on each other: setDrawArea() gives the height, setScale() derives
 * the lines from it, and then setColors() and the position setters use the step count or the
 * lines. The mouse handlers only store the pointer's height and ask for a repaint. Painting snaps
 * that height to a line, applies the minimum and reports the resulting value by signal.
 */
#include "ui/mainwidget/devicePage/triggerSetting/dsensitivityshowwidget.h"

#include <QMouseEvent>
#include <QPainter>

DSensitivityShowWidget::DSensitivityShowWidget(QWidget *parent)
    : QWidget(parent)
    , m_handle(QStringLiteral(":/images/device/Sensitivity/slider_C.png"))
{
    setColors(m_tickColor, m_fillColor, m_thirdColor, m_labelColor, m_backgroundColor);
}

// Whole pixels only: a height of 390 with 40 steps gives 9, and the 30 pixels left over stay below
// the last line. Without steps it is 0, which avoids a division by zero.
int DSensitivityShowWidget::pitch() const
{
    return m_stepCount > 0 ? m_areaHeight / m_stepCount : 0;
}

void DSensitivityShowWidget::setDrawArea(int width, int height)
{
    m_areaWidth = width;
    // Leaves room for the offset of 5 pixels at which the first row starts.
    m_areaHeight = height - 10;
}

void DSensitivityShowWidget::setScale(int stepCount, int unit, int decimals, int scale)
{
    m_stepCount = stepCount;
    m_unit = unit;
    m_decimals = decimals;
    m_scale = scale;
    m_rowHeight = 1;
    // Row height plus gap equals the pitch, so the painted rows fall on the same heights as
    // m_tickY.
    m_rowGap = pitch() - 1;
    m_tickY.clear();
    for (int k = 1; k < stepCount; ++k)
        m_tickY.append(pitch() * k + 5);
}

void DSensitivityShowWidget::setColors(QColor tickColor, QColor fillColor, QColor third, QColor labelColor,
                                       QColor backgroundColor)
{
    m_tickColor = tickColor;
    m_fillColor = fillColor;
    m_thirdColor = third;
    m_labelColor = labelColor;
    m_backgroundColor = backgroundColor;
    m_fillR = fillColor.red();
    m_fillG = fillColor.green();
    m_fillB = fillColor.blue();
    // The live fill fades to about half its brightness over the bar. A component of 200 with 40
    // steps loses 100 / 40 = 2 per row; one of 60 loses nothing, as 30 is not above 40. Call
    // setColors() again after the step count changes.
    const auto decrement = [this](int component) {
        return (m_stepCount > 0 && component / 2 > m_stepCount) ? (component / 2) / m_stepCount : 0;
    };
    m_stepR = decrement(m_fillR);
    m_stepG = decrement(m_fillG);
    m_stepB = decrement(m_fillB);
    update();
}

void DSensitivityShowWidget::setBarWidth(int width)
{
    m_barWidth = width;
}

int DSensitivityShowWidget::lineY(int k) const
{
    // The page passes positions it computed from the keyboard's values unchecked; one outside the
    // lines is shown on the nearest line rather than off the bar.
    if (m_tickY.isEmpty())
        return 0;
    // Lines count from 1, the list from 0.
    return m_tickY.at(qBound(1, k, m_tickY.size()) - 1);
}

void DSensitivityShowWidget::setCenterPosition(int k)
{
    m_centerY = lineY(k);
}

void DSensitivityShowWidget::setPressPosition(int k)
{
    m_pressY = m_lastPressY = lineY(k);
}

void DSensitivityShowWidget::setReleasePosition(int k)
{
    m_releaseY = m_lastReleaseY = lineY(k);
}

void DSensitivityShowWidget::setMinimumPosition(int k)
{
    m_minimumIndex = k;
    m_minimumY = pitch() * k + 5;
}

void DSensitivityShowWidget::setLiveTravel(int travel)
{
    m_liveTravel = travel;
    update();
}

void DSensitivityShowWidget::setShowMode(int mode)
{
    m_showMode = mode;
    update();
}

void DSensitivityShowWidget::setLiveTravelVisible(bool visible)
{
    m_liveVisible = visible;
    update();
}

void DSensitivityShowWidget::setQuickTriggerLinked(bool linked)
{
    m_quickTriggerLinked = linked;
}

QString DSensitivityShowWidget::labelFor(int index) const
{
    // Index, unit and scale multiply to hundredths of a millimetre: index 15, unit 1 and scale 10
    // give 1.5.
    const float millimetres = float(index) * float(m_unit) * float(m_scale) / 100.0f;
    return QString::number(double(millimetres), 'f', m_decimals) + QStringLiteral("mm");
}

QPair<int, int> DSensitivityShowWidget::snap(int y) const
{
    const int last = m_tickY.size();
    if (y <= m_tickY.first())
        return {1, m_tickY.first()};
    if (y >= m_tickY.last())
        return {last, m_tickY.last()};
    for (int i = 1; i < last; ++i) {
        if (m_tickY.at(i) > y) {
            const int up = y - m_tickY.at(i - 1);
            const int down = m_tickY.at(i) - y;
            return up < down ? qMakePair(i, m_tickY.at(i - 1)) : qMakePair(i + 1, m_tickY.at(i));
        }
    }
    return {last, m_tickY.last()};
}

void DSensitivityShowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int x0 = m_areaWidth / 2 - m_barWidth / 2;
    const QRect area = contentsRect();
    painter.fillRect(QRect(x0, area.top(), m_barWidth, area.height()), m_backgroundColor);
    painter.setPen(Qt::NoPen);
    const int rowPitch = m_rowHeight + m_rowGap;
    for (int i = 0; i < m_stepCount; ++i) {
        painter.setBrush(i == m_stepCount - 1 ? QColor(255, 0, 0, 0) : m_tickColor);
        painter.drawRoundedRect(QRect(x0, 5 + i * rowPitch, m_barWidth, m_rowHeight), 3, 3);
    }
    if (m_liveVisible) {
        for (int i = 0; i < m_liveTravel; ++i) {
            // The bounds keep each component a valid colour value however many rows are filled.
            painter.setBrush(QColor(qBound(0, m_fillR - i * m_stepR, 255), qBound(0, m_fillG - i * m_stepG, 255),
                                    qBound(0, m_fillB - i * m_stepB, 255), 255));
            painter.drawRoundedRect(QRect(x0, 5 + i * rowPitch, m_barWidth, m_rowHeight), 3, 3);
        }
    }
    // Until the page has given a scale there is no line for the handle to sit on.
    if (!m_tickY.isEmpty())
        paintHandle(painter);
}

void DSensitivityShowWidget::paintHandle(QPainter &painter)
{
    // Only the single-handle display exists: every mode shows the actuation point.
    QPair<int, int> line = snap(m_centerY);
    int y = line.second;
    m_centerIndex = line.first;
    if (m_minimumY >= y && m_minimumIndex != 0) {
        y = m_minimumY;
        m_centerIndex = m_minimumIndex;
    }
    painter.drawPixmap(QRect(m_areaWidth / 2 - 5, y - 6, 11, 11), m_handle);
    QPen pen(m_labelColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(9);
    painter.setFont(font);
    painter.drawText(QPoint(m_areaWidth / 2 + 23, y + 4), labelFor(m_centerIndex));
    // Sent on every paint of the handle, not only after a drag. A receiver that calls
    // setLiveTravel() or another repainting setter each time would keep the widget painting.
    emit sigCurrentStrengthNumBack(1, m_centerIndex * m_scale);
}

void DSensitivityShowWidget::mousePressEvent(QMouseEvent *event)
{
    m_dragging = true;
    // The raw height may lie outside the lines; snap() brings it back when painting.
    m_centerY = event->pos().y();
    update();
}

void DSensitivityShowWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    m_centerY = event->pos().y();
    update();
}

void DSensitivityShowWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
    // Carries no value; the position is reported by the signal from paintHandle().
    emit sigMouseReleaseOperate();
}
