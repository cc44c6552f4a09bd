#pragma once

#include "light/lightmath.h"

#include <array>
#include <list>

namespace tovrel::light {

// The side-light half of the effect engine: one frame of up to 60 cells per step, one per side segment
// in layout order; segments whose validStatus is 0 stay dark.
class SideLightEngine
{
public:
    void reseed(uint32_t seed);
    void configure(const colorInfoData &info, bool restart);
    void setSegments(const std::list<int> &validStatus, int count);
    void step();

    const lightCellInfo *cells() const { return m_cells.data(); }
    sideCollisionLightConfigStu collision() const { return m_collision; }

private:
    bool fullColour() const { return m_info.fullColor == 1; }
    void renderStatic();
    void renderBreath();
    void renderWave();
    void renderCollision();
    void renderNeon();

    colorInfoData m_info{};
    int m_step = 0;
    int m_segments = 0;
    std::array<bool, kSideCells> m_valid{};
    std::array<lightCellInfo, kSideCells> m_cells{};
    sideCollisionLightConfigStu m_collision{};
};

} // namespace tovrel::light
