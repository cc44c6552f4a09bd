#pragma once

#include "light/keypresseffects.h"
#include "light/lightmath.h"

#include <array>

namespace tovrel::light {

// The key half of the effect engine: renders one frame of 6 x 22 cells per step for the configured
// effect. Colours come from the configuration's two colours, or from the colour wheel while full colour
// is on; brightness is left to the program's preview, speed to the program's step pace.
class KeyLightEngine
{
public:
    void reseed(uint32_t seed);
    // A new effect starts from step 0; a changed parameter keeps the animation going.
    void configure(const colorInfoData &info, bool restart);
    void step();
    // Returns false outside the key matrix.
    bool press(int row, int column);

    const lightCellInfo *cells() const { return m_cells.data(); }
    Rgb engineMix(int row, int column) const;
    Rgb nextPressColour() const;
    autoRippleLightConfigStu autoRipple() const { return m_presses.autoRipple(); }
    int stepCount() const { return m_step; }

private:
    bool fullColour() const { return m_info.fullColor == 1; }
    // Position along the effect's direction, in keys: right, left, up, down, outward, inward.
    int along(int row, int column) const;
    void fill(const Rgb &colour, int intensity);
    void renderStatic();
    void renderBreath();
    void renderWave();
    void renderNeon();
    void renderRadar();
    void renderSnake();
    void renderAurora();
    void renderTwinkle();
    void renderStriation();
    void renderAutoRipple();

    colorInfoData m_info{};
    uint32_t m_seed = 1;
    int m_step = 0;
    int m_pressHue = 0;
    Random m_random;
    KeyPressEffects m_presses;
    std::array<lightCellInfo, kKeyCells> m_cells{};
    std::array<int, kKeyCells> m_twinkle{};   // 0 idle, else steps into its twinkle
    std::array<int, kKeyCells> m_twinkleHue{};
};

} // namespace tovrel::light
