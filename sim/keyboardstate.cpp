/*
 * Builds the keyboard's stored settings from a model's data and turns them into JSON and back. A
 * state starts in factory(), which runs reset() and restoreFactoryTriggers() and then fills the
 * per-cell arrays that neither of them touches. That step also fixes the length of each byte array
 * and list, and mergeJson() relies on those lengths to decide which stored values fit. toJson()
 * and mergeJson() are a pair: key names, hex coding and the order inside the small arrays have to
 * change in both together.
 */
#include "sim/keyboardstate.h"

#include "sim/simmodel.h"
#include "tovrelprotocol.h"

#include <QJsonArray>

namespace p = tovrel::protocol;

namespace {
// Index 0 of the block is b6 of a light report, so block[11] is b17. Brightness starts at its
// highest step and speed in the middle, rounded down: 5 speed steps give 2.
QByteArray defaultBlock(uint8_t effect, int brightnessSteps, int speedSteps)
{
    QByteArray block(static_cast<int>(p::light::BlockSize), '\0');
    block[0] = static_cast<char>(effect);
    block[1] = static_cast<char>(brightnessSteps);
    block[2] = static_cast<char>(speedSteps / 2);
    block[3] = static_cast<char>(0xFF); // colour 1 red
    block[8] = static_cast<char>(0xFF); // colour 2 blue
    block[10] = 1;                      // full colour
    // The byte the keyboard owns; the program echoes it, so a non-zero value shows that it does.
    block[11] = static_cast<char>(0x3C);
    return block;
}

LightState defaultLight(const QVector<uint8_t> &effects, int brightnessSteps, int speedSteps,
                        uint8_t fallback)
{
    LightState light;
    // The third effect of the model is the starting one when there are at least three, otherwise
    // the first: a list of 1, 4, 7 starts with 7, a list of 1, 4 starts with 1. The fallback
    // counts only for a model without effects.
    light.currentEffect = effects.isEmpty() ? fallback : effects.value(effects.size() > 2 ? 2 : 0);
    for (uint8_t effect : effects)
        light.blocks.insert(effect, defaultBlock(effect, brightnessSteps, speedSteps));
    // True only when the effect list is empty, since otherwise the current effect came from that
    // list. Without this block currentBlock() would return an empty array instead of a full one.
    if (!light.blocks.contains(light.currentEffect))
        light.blocks.insert(light.currentEffect,
                            defaultBlock(light.currentEffect, brightnessSteps, speedSteps));
    return light;
}

// JSON object keys are strings, so the effect id is written as a decimal number, which
// lightFromJson() parses back.
QJsonObject lightToJson(const LightState &light)
{
    QJsonObject blocks;
    for (auto it = light.blocks.begin(); it != light.blocks.end(); ++it)
        blocks.insert(QString::number(it.key()), QString::fromLatin1(it.value().toHex()));
    return QJsonObject{{QStringLiteral("current"), light.currentEffect}, {QStringLiteral("blocks"), blocks}};
}

// Stored blocks are laid over those already in the map: an effect the file does not mention keeps
// its block, and a block of another length is skipped without stopping the rest.
void lightFromJson(const QJsonObject &json, LightState *light)
{
    if (json.isEmpty())
        return;
    light->currentEffect =
        static_cast<uint8_t>(json.value(QStringLiteral("current")).toInt(light->currentEffect));
    const QJsonObject blocks = json.value(QStringLiteral("blocks")).toObject();
    for (auto it = blocks.begin(); it != blocks.end(); ++it) {
        const QByteArray block = QByteArray::fromHex(it.value().toString().toLatin1());
        if (block.size() == static_cast<int>(p::light::BlockSize))
            light->blocks.insert(it.key().toInt(), block);
    }
}

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// Takes the stored bytes only when they have the expected size.
void readBlob(const QJsonObject &json, const char *name, QByteArray *target)
{
    // The target's present length is the expected one, so it must be sized before the call. The 20
    // x 4 SnapTap bytes, for example, need 160 hex digits; a missing name decodes to no bytes and
    // leaves them as they were.
    const QByteArray bytes = QByteArray::fromHex(json.value(QLatin1String(name)).toString().toLatin1());
    if (bytes.size() == target->size())
        *target = bytes;
}

// Empty slots are written too, because a slot is known only by its position in the array.
QJsonArray blobList(const QVector<QByteArray> &list)
{
    QJsonArray array;
    for (const QByteArray &bytes : list)
        array.append(hex(bytes));
    return array;
}

void readBlobList(const QJsonObject &json, const char *name, QVector<QByteArray> *list)
{
    const QJsonArray array = json.value(QLatin1String(name)).toArray();
    // The list keeps its own length: surplus stored entries are ignored, and a short array leaves
    // the remaining slots alone. An entry of the wrong size is passed over while the later ones
    // are still read.
    for (int i = 0; i < list->size() && i < array.size(); ++i) {
        const QByteArray bytes = QByteArray::fromHex(array.at(i).toString().toLatin1());
        if (bytes.size() == (*list)[i].size())
            (*list)[i] = bytes;
    }
}
} // namespace

