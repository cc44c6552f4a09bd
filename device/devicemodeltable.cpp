/*
 * Answers questions about a keyboard model from a JSON table embedded in the Qt resources. The
 * first lookup loads the table into a hash keyed by model id; the public methods then read fields
 * of the row they are asked about. Nothing checks for an unknown id: it yields an empty JSON
 * object, whose fields read as false, 0 or empty text. The LED count of the side stream feeds the
 * packet count of a light frame, so both change together.
 */
#include "device/devicemodeltable.h"

#include "tovrelprotocol.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A missing resource or unparsable JSON is logged and leaves the hash empty, so the program goes
// on with no model known. If two rows share an id, the later one replaces the earlier.
QHash<QString, QJsonObject> loadRows()
{
    QHash<QString, QJsonObject> rows;
    QFile file(QStringLiteral(":/models/models.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "model table missing from the resources";
        return rows;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << "model table unreadable:" << error.errorString();
    const QJsonArray models = document.object().value(QStringLiteral("models")).toArray();
    for (const QJsonValue &model : models)
        rows.insert(model.toObject().value(QStringLiteral("id")).toString(), model.toObject());
    return rows;
}

} // namespace

QJsonObject deviceModelTable::row(const QString &modelId)
{
    // Loaded on the first call and kept until the program ends, so a failed load is not tried
    // again.
    static const QHash<QString, QJsonObject> rows = loadRows();
    return rows.value(modelId);
}

QString deviceModelTable::name(const QString &modelId)
{
    return row(modelId).value(QStringLiteral("name")).toString();
}

bool deviceModelTable::isMagnetic(const QString &modelId)
{
    return row(modelId).value(QStringLiteral("magnetic")).toBool();
}

bool deviceModelTable::hasSideLights(const QString &modelId)
{
    return row(modelId).value(QStringLiteral("sideLightCount")).toInt() > 0;
}

int deviceModelTable::sideStreamLeds(const QString &modelId, bool sideLightsPresent)
{
    constexpr int ledsWithoutSideLights = 33;
    constexpr int defaultSideLeds = 45;
    if (!sideLightsPresent)
        return ledsWithoutSideLights;
    const int own = row(modelId).value(QStringLiteral("sideStreamLeds")).toInt();
    // A count of 33 or less, including the 0 of an absent field, falls back to the default: 20
    // gives 45, while 60 stays 60.
    return own > ledsWithoutSideLights ? own : defaultSideLeds;
}

int deviceModelTable::lightFramePackets(const QString &modelId, bool sideLightsPresent)
{
    constexpr int keyPackets = 8;
    constexpr int ledsPerPacket = 18;
    // Adding 17 before the division rounds up to whole packets: 33 LEDs need 2 and make 10 in all,
    // 45 need 3 and make 11.
    return keyPackets + (sideStreamLeds(modelId, sideLightsPresent) + ledsPerPacket - 1) / ledsPerPacket;
}

bool deviceModelTable::reportsWorkingMode(const QString &modelId)
{
    return row(modelId).value(QStringLiteral("reportsWorkingMode")).toBool();
}

bool deviceModelTable::hasLighting(const QString &modelId)
{
    // An absent "lighting" object or "keyEffects" list reads as an empty array, so the model
    // counts as unlit.
    return !row(modelId).value(QStringLiteral("lighting")).toObject().value(QStringLiteral("keyEffects")).toArray().isEmpty();
}

bool deviceModelTable::hasSnapTap(const QString &modelId)
{
    return row(modelId).value(QStringLiteral("snapTap")).toBool();
}

bool deviceModelTable::hasSwitchTypes(const QString &modelId)
{
    return !row(modelId).value(QStringLiteral("switchTypes")).toArray().isEmpty();
}

bool deviceModelTable::hasDeadZones(const QString &modelId)
{
    // "features" is a bit mask; a non-zero result of the bit test becomes true.
    return row(modelId).value(QStringLiteral("features")).toInt() & tovrel::protocol::status::FeatureDeadZones;
}

bool deviceModelTable::hasReportRate(const QString &modelId)
{
    return row(modelId).value(QStringLiteral("features")).toInt() & tovrel::protocol::status::FeatureReportRate;
}

bool deviceModelTable::hasGamePad(const QString &modelId)
{
    return row(modelId).value(QStringLiteral("gamePad")).toBool();
}

int deviceModelTable::gamePadMode(const QString &modelId, quint16 productId)
{
    if (!hasGamePad(modelId))
        return -1;
    const QJsonArray ids = row(modelId).value(QStringLiteral("gamePadPids")).toArray();
    for (int mode = 0; mode < ids.size(); ++mode) {
        // The ids are hexadecimal texts and their place in the list is the mode: "00ff" at index 1
        // makes product id 255 mode 1.
        if (ids.at(mode).toString().toUShort(nullptr, 16) == productId)
            return mode;
    }
    return -1;
}

bool deviceModelTable::isWireless(const QString &modelId)
{
    return row(modelId).value(QStringLiteral("wireless")).toBool();
}

bool deviceModelTable::hasProhibitSleep(const QString &modelId)
{
    return row(modelId).value(QStringLiteral("prohibitSleep")).toBool();
}

bool deviceModelTable::hasCodeLessMediaKeys(const QString &modelId)
{
    return row(modelId).value(QStringLiteral("codeLessMediaKeys")).toBool();
}

bool deviceModelTable::hasExtendedKeyCodes(const QString &modelId)
{
    return row(modelId).value(QStringLiteral("extendedKeyCodes")).toBool();
}

QString deviceModelTable::firmwareRoad(const QString &modelId)
{
    return row(modelId).value(QStringLiteral("firmwareRoad")).toString();
}
