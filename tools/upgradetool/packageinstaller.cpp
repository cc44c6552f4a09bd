/*
 * Puts the files a package lists over the program's data folder in two phases, so that the old
 * files can be brought back. install() takes the journal's lock and repairs what an earlier run
 * left, checks the targets, copies and verifies each file in the staging folder, and only then
 * renames the files into place as planned in the journal. A failure while staging drops the
 * staging folder; one while committing is rolled back through the journal. m_cut suppresses both,
 * and m_refused records that the package itself was at fault.
 */
#include "packageinstaller.h"

#include "packagemanifest.h"
#include "plainfile.h"
#include "update/dfolderwalk.h"
#include "update/dupdatepaths.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr mode_t kFileMode = 0644;
constexpr mode_t kFolderMode = 0755;
// Nobody but the updater looks into its copies before they are checked and placed.
constexpr mode_t kStagingMode = 0700;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

enum class Kind { Absent, File, Folder, Other };

// lstat() does not follow links, so a link comes out as Other even when it points to a folder.
// Only ENOENT counts as Absent; after another error the path is not taken to be free.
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

// "a/b/c.txt" gives "a/b"; "c.txt" gives an empty string, which stands for the base folder itself.
QString folderOf(const QString &relativePath)
{
    const int slash = relativePath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : relativePath.left(slash);
}

// rename() replaces an existing file in one step and fails across file systems, where
// QFile::rename would refuse the first and fall back to copying for the second.
bool moveFile(const QString &from, const QString &to)
{
    return std::rename(native(from).constData(), native(to).constData()) == 0;
}
} // namespace

// m_journal is built from the member m_target, as the parameter has been moved from, so m_target
// must stay declared before it. The package and the manifest are held by reference and must
// outlive this object.
PackageInstaller::PackageInstaller(const PackageTree &package, const PackageManifest &manifest, QString targetFolder)
    : m_package(package)
    , m_manifest(manifest)
    , m_target(std::move(targetFolder))
    , m_journal(m_target)
{}

QStringList PackageInstaller::installedFiles() const
{
    return m_manifest.paths();
}

PackageInstaller::Fault PackageInstaller::faultAt(Step step, const QString &relativePath) const
{
    return m_fault ? m_fault(step, relativePath) : Fault::None;
}

