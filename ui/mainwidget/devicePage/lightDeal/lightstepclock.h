#pragma once

#include <QElapsedTimer>

// Counts the effect steps due at an effect's step period when the steps are asked for at a slower frame
// rate (the pace of the picture refresh or of the stream), so an animation keeps its speed while its
// thread wakes only once per frame. Only the last step of a batch needs converting into colours.
class lightStepClock
{
public:
    // A receiver that fell further behind than this drops the backlog instead of catching it up at once.
    static constexpr int MaxStepsPerTick = 4;

    // The next ask gives one step at once, as the first tick after a start does.
    void restart() { m_clock.invalidate(); }
    // Steps due now at the given period; at least one, since every tick (and every poke) steps.
    int stepsDue(int periodMs);

private:
    QElapsedTimer m_clock;
    qint64 m_accountedMs = 0;
};
