#pragma once

#include "ui/keyboard/coverageface.h"

#include <QColor>
#include <QPoint>
#include <QToolButton>

class QPainter;

// One side-light segment in the margin of the keyboard picture: a bar that glows in its colour,
// brightest in the middle.
class sideLightButtonCustom : public QToolButton
{
    Q_OBJECT

public:
    explicit sideLightButtonCustom(QWidget *parent = nullptr);

    void setSegmentSize(int w, int h);
    void setSegmentPos(int x, int y);
    void setIndexInfo(int index, int validStatus);
    void setDrawRounded(bool rounded);
    void setLightColor(const QColor &color);
    // The layer that holds the segment paints its glow for it (the layer that built it says so): the
    // preview changes most segments' colours many times a second.
    void setPaintedByLayer(bool on);
    bool isPaintedByLayer() const { return m_paintedByLayer; }
    // The glow in the segment's own coordinates, at the pixel ratio of the screen it is on.
    void paintGlow(QPainter &p, qreal pixelRatio);
    // Whether the segment glows at all: a square one paints nothing.
    bool hasGlow() const { return width() != height(); }
    // The glow over the opaque picture beneath the segment (`at` its top left on it, in its pixels; the
    // segment wholly on it), as an opaque picture covering the segment: the pixels paintGlow paints over
    // that picture, drawn as a plain copy.
    void paintGlowOver(QPainter &p, qreal pixelRatio, const QImage &beneath, const QPoint &at);

    int getValidStatus() const { return m_validStatus; }
    int getIndex() const { return m_index; }
    QColor getLightColor() const { return m_color; }
    QPoint segmentPos() const { return m_pos; }
    QSize segmentSize() const { return QSize(m_w, m_h); }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void prepareGlow(qreal pixelRatio);

    int m_w = 10;
    int m_h = 10;
    int m_x = 0;
    int m_y = 0;
    int m_index = 0;
    int m_validStatus = 0;
    QPoint m_pos;
    QColor m_color = QColor(0, 0, 0, 128);
    bool m_drawRounded = false;
    bool m_paintedByLayer = false;
    // The glow's shape, made once per size: only its colour changes from frame to frame.
    coverageFace m_glow;
};
