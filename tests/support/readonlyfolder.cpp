#include "readonlyfolder.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace tovrel::test {

namespace {

bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && ::write(fd, text.constData(), std::size_t(text.size())) == text.size();
    if (fd >= 0)
        ::close(fd);
    return written;
}

// The calling thread's own mount namespace, once: its mounts are seen by no other thread or process.
bool ownMountNamespace(QString *error)
{
    thread_local bool own = false;
    if (own)
        return true;
    // Mount events must not travel to the namespace the rest of the machine shares.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        *error = QStringLiteral("no mount namespace of the thread's own: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    own = true;
    return true;
}

// The flags a remount of the bind must keep: a mount may not lose those its source was given.
unsigned long keptFlags(const QByteArray &folder)
{
    struct statvfs info
    {
    };
    if (::statvfs(folder.constData(), &info) != 0)
        return 0;
    const struct
    {
        unsigned long shown;
        unsigned long mount;
    } kept[] = {{ST_NOSUID, MS_NOSUID},   {ST_NODEV, MS_NODEV},           {ST_NOEXEC, MS_NOEXEC},
                {ST_NOATIME, MS_NOATIME}, {ST_NODIRATIME, MS_NODIRATIME}, {ST_RELATIME, MS_RELATIME}};
    unsigned long flags = 0;
    for (const auto &flag : kept) {
        if (info.f_flag & flag.shown)
            flags |= flag.mount;
    }
    return flags;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString &folder)
    : m_folder(QFile::encodeName(folder))
{
    if (!ownMountNamespace(&m_error))
        return;
    const unsigned long kept = keptFlags(m_folder);
    if (::mount(m_folder.constData(), m_folder.constData(), nullptr, MS_BIND | MS_REC, nullptr) != 0) {
        m_error =
            QStringLiteral("cannot bind %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    if (::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | kept, nullptr) !=
        0) {
        m_error = QStringLiteral("cannot make %1 read-only: %2")
                      .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        ::umount2(m_folder.constData(), MNT_DETACH);
        return;
    }
    m_made = true;
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_made)
        ::umount2(m_folder.constData(), MNT_DETACH);
}

void ReadOnlyFolder::prepareProcess()
{
    if (::geteuid() == 0)
        return;
    const QByteArray uid = QByteArray::number(::geteuid());
    const QByteArray gid = QByteArray::number(::getegid());
    // Refused where the system allows no user namespaces: a read-only folder then says why it is not made.
    if (::unshare(CLONE_NEWUSER) != 0)
        return;
    writeProcFile("/proc/self/setgroups", "deny");
    writeProcFile("/proc/self/uid_map", uid + ' ' + uid + " 1");
    writeProcFile("/proc/self/gid_map", gid + ' ' + gid + " 1");
}

} // namespace tovrel::test
