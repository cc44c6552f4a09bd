#include "ui/mainwidget/devicePage/lightDeal/lightpacingthread.h"

#include <QMutexLocker>

lightPacingThread::lightPacingThread(int periodMs, bool firstTickAtOnce, QObject *parent)
    : QThread(parent)
    , m_periodMs(periodMs)
    , m_firstTickAtOnce(firstTickAtOnce)
{}

lightPacingThread::~lightPacingThread()
{
    stopPacing();
}

void lightPacingThread::setRunning(bool on)
{
    QMutexLocker lock(&m_lock);
    m_running = on;
    m_restart = on;
    m_wake.wakeAll();
}

void lightPacingThread::setPeriod(int ms)
{
    QMutexLocker lock(&m_lock);
    m_periodMs = ms;
    m_wake.wakeAll();
}

void lightPacingThread::setFramePeriod(int ms)
{
    QMutexLocker lock(&m_lock);
    m_framePeriodMs = ms;
    m_wake.wakeAll();
}

void lightPacingThread::setResting(bool resting)
{
    QMutexLocker lock(&m_lock);
    m_resting = resting;
    m_wake.wakeAll();
}

void lightPacingThread::poke()
{
    QMutexLocker lock(&m_lock);
    if (m_poked)
        return;
    m_poked = true;
    // A thread already waiting for its next due time sees the poke then; only one asleep until poked
    // needs waking, so frequent pokes cost the thread no extra wake-ups.
    if (m_waitingForPoke)
        m_wake.wakeAll();
}

void lightPacingThread::startPacing()
{
    if (isRunning() && !m_running)
        wait();
    setRunning(true);
    m_pending = false;
    if (!isRunning())
        start(QThread::InheritPriority);
}

void lightPacingThread::stopPacing()
{
    setRunning(false);
    if (isRunning() && QThread::currentThread() != this)
        wait();
}

void lightPacingThread::run()
{
    QMutexLocker lock(&m_lock);
    Clock::time_point due;
    while (m_running) {
        if (m_restart) {
            m_restart = false;
            due = Clock::now() + (m_firstTickAtOnce ? Clock::duration::zero() : std::chrono::milliseconds(wakePeriod()));
            // The first tick after a start comes even while resting, so a new start always shows a frame.
            m_poked = m_poked || m_firstTickAtOnce;
        }
        if (m_resting && !m_poked) {
            m_waitingForPoke = true;
            m_wake.wait(&m_lock);
            m_waitingForPoke = false;
            continue;
        }
        const Clock::time_point now = Clock::now();
        if (now < due) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(due - now).count();
            m_wake.wait(&m_lock, QDeadlineTimer((left + 999) / 1000, Qt::PreciseTimer));
            continue;
        }
        m_poked = false;
        // A period begins at the tick, so a receiver that was late never gets ticks in a burst.
        due = now + std::chrono::milliseconds(wakePeriod());
        if (!m_pending.exchange(true)) {
            lock.unlock();
            tick();
            lock.relock();
        }
    }
}
