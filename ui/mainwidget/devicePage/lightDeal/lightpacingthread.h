#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <chrono>

// A thread that only paces: it waits and calls tick() (which emits one argument-less signal) at its
// period. It blocks between ticks, and while resting it blocks until poked, so an engine with nothing to
// animate costs nothing. A tick is not emitted while the previous one has not been handled yet
// (tickHandled()), so a busy receiver never finds a backlog of ticks waiting for it.
class lightPacingThread : public QThread
{
    Q_OBJECT
public:
    lightPacingThread(int periodMs, bool firstTickAtOnce, QObject *parent);
    ~lightPacingThread() override;

    void setRunning(bool on);
    bool isRunFlagSet() const { return m_running; }
    static constexpr int MinTickPeriodMs = 8;
    static constexpr int MaxTickPeriodMs = 28;
    void setPeriod(int ms);
    // The effect step period, clamped to MinTickPeriodMs ... MaxTickPeriodMs.
    void setTickPeriod(int ms) { setPeriod(qBound(MinTickPeriodMs, ms, MaxTickPeriodMs)); }
    int period() const { return m_periodMs; }
    // The pace of what the ticks feed (a picture refresh, a stream): ticks come no faster than this even
    // when the period is shorter, and the receiver takes the steps due since its last tick. 0: none.
    void setFramePeriod(int ms);
    int wakePeriod() const { return qMax(m_periodMs.load(), m_framePeriodMs.load()); }
    // While resting, a tick comes only after poke(); at most one per period.
    void setResting(bool resting);
    bool isResting() const { return m_resting; }
    void poke();
    void tickHandled() { m_pending = false; }

    // Sets the run flag and starts the thread; a thread still leaving its loop is waited for first, so
    // a stop followed at once by a start never leaves it ended.
    void startPacing();
    // Clears the run flag, wakes the thread and waits for it to end.
    void stopPacing();

protected:
    void run() override;
    virtual void tick() = 0;

private:
    using Clock = std::chrono::steady_clock;

    mutable QMutex m_lock;
    QWaitCondition m_wake;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_pending{false};
    std::atomic<int> m_periodMs;
    std::atomic<int> m_framePeriodMs{0};
    bool m_firstTickAtOnce;
    bool m_resting = false;
    bool m_poked = false;
    bool m_waitingForPoke = false;
    bool m_restart = false;
};
