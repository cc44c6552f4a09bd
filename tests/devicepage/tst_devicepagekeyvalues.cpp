#include "devicepagefixture.h"
#include "keyvaluesacts.h"
#include "testmain.h"
#include "wait.h"

#include <QtTest>

// Every key's value on the page, in the store and at the keyboard is the keyboard's answer for that key or the
// user's choice: never a neighbour's answer, never a placeholder the page sent in place of what it did not
// know. The keyboard's keys each hold values of their own and its answers come slower than half their bound,
// so that the user acts while a question is open. Here: the opening's read and the read that asks again.
using namespace keyvalues;

class TestDevicePageKeyValues : public QObject
{
    Q_OBJECT
private slots:
    // The user acts on Q while a read of the keyboard's values is under way. Q holds the user's change made on
    // top of its own values; every other key keeps its own; page, store and keyboard agree key by key, also
    // after a restart.
    void anActDuringAReadChangesOnlyWhatTheUserChanged_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<int>("act");
        // The tables are read at the opening only.
        addActRows(QStringLiteral("opening"), {Act::Click, Act::Travel, Act::QuickTrigger, Act::DeadZone, Act::SwitchType});
        addActRows(QStringLiteral("asked again"), {Act::Click, Act::Travel, Act::QuickTrigger});
    }

    void anActDuringAReadChangesOnlyWhatTheUserChanged()
    {
        QFETCH(QString, read);
        QFETCH(int, act);
        const Act what = Act(act);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = startKeyboardOfOwnValues(fixture, QStringLiteral("Values"));
        QVERIFY(keyboard);
        bool acted = false;
        QList<int> toldTriggerOfQ;
        const std::function<QList<int>(int)> othersTrigger = [](int cell) {
            return QList<int>{0, toldTravel(cell), toldTravel(cell), toldQuick(cell), toldQuick(cell)};
        };
        const std::function<QPair<int, int>(int)> othersZones = toldZones;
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
            // The keyboard answers nothing while the page opens it at the next start; the trigger page asks
            // for the keys again.
            fixture.closePage();
            page = openedWithoutAnswers(fixture, keyboard);
            QVERIFY(page);
            QVERIFY(!keyOf(kQ)->isTravelKnown());
            QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
            const int queriesOfAgain = keyQueries(keyboard);
            toldTriggerOfQ = triggerOf(keyboard, cellOf(kQ));
            WhenProbe probe([&] { return keyQueries(keyboard) > queriesOfAgain; },
                            [&] { acted = actOnQ(page, what); });
            QVERIFY(showTriggerTab(page, "toolButton_Travel"));
            QTRY_VERIFY_WITH_TIMEOUT(probe.ran(), kReadMs);
        }
        QVERIFY(acted);
        verifyAfterReadAndAgain(fixture, keyboard, what, toldTriggerOfQ, othersTrigger, othersZones);
    }

    // A cell the keyboard tells a switch type it did not list, or dead zones out of range, for: the key shows
    // a dash, the odd value is logged once, and the keyboard gets it back as it told it whenever the table is
    // sent for another key's change; it is not sent as 0.
    void anOddValueTheKeyboardToldGoesBackAsItTold_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::newRow("switch types") << QStringLiteral("toolButton_Axial");
        QTest::newRow("dead zones") << QStringLiteral("toolButton_DeadZone");
    }

    void anOddValueTheKeyboardToldGoesBackAsItTold()
    {
        QFETCH(QString, tab);
        constexpr int kOddType = 99;
        constexpr int kOddZone = 50;
        // Q's switch type and W's top dead zone are odd; the user changes the keys E and R.
        constexpr int kE = 8;
        constexpr int kR = 21;
        DevicePageFixture fixture;
        int cellQ = -1;
        int cellW = -1;
        VirtualKeyboardProcess *keyboard = nullptr;
        {
            // The cells of the keys as the picture places them, known once a page showed the keyboard.
            VirtualKeyboardProcess *first = startKeyboardOfOwnValues(fixture, QStringLiteral("Layout"));
            QVERIFY(first);
            fixture.startPage();
            QVERIFY(openedSlowly(fixture, first));
            cellQ = cellOf(kQ);
            cellW = cellOf(kW);
            fixture.closePage();
            QVERIFY(first->stop());
        }
        keyboard = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Odd"), false,
                                         distinctState([&](QByteArray &types, QByteArray &zones) {
                                             types[cellQ] = char(kOddType);
                                             zones[2 * cellW] = char(kOddZone);
                                         }));
        QVERIFY(keyboard);
        const bool types = tab == QLatin1String("toolButton_Axial");
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                types ? QStringLiteral("Switch types: .* 1 cells.*cell %1 type %2").arg(cellQ).arg(kOddType)
                      : QStringLiteral("Dead zones: .* 1 cells.*cell %1 zones %2").arg(cellW).arg(kOddZone)));
        DDevicePage *page = fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        QVERIFY(showTriggerTab(page, qPrintable(tab)));
        const QByteArray before = stateBytes(keyboard, types ? "switchTypes" : "deadZones");
        QVERIFY(types ? keyOf(kQ)->getAxialType() < 0 : !keyOf(kW)->isDeadZoneKnown());
        const int sentBefore = countReceived(keyboard, types ? p::out::SwitchTypes : p::out::DeadZones);
        for (const int changed : {kE, kR}) {
            // A click adds a key to the selection: the key alone is selected first.
            pictureOf(page)->selectKeysInArea(0, 0, 0, 0);
            clickKey(page, changed);
            if (types) {
                emit DDataManager::instance()->sigMagneticSwitchKeysAxialType(2, 34);
            } else {
                QPushButton *plus = plusOf(page, "widget_DeadZone_Bottom");
                QVERIFY(plus);
                QTRY_VERIFY_WITH_TIMEOUT(plus->isEnabled(), kReadMs);
                plus->click();
            }
        }
        const int packets = types ? 3 : 5;
        QTRY_COMPARE_WITH_TIMEOUT(countReceived(keyboard, types ? p::out::SwitchTypes : p::out::DeadZones),
                                  sentBefore + 2 * packets, kReadMs);
        QByteArray expected = before;
        for (const int changed : {kE, kR}) {
            const int cell = cellOf(changed);
            if (types)
                expected[cell] = char(2);
            else
                expected[2 * cell + 1] = char(before.at(2 * cell + 1) + 1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(stateBytes(keyboard, types ? "switchTypes" : "deadZones").toHex(),
                                  expected.toHex(), kReadMs);
        QCOMPARE(keyboard->protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestDevicePageKeyValues)
#include "tst_devicepagekeyvalues.moc"
