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

QString DStoreSaveFailure::message(int error)
{
    using tovrel::sdk::DataFile;
    if (error == EPERM)
        return tr("The setting was not saved: its file belongs to another user");
    if (error == EOVERFLOW)
        return tr("The setting was not saved: its file is far larger than any the program writes");
    if (error == DataFile::tooLarge)
        return tr("The setting was not saved: its file would be larger than any the program reads");
    if (DataFile::isRefusal(error))
        return tr("The setting was not saved: its file is not an ordinary file");
    if (error == EROFS)
        return tr("The setting was not saved: the file system is read-only");
    if (error == EACCES)
        return tr("The setting was not saved: permission denied");
    return isDiskFull(error) ? tr("The setting was not saved: the disk is full")
                             : tr("The setting was not saved");
}

QString DStoreSaveFailure::lastMessage()
{
    return message(CTovrelXML_GetLastWriteError());
}

void DStoreSaveFailure::report(const QString &what, const ShowStored &showStored, const Tell &tell)
{
    report(what, CTovrelXML_GetLastWriteError(), showStored, tell);
}

void DStoreSaveFailure::report(const QString &what, int error, const ShowStored &showStored, const Tell &tell)
{
    // Which values the page shows then is the page's to tell (the trigger page's keys show what the keyboard
    // told where the store has not taken it yet): this line only says that it shows what it held before.
    qWarning().noquote().nospace()
        << what << " was not saved: "
        << (error != 0 ? tovrel::sdk::DataFile::reasonOf(error) : "the change was refused")
        << (showStored ? " - the page shows again what it held before the change" : "");
    // Shown first: the message may be a modal box, and behind it the page already tells the truth.
    if (showStored)
        showStored();
    if (tell)
        tell(message(error));
}

void DStoreSaveFailure::reportOr(const QString &what, const QString &otherwise, const Tell &tell)
{
    if (CTovrelXML_GetLastWriteError() != 0)
        report(what, nullptr, tell);
    else if (tell)
        tell(otherwise);
}
