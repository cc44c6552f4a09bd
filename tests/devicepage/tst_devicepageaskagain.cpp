#include "devicepagefixture.h"
#include "keyvaluesacts.h"
#include "testmain.h"

#include "device/onekeyquestions.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>
#include <sys/resource.h>

// The keys whose answers were lost are asked again once the keyboard answers again, those with a change the
// user holds for them first. The keyboard answering anything (a status report, any answer) counts. The
// keyboard's keys differ in every field.
using namespace keyvalues;

namespace {
constexpr int kSpace = 44;
// A held change at the keyboard and in the store within about this after the keyboard is next asked once it
// answers again (a silent keyboard is asked ever more rarely, at least every 16 s); a busy machine delays the
// event loop: the bound a test holds the figure to is twice that, after the longest gap.
constexpr int kHeldAgainMs = 2000;
constexpr int kHeldAgainLoadedMs = OneKeyQuestions::SilenceLastGapMs + 2 * kHeldAgainMs;

// The processor time the test process (the page and its keyboard's thread) used so far.
double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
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
    // The keyboard stops answering key questions during the opening's read, before Space was asked; the
    // user raises the travel of F1 and of Space, not told. After `silenceMs` the keyboard answers again:
    // Space is asked first, at the next time the silent keyboard is asked (2 s after the silence began, then
    // doubling, at least every 16 s), and its change reaches the keyboard and the store within about 2 s of it.
    // The status reports go on through the silence, or from the change on the keyboard sends nothing at all.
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
        // The silence lasts its time; what the program costs meanwhile is measured, its event loop left alone.
        const double cpuBefore = processCpuSeconds();
        const qint64 restFrom = silence.elapsed();
        QEventLoop rest;
        QTimer::singleShot(int(silenceMs - restFrom), &rest, &QEventLoop::quit);
        rest.exec();
        qInfo("%s: %.2f %% of a core during %lld ms of the silence with the change held", nothingAtAll ? "nothing sent" : "answers lost",
              100.0 * (processCpuSeconds() - cpuBefore) / ((silence.elapsed() - restFrom) / 1000.0),
              silence.elapsed() - restFrom);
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
