#include "ui/mainwidget/devicePage/dstoresavefailure.h"

#include "tovreldatafile.h"
#include "tovrelxml.h"

#include <QtDebug>
#include <cerrno>

bool DStoreSaveFailure::isDiskFull(int error)
{
    // A file-size limit leaves as little room as a full disk or an exhausted quota.
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

DStoreSaveFailure::Cause DStoreSaveFailure::causeOf(int error)
{
    using tovrel::sdk::DataFile;
    // The refusals of a particular file first: some share their number with a cause of the system.
    if (error == EPERM)
        return Cause::ForeignFile;
    if (error == DataFile::unchangeable)
        return Cause::UnchangeableFile;
    if (error == EOVERFLOW)
        return Cause::OversizedFile;
    if (error == DataFile::tooLarge)
        return Cause::PastReadBound;
    if (DataFile::isRefusal(error))
        return Cause::NotOrdinaryFile;
    if (error == EROFS)
        return Cause::ReadOnly;
    if (error == EACCES)
        return Cause::Denied;
    return isDiskFull(error) ? Cause::DiskFull : Cause::Other;
}

QString DStoreSaveFailure::settingMessage(Cause cause)
{
    switch (cause) {
    case Cause::ForeignFile:
        return tr("The setting was not saved: its file belongs to another user");
    case Cause::UnchangeableFile:
        return tr("The setting was not saved: its file cannot be changed");
    case Cause::OversizedFile:
        return tr("The setting was not saved: its file is far larger than any the program writes");
    case Cause::PastReadBound:
        return tr("The setting was not saved: its file would be larger than any the program reads");
    case Cause::NotOrdinaryFile:
        return tr("The setting was not saved: its file is not an ordinary file");
    case Cause::ReadOnly:
        return tr("The setting was not saved: the file system is read-only");
    case Cause::Denied:
        return tr("The setting was not saved: permission denied");
    case Cause::DiskFull:
        return tr("The setting was not saved: the disk is full");
    case Cause::Other:
        break;
    }
    return failed(Act::Setting);
}

QString DStoreSaveFailure::causeText(Cause cause)
{
    // An export writes the file in the folder the user chose, an import the program's own file: "the file to
    // be written" is true of both, and never of the file an import reads.
    switch (cause) {
    case Cause::ForeignFile:
        return tr("the file to be written belongs to another user");
    case Cause::UnchangeableFile:
        return tr("the file to be written cannot be changed");
    case Cause::OversizedFile:
        return tr("the file to be written is far larger than any the program writes");
    case Cause::PastReadBound:
        return tr("the file to be written would be larger than any the program reads");
    case Cause::NotOrdinaryFile:
        return tr("the file to be written is not an ordinary file");
    case Cause::ReadOnly:
        return tr("the file system is read-only");
    case Cause::Denied:
        return tr("permission denied");
    case Cause::DiskFull:
        return tr("the disk is full");
    case Cause::Other:
        break;
    }
    return {};
}

QString DStoreSaveFailure::failed(Act act)
{
    switch (act) {
    case Act::ProfileExport:
        return tr("Export profile failed");
    case Act::ProfileImport:
        return tr("Import profile failed");
    case Act::MacroExport:
        return tr("Export macro failed");
    case Act::MacroImport:
        return tr("Import macro failed");
    case Act::Setting:
        break;
    }
    return tr("The setting was not saved");
}

QString DStoreSaveFailure::message(int error, Act act)
{
    const Cause cause = causeOf(error);
    if (act == Act::Setting)
        return settingMessage(cause);
    if (cause == Cause::Other)
        return failed(act);
    //: What failed (an export or an import) and why, as in "Export profile failed: the disk is full".
    return tr("%1: %2").arg(failed(act), causeText(cause));
}

QString DStoreSaveFailure::lastMessage()
{
    return message(CTovrelXML_GetLastWriteError());
}

void DStoreSaveFailure::report(const QString &what, const ShowStored &showStored, const Tell &tell, Act act)
{
    report(what, CTovrelXML_GetLastWriteError(), showStored, tell, act);
}

void DStoreSaveFailure::report(const QString &what, int error, const ShowStored &showStored, const Tell &tell,
                               Act act)
{
    // Which values the page shows then is the page's to tell (the trigger page's keys show what the keyboard
    // told where the store has not taken it yet): this line only says that it shows what it held before.
    const char *reason = error != 0 ? tovrel::sdk::DataFile::reasonOf(error) : "the change was refused";
    if (act == Act::Setting)
        qWarning().noquote().nospace()
            << what << " was not saved: " << reason
            << (showStored ? " - the page shows again what it held before the change" : "");
    else
        qWarning().noquote() << what << "failed:" << reason;
    // Shown first: the message may be a modal box, and behind it the page already tells the truth.
    if (showStored)
        showStored();
    if (tell)
        tell(message(error, act));
}

void DStoreSaveFailure::reportOr(Act act, const QString &what, const Tell &tell)
{
    if (CTovrelXML_GetLastWriteError() != 0)
        report(what, nullptr, tell, act);
    else if (tell)
        tell(failed(act));
}
