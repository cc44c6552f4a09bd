/*
 * Integer arithmetic for colours, brightness ramps and light cells, plus a small number generator.
 * hue() and triangle() wrap negative input, so a caller can pass a position that runs backwards.
 * Only Random keeps state between calls.
 */
#include "light/lightmath.h"

#include <algorithm>

namespace tovrel::light {

Rgb hue(int h)
{
    h %= kHueRange;
    if (h < 0)
        h += kHueRange;
    // After the wrap h is 0 to 1535, so segment is 0 to 5 and f is 0 to 255: 300 gives segment 1,
    // f 44 and {211, 255, 0}.
    const int segment = h / 256;
    const int f = h % 256;
    switch (segment) {
    case 0:
        return {255, f, 0};
    case 1:
        return {255 - f, 255, 0};
    case 2:
        return {0, 255, f};
    case 3:
        return {0, 255 - f, 255};
    case 4:
        return {f, 0, 255};
    default:
        return {255, 0, 255 - f};
    }
}

Rgb mix(const Rgb &a, const Rgb &b, int alpha)
{
    return {(a.red * alpha + (255 - alpha) * b.red) / 256, (a.green * alpha + (255 - alpha) * b.green) / 256,
            (a.blue * alpha + (255 - alpha) * b.blue) / 256};
}

int triangle(int step, int period)
{
    // A period below 2 would make half 0 and the division below fail.
    if (period < 2)
        return 255;
    const int half = period / 2;
    int p = step % period;
    if (p < 0)
        p += period;
    // Past the middle the ramp runs back down: period 128, step 96 gives v 32 and a result of 127.
    const int v = p <= half ? p : period - p;
    return clampByte(v * 255 / half);
}

int clampByte(int value)
{
    return std::clamp(value, 0, 255);
}

bool isBlack(const Rgb &c)
{
    return c.red == 0 && c.green == 0 && c.blue == 0;
}

Rgb colour1(const colorInfoData &info)
{
    return {clampByte(info.colorR1), clampByte(info.colorG1), clampByte(info.colorB1)};
}

Rgb colour2(const colorInfoData &info)
{
    return {clampByte(info.colorR2), clampByte(info.colorG2), clampByte(info.colorB2)};
}

void clearCell(lightCellInfo &cell)
{
    std::fill(std::begin(cell.values), std::end(cell.values), 0);
}

void setCell(lightCellInfo &cell, const Rgb &colour, int intensity, int marker)
{
    // Cleared first so that slots not written here, such as the second colour, keep nothing from
    // an earlier frame.
    clearCell(cell);
    cell.values[lightCellRed] = colour.red;
    cell.values[lightCellGreen] = colour.green;
    cell.values[lightCellBlue] = colour.blue;
    cell.values[lightCellIntensity] = clampByte(intensity);
    cell.values[lightCellMarker] = marker;
}

Rgb cellColour(const lightCellInfo &cell)
{
    return {cell.values[lightCellRed], cell.values[lightCellGreen], cell.values[lightCellBlue]};
}

uint32_t Random::next()
{
    // A zero state would stay zero through these shifts; reseed() never stores one.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}

int Random::below(int bound)
{
    return static_cast<int>(next() % static_cast<uint32_t>(bound));
}

} // namespace tovrel::light
