#pragma once

#include <QCoreApplication>
#include <QString>

// What a page tells the user when the profile store could not save a setting: the store keeps the old
// file, so the page shows the stored setting again and says why the new one is not kept.
class DStoreSaveFailure
{
    Q_DECLARE_TR_FUNCTIONS(DStoreSaveFailure)
public:
    // The store's error number of the failed save (CTovrelXML_GetLastWriteError).
    static bool isDiskFull(int error);
    static QString message(int error);
};
