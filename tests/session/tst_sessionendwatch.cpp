#include "platform/input/x11connection.h"
#include "platform/session/sessionendwatch.h"
#include "privatedisplay.h"
#include "testmain.h"

#include <QSignalSpy>
#include <atomic>
#include <csignal>
#include <sys/socket.h>
#include <thread>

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

    void aBrokenWriteToTheDisplayOnlyFails_data()
    {
        QTest::addColumn<bool>("onAnotherThread");
        QTest::newRow("the event loop's thread") << false;
        QTest::newRow("another thread") << true;
    }

    // A write to the display connection breaks before anything has been read of its end: the server died
    // between the writer's wait for a writable socket and its write, where a reader would have seen the
    // end. No test hits that window on purpose; with the connection's sending side shut, every write
    // breaks so. It only fails, whichever thread makes it: the connection reads as broken and the process
    // lives on to end by the road of a lost display, not killed by SIGPIPE.
    void aBrokenWriteToTheDisplayOnlyFails()
    {
        QFETCH(bool, onAnotherThread);
        tovrel::test::PrivateDisplay display;
        QVERIFY(display.start());
        // The process as the program's main() leaves it. Qt ignores SIGPIPE once a process has started
        // another (as this test just did); the program has usually started none when its display goes.
        ::signal(SIGPIPE, SIG_DFL);
        SessionEndWatch::prepareProcess();
        qputenv("DISPLAY", display.name().toLatin1());
        X11Connection connection;
        QVERIFY(connection.open());
        QVERIFY(connection.sync());
        QCOMPARE(::shutdown(connection.fileDescriptor(), SHUT_WR), 0);

        bool written = true;
        if (onAnotherThread)
            std::thread([&] { written = connection.sync(); }).join();
        else
            written = connection.sync();
        QVERIFY(!written);
        QVERIFY(!connection.isHealthy());
    }

    void lostDisplayHasItsOwnDescription()
    {
        QVERIFY(SessionEndWatch::describe(SessionEndWatch::displayLost).contains(QStringLiteral("display")));
    }
};

TOVREL_TEST_MAIN(TestSessionEndWatch)
#include "tst_sessionendwatch.moc"
