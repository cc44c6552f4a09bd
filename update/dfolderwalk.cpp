/*
 * Walks down a folder path by descriptor, holding one open folder at a time. The constructor does
 * the whole walk and ends with an open descriptor and Open, or with no descriptor and Absent or
 * Refused. entry() then looks names up relative to that descriptor, so renaming the path meanwhile
 * does not redirect it. The object closes the descriptor unless takeFd() has moved it to the
 * caller.
 */
#include "update/dfolderwalk.h"

#include <QFile>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString othersMayChange(const QString &path)
{
    return QStringLiteral("%1 can be changed by users other than root").arg(path);
}
} // namespace

DFolderWalk::DFolderWalk(int baseFd, const QString &relativeFolder, Trust trust)
    : m_trust(trust)
{
    // Opening "." yields a descriptor of the walk's own, so closing it later leaves the caller's
    // baseFd open.
    m_fd = openat(baseFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
        m_error = QStringLiteral("the folder cannot be opened: %1").arg(systemError(errno));
        return;
    }
    // "images/hidImages" takes two steps, the second relative to the first; an empty path takes
    // none and ends Open on the base folder.
    for (const QString &part : relativeFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        m_folder = pathOf(part);
        const int next = openat(m_fd, QFile::encodeName(part).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Saved at once, because close() may overwrite errno.
        const int openError = errno;
        close(m_fd);
        m_fd = next;
        struct stat info
        {};
        if (next < 0 && openError == ENOENT) {
            m_result = Result::Absent;
            return;
        }
        if (next < 0) {
            // Opening a link with these flags can fail with ELOOP or ENOTDIR depending on the
            // system, so both get the same text.
            m_error = openError == ELOOP || openError == ENOTDIR
                          ? QStringLiteral("%1 is a link or no folder").arg(m_folder)
                          : QStringLiteral("%1 cannot be opened: %2").arg(m_folder, systemError(openError));
        } else if (fstat(next, &info) != 0 || !trusted(info)) {
            m_error = othersMayChange(m_folder);
        } else {
            continue;
        }
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
        return;
    }
    m_result = Result::Open;
}

DFolderWalk::~DFolderWalk()
{
    if (m_fd >= 0)
        close(m_fd);
}

int DFolderWalk::takeFd()
{
    if (m_result != Result::Open)
        return -1;
    const int fd = m_fd;
    m_fd = -1;
    // No longer Open, so a second call returns -1; with m_fd at -1 the destructor leaves the
    // caller's descriptor alone.
    m_result = Result::Refused;
    m_error = QStringLiteral("the folder was handed over");
    return fd;
}

DFolderWalk::Entry DFolderWalk::entry(const QString &name, QString *error) const
{
    struct stat info
    {};
    if (fstatat(m_fd, QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return Entry::Absent;
        *error = QStringLiteral("%1 cannot be examined: %2").arg(pathOf(name), systemError(errno));
        return Entry::Refused;
    }
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        *error = QStringLiteral("%1 is a link or a special file").arg(pathOf(name));
        return Entry::Refused;
    }
    if (!trusted(info)) {
        *error = othersMayChange(pathOf(name));
        return Entry::Refused;
    }
    return S_ISREG(info.st_mode) ? Entry::File : Entry::Folder;
}

bool DFolderWalk::rootOnly()
{
    return geteuid() == 0;
}

QString DFolderWalk::pathOf(const QString &name) const
{
    return m_folder.isEmpty() ? name : m_folder + QLatin1Char('/') + name;
}

bool DFolderWalk::trusted(const struct stat &info) const
{
    if (m_trust == Trust::AnyOwner || !rootOnly())
        return true;
    // For a root-owned folder, mode 0755 passes since neither write bit is set, while 0775 fails
    // on the group's.
    return info.st_uid == 0 && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}
