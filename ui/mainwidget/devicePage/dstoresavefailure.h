#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

// What a page does when the profile store could not save a setting: the store keeps the old file, so the
// page shows again what it held before the change (the stored setting, or what the keyboard told that the
// store has not taken yet) and tells the user that the new one is not kept, and why: a full disk,
// a read-only file system, a folder the user may not write, a file refused or one that would grow larger than
// any the program reads. Every page that saves goes through here, so the user meets one message everywhere.
class DStoreSaveFailure
{
    Q_DECLARE_TR_FUNCTIONS(DStoreSaveFailure)
public:
    using ShowStored = std::function<void()>;
    using Tell = std::function<void(const QString &)>;

    // The store's error number of the failed save (CTovrelXML_GetLastWriteError).
    static bool isDiskFull(int error);
    static QString message(int error);
    // The message for the calling thread's last store change that failed.
    static QString lastMessage();

    // Logs what was not saved with the reason, shows what the page held before through `showStored` and
    // hands the message to `tell`. The store's error number belongs to the calling thread's last change: call
    // this right after the failed store call, before any other store change.
    static void report(const QString &what, const ShowStored &showStored, const Tell &tell);
    // The same for a file of our own (not the profile store) that failed with the system's error number
    // `error` (0 when unknown).
    static void report(const QString &what, int error, const ShowStored &showStored, const Tell &tell);
    // For a store call that may end before it writes anything (a file that holds nothing to take): the
    // store's cause when its write failed, else `otherwise`, which is the caller's own word for it.
    static void reportOr(const QString &what, const QString &otherwise, const Tell &tell);
};
