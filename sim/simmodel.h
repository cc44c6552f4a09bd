#pragma once

#include "sim/factorykeytable.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

// The capability rows of one model as the virtual keyboard needs them, read from the model table, and
// the factory key table built from the model's key layout file.
class SimModel
{
public:
    // The model `id` of the table the device library uses; false (and `error` set) when it is unknown.
    static bool load(const QString &id, SimModel *model, QString *error);
    static bool loadFromFile(const QString &tablePath, const QString &id, SimModel *model, QString *error);

    QString id;
    QString name;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t receiverProductId = 0;
    uint16_t bootloaderVendorId = 0;
    uint16_t bootloaderProductId = 0;
    // chip family, number, device class, customer; the version is the keyboard's state
    QStringList identityFields;
    QString firmwareVersion;
    QString firmwareBuild;
    QVector<uint8_t> keyEffects;
    int keySpeedSteps = 0;
    int keyBrightnessSteps = 0;
    QVector<uint8_t> sideEffects;
    int sideSpeedSteps = 0;
    int sideBrightnessSteps = 0;
    int sideStreamLeds = 33;
    bool magnetic = false;
    int travelMaximum = 0;
    int travelUnit = 0;
    int travelThird = 0;
    int travelMinimum = 0;
    QVector<uint8_t> switchTypes;
    uint8_t defaultSwitchType = 0;
    uint8_t features = 0;
    bool snapTap = false;
    bool gamePad = false;
    // The product id announced in each game-pad mode (off, Xbox 360, classical); empty: always productId.
    QVector<uint16_t> gamePadProductIds;
    bool wireless = false;
    // Its status report carries the working mode; other models leave that byte 0.
    bool reportsWorkingMode = false;
    FactoryKeyTable keyTable; // from the model's key layout file

    bool hasSideLights() const { return !sideEffects.isEmpty(); }
    // The wired product id of a keyboard in that game-pad mode.
    uint16_t wiredProductId(int gamePadMode) const;
};
