#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The thread behind the online check: runs a loop until its run flag is cleared. The loop sleeps through
// sleepInterval(), which returns early when the flag is cleared, so stopping never waits a whole interval.
class DNetworkWatch
{
public:
    explicit DNetworkWatch(std::chrono::milliseconds interval = std::chrono::milliseconds(2000));
    ~DNetworkWatch();

    void setRunFlag(bool run);
    bool isRunFlagSet() const;

    // Starts the thread on `loop` once; later calls do nothing.
    void start(std::function<void()> loop);
    // Clears the run flag and wakes the loop; callable from any thread, the loop's own included.
    void stop();
    // stop(), then waits for the thread to end (not from the loop's own thread).
    void stopAndWait();

    void sleepInterval();

    // Runs `publish` only while the run flag is set, atomically with respect to stop(): a result that
    // races with a stop is dropped instead of outliving it.
    bool publishIfRunning(const std::function<void()> &publish);

    // Whether the thread is still inside its loop.
    bool isActive() const;

    // Records the state the last probe found; true when it differs from the one before (the first state
    // counts as a change), so a state is logged once and not at every probe.
    bool noteState(int state);

private:
    const std::chrono::milliseconds m_interval;
    std::atomic<bool> m_run{false};
    std::atomic<bool> m_active{false};
    std::atomic<int> m_lastState{-1};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
};
