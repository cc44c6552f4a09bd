/*
 * Decides from a model id which family its firmware belongs to, and derives from that the image's
 * path or file name and its expected size. Ids are tested before they become part of a name, and
 * an empty string or a size of 0 tells the caller that there is no image to read by that way.
 */
#include "ui/mainwidget/firmware/dfirmwaresource.h"

#include "device/devicemodeltable.h"
#include "sdk/firmware/firmwareimage.h"
#include "ui/keyboard/keyboardmodeltraits.h"

namespace fw = tovrel::sdk::firmware;

FirmwareFamily DFirmwareSource::familyOf(const QString &modelId)
{
    const QString road = deviceModelTable::firmwareRoad(modelId);
    if (road == QLatin1String("chipvendor"))
        return FirmwareFamily::ChipVendor;
    if (road == QLatin1String("embedded"))
        return FirmwareFamily::Embedded;
    // Tested last, so the table's road wins over the id: an id containing "HE" with the road
    // "embedded" has already returned Embedded.
    if (road == QLatin1String("download") || modelId.contains(QLatin1String("HE"), Qt::CaseInsensitive))
        return FirmwareFamily::Downloaded;
    return FirmwareFamily::None;
}

QString DFirmwareSource::embeddedImagePath(const QString &modelId, bool receiver, FirmwareFamily family)
{
    // The id becomes part of a path below, so it is tested before any text is joined.
    if (!keyboardModelTraits::isSafeModelId(modelId))
        return {};
    const QString ending = family == FirmwareFamily::ChipVendor ? QStringLiteral(".ufw") : QStringLiteral(".bin");
    return QStringLiteral(":/images/UpdateFirmwareFile/") + modelId +
           (receiver ? QStringLiteral("_Dongle") : QString()) + ending;
}

QString DFirmwareSource::downloadedImageName(const QString &modelId)
{
    return keyboardModelTraits::isSafeModelId(modelId) ? modelId + QStringLiteral(".bin") : QString();
}

int DFirmwareSource::imageSize(FirmwareFamily family)
{
    switch (family) {
    case FirmwareFamily::Embedded:
        return static_cast<int>(fw::kLayout512.size);
    case FirmwareFamily::Downloaded:
        return static_cast<int>(fw::kLayout256.size);
    case FirmwareFamily::ChipVendor:
    case FirmwareFamily::None:
        break;
    }
    // DFirmwareImageReader::read answers Missing for a size of 0, so no image passes its check
    // under these families.
    return 0;
}

bool DFirmwareSource::isNewer(const QString &found, const QString &current)
{
    // Equality is not newer: "v1.05" against "V1.05" gives false, so the same version is not taken
    // for an upgrade.
    return fw::compareIgnoringCase(found.toStdString(), current.toStdString()) > 0;
}
