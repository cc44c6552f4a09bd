#include "ui/mainwidget/devicePage/lightDeal/lightstepclock.h"

#include <QtGlobal>

int lightStepClock::stepsDue(int periodMs)
{
    if (!m_clock.isValid()) {
        m_clock.start();
        m_accountedMs = 0;
        return 1;
    }
    const qint64 now = m_clock.elapsed();
    const int period = qMax(1, periodMs);
    qint64 steps = (now - m_accountedMs) / period;
    if (steps > MaxStepsPerTick || m_accountedMs > now + period) {
        // Far behind (a busy receiver) or far ahead (many pokes): start counting afresh from now.
        m_accountedMs = now;
        return steps > MaxStepsPerTick ? MaxStepsPerTick : 1;
    }
    steps = qMax<qint64>(1, steps);
    m_accountedMs += steps * period;
    return static_cast<int>(steps);
}
