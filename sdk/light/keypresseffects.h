#pragma once

#include "light/lightmath.h"

#include <array>
#include <deque>

namespace tovrel::light {

// The key effects that answer key presses (Reactive, Aurora's sparks, Ripple, Cross, Fireworks, Speed
// Respond) and Auto Ripple, which presses keys by itself. Presses become bursts that age one step at a
// time; the number of live bursts is bounded, the oldest giving way.
class KeyPressEffects
{
public:
    static constexpr int kMaxBursts = 24;

    void reset();
    void press(int row, int column, const Rgb &colour);
    // One step of every burst; `autoRipple` lets Auto Ripple start its own ripples.
    void advance(Random &random, int step, bool autoRipple, const Rgb &autoColour);

    void renderReactive(std::array<lightCellInfo, kKeyCells> &cells) const;
    void renderRipple(std::array<lightCellInfo, kKeyCells> &cells) const;
    void renderCross(std::array<lightCellInfo, kKeyCells> &cells) const;
    void renderFireworks(std::array<lightCellInfo, kKeyCells> &cells) const;
    void renderSpeedRespond(std::array<lightCellInfo, kKeyCells> &cells, const Rgb &colour) const;
    // Ripples add to what the cells show; used over Aurora.
    void addRipples(std::array<lightCellInfo, kKeyCells> &cells) const;

    autoRippleLightConfigStu autoRipple() const { return m_autoRipple; }
    bool autoRippleStarted() const { return m_autoRippleStarted; }
    int speedLevel() const;

private:
    struct Burst
    {
        int row;
        int column;
        int age;
        Rgb colour;
    };
    static int distance(int row, int column, const Burst &burst); // in half-keys
    static int ringIntensity(int distance, int age);

    std::deque<Burst> m_bursts;
    std::array<int, kKeyCells> m_reactive{};
    std::array<Rgb, kKeyCells> m_reactiveColour{};
    int m_speedEnergy = 0;
    autoRippleLightConfigStu m_autoRipple{};
    bool m_autoRippleStarted = false;
};

} // namespace tovrel::light
