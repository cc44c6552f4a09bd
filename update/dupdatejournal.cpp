/*
 * Records a swap of data files and puts the old state back when the swap was cut off. lock() comes
 * first: its handle m_lockFd holds the exclusive lock and is also the root for the folder walks
 * and the folder sync. begin() writes one line per change; finish() deletes the journal, then the
 * staging and backup folders. repair() reads the lines back, has rollBack() check them all and
 * undo them from last to first, and then cleans up in the same order as finish(). While the
 * journal exists, the staging and backup folders show undo() how far the swap came.
 */
#include "update/dupdatejournal.h"

#include "update/dfolderwalk.h"

#include "tovreldatafile.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A journal lists every file of one package; far below this for any package the server publishes.
constexpr qint64 kLargestJournal = 8 * 1024 * 1024;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// lstat() describes a link itself, so a link to a folder is S_IFLNK here, not S_IFDIR. A failed
// look counts as another kind.
bool isKind(const QString &path, mode_t kind)
{
    struct stat info
    {
    };
    return lstat(native(path).constData(), &info) == 0 && (info.st_mode & S_IFMT) == kind;
}

// Only ENOENT counts as absent. After another error, such as a denied permission, repairAtStart()
// goes on to lock() instead of reporting a clean folder.
bool isAbsent(const QString &path)
{
    struct stat info
    {
    };
    return lstat(native(path).constData(), &info) != 0 && errno == ENOENT;
}

// A journal names only paths inside the data folder: no empty, hidden or parent component.
bool isInsidePath(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')))
        return false;
    // "maps/a.dat" passes; "maps//a.dat", "maps/" and "../a.dat" do not. The dot rule also shuts
    // out the journal itself and the staging and backup folders.
    for (const QString &part : path.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part.startsWith(QLatin1Char('.')))
            return false;
    }
    return true;
}

// "maps/a.dat" gives "maps"; "a.dat" gives an empty text, which stands for the data folder itself.
QString folderOf(const QString &relativePath)
{
    const int slash = relativePath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : relativePath.left(slash);
}

QString nameOf(const QString &relativePath)
{
    return relativePath.mid(relativePath.lastIndexOf(QLatin1Char('/')) + 1);
}

QString inside(const QString &folder, const QString &relativePath)
{
    return relativePath.isEmpty() ? folder : folder + QLatin1Char('/') + relativePath;
}

// The entry `name` in a walked folder; Absent also when the folder itself is not there.
DFolderWalk::Entry entryIn(const DFolderWalk &folder, const QString &name, QString *error)
{
    if (folder.result() == DFolderWalk::Result::Refused) {
        *error = folder.error();
        return DFolderWalk::Entry::Refused;
    }
    return folder.result() == DFolderWalk::Result::Open ? folder.entry(name, error) : DFolderWalk::Entry::Absent;
}

// Keeps the more exact reason a folder walk may already have put into error, and returns false so
// that undo() can pass it straight on.
bool fail(const DUpdateJournal::Entry &entry, QString *error)
{
    if (error->isEmpty())
        *error = QStringLiteral("%1 is not what the journal left there").arg(entry.relativePath);
    return false;
}

char codeOf(DUpdateJournal::Change change)
{
    switch (change) {
    case DUpdateJournal::Change::NewFolder:
        return 'D';
    case DUpdateJournal::Change::Added:
        return 'A';
    case DUpdateJournal::Change::Replaced:
        return 'R';
    }
    return '?';
}

} // namespace

DUpdateJournal::DUpdateJournal(QString dataFolder)
    : m_folder(std::move(dataFolder))
{}

DUpdateJournal::~DUpdateJournal()
{
    // Closing the handle releases the flock() lock, so the lock lasts no longer than this object.
    if (m_lockFd >= 0)
        close(m_lockFd);
}

QString DUpdateJournal::fileName()
{
    return QStringLiteral(".tovrel-upgrade-journal");
}

QString DUpdateJournal::stagingFolderName()
{
    return QStringLiteral(".tovrel-upgrade-new");
}

QString DUpdateJournal::backupFolderName()
{
    return QStringLiteral(".tovrel-upgrade-old");
}

QString DUpdateJournal::target(const QString &relativePath) const
{
    return relativePath.isEmpty() ? m_folder : m_folder + QLatin1Char('/') + relativePath;
}

QString DUpdateJournal::staged(const QString &relativePath) const
{
    return target(relativePath.isEmpty() ? stagingFolderName()
                                         : stagingFolderName() + QLatin1Char('/') + relativePath);
}

QString DUpdateJournal::backup(const QString &relativePath) const
{
    return target(relativePath.isEmpty() ? backupFolderName()
                                         : backupFolderName() + QLatin1Char('/') + relativePath);
}

