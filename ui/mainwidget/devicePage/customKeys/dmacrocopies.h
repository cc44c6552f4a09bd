#pragma once

#include <QByteArray>
#include <QList>

// The copies of a macro's events that profiles keep for the keys bound to it ("Macro%1"). After the macro
// is edited, every profile of every layer file whose keys use it gets the new events.
class DMacroCopies
{
public:
    // Returns the number of profiles refreshed; failures are logged.
    static int refreshEverywhere(const QList<QByteArray> &profileFiles, const QByteArray &macroPath, int macroIndex);
};
