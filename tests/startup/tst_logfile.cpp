#include "app/dlogfile.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <vector>

namespace {
const QDateTime kFixedTime(QDate(2024, 5, 1), QTime(9, 5, 3));

QByteArray readLog(const QDate &day)
{
    QFile file(DLogFile::logFilePath(day));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Installs the handler for one test case and always restores the previous one.
class HandlerScope
{
public:
    HandlerScope()
        : m_previous(qInstallMessageHandler(logMessageHandler))
    {}
    ~HandlerScope() { qInstallMessageHandler(m_previous); }

private:
    QtMessageHandler m_previous;
};
} // namespace

class TestLogFile : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QDir(DLogFile::logDirPath()).removeRecursively();
        DLogFile::setClock([] { return kFixedTime; });
        prepareLogDir(QString());
    }

    void cleanup() { DLogFile::setClock({}); }

    void lineHasExactBytes_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray head =
            "[Debug]-[flie:    line:0    datetime:2024-05-01 09:05:03]--------------------> ";
        QTest::newRow("plain") << QStringLiteral("abc") << head + "abc\r\n";
        QTest::newRow("placeholders stay literal") << QStringLiteral("%1 and %2") << head + "%1 and %2\r\n";
        QTest::newRow("empty") << QString() << head + "\r\n";
    }

    void lineHasExactBytes()
    {
        QFETCH(QString, message);
        QFETCH(QByteArray, expected);
        logMessageHandler(QtDebugMsg, QMessageLogContext(), message);
        QCOMPARE(readLog(kFixedTime.date()), expected);
    }

    void debugStreamItemsAreSeparatedAndQuoted()
    {
        HandlerScope scope;
        qDebug() << "Current App Version:" << QStringLiteral("V_2.06.03") << 7;
        QVERIFY(readLog(kFixedTime.date()).endsWith("> Current App Version: \"V_2.06.03\" 7\r\n"));
    }

    void otherMessageTypesLeaveNoTrace()
    {
        HandlerScope scope;
        qWarning() << "warning";
        qCritical() << "critical";
        qInfo() << "info";
        QVERIFY(!QFile::exists(DLogFile::logFilePath(kFixedTime.date())));
        qDebug() << "debug";
        QCOMPARE(readLog(kFixedTime.date()).count('\n'), 1);
    }

    void runAcrossMidnightContinuesInNextDaysFile()
    {
        QDateTime now(QDate(2024, 5, 1), QTime(23, 59, 59));
        DLogFile::setClock([&now] { return now; });
        logMessageHandler(QtDebugMsg, QMessageLogContext(), QStringLiteral("before"));
        now = now.addSecs(1);
        logMessageHandler(QtDebugMsg, QMessageLogContext(), QStringLiteral("after"));
        QVERIFY(readLog(QDate(2024, 5, 1)).endsWith("> before\r\n"));
        QVERIFY(readLog(QDate(2024, 5, 2)).endsWith("> after\r\n"));
    }

    void linesFromManyThreadsStayWhole()
    {
        constexpr int threads = 4;
        constexpr int perThread = 200;
        std::vector<QThread *> workers;
        for (int t = 0; t < threads; ++t) {
            workers.push_back(QThread::create([t] {
                for (int i = 0; i < perThread; ++i)
                    logMessageHandler(QtDebugMsg, QMessageLogContext(),
                                      QStringLiteral("thread %1 line %2 ").arg(t).arg(i).repeated(4));
            }));
            workers.back()->start();
        }
        for (QThread *worker : workers) {
            QVERIFY(worker->wait(30000));
            delete worker;
        }
        const QList<QByteArray> lines = readLog(kFixedTime.date()).split('\n');
        QCOMPARE(lines.size(), threads * perThread + 1);
        QVERIFY(lines.last().isEmpty());
        for (int i = 0; i < lines.size() - 1; ++i) {
            QVERIFY2(lines.at(i).startsWith("[Debug]-[flie:") && lines.at(i).endsWith('\r'),
                     lines.at(i).constData());
            QCOMPARE(lines.at(i).count("thread"), 4);
        }
    }

    void cleanUpKeepsOneWeek_data()
    {
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("7 days and 1 second") << qint64(7 * 86400 + 1) << true;
        QTest::newRow("8 days") << qint64(8 * 86400) << true;
        QTest::newRow("6 days 23 hours") << qint64(6 * 86400 + 23 * 3600) << false;
        QTest::newRow("fresh") << qint64(0) << false;
    }

    void cleanUpKeepsOneWeek()
    {
        QFETCH(qint64, ageSeconds);
        QFETCH(bool, deleted);
        const QString dir = DLogFile::logDirPath();
        const QString file = dir + QStringLiteral("/2024-04-01.log");
        const QString subFolder = dir + QStringLiteral("/kept-folder");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(QDir().mkpath(subFolder));

        // The clock moves instead of the file, whose creation time cannot be set.
        const QDateTime created = DLogFile::creationTime(file);
        QVERIFY(created.isValid());
        DLogFile::setClock([=] { return created.addSecs(ageSeconds); });
        prepareLogDir(QString());
        QCOMPARE(QFile::exists(file), !deleted);
        QVERIFY(QDir(subFolder).exists());
    }

    void subFolderHoldsItsOwnLogFolder()
    {
        prepareLogDir(QStringLiteral("extra"));
        const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                 QStringLiteral("/extra/logDir");
        QVERIFY(QDir(expected).exists());
    }
};

TOVREL_TEST_MAIN(TestLogFile)
#include "tst_logfile.moc"
