#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QPixmap>
#include <QPointF>

// The drop shadow of a painted tab button: what Qt's QGraphicsDropShadowEffect draws, at a fraction of the
// cost, for a hover look that grows the shadow many times a second.
//
// Qt's own effect paints the widget into a picture and blurs that picture at every paint of the widget,
// and every paint of a neighbour the shadow reaches; and each change of its blur repaints the widget's
// whole parent with all the buttons in it. Here the shadow of a widget that paints its whole rectangle
// opaque is made once for each size, blur, colour and offset (by Qt's own effect, so it looks the same)
// and kept, the widget paints itself straight over it, and a change of the blur repaints the shadow's own
// area. The blur is drawn to whole pixels: an animation of it sets a new fraction at every frame, which
// no one sees. A widget that is not known to be opaque is drawn as Qt draws it.
class OpaqueShadowEffect : public QGraphicsEffect
{
    Q_OBJECT
    Q_PROPERTY(qreal blurRadius READ blurRadius WRITE setBlurRadius NOTIFY blurRadiusChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QPointF offset READ offset WRITE setOffset NOTIFY offsetChanged)
public:
    explicit OpaqueShadowEffect(QObject *parent = nullptr);

    QRectF boundingRectFor(const QRectF &rect) const override;

    qreal blurRadius() const { return m_blurRadius; }
    void setBlurRadius(qreal radius);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QPointF offset() const { return m_offset; }
    void setOffset(const QPointF &offset);
    void setOffset(qreal dx, qreal dy) { setOffset(QPointF(dx, dy)); }

    // Whether the widget covers its whole rectangle with opaque paint; it says so again whenever that
    // may have changed.
    void setSourceOpaque(bool opaque);
    bool isSourceOpaque() const { return m_sourceOpaque; }

signals:
    void blurRadiusChanged(qreal radius);
    void colorChanged(const QColor &color);
    void offsetChanged(const QPointF &offset);

protected:
    void draw(QPainter *painter) override;

private:
    // What Qt's own effect draws around an opaque rectangle of `size` (at the origin) at the pixel ratio,
    // the rectangle itself left clear; `at` receives where its top left corner lies.
    QPixmap shadowAround(const QSize &size, qreal pixelRatio, QPoint *at) const;
    // The picture drawn over `bounds`: `source` at `sourceAt` with Qt's shadow beneath it.
    QImage shadowed(const QPixmap &source, const QPointF &sourceAt, const QRect &bounds, qreal pixelRatio) const;
    void drawAsQtDoes(QPainter *painter);
    // Repaints what the shadow covers before and after `change`.
    template <typename Change>
    void reshape(const Change &change);
    // The blur drawn.
    int shownBlur() const;

    qreal m_blurRadius = 1;
    QColor m_color = QColor(63, 63, 63, 180);
    QPointF m_offset = QPointF(8, 8);
    bool m_sourceOpaque = false;
};
