#pragma once

#include "device/hidstructinfoall.h"

#include <QList>
#include <QMap>
#include <QString>

// Asks the device library which supported keyboards are attached and which models the build supports,
// and builds their device records: identity and firmware texts from the keyboard, names, picture and
// layout numbers from its model.
class DAttachedKeyboards
{
public:
    struct Scan
    {
        QList<hidStructInfoAll> wired;    // in enumeration order
        QList<hidStructInfoAll> receiver; // keyboards behind a 2.4 GHz receiver, not usable yet
        QList<hidStructInfoAll> offline;  // supported models without an attached keyboard, by model id
        QMap<QString, hidStructInfoAll> attached; // by device path
        QList<QString> firstOnReceiver;   // the first keyboard of each model behind a receiver
        bool anyAttached() const { return !attached.isEmpty(); }
        QList<hidStructInfoAll> rows() const { return wired + receiver + offline; }
    };

    static Scan scan();
    // The row record of a keyboard that left: filed under its model id, offline.
    static hidStructInfoAll offlineRecord(const hidStructInfoAll &attachedRecord);

    static QString pathOf(const hidStructInfoAll &record);
    static QString modelOf(const hidStructInfoAll &record);
};
