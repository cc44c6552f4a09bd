/*
 * Decides for each keyboard record whether a newer image applies, with one route for each firmware
 * family. Embedded and downloaded images are read from a file and judged by the same
 * checkPlainImage(); chip vendor images are loaded into the vendor library, which then reports
 * their name and version. A downloaded image is fetched through the injected downloader before its
 * file is opened. Where an image cannot be had or read, the answer is simply that no upgrade is
 * needed, with a log line for most failures.
 */
#include "ui/mainwidget/firmware/dfirmwarecheck.h"

#include "app/ddatafileopen.h"
#include "sdk/firmware/firmwareimage.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <vector>

namespace fw = tovrel::sdk::firmware;

namespace {
// A chip vendor image is read whole; anything larger is no image of it.
constexpr qint64 kLargestChipVendorImage = 4 * 1024 * 1024;

QString text(const char *field)
{
    return QString::fromUtf8(field);
}

bool sameIgnoringCase(const std::string &a, const char *b)
{
    return fw::equalsIgnoringCase(a, text(b).toStdString());
}
} // namespace

DFirmwareCheck::DFirmwareCheck(const QString &downloadFolder, Downloader downloader,
                               ChipVendorUpgrade::EntryPoints chipVendor)
    : m_downloadFolder(downloadFolder)
    , m_downloader(std::move(downloader))
    , m_chipVendor(chipVendor)
{}

// Keyboards are checked one after another, and the vendor library keeps what the last vendor check
// loaded. Before an upgrade is written, loadChipVendorImage() therefore has to be called again for
// the chosen keyboard.
QList<FirmwareCandidate> DFirmwareCheck::run(const QList<hidStructInfoAll> &records)
{
    QList<FirmwareCandidate> found;
    for (int i = 0; i < records.size(); ++i) {
        qDebug() << "Upgrade Firmware Check [OnlineCheck Runing...]  Index:" << i + 1;
        FirmwareCandidate candidate;
        candidate.record = records.at(i);
        candidate.family = DFirmwareSource::familyOf(text(candidate.record.hidName));
        if (checkHidNeedUpgrade(candidate.record, &candidate.newVersion, &candidate.signature)) {
            found.append(candidate);
            continue;
        }
        // A downloaded image that is not needed goes, so no stale image waits for the next upgrade.
        const QString name = DFirmwareSource::downloadedImageName(text(candidate.record.hidName));
        // Reached on every negative answer, so a failed download or a rejected image also removes
        // the file an earlier run left behind. The empty folder is excluded because the path would
        // otherwise be relative to the working directory.
        if (!name.isEmpty() && !m_downloadFolder.isEmpty())
            QFile::remove(QDir(m_downloadFolder).filePath(name));
    }
    return found;
}

// Only the return value decides: the chip vendor branch fills newVersion before it compares
// versions, so the text may be set although the answer is false. The signature is touched by the
// downloaded branch alone.
bool DFirmwareCheck::checkHidNeedUpgrade(const hidStructInfoAll &record, QString *newVersion, QByteArray *signature)
{
    switch (DFirmwareSource::familyOf(text(record.hidName))) {
    case FirmwareFamily::ChipVendor: {
        QString version;
        if (!loadChipVendorImage(record, &version))
            return false;
        *newVersion = version;
        return DFirmwareSource::isNewer(version, text(record.hidFirmwareVer));
    }
    case FirmwareFamily::Embedded:
        return checkEmbedded(record, newVersion);
    case FirmwareFamily::Downloaded:
        return checkDownloaded(record, newVersion, signature);
    case FirmwareFamily::None:
        break;
    }
    return false;
}

// Builds the identity the keyboard reports, lets checkImage() judge the bytes against it, and only
// then compares versions. The order matters, because `found` is used for the number and the
// version only after an Ok verdict. newVersion is left untouched unless the result is true.
bool DFirmwareCheck::checkPlainImage(const QByteArray &bytes, const hidStructInfoAll &record, bool compareNumber,
                                     QString *newVersion) const
{
    fw::Identity keyboard;
    keyboard.chipFamily = text(record.firmwareIdText1).toStdString();
    keyboard.number = text(record.firmwareIdText2).toStdString();
    keyboard.customer = text(record.firmwareIdText3).toStdString();
    keyboard.modelId = text(record.hidName).toStdString();
    const std::vector<uint8_t> image(bytes.begin(), bytes.end());
    fw::Identity found;
    const fw::Verdict verdict = fw::checkImage(image, image.size(), keyboard, &found);
    if (verdict != fw::Verdict::Ok) {
        qWarning() << "Firmware image for" << record.hidName << "not offered:" << fw::verdictText(verdict);
        return false;
    }
    // Embedded images must also carry the keyboard's own number, compared without regard to case;
    // downloaded ones are checked without this extra comparison.
    if (compareNumber && !sameIgnoringCase(found.number, record.firmwareIdText2))
        return false;
    const QString version = QString::fromStdString(found.version);
    if (!DFirmwareSource::isNewer(version, text(record.hidFirmwareVer)))
        return false;
    *newVersion = version;
    return true;
}

