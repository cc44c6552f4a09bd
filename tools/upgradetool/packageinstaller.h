#pragma once

#include "packagetree.h"

#include <QString>
#include <QStringList>
#include <functional>

// Installs a package tree over a target folder so that a failure at any point leaves the old files:
// every file is first copied into a staging folder inside the target (same file system, so the final
// moves are renames); only when all copies are complete are the old files moved into a backup folder and
// the new ones renamed into place; a failed rename puts every old file back. Leftovers of a run that was
// cut off (power loss) are rolled back at the next start.
//
// Nothing is written through a link: the target's own folders must be plain folders and an existing
// target must be a plain file. New files get mode 0644 and new folders 0755, whoever runs the updater.
class PackageInstaller
{
public:
    enum class Step { Stage, Commit };
    // Tests let a step fail at a chosen file; true: fail there.
    using Fault = std::function<bool(Step step, const QString &relativePath)>;

    PackageInstaller(const PackageTree &package, QString targetFolder);

    void setFault(Fault fault) { m_fault = std::move(fault); }
    bool install(QString *error);

    // Whether every folder that receives a file can be written by this process.
    bool targetWritable() const;

    static QString stagingFolderName(); // ".tovrel-upgrade-new"
    static QString backupFolderName();  // ".tovrel-upgrade-old"

private:
    struct Placed
    {
        QString relativePath;
        bool hadOldFile = false;
    };

    bool checkTargets(QString *error) const;
    bool stage(QString *error);
    bool copyIntoStaging(const QString &relativePath, QString *error);
    bool commit(QString *error);
    void rollBack();
    void restoreBackup();
    bool makeFolders(const QString &base, const QString &relativeFolder, QStringList *created = nullptr);
    QString target(const QString &relativePath) const;
    QString staged(const QString &relativePath) const;
    QString backup(const QString &relativePath) const;

    const PackageTree &m_package;
    QString m_target;
    Fault m_fault;
    QList<Placed> m_placed;
    QStringList m_createdFolders;
};
