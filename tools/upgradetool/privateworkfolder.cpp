#include "privateworkfolder.h"

#include "rootonlypath.h"

#include <QDebug>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Another step's clean-up may take a folder between its making and its lock; a new one is made then.
constexpr int kCreateAttempts = 5;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool isWorkFolderName(const QByteArray &name)
{
    // mkdtemp's six letters and digits after the prefix.
    static const QRegularExpression form(QLatin1Char('^') +
                                         QRegularExpression::escape(PrivateWorkFolder::namePrefix()) +
                                         QStringLiteral("[A-Za-z0-9]{6}$"));
    return form.match(QString::fromLatin1(name)).hasMatch();
}

// A folder as this class makes it: root's, and root's alone to write.
bool looksMade(int fd)
{
    struct stat info
    {
    };
    if (fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != 0)
        return false;
    const mode_t mode = info.st_mode & 07777;
    return mode == 0700 || mode == 0755;
}

// The names in the open folder `fd`.
QList<QByteArray> namesIn(int fd, bool *ok)
{
    QList<QByteArray> names;
    DIR *listing = fdopendir(fcntl(fd, F_DUPFD_CLOEXEC, 0));
    *ok = listing != nullptr;
    while (listing) {
        errno = 0;
        const dirent *entry = readdir(listing);
        if (!entry) {
            *ok = errno == 0;
            break;
        }
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    if (listing)
        closedir(listing);
    return names;
}

// Removes the folder `name` of `parentFd`, open as `fd` and locked by the caller, with the files it holds.
// The step puts nothing but its copy there: anything else (a folder) keeps it.
bool removeFolder(int parentFd, const QByteArray &name, int fd)
{
    bool ok = false;
    const QList<QByteArray> names = namesIn(fd, &ok);
    for (const QByteArray &entry : names) {
        struct stat info
        {
        };
        if (fstatat(fd, entry.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(info.st_mode))
            ok = false;
    }
    for (int i = 0; ok && i < names.size(); ++i)
        ok = unlinkat(fd, names[i].constData(), 0) == 0;
    return ok && unlinkat(parentFd, name.constData(), AT_REMOVEDIR) == 0;
}
} // namespace

PrivateWorkFolder::PrivateWorkFolder(QString parent)
    : m_parent(std::move(parent))
{}

PrivateWorkFolder::~PrivateWorkFolder()
{
    if (m_fd >= 0) {
        if (!removeFolder(m_parentFd, m_name, m_fd))
            qWarning().noquote() << "the private folder" << m_path
                                 << "could not be removed:" << systemError();
        close(m_fd);
    }
    if (m_parentFd >= 0)
        close(m_parentFd);
}

QString PrivateWorkFolder::namePrefix()
{
    return QStringLiteral("tovrel-package.");
}

bool PrivateWorkFolder::create(QString *error)
{
    m_parentFd = open(QFile::encodeName(m_parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_parentFd < 0) {
        *error = QStringLiteral("%1 cannot be opened: %2").arg(m_parent, systemError());
        return false;
    }
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        QByteArray pattern =
            QFile::encodeName(m_parent + QLatin1Char('/') + namePrefix() + QStringLiteral("XXXXXX"));
        if (!mkdtemp(pattern.data())) {
            *error =
                QStringLiteral("no private folder for the package in %1: %2").arg(m_parent, systemError());
            return false;
        }
        const QByteArray name = pattern.mid(pattern.lastIndexOf('/') + 1);
        const int fd = openat(m_parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat info
        {
        };
        // Locked and still in place: no clean-up took it between its making and the lock.
        if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &info) == 0 && info.st_nlink > 0) {
            m_fd = fd;
            m_name = name;
            m_path = QFile::decodeName(pattern);
            // It, and every folder above it, must be out of other users' reach (see RootOnlyPath).
            return RootOnlyPath::check(m_path, error);
        }
        if (fd >= 0)
            close(fd);
    }
    *error = QStringLiteral("no private folder for the package in %1 could be kept").arg(m_parent);
    return false;
}

bool PrivateWorkFolder::openForReading()
{
    return m_fd >= 0 && fchmod(m_fd, 0755) == 0;
}

void PrivateWorkFolder::removeLeftovers(const QString &parent)
{
    const int parentFd = open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return;
    bool listed = false;
    for (const QByteArray &name : namesIn(parentFd, &listed)) {
        if (!isWorkFolderName(name))
            continue;
        const QString path = parent + QLatin1Char('/') + QFile::decodeName(name);
        const int fd = openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        QString untrusted;
        // Unlocked: the step that made it has ended, without removing it.
        if (fd >= 0 && looksMade(fd) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            RootOnlyPath::check(path, &untrusted)) {
            if (removeFolder(parentFd, name, fd))
                qDebug().noquote() << "removed the private folder an install step that was cut off left:"
                                   << path;
            else
                qWarning().noquote() << "the private folder" << path
                                     << "that an install step left cannot be removed";
        }
        if (fd >= 0)
            close(fd);
    }
    close(parentFd);
}
