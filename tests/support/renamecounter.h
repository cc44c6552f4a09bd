#pragma once

#include <QMap>
#include <QProcessEnvironment>
#include <QString>

#include <mutex>

namespace tovrel::test {

// Counts the files renamed into place under a folder while it lives, per file (the path relative to the
// folder): how a program that writes atomically replaces its files. The renames are told by the library
// renamelog/ at each call that succeeded, from this process (which links the library) and from the programs
// started with countIn(): nothing to wait for, and no resource of the machine that may run out (a watch
// of the file system needs an inotify instance, of which a user has few).
class RenameCounter
{
public:
    explicit RenameCounter(const QString &root);
    ~RenameCounter();
    RenameCounter(const RenameCounter &) = delete;
    RenameCounter &operator=(const RenameCounter &) = delete;

    // True when the renames of this process reach the counter (a rename of its own was seen).
    static bool isWatching();
    // The program started with `environment` counts too: the library is preloaded into it.
    void countIn(QProcessEnvironment &environment) const;
    // True once a program given countIn() ran with the library in it.
    bool sawAProgram() const;
    // The renames seen so far, per file: all of them, as each was counted before its call returned.
    QMap<QString, int> renames() const;

private:
    static void seen(const char *target);
    void count(const QString &target);
    // The file under the counted folder, or an empty string.
    QString fileOf(const QString &target) const;

    QString m_root;
    QString m_log;
    mutable std::mutex m_lock;
    QMap<QString, int> m_renames;
};

} // namespace tovrel::test
