#include "ui/mainwidget/devicePage/dstoresavefailure.h"

#include "tovrelxml.h"

#include <QtDebug>
#include <cerrno>
#include <cstring>

bool DStoreSaveFailure::isDiskFull(int error)
{
    // A file-size limit leaves as little room as a full disk or an exhausted quota.
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

QString DStoreSaveFailure::message(int error)
{
    return isDiskFull(error) ? tr("The setting was not saved: the disk is full")
                             : tr("The setting was not saved");
}

QString DStoreSaveFailure::lastMessage()
{
    return message(CTovrelXML_GetLastWriteError());
}

void DStoreSaveFailure::report(const QString &what, const ShowStored &showStored, const Tell &tell)
{
    const int error = CTovrelXML_GetLastWriteError();
    finish(what, error != 0 ? std::strerror(error) : "the store refused the change", message(error), showStored,
           tell);
}

void DStoreSaveFailure::reportSettings(const QString &what, const ShowStored &showStored, const Tell &tell)
{
    finish(what, "the settings file could not be written", message(0), showStored, tell);
}

void DStoreSaveFailure::finish(const QString &what, const char *reason, const QString &text,
                               const ShowStored &showStored, const Tell &tell)
{
    qWarning().noquote() << what << "was not saved:" << reason << "- the stored value is shown again";
    // Shown first: the message may be a modal box, and behind it the page already tells the truth.
    if (showStored)
        showStored();
    if (tell)
        tell(text);
}
