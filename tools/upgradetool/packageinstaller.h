#pragma once

#include "packagetree.h"
#include "update/dupdatejournal.h"

#include <QString>
#include <QStringList>
#include <functional>

class PackageManifest;

// Installs a package tree over a target folder so that a failure at any point leaves the old files:
// every file the package's signed list names (PackageManifest) is first copied into a staging folder
// inside the target (same file system, so the final moves are renames) and checked there, on the copy
// that is installed, against the size and SHA-256 the list gives it. Only when every copy holds are the
// old files moved into a backup folder and the new ones renamed into place, under a journal
// (DUpdateJournal) that a failed rename, or the next start after a run that was cut off, rolls back from.
// A file that does not hold, or one for the release key's own folder, refuses the whole package.
//
// Nothing is written through a link: the target's own folders must be plain folders and an existing
// target must be a plain file; with raised rights each of them must also be root's alone (DFolderWalk),
// all checked before anything changes. New files get mode 0644 and new folders 0755, whoever runs the
// updater.
class PackageInstaller
{
public:
    enum class Step { Stage, Commit };
    // Tests stop a step at a chosen file: Fail as an error would (the install cleans up), Cut as a
    // killed process would (nothing more happens).
    enum class Fault { None, Fail, Cut };
    using FaultHook = std::function<Fault(Step step, const QString &relativePath)>;

    PackageInstaller(const PackageTree &package, const PackageManifest &manifest, QString targetFolder);

    void setFault(FaultHook fault) { m_fault = std::move(fault); }
    bool install(QString *error);
    // After a failed install: whether the package itself was refused (a file unsigned or its signature
    // not holding), as opposed to the installation not taking it.
    bool refused() const { return m_refused; }

    // The files that are installed: those the package's list names.
    QStringList installedFiles() const;
    // Whether every folder that receives a file can be written by this process.
    bool targetWritable() const;

    static QString stagingFolderName() { return DUpdateJournal::stagingFolderName(); }
    static QString backupFolderName() { return DUpdateJournal::backupFolderName(); }

private:
    bool checkTargets(QString *error) const;
    bool checkKeyUntouched(QString *error) const;
    bool stage(QString *error);
    bool copyIntoStaging(const QString &relativePath, QString *error);
    bool verifyStaged(const QString &relativePath, QString *error) const;
    bool checkTarget(int targetFd, const QString &relativePath, QString *error) const;
    QList<DUpdateJournal::Entry> plan() const;
    bool commit(QString *error);
    bool place(const DUpdateJournal::Entry &entry);
    bool makeFolders(const QString &base, const QString &relativeFolder);
    Fault faultAt(Step step, const QString &relativePath) const;
    QString target(const QString &relativePath) const { return m_journal.target(relativePath); }
    QString staged(const QString &relativePath) const { return m_journal.staged(relativePath); }
    QString backup(const QString &relativePath) const { return m_journal.backup(relativePath); }

    const PackageTree &m_package;
    const PackageManifest &m_manifest;
    QString m_target;
    DUpdateJournal m_journal;
    FaultHook m_fault;
    bool m_cut = false;
    bool m_refused = false;
};
