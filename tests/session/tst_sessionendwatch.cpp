#include "platform/session/sessionendwatch.h"
#include "testmain.h"

#include <QSignalSpy>
#include <atomic>
#include <csignal>

namespace {
std::atomic<int> g_previousHandlerCalls{0};

void countingHandler(int)
{
    ++g_previousHandlerCalls;
}
} // namespace

class TestSessionEndWatch : public QObject
{
    Q_OBJECT
private slots:
    void signalsArriveOnTheEventLoop_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QString>("description");
        QTest::newRow("SIGTERM") << int(SIGTERM) << QStringLiteral("SIGTERM");
        QTest::newRow("SIGHUP") << int(SIGHUP) << QStringLiteral("SIGHUP");
        QTest::newRow("SIGINT") << int(SIGINT) << QStringLiteral("SIGINT");
    }

    void signalsArriveOnTheEventLoop()
    {
        QFETCH(int, signalNumber);
        QFETCH(QString, description);
        SessionEndWatch watch;
        QVERIFY(watch.isWatching());
        QSignalSpy ended(&watch, &SessionEndWatch::endRequested);
        // Twice before the loop runs: both arrive, in order, and the process lives on.
        QCOMPARE(::raise(signalNumber), 0);
        QCOMPARE(::raise(signalNumber), 0);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 5000);
        QCOMPARE(ended.at(0).at(0).toInt(), signalNumber);
        QCOMPARE(SessionEndWatch::describe(signalNumber), description);
    }

    void previousHandlersComeBackWithTheWatchGone()
    {
        struct sigaction counting
        {
        };
        counting.sa_handler = countingHandler;
        sigemptyset(&counting.sa_mask);
        struct sigaction original
        {
        };
        QCOMPARE(::sigaction(SIGHUP, &counting, &original), 0);
        {
            SessionEndWatch watch;
            QSignalSpy ended(&watch, &SessionEndWatch::endRequested);
            QCOMPARE(::raise(SIGHUP), 0);
            QVERIFY(ended.wait(5000));
            QCOMPARE(g_previousHandlerCalls.load(), 0);
        }
        QCOMPARE(::raise(SIGHUP), 0);
        QCOMPARE(g_previousHandlerCalls.load(), 1);
        ::sigaction(SIGHUP, &original, nullptr);
    }

    void lostDisplayHasItsOwnDescription()
    {
        QVERIFY(SessionEndWatch::describe(SessionEndWatch::displayLost).contains(QStringLiteral("display")));
    }
};

TOVREL_TEST_MAIN(TestSessionEndWatch)
#include "tst_sessionendwatch.moc"
