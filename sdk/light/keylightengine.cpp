/*
 * Turns a light configuration and key presses into frames of key cells, one frame per step(). A
 * restart through configure() or reseed() puts the step counter, random generator, bursts and
 * twinkles back to their start, while a plain parameter change leaves them running. Each step
 * first ages the bursts, then lets the renderer picked by the effect number write m_cells, and
 * last moves the counter on. The cells keep the latest frame until the next step or restart, and
 * engineMix() reads its colours from them.
 */
#include "light/keylightengine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tovrel::light {

namespace {
constexpr int kBreathPeriod = 128;
// Counted in wave position units, not steps: a key is 8 units wide, so crests lie 8 keys apart.
constexpr int kWavePeriod = 64;
constexpr int kNeonPeriod = 200;
constexpr int kSnakeLength = 12;
constexpr int kTwinkleLength = 32;
constexpr int kTwinkleStartsPerStep = 2;

// Compared with the configuration's ledType, so the numbers must not shift. The gaps 10 and 13
// fall to the default branch of step(), which fills at intensity 0.
enum Effect {
    Static = 0,
    Breath = 1,
    Wave = 2,
    Neon = 3,
    Radar = 4,
    Snake = 5,
    Reactive = 6,
    Aurora = 7,
    Ripple = 8,
    Twinkle = 9,
    Cross = 11,
    SpeedRespond = 12,
    AutoRipple = 14,
    Striation = 15,
    Fireworks = 16
};

// Row-major index without a range check, so callers must pass a key inside the matrix: row 1,
// column 0 gives 22.
std::size_t at(int row, int column)
{
    return static_cast<std::size_t>(row * kKeyColumns + column);
}

// Angle of a key around the middle of the matrix in 1/360 turns, rows counting double (keys are about
// twice as wide apart as rows are tall on the grid).
int angleOf(int row, int column)
{
    // Both middles fall between keys (10.5 and 2.5), so dx and dy are never 0 and atan2 has a
    // direction for each key.
    const double dx = column - (kKeyColumns - 1) / 2.0;
    const double dy = (row - (kKeyRows - 1) / 2.0) * 2.0;
    int degrees = static_cast<int>(std::lround(std::atan2(dy, dx) * 180.0 / M_PI));
    // Brings -180 ... 180 into 0 ... 359. The top right key has dx 10.5 and dy -5, which gives -25
    // and so 335; with row 0 on top, angles grow clockwise.
    return (degrees + 360) % 360;
}
} // namespace

void KeyLightEngine::reseed(uint32_t seed)
{
    m_seed = seed;
    configure(m_info, true);
}

void KeyLightEngine::configure(const colorInfoData &info, bool restart)
{
    // Stored before the restart test, so a changed colour or direction shows on the next step
    // without a jump in the animation.
    m_info = info;
    if (!restart)
        return;
    m_step = 0;
    m_pressHue = 0;
    // Going back to the stored seed makes a restarted effect repeat the same random choices.
    m_random.reseed(m_seed);
    m_presses.reset();
    m_twinkle.fill(0);
    m_twinkleHue.fill(0);
    for (lightCellInfo &cell : m_cells)
        clearCell(cell);
}

bool KeyLightEngine::press(int row, int column)
{
    if (row < 0 || row >= kKeyRows || column < 0 || column >= kKeyColumns)
        return false;
    m_presses.press(row, column, nextPressColour());
    // Moved on after the press took its colour, so nextPressColour() tells beforehand what the
    // next press will get.
    m_pressHue += 256 + 64;
    return true;
}

Rgb KeyLightEngine::nextPressColour() const
{
    return fullColour() ? hue(m_pressHue) : colour1(m_info);
}

Rgb KeyLightEngine::engineMix(int row, int column) const
{
    if (row < 0 || row >= kKeyRows || column < 0 || column >= kKeyColumns)
        return {};
    const lightCellInfo &cell = m_cells[at(row, column)];
    return mix(cellColour(cell), colour2(m_info), cell.values[lightCellIntensity]);
}

int KeyLightEngine::along(int row, int column) const
{
    // Distance from the middle with rows weighted double: about 1 for the innermost keys and (21 +
    // 10) / 2 = 15 in the corners. Direction 5 subtracts it from 22, so positions there grow
    // towards the middle.
    const int outward = (std::abs(2 * column - (kKeyColumns - 1)) + 2 * std::abs(2 * row - (kKeyRows - 1))) / 2;
    switch (m_info.direction) {
    case 1:
        return kKeyColumns - 1 - column;
    case 2:
        return kKeyRows - 1 - row;
    case 3:
        return row;
    case 4:
        return outward;
    case 5:
        return kKeyColumns - outward;
    default:
        return column;
    }
}

