#include "keytriggerface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

namespace {

// Room between the key's edge and its texts: the selection outline is drawn over the edge.
constexpr int kMargin = 2;
constexpr int kSmallestPixelSize = 5;
constexpr qreal kFaceRadius = 5;
// Between the strip's two values, so they read as two numbers.
constexpr int kValueGap = 2;

double luminance(const QColor &c)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : qPow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The largest font of the family whose letters fit the room.
QFont fittedFont(const QString &family, const QString &text, const QSize &room)
{
    QFont font(family);
    font.setWeight(QFont::Normal);
    for (int px = qMax(kSmallestPixelSize, room.height() * 2); px > kSmallestPixelSize; --px) {
        font.setPixelSize(px);
        const QRect ink = QFontMetrics(font).tightBoundingRect(text);
        if (ink.width() <= room.width() && ink.height() <= room.height())
            return font;
    }
    font.setPixelSize(kSmallestPixelSize);
    return font;
}

} // namespace

keyTriggerFace::keyTriggerFace(const QRect &face, const keyTriggerTheme &theme)
    : m_face(face)
    , m_inner(face.adjusted(kMargin, kMargin, -kMargin, -kMargin))
    , m_theme(theme)
    , m_panel(panelFor(theme))
{}

void keyTriggerFace::setLegend(const QString &legend)
{
    m_legend = legend;
}

void keyTriggerFace::setTravel(const QString &travel)
{
    m_travel = travel;
}

void keyTriggerFace::setStrip(const QVector<Value> &values, const QColor &background)
{
    m_values = values;
    m_stripBackground = background;
}

void keyTriggerFace::reserveCorner(int size)
{
    m_corner = size;
}

QColor keyTriggerFace::panelFor(const keyTriggerTheme &theme)
{
    const QColor figures[] = {theme.travelValue, theme.press, theme.release, theme.pressAndRelease};
    const auto faintest = [&figures](const QColor &panel) {
        double least = 21;
        for (const QColor &figure : figures)
            least = qMin(least, contrast(figure, panel));
        return least;
    };
    QColor best = theme.pressAndReleaseBackground;
    for (const QColor &candidate : {QColor(Qt::black), QColor(Qt::white)}) {
        if (faintest(candidate) > faintest(best))
            best = candidate;
    }
    return best;
}

QColor keyTriggerFace::inkOn(const QColor &background)
{
    return contrast(Qt::white, background) >= contrast(Qt::black, background) ? QColor(Qt::white)
                                                                              : QColor(Qt::black);
}

int keyTriggerFace::rowHeight() const
{
    return m_inner.height() / 3;
}

QRect keyTriggerFace::stripRect() const
{
    const int top = m_inner.bottom() - rowHeight();
    return QRect(m_face.left() + 1, top, m_face.width() - 2, m_face.bottom() - top);
}

QRect keyTriggerFace::travelRoom() const
{
    return QRect(m_inner.left(), stripRect().top() - 1 - rowHeight(), m_inner.width(), rowHeight());
}

QRect keyTriggerFace::legendRoom() const
{
    const int below = m_travel.isEmpty() ? stripRect().top() : travelRoom().top();
    return QRect(m_inner.left(), m_inner.top(), m_inner.width() - m_corner, below - 1 - m_inner.top());
}

keyFaceText keyTriggerFace::place(const QString &text, const QRect &room, const QColor &colour,
                                  const QColor &backdrop) const
{
    // A legend with the key's height to itself is still set in a row's size, like its neighbours'.
    const QSize letters(room.width(), qMin(room.height(), rowHeight()));
    keyFaceText placed{text, room, QRect(), fittedFont(m_theme.fontFamily, text, letters), colour, backdrop};
    const QRect tight = QFontMetrics(placed.font).tightBoundingRect(text);
    // The letters themselves are centred, not the font's line box, which is taller than a row of a key.
    const QPoint origin(room.left() + (room.width() - tight.width()) / 2 - tight.left(),
                        room.top() + (room.height() - tight.height()) / 2 - tight.top());
    placed.ink = tight.translated(origin);
    return placed;
}

QVector<keyFaceText> keyTriggerFace::texts() const
{
    QVector<keyFaceText> all;
    if (!m_legend.isEmpty())
        all.append(place(m_legend, legendRoom(), inkOn(m_panel), m_panel));
    if (!m_travel.isEmpty())
        all.append(place(m_travel, travelRoom(), m_theme.travelValue, m_panel));
    const QColor stripBackdrop = m_stripBackground.isValid() ? m_stripBackground : m_panel;
    const QRect strip(m_inner.left(), stripRect().top() + 1, m_inner.width(), rowHeight());
    // Side by side, a gap apart.
    const int parts = m_values.size();
    const int each = parts ? (strip.width() - (parts - 1) * kValueGap) / parts : 0;
    for (int i = 0; i < parts; ++i) {
        const int left = strip.left() + i * (each + kValueGap);
        const int width = i + 1 < parts ? each : strip.right() - left + 1;
        all.append(place(m_values.at(i).text, QRect(left, strip.top(), width, strip.height()), m_values.at(i).colour,
                         stripBackdrop));
    }
    return all;
}

void keyTriggerFace::paint(QPainter &p) const
{
    p.save();
    // Legends are key captions and values: left to right in every language, also on a painter of an image.
    p.setLayoutDirection(Qt::LeftToRight);
    QPainterPath face;
    face.addRoundedRect(QRectF(m_face).adjusted(0.5, 0.5, -0.5, -0.5), kFaceRadius, kFaceRadius);
    p.setPen(Qt::NoPen);
    p.fillPath(face, m_panel);
    if (m_stripBackground.isValid()) {
        p.setClipPath(face);
        p.fillRect(stripRect(), m_stripBackground);
        p.setClipping(false);
    }
    for (const keyFaceText &text : texts()) {
        p.setFont(text.font);
        p.setPen(text.colour);
        const QRect tight = QFontMetrics(text.font).tightBoundingRect(text.text);
        p.drawText(text.ink.topLeft() - tight.topLeft(), text.text);
    }
    p.restore();
}
