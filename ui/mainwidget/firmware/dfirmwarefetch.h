#pragma once

#include "ui/mainwidget/firmware/dfirmwarecheck.h"
#include "update/dupdatefailure.h"
#include "update/dupdatetask.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// Fetches firmware images from the update server on a thread of its own, so that the window never waits
// for the server: the server is asked once whether it answers, then each image is fetched in turn. The
// answer reaches the GUI thread as one call, the progress as a signal. Cancelling ends the transfer
// without waiting for it (a silent server's transfer notices only about once a second): the cancelled
// thread ends beside the next fetch and never answers. Destroying the object waits for every thread.
class DFirmwareFetch : public QObject
{
    Q_OBJECT
public:
    struct Result
    {
        bool fetched = false;
        QByteArray signature; // the release key's signature of the image that arrived
        DUpdateFailure::Cause why = DUpdateFailure::Cause::None; // why it did not, when known
    };
    using Results = QMap<QString, Result>; // by file name
    using Done = std::function<void(const Results &)>;
    // The progress while the server is asked whether it answers; afterwards the image's percentage.
    static constexpr int kAskingServer = -1;

    explicit DFirmwareFetch(const QString &downloadFolder, QObject *parent = nullptr);
    ~DFirmwareFetch() override;

    // Replaces the update server: each image is asked of `downloader`, on the fetch's thread (tests).
    void setDownloader(DFirmwareCheck::Downloader downloader) { m_downloader = std::move(downloader); }
    // Fetches `fileNames`; `done` runs on the GUI thread, at once when there is nothing to fetch. A fetch
    // still running is cancelled first.
    void start(const QStringList &fileNames, Done done);
    void cancel();
    bool isRunning() const { return m_running; }

    // What the user is shown of a fetch's progress, in the language set.
    static QString progressText(int percent);
    // A downloader that answers from what a fetch brought, for the checks that follow it on the GUI thread.
    static DFirmwareCheck::Downloader answering(const Results &results);

signals:
    void progress(int percent);

private:
    Results fetchAll(DUpdateTask &task, const QStringList &fileNames,
                     const DFirmwareCheck::Downloader &downloader, int generation);
    void report(int generation, int percent);
    // Lets go of the cancelled tasks whose threads have ended.
    void releaseEndedTasks();

    QString m_downloadFolder;
    DFirmwareCheck::Downloader m_downloader;
    std::unique_ptr<DUpdateTask> m_task;
    std::vector<std::unique_ptr<DUpdateTask>> m_cancelledTasks;
    int m_generation = 0;
    bool m_running = false;
};
