#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QVector>
#include <cstdint>

class SimModel;

// One key's trigger settings, in device steps.
struct TriggerValues
{
    uint8_t mode = 0;
    int press = 0;
    int release = 0;
    int rapidPress = 5;
    int rapidRelease = 5;
};

// One lighting side (key lights or side lights): the current effect and the 12-byte configuration block
// (b6 ... b17 of the light reports) stored per effect id.
struct LightState
{
    uint8_t currentEffect = 0;
    QMap<int, QByteArray> blocks;

    QByteArray currentBlock() const { return blocks.value(currentEffect); }
};

// The keyboard's onboard memory: everything that survives a power cycle, saved in the state file.
class KeyboardState
{
public:
    // Factory state of a model.
    static KeyboardState factory(const SimModel &model);

    // Restores what reset restores (key tables, macros, advanced keys, SnapTap pairs, lighting, sleep
    // times, lock options); trigger values, switch types, dead zones, calibration, rates, serial and
    // identity stay.
    void reset(const SimModel &model);
    void restoreFactoryTriggers(const SimModel &model);

    QJsonObject toJson() const;
    // Reads what `json` holds over the factory state; fields that are missing or malformed keep their
    // factory value, so an old or damaged file never stops the keyboard.
    void mergeJson(const QJsonObject &json);

    QString serial;
    QString firmwareVersion;
    QByteArray keyTables[2];           // layer 0 and layer 2: 132 entries of 4 bytes
    QVector<QByteArray> macroSlots;    // 10 x 256
    QVector<QByteArray> advancedSlots; // 40 x 50
    QByteArray snapTapPairs;           // 20 x 4
    bool snapTapOn = false;
    uint8_t snapTapToggleKeys[2] = {0, 0};
    QVector<TriggerValues> triggers; // per cell
    QByteArray switchTypes;          // per cell
    QByteArray deadZones;            // per cell: top, bottom
    QByteArray calibrated;           // per cell: 0 / 1
    uint8_t reportRate = 1;
    uint8_t antiShake = 0;
    LightState keyLight;
    LightState sideLight;
    QByteArray customTables[2]; // 132 RGB
    uint8_t customSlot = 0;
    int lightSleepSeconds = 600;
    int keyboardSleepSeconds = 1800;
    uint8_t noSleep = 0;
    uint8_t lockOptions[4] = {0, 0, 0, 0}; // Win, Shift+Tab, Alt+F4, Alt+Tab
    bool winLockActive = false;
    uint8_t gamePadMode = 0;

private:
    void resetLighting(const SimModel &model);
};
