#include "packageinstaller.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr mode_t kFileMode = 0644;
constexpr mode_t kFolderMode = 0755;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

enum class Kind { Absent, File, Folder, Other };

Kind kindOf(const QString &path)
{
    struct stat info
    {};
    if (lstat(native(path).constData(), &info) != 0)
        return errno == ENOENT ? Kind::Absent : Kind::Other;
    if (S_ISREG(info.st_mode))
        return Kind::File;
    return S_ISDIR(info.st_mode) ? Kind::Folder : Kind::Other;
}

QString folderOf(const QString &relativePath)
{
    const int slash = relativePath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : relativePath.left(slash);
}

bool moveFile(const QString &from, const QString &to)
{
    return std::rename(native(from).constData(), native(to).constData()) == 0;
}

bool writeAll(int fd, const char *data, ssize_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool copyDescriptor(int in, int out)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return fsync(out) == 0;
        if (!writeAll(out, buffer, n))
            return false;
    }
}
} // namespace

PackageInstaller::PackageInstaller(const PackageTree &package, QString targetFolder)
    : m_package(package)
    , m_target(std::move(targetFolder))
{}

QString PackageInstaller::stagingFolderName()
{
    return QStringLiteral(".tovrel-upgrade-new");
}

QString PackageInstaller::backupFolderName()
{
    return QStringLiteral(".tovrel-upgrade-old");
}

QString PackageInstaller::target(const QString &relativePath) const
{
    return relativePath.isEmpty() ? m_target : m_target + QLatin1Char('/') + relativePath;
}

QString PackageInstaller::staged(const QString &relativePath) const
{
    return target(relativePath.isEmpty() ? stagingFolderName() : stagingFolderName() + QLatin1Char('/') + relativePath);
}

QString PackageInstaller::backup(const QString &relativePath) const
{
    return target(relativePath.isEmpty() ? backupFolderName() : backupFolderName() + QLatin1Char('/') + relativePath);
}

bool PackageInstaller::targetWritable() const
{
    QStringList folders{QString()};
    for (const QString &file : m_package.files()) {
        // The nearest folder that exists is the one a new file or folder is written into.
        QString folder = folderOf(file);
        while (!folder.isEmpty() && kindOf(target(folder)) == Kind::Absent)
            folder = folderOf(folder);
        if (!folders.contains(folder))
            folders.append(folder);
    }
    for (const QString &folder : folders) {
        if (access(native(target(folder)).constData(), W_OK) != 0)
            return false;
    }
    return true;
}

bool PackageInstaller::install(QString *error)
{
    restoreBackup();
    m_placed.clear();
    m_createdFolders.clear();
    if (!checkTargets(error))
        return false;
    if (!stage(error)) {
        QDir(staged(QString())).removeRecursively();
        return false;
    }
    if (!commit(error)) {
        rollBack();
        return false;
    }
    QDir(staged(QString())).removeRecursively();
    QDir(backup(QString())).removeRecursively();
    return true;
}

bool PackageInstaller::checkTargets(QString *error) const
{
    if (kindOf(m_target) != Kind::Folder && !QFileInfo(m_target).isDir()) {
        *error = QStringLiteral("the program's data folder %1 is not a folder").arg(m_target);
        return false;
    }
    for (const QString &file : m_package.files()) {
        const QStringList parts = file.split(QLatin1Char('/'));
        QString path;
        for (int i = 0; i < parts.size(); ++i) {
            path += (i ? QStringLiteral("/") : QString()) + parts[i];
            const Kind kind = kindOf(target(path));
            const Kind wanted = i + 1 == parts.size() ? Kind::File : Kind::Folder;
            if (kind == Kind::Absent)
                break;
            if (kind != wanted) {
                *error = QStringLiteral("%1 in the program's data folder is not a plain %2; nothing was changed")
                             .arg(path, wanted == Kind::File ? QStringLiteral("file") : QStringLiteral("folder"));
                return false;
            }
        }
    }
    return true;
}

