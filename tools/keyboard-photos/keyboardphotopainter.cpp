#include "keyboardphotopainter.h"

#include "ui/keyboard/keyboardmodeltraits.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace {

// Legends that read better as a symbol than as their layout caption.
QString legendOf(const keyLayoutItem &key)
{
    switch (key.dec) {
    case 82:
        return QStringLiteral("\u2191");
    case 81:
        return QStringLiteral("\u2193");
    case 80:
        return QStringLiteral("\u2190");
    case 79:
        return QStringLiteral("\u2192");
    case 44:
        return QString();
    case 52:
        return QStringLiteral("\" '");
    case 42:
        return QStringLiteral("\u232b");
    case 88:
        return QStringLiteral("Ent");
    case 99:
        return QStringLiteral(".");
    default:
        return key.caption;
    }
}

// "1!" and the like: the shifted symbol goes on top, the plain one below it.
bool isTwoLegend(const QString &legend)
{
    if (legend.size() == 3 && legend.at(1) == QLatin1Char(' '))
        return true;
    return legend.size() == 2 && !legend.at(0).isLetter() && !legend.at(1).isLetterOrNumber();
}

QColor shade(const QColor &c, int factor)
{
    return factor >= 100 ? c.lighter(factor) : c.darker(200 - factor);
}

} // namespace

keyboardPhotoPainter::keyboardPhotoPainter(const QString &modelId, const keyLayoutFile &layout, QSize size)
    : m_modelId(modelId)
    , m_specialEnter(layout.hasSpecialEnter())
    , m_sideLights(layout.hasSideLights())
    , m_size(size)
    , m_style(photoStyle::forModel(modelId))
{
    for (int r = 0; r < keyLayoutFile::rowCount; ++r) {
        for (const keyLayoutItem &key : layout.row(r)) {
            if (key.dec != 0 && key.width > 0 && key.height > 0) {
                m_keys.append(key);
                m_unitFace = qMin<qreal>(m_unitFace, key.height - 6);
            }
        }
    }
}

