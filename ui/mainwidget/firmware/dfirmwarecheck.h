#pragma once

#include "platform/chipvendor/chipvendorupgrade.h"
#include "ui/mainwidget/firmware/dfirmwaresource.h"

#include <QList>
#include <QString>
#include <functional>

// The firmware check: for each attached keyboard, whether an image newer than its firmware exists for it
// (embedded with the program, from the update server, or the chip vendor's). An image counts only when it
// is sound (size, header, CRC-32) and made for the keyboard (identity fields and model id).
class DFirmwareCheck
{
public:
    // Downloads "/FirmwareKB/<fileName>" from the update server into the download folder; true on success,
    // with the release key's signature of it in `signature`.
    using Downloader = std::function<bool(const QString &fileName, QByteArray *signature)>;

    DFirmwareCheck(const QString &downloadFolder, Downloader downloader, ChipVendorUpgrade::EntryPoints chipVendor);

    // The keyboards that need an upgrade, in the order given.
    QList<FirmwareCandidate> run(const QList<hidStructInfoAll> &records);
    // One keyboard: true when a newer image applies; `newVersion` then holds its version and, for a server
    // image, `signature` (when given) its signature.
    bool checkHidNeedUpgrade(const hidStructInfoAll &record, QString *newVersion, QByteArray *signature = nullptr);

    // Reads the chip vendor's image of this keyboard into the vendor library again, so that the image the
    // library writes is this keyboard's even after the check loaded another one. False when it cannot.
    bool loadChipVendorImage(const hidStructInfoAll &record, QString *version = nullptr);

private:
    bool checkEmbedded(const hidStructInfoAll &record, QString *newVersion);
    bool checkDownloaded(const hidStructInfoAll &record, QString *newVersion, QByteArray *signature);
    bool checkPlainImage(const QByteArray &bytes, const hidStructInfoAll &record, bool compareNumber,
                         QString *newVersion) const;

    QString m_downloadFolder;
    Downloader m_downloader;
    ChipVendorUpgrade::EntryPoints m_chipVendor;
};
