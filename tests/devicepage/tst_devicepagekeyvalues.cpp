#include "devicepagefixture.h"
#include "keyvaluesupport.h"

#include "ui/mainwidget/ddevicelistitem.h"
#include "testmain.h"
#include "wait.h"

#include <QtTest>

// Every key's value on the page, in the store and at the keyboard is the keyboard's answer for that key or the
// user's choice: never a neighbour's answer, never a placeholder the page sent in place of what it did not
// know. The keyboard's keys each hold values of their own and its answers come slower than half their bound,
// so that the user acts while a question is open.
using namespace relaytest;
using namespace keyvalues;

namespace {
// What the user does during a read.
enum class Act { Click, Travel, QuickTrigger, DeadZone, SwitchType, KeyFunction };

// The one-key queries (0x29 selector 5) the keyboard received.
int keyQueries(VirtualKeyboardProcess *keyboard)
{
    return countReceived(keyboard, p::out::Trigger, p::trigger::Selector, p::trigger::KeyQuery);
}

QByteArray profileFile()
{
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getXmlProfilePath(path);
    return QByteArray(path);
}

// The function the store holds for Q in profile 1, empty without one.
QByteArray functionOfQ()
{
    keyOperateInfo info{};
    if (!CTovrelXML_SelectProFileKeyOperateInfo(profileFile().constData(), "1", "20", &info))
        return {};
    return QByteArray(info.type) + ' ' + QByteArray(info.value);
}
} // namespace

class TestDevicePageKeyValues : public QObject
{
    Q_OBJECT
private:
    // Does `act` on Q as the user does; false when the page offered no way to.
    static bool actOnQ(DDevicePage *page, Act act)
    {
        switch (act) {
        case Act::Click:
            if (!showTriggerTab(page, "toolButton_Travel"))
                return false;
            clickKey(page, kQ);
            return true;
        case Act::Travel: {
            if (!showTriggerTab(page, "toolButton_Travel"))
                return false;
            clickKey(page, kQ);
            QPushButton *plus = plusOf(page, "widget_TriggerTravel");
            if (!plus)
                return false;
            for (int i = 0; i < 3; ++i)
                plus->click();
            return true;
        }
        case Act::QuickTrigger: {
            if (!showTriggerTab(page, "toolButton_Travel"))
                return false;
            clickKey(page, kQ);
            auto *quick = page->findChild<QCheckBox *>(QStringLiteral("checkBox_QuickTrigger"));
            if (!quick)
                return false;
            quick->click();
            return quick->isChecked();
        }
        case Act::DeadZone: {
            if (!showTriggerTab(page, "toolButton_DeadZone"))
                return false;
            clickKey(page, kQ);
            QPushButton *plus = plusOf(page, "widget_DeadZone_Top");
            if (!plus)
                return false;
            plus->click();
            plus->click();
            return true;
        }
        case Act::SwitchType:
            if (!showTriggerTab(page, "toolButton_Axial"))
                return false;
            clickKey(page, kQ);
            // The HH1 entry of the list, as its click tells the page.
            emit DDataManager::instance()->sigMagneticSwitchKeysAxialType(2, 34);
            return true;
        case Act::KeyFunction:
            // As the key-function pages store a function: the old one removed, the new one added.
            CTovrelXML_DeleteProFileMacroWithKeyInfoItem(profileFile().constData(), "1", "20", "Q");
            return CTovrelXML_AddProFileMacroWithKeyInfoItem(profileFile().constData(), "1", "20", "Q", "6", "0", "0",
                                                             "205");
        }
        return false;
    }

