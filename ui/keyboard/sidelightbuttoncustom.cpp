/*
 * Paints a side-light segment as a bar of light whose shape is kept as a mask and whose colour is
 * applied at each paint. The segment paints itself through paintEvent, or, after
 * setPaintedByLayer, leaves that to its parent, which then has to be told of colour changes, moves
 * and resizes. Both paint methods build the mask on first need through prepareGlow.
 */
#include "sidelightbuttoncustom.h"

#include "layerrepaint.h"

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
    // The prepared check looks at size and pixel ratio but not at rounding, so the old shape is
    // dropped here to have it made anew.
    m_glow = coverageFace();
}

void sideLightButtonCustom::setLightColor(const QColor &color)
{
    m_color = color;
    repaintInLayer(this);
}

void sideLightButtonCustom::setPaintedByLayer(bool on)
{
    if (on == m_paintedByLayer)
        return;
    m_paintedByLayer = on;
    handPaintingToLayer(this, on);
}

bool sideLightButtonCustom::event(QEvent *event)
{
    // With updates off, a move or resize would otherwise leave the layer's picture of the segment
    // stale.
    if (m_paintedByLayer)
        followInLayer(this, event);
    return QToolButton::event(event);
}

void sideLightButtonCustom::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintGlow(p, devicePixelRatioF());
}

void sideLightButtonCustom::paintGlow(QPainter &p, qreal pixelRatio)
{
    if (!hasGlow())
        return;
    if (!m_glow.isPreparedFor(size(), pixelRatio))
        prepareGlow(pixelRatio);
    p.drawImage(0, 0, m_glow.face(m_color, Qt::transparent));
}

void sideLightButtonCustom::paintGlowOver(QPainter &p, qreal pixelRatio, const QImage &beneath, const QPoint &at)
{
    if (!m_glow.isPreparedFor(size(), pixelRatio))
        prepareGlow(pixelRatio);
    m_glow.drawOver(p, m_color, Qt::transparent, beneath, at);
}

void sideLightButtonCustom::prepareGlow(qreal pixelRatio)
{
    const int w = width();
    const int h = height();
    // Rounding applies to segments wider than high; upright ones stay rectangular.
    const bool rounded = w > h && m_drawRounded;
    m_glow.prepare(size(), pixelRatio,
                   [w, h, rounded](QPainter &mask) {
                       const bool horizontal = w > h;
                       // The gradient runs along the longer side: a 40 by 10 segment fades from x
                       // = 0 up to x = 20 and out again at x = 40.
                       QLinearGradient glow(0, 0, horizontal ? w : 0, horizontal ? 0 : h);
                       glow.setColorAt(0, Qt::transparent);
                       glow.setColorAt(0.5, Qt::white);
                       glow.setColorAt(1, Qt::transparent);
                       glow.setSpread(QGradient::RepeatSpread);
                       mask.setPen(Qt::NoPen);
                       mask.setBrush(glow);
                       if (rounded) {
                           // One less than half the height, so a segment 10 high gets corners of
                           // radius 4.
                           const int radius = h / 2 - 1;
                           mask.drawRoundedRect(QRect(0, 0, w, h), radius, radius);
                       } else {
                           mask.drawRect(QRect(0, 0, w, h));
                       }
                   },
                   {});
}
