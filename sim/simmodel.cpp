/*
 * Finds one model's row in the JSON model table and copies it into a SimModel. load() takes the
 * table path from the device library and passes it to loadFromFile(), which looks for the id,
 * resets the target, lets readRow() copy the fields and then adds the factory key table. Plain
 * numbers, flags and texts missing from the row come out as 0, false or empty, not as errors,
 * apart from sideStreamLeds.
 */
#include "sim/simmodel.h"

#include "sdk/models/modeltable.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
uint16_t usbId(const QJsonValue &value)
{
    uint16_t id = 0;
    tovrel::sdk::parseUsbId(value.toString().toStdString(), &id);
    return id;
}

QVector<uint8_t> byteList(const QJsonValue &value)
{
    QVector<uint8_t> bytes;
    // A value that is not a list gives an empty result; for sideEffects that means no side lights.
    for (const QJsonValue &item : value.toArray())
        bytes.append(static_cast<uint8_t>(item.toInt()));
    return bytes;
}

void readLighting(const QJsonObject &lighting, SimModel *model)
{
    model->keyEffects = byteList(lighting.value(QStringLiteral("keyEffects")));
    model->keySpeedSteps = lighting.value(QStringLiteral("keySpeedSteps")).toInt();
    model->keyBrightnessSteps = lighting.value(QStringLiteral("keyBrightnessSteps")).toInt();
    model->sideEffects = byteList(lighting.value(QStringLiteral("sideEffects")));
    model->sideSpeedSteps = lighting.value(QStringLiteral("sideSpeedSteps")).toInt();
    model->sideBrightnessSteps = lighting.value(QStringLiteral("sideBrightnessSteps")).toInt();
}

void readRow(const QJsonObject &row, SimModel *model)
{
    model->id = row.value(QStringLiteral("id")).toString();
    model->name = row.value(QStringLiteral("name")).toString();
    model->vendorId = usbId(row.value(QStringLiteral("vid")));
    model->productId = usbId(row.value(QStringLiteral("pid")));
    model->receiverProductId = usbId(row.value(QStringLiteral("receiverPid")));
    const QJsonObject bootloader = row.value(QStringLiteral("bootloader")).toObject();
    model->bootloaderVendorId = usbId(bootloader.value(QStringLiteral("vid")));
    model->bootloaderProductId = usbId(bootloader.value(QStringLiteral("pid")));
    const QJsonObject identity = row.value(QStringLiteral("identity")).toObject();
    // The order is the meaning here, as the list carries no names. A missing field adds an empty
    // text, so the ones after it keep their places.
    for (const char *field : {"chipFamily", "chipNumber", "deviceClass", "customer"})
        model->identityFields.append(identity.value(QLatin1String(field)).toString());
    model->firmwareVersion = identity.value(QStringLiteral("version")).toString();
    model->firmwareBuild = identity.value(QStringLiteral("build")).toString();
    readLighting(row.value(QStringLiteral("lighting")).toObject(), model);
    // toInt() alone would give 0 for a row without this field and overwrite the default of the
    // class.
    model->sideStreamLeds = row.value(QStringLiteral("sideStreamLeds")).toInt(33);
    model->magnetic = row.value(QStringLiteral("magnetic")).toBool();
    const QJsonObject travel = row.value(QStringLiteral("travel")).toObject();
    model->travelMaximum = travel.value(QStringLiteral("maximum")).toInt();
    model->travelUnit = travel.value(QStringLiteral("unit")).toInt();
    model->travelThird = travel.value(QStringLiteral("third")).toInt();
    model->travelMinimum = travel.value(QStringLiteral("minimum")).toInt();
    model->switchTypes = byteList(row.value(QStringLiteral("switchTypes")));
    model->defaultSwitchType = static_cast<uint8_t>(row.value(QStringLiteral("defaultSwitchType")).toInt());
    model->features = static_cast<uint8_t>(row.value(QStringLiteral("features")).toInt());
    model->snapTap = row.value(QStringLiteral("snapTap")).toBool();
    model->gamePad = row.value(QStringLiteral("gamePad")).toBool();
    // The position in the list is the game-pad mode that wiredProductId() looks up, so the order
    // of the table is kept.
    for (const QJsonValue &id : row.value(QStringLiteral("gamePadPids")).toArray())
        model->gamePadProductIds.append(usbId(id));
    model->wireless = row.value(QStringLiteral("wireless")).toBool();
    model->reportsWorkingMode = row.value(QStringLiteral("reportsWorkingMode")).toBool();
}
} // namespace

uint16_t SimModel::wiredProductId(int gamePadMode) const
{
    // With three ids listed, modes 0 to 2 pick from the list, while -1 or 3 falls back to
    // productId, as does every mode when the list is empty.
    return gamePadMode >= 0 && gamePadMode < gamePadProductIds.size() ? gamePadProductIds.at(gamePadMode) : productId;
}

bool SimModel::load(const QString &id, SimModel *model, QString *error)
{
    return loadFromFile(QString::fromStdString(tovrel::sdk::ModelTable::locate()), id, model, error);
}

bool SimModel::loadFromFile(const QString &tablePath, const QString &id, SimModel *model, QString *error)
{
    QFile file(tablePath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the model table %1").arg(tablePath);
        return false;
    }
    // Text that is not JSON ends up as an empty list here, so it is reported below as an unknown
    // model.
    const QJsonArray rows =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("models")).toArray();
    for (const QJsonValue &row : rows) {
        // The first row with this exact id wins. `model` is written only after a match, so a
        // failed load leaves it as it was.
        if (row.toObject().value(QStringLiteral("id")).toString() == id) {
            *model = SimModel();
            // readRow() appends to identityFields and gamePadProductIds, so a model loaded twice
            // needs the reset above or both lists would grow.
            readRow(row.toObject(), model);
            model->keyTable = FactoryKeyTable::forModel(id);
            return true;
        }
    }
    *error = QStringLiteral("unknown model \"%1\" (see %2)").arg(id, tablePath);
    return false;
}
