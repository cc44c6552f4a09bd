#include "coverageface.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <map>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// x * y / 255, rounded, for 0 <= x, y <= 255.
inline unsigned mul255(unsigned x, unsigned y)
{
    const unsigned t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Each channel of a pixel times a / 255, rounded as the raster painter rounds what a translucent source
// lets through of the destination: the same pixels as its blend, to the last bit.
inline QRgb scaledPixel(QRgb x, unsigned a)
{
    constexpr quint64 channels = 0x00ff00ff00ff00ffULL;
    quint64 t = ((quint64(x) | (quint64(x) << 24)) & channels) * a;
    t = ((t + ((t >> 8) & channels) + 0x0080008000800080ULL) >> 8) & channels;
    return QRgb(t) | QRgb(t >> 24);
}

// out = a + b, pixel by pixel, as whole 32-bit words: the callers' channels never carry into the next.
inline void addPixels(QRgb *out, const QRgb *a, const QRgb *b, int count)
{
    int x = 0;
#ifdef __SSE2__
    for (; x + 4 <= count; x += 4) {
        const __m128i sum = _mm_add_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(a + x)),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + x)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x), sum);
    }
#endif
    for (; x < count; ++x)
        out[x] = a[x] + b[x];
}

// Whether a painter stands at a whole pixel of its device, at the given scale and with no turn.
bool atWholePixel(const QTransform &t, qreal scale, QPoint &origin)
{
    if (t.type() > QTransform::TxScale || !qFuzzyCompare(t.m11(), scale) || !qFuzzyCompare(t.m22(), scale))
        return false;
    origin = QPoint(qRound(t.dx()), qRound(t.dy()));
    return qAbs(t.dx() - origin.x()) < 1e-6 && qAbs(t.dy() - origin.y()) < 1e-6;
}

} // namespace

std::vector<unsigned char> coverageFace::coverage(const shape &draw) const
{
    const QSize size = m_face.size();
    std::vector<unsigned char> mask(static_cast<std::size_t>(size.width() * size.height()), 0);
    if (!draw)
        return mask;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_pixelRatio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    for (int y = 0; y < size.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
            mask[static_cast<std::size_t>(y * size.width() + x)] = static_cast<unsigned char>(qAlpha(line[x]));
    }
    return mask;
}

void coverageFace::prepare(const QSize &size, qreal pixelRatio, const shape &fillShape, const shape &borderShape)
{
    m_size = size;
    m_pixelRatio = pixelRatio;
    m_face = QImage(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    m_face.setDevicePixelRatio(pixelRatio);
    m_beneath.assign(static_cast<std::size_t>(m_face.width() * m_face.height()), 0);
    m_beneathFor = scaledFor();
    m_coloured = false;
    m_lineColoursOf = ~0u;
    const std::vector<unsigned char> fill = coverage(fillShape);
    const std::vector<unsigned char> border = coverage(borderShape);
    std::map<std::pair<unsigned char, unsigned char>, unsigned short> known;
    m_pairs.clear();
    m_runs.clear();
    m_lines.clear();
    const int width = m_face.width();
    std::vector<unsigned short> above;
    std::vector<unsigned short> pairsOfLine(static_cast<std::size_t>(width));
    for (int y = 0; y < m_face.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * width + x);
            const auto pair = std::make_pair(fill[i], border[i]);
            auto found = known.find(pair);
            if (found == known.end()) {
                found = known.emplace(pair, static_cast<unsigned short>(m_pairs.size())).first;
                m_pairs.push_back(pair);
            }
            pairsOfLine[static_cast<std::size_t>(x)] = found->second;
        }
        line current{y > 0 && pairsOfLine == above, static_cast<unsigned>(m_runs.size()), 0};
        if (current.repeatsAbove) {
            current.firstRun = m_lines.back().firstRun;
            current.runCount = m_lines.back().runCount;
        }
        for (int x = 0; !current.repeatsAbove && x < width;) {
            const unsigned short pair = pairsOfLine[static_cast<std::size_t>(x)];
            int end = x + 1;
            while (end < width && pairsOfLine[static_cast<std::size_t>(end)] == pair)
                ++end;
            m_runs.push_back({static_cast<unsigned short>(end - x), pair});
            ++current.runCount;
            x = end;
        }
        m_lines.push_back(current);
        above = pairsOfLine;
    }
    m_pairColour.resize(m_pairs.size());
}

void coverageFace::colourPairs(QRgb f, QRgb b)
{
    if (m_coloured && f == m_fill && b == m_border)
        return;
    m_fill = f;
    m_border = b;
    m_coloured = true;
    m_faceStale = true;
    m_lineColoursOf = ~0u;
    for (std::size_t i = 0; i < m_pairs.size(); ++i) {
        // Source-over of the border onto the fill, both premultiplied.
        const unsigned fa = mul255(unsigned(qAlpha(f)), m_pairs[i].first);
        const unsigned ba = mul255(unsigned(qAlpha(b)), m_pairs[i].second);
        const unsigned fk = mul255(fa, 255 - ba);
        m_pairColour[i] = qRgba(int(mul255(unsigned(qRed(f)), fk) + mul255(unsigned(qRed(b)), ba)),
                                int(mul255(unsigned(qGreen(f)), fk) + mul255(unsigned(qGreen(b)), ba)),
                                int(mul255(unsigned(qBlue(f)), fk) + mul255(unsigned(qBlue(b)), ba)), int(fk + ba));
    }
}

const QImage &coverageFace::face(const QColor &fill, const QColor &border)
{
    colourPairs(fill.rgba(), border.rgba());
    if (m_faceStale)
        paintFace();
    m_faceStale = false;
    return m_face;
}

