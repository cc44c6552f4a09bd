/*
 * Remembers key presses and draws them in several styles. A press feeds three stores at once,
 * whatever the effect: the burst queue, the fading value of its key and the speed energy.
 * advance() ages all three once per step and must run before the renderer, which only reads them
 * and writes the cells. Where bursts overlap, the brighter one wins the cell.
 */
#include "light/keypresseffects.h"

#include <algorithm>
#include <cstdlib>

namespace tovrel::light {

namespace {
constexpr int kBurstLifetime = 48;   // steps
constexpr int kReactiveFade = 8;     // intensity lost per step
constexpr int kSpeedPerPress = 40;   // energy one press adds
constexpr int kSpeedMax = 6 * 64;    // six rows
constexpr int kAutoRipplePeriod = 40; // steps between automatic ripples
constexpr int kFireworkRadius = 8;

int at(int row, int column)
{
    return row * kKeyColumns + column;
}
} // namespace

void KeyPressEffects::reset()
{
    m_bursts.clear();
    m_reactive.fill(0);
    m_reactiveColour.fill(Rgb{});
    m_speedEnergy = 0;
    m_autoRipple = {};
    m_autoRippleStarted = false;
}

// Does not check its range: the key must lie inside the matrix, or the array writes below go
// astray. KeyLightEngine::press() tests it beforehand, and advance() draws it within the limits.
void KeyPressEffects::press(int row, int column, const Rgb &colour)
{
    if (static_cast<int>(m_bursts.size()) >= kMaxBursts)
        m_bursts.pop_front();
    m_bursts.push_back({row, column, 0, colour});
    m_reactive[static_cast<std::size_t>(at(row, column))] = 255;
    m_reactiveColour[static_cast<std::size_t>(at(row, column))] = colour;
    // The cap of 384 equals six full rows, so typing beyond that does not delay the fall
    // afterwards.
    m_speedEnergy = std::min(kSpeedMax, m_speedEnergy + kSpeedPerPress);
}

void KeyPressEffects::advance(Random &random, int step, bool autoRipple, const Rgb &autoColour)
{
    for (Burst &burst : m_bursts)
        ++burst.age;
    // Bursts are appended at the back and age together, so the oldest is at the front and the loop
    // can stop at the first one still alive.
    while (!m_bursts.empty() && m_bursts.front().age > kBurstLifetime)
        m_bursts.pop_front();
    // A pressed key goes from 255 to 0 in 32 steps.
    for (int &value : m_reactive)
        value = std::max(0, value - kReactiveFade);
    // One press adds 40 and lasts 20 steps, so the level builds up only when presses come faster
    // than that.
    m_speedEnergy = std::max(0, m_speedEnergy - 2);

    m_autoRippleStarted = false;
    // Comes after the ageing, so an automatic ripple is first drawn at age 0, whereas a key
    // pressed between two steps is first drawn at age 1. Row is drawn before column; swapping them
    // would change the sequence for a given seed.
    if (autoRipple && step % kAutoRipplePeriod == 0) {
        const int row = random.below(kKeyRows);
        const int column = random.below(kKeyColumns);
        press(row, column, autoColour);
        // The record takes the column first, then the row.
        m_autoRipple = {{column, row, autoColour.red, autoColour.green, autoColour.blue}};
        m_autoRippleStarted = true;
    }
}

int KeyPressEffects::distance(int row, int column, const Burst &burst)
{
    // Keys are about as tall as wide; rows count double against half-key columns.
    const int dx = std::abs(column - burst.column) * 2;
    const int dy = std::abs(row - burst.row) * 2;
    return std::max(dx, dy) + std::min(dx, dy) / 2;
}

int KeyPressEffects::ringIntensity(int distance, int age)
{
    const int radius = age; // half-keys: the ring widens by half a key per step
    const int off = std::abs(distance - radius);
    if (off > 2)
        return 0;
    // Dividing by the lifetime plus one leaves the ring at 6 rather than 0 at age 48. At age 10
    // the fade is 203, so the ring shows 203 on its radius, 135 one half-key off and 67 two off.
    const int fade = 255 - age * 255 / (kBurstLifetime + 1);
    return fade * (3 - off) / 3;
}

void KeyPressEffects::renderReactive(std::array<lightCellInfo, kKeyCells> &cells) const
{
    for (int i = 0; i < kKeyCells; ++i)
        setCell(cells[static_cast<std::size_t>(i)], m_reactiveColour[static_cast<std::size_t>(i)],
                m_reactive[static_cast<std::size_t>(i)], m_reactive[static_cast<std::size_t>(i)] > 0 ? 1 : 0);
}

void KeyPressEffects::renderRipple(std::array<lightCellInfo, kKeyCells> &cells) const
{
    // Without clearing, the previous frame's brighter cells would win the comparison in
    // addRipples() and rings would leave trails.
    for (lightCellInfo &cell : cells)
        clearCell(cell);
    addRipples(cells);
}

void KeyPressEffects::addRipples(std::array<lightCellInfo, kKeyCells> &cells) const
{
    for (int row = 0; row < kKeyRows; ++row) {
        for (int column = 0; column < kKeyColumns; ++column) {
            lightCellInfo &cell = cells[static_cast<std::size_t>(at(row, column))];
            for (const Burst &burst : m_bursts) {
                const int value = ringIntensity(distance(row, column, burst), burst.age);
                // Compares with what the cell already holds, be it Aurora's pattern or another
                // ring; on a tie the earlier one stays.
                if (value > cell.values[lightCellIntensity])
                    setCell(cell, burst.colour, value, 1);
            }
        }
    }
}

void KeyPressEffects::renderCross(std::array<lightCellInfo, kKeyCells> &cells) const
{
    for (lightCellInfo &cell : cells)
        clearCell(cell);
    for (const Burst &burst : m_bursts) {
        // The arms grow one key every two steps, and the whole cross has one brightness that fades
        // with age.
        const int reach = burst.age / 2;
        const int value = 255 - burst.age * 255 / (kBurstLifetime + 1);
        auto light = [&](int row, int column) {
            // Arms run past the edges, since the reach grows to 24 keys.
            if (row < 0 || row >= kKeyRows || column < 0 || column >= kKeyColumns)
                return;
            lightCellInfo &cell = cells[static_cast<std::size_t>(at(row, column))];
            if (value > cell.values[lightCellIntensity])
                setCell(cell, burst.colour, value, 1);
        };
        // At d = 0 all four calls hit the pressed key; the strict comparison makes the repeats
        // harmless.
        for (int d = 0; d <= reach; ++d) {
            light(burst.row, burst.column - d);
            light(burst.row, burst.column + d);
            light(burst.row - d, burst.column);
            light(burst.row + d, burst.column);
        }
    }
}

void KeyPressEffects::renderFireworks(std::array<lightCellInfo, kKeyCells> &cells) const
{
    for (lightCellInfo &cell : cells)
        clearCell(cell);
    for (const Burst &burst : m_bursts) {
        const int radius = burst.age / 2;
        // Sparks end at age 18, though the burst stays queued until its lifetime is over.
        if (radius > kFireworkRadius)
            continue;
        const int value = 255 - radius * 255 / (kFireworkRadius + 1);
        // Sparks fly out along the eight compass directions; the core keeps its marker.
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                // With both offsets 0 this is the pressed key itself, which is lit along with the
                // eight sparks. At radius 0 all nine fall on it.
                const int row = burst.row + dr * radius;
                const int column = burst.column + dc * radius;
                if (row < 0 || row >= kKeyRows || column < 0 || column >= kKeyColumns)
                    continue;
                lightCellInfo &cell = cells[static_cast<std::size_t>(at(row, column))];
                if (value > cell.values[lightCellIntensity])
                    setCell(cell, burst.colour, value, std::min(9, radius + 1));
            }
        }
    }
}

int KeyPressEffects::speedLevel() const
{
    return m_speedEnergy / 64; // 0 ... 6 rows
}

void KeyPressEffects::renderSpeedRespond(std::array<lightCellInfo, kKeyCells> &cells, const Rgb &colour) const
{
    const int rows = speedLevel();
    // Scales the remainder to 0 ... 252. An energy of 100 fills one row and lights the next at 36
    // * 4 = 144; at 384 all six rows are full and no partial row is left.
    const int top = m_speedEnergy % 64 * 4; // the partly filled row above the full ones
    for (int row = 0; row < kKeyRows; ++row) {
        const int fromBottom = kKeyRows - 1 - row; // 0 is the bottom row
        int value = 0;
        if (fromBottom < rows)
            value = 255;
        else if (fromBottom == rows)
            value = top;
        for (int column = 0; column < kKeyColumns; ++column) {
            lightCellInfo &cell = cells[static_cast<std::size_t>(at(row, column))];
            setCell(cell, colour, value);
            // Lit rows carry their height from the bottom, 1 ... 6, and dark ones 0.
            cell.values[lightCellLevel] = value > 0 ? fromBottom + 1 : 0;
        }
    }
}

} // namespace tovrel::light
