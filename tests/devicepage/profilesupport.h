#pragma once

#include "keyvaluesacts.h"

#include "ui/mainwidget/devicePage/dprofilestore.h"

// What a profile of the trigger store holds, and whether the keyboard holds its own values, for the tests of
// profiles changed while the keyboard's own values are read.
namespace keyvalues {

// What a new profile holds for every key, and what the keyboard holds for every key after a reset.
const QList<int> kNewProfile{0, 200, 200, 1, 1};
const QList<int> kFactory{0, 200, 200, 5, 5};

inline QList<int> recordValues(const axisTriggerKeyData &r)
{
    return {r.selMode, r.strengthNum_L, r.strengthNum_R, r.strengthNum_QuickTrigger_L,
            r.strengthNum_QuickTrigger_R};
}

// The records of a profile of the trigger store, by cell.
inline QMap<int, QList<int>> storedRecords(int profile)
{
    std::list<axisTriggerKeyData> records;
    CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(triggerStore().constData(),
                                                     QByteArray::number(profile).constData(), &records);
    QMap<int, QList<int>> byCell;
    for (const axisTriggerKeyData &r : records)
        byCell.insert(r.row * p::kColumns + r.column, recordValues(r));
    return byCell;
}

// The cells of a profile of the store that do not hold `expected(cell)`, one line each; a profile without a
// record for every key says so.
inline QStringList storedOtherThan(int profile, const std::function<QList<int>(int cell)> &expected)
{
    const QMap<int, QList<int>> stored = storedRecords(profile);
    QStringList lines;
    if (stored.size() != keysWithCodes().size())
        lines << QStringLiteral("profile %1 holds %2 records for %3 keys")
                     .arg(profile)
                     .arg(stored.size())
                     .arg(keysWithCodes().size());
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (it.value() != expected(it.key()))
            lines << QStringLiteral("profile %1 cell %2: %3")
                         .arg(profile)
                         .arg(it.key())
                         .arg(listText(it.value()));
    }
    return lines;
}

// The cells of `cells` whose trigger values at the keyboard are not `expected(cell)`.
inline QStringList triggersOtherThan(const QJsonObject &state, const QList<int> &cells,
                                     const std::function<QList<int>(int cell)> &expected)
{
    const QJsonArray triggers = state.value(QStringLiteral("triggers")).toArray();
    QStringList lines;
    for (int cell : cells) {
        QList<int> held;
        for (const QJsonValue &value : triggers.at(cell).toArray())
            held << value.toInt();
        if (held != expected(cell))
            lines << QStringLiteral("cell %1 trigger %2").arg(cell).arg(listText(held));
    }
    return lines;
}

// The cells of `cells` whose trigger values at the keyboard are not the ones it was given with `shift`
// (everyFieldState).
inline QStringList notOwnTriggers(const QJsonObject &state, const QList<int> &cells, int shift = 0)
{
    return triggersOtherThan(state, cells, [shift](int cell) { return ownTrigger(cell, shift); });
}

inline QList<int> everyCell()
{
    QList<int> cells;
    for (int cell = 0; cell < p::kCells; ++cell)
        cells << cell;
    return cells;
}

// The cells of the keys with codes.
inline QList<int> cellsOfKeys()
{
    QList<int> cells;
    for (keyboardButCustom *key : keysWithCodes())
        cells << key->getKeyPointX() * p::kColumns + key->getKeyPointY();
    return cells;
}

// Every cell whose values at the keyboard are not the ones it was given with `shift`; `triggers` replaces
// the keyboard's own trigger values where given.
inline QStringList notOwn(VirtualKeyboardProcess *keyboard, int shift,
                          const std::function<QList<int>(int cell)> &triggers = {})
{
    const QJsonObject state = keyboard->dumpState();
    const QByteArray types =
        QByteArray::fromHex(state.value(QStringLiteral("switchTypes")).toString().toLatin1());
    const QByteArray zones =
        QByteArray::fromHex(state.value(QStringLiteral("deadZones")).toString().toLatin1());
    QStringList lines = triggers ? triggersOtherThan(state, everyCell(), triggers)
                                 : notOwnTriggers(state, everyCell(), shift);
    if (types != ownTypes(shift))
        lines << QStringLiteral("switch types %1").arg(QString::fromLatin1(types.toHex()));
    if (zones != ownZones(shift))
        lines << QStringLiteral("dead zones %1").arg(QString::fromLatin1(zones.toHex()));
    // The effect in use and its settings, of the keys and of the side lights.
    for (const bool side : {false, true}) {
        const QJsonObject own = ownLight(side, shift);
        const QJsonObject held = state.value(QLatin1String(side ? "sideLight" : "keyLight")).toObject();
        const QString effect = QString::number(own.value(QStringLiteral("current")).toInt());
        const QString ownBlock = own.value(QStringLiteral("blocks")).toObject().value(effect).toString();
        const QString heldBlock = held.value(QStringLiteral("blocks")).toObject().value(effect).toString();
        if (held.value(QStringLiteral("current")).toInt() != own.value(QStringLiteral("current")).toInt() ||
            heldBlock != ownBlock)
            lines << QStringLiteral("%1 light: effect %2, block %3")
                         .arg(QLatin1String(side ? "side" : "key"))
                         .arg(held.value(QStringLiteral("current")).toInt())
                         .arg(heldBlock);
    }
    return lines;
}

inline QString linesText(const QStringList &lines)
{
    return QStringLiteral("%1: %2").arg(lines.size()).arg(lines.mid(0, 12).join(QStringLiteral("; ")));
}

inline QComboBox *profileBox(DDevicePage *page)
{
    return page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
}

} // namespace keyvalues