void KeyLightEngine::fill(const Rgb &colour, int intensity)
{
    for (lightCellInfo &cell : m_cells)
        setCell(cell, colour, intensity);
}

void KeyLightEngine::step()
{
    const bool autoRipple = m_info.ledType == AutoRipple;
    // Runs for every effect, so presses age and expire even while the current effect does not draw
    // them.
    m_presses.advance(m_random, m_step, autoRipple, autoRipple ? nextPressColour() : Rgb{});
    // An automatic ripple goes straight to m_presses and bypasses press(), so the hue has to be
    // moved on here.
    if (autoRipple && m_presses.autoRippleStarted())
        m_pressHue += 256 + 64;
    switch (m_info.ledType) {
    case Static: renderStatic(); break;
    case Breath: renderBreath(); break;
    case Wave: renderWave(); break;
    case Neon: renderNeon(); break;
    case Radar: renderRadar(); break;
    case Snake: renderSnake(); break;
    case Reactive: m_presses.renderReactive(m_cells); break;
    case Aurora: renderAurora(); break;
    case Ripple: m_presses.renderRipple(m_cells); break;
    case Twinkle: renderTwinkle(); break;
    case Cross: m_presses.renderCross(m_cells); break;
    case SpeedRespond: m_presses.renderSpeedRespond(m_cells, fullColour() ? hue(m_step * 4) : colour1(m_info)); break;
    case AutoRipple: renderAutoRipple(); break;
    case Striation: renderStriation(); break;
    case Fireworks: m_presses.renderFireworks(m_cells); break;
    default: fill({}, 0); break; // custom, music and unknown effects are drawn by the program
    }
    // Counted after drawing, so the first frame after a restart is step 0, on which Auto Ripple
    // also starts its first ripple.
    ++m_step;
}

void KeyLightEngine::renderStatic()
{
    for (int row = 0; row < kKeyRows; ++row)
        for (int column = 0; column < kKeyColumns; ++column)
            setCell(m_cells[at(row, column)], fullColour() ? hue(column * kHueRange / kKeyColumns) : colour1(m_info), 255);
}

void KeyLightEngine::renderBreath()
{
    // The integer division comes first on purpose: the hue stays put for a whole breath (0 for
    // steps 0 ... 127, 256 for 128 ... 255) instead of drifting within it.
    const Rgb colour = fullColour() ? hue(m_step / kBreathPeriod * 256) : colour1(m_info);
    fill(colour, triangle(m_step, kBreathPeriod));
}

void KeyLightEngine::renderWave()
{
    for (int row = 0; row < kKeyRows; ++row) {
        for (int column = 0; column < kKeyColumns; ++column) {
            // At 8 units per key and 2 per step the wave moves one key every 4 steps. The position
            // turns negative as steps add up, so hue() and triangle() are called with negative
            // values too.
            const int position = along(row, column) * 8 - m_step * 2;
            // The colour wheel is stretched to four wave periods, one turn over 32 keys.
            if (fullColour())
                setCell(m_cells[at(row, column)], hue(position * kHueRange / kWavePeriod / 4), 255);
            else
                setCell(m_cells[at(row, column)], colour1(m_info), triangle(position, kWavePeriod));
        }
    }
}

void KeyLightEngine::renderNeon()
{
    if (fullColour())
        fill(hue(m_step * 6), 255);
    else
        fill(colour1(m_info), triangle(m_step, kNeonPeriod));
}

void KeyLightEngine::renderRadar()
{
    const bool anticlockwise = m_info.direction == 1 || m_info.direction == 7;
    // Four degrees per step, a turn in 90 steps. Adding 360 before the second remainder keeps the
    // anticlockwise sweep from going negative.
    const int sweep = ((anticlockwise ? -m_step : m_step) * 4 % 360 + 360) % 360;
    for (int row = 0; row < kKeyRows; ++row) {
        for (int column = 0; column < kKeyColumns; ++column) {
            const int angle = angleOf(row, column);
            // Degrees since the sweep passed this key. Clockwise with the sweep at 10 and a key at
            // 350, -340 becomes 20, and the quarter-turn tail gives 255 - 56 = 199.
            const int behind = ((anticlockwise ? angle - sweep : sweep - angle) % 360 + 360) % 360;
            const int value = behind < 90 ? 255 - behind * 255 / 90 : 0;
            setCell(m_cells[at(row, column)], fullColour() ? hue(angle * kHueRange / 360) : colour1(m_info), value);
        }
    }
}

