#include "ui/widgets/opaqueshadoweffect.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPixmapCache>

OpaqueShadowEffect::OpaqueShadowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
    // Qt's defaults, taken from its own effect.
    const QGraphicsDropShadowEffect defaults;
    m_blurRadius = defaults.blurRadius();
    m_color = defaults.color();
    m_offset = defaults.offset();
}

QRectF OpaqueShadowEffect::boundingRectFor(const QRectF &rect) const
{
    // As Qt's effect: the rectangle and its shadow, moved by the offset and grown by the blur.
    const qreal blur = shownBlur();
    return rect.united(rect.translated(m_offset).adjusted(-blur, -blur, blur, blur));
}

template <typename Change>
void OpaqueShadowEffect::reshape(const Change &change)
{
    // An update of the source marks its shadow's area as it is at that moment: once as it was, once as it
    // is. Qt's effect repaints the source's whole parent instead.
    update();
    change();
    update();
}

int OpaqueShadowEffect::shownBlur() const
{
    return qMax(0, qRound(m_blurRadius));
}

void OpaqueShadowEffect::setBlurRadius(qreal radius)
{
    if (qFuzzyCompare(radius + 1, m_blurRadius + 1))
        return;
    if (qMax(0, qRound(radius)) == shownBlur())
        m_blurRadius = radius;
    else
        reshape([&] { m_blurRadius = radius; });
    emit blurRadiusChanged(radius);
}

void OpaqueShadowEffect::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged(color);
}

void OpaqueShadowEffect::setOffset(const QPointF &offset)
{
    if (offset == m_offset)
        return;
    reshape([&] { m_offset = offset; });
    emit offsetChanged(offset);
}

void OpaqueShadowEffect::setSourceOpaque(bool opaque)
{
    if (opaque == m_sourceOpaque)
        return;
    m_sourceOpaque = opaque;
    update();
}

QImage OpaqueShadowEffect::shadowed(const QPixmap &source, const QPointF &sourceAt, const QRect &bounds,
                                    qreal pixelRatio) const
{
    QGraphicsScene scene;
    QGraphicsPixmapItem *item = scene.addPixmap(source);
    item->setPos(sourceAt);
    auto *effect = new QGraphicsDropShadowEffect;
    effect->setBlurRadius(shownBlur());
    effect->setColor(m_color);
    effect->setOffset(m_offset);
    item->setGraphicsEffect(effect);
    QImage image((QSizeF(bounds.size()) * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), bounds.size()), bounds);
    return image;
}

QPixmap OpaqueShadowEffect::shadowAround(const QSize &size, qreal pixelRatio, QPoint *at) const
{
    const QRectF source(QPointF(0, 0), size);
    const QRect bounds = boundingRectFor(source).toAlignedRect();
    *at = bounds.topLeft();
    // The key holds all that makes the picture, so buttons of one size and theme share their shadows, and
    // the application's pixmap cache bounds what is kept.
    const QString key = QStringLiteral("tovrel-opaque-shadow:%1x%2:%3:%4:%5,%6:%7")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(shownBlur())
                            .arg(m_color.rgba())
                            .arg(m_offset.x())
                            .arg(m_offset.y())
                            .arg(pixelRatio);
    QPixmap shadow;
    if (QPixmapCache::find(key, &shadow))
        return shadow;
    QPixmap stand(size * pixelRatio);
    stand.setDevicePixelRatio(pixelRatio);
    stand.fill(Qt::black);
    QImage image = shadowed(stand, source.topLeft(), bounds, pixelRatio);
    // The widget paints over its rectangle: nothing of the stand-in may show should it ever not.
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(source.translated(-bounds.topLeft()), Qt::transparent);
    painter.end();
    shadow = QPixmap::fromImage(image);
    QPixmapCache::insert(key, shadow);
    return shadow;
}

void OpaqueShadowEffect::drawAsQtDoes(QPainter *painter)
{
    QPoint sourceAt;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &sourceAt, QGraphicsEffect::NoPad);
    if (source.isNull())
        return;
    const QRect bounds = boundingRectFor(QRectF(sourceAt, source.size() / source.devicePixelRatioF())).toAlignedRect();
    painter->drawImage(bounds.topLeft(), shadowed(source, sourceAt, bounds, source.devicePixelRatioF()));
}

void OpaqueShadowEffect::draw(QPainter *painter)
{
    if (shownBlur() == 0 && m_offset.isNull()) {
        drawSource(painter);
        return;
    }
    // A painter that scales or turns (a widget rendered into a picture of another size) gets Qt's drawing.
    if (!m_sourceOpaque || painter->worldTransform().type() > QTransform::TxTranslate) {
        drawAsQtDoes(painter);
        return;
    }
    const QSize size = sourceBoundingRect(Qt::LogicalCoordinates).toAlignedRect().size();
    QPoint at;
    const QPixmap shadow = shadowAround(size, painter->device()->devicePixelRatioF(), &at);
    painter->drawPixmap(at, shadow);
    drawSource(painter);
}
