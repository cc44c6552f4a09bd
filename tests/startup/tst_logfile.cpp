#include "app/dlogfile.h"
#include "deniedfolder.h"
#include "fulldisk.h"
#include "readonlyfolder.h"
#include "testenvironment.h"
#include "testmain.h"
#include "tovreldatafile.h"
#include "tovrelhid.h"
#include "tovrellogsink.h"
#include "tovrelxml.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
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

// While one lives, what the process writes to its standard error lands in a pipe the test reads. A pipe,
// not a file: a full disk made for the test (a file-size limit) would refuse the captured lines too.
class StandardErrorCapture
{
public:
    StandardErrorCapture()
        : m_saved(::dup(STDERR_FILENO))
    {
        int ends[2];
        if (m_saved < 0 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        m_read = ends[0];
        m_made = ::dup2(ends[1], STDERR_FILENO) >= 0;
        ::close(ends[1]);
    }
    ~StandardErrorCapture()
    {
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
        if (m_read >= 0)
            ::close(m_read);
    }
    StandardErrorCapture(const StandardErrorCapture &) = delete;
    StandardErrorCapture &operator=(const StandardErrorCapture &) = delete;

    bool made() const { return m_made; }
    // The lines written since the last take.
    QStringList take()
    {
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(m_read, buffer, sizeof buffer)) > 0)
            m_pending.append(buffer, int(got));
        QStringList lines = QString::fromLocal8Bit(m_pending).split(QLatin1Char('\n'));
        m_pending = lines.takeLast().toLocal8Bit();
        return lines;
    }

private:
    int m_saved = -1;
    int m_read = -1;
    bool m_made = false;
    QByteArray m_pending;
};

// Why the log file takes no line: a full disk, a read-only mount of the home, a home the process may not
// write, or something else in the file's place.
enum class NoLog { FullDisk, ReadOnly, ReadOnlyNeverMade, PermissionDenied, FolderInPlace };

// The log file's folders as the program walks to them: a mount made since is seen.
void walkToTheDataFolder()
{
    tovrel::sdk::DataFile::setFolders(
        {QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).toStdString()});
}

// While one lives, the day's log file takes no line, for `cause`.
class NoLogFile
{
public:
    NoLogFile(NoLog cause, const QString &path)
    {
        switch (cause) {
        case NoLog::FullDisk:
            m_full = std::make_unique<tovrel::test::FullDisk>();
            m_made = m_full->limited();
            break;
        case NoLog::ReadOnlyNeverMade:
            QDir(DLogFile::logDirPath()).removeRecursively();
            Q_FALLTHROUGH();
        case NoLog::ReadOnly:
            m_readOnly = std::make_unique<tovrel::test::ReadOnlyFolder>(tovrel::test::testHome());
            m_made = m_readOnly->made();
            m_why = m_readOnly->error();
            walkToTheDataFolder();
            break;
        case NoLog::PermissionDenied:
            m_denied = std::make_unique<tovrel::test::DeniedFolder>(tovrel::test::testHome());
            m_made = m_denied->made();
            break;
        case NoLog::FolderInPlace:
            m_folder = path;
            m_made = QDir().mkpath(path);
            break;
        }
    }
    ~NoLogFile()
    {
        if (!m_folder.isEmpty())
            QDir(m_folder).removeRecursively();
        m_full.reset();
        m_denied.reset();
        if (m_readOnly) {
            m_readOnly.reset();
            walkToTheDataFolder();
        }
    }
    bool made() const { return m_made; }
    QString why() const { return m_why; }

private:
    std::unique_ptr<tovrel::test::FullDisk> m_full;
    std::unique_ptr<tovrel::test::ReadOnlyFolder> m_readOnly;
    std::unique_ptr<tovrel::test::DeniedFolder> m_denied;
    QString m_folder;
    bool m_made = false;
    QString m_why;
};
} // namespace

