#include "devicepagefixture.h"
#include "keyvaluesacts.h"
#include "testmain.h"
#include "wait.h"

#include <QtTest>

// A reset returns the keyboard's trigger values and dead zones to their defaults and reads them back: what the
// user changes after saying yes stands over the reset's later steps, on the page, in the store and at the
// keyboard, and a key the read gets no answer for keeps no value the keyboard no longer holds. The keyboard's
// keys each hold values of their own and its answers come slower than half their bound.
using namespace keyvalues;

class TestDevicePageKeyReset : public QObject
{
    Q_OBJECT
private slots:
    void anActDuringTheResetsReadStands_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<int>("act");
        addActRows(QStringLiteral("reset"), {Act::Click, Act::Travel, Act::QuickTrigger, Act::DeadZone, Act::KeyFunction});
    }

    void anActDuringTheResetsReadStands()
    {
        QFETCH(int, act);
        const Act what = Act(act);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = startKeyboardOfOwnValues(fixture, QStringLiteral("Values"));
        QVERIFY(keyboard);
        bool acted = false;
        QList<int> toldTriggerOfQ;
        // Every other key holds the reset's defaults.
        const std::function<QList<int>(int)> othersTrigger = [](int) { return QList<int>{0, 200, 200, 5, 5}; };
        const std::function<QPair<int, int>(int)> othersZones = [](int) { return QPair<int, int>(0, 0); };
        fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        DDevicePage *page = fixture.page();
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        const int queriesBefore = keyQueries(keyboard);
        WhenProbe probe([&] { return keyQueries(keyboard) >= queriesBefore + 10; },
                        [&] {
                            toldTriggerOfQ = triggerOf(keyboard, cellOf(kQ));
                            acted = actOnQ(page, what);
                        });
        auto *reset = page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"));
        reset->click();
        QVERIFY(answerOpenQuestion(QStringLiteral("Yes")));
        QTRY_VERIFY_WITH_TIMEOUT(probe.ran() && reset->isEnabled(), kReadMs);
        // The keyboard's defaults, which the read finds for Q after the reset.
        if (what != Act::DeadZone)
            toldTriggerOfQ = {0, 200, 200, 5, 5};
        QVERIFY(acted);
        verifyAfterReadAndAgain(fixture, keyboard, what, toldTriggerOfQ, othersTrigger, othersZones);
    }

    // A change still waiting for its key's answer when the reset is confirmed was made before the yes: the
    // keyboard's defaults replace it, as they replace every change made before.
    void aChangeWaitingForItsKeyGoesWithTheReset_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<int>("act");
        addActRows(QStringLiteral("opening, then reset"), {Act::Travel, Act::QuickTrigger, Act::DeadZone});
    }

    void aChangeWaitingForItsKeyGoesWithTheReset()
    {
        QFETCH(int, act);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = startKeyboardOfOwnValues(fixture, QStringLiteral("Before"));
        QVERIFY(keyboard);
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        const int queriesBefore = keyQueries(keyboard);
        bool acted = false;
        std::unique_ptr<WhenProbe> probe;
        // Q is asked after the tenth key: its change waits for its answer when the reset is confirmed.
        actDuringTheOpening(probe, fixture, keyboard, queriesBefore + 10, [&] {
            const bool qAsked = keyQueries(keyboard) - queriesBefore > keysWithCodes().indexOf(keyOf(kQ));
            acted = !qAsked && actOnQ(fixture.page(), Act(act));
            fixture.page()->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"))->click();
            QVERIFY(answerOpenQuestion(QStringLiteral("Yes")));
        });
        fixture.startPage();
        QTRY_VERIFY_WITH_TIMEOUT(probe && probe->ran(), kReadMs);
        QVERIFY2(acted, "Q was asked before the change could be made");
        auto *reset = fixture.page()->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"));
        QTRY_VERIFY_WITH_TIMEOUT(reset->isEnabled() && !fixture.page()->isOpeningKeyboard(), kReadMs);
        const std::function<QList<int>(int)> defaults = [](int) { return QList<int>{0, 200, 200, 5, 5}; };
        const std::function<QPair<int, int>(int)> cleared = [](int) { return QPair<int, int>(0, 0); };
        verifyAfterReadAndAgain(fixture, keyboard, Act::Click, defaults(cellOf(kQ)), defaults, cleared);
        const QByteArray zones = stateBytes(keyboard, "deadZones");
        QCOMPARE((QList<int>{zones.at(2 * cellOf(kQ)), zones.at(2 * cellOf(kQ) + 1)}), (QList<int>{0, 0}));
    }

    // A key that does not answer the reset's read keeps no stored value: the keyboard holds its default now,
    // not what the store held. The page shows it unknown, and asks it again on the trigger page.
    void aKeyUnansweredAfterAResetKeepsNoStoredValue()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = startKeyboardOfOwnValues(fixture, QStringLiteral("Unanswered"));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        QCOMPARE(storedTravel(1, kQ), toldTravel(cellOf(kQ)));
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        const int cellQ = cellOf(kQ);
        const int indexOfQ = keysWithCodes().indexOf(keyOf(kQ));
        const int queriesBefore = keyQueries(keyboard);
        // The keyboard says nothing to the reset's questions from Q's on, and answers again once the reset is
        // over (a keyboard that answers again during the read is asked at once for the keys it left
        // unanswered).
        WhenProbe off([&] { return keyQueries(keyboard) >= queriesBefore + indexOfQ; },
                      [&] { QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers off"))); });
        auto *reset = page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"));
        reset->click();
        QVERIFY(answerOpenQuestion(QStringLiteral("Yes")));
        QTRY_VERIFY_WITH_TIMEOUT(off.ran() && reset->isEnabled(), kSilentReadMs);
        QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers on")));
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

TOVREL_TEST_MAIN(TestDevicePageKeyReset)
#include "tst_devicepagekeyreset.moc"
