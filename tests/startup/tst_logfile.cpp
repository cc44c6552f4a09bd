#include "app/dlogfile.h"
#include "testenvironment.h"
#include "testmain.h"
#include "tovrelhid.h"
#include "tovrellogsink.h"
#include "tovrelxml.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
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

    void everyLevelButInfoIsKept_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("level");
        QTest::newRow("debug") << int(QtDebugMsg) << QByteArray("[Debug]");
        QTest::newRow("warning") << int(QtWarningMsg) << QByteArray("[Warning]");
        QTest::newRow("critical") << int(QtCriticalMsg) << QByteArray("[Critical]");
        QTest::newRow("info") << int(QtInfoMsg) << QByteArray();
    }

    void everyLevelButInfoIsKept()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, level);
        logMessageHandler(QtMsgType(type), QMessageLogContext(), QStringLiteral("message"));
        const QByteArray expected = level.isEmpty() ? QByteArray()
                                                    : level + "-[flie:    line:0    datetime:2024-05-01 "
                                                              "09:05:03]--------------------> message\r\n";
        QCOMPARE(readLog(kFixedTime.date()), expected);
    }

    // What the device library and the store refuse lands in the same file, as warnings: here a profile
    // file that is not one and a keyboard that cannot be opened.
    void libraryRefusalsReachTheDaysLog()
    {
        HandlerScope scope;
        tovrel::setLogSink(&DLogFile::forwardLibraryLine);
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("library-lines"));
        const QByteArray profile = QFile::encodeName(folder + QStringLiteral("/Profile.xml"));
        QFile corrupt(QFile::decodeName(profile));
        QVERIFY(corrupt.open(QIODevice::WriteOnly));
        corrupt.write("<not a profile");
        corrupt.close();
        CTovrelXML_GetCreateXMLFileProfileIndex(profile.constData());
        const QByteArray keyboard = "virtual:" + QFile::encodeName(folder) + "/no-such-keyboard";
        QCOMPARE(CTovrelHid_OpenPath(keyboard.constData()), 0);
        tovrel::setLogSink(nullptr);

        const QList<QByteArray> lines = readLog(kFixedTime.date()).split('\n');
        const auto has = [&lines](const QByteArray &origin, const QByteArray &text) {
            return std::any_of(lines.cbegin(), lines.cend(), [&](const QByteArray &line) {
                return line.startsWith("[Warning]") && line.contains("> " + origin + ": ") && line.contains(text);
            });
        };
        QVERIFY(has("tovrel store", profile));
        QVERIFY(has("tovrelsdk", "no-such-keyboard"));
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