Q_DECLARE_METATYPE(NoLog)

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

    // A log file that takes no line for a reason of the system leaves no warning unread: every line of the
    // program and of the device library goes to the standard error, after one line saying why, and once the
    // file takes lines again they go there, after a line saying so.
    void linesTheLogFileCannotTakeGoToTheStandardError_data()
    {
        QTest::addColumn<NoLog>("cause");
        QTest::addColumn<bool>("newDay");
        QTest::addColumn<QString>("reason");
        const auto system = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
        // The full disk made here is a limit on a file's size: its error is EFBIG, not ENOSPC.
        QTest::newRow("full disk, the day's file begun") << NoLog::FullDisk << false << system(EFBIG);
        QTest::newRow("read-only file system, the day's file begun")
            << NoLog::ReadOnly << false << system(EROFS);
        QTest::newRow("read-only file system, a new day") << NoLog::ReadOnly << true << system(EROFS);
        QTest::newRow("read-only home whose log folder was never made")
            << NoLog::ReadOnlyNeverMade << false << system(EROFS);
        QTest::newRow("permission denied, a new day") << NoLog::PermissionDenied << true << system(EACCES);
        QTest::newRow("a folder in the file's place")
            << NoLog::FolderInPlace << true << QStringLiteral("it is not a regular file of its folder");
    }

    void linesTheLogFileCannotTakeGoToTheStandardError()
    {
        QFETCH(NoLog, cause);
        QFETCH(bool, newDay);
        QFETCH(QString, reason);
        HandlerScope scope;
        tovrel::setLogSink(&DLogFile::forwardLibraryLine);
        walkToTheDataFolder();
        StandardErrorCapture standardError;
        QVERIFY(standardError.made());
        qDebug("the day's first line");
        const QDateTime day = newDay ? kFixedTime.addDays(1) : kFixedTime;
        const QString path = DLogFile::logFilePath(day.date());
        const QByteArray keyboard =
            "virtual:" + QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("no-log"))) +
            "/no-such-keyboard";
        QStringList told;
        QByteArray before;
        {
            NoLogFile noLog(cause, path);
            if (!noLog.made() && !noLog.why().isEmpty())
                QSKIP(qPrintable(QStringLiteral("no read-only mount here: ") + noLog.why()));
            QVERIFY(noLog.made());
            DLogFile::setClock([day] { return day; });
            before = readLog(day.date());
            qDebug("a debug line");
            qWarning("a warning");
            qCritical("an error");
            QCOMPARE(CTovrelHid_OpenPath(keyboard.constData()), 0);
            told = standardError.take();
        }
        tovrel::setLogSink(nullptr);
        const QString why =
            QStringLiteral("The log file %1 cannot be written (%2); the log goes to the standard error.")
                .arg(path, reason);
        QVERIFY2(told.value(0) == why, qPrintable(told.join(QLatin1Char('\n'))));
        QCOMPARE(told.filter(QStringLiteral("cannot be written")).size(), 1);
        const auto once = [&told](const QString &level, const QString &text) {
            return told.filter(QRegularExpression(QStringLiteral("^\\[%1\\].*> %2").arg(level, text)))
                       .size() == 1;
        };
        QVERIFY2(once(QStringLiteral("Debug"), QStringLiteral("a debug line")),
                 qPrintable(told.join(QLatin1Char('\n'))));
        QVERIFY2(once(QStringLiteral("Warning"), QStringLiteral("a warning")),
                 qPrintable(told.join(QLatin1Char('\n'))));
        QVERIFY2(once(QStringLiteral("Critical"), QStringLiteral("an error")),
                 qPrintable(told.join(QLatin1Char('\n'))));
        QVERIFY2(once(QStringLiteral("Warning"), QStringLiteral("tovrelsdk: .*no-such-keyboard")),
                 qPrintable(told.join(QLatin1Char('\n'))));
        QCOMPARE(readLog(day.date()), before);

        qWarning("the file takes lines again");
        QCOMPARE(standardError.take(),
                 QStringList{QStringLiteral("The log file %1 is written again.").arg(path)});
        QVERIFY(readLog(day.date()).endsWith("> the file takes lines again\r\n"));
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

TOVREL_TEST_MAIN_MAY_MOUNT(TestLogFile)
#include "tst_logfile.moc"
