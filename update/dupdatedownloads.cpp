/*
 * Deletes one version's download from the download folder. The two public methods only build the
 * names, a package folder or a .deb file with its companions, and discard() checks the version,
 * opens the download folder and hands each name to removeEntry(). That function and
 * removeContents() call each other down the tree, working from open folder handles. An entry that
 * is already gone counts as removed, so a repeated call succeeds.
 */
#include "update/dupdatedownloads.h"

#include "update/dupdatepaths.h"
#include "update/dverifieddownload.h"

#include <QDebug>
#include <QFile>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// Deeper than any package the server publishes; a deeper tree is not ours.
constexpr int kDeepestFolder = 16;

bool removeEntry(int parentFd, const std::string &name, int depth);

// Empties the folder open at `fd` and closes it.
bool removeContents(int fd, int depth)
{
    // On success closedir() closes fd as well; only after a failed fdopendir() must it be closed
    // here.
    DIR *dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return false;
    }
    // All names are read before anything is deleted, so the listing is not changed while readdir()
    // walks it.
    std::vector<std::string> names;
    while (const dirent *entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    bool removed = true;
    // The call stands left of && so that one failure does not keep the remaining entries from
    // being tried.
    for (const std::string &name : names)
        removed = removeEntry(dirfd(dir), name, depth) && removed;
    closedir(dir);
    return removed;
}

bool removeEntry(int parentFd, const std::string &name, int depth)
{
    struct stat info
    {
    };
    if (fstatat(parentFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(info.st_mode))
        return unlinkat(parentFd, name.c_str(), 0) == 0 || errno == ENOENT;
    // The named entry has depth 0, its children 1: folders at depths 0 to 15 are emptied, one at
    // 16 makes the removal fail.
    if (depth >= kDeepestFolder)
        return false;
    const int fd = openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    return removeContents(fd, depth + 1) &&
           (unlinkat(parentFd, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT);
}
} // namespace

bool DUpdateDownloads::discardPackage(const QString &downloadDir, const QString &version)
{
    const QString root = DUpdatePaths::packageRoot(version);
    return discard(downloadDir, version, QStringList{root} << DVerifiedDownload::companionsOf(root));
}

bool DUpdateDownloads::discardInstaller(const QString &downloadDir, const QString &version)
{
    const QString installer = version + QStringLiteral(".deb");
    return discard(downloadDir, version,
                   QStringList{installer} << DVerifiedDownload::companionsOf(installer));
}

bool DUpdateDownloads::discard(const QString &downloadDir, const QString &version, const QStringList &names)
{
    // The version is the only part of the names that comes from outside; as a version text it holds no "/".
    if (!DUpdatePaths::isVersionText(version) || downloadDir.isEmpty()) {
        qWarning() << "App upgrade: no download to remove for" << version.left(64);
        return false;
    }
    const int root = open(QFile::encodeName(downloadDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Without a download folder there is nothing to remove, which is success.
    if (root < 0)
        return errno == ENOENT;
    bool removed = true;
    for (const QString &name : names) {
        if (!removeEntry(root, QFile::encodeName(name).toStdString(), 0)) {
            qWarning().noquote() << "App upgrade: the download" << downloadDir + QLatin1Char('/') + name
                                 << "cannot be removed:" << QString::fromLocal8Bit(std::strerror(errno));
            removed = false;
        }
    }
    close(root);
    return removed;
}