bool PackageInstaller::targetWritable() const
{
    // The empty path is the target folder itself, which is tested whatever the list names, since
    // the staging and backup folders are made in it.
    QStringList folders{QString()};
    for (const QString &file : installedFiles()) {
        // The nearest folder that exists is the one a new file or folder is written into.
        QString folder = folderOf(file);
        // With "a/b/c.txt" and only "a" present, the loop steps from "a/b" to "a", and "a" is
        // tested.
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
    // The repair has to come before the checks and the staging, which would otherwise look at a
    // half-swapped folder.
    if (!m_journal.lock(error) || m_journal.repair(error) == DUpdateJournal::Repair::Failed)
        return false;
    // A package that would replace the release key is refused as unverified, not as a failed write.
    m_refused = !checkKeyUntouched(error);
    if (m_refused || !checkTargets(error))
        return false;
    if (!stage(error)) {
        if (!m_cut)
            QDir(staged(QString())).removeRecursively();
        return false;
    }
    if (!commit(error)) {
        // The rollback writes its text to undoError, so that error still tells why the commit
        // failed.
        QString undoError;
        if (!m_cut)
            m_journal.repair(&undoError);
        return false;
    }
    return m_journal.finish(error);
}

bool PackageInstaller::checkKeyUntouched(QString *error) const
{
    for (const QString &file : installedFiles()) {
        if (file.section(QLatin1Char('/'), 0, 0) == DUpdatePaths::releaseKeyFolderName()) {
            *error = QStringLiteral("%1: a package may not replace the release key; nothing was installed").arg(file);
            return false;
        }
    }
    return true;
}

bool PackageInstaller::checkTargets(QString *error) const
{
    // One descriptor serves all the checks, so each walk starts from the same folder even if the
    // path is renamed meanwhile.
    const int targetFd = open(native(m_target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (targetFd < 0) {
        *error = QStringLiteral("the program's data folder %1 is not a folder").arg(m_target);
        return false;
    }
    bool ok = true;
    for (const QString &file : installedFiles()) {
        // The assignment is meant: ok keeps the last check's result, and the first failure ends
        // the loop with its text in error.
        if (!(ok = checkTarget(targetFd, file, error)))
            break;
    }
    close(targetFd);
    return ok;
}

bool PackageInstaller::checkTarget(int targetFd, const QString &relativePath, QString *error) const
{
    // Every folder on the way and the file replaced, as they are now; a folder not there yet is made.
    const DFolderWalk folder(targetFd, folderOf(relativePath));
    QString reason = folder.error();
    if (folder.result() == DFolderWalk::Result::Open &&
        folder.entry(relativePath.section(QLatin1Char('/'), -1), &reason) == DFolderWalk::Entry::Folder)
        reason = QStringLiteral("%1 is a folder").arg(relativePath);
    if (reason.isEmpty())
        return true;
    *error = QStringLiteral("in the program's data folder, %1; nothing was changed").arg(reason);
    return false;
}

bool PackageInstaller::makeFolders(const QString &base, const QString &relativeFolder)
{
    QString path = base;
    for (const QString &part : relativeFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        // The umask cuts the mode given to mkdir(): under 077, 0755 becomes 0700, and chmod() sets
        // it back. A folder already there keeps its mode, and a link in its place is refused
        // because kindOf() gives Other.
        if (mkdir(native(path).constData(), kFolderMode) == 0)
            chmod(native(path).constData(), kFolderMode);
        else if (errno != EEXIST || kindOf(path) != Kind::Folder)
            return false;
    }
    return true;
}

bool PackageInstaller::stage(QString *error)
{
    // Files left from an earlier attempt would make the O_EXCL open in copyIntoStaging() fail. If
    // the removal leaves the folder behind, mkdir() fails, so staging starts in a new folder or
    // not at all.
    QDir(staged(QString())).removeRecursively();
    if (mkdir(native(staged(QString())).constData(), kStagingMode) != 0 ||
        chmod(native(staged(QString())).constData(), kStagingMode) != 0) {
        *error = QStringLiteral("cannot create %1: %2").arg(staged(QString()), systemError());
        return false;
    }
    for (const QString &file : installedFiles()) {
        const Fault fault = faultAt(Step::Stage, file);
        // Set before the return, because install() reads m_cut to decide whether the staging
        // folder is removed.
        m_cut = fault == Fault::Cut;
        if (fault != Fault::None) {
            *error = QStringLiteral("copying %1 was stopped").arg(file);
            return false;
        }
        if (!makeFolders(staged(QString()), folderOf(file))) {
            *error = QStringLiteral("cannot create a folder for %1: %2").arg(staged(file), systemError());
            return false;
        }
        if (!copyIntoStaging(file, error))
            return false;
        // Only a copy that differs from the list marks the package as refused; a copy that could
        // not be made is an ordinary failure.
        m_refused = !verifyStaged(file, error);
        if (m_refused)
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
    // A file larger than its list says is copied one byte past that size, which the check refuses.
    const qint64 listed = m_manifest.file(relativePath).size;
    // The limit also bounds the space used: a file listed with 10 bytes that holds 50 is copied up
    // to 11 bytes, and 11 is not 10.
    bool ok = out >= 0 && fchmod(out, kFileMode) == 0 && PlainFile::copy(in, out, listed + 1);
    if (!ok)
        *error = QStringLiteral("cannot copy %1: %2").arg(relativePath, systemError());
    // The test of ok keeps a failed close() from replacing the text of an earlier error.
    if (out >= 0 && close(out) != 0 && ok) {
        *error = QStringLiteral("cannot copy %1: %2").arg(relativePath, systemError());
        ok = false;
    }
    close(in);
    return ok;
}

bool PackageInstaller::verifyStaged(const QString &relativePath, QString *error) const
{
    // The copy that is placed is the one checked, in the staging folder only this process writes.
    const PackageManifest::File listed = m_manifest.file(relativePath);
    const int fd = PlainFile::open(staged(relativePath));
    struct stat info
    {};
    // The size is compared first, so a digest is worked out only for a copy of the listed length.
    const bool sized = fd >= 0 && fstat(fd, &info) == 0 && info.st_size == listed.size;
    if (sized && PlainFile::digest(fd) == listed.digest)
        return true;
    if (!sized && fd >= 0)
        close(fd);
    *error = QStringLiteral("%1 is not the file the release lists (%2); nothing was installed")
                 .arg(relativePath, sized ? QStringLiteral("another SHA-256") : QStringLiteral("another size"));
    return false;
}

QList<DUpdateJournal::Entry> PackageInstaller::plan() const
{
    // Folders are listed before files and parents before children: for "a/b/c.txt" with neither
    // folder present, "a" comes first, then "a/b". newFolders keeps a folder shared by several
    // files from being listed twice.
    QList<DUpdateJournal::Entry> entries;
    QStringList newFolders;
    for (const QString &file : installedFiles()) {
        QString folder;
        for (const QString &part : folderOf(file).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            folder += (folder.isEmpty() ? QString() : QStringLiteral("/")) + part;
            if (!newFolders.contains(folder) && kindOf(target(folder)) == Kind::Absent) {
                newFolders.append(folder);
                entries.append({DUpdateJournal::Change::NewFolder, folder});
            }
        }
    }
    for (const QString &file : installedFiles()) {
        const bool replaces = kindOf(target(file)) == Kind::File;
        entries.append({replaces ? DUpdateJournal::Change::Replaced : DUpdateJournal::Change::Added, file});
    }
    return entries;
}

bool PackageInstaller::commit(QString *error)
{
    // The plan must be made and handed to the journal before the first rename. Made later, it
    // would take a newly added file for one that was Replaced.
    const QList<DUpdateJournal::Entry> entries = plan();
    if (!m_journal.begin(entries, error))
        return false;
    for (const DUpdateJournal::Entry &entry : entries) {
        // Folder entries are there for the journal; place() makes the folders as it needs them.
        if (entry.change == DUpdateJournal::Change::NewFolder)
            continue;
        const Fault fault = faultAt(Step::Commit, entry.relativePath);
        m_cut = fault == Fault::Cut;
        if (fault != Fault::None) {
            *error = QStringLiteral("placing %1 was stopped").arg(entry.relativePath);
            return false;
        }
        if (!place(entry)) {
            *error = QStringLiteral("cannot place %1: %2").arg(entry.relativePath, systemError());
            return false;
        }
    }
    return true;
}

bool PackageInstaller::place(const DUpdateJournal::Entry &entry)
{
    const QString &file = entry.relativePath;
    const QString folder = folderOf(file);
    const bool replaces = entry.change == DUpdateJournal::Change::Replaced;
    // The order matters: the old file is moved to the backup first, and if that fails the chain
    // stops before the new file could overwrite it. For a file at the top level, folder is empty
    // and makeFolders() skips the empty part, so just the backup folder is made.
    return (!replaces || (makeFolders(m_target, backupFolderName() + QLatin1Char('/') + folder) &&
                          moveFile(target(file), backup(file)))) &&
           makeFolders(m_target, folder) && moveFile(staged(file), target(file));
}
