#include "devicepagefixture.h"
#include "keyvaluesacts.h"
#include "testmain.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QtTest>

// The switch-type and dead-zone tables whose answers were lost are asked again until the keyboard tells
// them. The keyboard's keys differ in every field.
using namespace keyvalues;

namespace {
// Both tables asked again within this after the keyboard answers them again.
constexpr int kTablesAgainMs = 20000;
// Entered again, the page asks at once; a table question it asked just before the keyboard answered again
// is given its bound (2 s), and a busy machine delays the event loop.
constexpr int kTableEnteredMs = 6000;

// Queries of a table (0x91 or 0x92 with sub-command 0) the keyboard received.
int tableQueries(VirtualKeyboardProcess *keyboard, int command)
{
    return countReceived(keyboard, command, p::kSubCommandByte, 0);
}

// The keys whose switch type or dead zones the page does not show as the keyboard holds them.
QStringList tablesNotShown(VirtualKeyboardProcess *keyboard)
{
    QStringList lines;
    for (const QString &line : disagreements(keyboard, 1)) {
        if (line.contains(QLatin1String("type")) || line.contains(QLatin1String("zones")))
            lines << line;
    }
    return lines;
}
} // namespace

class TestDevicePageTablesAgain : public QObject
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

};

TOVREL_TEST_MAIN(TestDevicePageTablesAgain)
#include "tst_devicepagetablesagain.moc"
