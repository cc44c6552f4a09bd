#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <functional>
#include <thread>

// Carries one keyboard's upgrade through the device library: after the start request it waits (with a
// bound) for a keyboard of the requested model in bootloader mode, opens it, writes the image on a worker
// thread with progress, and retries a failed write up to three times on a freshly opened device. When a
// write fails and no keyboard of the model is there to retry on (it was unplugged or stopped answering),
// the upgrade ends at once as lost, so the user hears of it and can start again once it is back. A
// keyboard in bootloader mode that arrives without a request is upgraded only after the user confirms,
// and only with the image of the model the keyboard reports. Only one upgrade runs at a time; the
// destructor and waitForFinish() wait for the worker; stop() ends its write first.
class DFirmwareUpgradeRunner : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxRetries = 3;
    static constexpr int kDefaultBootloaderWaitMs = 20000;
    static constexpr int kLookAfterRequestMs = 600;

    // Why an upgrade failed.
    enum class Failure {
        None,
        NeverInUpgradeMode, // no keyboard of the model came in its upgrade mode in time
        ImageRefused,       // refused before anything was written
        WriteFailed,        // the keyboard did not take the image, retries included
        KeyboardLost,       // the keyboard went away or fell silent; nothing left to retry on
    };

    // A device in bootloader mode as it reports itself.
    struct WaitingKeyboard
    {
        QString path;
        QString modelId;
        QString version; // its firmware
    };
    struct Image
    {
        QByteArray bytes;       // the checked image: exactly these bytes are written, on every attempt
        int size = 0;           // the size the image must have
        QString downloadedFile; // the download folder's file it came from, removed after success; may be empty
        QString version;        // the firmware version the image carries
    };
    // The image for a keyboard that arrived in bootloader mode without a request; empty bytes: none.
    using ImageFinder = std::function<Image(const WaitingKeyboard &keyboard)>;
    // Asks the user whether a keyboard that arrived in bootloader mode may be written the image of version
    // `next`; the answer comes later through `answer` (never from inside the call's own event loop).
    using Confirm = std::function<void(const WaitingKeyboard &keyboard, const QString &next,
                                       std::function<void(bool)> answer)>;

    explicit DFirmwareUpgradeRunner(QObject *parent = nullptr);
    ~DFirmwareUpgradeRunner() override;

    void setBootloaderWaitMs(int ms) { m_waitTimer.setInterval(ms); }
    void setImageFinder(ImageFinder finder) { m_imageFinder = std::move(finder); }
    void setConfirm(Confirm confirm) { m_confirm = std::move(confirm); }

    // The start request: the keyboard of `modelId` gets `image` once it is in bootloader mode. Replaces an
    // earlier request that has not started writing; ignored (false) while a write runs.
    bool request(const QString &modelId, const Image &image, bool receiver);
    // A device in bootloader mode arrived (the hot-plug hand-off).
    void bootloaderArrived();

    // Whether a device in bootloader mode is attached now.
    static bool isKeyboardWaiting();
    // The devices in bootloader mode now, as they report themselves (none is left open).
    static QList<WaitingKeyboard> waitingKeyboards();
    static QStringList waitingModels();
    // Whether the device in bootloader mode at `path` is still attached; it is not opened.
    static bool isStillWaiting(const QString &path);

    bool isWriting() const { return m_writing.load(); }
    // Why the last upgrade that failed did; None before any failed.
    Failure lastFailure() const { return m_lastFailure; }
    bool hasRequest() const { return !m_modelId.isEmpty(); }
    void waitForFinish();
    // The program ends: a write under way stops before its next packet (the keyboard stays in its upgrade
    // mode, where it is found again at the next start), then the worker is waited for.
    void stop();

signals:
    void progress(int total, int done);
    void succeeded(const QString &modelId);
    void failed(const QString &modelId);
    // The keyboard went away (or went silent) during the write; nothing is left to retry on.
    void lost(const QString &modelId);

private:
    bool startOnBootloader();
    void handleUnrequested();
    void onConfirmed(bool yes, const QString &modelId, const Image &image);
    void writerFinished(int result);
    void giveUp(const char *why, Failure failure);
    void clearRequest();
    void join();

    static void progressCallback(int total, int done);
    static std::atomic<DFirmwareUpgradeRunner *> s_writing;

    QString m_modelId;
    Image m_image;
    bool m_receiver = false;
    int m_retries = 0;
    std::atomic<bool> m_writing{false};
    // The device the worker writes to, while it writes.
    int m_writingHandle = 0;
    std::thread m_worker;
    QTimer m_waitTimer;
    ImageFinder m_imageFinder;
    Confirm m_confirm;
    bool m_asking = false;
    Failure m_lastFailure = Failure::None;
};
