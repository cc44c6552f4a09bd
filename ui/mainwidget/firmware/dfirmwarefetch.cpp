/*
 * Runs a list of downloads on a task's thread and brings results and progress back to the object's
 * thread as queued calls. m_running and m_generation are used on that thread alone: a call posted
 * by the worker carries the generation it was started with and is dropped if that is no longer
 * current. Cancelled tasks are kept until their threads have ended, and a lock shared by all
 * fetches keeps two of them from writing into the download folder together.
 */
#include "ui/mainwidget/firmware/dfirmwarefetch.h"

#include "sdk/firmware/firmwareimage.h"
#include "ui/mainwidget/firmware/dfirmwaredownload.h"
#include "update/curlftpclient.h"
#include "update/dupdateserverreach.h"

#include <QDebug>
#include <algorithm>
#include <mutex>

namespace {
// A single lock for the whole program, since separate DFirmwareFetch objects may use the same
// folder.
std::mutex &downloadFolderLock()
{
    static std::mutex lock;
    return lock;
}
} // namespace

DFirmwareFetch::DFirmwareFetch(const QString &downloadFolder, QObject *parent)
    : QObject(parent)
    , m_downloadFolder(downloadFolder)
{}

DFirmwareFetch::~DFirmwareFetch()
{
    // The threads report to this object: they end before the object does.
    cancel();
    // cancel() has moved a running task into this list, so the loop covers it as well as those
    // cancelled earlier.
    for (const std::unique_ptr<DUpdateTask> &task : m_cancelledTasks)
        task->stop();
}

void DFirmwareFetch::start(const QStringList &fileNames, Done done)
{
    // Comes before the test for an empty list, so even a start with nothing to fetch ends the
    // previous fetch.
    cancel();
    if (fileNames.isEmpty()) {
        done(Results());
        return;
    }
    releaseEndedTasks();
    m_running = true;
    // Start and cancel each raise the number. A first fetch runs as 1, its cancel makes it 2 and
    // the next start 3, so a late answer carrying 1 no longer matches.
    const int generation = ++m_generation;
    // The thread gets a copy, so a later setDownloader() does not change a fetch under way.
    const DFirmwareCheck::Downloader downloader = m_downloader;
    m_task = std::make_unique<DUpdateTask>();
    m_task->start([this, fileNames, downloader, generation, done](DUpdateTask &task) {
        Results results;
        {
            // One fetch at a time writes into the download folder: a cancelled one still ending there (or
            // another road's) is waited for on this thread, never on the window's.
            const std::lock_guard<std::mutex> folder(downloadFolderLock());
            // The wait for the lock may have been long, so a fetch cancelled meanwhile starts no
            // transfer.
            if (!task.isCancelled())
                results = fetchAll(task, fileNames, downloader, generation);
        }
        QMetaObject::invokeMethod(
            this,
            [this, generation, results, done] {
                if (generation != m_generation || !m_running)
                    return;
                // Cleared before `done` runs, so that `done` may start the next fetch without
                // cancelling this finished one.
                m_running = false;
                done(results);
            },
            Qt::QueuedConnection);
    });
}

// The `done` of a cancelled fetch is never called; whoever cancels has to carry on without it.
void DFirmwareFetch::cancel()
{
    if (!m_running)
        return;
    qDebug() << "Firmware images: the fetch from the update server was cancelled";
    m_running = false;
    ++m_generation;
    if (!m_task)
        return;
    m_task->cancel();
    // The thread's body still uses a reference to its task, so the task is kept alive here instead
    // of being destroyed.
    m_cancelledTasks.push_back(std::move(m_task));
}

void DFirmwareFetch::releaseEndedTasks()
{
    // An ended task's thread has left its body: joining it costs nothing.
    m_cancelledTasks.erase(
        std::remove_if(m_cancelledTasks.begin(), m_cancelledTasks.end(),
                       [](const std::unique_ptr<DUpdateTask> &task) { return !task->isRunning(); }),
        m_cancelledTasks.end());
}

DFirmwareFetch::Results DFirmwareFetch::fetchAll(DUpdateTask &task, const QStringList &fileNames,
                                                 const DFirmwareCheck::Downloader &downloader, int generation)
{
    Results results;
    if (downloader) {
        for (const QString &name : fileNames) {
            Result &result = results[name];
            result.fetched = downloader(name, &result.signature);
        }
        return results;
    }
    // One answer of the server for all images: it is asked once, and only when an image is wanted.
    report(generation, kAskingServer);
    const DUpdateFailure::Cause reach = DUpdateServerReach::reach(task);
    for (const QString &name : fileNames) {
        // Names not reached before a cancel are missing from the results.
        if (task.isCancelled())
            break;
        Result result;
        // Built even when the server is out of reach: the download then fails at once, and its
        // callback records the cause for this name.
        DFirmwareDownload download(
            m_downloadFolder, [reach] { return reach; },
            [&result](const QString &, DFirmwareDownload::Miss why) { result.why = why; });
        if (reach == DUpdateFailure::Cause::None) {
            download.useClient([&task]() -> CurlFtpClient & { return task.client(); });
            // The server announces the size when it sends the image; an image has its layout's size anyway.
            int shown = 0;
            task.client().setProgressHandler(
                [this, generation, shown](std::int64_t done, std::int64_t total) mutable {
                    // With total 200000 and done 50000 this gives 50000 * 100 / 200000 = 25. A
                    // total of zero or less is replaced by the layout's size, which also avoids
                    // dividing by zero, and the bounds hold the result at 100 if more bytes arrive
                    // than expected.
                    const std::int64_t size =
                        total > 0 ? total : std::int64_t(tovrel::sdk::firmware::kLayout256.size);
                    const int percent = static_cast<int>(qBound<std::int64_t>(0, done * 100 / size, 100));
                    // Only a changed percentage is posted, which spares the event loop a call for
                    // every block received. `shown` starts at 0 to match the report(generation, 0)
                    // below.
                    if (percent != shown)
                        report(generation, shown = percent);
                });
            report(generation, 0);
        }
        result.fetched = download(name, &result.signature);
        results.insert(name, result);
    }
    return results;
}

void DFirmwareFetch::report(int generation, int percent)
{
    // The generation is compared when the call is delivered, not when it is posted, so progress
    // still queued at a cancel is dropped too.
    QMetaObject::invokeMethod(
        this,
        [this, generation, percent] {
            if (generation == m_generation && m_running)
                emit progress(percent);
        },
        Qt::QueuedConnection);
}

QString DFirmwareFetch::progressText(int percent)
{
    if (percent == kAskingServer)
        return tr("Asking the update server…");
    return tr("Fetching the firmware: %1%").arg(percent);
}

DFirmwareCheck::Downloader DFirmwareFetch::answering(const Results &results)
{
    // Holds its own copy of the results, so it may outlive them. A name that is not among them
    // yields a default Result, hence false, and the signature is written only for an image that
    // was fetched.
    return [results](const QString &fileName, QByteArray *signature) {
        const Result result = results.value(fileName);
        if (result.fetched && signature)
            *signature = result.signature;
        return result.fetched;
    };
}
