/*
 * Runs a caller's loop on one thread and lets other threads end it through a run flag, a mutex and
 * a condition variable. start() does not set that flag, so a loop that tests it needs
 * setRunFlag(true) first.
 */
#include "app/dnetworkwatch.h"

#include "platform/crash/crashreporter.h"

DNetworkWatch::DNetworkWatch(std::chrono::milliseconds interval)
    : m_interval(interval)
{}

DNetworkWatch::~DNetworkWatch()
{
    stopAndWait();
}

void DNetworkWatch::setRunFlag(bool run)
{
    if (!run) {
        stop();
        return;
    }
    m_run.store(true);
}

bool DNetworkWatch::isRunFlagSet() const
{
    return m_run.load();
}

void DNetworkWatch::start(std::function<void()> loop)
{
    if (m_thread.joinable())
        return;
    m_active.store(true);
    m_thread = std::thread([this, loop = std::move(loop)] {
        CrashReporter::prepareCurrentThread();
        loop();
        m_active.store(false);
    });
}

bool DNetworkWatch::isActive() const
{
    return m_active.load();
}

void DNetworkWatch::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Cleared under the mutex so the change cannot fall between the predicate check and the
        // wait in sleepInterval(), where the wake-up would be lost.
        m_run.store(false);
    }
    m_wake.notify_all();
}

void DNetworkWatch::stopAndWait()
{
    stop();
    // A thread cannot join itself, so a call from the loop only clears the flag.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void DNetworkWatch::sleepInterval()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait_for(lock, m_interval, [this] { return !m_run.load(); });
}

bool DNetworkWatch::publishIfRunning(const std::function<void()> &publish)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_run.load())
        return false;
    publish();
    return true;
}

bool DNetworkWatch::noteState(int state)
{
    return m_lastState.exchange(state) != state;
}
