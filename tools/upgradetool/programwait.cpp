#include "programwait.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {
// When the kernel has no process descriptors, the wait looks again this often.
constexpr int kLookAgainMs = 100;

int openProcess(pid_t pid)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
    Q_UNUSED(pid)
    return -1;
#endif
}

QString executableOf(const QByteArray &procEntry)
{
    char buffer[PATH_MAX];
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
    const QString wanted = QFileInfo(executable).canonicalFilePath();
    QList<pid_t> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const pid_t pid = static_cast<pid_t>(entry.toInt(&number));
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
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const QList<pid_t> running = processesRunning(executable, user);
        if (running.isEmpty())
            return true;
        if (deadline.hasExpired())
            return false;
        std::vector<pollfd> waits;
        for (pid_t pid : running) {
            const int fd = openProcess(pid);
            if (fd >= 0)
                waits.push_back(pollfd{fd, POLLIN, 0});
        }
        const int left = static_cast<int>(qMax<qint64>(0, deadline.remainingTime()));
        const bool everyOneWatched = static_cast<int>(waits.size()) == running.size();
        poll(waits.data(), waits.size(), everyOneWatched ? left : qMin(left, kLookAgainMs));
        for (const pollfd &wait : waits)
            close(wait.fd);
    }
}
