#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <functional>
#include <utility>
#include <vector>

class QPainter;

// A face painted in two colours from coverage masks drawn once per size: where the fill lies and where
// the border lies over it. Colouring the masks is plain arithmetic per pixel, far cheaper than
// rasterising an anti-aliased outline or building a gradient table again each time the light preview
// hands a widget a new colour, many times a second.
class coverageFace
{
public:
    using shape = std::function<void(QPainter &)>;

    bool isPreparedFor(const QSize &size, qreal pixelRatio) const
    {
        return !m_size.isEmpty() && m_size == size && qFuzzyCompare(m_pixelRatio, pixelRatio);
    }
    // Draws the masks: each shape paints in opaque white (anti-aliased) on a transparent image of this
    // size, in pixels of the screen's ratio; an empty shape leaves its mask clear.
    void prepare(const QSize &size, qreal pixelRatio, const shape &fillShape, const shape &borderShape);
    // The fill with the border over it, premultiplied, the same as painting the two shapes one after
    // the other in these colours would give.
    const QImage &face(const QColor &fill, const QColor &border);
    // Draws the face over a piece of an opaque picture, at the painter's origin, as an opaque image: the
    // very pixels drawing face() there over that picture gives, but drawn as a plain copy. The picture
    // is Format_RGB32 at the face's pixel ratio, `at` the face's top left on it in its pixels, and the
    // face lies wholly on it. What the face lets through of the piece is worked out once for each
    // picture, place and pair of alphas; a new colour of the same alphas is then one add per pixel,
    // where a translucent face costs a blend per pixel each time.
    void drawOver(QPainter &p, const QColor &fill, const QColor &border, const QImage &beneath, const QPoint &at);

private:
    std::vector<unsigned char> coverage(const shape &draw) const;
    void colourPairs(QRgb fill, QRgb border);
    void paintFace();
    void scaleBeneath(const QImage &beneath, const QPoint &at);
    bool writeInPlace(QPainter &p);
    void paintOver(QImage &into, const QPoint &origin, const QRect &part);
    const QRgb *lineColours(unsigned firstRun, unsigned runCount);

    QSize m_size;
    qreal m_pixelRatio = 1;
    // Each pixel names its pair of fill and border coverage; a face has few such pairs (inside, outside
    // and the anti-aliased edges), so each frame colours the pairs and then only copies: runs of pixels
    // of one pair along a line, and whole lines that repeat the line above (a glow's gradient across).
    struct run
    {
        unsigned short length;
        unsigned short pair;
    };
    // A line that repeats the one above names that line's runs.
    struct line
    {
        bool repeatsAbove;
        unsigned firstRun;
        unsigned runCount;
    };
    std::vector<std::pair<unsigned char, unsigned char>> m_pairs;
    std::vector<run> m_runs;
    std::vector<line> m_lines;
    std::vector<QRgb> m_pairColour;
    QImage m_face;
    // The colours the pairs were last coloured in: asked again, the faces are ready as they are.
    QRgb m_fill = 0;
    QRgb m_border = 0;
    bool m_coloured = false;
    bool m_faceStale = true;
    // The piece of the picture beneath, each pixel scaled by what the face lets through there, and what
    // it was scaled for.
    struct scaledFor
    {
        qint64 picture = 0;
        QPoint at;
        int fillAlpha = -1;
        int borderAlpha = -1;
        bool operator==(const scaledFor &o) const
        {
            return picture == o.picture && at == o.at && fillAlpha == o.fillAlpha && borderAlpha == o.borderAlpha;
        }
    };
    std::vector<QRgb> m_beneath;
    scaledFor m_beneathFor;
    std::vector<QRgb> m_lineColours;
    // The first run of the line whose colours m_lineColours holds, while the pairs keep their colours.
    unsigned m_lineColoursOf = ~0u;
};
