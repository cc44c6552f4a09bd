// firmware-images MODELS_JSON OUT_DIR QRC_FILE
//
// Writes "<model id>.bin" into OUT_DIR for every model whose firmware road is "embedded" (a plain image of
// the 512 KB layout) and "<model id>.ufw" for every model of the chip vendor's road, each with the model's
// identity and the version "imageVersion" of its identity row. QRC_FILE lists them under
// ":/images/UpdateFirmwareFile/".

#include "sdk/firmware/firmwareimage.h"
#include "sdk/firmware/ufwimage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

namespace fw = tovrel::sdk::firmware;

namespace {
// Returns the exit code, so main can report and leave in one statement.
int fail(const QString &why)
{
    QTextStream(stderr) << "firmware-images: " << why << '\n';
    return 1;
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so after a failed
// open, a short write or a failed commit the earlier file stays as it was.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// The model id comes from the model object itself, the other fields from its nested "identity"
// object. A missing field becomes an empty string here; main then rejects an empty version.
fw::Identity identityOf(const QJsonObject &model)
{
    const QJsonObject identity = model.value(QStringLiteral("identity")).toObject();
    fw::Identity result;
    result.chipFamily = identity.value(QStringLiteral("chipFamily")).toString().toStdString();
    result.number = identity.value(QStringLiteral("chipNumber")).toString().toStdString();
    result.deviceClass = identity.value(QStringLiteral("deviceClass")).toString().toStdString();
    result.customer = identity.value(QStringLiteral("customer")).toString().toStdString();
    result.modelId = model.value(QStringLiteral("id")).toString().toStdString();
    result.version = identity.value(QStringLiteral("imageVersion")).toString().toStdString();
    return result;
}
} // namespace

// Images are written one by one and the resource list comes last, so a run that stops early leaves
// QRC_FILE untouched, though images already written remain in OUT_DIR.
int main(int argc, char **argv)
{
    if (argc != 4)
        return fail(QStringLiteral("usage: firmware-images MODELS_JSON OUT_DIR QRC_FILE"));
    QFile table(QFile::decodeName(argv[1]));
    if (!table.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(table.fileName()));
    const QJsonArray models = QJsonDocument::fromJson(table.readAll()).object().value(QStringLiteral("models")).toArray();
    const QDir out(QFile::decodeName(argv[2]));
    // The id becomes part of a file name and goes unescaped into XML, so slashes, dots, quotes and
    // angle brackets are refused.
    const QRegularExpression safeId(QStringLiteral("^[0-9A-Za-z_-]{1,32}$"));
    QString entries;
    for (const QJsonValue &value : models) {
        const QJsonObject model = value.toObject();
        const QString road = model.value(QStringLiteral("firmwareRoad")).toString();
        const bool chipVendor = road == QLatin1String("chipvendor");
        // Models on another road, or with none, are skipped before the checks below, so they may
        // lack an imageVersion.
        if (road != QLatin1String("embedded") && !chipVendor)
            continue;
        const QString id = model.value(QStringLiteral("id")).toString();
        const fw::Identity identity = identityOf(model);
        if (!safeId.match(id).hasMatch() || identity.version.empty())
            return fail(QStringLiteral("model %1 needs a plain id and an imageVersion").arg(id));
        const std::vector<uint8_t> image =
            chipVendor ? fw::buildUfw(identity) : fw::buildImage(fw::kLayout512, identity);
        const QString name = id + (chipVendor ? QStringLiteral(".ufw") : QStringLiteral(".bin"));
        const QString path = out.filePath(name);
        if (!writeFile(path, QByteArray(reinterpret_cast<const char *>(image.data()), static_cast<int>(image.size()))))
            return fail(QStringLiteral("cannot write %1").arg(path));
        // Passing both values to one arg call keeps a "%1" or "%2" inside the name from being
        // replaced in turn. An embedded model with id "X1" gets the alias "X1.bin", found at
        // ":/images/UpdateFirmwareFile/X1.bin".
        entries += QStringLiteral("    <file alias=\"%1\">%2</file>\n").arg(name, path);
    }
    const QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource "
                                       "prefix=\"/images/UpdateFirmwareFile\">\n%1  </qresource>\n</RCC>\n")
                            .arg(entries);
    if (!writeFile(QFile::decodeName(argv[3]), qrc.toUtf8()))
        return fail(QStringLiteral("cannot write %1").arg(QFile::decodeName(argv[3])));
    return 0;
}
