#pragma once

#include "keyvaluesupport.h"

#include "ui/mainwidget/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingcustomcontrol.h"

#include <QtTest>

// What the user does on Q while the keyboard's values are read, and what Q and the other keys hold afterwards.
namespace keyvalues {

using namespace relaytest;

// What the user does during a read.
enum class Act { Click, Travel, QuickTrigger, DeadZone, SwitchType, KeyFunction };

// Rows of a test table: one per act during the read named `read`.
inline void addActRows(const QString &read, const QList<Act> &acts)
{
    static const QMap<Act, const char *> names{{Act::Click, "a key clicked"},
                                               {Act::Travel, "a travel raised"},
                                               {Act::QuickTrigger, "quick trigger ticked"},
                                               {Act::DeadZone, "a dead zone raised"},
                                               {Act::SwitchType, "a switch type chosen"},
                                               {Act::KeyFunction, "a key function given"}};
    for (Act act : acts)
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(read, QLatin1String(names.value(act))))) << read << int(act);
}

// The one-key queries (0x29 selector 5) the keyboard received.
inline int keyQueries(VirtualKeyboardProcess *keyboard)
{
    return countReceived(keyboard, p::out::Trigger, p::trigger::Selector, p::trigger::KeyQuery);
}

inline QByteArray profileFile()
{
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getXmlProfilePath(path);
    return QByteArray(path);
}

// The function the store holds for Q in profile 1, empty without one.
inline QByteArray functionOfQ()
{
    keyOperateInfo info{};
    if (!CTovrelXML_SelectProFileKeyOperateInfo(profileFile().constData(), "1", "20", &info))
        return {};
    return QByteArray(info.type) + ' ' + QByteArray(info.value);
}

// Waits (bounded) until the page lets the user change `control` on top of the values the keyboard told for the
// key shown: the travel entries show its travel, no dash (a key shown without values takes a change too, as
// values of its own), and the dead-zone ones take no change while its zones are not known.
inline bool offered(QWidget *control)
{
    QWidget *page = control;
    while (page && !qobject_cast<DTriggerSettingPage *>(page))
        page = page->parentWidget();
    auto *travel = page ? page->findChild<QWidget *>(QStringLiteral("widget_TriggerTravel")) : nullptr;
    auto *entry = travel ? travel->findChild<DTriggerSettingCustomControl *>() : nullptr;
    return control && tovrel::test::waitUntil(
                          [control, entry] {
                              return control->isEnabled() && (!entry || entry->text() != QString(QChar(0x2013)));
                          },
                          kReadMs);
}

// Brings up what the user does `act` on Q with, once the page offers it, and returns the act itself, which
// runs no event loop; none when the page offered no way to.
inline std::function<bool()> readyToActOnQ(DDevicePage *page, Act act)
{
    switch (act) {
    case Act::Click:
        if (!showTriggerTab(page, "toolButton_Travel"))
            return {};
        return [page] {
            clickKey(page, kQ);
            return true;
        };
    case Act::Travel: {
        if (!showTriggerTab(page, "toolButton_Travel"))
            return {};
        clickKey(page, kQ);
        QPushButton *plus = plusOf(page, "widget_TriggerTravel");
        if (!offered(plus))
            return {};
        return [plus] {
            for (int i = 0; i < 3; ++i)
                plus->click();
            return true;
        };
    }
    case Act::QuickTrigger: {
        if (!showTriggerTab(page, "toolButton_Travel"))
            return {};
        clickKey(page, kQ);
        auto *quick = page->findChild<QCheckBox *>(QStringLiteral("checkBox_QuickTrigger"));
        if (!offered(quick))
            return {};
        return [quick] {
            quick->click();
            return quick->isChecked();
        };
    }
    case Act::DeadZone: {
        if (!showTriggerTab(page, "toolButton_DeadZone"))
            return {};
        clickKey(page, kQ);
        QPushButton *plus = plusOf(page, "widget_DeadZone_Top");
        if (!offered(plus))
            return {};
        return [plus] {
            plus->click();
            plus->click();
            return true;
        };
    }
    case Act::SwitchType:
        if (!showTriggerTab(page, "toolButton_Axial"))
            return {};
        clickKey(page, kQ);
        return [] {
            // The HH1 entry of the list, as its click tells the page.
            emit DDataManager::instance()->sigMagneticSwitchKeysAxialType(2, 34);
            return true;
        };
    case Act::KeyFunction:
        return [] {
            // As the key-function pages store a function: the old one removed, the new one added.
            CTovrelXML_DeleteProFileMacroWithKeyInfoItem(profileFile().constData(), "1", "20", "Q");
            return CTovrelXML_AddProFileMacroWithKeyInfoItem(profileFile().constData(), "1", "20", "Q", "6",
                                                             "0", "0", "205");
        };
    }
    return {};
}

// Does `act` on Q as the user does, once the page offers it; false when the page offered no way to.
inline bool actOnQ(DDevicePage *page, Act act)
{
    const std::function<bool()> acting = readyToActOnQ(page, act);
    return acting && acting();
}