    // What Q holds after `act` on top of `told`, the values the keyboard held for it before (trigger values,
    // switch type, dead zones); checked at the keyboard and on the page.
    static void verifyQ(VirtualKeyboardProcess *keyboard, Act act, const QList<int> &toldTrigger, int toldTypeOfQ,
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
    static void verifyOthersUntouched(VirtualKeyboardProcess *keyboard, const std::function<QList<int>(int)> &expectedTrigger,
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

    static bool openedSlowly(DevicePageFixture &fixture, VirtualKeyboardProcess *keyboard)
    {
        return tovrel::test::waitUntil([&] { return fixture.page() && !fixture.page()->isOpeningKeyboard() &&
                                                    fixture.page()->currentHidPath() == keyboard->devicePath(); },
                                       kReadMs);
    }

    // The keyboard opened, from its row when the page shows another one.
    static bool shownFromItsRow(DevicePageFixture &fixture, VirtualKeyboardProcess *keyboard)
    {
        if (!tovrel::test::waitUntil([&] { return !fixture.page()->isOpeningKeyboard(); }, kReadMs))
            return false;
        if (fixture.page()->currentHidPath() != keyboard->devicePath())
            QTest::mouseClick(DevicePageFixture::rowOf(fixture.page(), keyboard), Qt::LeftButton);
        return openedSlowly(fixture, keyboard);
    }

private slots:
    // The user acts on Q while a read of the keyboard's values is under way (the opening's, the reset's, the
    // read that asks again for keys not answered). Q holds the user's change made on top of its own values;
    // every other key keeps its own; page, store and keyboard agree key by key, also after a restart.
    void anActDuringAReadChangesOnlyWhatTheUserChanged_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<int>("act");
        const struct
        {
            const char *name;
            Act act;
        } acts[] = {{"a key clicked", Act::Click},
                    {"a travel raised", Act::Travel},
                    {"quick trigger ticked", Act::QuickTrigger},
                    {"a dead zone raised", Act::DeadZone},
                    {"a switch type chosen", Act::SwitchType},
                    {"a key function given", Act::KeyFunction}};
        for (const char *read : {"opening", "reset", "asked again"}) {
            for (const auto &act : acts) {
                const QString readName = QLatin1String(read);
                // The tables are read at the opening only; a key function is only wiped by a reset.
                if ((act.act == Act::SwitchType && readName != QLatin1String("opening")) ||
                    (act.act == Act::DeadZone && readName == QLatin1String("asked again")) ||
                    (act.act == Act::KeyFunction && readName != QLatin1String("reset")))
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(readName, QLatin1String(act.name))))
                    << readName << int(act.act);
            }
        }
    }

    void anActDuringAReadChangesOnlyWhatTheUserChanged()
    {
        QFETCH(QString, read);
        QFETCH(int, act);
        const Act what = Act(act);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Values"), false, distinctState());
        QVERIFY(keyboard);
        bool acted = false;
        // The values every other key holds at the end: its own, or the defaults a reset gave it.
        std::function<QList<int>(int)> othersTrigger = [](int cell) {
            return QList<int>{0, toldTravel(cell), toldTravel(cell), toldQuick(cell), toldQuick(cell)};
        };
        std::function<QPair<int, int>(int)> othersZones = toldZones;
        QList<int> toldTriggerOfQ;
        if (read == QLatin1String("opening")) {
            // The switch types the keyboard offers are known from its first opening: a type is chosen during
            // the read of its second, from its row after another keyboard was shown.
            VirtualKeyboardProcess *other = nullptr;
            if (what == Act::SwitchType) {
                other = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Other"));
                QVERIFY(other);
                DDevicePage *page = fixture.startPage();
                QVERIFY(shownFromItsRow(fixture, keyboard));
                QTest::mouseClick(DevicePageFixture::rowOf(page, other), Qt::LeftButton);
                QVERIFY(DevicePageFixture::waitUntilOpened(page, other->devicePath()));
            }
            QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
            std::unique_ptr<WhenProbe> probe;
            const int queriesBefore = keyQueries(keyboard);
            const auto act = [&] {
                probe = std::make_unique<WhenProbe>(
                    [&] { return fixture.page() && fixture.page()->currentHidPath() == keyboard->devicePath() &&
                                 keyOf(kQ) && keyQueries(keyboard) >= queriesBefore + 10; },
                    [&] {
                        toldTriggerOfQ = triggerOf(keyboard, cellOf(kQ));
                        acted = actOnQ(fixture.page(), what);
                    });
            };
            if (other) {
                act();
                QTest::mouseClick(DevicePageFixture::rowOf(fixture.page(), keyboard), Qt::LeftButton);
            } else {
                QTimer::singleShot(0, act);
                fixture.startPage();
            }
            QVERIFY(openedSlowly(fixture, keyboard));
            QTRY_VERIFY_WITH_TIMEOUT(probe && probe->ran(), kReadMs);
        } else {
            fixture.startPage();
            QVERIFY(openedSlowly(fixture, keyboard));
            DDevicePage *page = fixture.page();
            if (read == QLatin1String("reset")) {
                othersTrigger = [](int) { return QList<int>{0, 200, 200, 5, 5}; };
                othersZones = [](int) { return QPair<int, int>(0, 0); };
                QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
                const int queriesBefore = keyQueries(keyboard);
                WhenProbe probe([&] { return keyQueries(keyboard) >= queriesBefore + 10; },
                                [&] {
                                    toldTriggerOfQ = triggerOf(keyboard, cellOf(kQ));
                                    acted = actOnQ(page, what);
                                });
                whileNextQuestionIsOpen(nullptr, QStringLiteral("Yes"));
                auto *reset = page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"));
                reset->click();
                QTRY_VERIFY_WITH_TIMEOUT(probe.ran() && reset->isEnabled(), kReadMs);
                // The keyboard's defaults, which the read finds for Q after the reset.
                if (what != Act::DeadZone)
                    toldTriggerOfQ = {0, 200, 200, 5, 5};
            } else {
                // The keyboard answers nothing for the first keys of the next start; the trigger page asks
                // for them again.
                const int indexOfQ = keysWithCodes().indexOf(keyOf(kQ));
                QVERIFY(indexOfQ >= 0);
                fixture.closePage();
                QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers off")));
                const int queriesBefore = keyQueries(keyboard);
                WhenProbe answersBack([&] { return keyQueries(keyboard) > queriesBefore + indexOfQ; },
                                      [&] { QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers on"))); });
                page = fixture.startPage();
                QVERIFY(openedSlowly(fixture, keyboard));
                QVERIFY(answersBack.ran());
                QVERIFY(!keyOf(kQ)->isTravelKnown());
                QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
                const int queriesOfAgain = keyQueries(keyboard);
                toldTriggerOfQ = triggerOf(keyboard, cellOf(kQ));
                WhenProbe probe([&] { return keyQueries(keyboard) > queriesOfAgain; },
                                [&] { acted = actOnQ(page, what); });
                QVERIFY(showTriggerTab(page, "toolButton_Travel"));
                QTRY_VERIFY_WITH_TIMEOUT(probe.ran(), kReadMs);
            }
        }
        QVERIFY(acted);
        const QList<int> toldOfQ = toldTriggerOfQ;
        const int cellQ = cellOf(kQ);
        const QStringList afterRead = settledDisagreements(keyboard, 1);
        QVERIFY2(afterRead.isEmpty(), qPrintable(afterRead.mid(0, 12).join(QStringLiteral("; "))));
        verifyQ(keyboard, what, toldOfQ, toldType(cellQ), toldZones(cellQ));
        verifyOthersUntouched(keyboard, othersTrigger, othersZones);
        QCOMPARE(keyboard->protocolErrors(), 0);

        // The next start reads the keyboard again and finds the same.
        fixture.closePage();
        QVERIFY(keyboard->setAnswerDelay(0));
        fixture.startPage();
        QVERIFY(shownFromItsRow(fixture, keyboard));
        const QStringList afterRestart = settledDisagreements(keyboard, 1);
        QVERIFY2(afterRestart.isEmpty(), qPrintable(afterRestart.mid(0, 12).join(QStringLiteral("; "))));
        verifyQ(keyboard, what, toldOfQ, toldType(cellQ), toldZones(cellQ));
        verifyOthersUntouched(keyboard, othersTrigger, othersZones);
    }

    // A key that does not answer the reset's read keeps no stored value: the keyboard holds its default now,
    // not what the store held. The page shows it unknown, and asks it again on the trigger page.
    void aKeyUnansweredAfterAResetKeepsNoStoredValue()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Unanswered"), false, distinctState());
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        QCOMPARE(storedTravel(1, kQ), toldTravel(cellOf(kQ)));
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        const int cellQ = cellOf(kQ);
        const int indexOfQ = keysWithCodes().indexOf(keyOf(kQ));
        const int queriesBefore = keyQueries(keyboard);
        // The keyboard says nothing to the reset's question for Q (and the one after it), and answers again
        // from then on.
        WhenProbe off([&] { return keyQueries(keyboard) >= queriesBefore + indexOfQ; },
                      [&] { QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers off"))); });
        WhenProbe on([&] { return keyQueries(keyboard) >= queriesBefore + indexOfQ + 2; },
                     [&] { QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers on"))); });
        whileNextQuestionIsOpen(nullptr, QStringLiteral("Yes"));
        auto *reset = page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"));
        reset->click();
        QTRY_VERIFY_WITH_TIMEOUT(off.ran() && on.ran() && reset->isEnabled(), kReadMs);
        QCOMPARE(triggerOf(keyboard, cellQ), (QList<int>{0, 200, 200, 5, 5}));
        QVERIFY(!keyOf(kQ)->isTravelKnown());
        const int stored = storedTravel(1, kQ);
        QVERIFY2(stored == -1 || stored == 200, qPrintable(QString::number(stored)));
        QVERIFY(showTriggerTab(page, "toolButton_Travel"));
        QTRY_VERIFY_WITH_TIMEOUT(keyOf(kQ)->isTravelKnown(), kReadMs);
        QCOMPARE(keyOf(kQ)->getTriggerTravel(), 200);
        QCOMPARE(storedTravel(1, kQ), 200);
        const QStringList lines = settledDisagreements(keyboard, 1);
        QVERIFY2(lines.isEmpty(), qPrintable(lines.mid(0, 12).join(QStringLiteral("; "))));
    }
};

TOVREL_TEST_MAIN(TestDevicePageKeyValues)
#include "tst_devicepagekeyvalues.moc"
