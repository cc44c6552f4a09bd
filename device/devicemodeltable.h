#pragma once

#include <QJsonObject>
#include <QString>

// The per-model capability rows the device link needs, read once from the embedded model table. A model
// that is not in the table has none of the capabilities.
class deviceModelTable
{
public:
    static bool isMagnetic(const QString &modelId);
    static bool hasSideLights(const QString &modelId);
    // Packets of one colour frame: 8 for the keys, then the side LEDs in packets of 18 (33 LEDs without
    // side lights, the model's own count or 45 with them).
    // Side LEDs in a wired colour frame; the light queue's frame size follows from it.
    static int sideStreamLeds(const QString &modelId, bool sideLightsPresent);
    static int lightFramePackets(const QString &modelId, bool sideLightsPresent);
    // The one kind of keyboard whose status report carries its working mode.
    static bool reportsWorkingMode(const QString &modelId);
    // Models whose keys light up (the lighting tab of the device page).
    static bool hasLighting(const QString &modelId);
    static bool hasSnapTap(const QString &modelId);
    // Magnetic models whose keyboards offer switch types, per-key dead zones, a report-rate setting.
    static bool hasSwitchTypes(const QString &modelId);
    static bool hasDeadZones(const QString &modelId);
    static bool hasReportRate(const QString &modelId);
    // Models with a game-pad mode, and the mode (0 off, 1 Xbox 360, 2 classical) whose product id the
    // keyboard announces; -1 for a product id that is none of them or a model without the mode.
    static bool hasGamePad(const QString &modelId);
    static int gamePadMode(const QString &modelId, quint16 productId);
    // Models with a battery, which may also run over a 2.4G receiver.
    static bool isWireless(const QString &modelId);
    // Models that can be kept from sleeping (the performance page's prohibit-sleep switch).
    static bool hasProhibitSleep(const QString &modelId);
    // Onboard key tables: code-0 cells at list positions 16 to 21 carry media and light keys; key codes of
    // 255 and above are kept (low byte) instead of becoming 255.
    static bool hasCodeLessMediaKeys(const QString &modelId);
    static bool hasExtendedKeyCodes(const QString &modelId);
    // Where the model's firmware comes from: "embedded", "download", "chipvendor"; empty when unknown.
    static QString firmwareRoad(const QString &modelId);
    // The model's product name; empty when unknown.
    static QString name(const QString &modelId);

private:
    static QJsonObject row(const QString &modelId);
};