bool DFirmwareCheck::checkEmbedded(const hidStructInfoAll &record, QString *newVersion)
{
    // Receiver images are looked for only where they would be; the resources hold none today.
    const QString path =
        DFirmwareSource::embeddedImagePath(text(record.hidName), record.is24G != 0, FirmwareFamily::Embedded);
    if (path.isEmpty() || !QFile::exists(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Open hex file error 02";
        return false;
    }
    // One byte more than the layout is read, so a longer file reaches the check with its excess
    // visible instead of being cut to exactly the allowed length.
    return checkPlainImage(file.read(fw::kLayout512.size + 1), record, true, newVersion);
}

bool DFirmwareCheck::checkDownloaded(const hidStructInfoAll &record, QString *newVersion, QByteArray *signature)
{
    const QString name = DFirmwareSource::downloadedImageName(text(record.hidName));
    if (name.isEmpty() || m_downloadFolder.isEmpty())
        return false;
    qDebug() << "Upgrade Firmware Check [OnlineCheck Runing...]  hidName:" << record.hidName;
    QByteArray downloadSignature;
    // The downloader has to report success before the folder is read. A file left there by an
    // earlier download is not considered when this one fails.
    if (!m_downloader || !m_downloader(name, &downloadSignature)) {
        qDebug() << "Upgrade Firmware Check [Download -> Failed]";
        return false;
    }
    qDebug() << "Upgrade Firmware Check [Download -> Over]";
    QFile file;
    if (!DDataFileOpen::forReading(file, QDir(m_downloadFolder).filePath(name))) {
        qDebug() << "Open FW file error 02A";
        return false;
    }
    // As for embedded images, the extra byte reveals a file longer than its layout, and the read
    // stays bounded whatever the file's size.
    const bool needed = checkPlainImage(file.read(fw::kLayout256.size + 1), record, false, newVersion);
    qDebug() << (needed ? "Upgrade Firmware Check [Runing -> Over] Need Upgrade FW. CurrentFW_Ver:"
                        : "Upgrade Firmware Check [Runing -> Over] Not need Upgrade FW. CurrentFW_Ver:")
             << record.hidFirmwareVer;
    // The signature is handed on only together with a positive answer, so the caller never holds
    // one for an image that is not offered.
    if (needed && signature)
        *signature = downloadSignature;
    return needed;
}

// Loads the image, then asks the library about what it has just loaded, so the calls must stay in
// this order. Success means more than a loaded file: the name inside the image must equal the
// record's hidName.
bool DFirmwareCheck::loadChipVendorImage(const hidStructInfoAll &record, QString *version)
{
    // Without the full set of entry points none of the library calls below can be made, so such a
    // keyboard gets no offer.
    if (!m_chipVendor.isComplete())
        return false;
    const QString path =
        DFirmwareSource::embeddedImagePath(text(record.hidName), record.is24G != 0, FirmwareFamily::ChipVendor);
    if (path.isEmpty() || !QFile::exists(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Open hex file error 01";
        return false;
    }
    // The size is tested before readAll(), which would otherwise take in a file of any length. A
    // file of exactly 4 * 1024 * 1024 = 4194304 bytes still passes; an empty one does not.
    if (file.size() <= 0 || file.size() > kLargestChipVendorImage) {
        qDebug() << "---------------- *** File error 01 JL *** ---------------";
        return false;
    }
    const QByteArray image = file.readAll();
    if (m_chipVendor.loadUfwData(image.constData(), image.size()) != 0) {
        qDebug() << "---------------- *** File error 02 JL *** ---------------";
        return false;
    }
    // The two values are not used further; what counts is that the library can report them for the
    // loaded image.
    unsigned short first = 0;
    unsigned int second = 0;
    if (m_chipVendor.getUfwCrc(&first, &second) != 0) {
        qDebug() << "---------------- *** File error 03 JL *** ---------------";
        return false;
    }
    // Both buffers start zeroed and are one byte longer than the text taken from them. The version
    // is given a length of 4, so a text such as "1.02" may fill it without a terminator;
    // qstrnlen() below stops at 4, and at 16 for the name.
    char name[17] = {};
    char found[5] = {};
    if (m_chipVendor.getUfwPidVid(name, 17, found, 4) != 0) {
        qDebug() << "---------------- *** File error 04 JL *** ---------------";
        return false;
    }
    // Written before the name is compared, so a caller may find a version here even when the
    // result is false.
    if (version)
        *version = QString::fromLatin1(found, static_cast<int>(qstrnlen(found, 4)));
    // The comparison is exact, including case, unlike that of the number in checkPlainImage().
    return QString::fromLatin1(name, static_cast<int>(qstrnlen(name, 16))) == text(record.hidName);
}