DUpdateJournal::Repair DUpdateJournal::repairAtStart(const QString &dataFolder)
{
    DUpdateJournal journal(dataFolder);
    QString error;
    // Looked at without the lock first: a clean folder, the common case, is not opened at all.
    if (dataFolder.isEmpty() || (isAbsent(journal.target(fileName())) &&
                                 isAbsent(journal.staged(QString())) && isAbsent(journal.backup(QString()))))
        return Repair::Clean;
    // The look above ran without the lock, so repair() looks for the journal again once it is
    // held. The lock ends with the local object on return.
    if (!journal.lock(&error)) {
        qWarning().noquote() << "Update: an interrupted update of" << dataFolder
                             << "is not repaired now:" << error;
        return Repair::Busy;
    }
    return journal.repair(&error);
}

QByteArray DUpdateJournal::journalDigest(const QString &dataFolder)
{
    QFile file(DUpdateJournal(dataFolder).target(fileName()));
    // A link or folder in the journal's place gives the same empty result as no journal. The lock
    // is not taken for this.
    if (!isKind(file.fileName(), S_IFREG) || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.read(kLargestJournal), QCryptographicHash::Sha256).toHex();
}

bool DUpdateJournal::lock(QString *error)
{
    if (m_lockFd >= 0)
        return true;
    const int fd = open(native(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *error = QStringLiteral("the data folder %1 cannot be opened: %2").arg(m_folder, systemError());
        return false;
    }
    // LOCK_NB makes a held lock fail at once, so a starting program does not wait for a running
    // update.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        *error = QStringLiteral("another update of %1 is in progress").arg(m_folder);
        close(fd);
        return false;
    }
    m_lockFd = fd;
    return true;
}

// Syncing the folder makes renames and removals of its direct entries last through a power loss.
// Without the lock there is no handle and the result is false.
bool DUpdateJournal::syncFolder() const
{
    return m_lockFd >= 0 && fsync(m_lockFd) == 0;
}

DUpdateJournal::Repair DUpdateJournal::repair(QString *error)
{
    const QString journal = target(fileName());
    if (isAbsent(journal)) {
        // A staging that failed or was cut off, or a finished swap cut off while it tidied up: nothing to
        // undo, and no old file is in the backup folder that is not also in its place.
        removeLeftovers();
        return Repair::Clean;
    }
    QList<Entry> entries;
    // Each step runs only if the one before it succeeded. After a failure the journal and the
    // backup folder stay, so a later repair can try again.
    if (!read(&entries, error) || !rollBack(entries, error) || !removeJournal(error)) {
        qWarning().noquote() << "Update: an interrupted update of" << m_folder
                             << "could not be rolled back:" << *error;
        return Repair::Failed;
    }
    removeLeftovers();
    qWarning().noquote() << "Update: an update of" << m_folder << "was cut off half-way; its"
                         << entries.size() << "changes were rolled back and the previous files are in place";
    return Repair::RolledBack;
}

bool DUpdateJournal::read(QList<Entry> *entries, QString *error) const
{
    QFile file(target(fileName()));
    QString untrusted;
    if (DFolderWalk(m_lockFd, QString()).entry(fileName(), &untrusted) != DFolderWalk::Entry::File ||
        !file.open(QIODevice::ReadOnly) || file.size() > kLargestJournal) {
        *error = untrusted.isEmpty() ? QStringLiteral("its journal %1 cannot be read").arg(file.fileName())
                                     : QStringLiteral("its journal is refused: %1").arg(untrusted);
        return false;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        // "R maps/a.dat" gives the letter 'R' and, from index 2, the path. The line is checked
        // only below; mid(2) of a shorter one is just empty.
        const QString path = QFile::decodeName(line.mid(2));
        const char code = line.at(0);
        Entry entry{Change::NewFolder, path};
        if (code == 'A')
            entry.change = Change::Added;
        else if (code == 'R')
            entry.change = Change::Replaced;
        // The size test comes first so that at(1) is not reached on a line of one letter.
        if (line.size() < 3 || line.at(1) != ' ' || !QByteArray("DAR").contains(code) ||
            !isInsidePath(path)) {
            *error = QStringLiteral("its journal %1 is damaged").arg(file.fileName());
            return false;
        }
        entries->append(entry);
    }
    return true;
}

bool DUpdateJournal::rollBack(const QList<Entry> &entries, QString *error)
{
    // Every step is examined before the first one moves anything: one path through a link (or, with
    // raised rights, one a user could change) refuses the whole roll-back.
    for (const Entry &entry : entries) {
        if (!undo(entry, false, error))
            return false;
    }
    // Backwards, so that after "D maps" and "A maps/a.dat" the file goes first and the folder is
    // empty when its turn comes.
    for (int i = entries.size() - 1; i >= 0; --i) {
        if (!undo(entries[i], true, error))
            return false;
    }
    return syncFolder();
}

