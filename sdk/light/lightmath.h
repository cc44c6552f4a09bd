#pragma once

#include "tovrellight.h"

#include <cstdint>

namespace tovrel::light {

constexpr int kHueRange = 1536; // six segments of 256 around the colour wheel
constexpr int kKeyRows = TOVREL_LIGHT_KEY_ROWS;
constexpr int kKeyColumns = TOVREL_LIGHT_KEY_COLUMNS;
constexpr int kKeyCells = kKeyRows * kKeyColumns;
constexpr int kSideCells = TOVREL_LIGHT_SIDE_CELLS;

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Fully saturated colour of a hue; any integer is taken modulo the wheel.
Rgb hue(int h);
// Per channel (a x alpha + (255 - alpha) x b) / 256, truncated.
Rgb mix(const Rgb &a, const Rgb &b, int alpha);
// 0 ... 255 ... 0 over `period` steps.
int triangle(int step, int period);
int clampByte(int value);
bool isBlack(const Rgb &c);

Rgb colour1(const colorInfoData &info);
Rgb colour2(const colorInfoData &info);

void clearCell(lightCellInfo &cell);
void setCell(lightCellInfo &cell, const Rgb &colour, int intensity, int marker = 0);
Rgb cellColour(const lightCellInfo &cell);

// A small deterministic generator (xorshift32); never yields the same sequence for different seeds.
class Random
{
public:
    explicit Random(uint32_t seed = 1) { reseed(seed); }
    void reseed(uint32_t seed) { m_state = seed ? seed : 0x9E3779B9u; }
    uint32_t next();
    int below(int bound); // 0 ... bound - 1; bound > 0

private:
    uint32_t m_state;
};

} // namespace tovrel::light
