/*
 * Checks crash reports by really crashing: the test starts its own executable again as a child,
 * which writes a report into a given folder and dies, and the parent then examines the exit status
 * and the file. main recognises the child by its arguments and sends it to runCrashChild before
 * any test is set up. The naming of reports and the handling of the marker file are tested in the
 * parent process itself.
 */
#include "platform/crash/crashreporter.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <cstring>
#include <thread>

namespace {
const char kChildFlag[] = "--crash-child";

// Runs in a child process started by the test: crashes the way `kind` says, with reports going to `folder`.
int runCrashChild(const QString &kind, const QString &folder)
{
    // The reporter has to be installed and given its folder before the crash below.
    CrashReporter::install();
    CrashReporter::setDumpFolder(folder);
    if (kind == QLatin1String("thread-overflow")) {
        std::thread worker([] {
            // Called on the worker itself. After a stack overflow a signal handler can run only on
            // an alternate stack, and on Linux that is set up separately for each thread.
            CrashReporter::prepareCurrentThread();
            CrashReporter::crashForTesting(QStringLiteral("overflow"));
        });
        worker.join();
    } else {
        CrashReporter::crashForTesting(kind);
    }
    // Reached only if the crash did not end the process. The status 0 then fails the parent's
    // check for 128 + signal.
    return 0;
}

struct ChildResult
{
    // Stays -1 when the shell does not finish in time or prints no status, which can never equal
    // 128 + signal.
    int status = -1;
    QStringList reports;
};

// With `sh -c`, the first argument after the script becomes $0, here the executable, and "$@"
// holds the flag, the kind and the folder. Passing them this way spares any quoting of paths
// inside the script.
ChildResult runChild(const QString &kind, const QString &folder)
{
    QProcess shell;
    // The shell reports the child's status as 128 + signal; no core file is left behind.
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("ulimit -c 0; \"$0\" \"$@\"; echo \"status:$?\""),
                 QCoreApplication::applicationFilePath(), QString::fromLatin1(kChildFlag), kind, folder});
    ChildResult result;
    if (!shell.waitForFinished(60000))
        return result;
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("status:(\\d+)"))
                                              .match(QString::fromLatin1(shell.readAllStandardOutput()));
    if (match.hasMatch())
        result.status = match.captured(1).toInt();
    // Lists reports only, so a marker file in the same folder is not counted.
    result.reports = QDir(folder).entryList({QStringLiteral("*.dmp")}, QDir::Files);
    return result;
}
} // namespace

