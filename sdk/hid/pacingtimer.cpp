#include "hid/pacingtimer.h"

#include <cerrno>

namespace tovrel::sdk {

namespace {
constexpr long kNanosPerSecond = 1000000000L;

timespec now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t;
}

timespec plus(timespec t, long nanos)
{
    t.tv_nsec += nanos;
    t.tv_sec += t.tv_nsec / kNanosPerSecond;
    t.tv_nsec %= kNanosPerSecond;
    return t;
}

bool before(const timespec &a, const timespec &b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

void sleepUntil(const timespec &deadline)
{
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}
} // namespace

PacingTimers &PacingTimers::instance()
{
    // Never destroyed, like the handle table: writer threads may still pace while exit() runs.
    static PacingTimers *const timers = new PacingTimers;
    return *timers;
}

uint32_t PacingTimers::create()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return ++m_lastId;
}

void PacingTimers::start(uint32_t id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (id != 0 && id <= m_lastId)
        m_deadlines[id] = now();
}

void PacingTimers::stop(uint32_t id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_deadlines.erase(id);
}

void PacingTimers::wait(uint32_t id, int periodUs)
{
    const long period = periodUs > 0 ? static_cast<long>(periodUs) * 1000L : 0L;
    const timespec current = now();
    timespec deadline = plus(current, period);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_deadlines.find(id);
        if (it != m_deadlines.end()) {
            const timespec next = plus(it->second, period);
            // A caller that fell behind by more than a period starts a fresh sequence instead of
            // catching up with a burst of turns without any wait.
            deadline = before(next, current) ? current : next;
            it->second = deadline;
        }
    }
    sleepUntil(deadline);
}

} // namespace tovrel::sdk
