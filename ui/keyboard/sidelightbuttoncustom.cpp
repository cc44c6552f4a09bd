#include "sidelightbuttoncustom.h"

#include <QLinearGradient>
#include <QPainter>

sideLightButtonCustom::sideLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
    setWindowOpacity(0.5);
}

void sideLightButtonCustom::setSegmentSize(int w, int h)
{
    m_w = w;
    m_h = h;
    setFixedSize(w, h);
}

void sideLightButtonCustom::setSegmentPos(int x, int y)
{
    m_x = x;
    m_y = y;
    m_pos = QPoint(x, y);
}

void sideLightButtonCustom::setIndexInfo(int index, int validStatus)
{
    m_index = index;
    m_validStatus = validStatus;
}

void sideLightButtonCustom::setDrawRounded(bool rounded)
{
    m_drawRounded = rounded;
}

void sideLightButtonCustom::setLightColor(const QColor &color)
{
    m_color = color;
    update();
}

void sideLightButtonCustom::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    if (w == h)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const bool horizontal = w > h;
    QLinearGradient glow(0, 0, horizontal ? w : 0, horizontal ? 0 : h);
    glow.setColorAt(0, Qt::transparent);
    glow.setColorAt(0.5, m_color);
    glow.setColorAt(1, Qt::transparent);
    glow.setSpread(QGradient::RepeatSpread);
    p.setBrush(glow);
    if (horizontal && m_drawRounded) {
        const int radius = h / 2 - 1;
        p.drawRoundedRect(QRect(0, 0, w, h), radius, radius);
    } else {
        p.drawRect(QRect(0, 0, w, h));
    }
}
