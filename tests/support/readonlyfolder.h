#pragma once

#include <QByteArray>
#include <QString>

namespace tovrel::test {

// While one lives, `folder` is a read-only mount for the calling thread: every write below it fails with
// EROFS, as on a file system mounted read-only. The mount lies in a mount namespace of the thread's own,
// so the rest of the process, the virtual keyboards and every other test see the folder as it was; folders
// the thread opened before keep their old view. A process not run by root needs a user namespace of its own
// to mount in, entered while it has one thread (TOVREL_TEST_MAIN_MAY_MOUNT); without one, made() is false.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool made() const { return m_made; }
    // Why not, when it was not made.
    QString error() const { return m_error; }

    // For a process not run by root: enters a user namespace of its own (the same user and group inside),
    // where the process may mount. Only a process with one thread can; call it first thing in main.
    static void prepareProcess();

private:
    QByteArray m_folder;
    bool m_made = false;
    QString m_error;
};

} // namespace tovrel::test