class TestCrashReporter : public QObject
{
    Q_OBJECT
private slots:
    // Covers the edges of calendar arithmetic: one second before the epoch is the time value -1,
    // 2000 is a leap year because it divides by 400, and 2100 is not, so its 1 March follows 28
    // February.
    void reportNameIsLocalTime_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::newRow("afternoon") << QDateTime(QDate(2024, 5, 1), QTime(13, 45, 7), Qt::UTC);
        QTest::newRow("epoch") << QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0), Qt::UTC);
        QTest::newRow("before the epoch") << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC);
        QTest::newRow("leap day") << QDateTime(QDate(2000, 2, 29), QTime(23, 59, 59), Qt::UTC);
        QTest::newRow("no leap day in 2100") << QDateTime(QDate(2100, 3, 1), QTime(0, 0, 0), Qt::UTC);
        QTest::newRow("year end") << QDateTime(QDate(2026, 12, 31), QTime(12, 0, 0), Qt::UTC);
    }

    void reportNameIsLocalTime()
    {
        QFETCH(QDateTime, when);
        // A name such as 2024_05_01_13_45_07.dmp has 19 + 4 = 23 characters and needs 24 bytes
        // with the zero. The returned length leaves the zero out.
        char name[32];
        const std::size_t length =
            CrashReporter::formatReportName(when.toSecsSinceEpoch(), name, sizeof name);
        const QString expected =
            when.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) + QStringLiteral(".dmp");
        QCOMPARE(QString::fromLatin1(name), expected);
        QCOMPARE(length, std::strlen(name));
    }

    // On Linux 11 is SIGSEGV, which a stack overflow raises as well, and 6 is SIGABRT. The
    // function name in the backtrace is required for the invalid access alone.
    void fatalSignalWritesReportAndKeepsStatus_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("namedFrame");
        QTest::newRow("invalid access") << "segv" << 11 << true;
        QTest::newRow("abort") << "abort" << 6 << false;
        QTest::newRow("stack overflow, main thread") << "overflow" << 11 << false;
        QTest::newRow("stack overflow, other thread") << "thread-overflow" << 11 << false;
    }

    void fatalSignalWritesReportAndKeepsStatus()
    {
        QFETCH(QString, kind);
        QFETCH(int, signal);
        QFETCH(bool, namedFrame);
        // Exactly one report is expected below, so the folder must hold none beforehand.
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("dump"));
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const ChildResult result = runChild(kind, folder);
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);

        // Writing the report must not hide the crash: the shell has to see 128 + 11 = 139 or 128 +
        // 6 = 134.
        QCOMPARE(result.status, 128 + signal);
        QCOMPARE(result.reports.size(), 1);
        const QString name = result.reports.first();
        // The quotes keep .dmp literal, as d and m would otherwise be read as day and minute.
        // Names have whole seconds, so the lower limit is cut to match: 13:45:06.600 becomes
        // 13:45:06.000.
        const QDateTime named = QDateTime::fromString(name, QStringLiteral("yyyy_MM_dd_hh_mm_ss'.dmp'"));
        QVERIFY2(named.isValid() && named >= before.addMSecs(-before.time().msec()) && named <= after,
                 qPrintable(name));

        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray report = file.readAll();
        QVERIFY(report.contains("Signal: " + QByteArray::number(signal)));
        const int backtrace = report.indexOf("Backtrace:\n");
        const int memoryMap = report.indexOf("Memory map:\n");
        // indexOf gives -1 for a missing heading, so this checks that both are present and in
        // order, which the cut below relies on.
        QVERIFY(backtrace > 0 && memoryMap > backtrace);
        // One line per frame, exported functions by name.
        const QByteArray frames = report.mid(backtrace, memoryMap - backtrace);
        QVERIFY(frames.count("libtovrelplatform.so(") >= 1);
        QVERIFY(frames.count(")[0x") >= 3);
        if (namedFrame)
            QVERIFY(frames.contains("crashForTesting"));
        // Linux labels the main thread's stack this way in a process's memory map.
        QVERIFY(report.mid(memoryMap).contains("[stack]"));

        // The next start learns of the report exactly once.
        CrashReporter::setDumpFolder(folder);
        // This process plays the part of the next start. Taking the report uses up the notice, so
        // the second call returns an empty string.
        QCOMPARE(CrashReporter::takeNewReport(), file.fileName());
        QCOMPARE(CrashReporter::takeNewReport(), QString());
    }

    void markerPointingElsewhereIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("marker");
        QTest::newRow("outside the folder") << QByteArray("../escape.dmp");
        QTest::newRow("missing report") << QByteArray("2024_05_01_13_45_07.dmp");
        QTest::newRow("not a report") << QByteArray("notes.txt");
        QTest::newRow("empty") << QByteArray();
    }

    void markerPointingElsewhereIsIgnored()
    {
        QFETCH(QByteArray, marker);
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("dump"));
        // The file really exists one level above the folder, so the first row must be refused for
        // where it points, not because nothing is there.
        QFile escape(folder + QStringLiteral("/../escape.dmp"));
        QVERIFY(escape.open(QIODevice::WriteOnly));
        escape.close();
        QFile file(folder + QLatin1Char('/') + CrashReporter::markerFileName());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(marker);
        file.close();

        CrashReporter::setDumpFolder(folder);
        QCOMPARE(CrashReporter::takeNewReport(), QString());
        // The marker is removed even when it is rejected, so it is not looked at again on a later
        // start.
        QVERIFY(!file.exists());
    }
};

int main(int argc, char *argv[])
{
    // Four arguments are the program, the flag, the kind and the folder. This comes first so that
    // the child crashes without a Qt application or a test run around it.
    if (argc == 4 && std::strcmp(argv[1], kChildFlag) == 0)
        return runCrashChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    tovrel::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    TestCrashReporter tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return tovrel::test::runTests(&tc, argc, argv);
}

#include "tst_crashreporter.moc"
