/*
 * Carries out one firmware upgrade at a time. A request keeps the model and the checked image
 * until a keyboard of that model is found in bootloader mode, either by a look shortly after the
 * request or when an arrival is reported; a timer ends the wait. The write runs on a worker
 * thread, whose progress and result are queued back to the runner's own thread, where the result
 * ends the request or starts a retry. A keyboard that arrives without a request is first matched
 * with an image and then offered to the user, and a yes becomes an ordinary request.
 */
#include "ui/mainwidget/firmware/dfirmwareupgraderunner.h"

#include "tovrelfirmware.h"
#include "tovrelhid.h"

#include <QDebug>
#include <QFile>
#include <QPointer>
#include <list>
#include <string>

// The progress callback gets no context argument, so it finds its runner here. Atomic because the
// worker's side reads it while the runner's thread sets and clears it.
std::atomic<DFirmwareUpgradeRunner *> DFirmwareUpgradeRunner::s_writing{nullptr};

namespace {
using WaitingKeyboard = DFirmwareUpgradeRunner::WaitingKeyboard;

// Whoever receives one with a handle above zero must close it; a handle of 0 means that no device
// was taken.
struct BootloaderDevice
{
    int handle = 0;
    WaitingKeyboard keyboard;
};

// Opens every device in bootloader mode in turn and keeps the first that `accept` takes (its handle
// stays open); the others are closed again.
BootloaderDevice findBootloader(const std::function<bool(const WaitingKeyboard &)> &accept)
{
    std::list<std::string> paths;
    CTovrelHid_GetBootloaderList(&paths);
    for (const std::string &path : paths) {
        BootloaderDevice device;
        device.handle = CTovrelHid_OpenPath(path.c_str());
        if (device.handle <= 0)
            continue;
        firmwareInfoStu identity{};
        // A device that opens but does not tell its identity is never shown to `accept`; it is
        // closed below like a declined one.
        if (CTovrelHid_QueryBootloaderIdentity(device.handle, &identity) == TOVREL_FW_OK) {
            device.keyboard.path = QString::fromStdString(path);
            device.keyboard.modelId = QString::fromLatin1(identity.modelId);
            device.keyboard.version = QString::fromLatin1(identity.version);
            if (accept(device.keyboard))
                return device;
        }
        CTovrelHid_Close(device.handle);
    }
    return {};
}

// These results end the request at once, while other write failures, except a stop, are retried.
bool isImageRefusal(int result)
{
    return result == TOVREL_FW_NO_IMAGE || result == TOVREL_FW_WRONG_SIZE || result == TOVREL_FW_BAD_IMAGE ||
           result == TOVREL_FW_WRONG_MODEL;
}
} // namespace

DFirmwareUpgradeRunner::DFirmwareUpgradeRunner(QObject *parent)
    : QObject(parent)
{
    m_waitTimer.setSingleShot(true);
    m_waitTimer.setInterval(kDefaultBootloaderWaitMs);
    connect(&m_waitTimer, &QTimer::timeout, this, [this] {
        giveUp("no keyboard of that model appeared in bootloader mode in time", Failure::NeverInUpgradeMode);
    });
}

DFirmwareUpgradeRunner::~DFirmwareUpgradeRunner()
{
    // The worker uses this object, and destroying a std::thread that is still joinable would
    // terminate the program.
    waitForFinish();
}

bool DFirmwareUpgradeRunner::request(const QString &modelId, const Image &image, bool receiver)
{
    // Only a running write refuses a request. One that is still waiting for its keyboard is
    // replaced, with its retries and its wait starting anew.
    if (m_writing) {
        qWarning() << "Firmware upgrade of" << modelId << "refused: another upgrade is running";
        return false;
    }
    m_modelId = modelId;
    m_image = image;
    m_receiver = receiver;
    m_retries = 0;
    m_waitTimer.start();
    // A keyboard already in bootloader mode (one that lost its cable mid-upgrade) will not arrive again.
    QTimer::singleShot(kLookAfterRequestMs, this, [this] {
        // By now an arrival may have started the write already, or the request may have ended.
        if (hasRequest() && !m_writing)
            startOnBootloader();
    });
    return true;
}

