/*
 * Runs an audio source on its own thread and brings its packets to the thread of this object.
 * startCapture() starts captureLoop(), which calls the source's run() again after each failure,
 * and postPacket() queues the packets for the signal. stopCapture() raises the stop flag, wakes
 * the thread wherever it blocks and joins it. The stop flag and the pending count are atomic
 * because both threads use them; m_capturing is not touched by the capture thread.
 */
#include "platform/audio/dsoundcardaudiocapture.h"

#include "platform/audio/audiocapturesource.h"
#include "platform/audio/modulecapturesource.h"

#include <QDebug>

#include <algorithm>
#include <chrono>

DSoundCardAudioCapture::DSoundCardAudioCapture(QObject *parent)
    : DSoundCardAudioCapture(std::make_unique<ModuleCaptureSource>(), parent)
{
}

DSoundCardAudioCapture::DSoundCardAudioCapture(std::unique_ptr<AudioCaptureSource> source, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
{
}

DSoundCardAudioCapture::~DSoundCardAudioCapture()
{
    stopCapture();
}

int DSoundCardAudioCapture::startCapture()
{
    if (m_capturing)
        return 0;
    // Cleared before the thread starts: a flag left from the last stop would end the loop at once.
    m_stopping = false;
    m_thread = std::thread([this] { captureLoop(); });
    m_capturing = true;
    return 0;
}

int DSoundCardAudioCapture::stopCapture()
{
    m_capturing = false;
    if (!m_thread.joinable())
        return 0;
    {
        // waitBeforeRestart() checks the flag under this lock. Without it the notification could
        // fall between that check and the wait, and the join would last the whole pause.
        std::lock_guard<std::mutex> lock(m_waitLock);
        m_stopping = true;
    }
    m_wait.notify_all();
    // Reaches a run() that is blocked; m_wait only ends the pause between two runs.
    m_source->wake();
    m_thread.join();
    return 0;
}

void DSoundCardAudioCapture::captureLoop()
{
    bool reported = false;
    int delayMs = RestartDelayMs;
    // A packet, not the mere start of a run, proves the recovery and resets the pause.
    const AudioCaptureSource::PacketSink sink = [this, &reported, &delayMs](const char *data, int size) {
        if (reported) {
            reported = false;
            delayMs = RestartDelayMs;
            qInfo() << "music lighting: the sound output is recorded again";
            emit captureRecovered();
        }
        postPacket(data, size);
    };
    while (!m_stopping) {
        QString reason;
        if (m_source->run(sink, m_stopping, &reason))
            break;
        reportFailure(reason, &reported);
        if (!waitBeforeRestart(delayMs))
            break;
        // The pauses are 1000, 2000, 4000 and then 8000 ms, until a packet arrives.
        delayMs = std::min(delayMs * 2, MaxRestartDelayMs);
    }
}

void DSoundCardAudioCapture::postPacket(const char *data, int size)
{
    if (m_pending.load() >= MaxPendingPackets)
        return;
    ++m_pending;
    // Copies the bytes, as the queued call runs after the source may have reused its buffer.
    const QByteArray packet(data, size);
    QMetaObject::invokeMethod(
        this,
        [this, packet] {
            --m_pending;
            emit sigSendCaptureAudioData(packet);
        },
        Qt::QueuedConnection);
}

void DSoundCardAudioCapture::reportFailure(const QString &reason, bool *reported)
{
    if (*reported) {
        qDebug() << "music lighting: recording still fails:" << reason;
        return;
    }
    *reported = true;
    qWarning().noquote() << "music lighting: recording the sound output failed:" << reason;
    emit captureProblem(tr("Music lighting cannot hear the sound output: %1. It tries again by itself.")
                            .arg(reason));
}

bool DSoundCardAudioCapture::waitBeforeRestart(int delayMs)
{
    std::unique_lock<std::mutex> lock(m_waitLock);
    // wait_for() returns the predicate, so true here means the pause ran out without a stop.
    return !m_wait.wait_for(lock, std::chrono::milliseconds(delayMs), [this] { return m_stopping.load(); });
}
