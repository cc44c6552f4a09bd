/*
 * Lists the regular files below a package folder and later reopens one of them by its relative
 * path. The listing walk goes depth first, opening a subfolder relative to its parent's
 * descriptor, and the first entry it does not accept ends it with a reason. Opening a file depends
 * on the root that the listing stored, so the listing comes first. It keeps no descriptors from
 * that walk but goes down from the root again and tests each part of the path anew.
 */
#include "packagetree.h"

#include "plainfile.h"

#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Deeper than any package the server publishes; a bound keeps a hostile tree from exhausting descriptors.
constexpr int kMaxDepth = 8;
constexpr int kMaxFiles = 20000;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

int openFolderBelow(int parentFd, const QByteArray &name)
{
    return openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}
} // namespace

// One leading character without dot or blank, then up to 127 more: "a.qm" passes, ".a" and "a..b"
// do not. A slash is in neither set, so a name cannot stand for a longer path.
bool PackageTree::isPlainName(const QString &name)
{
    static const QRegularExpression form(QStringLiteral("^[0-9A-Za-z_+()-][0-9A-Za-z _.+()-]{0,127}$"));
    return form.match(name).hasMatch() && !name.contains(QStringLiteral(".."));
}

// A failed walk leaves the entries found so far in the list; the list is complete only after true.
bool PackageTree::read(const QString &root, QString *error)
{
    m_root = root;
    m_files.clear();
    const int rootFd = PlainFile::openFolder(root);
    if (rootFd < 0) {
        *error = QStringLiteral("the package folder %1 cannot be opened: %2").arg(root, systemError());
        return false;
    }
    const bool ok = readFolder(rootFd, QString(), 0, error);
    if (ok && m_files.isEmpty()) {
        *error = QStringLiteral("the package folder %1 holds no file").arg(root);
        return false;
    }
    return ok;
}

// Takes over `folderFd`: closedir closes it at the end, or close does when no listing could be
// made from it.
bool PackageTree::readFolder(int folderFd, const QString &prefix, int depth, QString *error)
{
    DIR *listing = fdopendir(folderFd);
    if (!listing) {
        *error = QStringLiteral("the package folder \"%1\" cannot be listed: %2").arg(prefix, systemError());
        close(folderFd);
        return false;
    }
    bool ok = true;
    while (ok) {
        // readdir returns null both at the end and on an error; only an errno cleared beforehand
        // tells them apart.
        errno = 0;
        const dirent *entry = readdir(listing);
        if (!entry) {
            if (errno != 0) {
                *error = QStringLiteral("the package folder \"%1\" cannot be listed: %2").arg(prefix, systemError());
                ok = false;
            }
            break;
        }
        const QByteArray raw(entry->d_name);
        if (raw == "." || raw == "..")
            continue;
        const QString name = QFile::decodeName(raw);
        const QString path = prefix.isEmpty() ? name : prefix + QLatin1Char('/') + name;
        struct stat info
        {};
        // openFile encodes the listed string again, so a name whose bytes change on the way
        // through QString would lead to another entry.
        if (!isPlainName(name) || QFile::encodeName(name) != raw) {
            *error = QStringLiteral("the package holds a name that is not plain: \"%1\"").arg(path);
            ok = false;
        } else if (fstatat(dirfd(listing), raw.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            *error = QStringLiteral("%1 in the package cannot be read: %2").arg(path, systemError());
            ok = false;
        } else if (S_ISREG(info.st_mode) && info.st_nlink != 1) {
            // A second name of a file elsewhere (perhaps one only the updater's raised rights could read).
            *error = QStringLiteral("%1 in the package is a hard link").arg(path);
            ok = false;
        } else if (S_ISREG(info.st_mode)) {
            m_files.append(path);
            // The recursion appends to one list, so the bound holds for the whole tree: file 20000
            // passes, file 20001 refuses the package.
            if (m_files.size() > kMaxFiles) {
                *error = QStringLiteral("the package holds more than %1 files").arg(kMaxFiles);
                ok = false;
            }
        } else if (S_ISDIR(info.st_mode) && depth < kMaxDepth) {
            // The root is depth 0, so folders are entered down to depth 8; one found inside a
            // depth 8 folder falls to the last branch.
            const int childFd = openFolderBelow(dirfd(listing), raw);
            if (childFd < 0) {
                *error = QStringLiteral("the package folder %1 cannot be opened: %2").arg(path, systemError());
                ok = false;
            } else {
                ok = readFolder(childFd, path, depth + 1, error);
            }
        } else {
            *error = QStringLiteral("%1 in the package is neither a plain file nor a folder (or lies too deep)")
                         .arg(path);
            ok = false;
        }
    }
    closedir(listing);
    return ok;
}

int PackageTree::openFile(const QString &relativePath) const
{
    const QStringList parts = relativePath.split(QLatin1Char('/'));
    int fd = PlainFile::openFolder(m_root);
    for (int i = 0; fd >= 0 && i < parts.size(); ++i) {
        const QString &part = parts[i];
        const bool last = i + 1 == parts.size();
        // Stays -1 for a part that is not plain. In "a//b" the empty middle part ends the loop
        // this way, and the caller gets -1.
        int next = -1;
        if (isPlainName(part))
            next = last ? PlainFile::openIn(fd, part) : openFolderBelow(fd, QFile::encodeName(part));
        // Closed whether or not the next open worked, so the caller has just the returned
        // descriptor to close.
        close(fd);
        fd = next;
    }
    return fd;
}
