#pragma once

#include <QList>
#include <QString>
#include <sys/types.h>

// Waits until the program being replaced has ended: every process of the given user whose executable is
// the program. The wait sleeps on process descriptors (pidfd) and so wakes when one of them ends.
class ProgramWait
{
public:
    // The processes of `user` that run `executable` now.
    static QList<pid_t> processesRunning(const QString &executable, uid_t user);
    // True once none runs, false when some still runs after `timeoutMs`.
    static bool waitForEnd(const QString &executable, uid_t user, int timeoutMs);
    // The same for `processes` alone: a copy of the program started later is not waited for. A negative
    // `timeoutMs` waits as long as they run.
    static bool waitForEndOf(const QList<pid_t> &processes, const QString &executable, uid_t user,
                             int timeoutMs);
};
