#include "devicepagefixture.h"
#include "keyvaluesacts.h"
#include "testmain.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QtTest>

// What the keyboard did not tell is asked again once it answers again: the switch-type and dead-zone tables
// whose answers were lost, and the keys whose answers were lost, those with a change the user holds for
// them first. The keyboard answering anything (a status report, any answer) counts. The keyboard's keys
// differ in every field.
using namespace keyvalues;

namespace {
constexpr int kSpace = 44;
// The bound of the figures asked for: both tables asked again within this after the keyboard answers
// them again, and a held change at the keyboard and in the store within about this.
constexpr int kTablesAgainMs = 20000;
constexpr int kHeldAgainMs = 2000;
// A busy machine delays the event loop: the bound a test holds the figure to.
constexpr int kHeldAgainLoadedMs = 2 * kHeldAgainMs;
// A table question the page asked just before the keyboard answered again is given its bound (2 s).
constexpr int kTableEnteredMs = 3 * kHeldAgainMs;

// Queries of a table (0x91 or 0x92 with sub-command 0) the keyboard received.
int tableQueries(VirtualKeyboardProcess *keyboard, int command)
{
    return countReceived(keyboard, command, p::kSubCommandByte, 0);
}

// The page shows every key's switch type and dead zones as the keyboard holds them; the keys that differ.
QStringList tablesNotShown(VirtualKeyboardProcess *keyboard)
{
    QStringList lines;
    for (const QString &line : disagreements(keyboard, 1)) {
        if (line.contains(QLatin1String("type")) || line.contains(QLatin1String("zones")))
            lines << line;
    }
    return lines;
}

// The one-key queries the keyboard received from the `from`th on, as (row, column).
QList<QPoint> keyQueriesFrom(VirtualKeyboardProcess *keyboard, int from)
{
    QList<QPoint> asked;
    int seen = 0;
    for (const QByteArray &report : DevicePageFixture::receivedReports(keyboard)) {
        if (uchar(report.at(1)) != p::out::Trigger || uchar(report.at(p::trigger::Selector)) != p::trigger::KeyQuery)
            continue;
        if (seen++ >= from)
            asked << QPoint(uchar(report.at(p::trigger::Row)), uchar(report.at(p::trigger::Column)));
    }
    return asked;
}
} // namespace

class TestDevicePageAskAgain : public QObject
{
    Q_OBJECT
private slots:
    // The keyboard drops its answers to both table queries while the page opens it, then answers them again:
    // the trigger page shown, both tables are asked again within 20 s (at once when the user enters the
    // trigger page again), and every key shows its own switch type and dead zones.
    void lostTablesAreAskedAgain_data()
    {
        QTest::addColumn<int>("silenceMs");
        QTest::addColumn<bool>("enteredAgain");
        QTest::newRow("answered again right after the opening") << 0 << false;
        QTest::newRow("answered again after 20 s") << 20000 << false;
        QTest::newRow("answered again after 12 s, the trigger page entered again") << 12000 << true;
    }
    void lostTablesAreAskedAgain()
    {
        QFETCH(int, silenceMs);
        QFETCH(bool, enteredAgain);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(
            QStringLiteral("TK75HE"), QStringLiteral("Tables%1%2").arg(silenceMs).arg(enteredAgain), false,
            everyFieldState());
        QVERIFY(keyboard);
        QVERIFY(keyboard->commandOk(QStringLiteral("ack-drop 25 -1")));
        QVERIFY(keyboard->commandOk(QStringLiteral("ack-drop 26 -1")));
        QElapsedTimer silence;
        silence.start();
        DDevicePage *page = fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        QVERIFY(showTriggerTab(page, "toolButton_DeadZone"));
        QVERIFY(tablesNotShown(keyboard).size() >= keysWithCodes().size());
        if (enteredAgain)
            QVERIFY(invoke(page, "onCurIndexChangedMainPage", Q_ARG(int, 0)));
        QVERIFY(tovrel::test::waitUntil([&] { return silence.elapsed() >= silenceMs; }, silenceMs + 1000));
        const int typesBefore = tableQueries(keyboard, p::out::SwitchTypes);
        const int zonesBefore = tableQueries(keyboard, p::out::DeadZones);
        QVERIFY(typesBefore >= 1 && zonesBefore >= 1);
        QVERIFY(keyboard->commandOk(QStringLiteral("ack-drop 25 0")));
        QVERIFY(keyboard->commandOk(QStringLiteral("ack-drop 26 0")));
        QElapsedTimer answering;
        answering.start();
        if (enteredAgain)
            QVERIFY(showTriggerTab(page, "toolButton_DeadZone"));
        QStringList lines;
        tovrel::test::waitUntil(
            [&] {
                lines = tablesNotShown(keyboard);
                return lines.isEmpty();
            },
            2 * kTablesAgainMs);
        const qint64 shownAfter = answering.elapsed();
        QVERIFY2(lines.isEmpty(), qPrintable(lines.mid(0, 12).join(QStringLiteral("; "))));
        QVERIFY(tableQueries(keyboard, p::out::SwitchTypes) > typesBefore);
        QVERIFY(tableQueries(keyboard, p::out::DeadZones) > zonesBefore);
        qInfo("tables answered again %d ms after the opening's were lost: every key's type and zones shown %lld ms "
              "later",
              silenceMs, shownAfter);
        // Entered again, the page asks at once, or once a table question still under way is over.
        QVERIFY2(shownAfter <= (enteredAgain ? kTableEnteredMs : kTablesAgainMs),
                 qPrintable(QString::number(shownAfter)));
        // The key shown offers its type again.
        clickKey(page, kEsc);
        QTRY_COMPARE_WITH_TIMEOUT(keyOf(kEsc)->getAxialType(), int(ownTypes().at(cellOf(kEsc))), 5000);
        QCOMPARE(keyboard->protocolErrors(), 0);
    }

