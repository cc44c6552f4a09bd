#include "comparelists.h"
#include "privatedisplay.h"
#include "testenvironment.h"
#include "testmain.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QDir>
#include <QProcess>
#include <csignal>

namespace {
constexpr int kStartMs = 30000;

// The program with an account of its own, on the given display, seeing the keyboards of one folder.
class Program
{
public:
    Program(const QString &display, const QString &keyboardFolder)
        : m_home(tovrel::test::makeScratchDir(QStringLiteral("account")))
    {
        for (const char *folder : {"data", "config", "cache", "runtime"})
            QDir().mkpath(m_home + QLatin1Char('/') + QLatin1String(folder));
        QFile::setPermissions(m_home + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
                        {QStringLiteral("-c"), QStringLiteral("ulimit -c 0; exec \"$0\""),
                         tovrel::test::binDir() + QStringLiteral("/tovrel-keyboard")});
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
        QVERIFY2(keyboard.start(QStringLiteral("TK75HE"), QString(), folder), qPrintable(keyboard.errorString()));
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
};

TOVREL_TEST_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"
