#include "keytriggerface.h"

#include "app/dthemecolor.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>

namespace {

// Room between the key's edge and its texts: the selection outline is drawn over the edge.
constexpr int kMargin = 2;
constexpr int kSmallestPixelSize = 5;
// The least a key's letters and figures may measure, and the least contrast they keep on the face (WCAG AA).
constexpr int kSmallestInk = 8;
constexpr double kFaceContrast = 4.5;
constexpr qreal kFaceRadius = 5;
// Between the strip's two values, so they read as two numbers.
constexpr int kValueGap = 2;

// A face is laid out anew at every paint of its key, and a layout measures its texts in many sizes: a picture
// of some ninety keys took hundreds of milliseconds of the window's thread (over a second for the dead zones'
// two values per key, with the font caches still cold), which held up the keyboard's answers. What a text
// measures in a font, and the size a text takes in a room, depend on nothing else: each is measured once
// per thread that paints, and kept. The keys show few distinct texts; the bound only guards against a
// growth nobody foresaw.
template <typename Value>
class MeasureMemo
{
public:
    template <typename Measure>
    Value get(const QString &key, const Measure &measure)
    {
        const auto found = m_values.constFind(key);
        if (found != m_values.constEnd())
            return found.value();
        if (m_values.size() >= kMost)
            m_values.clear();
        const Value value = measure();
        m_values.insert(key, value);
        return value;
    }

private:
    static constexpr int kMost = 16384;
    QHash<QString, Value> m_values;
};

QRect measuredInk(const QFont &font, const QString &text)
{
    thread_local MeasureMemo<QRect> memo;
    // The font's key leaves its stretch out.
    const QString key = QStringLiteral("%1 %2\n%3").arg(font.key()).arg(font.stretch()).arg(text);
    return memo.get(key, [&] { return QFontMetrics(font).tightBoundingRect(text); });
}

// Where a text's letters stand on their line: across their own ink, and from top to bottom at least as
// far as the figures. Marks that sit low or high on the line (a dash and an underscore, quotes) take the
// height of a row of letters, so they are set in the size of their neighbours, not measured by their few
// pixels of ink.
QRect lineInk(const QFont &font, const QString &text)
{
    const QRect ink = measuredInk(font, text);
    const QRect figure = measuredInk(font, QStringLiteral("0"));
    const int top = qMin(ink.top(), figure.top());
    const int bottom = qMax(ink.bottom(), figure.bottom());
    return QRect(ink.left(), top, ink.width(), bottom - top + 1);
}

bool fitsAt(QFont &font, int px, const QString &text, const QSize &room)
{
    font.setPixelSize(px);
    const QRect ink = lineInk(font, text);
    return ink.width() <= room.width() && ink.height() <= room.height();
}

// The largest pixel size up to `most` at which the text fits the room; kSmallestPixelSize when none does.
// Letters grow about in proportion to the size: one measure tells where to look and a few steps find it,
// instead of trying every size from the largest down (each new size of a font is loaded once more).
int fittedPixelSize(QFont &font, const QString &text, const QSize &room, int most)
{
    if (most <= kSmallestPixelSize)
        return kSmallestPixelSize;
    font.setPixelSize(most);
    const QRect ink = lineInk(font, text);
    const qreal scale = qMin(ink.width() > 0 ? qreal(room.width()) / ink.width() : qreal(1),
                             ink.height() > 0 ? qreal(room.height()) / ink.height() : qreal(1));
    int px = qBound(kSmallestPixelSize + 1, int(most * qMin(scale, qreal(1))), most);
    if (fitsAt(font, px, text, room)) {
        while (px < most && fitsAt(font, px + 1, text, room))
            ++px;
        return px;
    }
    while (--px > kSmallestPixelSize) {
        if (fitsAt(font, px, text, room))
            return px;
    }
    return kSmallestPixelSize;
}

// The largest font of the family whose letters fit the room, at the given width (percent).
QFont fittedFont(const QString &family, const QString &text, const QSize &room, int stretch = 100)
{
    QFont font(family);
    font.setWeight(QFont::Normal);
    font.setStretch(stretch);
    thread_local MeasureMemo<int> memo;
    const QString key = QStringLiteral("%1\n%2\n%3 %4 %5")
                            .arg(family, text)
                            .arg(room.width())
                            .arg(room.height())
                            .arg(stretch);
    font.setPixelSize(memo.get(key, [&] {
        QFont measured = font;
        return fittedPixelSize(measured, text, room, qMax(kSmallestPixelSize, room.height() * 2));
    }));
    return font;
}

int inkHeight(const QFont &font, const QString &text)
{
    return lineInk(font, text).height();
}

// How high the font sets its figures: what makes a text readable, whatever its brackets or descenders.
int figureHeight(const QFont &font)
{
    return inkHeight(font, QStringLiteral("0"));
}

int figureHeight(const QString &family, const QString &text, const QSize &room)
{
    return figureHeight(fittedFont(family, text, room));
}

// A word too wide for its room at a readable size is set narrower rather than smaller, down to a width
// that still reads.
QFont condensedToFit(const QString &family, const QString &text, const QSize &room)
{
    QFont font;
    for (const int stretch : {100, 85, 70}) {
        font = fittedFont(family, text, room, stretch);
        if (figureHeight(font) >= kSmallestInk)
            break;
    }
    return font;
}

// The smallest font of the family whose figures are readable.
QFont readableFont(const QString &family)
{
    QFont font(family);
    font.setWeight(QFont::Normal);
    thread_local MeasureMemo<int> memo;
    font.setPixelSize(memo.get(family, [&] {
        QFont measured = font;
        int px = kSmallestPixelSize;
        do {
            measured.setPixelSize(px++);
        } while (figureHeight(measured) < kSmallestInk && px < 4 * kSmallestInk);
        return measured.pixelSize();
    }));
    return font;
}

// The height a text's letters take in the smallest font whose figures are readable.
int readableInkHeight(const QString &family, const QString &text)
{
    return inkHeight(readableFont(family), text);
}

template <typename Value, typename Make>
const Value &measuredOnce(std::optional<Value> &slot, const Make &make)
{
    if (!slot)
        slot = make();
    return *slot;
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
    forgetMeasures();
}

void keyTriggerFace::setTravel(const QString &travel)
{
    m_travel = travel;
    forgetMeasures();
}

void keyTriggerFace::setStrip(const QVector<Value> &values, const QColor &background)
{
    m_values = values;
    m_stripBackground = background;
    forgetMeasures();
}

void keyTriggerFace::reserveCorner(int size)
{
    m_corner = size;
    forgetMeasures();
}

QColor keyTriggerFace::panelFor(const keyTriggerTheme &theme)
{
    const QColor figures[] = {theme.travelValue, theme.press, theme.release, theme.pressAndRelease};
    const auto faintest = [&figures](const QColor &panel) {
        double least = 21;
        for (const QColor &figure : figures)
            least = qMin(least, DThemeColor::contrast(figure, panel));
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
    return DThemeColor::contrast(Qt::white, background) >= DThemeColor::contrast(Qt::black, background)
               ? QColor(Qt::white)
               : QColor(Qt::black);
}

QColor keyTriggerFace::readable(const QColor &colour, const QColor &backdrop)
{
    return DThemeColor::readableOn(colour, backdrop, kFaceContrast);
}

QVector<keyTriggerFace::Value> keyTriggerFace::stripValues() const
{
    return measuredOnce(m_measures.stripValues, [&] {
        if (m_values.size() != 1 || !m_values.first().text.contains(QLatin1Char(' ')))
            return m_values;
        const int rows = (m_legend.isEmpty() ? 0 : 1) + 1;
        const int height = (m_inner.height() - (rows - 1) * gapFor(rows)) / rows;
        const Value &value = m_values.first();
        if (figureHeight(m_theme.fontFamily, value.text, QSize(m_inner.width(), height)) >= kSmallestInk)
            return m_values;
        // A name of several words too long for one line takes a line a word.
        QVector<Value> words;
        for (const QString &word : value.text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            words.append({word, value.colour});
        return words;
    });
}

bool keyTriggerFace::valuesSideBySide() const
{
    return measuredOnce(m_measures.valuesSideBySide, [&] {
        const QVector<Value> values = stripValues();
        if (values.size() < 2)
            return true;
        const int rows = (m_legend.isEmpty() ? 0 : 1) + (m_travel.isEmpty() ? 0 : 1) + 1;
        const int height = (m_inner.height() - (rows - 1) * gapFor(rows)) / rows;
        const int each = (m_inner.width() - (values.size() - 1) * kValueGap) / values.size();
        return std::all_of(values.cbegin(), values.cend(), [&](const Value &value) {
            return figureHeight(m_theme.fontFamily, value.text, QSize(each, height)) >= kSmallestInk;
        });
    });
}

int keyTriggerFace::stripRows() const
{
    if (m_values.isEmpty())
        return 0;
    return valuesSideBySide() ? 1 : stripValues().size();
}

bool keyTriggerFace::showsLegend() const
{
    return measuredOnce(m_measures.showsLegend, [&] {
        if (m_legend.isEmpty())
            return false;
        // The figures are what the page is for: on a key too small for every part at a readable size the
        // legend gives way (the key's place on the picture still names it).
        const int others = figureRows();
        const int rows = qMax(3, others + 1);
        const int least = legendHeight();
        if (m_inner.height() - others * (kSmallestInk + gapFor(rows)) < least)
            return false;
        return figureHeight(condensedToFit(m_theme.fontFamily, m_legend,
                                           QSize(m_inner.width() - m_corner, least))) >= kSmallestInk;
    });
}

int keyTriggerFace::figureRows() const
{
    // An empty strip keeps its place, so the travel stands where it does on the faces with values.
    return (m_travel.isEmpty() ? 0 : 1) + qMax(1, stripRows());
}

int keyTriggerFace::legendHeight() const
{
    return measuredOnce(m_measures.legendHeight,
                        [&] { return readableInkHeight(m_theme.fontFamily, m_legend); });
}

int keyTriggerFace::rowCount() const
{
    return (showsLegend() ? 1 : 0) + figureRows();
}

int keyTriggerFace::gapFor(int rows) const
{
    // A pixel between rows while the rows keep room for readable letters; none when they need it.
    return m_inner.height() - rows * kSmallestInk >= rows - 1 ? 1 : 0;
}

int keyTriggerFace::rowHeight() const
{
    return measuredOnce(m_measures.rowHeight, [&] {
        // The legend, travel and strip of the plain three-part face keep their thirds of the key, unless the
        // legend's brackets or descenders need more: then the figures give it what it lacks.
        const int rows = qMax(3, rowCount());
        const int even = (m_inner.height() - (rows - 1) * gapFor(rows)) / rows;
        const int figures = figureRows();
        if (!showsLegend())
            return even;
        return qMin(even, (m_inner.height() - legendHeight() - figures * gapFor(rows)) / figures);
    });
}

int keyTriggerFace::gap() const
{
    return gapFor(qMax(3, rowCount()));
}

QRect keyTriggerFace::stripRect() const
{
    const int rows = qMax(1, stripRows());
    const int top = m_inner.bottom() + 1 - rows * rowHeight() - (rows - 1) * gap() - gap();
    return QRect(m_face.left() + 1, top, m_face.width() - 2, m_face.bottom() - top);
}

QRect keyTriggerFace::travelRoom() const
{
    return QRect(m_inner.left(), stripRect().top() - rowHeight(), m_inner.width(), rowHeight());
}

QRect keyTriggerFace::legendRoom() const
{
    // The strip's first line is the gap above its figures.
    const int below = m_travel.isEmpty() ? stripRect().top() : travelRoom().top() - gap();
    return QRect(m_inner.left(), m_inner.top(), m_inner.width() - m_corner, below - m_inner.top());
}

keyFaceText keyTriggerFace::place(const QString &text, const QRect &room, const QColor &colour,
                                  const QColor &backdrop, bool legend) const
{
    // A legend with the key's height to itself is still set in a row's size, like its neighbours'.
    const int size = legend ? qMax(rowHeight(), legendHeight()) : rowHeight();
    const QSize letters(room.width(), qMin(room.height(), size));
    const QFont font = legend ? condensedToFit(m_theme.fontFamily, text, letters)
                                : fittedFont(m_theme.fontFamily, text, letters);
    keyFaceText placed{text, room, QRect(), font, readable(colour, backdrop), backdrop};
    const QRect tight = lineInk(placed.font, text);
    // The letters themselves are centred, not the font's line box, which is taller than a row of a key.
    const QPoint origin(room.left() + (room.width() - tight.width()) / 2 - tight.left(),
                        room.top() + (room.height() - tight.height()) / 2 - tight.top());
    placed.ink = tight.translated(origin);
    return placed;
}

QVector<keyFaceText> keyTriggerFace::texts() const
{
    QVector<keyFaceText> all;
    if (showsLegend())
        all.append(place(m_legend, legendRoom(), inkOn(m_panel), m_panel, true));
    if (!m_travel.isEmpty())
        all.append(place(m_travel, travelRoom(), m_theme.travelValue, m_panel));
    const QColor stripBackdrop = m_stripBackground.isValid() ? m_stripBackground : m_panel;
    const QVector<Value> values = stripValues();
    const int parts = values.size();
    const QRect first(m_inner.left(), stripRect().top() + gap(), m_inner.width(), rowHeight());
    if (valuesSideBySide()) {
        // Side by side, a gap apart.
        const int each = parts ? (first.width() - (parts - 1) * kValueGap) / parts : 0;
        for (int i = 0; i < parts; ++i) {
            const int left = first.left() + i * (each + kValueGap);
            const int width = i + 1 < parts ? each : first.right() - left + 1;
            all.append(place(values.at(i).text, QRect(left, first.top(), width, first.height()),
                             values.at(i).colour, stripBackdrop));
        }
        return all;
    }
    // Too narrow for both at a readable size: one under the other.
    for (int i = 0; i < parts; ++i)
        all.append(place(values.at(i).text, first.translated(0, i * (rowHeight() + gap())), values.at(i).colour,
                         stripBackdrop));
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
        const QRect tight = lineInk(text.font, text.text);
        p.drawText(text.ink.topLeft() - tight.topLeft(), text.text);
    }
    p.restore();
}
