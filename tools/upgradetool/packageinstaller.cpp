#include "packageinstaller.h"

#include "plainfile.h"
#include "update/dsignatureverifier.h"
#include "update/dupdatepaths.h"

#include <QDir>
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
// Nobody but the updater looks into its copies before they are checked and placed.
constexpr mode_t kStagingMode = 0700;

const QString kSignatureSuffix = QStringLiteral(".sig");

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

bool isSignature(const QString &relativePath)
{
    return relativePath.endsWith(kSignatureSuffix);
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
} // namespace

PackageInstaller::PackageInstaller(const PackageTree &package, QString targetFolder, const DSignatureVerifier &verifier)
    : m_package(package)
    , m_target(std::move(targetFolder))
    , m_verifier(verifier)
    , m_journal(m_target)
{}

QStringList PackageInstaller::installedFiles() const
{
    QStringList files;
    for (const QString &file : m_package.files()) {
        if (!isSignature(file))
            files.append(file);
    }
    return files;
}

PackageInstaller::Fault PackageInstaller::faultAt(Step step, const QString &relativePath) const
{
    return m_fault ? m_fault(step, relativePath) : Fault::None;
}

bool PackageInstaller::targetWritable() const
{
    QStringList folders{QString()};
    for (const QString &file : installedFiles()) {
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
    if (!m_journal.lock(error) || m_journal.repair(error) == DUpdateJournal::Repair::Failed)
        return false;
    m_refused = false;
    if (!checkTargets(error))
        return false;
    m_refused = !checkSignaturesPresent(error);
    if (m_refused)
        return false;
    if (!stage(error)) {
        if (!m_cut)
            QDir(staged(QString())).removeRecursively();
        return false;
    }
    if (!commit(error)) {
        QString undoError;
        if (!m_cut)
            m_journal.repair(&undoError);
        return false;
    }
    return m_journal.finish(error);
}

bool PackageInstaller::checkSignaturesPresent(QString *error) const
{
    const QStringList all = m_package.files();
    for (const QString &file : installedFiles()) {
        if (file.section(QLatin1Char('/'), 0, 0) == DUpdatePaths::releaseKeyFolderName()) {
            *error = QStringLiteral("%1: a package may not replace the release key; nothing was installed").arg(file);
            return false;
        }
        if (!all.contains(file + kSignatureSuffix)) {
            *error = QStringLiteral("%1 has no release signature beside it; nothing was installed").arg(file);
            return false;
        }
    }
    return true;
}

bool PackageInstaller::checkTargets(QString *error) const
{
    if (kindOf(m_target) != Kind::Folder && !QFileInfo(m_target).isDir()) {
        *error = QStringLiteral("the program's data folder %1 is not a folder").arg(m_target);
        return false;
    }
    for (const QString &file : installedFiles()) {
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

bool PackageInstaller::makeFolders(const QString &base, const QString &relativeFolder)
{
    QString path = base;
    for (const QString &part : relativeFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        if (mkdir(native(path).constData(), kFolderMode) == 0)
            chmod(native(path).constData(), kFolderMode);
        else if (errno != EEXIST || kindOf(path) != Kind::Folder)
            return false;
    }
    return true;
}

bool PackageInstaller::stage(QString *error)
{
    QDir(staged(QString())).removeRecursively();
    if (mkdir(native(staged(QString())).constData(), kStagingMode) != 0 ||
        chmod(native(staged(QString())).constData(), kStagingMode) != 0) {
        *error = QStringLiteral("cannot create %1: %2").arg(staged(QString()), systemError());
        return false;
    }
    for (const QString &file : installedFiles()) {
        const Fault fault = faultAt(Step::Stage, file);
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
    bool ok = out >= 0 && fchmod(out, kFileMode) == 0 && PlainFile::copy(in, out);
    if (!ok)
        *error = QStringLiteral("cannot copy %1: %2").arg(relativePath, systemError());
    if (out >= 0 && close(out) != 0 && ok) {
        *error = QStringLiteral("cannot copy %1: %2").arg(relativePath, systemError());
        ok = false;
    }
    close(in);
    return ok;
}

bool PackageInstaller::verifyStaged(const QString &relativePath, QString *error) const
{
    // The signature is read once, into memory; the copy it is checked against is the one that is placed.
    const QByteArray signature = PlainFile::readSignature(m_package.openFile(relativePath + kSignatureSuffix));
    if (m_verifier.verifyFile(staged(relativePath), signature))
        return true;
    *error = QStringLiteral("%1: its release signature does not hold; nothing was installed").arg(relativePath);
    return false;
}

QList<DUpdateJournal::Entry> PackageInstaller::plan() const
{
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
    const QList<DUpdateJournal::Entry> entries = plan();
    if (!m_journal.begin(entries, error))
        return false;
    for (const DUpdateJournal::Entry &entry : entries) {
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
    return (!replaces || (makeFolders(m_target, backupFolderName() + QLatin1Char('/') + folder) &&
                          moveFile(target(file), backup(file)))) &&
           makeFolders(m_target, folder) && moveFile(staged(file), target(file));
}