// Fields set neither here nor in the two calls, such as reportRate and antiShake, keep the initial
// values from the class declaration.
KeyboardState KeyboardState::factory(const SimModel &model)
{
    KeyboardState state;
    state.firmwareVersion = model.firmwareVersion;
    state.reset(model);
    state.restoreFactoryTriggers(model);
    state.switchTypes = QByteArray(p::kCells, static_cast<char>(model.defaultSwitchType));
    state.deadZones = QByteArray(2 * p::kCells, 5);
    state.calibrated = QByteArray(p::kCells, '\0');
    return state;
}

// Also run on its own for a reset, so settings that must outlive one belong in factory() instead.
// snapTapOn, snapTapToggleKeys and gamePadMode are left alone here as well.
void KeyboardState::reset(const SimModel &model)
{
    keyTables[0] = model.keyTable.entries();
    // Both layers start with the same entries, so a key does the same on the Fn layer until that
    // table is changed.
    keyTables[1] = keyTables[0];
    macroSlots = QVector<QByteArray>(p::onboard::MacroSlots, QByteArray(p::onboard::MacroSlotSize, '\0'));
    advancedSlots =
        QVector<QByteArray>(p::onboard::AdvancedSlots, QByteArray(p::onboard::AdvancedSlotSize, '\0'));
    snapTapPairs = QByteArray(4 * p::onboard::SnapTapPairs, '\0');
    resetLighting(model);
    lightSleepSeconds = 600;
    keyboardSleepSeconds = 1800;
    noSleep = 0;
    std::fill(std::begin(lockOptions), std::end(lockOptions), 0);
    winLockActive = false;
}

void KeyboardState::resetLighting(const SimModel &model)
{
    keyLight =
        defaultLight(model.keyEffects, model.keyBrightnessSteps, model.keySpeedSteps, p::light::StaticEffect);
    sideLight =
        defaultLight(model.sideEffects, model.sideBrightnessSteps, model.sideSpeedSteps, p::light::SideOff);
    // The first custom table starts with all channels full, the second with all at zero, and the
    // first is selected.
    customTables[0] = QByteArray(3 * p::kCells, static_cast<char>(0xFF));
    customTables[1] = QByteArray(3 * p::kCells, '\0');
    customSlot = 0;
}

void KeyboardState::restoreFactoryTriggers(const SimModel &model)
{
    TriggerValues factory;
    // Half the travel in whole device steps: a maximum of 35 gives 17. Mode and the rapid values
    // come from the defaults in TriggerValues.
    factory.press = model.travelMaximum / 2;
    factory.release = model.travelMaximum / 2;
    triggers = QVector<TriggerValues>(p::kCells, factory);
}

QJsonObject KeyboardState::toJson() const
{
    QJsonArray triggerList;
    // The five numbers have no names in the file; mergeJson() reads them back by this position.
    for (const TriggerValues &t : triggers)
        triggerList.append(QJsonArray{t.mode, t.press, t.release, t.rapidPress, t.rapidRelease});
    return QJsonObject{
        {QStringLiteral("serial"), serial},
        {QStringLiteral("firmwareVersion"), firmwareVersion},
        {QStringLiteral("keyTableDefault"), hex(keyTables[0])},
        {QStringLiteral("keyTableFn"), hex(keyTables[1])},
        {QStringLiteral("macroSlots"), blobList(macroSlots)},
        {QStringLiteral("advancedSlots"), blobList(advancedSlots)},
        {QStringLiteral("snapTapPairs"), hex(snapTapPairs)},
        {QStringLiteral("snapTapOn"), snapTapOn},
        {QStringLiteral("snapTapToggleKeys"), QJsonArray{snapTapToggleKeys[0], snapTapToggleKeys[1]}},
        {QStringLiteral("triggers"), triggerList},
        {QStringLiteral("switchTypes"), hex(switchTypes)},
        {QStringLiteral("deadZones"), hex(deadZones)},
        {QStringLiteral("calibrated"), hex(calibrated)},
        {QStringLiteral("reportRate"), reportRate},
        {QStringLiteral("antiShake"), antiShake},
        {QStringLiteral("keyLight"), lightToJson(keyLight)},
        {QStringLiteral("sideLight"), lightToJson(sideLight)},
        {QStringLiteral("customTables"), QJsonArray{hex(customTables[0]), hex(customTables[1])}},
        {QStringLiteral("customSlot"), customSlot},
        {QStringLiteral("sleep"), QJsonArray{lightSleepSeconds, keyboardSleepSeconds, noSleep}},
        {QStringLiteral("lockOptions"),
         QJsonArray{lockOptions[0], lockOptions[1], lockOptions[2], lockOptions[3]}},
        {QStringLiteral("winLockActive"), winLockActive},
        {QStringLiteral("gamePadMode"), gamePadMode},
    };
}