void KeyLightEngine::renderSnake()
{
    // The snake runs along the rows in turn, left to right and back.
    const int head = m_step / 2 % kKeyCells;
    // Darkens the whole matrix first, otherwise cells the tail has left would stay lit.
    fill(colour1(m_info), 0);
    for (int i = 0; i < kSnakeLength; ++i) {
        // Wraps the tail over the end of the path: with the head at 3, segment 5 lies at -2, which
        // becomes 130.
        const int path = ((head - i) % kKeyCells + kKeyCells) % kKeyCells;
        const int row = path / kKeyColumns;
        // Odd rows run backwards so the path stays connected: cell 21 ends row 0 at column 21 and
        // cell 22 continues right below it.
        const int column = row % 2 == 0 ? path % kKeyColumns : kKeyColumns - 1 - path % kKeyColumns;
        const Rgb colour = fullColour() ? hue(path * kHueRange / kKeyCells) : colour1(m_info);
        // Fades from 255 at the head to 22 at the last segment. The first nine segments are
        // numbered 1 ... 9 from the head, the other three get 0.
        setCell(m_cells[at(row, column)], colour, 255 - i * 255 / kSnakeLength, i < 9 ? i + 1 : 0);
    }
}

void KeyLightEngine::renderAurora()
{
    for (int row = 0; row < kKeyRows; ++row) {
        for (int column = 0; column < kKeyColumns; ++column) {
            const int position = along(row, column);
            // The inner sine shifts the phase row by row, which bends the bands; one wave spans
            // about 14 keys.
            const double wave = std::sin(position * 0.45 + m_step * 0.05 + std::sin(row * 0.7 + m_step * 0.03) * 1.5);
            const int value = clampByte(static_cast<int>(std::lround(128 + 127 * wave)));
            const Rgb colour = fullColour() ? hue(position * 40 + row * 60 + m_step * 4) : colour1(m_info);
            setCell(m_cells[at(row, column)], colour, value);
        }
    }
    // Must follow the base pattern, because a ring replaces a cell only where it is brighter.
    m_presses.addRipples(m_cells);
}

void KeyLightEngine::renderTwinkle()
{
    for (int i = 0; i < kTwinkleStartsPerStep; ++i) {
        const int cell = m_random.below(kKeyCells);
        // A draw that hits a cell already twinkling is dropped, so a step may start fewer than
        // two. The hue is drawn even without full colour, which keeps the random sequence
        // independent of the colour mode.
        if (m_twinkle[static_cast<std::size_t>(cell)] == 0) {
            m_twinkle[static_cast<std::size_t>(cell)] = 1;
            m_twinkleHue[static_cast<std::size_t>(cell)] = m_random.below(kHueRange);
        }
    }
    for (int i = 0; i < kKeyCells; ++i) {
        int &phase = m_twinkle[static_cast<std::size_t>(i)];
        const int value = phase > 0 ? triangle(phase, kTwinkleLength) : 0;
        const Rgb colour = fullColour() ? hue(m_twinkleHue[static_cast<std::size_t>(i)]) : colour1(m_info);
        setCell(m_cells[static_cast<std::size_t>(i)], colour, value);
        // The phase is a reference into m_twinkle and moves on after drawing: it shows 1 ... 32,
        // then returns to idle.
        if (phase > 0 && ++phase > kTwinkleLength)
            phase = 0;
    }
}

void KeyLightEngine::renderStriation()
{
    for (int row = 0; row < kKeyRows; ++row) {
        for (int column = 0; column < kKeyColumns; ++column) {
            // Adding the row slants the stripes, and they move one key every 3 steps. The double
            // remainder keeps the value in 0 ... 5 once the sum is negative: two bright keys, one
            // dim, three dark.
            const int stripe = ((along(row, column) + row - m_step / 3) % 6 + 6) % 6;
            const int value = stripe < 2 ? 255 : stripe == 2 ? 96 : 0;
            const int band = (along(row, column) + row - m_step / 3) / 6;
            const Rgb colour = fullColour() ? hue(band * 256) : colour1(m_info);
            setCell(m_cells[at(row, column)], colour, value, stripe < 2 ? 1 : 0);
        }
    }
}

void KeyLightEngine::renderAutoRipple()
{
    m_presses.renderRipple(m_cells);
    // Set after renderRipple(), which clears the cells first. Cell 0 thus signals the start of an
    // automatic ripple for a single frame.
    m_cells[0].values[lightCellStateFlag] = m_presses.autoRippleStarted() ? 1 : 0;
}

} // namespace tovrel::light
