#pragma once

#include "device/hidstructinfoall.h"

#include <QByteArray>
#include <QString>

// The firmware source table: which image applies to a keyboard model and where it lies. The families are
// tested in order: the chip vendor's family and the embedded-image family by the model table's firmware
// road, then every model id that contains "HE" (any case) or whose road is "download" takes its image from
// the update server. A model of no family is never offered an upgrade.
enum class FirmwareFamily { None, ChipVendor, Embedded, Downloaded };

// A keyboard the firmware check found in need of an upgrade, with the image found for it.
struct FirmwareCandidate
{
    hidStructInfoAll record{};
    QString newVersion;
    FirmwareFamily family = FirmwareFamily::None;
    // A server image: the release key's signature from its download. The image is checked against it
    // again when it is written, since the file in the download folder may have changed meanwhile.
    QByteArray signature;
};

class DFirmwareSource
{
public:
    static FirmwareFamily familyOf(const QString &modelId);
    // ":/images/UpdateFirmwareFile/<id>.bin" (or "<id>_Dongle.bin" through the receiver); ".ufw" for the
    // chip vendor's family. Empty for a model id that may not name a file.
    static QString embeddedImagePath(const QString &modelId, bool receiver, FirmwareFamily family);
    // "<id>.bin": the server holds one image per model, whatever the connection; empty for an unsafe id.
    static QString downloadedImageName(const QString &modelId);
    // The size the family's images have (the layout); 0 for the chip vendor's images and no family.
    static int imageSize(FirmwareFamily family);
    // Newer: greater in a byte-wise comparison that ignores ASCII letter case (texts, not numbers).
    static bool isNewer(const QString &found, const QString &current);
};
