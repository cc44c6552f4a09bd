#include "comparelists.h"
#include "privatedisplay.h"
#include "testenvironment.h"
#include "testmain.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"
#include "xsmpsessionmanager.h"

#include <QDir>
#include <QProcess>
#include <QSessionManager>
#include <QSettings>
#include <csignal>

namespace {
constexpr int kStartMs = 30000;

// How the program is started: its arguments, its stored settings, its session manager (none: it has none).
struct Start
{
    QStringList args;
    QMap<QString, QVariant> settings;
    QString sessionManager;
};

// The program with an account of its own, on the given display, seeing the keyboards of one folder.
class Program
{
public:
    Program(const QString &display, const QString &keyboardFolder, const Start &start = {})
        : m_home(tovrel::test::makeScratchDir(QStringLiteral("account")))
    {
        for (const char *folder : {"data", "config", "cache", "runtime"})
            QDir().mkpath(m_home + QLatin1Char('/') + QLatin1String(folder));
        QFile::setPermissions(m_home + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!start.settings.isEmpty()) {
            QDir().mkpath(appData() + QStringLiteral("/UserConfig"));
            QSettings settings(appData() + QStringLiteral("/UserConfig/TovrelConfig.ini"),
                               QSettings::IniFormat);
            for (auto it = start.settings.cbegin(); it != start.settings.cend(); ++it)
                settings.setValue(it.key(), it.value());
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Never the session of whoever runs the tests: the program would join it, and be saved into it.
        env.remove(QStringLiteral("SESSION_MANAGER"));
        env.remove(QStringLiteral("ICEAUTHORITY"));
        if (!start.sessionManager.isEmpty())
            env.insert(QStringLiteral("SESSION_MANAGER"), start.sessionManager);
        env.insert(QStringLiteral("HOME"), m_home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("TOVREL_VIRTUAL_KEYBOARD_DIR"), keyboardFolder);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        // No core file when a case does find a crash; the program's own report is what the case checks.
        m_process.start(QStringLiteral("/bin/sh"),
                        QStringList{QStringLiteral("-c"), QStringLiteral("ulimit -c 0; exec \"$0\" \"$@\""),
                                    tovrel::test::binDir() + QStringLiteral("/tovrel-keyboard")} +
                            start.args);
        m_process.waitForStarted(kStartMs);
    }

    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kStartMs);
        }
    }

    QProcess &process() { return m_process; }
    QString appData() const { return m_home + QStringLiteral("/data/tovrel-keyboard"); }

    QString log() const
    {
        QString text;
        const QDir folder(appData() + QStringLiteral("/logDir"));
        for (const QString &name : folder.entryList({QStringLiteral("*.log")}, QDir::Files)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromLocal8Bit(file.readAll());
        }
        return text;
    }

    QStringList crashReports() const
    {
        return QDir(appData() + QStringLiteral("/dump")).entryList(QDir::Files | QDir::Hidden);
    }

private:
    QString m_home;
    QProcess m_process;
};
} // namespace

class TestSessionEnd : public QObject
{
    Q_OBJECT
private slots:
    // Every way the session ends the program takes the same road: the keyboard link is closed and its
    // thread joined before the process goes, so nothing crashes on the way out and the log says it ended.
    void endFromOutside_data()
    {
        QTest::addColumn<int>("signalNumber"); // 0: the X server is killed instead
        QTest::addColumn<int>("exitCode");
        QTest::newRow("display server killed") << 0 << 1;
        QTest::newRow("SIGTERM") << int(SIGTERM) << 0;
        QTest::newRow("SIGHUP") << int(SIGHUP) << 0;
        QTest::newRow("SIGINT") << int(SIGINT) << 0;
    }

