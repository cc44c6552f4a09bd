#pragma once

#include "platform/audio/audiocapturesource.h"

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <mutex>

// A sound source for tests: its first runs fail as told, later runs hand over the packets pushed into
// it and then wait for the stop flag.
class FakeAudioCaptureSource : public AudioCaptureSource
{
public:
    void failNextRuns(int count, const QString &reason);
    void pushPacket(const QByteArray &packet);
    // Makes the running run() fail once (as a server that goes away).
    void breakStream(const QString &reason);
    int runCount() const;

    bool run(const PacketSink &sink, const std::atomic<bool> &stopping, QString *error) override;
    void wake() override;

private:
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_packets;
    int m_failures = 0;
    QString m_reason;
    bool m_break = false;
    int m_runs = 0;
};
