/*
 * Renders the side lights one frame at a time. configure() chooses the effect and setSegments()
 * the cells that may light; each step() then clears the cells, lets one render method fill them
 * from m_step, darkens the disabled segments and advances m_step. Frames depend only on the
 * settings, the segments and m_step, so a restart replays an effect from its first frame.
 */
#include "light/sidelightengine.h"

#include <algorithm>

namespace tovrel::light {

namespace {
constexpr int kBreathPeriod = 128;
// Counted in positions, not steps: renderWave() moves 6 per segment and 2 per step, so a wave
// spans 8 segments and repeats after 24 steps.
constexpr int kWavePeriod = 48;
constexpr int kNeonPeriod = 200;
constexpr int kFlashSteps = 12;

enum SideEffect { Static = 0, Breath = 1, Wave = 2, Collision = 3, Neon = 4, Close = 5 };
} // namespace

// No effect here draws random numbers, so the seed is ignored and the current effect just starts
// over.
void SideLightEngine::reseed(uint32_t)
{
    configure(m_info, true);
}

void SideLightEngine::configure(const colorInfoData &info, bool restart)
{
    m_info = info;
    // Without a restart m_step runs on, so a changed colour takes effect in the middle of the
    // animation.
    if (!restart)
        return;
    m_step = 0;
    m_collision = {};
    for (lightCellInfo &cell : m_cells)
        clearCell(cell);
}

void SideLightEngine::setSegments(const std::list<int> &validStatus, int count)
{
    m_valid.fill(false);
    m_segments = 0;
    // m_segments ends as the smaller of this limit and the list's length, which keeps every index
    // within the arrays.
    const int wanted = std::clamp(count, 0, kSideCells);
    for (int status : validStatus) {
        if (m_segments >= wanted)
            break;
        m_valid[static_cast<std::size_t>(m_segments++)] = status != 0;
    }
}

void SideLightEngine::step()
{
    for (lightCellInfo &cell : m_cells)
        clearCell(cell);
    switch (m_info.ledType) {
    case Static: renderStatic(); break;
    case Breath: renderBreath(); break;
    case Wave: renderWave(); break;
    case Collision: renderCollision(); break;
    case Neon: renderNeon(); break;
    default: break; // Close and unknown effects: dark
    }
    // Has to follow the rendering, because the render methods fill all m_segments cells without
    // looking at m_valid.
    for (int i = 0; i < kSideCells; ++i)
        if (i >= m_segments || !m_valid[static_cast<std::size_t>(i)])
            clearCell(m_cells[static_cast<std::size_t>(i)]);
    ++m_step;
}

void SideLightEngine::renderStatic()
{
    for (int i = 0; i < m_segments; ++i)
        setCell(m_cells[static_cast<std::size_t>(i)],
                fullColour() ? hue(i * kHueRange / std::max(1, m_segments)) : colour1(m_info), 255);
}

void SideLightEngine::renderBreath()
{
    // The hue moves on by 256 once per breath, at the step where triangle() is 0, so the colour
    // changes while the lights are dark.
    const Rgb colour = fullColour() ? hue(m_step / kBreathPeriod * 256) : colour1(m_info);
    for (int i = 0; i < m_segments; ++i)
        setCell(m_cells[static_cast<std::size_t>(i)], colour, triangle(m_step, kBreathPeriod));
}

void SideLightEngine::renderWave()
{
    const bool leftward = m_info.direction == 1;
    for (int i = 0; i < m_segments; ++i) {
        // Segment i + 1 shows three steps later what segment i shows now; leftward mirrors the
        // index, which reverses the travel.
        const int position = (leftward ? m_segments - 1 - i : i) * 6 - m_step * 2;
        if (fullColour())
            setCell(m_cells[static_cast<std::size_t>(i)], hue(position * 8), 255);
        else
            setCell(m_cells[static_cast<std::size_t>(i)], colour1(m_info), triangle(position, kWavePeriod));
    }
}

void SideLightEngine::renderCollision()
{
    // Two lights run in from both ends, meet in the middle, flash, and start again.
    if (m_segments == 0)
        return;
    // Rounded up so that an odd count meets in one cell: 9 segments give half 5 and both lights
    // end on cell 4, while 10 end on 4 and 5.
    const int half = (m_segments + 1) / 2;
    const int cycle = half + kFlashSteps;
    const int phase = m_step % cycle;
    const int round = m_step / cycle;
    const Rgb left = fullColour() ? hue(round * 512) : colour1(m_info);
    const Rgb right = fullColour() ? hue(round * 512 + 768) : colour2(m_info);
    const bool flashing = phase >= half;
    const int leftPosition = flashing ? half - 1 : phase;
    const int rightPosition = m_segments - 1 - leftPosition;
    for (int i = 0; i < m_segments; ++i) {
        lightCellInfo &cell = m_cells[static_cast<std::size_t>(i)];
        int value = 0;
        // All segments flash together and fade over 12 steps, from 255 down to 22; before that
        // each light trails 255, 195, 135, 75.
        if (flashing)
            value = 255 - (phase - half) * 255 / kFlashSteps;
        else if (i <= leftPosition && leftPosition - i < 4)
            value = 255 - (leftPosition - i) * 60;
        else if (i >= rightPosition && i - rightPosition < 4)
            value = 255 - (i - rightPosition) * 60;
        setCell(cell, left, value, flashing ? 1 : 0);
        // Written after setCell(), which clears the whole cell.
        cell.values[lightCellRed2] = right.red;
        cell.values[lightCellGreen2] = right.green;
        cell.values[lightCellBlue2] = right.blue;
    }
    // Dividing the hue by 6 fits the wheel into a byte: 1535 becomes 255, and round 1 gives 85 for
    // the left light and 213 for the right.
    m_collision = {{static_cast<uint8_t>(leftPosition), static_cast<uint8_t>(rightPosition),
                    static_cast<uint8_t>(flashing ? 1 : 0), static_cast<uint8_t>(round * 512 % kHueRange / 6),
                    static_cast<uint8_t>((round * 512 + 768) % kHueRange / 6)}};
}

void SideLightEngine::renderNeon()
{
    for (int i = 0; i < m_segments; ++i) {
        if (fullColour())
            setCell(m_cells[static_cast<std::size_t>(i)], hue(m_step * 6), 255);
        else
            setCell(m_cells[static_cast<std::size_t>(i)], colour1(m_info), triangle(m_step, kNeonPeriod));
    }
}

} // namespace tovrel::light
