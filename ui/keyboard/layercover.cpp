#include "layercover.h"

#include <cmath>

void layerCover::follow(const QVector<place> &places, const QRect &picture, qreal pixelRatio)
{
    if (places == m_places && picture == m_picture && pixelRatio == m_pixelRatio)
        return;
    m_places = places;
    m_picture = picture;
    m_pixelRatio = pixelRatio;
    m_covered.fill(false, places.size());
    m_area = QRegion();
    // At a fractional ratio a widget's edges fall within pixels of the screen.
    if (pixelRatio != std::floor(pixelRatio))
        return;
    for (int i = 0; i < places.size(); ++i) {
        m_covered[i] = covered(i);
        if (m_covered[i])
            m_area += places[i].rect;
    }
}

bool layerCover::covered(int index) const
{
    const place &own = m_places[index];
    if (!own.painted || !own.opaqueFace || !m_picture.contains(own.rect))
        return false;
    // One painted before it and lying under part of it leaves more than the picture beneath it there.
    // Those painted after it are painted over its picture as over the picture beneath.
    for (int i = 0; i < index; ++i) {
        if (m_places[i].painted && m_places[i].rect.intersects(own.rect))
            return false;
    }
    return true;
}
