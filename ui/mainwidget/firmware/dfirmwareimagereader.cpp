#include "ui/mainwidget/firmware/dfirmwareimagereader.h"

#include "app/ddatafileopen.h"
#include "sdk/firmware/firmwareimage.h"
#include "update/dsignatureverifier.h"

#include <QFile>
#include <vector>

namespace fw = tovrel::sdk::firmware;

DFirmwareImageReader::Verdict DFirmwareImageReader::read(const QString &path, const Wanted &wanted,
                                                         QByteArray *bytes, QString *version)
{
    // An image of the resources, or a downloaded one, opened as any file of the data folder.
    QFile file(path);
    const bool opened = path.startsWith(QLatin1Char(':')) ? file.open(QIODevice::ReadOnly)
                                                          : DDataFileOpen::forReading(file, path);
    if (wanted.size <= 0 || !opened)
        return Verdict::Missing;
    // One byte more than an image has tells a larger file from one of the right size.
    const QByteArray content = file.read(wanted.size + 1);
    if (wanted.verifier && !wanted.verifier->verify(content, wanted.signature))
        return Verdict::Unsigned;
    const std::vector<uint8_t> image(content.begin(), content.end());
    // The device library matches chip family and customer against the keyboard in bootloader mode itself;
    // here the image must be sound and of the model asked for.
    const fw::Layout *layout = fw::layoutOfSize(image.size());
    fw::Identity device =
        layout ? fw::Identity::parse(fw::identityTextAt(image, layout->identityOffset)) : fw::Identity();
    device.modelId = wanted.modelId.toStdString();
    fw::Identity found;
    switch (fw::checkImage(image, static_cast<std::size_t>(wanted.size), device, &found)) {
    case fw::Verdict::Ok:
        break;
    case fw::Verdict::WrongModel:
        return Verdict::OtherModel;
    default:
        return Verdict::Unsound;
    }
    const QString foundVersion = QString::fromStdString(found.version);
    if (!wanted.version.isEmpty() && foundVersion != wanted.version)
        return Verdict::OtherVersion;
    *bytes = content;
    if (version)
        *version = foundVersion;
    return Verdict::Ok;
}

const char *DFirmwareImageReader::describe(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Ok:
        return "checked";
    case Verdict::Missing:
        return "it cannot be read";
    case Verdict::Unsigned:
        return "it is not the image the release key signed";
    case Verdict::Unsound:
        return "it is damaged or of the wrong size";
    case Verdict::OtherModel:
        return "it is made for another keyboard";
    case Verdict::OtherVersion:
        return "it is not the version offered";
    }
    return "unknown";
}
