#include "coverageface.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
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
    m_coloured = false;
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
        line current{y > 0 && pairsOfLine == above, m_runs.size(), 0};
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

const QImage &coverageFace::face(const QColor &fill, const QColor &border)
{
    const QRgb f = fill.rgba();
    const QRgb b = border.rgba();
    if (m_coloured && f == m_fill && b == m_border)
        return m_face;
    m_fill = f;
    m_border = b;
    m_coloured = true;
    for (std::size_t i = 0; i < m_pairs.size(); ++i) {
        // Source-over of the border onto the fill, both premultiplied.
        const unsigned fa = mul255(unsigned(qAlpha(f)), m_pairs[i].first);
        const unsigned ba = mul255(unsigned(qAlpha(b)), m_pairs[i].second);
        const unsigned fk = mul255(fa, 255 - ba);
        m_pairColour[i] = qRgba(int(mul255(unsigned(qRed(f)), fk) + mul255(unsigned(qRed(b)), ba)),
                                int(mul255(unsigned(qGreen(f)), fk) + mul255(unsigned(qGreen(b)), ba)),
                                int(mul255(unsigned(qBlue(f)), fk) + mul255(unsigned(qBlue(b)), ba)), int(fk + ba));
    }
    const std::size_t lineBytes = static_cast<std::size_t>(m_face.width()) * sizeof(QRgb);
    for (int y = 0; y < m_face.height(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(m_face.scanLine(y));
        const line &l = m_lines[static_cast<std::size_t>(y)];
        if (l.repeatsAbove) {
            std::memcpy(out, m_face.constScanLine(y - 1), lineBytes);
            continue;
        }
        for (std::size_t r = l.firstRun; r < l.firstRun + l.runCount; ++r) {
            std::fill_n(out, m_runs[r].length, m_pairColour[m_runs[r].pair]);
            out += m_runs[r].length;
        }
    }
    return m_face;
}