QImage keyboardPhotoPainter::paint(int mode) const
{
    QImage image(m_size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintCase(p);
    paintPlate(p);
    for (const keyLayoutItem &key : m_keys)
        paintKey(p, key);
    if (mode >= 0)
        paintModeLamps(p, mode);
    p.end();
    return image;
}

void keyboardPhotoPainter::paintCase(QPainter &p) const
{
    const QRectF outer(0.5, 0.5, m_size.width() - 1, m_size.height() - 1);
    QLinearGradient body(0, 0, 0, m_size.height());
    body.setColorAt(0, m_style.caseTop);
    body.setColorAt(1, m_style.caseBottom);
    p.setPen(QPen(shade(m_style.caseBottom, 70), 1));
    p.setBrush(body);
    p.drawRoundedRect(outer, 14, 14);
    // A bevel: light along the top edge, so the case reads as a solid block.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.5));
    p.drawRoundedRect(outer.adjusted(2, 2, -2, -2), 12, 12);
    if (m_sideLights) {
        // The diffuser of the side lights runs round the case.
        p.setPen(QPen(QColor(255, 255, 255, 110), 2));
        p.drawRoundedRect(outer.adjusted(4.5, 4.5, -4.5, -4.5), 10, 10);
    }
}

QRectF keyboardPhotoPainter::keysBounds() const
{
    QRectF bounds;
    for (const keyLayoutItem &key : m_keys)
        bounds |= QRectF(key.posX, key.posY, key.width, key.height);
    return bounds;
}

void keyboardPhotoPainter::paintPlate(QPainter &p) const
{
    const QRectF plate = keysBounds().adjusted(-5, -5, 5, 5);
    QLinearGradient well(0, plate.top(), 0, plate.bottom());
    well.setColorAt(0, shade(m_style.plate, 85));
    well.setColorAt(1, m_style.plate);
    p.setPen(QPen(shade(m_style.caseBottom, 60), 1));
    p.setBrush(well);
    p.drawRoundedRect(plate, 6, 6);
}

QPainterPath keyboardPhotoPainter::capShape(const QRectF &rect, const keyLayoutItem &key,
                                            qreal topShrink) const
{
    const qreal radius = qMin(m_style.capRadius, qMin(rect.width(), rect.height()) / 2);
    QPainterPath path;
    if (m_specialEnter && key.dec == 40) {
        // The L-shaped Enter: a full-width top part and a narrower part that reaches the bottom; the
        // top face's upper part ends topShrink above the notch, as the face is inset from the skirt.
        const QPoint notch = keyboardModelTraits::enterNotch(m_modelId);
        QPainterPath top;
        top.addRoundedRect(QRectF(rect.left(), rect.top(), rect.width(), notch.y() - topShrink), radius,
                           radius);
        QPainterPath lower;
        lower.addRoundedRect(
            QRectF(rect.left() + notch.x(), rect.top(), rect.width() - notch.x(), rect.height()), radius,
            radius);
        return top.united(lower).simplified();
    }
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void keyboardPhotoPainter::paintKey(QPainter &p, const keyLayoutItem &key) const
{
    const photoStyle::capKind kind = photoStyle::kindOf(key.dec);
    const QColor cap = kind == photoStyle::alpha    ? m_style.alphaCap
                       : kind == photoStyle::accent ? m_style.accentCap
                                                    : m_style.modCap;
    const QColor legend = kind == photoStyle::alpha    ? m_style.alphaLegend
                          : kind == photoStyle::accent ? m_style.accentLegend
                                                       : m_style.modLegend;
    const QRectF outer(key.posX + 0.5, key.posY + 0.5, key.width - 1, key.height - 1);

    // Shadow on the plate, then the cap's skirt, then its dished top face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(capShape(outer.translated(0, 1.5), key, 0));
    p.setPen(QPen(shade(cap, 55), 1));
    p.setBrush(shade(cap, 75));
    p.drawPath(capShape(outer, key, 0));

    const QRectF face = outer.adjusted(3, 1.5, -3, -4.5);
    QLinearGradient top(0, face.top(), 0, face.bottom());
    top.setColorAt(0, shade(cap, 112));
    top.setColorAt(1, cap);
    p.setPen(QPen(shade(cap, 125), 0.8));
    p.setBrush(top);
    p.drawPath(capShape(face, key, 7));
    paintLegend(p, key, face, legend);
}

void keyboardPhotoPainter::paintLegend(QPainter &p, const keyLayoutItem &key, const QRectF &face,
                                       const QColor &colour) const
{
    const QString legend = legendOf(key);
    if (legend.isEmpty())
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleStrategy(QFont::PreferAntialias);
    p.setPen(colour);
    // Legends are sized by a one-unit cap, so every key of a row reads alike; tall keys (keypad Enter and
    // plus, the L-shaped Enter) carry theirs in the upper part like their neighbours.
    const qreal side = qMin(face.width(), m_unitFace);
    const qreal tall = m_specialEnter && key.dec == 40 ? face.height() - m_unitFace
                                                       : qMax<qreal>(0, face.height() - face.width() - 4);
    const QRectF text = face.adjusted(2, 1, -2, -1 - tall);
    if (isTwoLegend(legend)) {
        font.setPixelSize(qMax(8, int(side * 0.34)));
        font.setBold(true);
        p.setFont(font);
        const QString upper = legend.size() == 3 ? legend.left(1) : legend.right(1);
        const QString lower = legend.size() == 3 ? legend.right(1) : legend.left(1);
        p.drawText(text.adjusted(0, 0, 0, -text.height() / 2), Qt::AlignCenter, upper);
        p.drawText(text.adjusted(0, text.height() / 2, 0, 0), Qt::AlignCenter, lower);
        return;
    }
    const bool single = legend.size() == 1;
    font.setBold(single);
    // Words shrink until they fit their cap, down to a size that still reads.
    for (int px = single ? qMax(9, int(side * 0.46)) : qMax(7, int(side * 0.3)); px >= 6; --px) {
        font.setPixelSize(px);
        if (QFontMetricsF(font).horizontalAdvance(legend) <= text.width() - 1)
            break;
    }
    p.setFont(font);
    // Wide modifiers carry their word at the lower left like a printed keycap; the rest is centred.
    const bool wide = key.width > key.height * 1.4 && !single;
    p.drawText(text.adjusted(wide ? 2 : 0, 0, 0, wide ? -1 : 0),
               wide ? (Qt::AlignLeft | Qt::AlignBottom) : Qt::AlignCenter, legend);
}

void keyboardPhotoPainter::paintModeLamps(QPainter &p, int mode) const
{
    // Three lamps in the top-right corner of the case: USB, receiver, and a third spare mode.
    const qreal y = keysBounds().top() / 2;
    const qreal right = keysBounds().right();
    for (int i = 0; i < 3; ++i) {
        const QPointF centre(right - 8 - (2 - i) * 12, y);
        const bool lit = i == mode;
        if (lit) {
            QRadialGradient glow(centre, 6);
            glow.setColorAt(0, m_style.lamp);
            glow.setColorAt(1, Qt::transparent);
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(centre, 6, 6);
        }
        p.setPen(QPen(shade(m_style.caseBottom, 60), 0.8));
        p.setBrush(lit ? m_style.lamp : shade(m_style.caseBottom, 80));
        p.drawEllipse(centre, 2.2, 2.2);
    }
}
