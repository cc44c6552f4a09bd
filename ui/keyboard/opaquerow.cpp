/*
 * Gathers neighbouring opaque faces in one pixel buffer, as wide as the picture beneath, and draws
 * each row of them as a single image. A pass runs begin, then placeFor for each face, whose pixels
 * the caller fills in, and ends with draw, without which the last row would not appear.
 */
#include "opaquerow.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

void opaqueRow::begin(const QImage &beneath, qreal pixelRatio)
{
    m_beneath = beneath;
    m_ratio = qRound(pixelRatio);
    m_row = QRect();
}

QRgb *opaqueRow::placeFor(QPainter &p, const QRect &place, int band)
{
    if (m_row.isEmpty() || band != m_band) {
        draw(p);
        m_row = place;
        m_band = band;
        // Grows but never shrinks, so later rows reuse the memory: a 1000-pixel-wide picture at
        // ratio 2 and a place 40 high need 1000 * 80 pixels.
        m_pixels.resize(std::max(m_pixels.size(), std::size_t(stride()) * std::size_t(place.height() * m_ratio)));
    } else {
        showBeneath(m_row.right() + 1, place.left() - 1);
        m_row.setRight(place.right());
    }
    // The buffer's columns are the picture's.
    return m_pixels.data() + place.left() * m_ratio;
}

void opaqueRow::showBeneath(int left, int right)
{
    if (right < left)
        return;
    const int count = (right - left + 1) * m_ratio;
    for (int y = 0; y < m_row.height() * m_ratio; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(m_beneath.constScanLine(m_row.top() * m_ratio + y));
        std::copy_n(in + left * m_ratio, count, m_pixels.data() + y * stride() + left * m_ratio);
    }
}

void opaqueRow::draw(QPainter &p)
{
    if (m_row.isEmpty())
        return;
    // Wraps the buffer without copying it, from the row's left column but with the full stride.
    QImage image(reinterpret_cast<uchar *>(m_pixels.data() + m_row.left() * m_ratio), m_row.width() * m_ratio,
                 m_row.height() * m_ratio, stride() * int(sizeof(QRgb)), QImage::Format_RGB32);
    image.setDevicePixelRatio(m_ratio);
    // A painter that keeps what it is given (a picture being recorded) keeps its own copy.
    if (p.paintEngine() && p.paintEngine()->type() != QPaintEngine::Raster)
        image = image.copy();
    p.drawImage(m_row.topLeft(), image);
    m_row = QRect();
}