void coverageFace::paintFace()
{
    const int width = m_face.width();
    auto *pixels = reinterpret_cast<QRgb *>(m_face.bits());
    for (int y = 0; y < m_face.height(); ++y) {
        QRgb *out = pixels + y * width;
        const line &l = m_lines[static_cast<std::size_t>(y)];
        if (l.repeatsAbove) {
            std::copy_n(out - width, width, out);
            continue;
        }
        for (unsigned r = l.firstRun; r < l.firstRun + l.runCount; ++r) {
            std::fill_n(out, m_runs[r].length, m_pairColour[m_runs[r].pair]);
            out += m_runs[r].length;
        }
    }
}

void coverageFace::drawOver(QPainter &p, const QColor &fill, const QColor &border, const QImage &beneath,
                            const QPoint &at)
{
    colourPairs(fill.rgba(), border.rgba());
    const scaledFor wanted{beneath.cacheKey(), at, fill.alpha(), border.alpha()};
    if (!(wanted == m_beneathFor)) {
        scaleBeneath(beneath, at);
        m_beneathFor = wanted;
    }
    if (writeInPlace(p))
        return;
    // Through the painter: an image of its own, which a painter that keeps what it is given (a picture
    // being recorded) may keep.
    QImage over(m_face.size(), QImage::Format_RGB32);
    over.setDevicePixelRatio(m_pixelRatio);
    paintOver(over, QPoint(0, 0), QRect(QPoint(0, 0), m_face.size()));
    p.drawImage(0, 0, over);
}

bool coverageFace::writeInPlace(QPainter &p)
{
    // A painter that draws straight into an image (a window's backing store) gets the face written into
    // that image where the painter may paint: drawn as an image it would be made in a buffer and then
    // copied, twice the memory traffic, with the painter's clipping of each line on top. Anything beyond
    // a plain opaque copy at a whole pixel is left to the painter.
    QPaintEngine *engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || p.hasClipping() || p.opacity() < 1.0
        || p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    auto *image = static_cast<QImage *>(device);
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    QPoint origin;
    if (!atWholePixel(p.deviceTransform(), m_pixelRatio, origin))
        return false;
    // The system clip holds, in the device's pixels, what this paint may touch; none means all of it.
    // Its areas are taken one by one: a region cut to the face would be a copy of all its areas for each
    // face, and a window's dirty region has one or more for each key.
    const QRect face = QRect(origin, m_face.size()) & QRect(QPoint(0, 0), image->size());
    if (face.isEmpty())
        return true;
    const QRegion clip = engine->systemClip();
    if (clip.isEmpty()) {
        paintOver(*image, origin, face.translated(-origin));
        return true;
    }
    // The areas lie in bands from top to bottom: those of the bands the face spans are looked at alone.
    auto area = std::lower_bound(clip.begin(), clip.end(), face.top(),
                                 [](const QRect &a, int top) { return a.bottom() < top; });
    for (; area != clip.end() && area->top() <= face.bottom(); ++area) {
        if (area->right() < face.left() || area->left() > face.right())
            continue;
        paintOver(*image, origin, (*area & face).translated(-origin));
    }
    return true;
}

void coverageFace::scaleBeneath(const QImage &beneath, const QPoint &at)
{
    // What each pair lets through depends on the colours' alphas alone, not on the colours.
    std::vector<unsigned> through(m_pairs.size());
    for (std::size_t i = 0; i < m_pairs.size(); ++i)
        through[i] = 255 - unsigned(qAlpha(m_pairColour[i]));
    const int width = m_face.width();
    for (int y = 0; y < m_face.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(beneath.constScanLine(at.y() + y)) + at.x();
        QRgb *out = m_beneath.data() + y * width;
        const line &l = m_lines[static_cast<std::size_t>(y)];
        for (unsigned r = l.firstRun; r < l.firstRun + l.runCount; ++r) {
            const unsigned a = through[m_runs[r].pair];
            for (int x = 0; x < m_runs[r].length; ++x)
                out[x] = scaledPixel(in[x], a);
            in += m_runs[r].length;
            out += m_runs[r].length;
        }
    }
}

const QRgb *coverageFace::lineColours(unsigned firstRun, unsigned runCount)
{
    if (m_lineColoursOf != firstRun) {
        m_lineColours.resize(static_cast<std::size_t>(m_face.width()));
        QRgb *colour = m_lineColours.data();
        for (unsigned r = firstRun; r < firstRun + runCount; ++r)
            colour = std::fill_n(colour, m_runs[r].length, m_pairColour[m_runs[r].pair]);
        m_lineColoursOf = firstRun;
    }
    return m_lineColours.data();
}

void coverageFace::paintOver(QImage &into, const QPoint &origin, const QRect &part)
{
    // Premultiplied, a pair's colour is no brighter in any channel than the share of the pixel it takes,
    // and the scaled piece no brighter than the share it leaves: each channel's sum stays within its
    // byte, and one add of the whole pixel adds each channel (the alphas to 255). The colours of a line
    // are laid out once for the lines that repeat it, and the add then runs along whole lines.
    const int width = m_face.width();
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const line &l = m_lines[static_cast<std::size_t>(y)];
        const QRgb *colour = lineColours(l.firstRun, l.runCount) + part.left();
        const QRgb *in = m_beneath.data() + y * width + part.left();
        // The very pixels the painter draws into: asking for a writable line could copy the image away
        // from under it.
        QRgb *out = reinterpret_cast<QRgb *>(const_cast<uchar *>(into.constScanLine(origin.y() + y))) + origin.x()
                    + part.left();
        addPixels(out, in, colour, part.width());
    }
}
