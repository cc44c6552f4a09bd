#include "testchildprocess.h"
#include "testmain.h"
#include "wait.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <atomic>
#include <thread>
#include <vector>

namespace {
const char kLoggingChildVariable[] = "TOVREL_HARNESS_LOGGING_CHILD";
std::atomic<int> linesLogged{0};

// Threads that log without pause until the application object goes, as a background thread of a singleton
// that a post routine ends does (the data hub's network watch): they log on while QtTest ends the run.
void startThreadsThatLogToTheEnd()
{
    static std::atomic<bool> running{true};
    static std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([] {
            while (running.load()) {
                qDebug("a line of a thread that outlives the test run");
                ++linesLogged;
            }
        });
    qAddPostRoutine([] {
        running.store(false);
        for (std::thread &thread : threads)
            thread.join();
    });
}

// Runs `function` of this test in child processes that log from threads while they end; none may crash.
void runLoggingChildren(const QString &function, int runs)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kLoggingChildVariable), QStringLiteral("1"));
    for (int run = 0; run < runs; ++run) {
        TestChildProcess child;
        child.setProcessEnvironment(environment);
        child.setStandardOutputFile(QProcess::nullDevice());
        child.setStandardErrorFile(QProcess::nullDevice());
        child.start(QCoreApplication::applicationFilePath(), {function});
        QVERIFY2(child.waitForFinished(60000), qPrintable(QStringLiteral("run %1 did not end").arg(run)));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("run %1 crashed (signal %2)").arg(run).arg(child.exitCode())));
        QCOMPARE(child.exitCode(), 0);
    }
}
} // namespace

// The fixtures every other test relies on: an isolated home and a bounded wait.
class TestHarness : public QObject
{
    Q_OBJECT
private slots:
    void dataFoldersLieInTheTestHome()
    {
        const QString home = tovrel::test::testHome();
        QVERIFY(!home.isEmpty());
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(home));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation).startsWith(home));
        QVERIFY(qEnvironmentVariable("XDG_RUNTIME_DIR").startsWith(home));
    }

    // The program reads this file when it starts; update servers named on the internet would make every test
    // that starts it wait on the resolver.
    void updateServersPointAtTheLoopback()
    {
        QSettings user(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QStringLiteral("/UserConfig/TovrelConfig.ini"),
                       QSettings::IniFormat);
        for (const QString &key :
             {QStringLiteral("FtpServer/Address0"), QStringLiteral("FtpServer/Address1")})
            QVERIFY2(user.value(key).toString().startsWith(QStringLiteral("ftp://127.0.0.1:")),
                     qPrintable(key));
    }

    void scratchFoldersAreDistinct()
    {
        const QString a = tovrel::test::makeScratchDir(QStringLiteral("x"));
        const QString b = tovrel::test::makeScratchDir(QStringLiteral("x"));
        QVERIFY(a != b);
        QVERIFY(QDir(a).exists());
        QVERIFY(QDir(b).exists());
    }

    void waitUntilSeesLateConditionAndGivesUp()
    {
        bool fired = false;
        QTimer::singleShot(20, [&] { fired = true; });
        QVERIFY(tovrel::test::waitUntil([&] { return fired; }, 2000));
        QVERIFY(!tovrel::test::waitUntil([] { return false; }, 30));
    }

    // Run in child processes of this test (the same function, told by the environment): each child ends
    // its run while its threads log. A line still in QtTest's handler when the run's loggers went crashed
    // most such runs.
    void linesLoggedWhileTheRunEndsAreSafe()
    {
        if (qEnvironmentVariableIsSet(kLoggingChildVariable)) {
            startThreadsThatLogToTheEnd();
            return;
        }
        runLoggingChildren(QString::fromLatin1(QTest::currentTestFunction()), 10);
    }

    // The same while a function with data rows ends, which frees the rows QtTest's handler names each line
    // by: handed to that handler on another thread, a line read a freed row (seen by the address sanitizer).
    void linesLoggedWhileRowsEndAreSafe_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < 3; ++row)
            QTest::newRow(qPrintable(QStringLiteral("row %1 of a long name that QtTest copies").arg(row)))
                << row;
    }
    void linesLoggedWhileRowsEndAreSafe()
    {
        QFETCH(int, row);
        if (qEnvironmentVariableIsSet(kLoggingChildVariable)) {
            if (row == 0)
                startThreadsThatLogToTheEnd();
            // The threads are under way when the rows end.
            const int before = linesLogged.load();
            QVERIFY(tovrel::test::waitUntil([before] { return linesLogged.load() > before + 100; }, 30000));
            return;
        }
        if (row == 0)
            runLoggingChildren(QString::fromLatin1(QTest::currentTestFunction()), 30);
    }

    void binaryFolderHoldsTheProgram()
    {
        QVERIFY(QFileInfo(tovrel::test::binDir() + QStringLiteral("/tovrel-keyboard")).isExecutable());
    }
};

TOVREL_TEST_MAIN(TestHarness)
#include "tst_harness.moc"