// What Q holds after `act` on top of `told`, the values the keyboard held for it before (trigger values,
// switch type, dead zones); checked at the keyboard and on the page.
inline void verifyQ(VirtualKeyboardProcess *keyboard, Act act, const QList<int> &toldTrigger, int toldTypeOfQ,
                    QPair<int, int> toldZonesOfQ)
{
    const int cell = cellOf(kQ);
    const QList<int> trigger = triggerOf(keyboard, cell);
    const QByteArray types = stateBytes(keyboard, "switchTypes");
    const QByteArray zones = stateBytes(keyboard, "deadZones");
    switch (act) {
    case Act::Travel:
        QCOMPARE(trigger.value(1), toldTrigger.value(1) + 3);
        QCOMPARE(keyOf(kQ)->getTriggerTravel(), toldTrigger.value(1) + 3);
        break;
    case Act::QuickTrigger:
        QCOMPARE(trigger.value(0), 12);
        QCOMPARE(trigger.value(1), toldTrigger.value(1));
        break;
    case Act::DeadZone:
        QCOMPARE((QList<int>{zones.at(2 * cell), zones.at(2 * cell + 1)}),
                 (QList<int>{toldZonesOfQ.first + 2, toldZonesOfQ.second}));
        break;
    case Act::SwitchType:
        QCOMPARE(int(types.at(cell)), 2);
        Q_UNUSED(toldTypeOfQ)
        break;
    case Act::Click:
        QCOMPARE(trigger, toldTrigger);
        break;
    case Act::KeyFunction:
        QCOMPARE(functionOfQ(), QByteArray("6 205"));
        break;
    }
}

// Every key but Q holds what the keyboard told for it: `expectedTrigger(cell)` and its own tables.
inline void verifyOthersUntouched(VirtualKeyboardProcess *keyboard, const std::function<QList<int>(int)> &expectedTrigger,
                                  const std::function<QPair<int, int>(int)> &expectedZones)
{
    const QJsonObject state = keyboard->dumpState();
    const QJsonArray triggers = state.value(QStringLiteral("triggers")).toArray();
    const QByteArray types = QByteArray::fromHex(state.value(QStringLiteral("switchTypes")).toString().toLatin1());
    const QByteArray zones = QByteArray::fromHex(state.value(QStringLiteral("deadZones")).toString().toLatin1());
    QStringList changed;
    for (int cell = 0; cell < p::kCells; ++cell) {
        if (cell == cellOf(kQ))
            continue;
        QList<int> held;
        for (const QJsonValue &value : triggers.at(cell).toArray())
            held << value.toInt();
        if (held != expectedTrigger(cell))
            changed << QStringLiteral("cell %1 trigger %2").arg(cell).arg(listText(held));
        if (uchar(types.at(cell)) != toldType(cell))
            changed << QStringLiteral("cell %1 type %2").arg(cell).arg(uchar(types.at(cell)));
        const QPair<int, int> zone(zones.at(2 * cell), zones.at(2 * cell + 1));
        if (zone != expectedZones(cell))
            changed << QStringLiteral("cell %1 zones %2 %3").arg(cell).arg(zone.first).arg(zone.second);
    }
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("%1 values changed at the keyboard: %2")
                                               .arg(changed.size())
                                               .arg(changed.mid(0, 12).join(QStringLiteral("; ")))));
}

inline bool openedSlowly(DevicePageFixture &fixture, VirtualKeyboardProcess *keyboard,
                         int timeoutMs = kReadMs)
{
    return tovrel::test::waitUntil(
        [&] {
            return fixture.page() && !fixture.page()->isOpeningKeyboard() &&
                   fixture.page()->currentHidPath() == keyboard->devicePath();
        },
        timeoutMs);
}

// The page opens the keyboard while it answers no key question, so that every key is left without values
// for the trigger page to ask again; it answers again once the opening is over. (A keyboard that answers
// again during the read is asked at once for the keys it left unanswered.)
inline DDevicePage *openedWithoutAnswers(DevicePageFixture &fixture, VirtualKeyboardProcess *keyboard)
{
    if (!keyboard->commandOk(QStringLiteral("key-query-answers off")))
        return nullptr;
    fixture.startPage();
    const bool opened = openedSlowly(fixture, keyboard, kSilentReadMs);
    return keyboard->commandOk(QStringLiteral("key-query-answers on")) && opened ? fixture.page() : nullptr;
}

// Has `probe` do `action` during the read of the opening the test starts next: once the page lists Q and the
// keyboard was asked `queries` keys' values. The probe is made from the event loop the start runs.
inline void actDuringTheOpening(std::unique_ptr<WhenProbe> &probe, DevicePageFixture &fixture,
                                VirtualKeyboardProcess *keyboard, int queries, const std::function<void()> &action)
{
    QTimer::singleShot(0, [&probe, &fixture, keyboard, queries, action] {
        probe = std::make_unique<WhenProbe>(
            [&fixture, keyboard, queries] { return fixture.page() && keyOf(kQ) && keyQueries(keyboard) >= queries; },
            action);
    });
}