// Needs a state that factory() has already sized. On a default-constructed one the arrays and
// lists are empty, so no stored blob or trigger would be accepted.
void KeyboardState::mergeJson(const QJsonObject &json)
{
    serial = json.value(QStringLiteral("serial")).toString(serial);
    firmwareVersion = json.value(QStringLiteral("firmwareVersion")).toString(firmwareVersion);
    readBlob(json, "keyTableDefault", &keyTables[0]);
    readBlob(json, "keyTableFn", &keyTables[1]);
    readBlobList(json, "macroSlots", &macroSlots);
    readBlobList(json, "advancedSlots", &advancedSlots);
    readBlob(json, "snapTapPairs", &snapTapPairs);
    snapTapOn = json.value(QStringLiteral("snapTapOn")).toBool(snapTapOn);
    const QJsonArray toggles = json.value(QStringLiteral("snapTapToggleKeys")).toArray();
    for (int i = 0; i < 2 && i < toggles.size(); ++i)
        snapTapToggleKeys[i] = static_cast<uint8_t>(toggles.at(i).toInt());
    const QJsonArray triggerList = json.value(QStringLiteral("triggers")).toArray();
    for (int i = 0; i < triggers.size() && i < triggerList.size(); ++i) {
        const QJsonArray t = triggerList.at(i).toArray();
        // A trigger is taken whole or not at all; an entry without exactly five values leaves that
        // cell's settings in place.
        if (t.size() == 5)
            triggers[i] = {static_cast<uint8_t>(t.at(0).toInt()), t.at(1).toInt(), t.at(2).toInt(),
                           t.at(3).toInt(), t.at(4).toInt()};
    }
    readBlob(json, "switchTypes", &switchTypes);
    readBlob(json, "deadZones", &deadZones);
    readBlob(json, "calibrated", &calibrated);
    reportRate = static_cast<uint8_t>(json.value(QStringLiteral("reportRate")).toInt(reportRate));
    antiShake = static_cast<uint8_t>(json.value(QStringLiteral("antiShake")).toInt(antiShake));
    lightFromJson(json.value(QStringLiteral("keyLight")).toObject(), &keyLight);
    lightFromJson(json.value(QStringLiteral("sideLight")).toObject(), &sideLight);
    // readBlobList() works on a QVector while the member is a plain array, so the tables go
    // through a copy. The copies carry the current sizes, and a rejected table is written back
    // unchanged.
    QVector<QByteArray> tables{customTables[0], customTables[1]};
    readBlobList(json, "customTables", &tables);
    customTables[0] = tables[0];
    customTables[1] = tables[1];
    // The mask keeps the slot a valid index into the two custom tables: a stored 3 becomes 1, a
    // stored 2 becomes 0.
    customSlot = static_cast<uint8_t>(json.value(QStringLiteral("customSlot")).toInt(customSlot) & 1);
    const QJsonArray sleep = json.value(QStringLiteral("sleep")).toArray();
    // The three sleep values are accepted only together, unlike the lock options below, where a
    // shorter array still sets the first ones.
    if (sleep.size() == 3) {
        lightSleepSeconds = sleep.at(0).toInt();
        keyboardSleepSeconds = sleep.at(1).toInt();
        noSleep = static_cast<uint8_t>(sleep.at(2).toInt());
    }
    const QJsonArray locks = json.value(QStringLiteral("lockOptions")).toArray();
    for (int i = 0; i < 4 && i < locks.size(); ++i)
        lockOptions[i] = static_cast<uint8_t>(locks.at(i).toInt());
    winLockActive = json.value(QStringLiteral("winLockActive")).toBool(winLockActive);
    gamePadMode = static_cast<uint8_t>(json.value(QStringLiteral("gamePadMode")).toInt(gamePadMode));
}
