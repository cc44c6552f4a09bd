#include "platform/chipvendor/chipvendorupgrade.h"

#include "platform/chipvendor/ownchipvendorlibrary.h"

#include <QtDebug>

bool ChipVendorUpgrade::EntryPoints::isComplete() const
{
    return loadUfwData && getUfwCrc && getUfwPidVid && upgradeDevice && queryDevicePidVid;
}

ChipVendorUpgrade::EntryPoints ChipVendorUpgrade::load()
{
    // The vendor ships its library for one desktop system only; on this one our own build stands in.
    EntryPoints entries = OwnChipVendorLibrary::entryPoints();
    if (!entries.isComplete())
        qDebug() << "-------------------- *** [ Load JL dll Failed ] *** -----------------------";
    return entries;
}
