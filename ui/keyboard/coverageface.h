#pragma once

#include <QColor>
#include <QImage>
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

private:
    std::vector<unsigned char> coverage(const shape &draw) const;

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
    struct line
    {
        bool repeatsAbove;
        std::size_t firstRun;
        std::size_t runCount;
    };
    std::vector<std::pair<unsigned char, unsigned char>> m_pairs;
    std::vector<run> m_runs;
    std::vector<line> m_lines;
    std::vector<QRgb> m_pairColour;
    QImage m_face;
    // The colours the face was last coloured in: asked again, it is ready as it is.
    QRgb m_fill = 0;
    QRgb m_border = 0;
    bool m_coloured = false;
};