    void endFromOutside()
    {
        QFETCH(int, signalNumber);
        QFETCH(int, exitCode);
        tovrel::test::PrivateDisplay display;
        QVERIFY(display.start());
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        tovrel::test::VirtualKeyboardProcess keyboard;
        QVERIFY2(keyboard.start(QStringLiteral("TK75HE"), QString(), folder),
                 qPrintable(keyboard.errorString()));
        Program program(display.name(), folder);
        QVERIFY(tovrel::test::waitUntil(
            [&] { return program.log().contains(QStringLiteral("Open device success")); }, kStartMs));
        QVERIFY(tovrel::test::waitUntil(
            [&] { return program.log().contains(QStringLiteral("This App Support HidNum: 1")); }, kStartMs));

        if (signalNumber == 0)
            display.kill();
        else
            QCOMPARE(::kill(static_cast<pid_t>(program.process().processId()), signalNumber), 0);

        QVERIFY(program.process().waitForFinished(kStartMs));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), exitCode);
        TOVREL_COMPARE_LISTS(program.crashReports(), QStringList());
        const QString log = program.log();
        QCOMPARE(log.count(QStringLiteral("App Exit (Normal)")), 1);
        QVERIFY(log.contains(QStringLiteral("Ending the program")));
        // The link was closed (its I/O object destroyed) before the exit, not cut off by it.
        QVERIFY(log.indexOf(QStringLiteral("MainHidInterFace::~MainHidInterFace()")) >
                log.indexOf(QStringLiteral("App Exit (Normal)")));
        QVERIFY(keyboard.isRunning());
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    // A logout through a session manager (XSMP) ends the program by its own road wherever its window is,
    // and the session keeps no copy of it to start again at the next login: it starts through its own
    // autostart entry alone.
    void logoutThroughSessionManager_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("autoStart");
        QTest::newRow("window shown") << QStringList() << false;
        QTest::newRow("window hidden in the tray") << QStringList{QStringLiteral("--AutoUp")} << true;
    }

    void logoutThroughSessionManager()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, autoStart);
        XsmpSessionManager session;
        QVERIFY2(session.start(), qPrintable(session.errorString()));
        tovrel::test::PrivateDisplay display;
        QVERIFY(display.start());
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        tovrel::test::VirtualKeyboardProcess keyboard;
        QVERIFY2(keyboard.start(QStringLiteral("TK75HE"), QString(), folder),
                 qPrintable(keyboard.errorString()));
        Program program(display.name(), folder,
                        {args, {{QStringLiteral("AutoStart/isAutoStart"), autoStart}}, session.address()});
        QVERIFY(tovrel::test::waitUntil(
            [&] { return program.log().contains(QStringLiteral("This App Support HidNum: 1")); }, kStartMs));
        // Joined the session, and done with the save a session asks of every new client.
        QVERIFY(tovrel::test::waitUntil([&] { return session.savesDone() >= 1; }, kStartMs));
        QCOMPARE(program.log().count(QStringLiteral("App Exit (Normal)")), 0);

        QVERIFY(session.endSession());
        QVERIFY(tovrel::test::waitUntil([&] { return program.process().state() == QProcess::NotRunning; },
                                        kStartMs));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
        TOVREL_COMPARE_LISTS(program.crashReports(), QStringList());
        const QString log = program.log();
        QCOMPARE(log.count(QStringLiteral("App Exit (Normal)")), 1);
        QVERIFY(log.contains(QStringLiteral("[Close] lighting engine stopped")));
        QVERIFY(log.indexOf(QStringLiteral("MainHidInterFace::~MainHidInterFace()")) >
                log.indexOf(QStringLiteral("App Exit (Normal)")));
        QCOMPARE(session.savesDone(), 2);
        QVERIFY(session.clientClosed());
        QCOMPARE(session.restartHint(), int(QSessionManager::RestartNever));
        QVERIFY(keyboard.isRunning());
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    // A copy a session restores from an older save (started with -session) ends at once, touching nothing:
    // the copy the autostart entry starts is the program's only run.
    void copyRestoredBySessionEnds()
    {
        XsmpSessionManager session;
        QVERIFY2(session.start(), qPrintable(session.errorString()));
        tovrel::test::PrivateDisplay display;
        QVERIFY(display.start());
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        Program program(
            display.name(), folder,
            {{QStringLiteral("-session"), QStringLiteral("10d0c0ffee00000000000000000000000_1_2")},
             {},
             session.address()});
        QVERIFY(tovrel::test::waitUntil([&] { return program.process().state() == QProcess::NotRunning; },
                                        kStartMs));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
        // It wrote nothing: no log, no settings, no lock of the single instance.
        TOVREL_COMPARE_LISTS(QDir(program.appData()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                             QStringList());
    }
};

TOVREL_TEST_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"
