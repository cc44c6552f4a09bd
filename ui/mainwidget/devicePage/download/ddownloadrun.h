#pragma once

#include "downloadchannel.h"
#include "downloadplan.h"
#include "downloadsender.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class DDeviceKeyboardLink;
class MainHidInterFace;
class QThread;

// What a download needs of the page: the snapshot and the keyboard link it writes to, with the keyboard's
// path and the name the user knows it by, for telling its result.
struct downloadTarget
{
    downloadSnapshot snapshot;
    QPointer<DDeviceKeyboardLink> link; // null: no keyboard in use, or it has gone since
    QString keyboardPath;
    QString keyboardName;
};

// The onboard download of the keyboard in use: one run at a time, each on a worker thread of its own.
// Whatever the run needs from the page is copied by the snapshot function on the GUI thread before the
// thread starts. A request that arrives while a run goes waits for it (one waiting request per origin)
// and starts when it ends; its snapshot is taken when it arrives, so that it goes to the keyboard it was
// made for even when another one is shown by then. The run writes only to the keyboard it started on and
// counts only that keyboard's acknowledgements.
class DDownloadRun : public QObject
{
    Q_OBJECT
public:
    // Origins of a request: the key-assignment page or the main window (the SnapTap dialog's save).
    enum Origin { FromCustomKeysPage = 0, FromMainWindow = 1 };
    static int originOf(int signalFrom)
    {
        return signalFrom == FromMainWindow ? FromMainWindow : FromCustomKeysPage;
    }
    static constexpr int Attempts = 2;

    using SnapshotFunction = std::function<downloadTarget()>;

    DDownloadRun(SnapshotFunction snapshotFunction, QObject *parent = nullptr);
    ~DDownloadRun() override;

    void start(int signalFrom);
    bool isRunning() const { return m_thread != nullptr; }
    // Cuts the running download off its keyboard (before the keyboard's link goes); the run then fails.
    void cancel();
    // The program ends: the requests waiting for their turn are dropped and the running download is cut
    // off. The name of the keyboard it was writing to; empty when none was running.
    QString cutOff();
    // Whether the running download writes to the keyboard of `link`.
    bool isWritingTo(const DDeviceKeyboardLink *link) const { return m_channel && m_link == link; }
    // Waits (bounded; negative: no bound) for the running thread; true when none runs.
    bool wait(int timeoutMs);
    void setTiming(const downloadSender::Timing &timing) { m_timing = timing; }

    // The status the keyboard reported last (recorded, never used for the result).
    int downloadStatus() const { return m_downloadStatus; }

signals:
    // statusNum 1 success, 0 failure; `message` is a refusal to show instead of the plain failure text.
    // The keyboard written to, as the target named it (empty when there was none).
    void sigDownloadFinished(int signalFrom, int statusNum, QString message, QString keyboardPath,
                             QString keyboardName);

public slots:
    void onRuningOnboardDownloadStatus(int statusNun);

private:
    void launch(int signalFrom, const downloadTarget &target);
    void finish(int signalFrom, int statusNum, const QString &message);
    static int execute(const downloadSnapshot &snapshot, downloadChannel &channel,
                       const downloadSender::Timing &timing, QString *message);

    SnapshotFunction m_snapshotFunction;
    downloadSender::Timing m_timing;
    QThread *m_thread = nullptr;
    std::shared_ptr<downloadChannel> m_channel;
    QPointer<DDeviceKeyboardLink> m_link;
    // The keyboard's reader the running download takes its acknowledgements from.
    QPointer<MainHidInterFace> m_writer;
    // The keyboard of the running download.
    QString m_keyboardPath;
    QString m_keyboardName;
    bool m_waiting[2] = {false, false};
    downloadTarget m_waitingTarget[2];
    std::atomic<int> m_downloadStatus{-1};
};
