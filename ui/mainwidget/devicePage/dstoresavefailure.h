#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

// What a page does when a write of the program failed: a setting the profile store could not save, or an
// export or import of a file the user chose. The store keeps the old file, so a page shows again what it held
// before the change (the stored setting, or what the keyboard told that the store has not taken yet); the
// user is told what failed and why: a full disk, a read-only file system, a folder the user may not write, a
// file refused, one that may not change or one that would grow larger than any the program reads. Every control that writes goes
// through here, so the user meets one wording of each cause everywhere.
class DStoreSaveFailure
{
    Q_DECLARE_TR_FUNCTIONS(DStoreSaveFailure)
public:
    using ShowStored = std::function<void()>;
    using Tell = std::function<void(const QString &)>;

    // What the user did when the write failed. A setting is saved into the program's own files; an export
    // writes a file into a folder the user chose, an import writes what it read from the user's file into
    // the program's files.
    enum class Act { Setting, ProfileExport, ProfileImport, MacroExport, MacroImport };

    // The store's error number of the failed save (CTovrelXML_GetLastWriteError).
    static bool isDiskFull(int error);
    // What the user is told of a write of `act` that failed with `error`: the act and the cause, or the act
    // alone when the cause is none of those the user can act on (0 for a failure before any write).
    static QString message(int error, Act act = Act::Setting);
    // The message for the calling thread's last store change that failed.
    static QString lastMessage();

    // Logs what was not saved with the reason, shows what the page held before through `showStored` and hands
    // the message to `tell`. The store's error number belongs to the calling thread's last change: call this
    // right after the failed store call, before any other store change.
    static void report(const QString &what, const ShowStored &showStored, const Tell &tell,
                       Act act = Act::Setting);
    // The same for a file of our own (not the profile store) that failed with the system's error number
    // `error` (0 when unknown).
    static void report(const QString &what, int error, const ShowStored &showStored, const Tell &tell,
                       Act act = Act::Setting);
    // For a store call of `act` that may end before it writes anything (a file that holds nothing to take):
    // the store's cause when its write failed, else the act's failure alone.
    static void reportOr(Act act, const QString &what, const Tell &tell);

    // The act's failure without a cause ("Export profile failed"): for a failure before anything is written.
    static QString failed(Act act);

private:
    // Why a write failed, as far as the user can act on it.
    enum class Cause {
        Other,
        ForeignFile,
        UnchangeableFile,
        OversizedFile,
        PastReadBound,
        NotOrdinaryFile,
        ReadOnly,
        Denied,
        DiskFull
    };
    static Cause causeOf(int error);
    static QString settingMessage(Cause cause);
    // The cause in words that hold for every export and import; empty for Other.
    static QString causeText(Cause cause);
};
