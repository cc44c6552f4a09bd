#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The record of a swap of data files in progress, kept in the data folder itself. The updater writes it
// (synced, under its final name by a rename) before the first old file moves, and removes it only once
// every new file is in place; a journal found later therefore means a swap that was cut off (killed,
// power lost). Whoever starts next, the updater or the program, rolls that swap back from it: old files
// return from the backup folder, the new files and folders go, the leftovers are deleted. Each step can
// be repeated, so a roll-back that is cut off itself is finished by the next start.
//
// A swap and a roll-back hold an exclusive lock on the data folder, so a program started while the
// updater works leaves the swap alone.
class DUpdateJournal
{
public:
    enum class Change { NewFolder, Added, Replaced };
    struct Entry
    {
        Change change;
        QString relativePath;
    };
    // Busy: another process holds the data folder (an update at work); nothing was looked at.
    enum class Repair { Clean, RolledBack, Failed, Busy };

    explicit DUpdateJournal(QString dataFolder);
    ~DUpdateJournal();
    DUpdateJournal(const DUpdateJournal &) = delete;
    DUpdateJournal &operator=(const DUpdateJournal &) = delete;

    static QString fileName();          // ".tovrel-upgrade-journal"
    static QString stagingFolderName(); // ".tovrel-upgrade-new"
    static QString backupFolderName();  // ".tovrel-upgrade-old"

    // Locks the data folder and rolls back a swap that was cut off, with a log line, and removes what a
    // staging cut off before its swap left; what the program and the updater do when they start.
    static Repair repairAtStart(const QString &dataFolder);

    // False when another process holds the data folder (or it cannot be opened).
    bool lock(QString *error);
    // The following need the lock.
    Repair repair(QString *error);
    bool begin(const QList<Entry> &entries, QString *error);
    // The swap is complete: the journal goes first, then the leftovers.
    bool finish(QString *error);

    QString target(const QString &relativePath) const;
    QString staged(const QString &relativePath) const;
    QString backup(const QString &relativePath) const;
    // The journal's bytes, to tell one damaged journal from another; empty without one.
    static QByteArray journalDigest(const QString &dataFolder);

private:
    bool read(QList<Entry> *entries, QString *error) const;
    bool rollBack(const QList<Entry> &entries, QString *error);
    // Undoes one change, or with `apply` false only checks that it may be undone.
    bool undo(const Entry &entry, bool apply, QString *error);
    bool removeJournal(QString *error);
    void removeLeftovers();
    bool syncFolder() const;

    QString m_folder;
    int m_lockFd = -1;
};
