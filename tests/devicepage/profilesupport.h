#pragma once

#include "keyvaluesacts.h"

#include "ui/mainwidget/devicePage/dprofilestore.h"

// What a profile of the trigger store holds, and whether the keyboard holds its own values, for the tests of
// profiles changed while the keyboard's own values are read.
namespace keyvalues {

// What a new profile holds for every key, and what the keyboard holds for every key after a reset.
const QList<int> kNewProfile{0, 200, 200, 1, 1};
const QList<int> kFactory{0, 200, 200, 5, 5};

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

// Every cell whose values at the keyboard are not its own (everyFieldState), with `triggers` in place of its
// own trigger values.
inline QStringList notOwnBut(VirtualKeyboardProcess *keyboard,
                             const std::function<QList<int>(int cell)> &triggers)
{
    const QJsonObject state = keyboard->dumpState();
    QStringList lines = triggersOtherThan(state, everyCell(), triggers);
    // The switch types, dead zones and lights: notOwn's lines that are not of trigger values.
    for (const QString &line : notOwn(keyboard, 0)) {
        if (!line.startsWith(QLatin1String("cell ")))
            lines << line;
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
