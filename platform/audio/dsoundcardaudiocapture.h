#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class AudioCaptureSource;

// Records what the computer plays, for the music-reactive lighting. One capture thread hands every
// packet (interleaved signed 16-bit little-endian PCM, 44100 Hz, 2 channels) to the GUI thread as a
// queued signal. A recording that fails (no sound server, the server went away, the output vanished)
// is reported once and started again after a pause, until stopCapture().
class DSoundCardAudioCapture : public QObject
{
    Q_OBJECT
public:
    static constexpr int RestartDelayMs = 1000;
    static constexpr int MaxRestartDelayMs = 8000;
    // Packets on their way to the GUI thread; more are dropped while it is busy (about half a second).
    static constexpr int MaxPendingPackets = 50;

    // Records through the sound server of this session.
    explicit DSoundCardAudioCapture(QObject *parent = nullptr);
    // Records through `source` (tests give a fake).
    explicit DSoundCardAudioCapture(std::unique_ptr<AudioCaptureSource> source, QObject *parent = nullptr);
    ~DSoundCardAudioCapture() override;

    // 0 when the capture thread runs (also when it was running already).
    int startCapture();
    // Ends and joins the capture thread; always 0.
    int stopCapture();
    bool isCapturing() const { return m_capturing; }

signals:
    // One packet; a copy owned by the receiver, delivered in order on the capture object's thread.
    void sigSendCaptureAudioData(QByteArray data);
    // A user-facing text when the recording fails; sent once until it works again.
    void captureProblem(QString message);
    // The recording works again after a failure.
    void captureRecovered();

private:
    void captureLoop();
    bool waitBeforeRestart(int delayMs);
    void reportFailure(const QString &reason, bool *reported);
    void postPacket(const char *data, int size);

    std::unique_ptr<AudioCaptureSource> m_source;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_pending{0};
    std::mutex m_waitLock;
    std::condition_variable m_wait;
    bool m_capturing = false;
};
