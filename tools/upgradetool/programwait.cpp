/*
 * Finds a user's processes that run a given executable by scanning /proc, and waits until none is
 * left. Both waits share one loop of scanning, checking the deadline and sleeping; they differ in
 * which of the found processes count. A wake-up decides nothing by itself: the next scan does.
 */
#include "programwait.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <functional>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {
// When the kernel has no process descriptors, the wait looks again this often; less often in a wait
// without a bound, which may last as long as the program runs.
constexpr int kLookAgainMs = 100;
constexpr int kLookAgainWithoutBoundMs = 1000;

// Without the system call number at build time the result is -1, the same as when the kernel
// refuses, so the caller needs one fallback for both.
int openProcess(pid_t pid)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
    Q_UNUSED(pid)
    return -1;
#endif
}

// Sleeps until one of `running` ends or `deadline` passes.
void sleepUntilOneEnds(const QList<pid_t> &running, const QDeadlineTimer &deadline)
{
    std::vector<pollfd> waits;
    for (pid_t pid : running) {
        const int fd = openProcess(pid);
        if (fd >= 0)
            waits.push_back(pollfd{fd, POLLIN, 0});
    }
    // A process may also have ended since the scan and so have no descriptor; the shortened sleep
    // covers that case too.
    const bool everyOneWatched = static_cast<int>(waits.size()) == running.size();
    int sleepMs = deadline.isForever() ? -1 : static_cast<int>(qMax<qint64>(0, deadline.remainingTime()));
    // With 5000 ms left the sleep becomes 100 ms, with 40 ms left it stays 40, and without a
    // deadline -1 becomes 1000.
    if (!everyOneWatched)
        sleepMs = sleepMs < 0 ? kLookAgainWithoutBoundMs : qMin(sleepMs, kLookAgainMs);
    // The result is not needed: an ended process, a timeout and a signal all lead to a new scan.
    poll(waits.data(), waits.size(), sleepMs);
    for (const pollfd &wait : waits)
        close(wait.fd);
}

// Waits until `running` finds none; false when the deadline passes first (never with a negative timeout).
bool waitUntilNoneRuns(const std::function<QList<pid_t>()> &running, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                : QDeadlineTimer(timeoutMs));
    for (;;) {
        // The scan comes before the deadline check, so a timeout of 0 still gets one look, and a
        // process that ends during the last sleep still counts as ended.
        const QList<pid_t> now = running();
        if (now.isEmpty())
            return true;
        if (deadline.hasExpired())
            return false;
        sleepUntilOneEnds(now, deadline);
    }
}

QString executableOf(const QByteArray &procEntry)
{
    char buffer[PATH_MAX];
    // readlink adds no terminating zero, so the length comes from its result. It fails for a
    // process that is gone or may not be examined.
    const ssize_t n = readlink((procEntry + "/exe").constData(), buffer, sizeof buffer - 1);
    if (n <= 0)
        return QString();
    QString path = QFile::decodeName(QByteArray(buffer, static_cast<int>(n)));
    // A program whose file was replaced while it ran still counts.
    const QString deleted = QStringLiteral(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path;
}
} // namespace

QList<pid_t> ProgramWait::processesRunning(const QString &executable, uid_t user)
{
    // The exe links in /proc hold resolved paths, so the wanted path is resolved before comparing.
    const QString wanted = QFileInfo(executable).canonicalFilePath();
    QList<pid_t> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const pid_t pid = static_cast<pid_t>(entry.toInt(&number));
        // Entries such as "sys" are no processes, and the updater must not wait for itself.
        if (!number || pid == getpid())
            continue;
        const QByteArray procEntry = "/proc/" + entry.toLatin1();
        struct stat info
        {};
        if (stat(procEntry.constData(), &info) != 0 || info.st_uid != user)
            continue;
        if (executableOf(procEntry) == wanted)
            found.append(pid);
    }
    return found;
}

bool ProgramWait::waitForEnd(const QString &executable, uid_t user, int timeoutMs)
{
    return waitUntilNoneRuns([&] { return processesRunning(executable, user); }, timeoutMs);
}

bool ProgramWait::waitForEndOf(const QList<pid_t> &processes, const QString &executable, uid_t user,
                               int timeoutMs)
{
    return waitUntilNoneRuns(
        [&] {
            // Filtering a fresh scan, instead of testing the given numbers, means that a number
            // reused by another program no longer counts.
            QList<pid_t> still = processesRunning(executable, user);
            still.erase(std::remove_if(still.begin(), still.end(),
                                       [&](pid_t pid) { return !processes.contains(pid); }),
                        still.end());
            return still;
        },
        timeoutMs);
}