bool PackageInstaller::makeFolders(const QString &base, const QString &relativeFolder, QStringList *created)
{
    QString path = base;
    for (const QString &part : relativeFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        if (mkdir(native(path).constData(), kFolderMode) == 0) {
            chmod(native(path).constData(), kFolderMode);
            if (created)
                created->append(path);
        } else if (errno != EEXIST || kindOf(path) != Kind::Folder) {
            return false;
        }
    }
    return true;
}

bool PackageInstaller::stage(QString *error)
{
    QDir(staged(QString())).removeRecursively();
    if (!makeFolders(m_target, stagingFolderName())) {
        *error = QStringLiteral("cannot create %1: %2").arg(staged(QString()), systemError());
        return false;
    }
    for (const QString &file : m_package.files()) {
        if (m_fault && m_fault(Step::Stage, file)) {
            *error = QStringLiteral("copying %1 was stopped").arg(file);
            return false;
        }
        if (!makeFolders(staged(QString()), folderOf(file))) {
            *error = QStringLiteral("cannot create a folder for %1: %2").arg(staged(file), systemError());
            return false;
        }
        if (!copyIntoStaging(file, error))
            return false;
    }
    return true;
}

bool PackageInstaller::copyIntoStaging(const QString &relativePath, QString *error)
{
    const int in = m_package.openFile(relativePath);
    if (in < 0) {
        *error = QStringLiteral("%1 in the package cannot be read (or is no longer a plain file)").arg(relativePath);
        return false;
    }
    const int out = open(native(staged(relativePath)).constData(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    bool ok = out >= 0 && fchmod(out, kFileMode) == 0 && copyDescriptor(in, out);
    if (!ok)
        *error = QStringLiteral("cannot copy %1: %2").arg(relativePath, systemError());
    if (out >= 0 && close(out) != 0 && ok) {
        *error = QStringLiteral("cannot copy %1: %2").arg(relativePath, systemError());
        ok = false;
    }
    close(in);
    return ok;
}

bool PackageInstaller::commit(QString *error)
{
    for (const QString &file : m_package.files()) {
        const Placed placed{file, kindOf(target(file)) == Kind::File};
        if (m_fault && m_fault(Step::Commit, file)) {
            *error = QStringLiteral("placing %1 was stopped").arg(file);
            return false;
        }
        m_placed.append(placed);
        const QString folder = folderOf(file);
        const bool ok = (!placed.hadOldFile ||
                         (makeFolders(m_target, backupFolderName() + QLatin1Char('/') + folder) &&
                          moveFile(target(file), backup(file)))) &&
                        makeFolders(m_target, folder, &m_createdFolders) && moveFile(staged(file), target(file));
        if (!ok) {
            *error = QStringLiteral("cannot place %1: %2").arg(file, systemError());
            return false;
        }
    }
    return true;
}

void PackageInstaller::rollBack()
{
    for (int i = m_placed.size() - 1; i >= 0; --i) {
        const Placed &placed = m_placed[i];
        if (placed.hadOldFile)
            moveFile(backup(placed.relativePath), target(placed.relativePath));
        else
            unlink(native(target(placed.relativePath)).constData());
    }
    for (int i = m_createdFolders.size() - 1; i >= 0; --i)
        rmdir(native(m_createdFolders[i]).constData());
    QDir(staged(QString())).removeRecursively();
    QDir(backup(QString())).removeRecursively();
}

void PackageInstaller::restoreBackup()
{
    // Old files still in the backup folder belong to a run that stopped half-way: they go back first.
    const QString root = backup(QString());
    if (kindOf(root) == Kind::Folder) {
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next().mid(root.size() + 1);
            if (kindOf(target(file)) != Kind::Folder)
                moveFile(backup(file), target(file));
        }
        QDir(root).removeRecursively();
    }
    QDir(staged(QString())).removeRecursively();
}