bool DUpdateJournal::undo(const Entry &entry, bool apply, QString *error)
{
    // Each step first looks whether it is still to be done, so a repeated roll-back skips it.
    const QString folder = folderOf(entry.relativePath);
    const QByteArray name = native(nameOf(entry.relativePath));
    const DFolderWalk place(m_lockFd, folder);
    if (place.result() == DFolderWalk::Result::Refused) {
        *error = place.error();
        return false;
    }
    const DFolderWalk::Entry now = place.result() == DFolderWalk::Result::Open
                                       ? place.entry(nameOf(entry.relativePath), error)
                                       : DFolderWalk::Entry::Absent;
    if (now == DFolderWalk::Entry::Refused)
        return false;
    // Stays 0 in the checking pass, where only the refusals below can fail the step.
    int result = 0;
    if (entry.change == Change::Replaced) {
        const DFolderWalk saved(m_lockFd, inside(backupFolderName(), folder));
        const DFolderWalk::Entry old = entryIn(saved, nameOf(entry.relativePath), error);
        if (old == DFolderWalk::Entry::Refused || now == DFolderWalk::Entry::Folder)
            return fail(entry, error);
        // A file in the backup folder is the old one, and the rename puts it over the new file in
        // one step. With none there, the old file has nothing to return from and the place is left
        // alone.
        if (old == DFolderWalk::Entry::File && apply)
            result = renameat(saved.fd(), name.constData(), place.fd(), name.constData());
    } else if (entry.change == Change::Added) {
        const DFolderWalk staging(m_lockFd, inside(stagingFolderName(), folder));
        const DFolderWalk::Entry waiting = entryIn(staging, nameOf(entry.relativePath), error);
        if (waiting == DFolderWalk::Entry::Refused || now == DFolderWalk::Entry::Folder)
            return fail(entry, error);
        // A new file still waiting in staging was not moved yet, so a file at its target is not
        // the swap's and stays. Only without a waiting file is the target deleted.
        if (waiting == DFolderWalk::Entry::Absent && now == DFolderWalk::Entry::File && apply)
            result = unlinkat(place.fd(), name.constData(), 0);
    } else if (now == DFolderWalk::Entry::File) {
        return fail(entry, error);
    } else if (now == DFolderWalk::Entry::Folder && apply && unlinkat(place.fd(), name.constData(), AT_REMOVEDIR) != 0 &&
               errno != ENOENT && errno != ENOTEMPTY) {
        // A folder already gone or still holding something does not get here: it counts as undone,
        // and its contents are kept.
        result = -1;
    }
    if (result != 0) {
        *error = QStringLiteral("%1: %2").arg(entry.relativePath, systemError());
        return false;
    }
    return true;
}

bool DUpdateJournal::begin(const QList<Entry> &entries, QString *error)
{
    // Lines keep the order of the entries. A new folder has to come before the files in it, or the
    // backward roll-back meets it while it is full and leaves it there.
    QByteArray text;
    for (const Entry &entry : entries)
        text += codeOf(entry.change) + QByteArray(" ") + native(entry.relativePath) + '\n';
    // Written under another name, synced and renamed: a journal is either whole or absent, also when a full
    // disk cuts the write short without a word.
    errno = 0;
    // The folder sync is part of success, so begin() also fails when the lock is not held.
    if (tovrel::sdk::DataFile::replace(native(target(fileName())).toStdString(), text.toStdString()) && syncFolder())
        return true;
    *error = QStringLiteral("the journal cannot be written: %1").arg(systemError());
    return false;
}

bool DUpdateJournal::finish(QString *error)
{
    // With the journal still there a later repair would undo the swap and need both folders, so
    // they are not deleted.
    if (!removeJournal(error))
        return false;
    removeLeftovers();
    return true;
}

bool DUpdateJournal::removeJournal(QString *error)
{
    if (unlink(native(target(fileName())).constData()) != 0 && errno != ENOENT) {
        *error = QStringLiteral("the journal cannot be removed: %1").arg(systemError());
        return false;
    }
    // Synced before the callers delete the leftovers. Were the journal to return after a power
    // loss with staging gone, undo() would take the added files for moved ones and delete them.
    syncFolder();
    return true;
}

void DUpdateJournal::removeLeftovers()
{
    // A failure is only logged: the journal is gone by now, and the next repairAtStart() finds the
    // folder and tries again.
    for (const QString &folder : {staged(QString()), backup(QString())}) {
        // The folder itself is looked at without following a link; inside it, removeRecursively removes
        // links, never what they point to.
        if (isKind(folder, S_IFDIR) && !QDir(folder).removeRecursively())
            qWarning().noquote() << "Update: what an earlier update left in" << folder << "cannot be removed";
        else if (isKind(folder, S_IFLNK) && unlink(native(folder).constData()) != 0)
            qWarning().noquote() << "Update: the link" << folder << "cannot be removed:" << systemError();
    }
}
