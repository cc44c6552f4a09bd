#pragma once

#include "relaysupport.h"

#include "tovrelprotocol.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"
#include "ui/widgets/custombutton.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <functional>

// A keyboard whose keys each hold values of their own (trigger values, switch type, dead zones), so that a
// value credited to the wrong key or a placeholder sent in place of the keyboard's own shows; and the
// comparison of page, store and keyboard key by key.
namespace keyvalues {

using tovrel::test::VirtualKeyboardProcess;
namespace p = tovrel::protocol;

// Slower than half the 250 ms bound of an answer.
constexpr int kSlowAnswerMs = 150;
// A whole read of a slow keyboard (about 85 keys), with room for a busy machine.
constexpr int kReadMs = 90000;
// A whole read while the keyboard answers no key question: each question waits out its bound.
constexpr int kSilentReadMs = 180000;

inline int toldTravel(int cell)
{
    return 120 + cell;
}
inline int toldQuick(int cell)
{
    return 3 + cell % 4;
}
inline QPair<int, int> toldZones(int cell)
{
    return {2 + cell % 5, 3 + cell % 4};
}
inline int toldType(int cell)
{
    return 1 + cell % 8;
}

// Trigger values of their own in every field: the four modes by cell, a release travel apart from the press
// travel where the mode has one, rapid press and release sensitivities apart but in the mode of one
// sensitivity. Another `shift` gives a keyboard whose every value differs from these.
inline QList<int> ownTrigger(int cell, int shift = 0)
{
    static const int modes[] = {0, 1, 12, 13};
    const int mode = modes[(cell + shift) % 4];
    const int press = 40 + 2 * cell + 3 * shift;
    const int rapidPress = 2 + (cell + shift) % 7;
    return {mode, press, mode == 1 || mode == 13 ? press - 15 : press, rapidPress,
            mode == 12 ? rapidPress : 3 + (cell + shift) % 5};
}

// The keyboard's state of these trigger values, switch types and dead zones (two bytes a cell).
inline QJsonObject stateOf(const std::function<QList<int>(int cell)> &trigger, const QByteArray &types,
                           const QByteArray &zones)
{
    QJsonArray triggers;
    for (int cell = 0; cell < p::kCells; ++cell) {
        QJsonArray values;
        for (int value : trigger(cell))
            values.append(value);
        triggers.append(values);
    }
    return QJsonObject{{QStringLiteral("triggers"), triggers},
                       {QStringLiteral("switchTypes"), QString::fromLatin1(types.toHex())},
                       {QStringLiteral("deadZones"), QString::fromLatin1(zones.toHex())}};
}

inline QString stateText(const QJsonObject &state)
{
    return QString::fromUtf8(QJsonDocument(state).toJson());
}

// Switch types and dead zones of their own, moved by `shift` as ownTrigger's values are.
inline QByteArray ownTypes(int shift = 0)
{
    QByteArray types;
    for (int cell = 0; cell < p::kCells; ++cell)
        types.append(char(toldType(cell + shift)));
    return types;
}
inline QByteArray ownZones(int shift = 0)
{
    QByteArray zones;
    for (int cell = 0; cell < p::kCells; ++cell)
        zones.append(char(toldZones(cell + shift).first)).append(char(toldZones(cell + shift).second));
    return zones;
}

// Light settings of the keyboard's own, none of them a default: the effect in use and its block (3.1) for the
// keys and for the side lights, moved by `shift` as ownTrigger's values are.
inline QJsonObject ownLight(bool side, int shift = 0)
{
    const int effect = (side ? 1 : 3) + shift;
    const QByteArray block =
        QByteArray::fromHex(side ? "010202a0b0c00a0b0c020000" : "030301123456654321010000");
    QByteArray own = block;
    own[0] = char(effect);
    own[3] = char(own.at(3) + shift);
    return QJsonObject{
        {QStringLiteral("current"), effect},
        {QStringLiteral("blocks"), QJsonObject{{QString::number(effect), QString::fromLatin1(own.toHex())}}}};
}

// A keyboard whose keys differ in every field and whose lights are its own, `shift` as ownTrigger's.
inline QString everyFieldState(int shift = 0)
{
    QJsonObject state =
        stateOf([shift](int cell) { return ownTrigger(cell, shift); }, ownTypes(shift), ownZones(shift));
    state.insert(QStringLiteral("keyLight"), ownLight(false, shift));
    state.insert(QStringLiteral("sideLight"), ownLight(true, shift));
    return stateText(state);
}

// The keyboard's state; `adjust` may change its switch types and dead zones (two bytes a cell) first.
inline QString distinctState(const std::function<void(QByteArray &types, QByteArray &zones)> &adjust = {})
{
    QByteArray types = ownTypes();
    QByteArray zones = ownZones();
    if (adjust)
        adjust(types, zones);
    return stateText(stateOf(
        [](int cell) {
            return QList<int>{0, toldTravel(cell), toldTravel(cell), toldQuick(cell), toldQuick(cell)};
        },
        types, zones));
}

inline QString listText(const QList<int> &values)
{
    QStringList words;
    for (int value : values)
        words << QString::number(value);
    return words.join(QLatin1Char(' '));
}

// A TK75HE whose keys each hold values of their own.
inline VirtualKeyboardProcess *startKeyboardOfOwnValues(DevicePageFixture &fixture, const QString &tag)
{
    return fixture.startKeyboard(QStringLiteral("TK75HE"), tag, false, distinctState());
}

// Every key with a code where page, store (profile `profile`) and keyboard disagree, one line each; the keys
// the page does not know are counted in `unknown`. A key the page does not know is compared with nothing: the
// store keeps for it what the keyboard last told.
inline QStringList disagreements(VirtualKeyboardProcess *keyboard, int profile, int *unknown = nullptr)
{
    const QJsonObject state = keyboard->dumpState();
    const QJsonArray triggers = state.value(QStringLiteral("triggers")).toArray();
    const QByteArray types = QByteArray::fromHex(state.value(QStringLiteral("switchTypes")).toString().toLatin1());
    const QByteArray zones = QByteArray::fromHex(state.value(QStringLiteral("deadZones")).toString().toLatin1());
    std::list<axisTriggerKeyData> records;
    CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(relaytest::triggerStore().constData(),
                                                     QByteArray::number(profile).constData(), &records);
    QMap<int, axisTriggerKeyData> stored;
    for (const axisTriggerKeyData &record : records)
        stored.insert(record.keyCode, record);
    QStringList lines;
    int notKnown = 0;
    for (keyboardButCustom *key : relaytest::keysWithCodes()) {
        const int cell = key->getKeyPointX() * p::kColumns + key->getKeyPointY();
        const QString name = QStringLiteral("key %1 (cell %2)").arg(key->getKeyCode()).arg(cell);
        QList<int> held;
        for (const QJsonValue &value : triggers.at(cell).toArray())
            held << value.toInt();
        if (!key->isTravelKnown()) {
            ++notKnown;
        } else {
            const QList<int> shown{key->getTravelKind(), key->getTriggerTravel(), key->getReleaseTravel(),
                                   key->getQuickPress(), key->getQuickRelease()};
            if (shown != held)
                lines
                    << QStringLiteral("%1: page %2, keyboard %3").arg(name, listText(shown), listText(held));
            const axisTriggerKeyData r = stored.value(key->getKeyCode(), axisTriggerKeyData{-1, 0, 0, -1, -1, -1, -1, -1});
            const QList<int> inStore{r.selMode, r.strengthNum_L, r.strengthNum_R, r.strengthNum_QuickTrigger_L,
                                     r.strengthNum_QuickTrigger_R};
            if (inStore != held)
                lines << QStringLiteral("%1: store %2, keyboard %3").arg(name, listText(inStore), listText(held));
        }
        if (key->getAxialType() != uchar(types.at(cell)))
            lines << QStringLiteral("%1: page type %2, keyboard %3").arg(name).arg(key->getAxialType()).arg(uchar(types.at(cell)));
        if (key->getDeadZoneTop() != zones.at(2 * cell) || key->getDeadZoneBottom() != zones.at(2 * cell + 1))
            lines << QStringLiteral("%1: page zones %2 %3, keyboard %4 %5")
                         .arg(name)
                         .arg(key->getDeadZoneTop())
                         .arg(key->getDeadZoneBottom())
                         .arg(int(zones.at(2 * cell)))
                         .arg(int(zones.at(2 * cell + 1)));
    }
    if (unknown)
        *unknown = notKnown;
    return lines;
}

// Waits (bounded) until page, store and keyboard agree; the lines that still disagree otherwise.
inline QStringList settledDisagreements(VirtualKeyboardProcess *keyboard, int profile, int timeoutMs = kReadMs)
{
    QStringList lines;
    tovrel::test::waitUntil(
        [&] {
            lines = disagreements(keyboard, profile);
            return lines.isEmpty();
        },
        timeoutMs);
    return lines;
}

// The trigger page shown as the user chooses it, and one of its tabs.
inline bool showTriggerTab(DDevicePage *page, const char *tab)
{
    auto *pageTab = page->findChild<CustomButton *>(QStringLiteral("toolButton_TriggerSetting"));
    if (!pageTab || !pageTab->isVisibleTo(page) || !pageTab->isEnabled())
        return false;
    if (!page->findChild<DTriggerSettingPage *>()->isVisibleTo(page))
        pageTab->click();
    auto *button = page->findChild<DTriggerSettingPage *>()->findChild<CustomButton *>(QLatin1String(tab));
    if (!button)
        return false;
    button->click();
    return true;
}

// The "+" of one of the trigger page's entries.
inline QPushButton *plusOf(DDevicePage *page, const char *entry)
{
    auto *widget = page->findChild<QWidget *>(QLatin1String(entry));
    return widget ? widget->findChild<QPushButton *>(QStringLiteral("rightBut")) : nullptr;
}

} // namespace keyvalues
