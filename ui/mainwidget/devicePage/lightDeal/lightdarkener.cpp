#include "ui/mainwidget/devicePage/lightDeal/lightdarkener.h"

void lightDarkener::setFactor(int factor)
{
    if (factor == m_factor)
        return;
    m_factor = factor;
    m_recent.fill(Set{});
}

QColor lightDarkener::darken(const QColor &colour)
{
    if (m_factor <= 0)
        return colour;
    // Only RGB colours are remembered: their equality means equal channels, so darker() gives the same.
    if (colour.spec() != QColor::Rgb)
        return colour.darker(m_factor);
    const QRgb bits = colour.rgba();
    Set &set = m_recent[((bits * 0x9E3779B1u) >> 26) % Sets];
    // The whole colour is compared, not only its 8-bit channels, so remembering never changes a result.
    for (std::size_t way = 0; way < set.ways.size(); ++way) {
        if (set.ways[way].bits == bits && set.ways[way].colour == colour) {
            set.older = 1 - way;
            return set.ways[way].darkened;
        }
    }
    Remembered &replaced = set.ways[set.older];
    replaced.bits = bits;
    replaced.colour = colour;
    replaced.darkened = colour.darker(m_factor);
    set.older = 1 - set.older;
    return replaced.darkened;
}
