#include "coverageface.h"

#include <QPainter>
#include <map>

namespace {

// x * y / 255, rounded, for 0 <= x, y <= 255.
inline unsigned mul255(unsigned x, unsigned y)
{
    const unsigned t = x * y + 128;
    return (t + (t >> 8)) >> 8;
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
    const std::vector<unsigned char> fill = coverage(fillShape);
    const std::vector<unsigned char> border = coverage(borderShape);
    std::map<std::pair<unsigned char, unsigned char>, unsigned short> known;
    m_pairs.clear();
    m_pixelPair.resize(fill.size());
    for (std::size_t i = 0; i < fill.size(); ++i) {
        const auto pair = std::make_pair(fill[i], border[i]);
        auto found = known.find(pair);
        if (found == known.end()) {
            found = known.emplace(pair, static_cast<unsigned short>(m_pairs.size())).first;
            m_pairs.push_back(pair);
        }
        m_pixelPair[i] = found->second;
    }
    m_pairColour.resize(m_pairs.size());
}

const QImage &coverageFace::face(const QColor &fill, const QColor &border)
{
    const QRgb f = fill.rgba();
    const QRgb b = border.rgba();
    for (std::size_t i = 0; i < m_pairs.size(); ++i) {
        // Source-over of the border onto the fill, both premultiplied.
        const unsigned fa = mul255(unsigned(qAlpha(f)), m_pairs[i].first);
        const unsigned ba = mul255(unsigned(qAlpha(b)), m_pairs[i].second);
        const unsigned fk = mul255(fa, 255 - ba);
        m_pairColour[i] = qRgba(int(mul255(unsigned(qRed(f)), fk) + mul255(unsigned(qRed(b)), ba)),
                                int(mul255(unsigned(qGreen(f)), fk) + mul255(unsigned(qGreen(b)), ba)),
                                int(mul255(unsigned(qBlue(f)), fk) + mul255(unsigned(qBlue(b)), ba)), int(fk + ba));
    }
    const int width = m_face.width();
    const unsigned short *pair = m_pixelPair.data();
    for (int y = 0; y < m_face.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_face.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = m_pairColour[*pair++];
    }
    return m_face;
}