// The trigger travel raised on Q with every key selected, as the user does during a read: what the page knew
// then and what it showed after.
struct RaisedForAll
{
    // The last key of the read, not told yet when the change was made.
    int late = 0;
    bool lateUnknown = false;
    // The keys told when the change was made; they take the values the page shows for Q (`applied`).
    QList<int> told;
    QList<int> applied;
    // Q's travel after the change.
    int set = -1;
};

inline void raiseTravelForAllOnQ(DDevicePage *page, RaisedForAll *raised)
{
    QVERIFY(showTriggerTab(page, "toolButton_Travel"));
    clickKey(page, kQ);
    QPushButton *plus = plusOf(page, "widget_TriggerTravel");
    QVERIFY(offered(plus));
    // Every key joins the selection; Q stays the key shown.
    pictureOf(page)->selectKeysInArea(0, 0, 100000, 100000);
    raised->late = keysWithCodes().last()->getKeyCode();
    raised->lateUnknown = !keyOf(raised->late)->isTravelKnown();
    for (keyboardButCustom *key : keysWithCodes()) {
        if (key->isTravelKnown())
            raised->told << key->getKeyCode();
    }
    plus->click();
    const keyboardButCustom *q = keyOf(kQ);
    raised->set = q->getTriggerTravel();
    raised->applied = {q->getTravelKind(), q->getTriggerTravel(), q->getReleaseTravel(), q->getQuickPress(),
                       q->getQuickRelease()};
}

// The keyboard opened, from its row when the page shows another one.
inline bool shownFromItsRow(DevicePageFixture &fixture, VirtualKeyboardProcess *keyboard)
{
    if (!tovrel::test::waitUntil([&] { return !fixture.page()->isOpeningKeyboard(); }, kReadMs))
        return false;
    if (fixture.page()->currentHidPath() != keyboard->devicePath())
        QTest::mouseClick(DevicePageFixture::rowOf(fixture.page(), keyboard), Qt::LeftButton);
    return openedSlowly(fixture, keyboard);
}

// The program ends and starts again; the keyboard, answering at once now, is shown from its row.
inline bool startedAgain(DevicePageFixture &fixture, VirtualKeyboardProcess *keyboard)
{
    fixture.closePage();
    if (!keyboard->setAnswerDelay(0))
        return false;
    fixture.startPage();
    return shownFromItsRow(fixture, keyboard);
}

// After the read: page, store and keyboard agree key by key, Q holds the user's change on top of `toldOfQ`,
// every other key what it held; and the same after the program starts again.
inline void verifyAfterReadAndAgain(DevicePageFixture &fixture, VirtualKeyboardProcess *keyboard, Act act,
                                    const QList<int> &toldOfQ, const std::function<QList<int>(int)> &othersTrigger,
                                    const std::function<QPair<int, int>(int)> &othersZones)
{
    const int cellQ = cellOf(kQ);
    for (const bool restarted : {false, true}) {
        if (restarted)
            QVERIFY(startedAgain(fixture, keyboard));
        const QStringList lines = settledDisagreements(keyboard, 1);
        QVERIFY2(lines.isEmpty(), qPrintable(lines.mid(0, 12).join(QStringLiteral("; "))));
        verifyQ(keyboard, act, toldOfQ, toldType(cellQ), toldZones(cellQ));
        if (QTest::currentTestFailed())
            return;
        verifyOthersUntouched(keyboard, othersTrigger, othersZones);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(keyboard->protocolErrors(), 0);
    }
}

// Trigger values as the store keeps them, and the keys whose values at the keyboard are not its own.
inline QList<int> recordValues(const axisTriggerKeyData &r)
{
    return {r.selMode, r.strengthNum_L, r.strengthNum_R, r.strengthNum_QuickTrigger_L,
            r.strengthNum_QuickTrigger_R};
}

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

// The cells of `cells` whose trigger values at the keyboard are not the ones it was given with `shift`
// (everyFieldState).
inline QStringList notOwnTriggers(const QJsonObject &state, const QList<int> &cells, int shift = 0)
{
    const QJsonArray triggers = state.value(QStringLiteral("triggers")).toArray();
    QStringList lines;
    for (int cell : cells) {
        QList<int> held;
        for (const QJsonValue &value : triggers.at(cell).toArray())
            held << value.toInt();
        if (held != ownTrigger(cell, shift))
            lines << QStringLiteral("cell %1 trigger %2").arg(cell).arg(listText(held));
    }
    return lines;
}

// Every cell whose values at the keyboard are not the ones it was given with `shift`.
inline QStringList notOwn(VirtualKeyboardProcess *keyboard, int shift)
{
    const QJsonObject state = keyboard->dumpState();
    const QByteArray types =
        QByteArray::fromHex(state.value(QStringLiteral("switchTypes")).toString().toLatin1());
    const QByteArray zones =
        QByteArray::fromHex(state.value(QStringLiteral("deadZones")).toString().toLatin1());
    QList<int> cells;
    for (int cell = 0; cell < p::kCells; ++cell)
        cells << cell;
    QStringList lines = notOwnTriggers(state, cells, shift);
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

} // namespace keyvalues
