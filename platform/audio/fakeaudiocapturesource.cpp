/*
 * Plays back what a test prepares: failures, packets and breaks are stored under one lock, and
 * run() takes them on the thread that calls it. Planned failures come first and use up one run
 * each.
 */
#include "platform/audio/fakeaudiocapturesource.h"

void FakeAudioCaptureSource::failNextRuns(int count, const QString &reason)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_failures = count;
    m_reason = reason;
}

void FakeAudioCaptureSource::pushPacket(const QByteArray &packet)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_packets.push_back(packet);
    }
    m_changed.notify_all();
}

void FakeAudioCaptureSource::breakStream(const QString &reason)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_break = true;
        m_reason = reason;
    }
    m_changed.notify_all();
}

int FakeAudioCaptureSource::runCount() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_runs;
}

bool FakeAudioCaptureSource::run(const PacketSink &sink, const std::atomic<bool> &stopping, QString *error)
{
    std::unique_lock<std::mutex> lock(m_lock);
    ++m_runs;
    if (m_failures > 0) {
        --m_failures;
        *error = m_reason;
        return false;
    }
    for (;;) {
        m_changed.wait(lock, [&] { return stopping.load() || m_break || !m_packets.empty(); });
        // A stop wins over a break, and a break over waiting packets, which stay queued for the
        // next run.
        if (stopping.load())
            return true;
        if (m_break) {
            m_break = false;
            *error = m_reason;
            return false;
        }
        const QByteArray packet = m_packets.front();
        m_packets.pop_front();
        // Released during the call, so that the sink may call pushPacket() or breakStream()
        // without a deadlock.
        lock.unlock();
        sink(packet.constData(), packet.size());
        lock.lock();
    }
}

// The stop flag is raised outside this lock. Taking the lock once makes sure run() is not between
// checking the flag and waiting, where it would miss the notification.
void FakeAudioCaptureSource::wake()
{
    { std::lock_guard<std::mutex> lock(m_lock); }
    m_changed.notify_all();
}