void DFirmwareUpgradeRunner::bootloaderArrived()
{
    if (m_writing)
        return;
    if (hasRequest())
        startOnBootloader();
    else
        handleUnrequested();
}

bool DFirmwareUpgradeRunner::isKeyboardWaiting()
{
    std::list<std::string> paths;
    CTovrelHid_GetBootloaderList(&paths);
    return !paths.empty();
}

QList<DFirmwareUpgradeRunner::WaitingKeyboard> DFirmwareUpgradeRunner::waitingKeyboards()
{
    QList<WaitingKeyboard> keyboards;
    // Declining each candidate makes the search visit and close them all, so no handle is left
    // open.
    findBootloader([&keyboards](const WaitingKeyboard &keyboard) {
        keyboards << keyboard;
        return false;
    });
    return keyboards;
}

QStringList DFirmwareUpgradeRunner::waitingModels()
{
    QStringList models;
    for (const WaitingKeyboard &keyboard : waitingKeyboards())
        models << keyboard.modelId;
    return models;
}

bool DFirmwareUpgradeRunner::isStillWaiting(const QString &path)
{
    std::list<std::string> paths;
    CTovrelHid_GetBootloaderList(&paths);
    for (const std::string &listed : paths) {
        if (QString::fromStdString(listed) == path)
            return true;
    }
    return false;
}

// Returns false with the request and its timer untouched when no matching keyboard answers, so a
// later arrival can still start the write.
bool DFirmwareUpgradeRunner::startOnBootloader()
{
    const QString wanted = m_modelId;
    const BootloaderDevice device = findBootloader([&wanted](const WaitingKeyboard &candidate) {
        return candidate.modelId.compare(wanted, Qt::CaseInsensitive) == 0;
    });
    if (device.handle <= 0)
        return false;
    m_waitTimer.stop();
    // Assigning to a std::thread that is still joinable would terminate the program, so an earlier
    // worker must be joined first.
    join();
    m_writing = true;
    m_writingHandle = device.handle;
    // Set before the thread starts, since progress may be reported as soon as the write begins.
    s_writing = this;
    // The worker holds its own reference to the checked bytes; nothing is read from disk again.
    const QByteArray image = m_image.bytes;
    const int size = m_image.size;
    const int receiver = m_receiver ? 1 : 0;
    qDebug() << "Firmware upgrade of" << m_modelId << "starts, attempt" << m_retries + 1;
    m_worker = std::thread([this, handle = device.handle, image, size, receiver] {
        const int result = CTovrelHid_FirmwareUpgradeImage(handle, reinterpret_cast<const unsigned char *>(image.constData()),
                                                           image.size(), size, 0, receiver, &progressCallback);
        // Closed before the result is posted, so a retry can open the same device again.
        CTovrelHid_Close(handle);
        // Queued because writerFinished joins this very thread, which must therefore not run it
        // itself.
        QMetaObject::invokeMethod(this, [this, result] { writerFinished(result); }, Qt::QueuedConnection);
    });
    return true;
}

void DFirmwareUpgradeRunner::progressCallback(int total, int done)
{
    DFirmwareUpgradeRunner *runner = s_writing.load();
    if (!runner)
        return;
    QMetaObject::invokeMethod(runner, [runner, total, done] { emit runner->progress(total, done); },
                              Qt::QueuedConnection);
}

