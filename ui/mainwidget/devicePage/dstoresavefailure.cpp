#include "ui/mainwidget/devicePage/dstoresavefailure.h"

#include <cerrno>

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