    // The keyboard stops answering key questions during the opening's read, before Space was asked; the
    // user raises the travel of F1 and of Space, not told. After `silenceMs` the keyboard answers again:
    // Space is asked first, and its change reaches the keyboard and the store within about 2 s. The status
    // reports go on through the silence, or from the change on the keyboard sends nothing at all.
    void aHeldChangeGoesAheadWhenTheKeyboardAnswersAgain_data()
    {
        QTest::addColumn<int>("silenceMs");
        QTest::addColumn<bool>("nothingAtAll");
        QTest::newRow("answers lost for 5 s") << 5000 << false;
        QTest::newRow("answers lost for 20 s") << 20000 << false;
        QTest::newRow("nothing sent for 5 s") << 5000 << true;
        // A figure measured by hand: TOVREL_TEST_LONG_SILENCE=1.
        if (qEnvironmentVariableIsSet("TOVREL_TEST_LONG_SILENCE")) {
            QTest::newRow("answers lost for 50 s") << 50000 << false;
            QTest::newRow("nothing sent for 50 s") << 50000 << true;
        }
    }
    void aHeldChangeGoesAheadWhenTheKeyboardAnswersAgain()
    {
        QFETCH(int, silenceMs);
        QFETCH(bool, nothingAtAll);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(
            QStringLiteral("TK75HE"), QStringLiteral("Held%1%2").arg(silenceMs).arg(nothingAtAll), false,
            everyFieldState());
        QVERIFY(keyboard);
        // The read is slowed a little, so that the answers are lost from its 40th key on, before Space.
        QVERIFY(keyboard->setAnswerDelay(20));
        QElapsedTimer silence;
        WhenProbe stop([&] { return keyQueries(keyboard) >= 40; },
                       [&] {
                           QVERIFY(keyboard->commandOk(QStringLiteral("ack-drop 21 -1")));
                           silence.start();
                       });
        DDevicePage *page = fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        QVERIFY(stop.ran());
        QVERIFY(!keyOf(kSpace)->isTravelKnown());
        QVERIFY(keyOf(kF1)->isTravelKnown());
        QVERIFY(showTriggerTab(page, "toolButton_Travel"));
        clickKey(page, kSpace);
        clickKey(page, kF1);
        QPushButton *plus = plusOf(page, "widget_TriggerTravel");
        QVERIFY(offered(plus));
        QVERIFY(keyOf(kSpace)->isDragSelected() && keyOf(kF1)->isDragSelected());
        plus->click();
        const int set = keyOf(kF1)->getTriggerTravel();
        QCOMPARE(set, ownTrigger(cellOf(kF1)).at(1) + 1);
        QCOMPARE(keyOf(kSpace)->getTriggerTravel(), set);
        // From now on the keyboard sends nothing at all, not even its status reports.
        if (nothingAtAll) {
            QVERIFY(keyboard->commandOk(QStringLiteral("silent on")));
            QVERIFY(keyboard->commandOk(QStringLiteral("ack-drop 21 0")));
            silence.restart();
        }
        QVERIFY(silence.elapsed() < silenceMs);
        QVERIFY(tovrel::test::waitUntil([&] { return silence.elapsed() >= silenceMs; }, silenceMs + 1000));
        QCOMPARE(triggerOf(keyboard, cellOf(kSpace)), ownTrigger(cellOf(kSpace)));
        const int queriesBefore = keyQueries(keyboard);
        QVERIFY(keyboard->commandOk(nothingAtAll ? QStringLiteral("silent off") : QStringLiteral("ack-drop 21 0")));
        QElapsedTimer back;
        back.start();
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellOf(kSpace)).at(1), set, kReadMs);
        const qint64 atKeyboard = back.elapsed();
        QTRY_COMPARE_WITH_TIMEOUT(storedTravel(1, kSpace), set, kReadMs);
        const qint64 inStore = back.elapsed();
        qInfo("%s for %d ms: Space's change at the keyboard %lld ms and in the store %lld ms after the keyboard "
              "answered again",
              nothingAtAll ? "nothing sent" : "answers lost", silenceMs, atKeyboard, inStore);
        const QList<QPoint> asked = keyQueriesFrom(keyboard, queriesBefore);
        QVERIFY(!asked.isEmpty());
        QCOMPARE(asked.first(), QPoint(keyOf(kSpace)->getKeyPointX(), keyOf(kSpace)->getKeyPointY()));
        QVERIFY2(atKeyboard <= kHeldAgainLoadedMs && inStore <= kHeldAgainLoadedMs,
                 qPrintable(QStringLiteral("%1 ms, %2 ms").arg(atKeyboard).arg(inStore)));
        // Every other key is told again too, and the page, the store and the keyboard agree.
        QStringList lines;
        int unknown = -1;
        tovrel::test::waitUntil(
            [&] {
                lines = disagreements(keyboard, 1, &unknown);
                return lines.isEmpty() && unknown == 0;
            },
            kReadMs);
        QVERIFY2(lines.isEmpty(), qPrintable(lines.mid(0, 12).join(QStringLiteral("; "))));
        QCOMPARE(unknown, 0);
        QCOMPARE(keyboard->protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestDevicePageAskAgain)
#include "tst_devicepageaskagain.moc"