void DFirmwareUpgradeRunner::writerFinished(int result)
{
    join();
    s_writing = nullptr;
    m_writing = false;
    // Copied because clearRequest empties m_modelId before the signals are emitted.
    const QString model = m_modelId;
    if (result == TOVREL_FW_OK) {
        qDebug() << "Firmware upgrade of" << model << "succeeded";
        // A downloaded file is deleted only after a successful write; after a failure it stays on
        // disk.
        if (!m_image.downloadedFile.isEmpty())
            QFile::remove(m_image.downloadedFile);
        clearRequest();
        emit succeeded(model);
        return;
    }
    // Stopped as the program ends: nothing is retried, the keyboard waits in its upgrade mode.
    if (result == TOVREL_FW_STOPPED) {
        clearRequest();
        return;
    }
    if (isImageRefusal(result)) {
        // The same image would be refused again: no retry.
        giveUp("the image was refused before anything was written", Failure::ImageRefused);
        return;
    }
    // The first write is not counted as a retry: if kMaxRetries were 2, up to three writes would
    // run.
    if (m_retries >= kMaxRetries) {
        giveUp("the last retry failed too", Failure::WriteFailed);
        return;
    }
    ++m_retries;
    qDebug() << "Firmware upgrade of" << model << "failed with" << result << "; retry" << m_retries;
    // A retry looks for the keyboard just once and does not restart the wait timer.
    if (!startOnBootloader())
        giveUp("the keyboard is gone or no longer answers", Failure::KeyboardLost);
}

void DFirmwareUpgradeRunner::giveUp(const char *why, Failure failure)
{
    const QString model = m_modelId;
    qWarning() << "Firmware upgrade of" << model << "failed:" << why;
    clearRequest();
    // Set before the signal, so that a slot can ask for the reason; the request is already
    // cleared, so the slot may also make a new one.
    m_lastFailure = failure;
    if (failure == Failure::KeyboardLost)
        emit lost(model);
    else
        emit failed(model);
}

void DFirmwareUpgradeRunner::clearRequest()
{
    m_waitTimer.stop();
    m_modelId.clear();
    m_image = Image();
    m_retries = 0;
}

void DFirmwareUpgradeRunner::handleUnrequested()
{
    // One question at a time, and none unless both the image finder and the confirmation are set.
    if (m_asking || !m_imageFinder || !m_confirm)
        return;
    Image image;
    const BootloaderDevice device = findBootloader([&](const WaitingKeyboard &candidate) {
        image = m_imageFinder(candidate);
        // The first keyboard with a non-empty image ends the search, so `image` belongs to the
        // device returned.
        return !image.bytes.isEmpty();
    });
    if (device.handle <= 0) {
        qDebug() << "A keyboard in bootloader mode arrived; no image of ours applies to it";
        return;
    }
    // Nothing stays open while the user thinks about it.
    CTovrelHid_Close(device.handle);
    // Set before the question is asked, as the answer may come before m_confirm returns.
    m_asking = true;
    const QString modelId = device.keyboard.modelId;
    // The answer may come after the runner is gone; it is then dropped.
    QPointer<DFirmwareUpgradeRunner> self(this);
    m_confirm(device.keyboard, image.version, [self, modelId, image](bool yes) {
        if (self)
            self->onConfirmed(yes, modelId, image);
    });
}

void DFirmwareUpgradeRunner::onConfirmed(bool yes, const QString &modelId, const Image &image)
{
    m_asking = false;
    // A request made while the question was open takes precedence over the answer.
    if (!yes || m_writing || hasRequest()) {
        qDebug() << "Keyboard" << modelId << "in bootloader mode left as it is";
        return;
    }
    qDebug() << "Keyboard" << modelId << "in bootloader mode: the user confirmed its upgrade";
    // The question held until the answer: a keyboard gone since is not waited for.
    if (request(modelId, image, false) && !startOnBootloader())
        giveUp("the keyboard left its upgrade mode as the user confirmed", Failure::KeyboardLost);
}

void DFirmwareUpgradeRunner::join()
{
    if (m_worker.joinable())
        m_worker.join();
}

void DFirmwareUpgradeRunner::stop()
{
    if (m_writing) {
        qDebug() << "Firmware upgrade of" << m_modelId
                 << "is stopped: the program ends; the keyboard stays in its upgrade mode";
        // Only asks the write to end; the wait below lasts until the worker has returned and
        // closed the handle.
        CTovrelHid_StopFirmwareUpgrade(m_writingHandle);
    }
    waitForFinish();
}

void DFirmwareUpgradeRunner::waitForFinish()
{
    join();
    s_writing = nullptr;
    m_writing = false;
}
