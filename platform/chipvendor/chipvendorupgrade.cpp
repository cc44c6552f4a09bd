#include "platform/chipvendor/chipvendorupgrade.h"

#include <QtDebug>

bool ChipVendorUpgrade::EntryPoints::isComplete() const
{
    return loadUfwData && getUfwCrc && getUfwPidVid && upgradeDevice && queryDevicePidVid;
}

ChipVendorUpgrade::EntryPoints ChipVendorUpgrade::load()
{
    // The vendor ships its upgrade library for one desktop system only, so on this one the road stays
    // closed and every entry point null.
    EntryPoints entries;
    if (!entries.isComplete())
        qDebug() << "-------------------- *** [ Load JL dll Failed ] *** -----------------------";
    return entries;
}
