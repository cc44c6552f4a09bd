#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <mutex>

namespace tovrel::sdk {

// The pacing timers behind highPrecisionTimerStu values. The caller's 8-byte value only names a timer;
// its deadline lives here, so a value copied by value still paces one steady sequence of waits.
class PacingTimers
{
public:
    static PacingTimers &instance();

    uint32_t create();
    void start(uint32_t id);
    void stop(uint32_t id);
    // Waits until periodUs after the previous deadline of the timer (at once when that has passed).
    // An unknown or stopped timer waits one plain period, so a caller never spins.
    void wait(uint32_t id, int periodUs);

private:
    std::mutex m_mutex;
    std::map<uint32_t, timespec> m_deadlines; // running timers only
    uint32_t m_lastId = 0;
};

} // namespace tovrel::sdk
