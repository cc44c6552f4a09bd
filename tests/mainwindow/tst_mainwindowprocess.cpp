#include "logtail.h"
#include "printseen.h"
#include "testenvironment.h"
#include "testmain.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/stat.h>

// The real program on its own X display with one virtual keyboard, closed the way a user closes it.
namespace {
constexpr int kStartMs = 30000;
// Told to end, the program has ended its work within this, whatever its keyboards do: its keyboards closed
// and their threads joined, its last log line written. What follows is the process's own exit, which in a
// sanitized build scans the whole heap for leaks (one to two seconds beside other work).
constexpr int kEndBoundMs = 2000;

QString run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(10000))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

class ProgramRun
{
public:
    // `prepare` gets the program's data folder before the program starts; `home` is the account's home of
    // a run before (a new one when empty).
    explicit ProgramRun(const QString &keyboardFolder,
                        const std::function<void(const QString &dataFolder)> &prepare = {},
                        const QString &home = QString())
        : m_home(home.isEmpty() ? tovrel::test::makeScratchDir(QStringLiteral("account")) : home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *folder : {"data", "config", "cache", "runtime"})
            QDir().mkpath(m_home + QLatin1Char('/') + QLatin1String(folder));
        QFile::setPermissions(m_home + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("HOME"), m_home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("TOVREL_VIRTUAL_KEYBOARD_DIR"), keyboardFolder);
        if (prepare)
            prepare(m_home + QStringLiteral("/data/tovrel-keyboard"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(tovrel::test::binDir() + QStringLiteral("/tovrel-keyboard"), QStringList());
        m_process.waitForStarted(kStartMs);
    }

    ~ProgramRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kStartMs);
        }
    }

    QProcess &process() { return m_process; }
    QString home() const { return m_home; }

    // The crash reports the program wrote.
    QStringList crashReports() const
    {
        return QDir(m_home + QStringLiteral("/data/tovrel-keyboard/dump")).entryList(QDir::Files);
    }

    QString log() const
    {
        QString text;
        const QDir folder(m_home + QStringLiteral("/data/tovrel-keyboard/logDir"));
        for (const QString &name : folder.entryList({QStringLiteral("*.log")}, QDir::Files)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromLocal8Bit(file.readAll());
        }
        return text;
    }

    // When the program wrote its last log line (each line is written to the file as it is logged).
    QDateTime lastLogLine() const
    {
        QDateTime last;
        const QDir folder(m_home + QStringLiteral("/data/tovrel-keyboard/logDir"));
        for (const QFileInfo &file : folder.entryInfoList({QStringLiteral("*.log")}, QDir::Files))
            last = std::max(last, file.lastModified());
        return last;
    }

    // How often the log holds `line`.
    int count(const char *line) const { return log().count(QLatin1String(line)); }
    // For a failed check: prints the end of the program's log beside it and returns false.
    bool printLogTail() const
    {
        return tovrel::test::printSeen(QStringLiteral("The end of the program's log:\n") +
                                       tovrel::test::logTail(log()));
    }

    // The main window's X id, once it is shown.
    QString mainWindow() const
    {
        return run(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(m_process.processId()), QStringLiteral("--name"),
                    QStringLiteral("^Tovrel$")})
            .section(QLatin1Char('\n'), 0, 0);
    }

private:
    QString m_home;
    QProcess m_process;
};

// Clicks a point given relative to the window's right edge and its top (or bottom) edge.
enum Edge { Top, Bottom };
bool clickFromRight(const QString &window, int fromRight, Edge edge, int fromEdge)
{
    const QString geometry = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), window});
    const QRegularExpressionMatch position =
        QRegularExpression(QStringLiteral("Position: (\\d+),(\\d+)")).match(geometry);
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(geometry);
    if (!position.hasMatch() || !size.hasMatch())
        return false;
    const int x = position.captured(1).toInt() + size.captured(1).toInt() - fromRight;
    const int top = position.captured(2).toInt();
    const int y = edge == Top ? top + fromEdge : top + size.captured(2).toInt() - fromEdge;
    QProcess click;
    click.start(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("click"),
                 QStringLiteral("1")});
    return click.waitForFinished(10000) && click.exitCode() == 0;
}
} // namespace

class TestMainWindowProcess : public QObject
{
    Q_OBJECT
private slots:
    void closeButtonEndsTheProgramCleanly()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        tovrel::test::VirtualKeyboardProcess keyboard;
        QVERIFY2(keyboard.start(QStringLiteral("TK75HE"), QString(), folder),
                 qPrintable(keyboard.errorString()));
        ProgramRun program(folder);
        QVERIFY2(tovrel::test::waitUntil([&] { return !program.mainWindow().isEmpty(); }, kStartMs) ||
                     program.printLogTail(),
                 "no window");
        QVERIFY2(tovrel::test::waitUntil(
                     [&] { return program.log().contains(QStringLiteral("This App Support HidNum: 1")); },
                     kStartMs) ||
                     program.printLogTail(),
                 "the keyboard was not listed");

        // The close button sits 20 pixels left of the right edge, in the middle of the title bar. This
        // display has no system tray, so the first-start "close to tray" cannot hide the window out of reach.
        QVERIFY(clickFromRight(program.mainWindow(), 20, Top, 25));
        QVERIFY2(program.process().waitForFinished(kStartMs) || program.printLogTail(),
                 "the program did not end");
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
        const QString log = program.log();
        QCOMPARE(log.count(QStringLiteral("App Exit (Normal)")), 1);
        QCOMPARE(log.count(QStringLiteral("[Close] lighting engine stopped")), 1);
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    // The end asked for by a signal while a keyboard's arrival waits for the keyboard's first answers: the
    // program ends at once with status 0, and nothing of the arrival runs after the end was asked for.
    void signalDuringAnArrivalsWaitEndsTheProgramCleanly()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        tovrel::test::VirtualKeyboardProcess shown;
        QVERIFY2(shown.start(QStringLiteral("TK104"), QString(), folder), qPrintable(shown.errorString()));
        ProgramRun program(folder);
        QVERIFY2(
            tovrel::test::waitUntil([&] { return program.count("Over open first device") == 1; }, kStartMs) ||
                program.printLogTail(),
            "the keyboard was not opened");

        tovrel::test::VirtualKeyboardProcess arriving;
        QVERIFY2(arriving.start(QStringLiteral("TK75HE"), QString(), folder), qPrintable(arriving.errorString()));
        QVERIFY2(tovrel::test::waitUntil([&] { return program.count("[Insert end]") == 1; }, kStartMs) ||
                     program.printLogTail(),
                 "the second keyboard's arrival did not end");
        QVERIFY(arriving.unplug());
        QVERIFY2(tovrel::test::waitUntil([&] { return program.count("[OutPut end]") == 1; }, kStartMs) ||
                     program.printLogTail(),
                 "the second keyboard's removal did not end");
        // Back with answers later than the arrival's bound: the arrival waits its whole bound.
        QVERIFY(arriving.setAnswerDelay(3 * 1300));
        QVERIFY(arriving.plug());
        QVERIFY2(tovrel::test::waitUntil(
                     [&] { return program.count("Need open hid (Just create connect)") == 2; }, kStartMs) ||
                     program.printLogTail(),
                 "the second keyboard did not arrive again");
        QCOMPARE(program.count("[Insert end]"), 1);
        ::kill(static_cast<pid_t>(program.process().processId()), SIGTERM);

        QVERIFY2(program.process().waitForFinished(kStartMs) || program.printLogTail(),
                 "the program did not end");
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
        QVERIFY2(program.crashReports().isEmpty(), qPrintable(program.crashReports().join(' ')));
        const QString log = program.log();
        QCOMPARE(log.count(QStringLiteral("Ending the program: \"SIGTERM\"")), 1);
        QCOMPARE(log.count(QStringLiteral("App Exit (Normal)")), 1);
        QVERIFY2(log.count(QStringLiteral("[Insert end]")) == 1 || program.printLogTail(),
                 "the arrival went on after the end");
        QCOMPARE(shown.protocolErrors(), 0);
        QCOMPARE(arriving.protocolErrors(), 0);
    }

    // A named pipe in the place of the keyboard's file of held changes, or a link to one: nothing waits on it.
    // The keyboard opens, the pipe is told in the log and left as it is, and SIGTERM ends the program at
    // once. The window's thread waited in open() for a writer to the pipe before, and no signal ended it.
    void aPipeInPlaceOfTheHeldChangesFileHoldsNothingUp_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("a named pipe") << false;
        QTest::newRow("a link to a named pipe") << true;
    }

    void aPipeInPlaceOfTheHeldChangesFileHoldsNothingUp()
    {
        QFETCH(bool, linked);
        const QString serial = QStringLiteral("HeldPipe00000000000000000000000%1").arg(linked ? 1 : 0);
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        tovrel::test::VirtualKeyboardProcess keyboard;
        QVERIFY2(keyboard.start(QStringLiteral("TK75HE"), serial, folder), qPrintable(keyboard.errorString()));
        QString pipe;
        QString held;
        ProgramRun program(folder, [&](const QString &data) {
            const QString keyboardFolder = data + QStringLiteral("/UserConfig/TK75HE/") + serial;
            QDir().mkpath(keyboardFolder);
            held = keyboardFolder + QStringLiteral("/HeldKeyChanges.json");
            pipe = linked ? tovrel::test::makeScratchDir(QStringLiteral("elsewhere")) + QStringLiteral("/pipe") : held;
            ::mkfifo(QFile::encodeName(pipe).constData(), 0600);
            if (linked)
                QFile::link(pipe, held);
        });
        QVERIFY2(tovrel::test::waitUntil([&] { return program.count("openTheUsingDevice  Step6D  005") == 1; },
                                         kStartMs) ||
                     program.printLogTail(),
                 "the keyboard was not opened");
        QVERIFY2(program.log().contains(QStringLiteral("HeldKeyChanges.json is (or leads to) a named pipe")) ||
                     program.printLogTail(),
                 "the file in the place of the held changes was not told");
        ::kill(static_cast<pid_t>(program.process().processId()), SIGTERM);
        QElapsedTimer ending;
        ending.start();
        QVERIFY2(program.process().waitForFinished(kStartMs) || program.printLogTail(), "the program did not end");
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
        const QString log = program.log();
        QCOMPARE(log.count(QStringLiteral("Ending the program: \"SIGTERM\"")), 1);
        QCOMPARE(log.count(QStringLiteral("App Exit (Normal)")), 1);
        qInfo("the program ended %lld ms after SIGTERM", ending.elapsed());
        // Left as it was: the pipe, and the link to it.
        struct stat info
        {
        };
        QVERIFY(::lstat(QFile::encodeName(held).constData(), &info) == 0);
        QVERIFY(linked ? S_ISLNK(info.st_mode) : S_ISFIFO(info.st_mode));
        QVERIFY(::stat(QFile::encodeName(pipe).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    // The settings file (Light theme) kept in a dotfiles folder and linked back as GNU Stow does (a relative
    // link), and the keyboard's folder kept in a synced folder and linked back with an absolute link: the
    // program starts in the Light theme, refuses nothing, stores the keyboard's profile in the synced
    // folder's file, and both links stay links, also after a restart. It ran with its default settings and
    // no profile before, told "not an ordinary file".
    void filesKeptElsewhereAndLinkedBackAreUsed()
    {
        const QString serial = QStringLiteral("LinkedBack0000000000000000000001");
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        tovrel::test::VirtualKeyboardProcess keyboard;
        QVERIFY2(keyboard.start(QStringLiteral("TK75HE"), serial, folder), qPrintable(keyboard.errorString()));
        QString settingsLink;
        QString settingsFile;
        QString serialLink;
        QString synced;
        const auto prepare = [&](const QString &data) {
            const QString home = QDir(data + QStringLiteral("/../..")).canonicalPath();
            settingsLink = data + QStringLiteral("/UserConfig/TovrelConfig.ini");
            settingsFile = home + QStringLiteral("/dotfiles/tovrel/TovrelConfig.ini");
            serialLink = data + QStringLiteral("/UserConfig/TK75HE/") + serial;
            synced = home + QStringLiteral("/sync/") + serial;
            QDir().mkpath(QFileInfo(settingsFile).path());
            QDir().mkpath(QFileInfo(serialLink).path());
            QDir().mkpath(synced);
            QFile settings(settingsFile);
            if (settings.open(QIODevice::WriteOnly))
                settings.write("[Theme]\nselectThemeIndex=1\n");
            settings.close();
            QFile::link(QDir(QFileInfo(settingsLink).path()).relativeFilePath(settingsFile), settingsLink);
            QFile::link(synced, serialLink);
        };
        QString home;
        for (int run = 1; run <= 2; ++run) {
            ProgramRun program(folder, run == 1 ? std::function<void(const QString &)>(prepare) : nullptr, home);
            home = program.home();
            QVERIFY2(tovrel::test::waitUntil(
                         [&] { return program.count("openTheUsingDevice  Step6D  005") == run; }, kStartMs) ||
                         program.printLogTail(),
                     "the keyboard was not opened");
            const QString stored = synced + QStringLiteral("/appProfile_Default.xml");
            QVERIFY2(tovrel::test::waitUntil([&] { return QFileInfo(stored).size() > 0; }, kStartMs) ||
                         program.printLogTail(),
                     "the keyboard's profile was not stored in the synced folder");
            const QString log = program.log();
            QCOMPARE(log.count(QStringLiteral("ThemeSelectIndex: 1")), run);
            QVERIFY2(!log.contains(QStringLiteral("leads to")) && !log.contains(QStringLiteral("not a regular file")),
                     qPrintable(tovrel::test::logTail(log)));
            ::kill(static_cast<pid_t>(program.process().processId()), SIGTERM);
            QVERIFY2(program.process().waitForFinished(kStartMs) || program.printLogTail(), "the program did not end");
            QCOMPARE(program.process().exitCode(), 0);

            QVERIFY(QFileInfo(settingsLink).isSymLink());
            QVERIFY(QFileInfo(serialLink).isSymLink());
            QVERIFY(QFileInfo(settingsFile).isFile() && !QFileInfo(settingsFile).isSymLink());
            QVERIFY(QFileInfo(stored).isFile() && !QFileInfo(stored).isSymLink());
            QFile profile(stored);
            QVERIFY(profile.open(QIODevice::ReadOnly));
            QVERIFY2(profile.readAll().contains("Profile1"), "the synced file holds no profile");
            QCOMPARE(QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("Theme/selectThemeIndex")).toInt(),
                     1);
        }
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    // The end asked for by a signal while a download goes to a keyboard that no longer answers, or whose
    // process hangs: the program ends at once with status 0 and tells in its log that the download was cut
    // off. It waited 5 to 10 s for the download before.
    void signalDuringADownloadToAKeyboardThatDoesNotAnswerEndsAtOnce_data()
    {
        QTest::addColumn<bool>("hung");
        QTest::newRow("answers dropped") << false;
        QTest::newRow("keyboard process stopped") << true;
    }
    void signalDuringADownloadToAKeyboardThatDoesNotAnswerEndsAtOnce()
    {
        QFETCH(bool, hung);
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        tovrel::test::VirtualKeyboardProcess keyboard;
        QVERIFY2(keyboard.start(QStringLiteral("TK75HE"), QString(), folder),
                 qPrintable(keyboard.errorString()));
        ProgramRun program(folder);
        QVERIFY2(tovrel::test::waitUntil([&] { return !program.mainWindow().isEmpty(); }, kStartMs) ||
                     program.printLogTail(),
                 "no window");
        QVERIFY2(
            tovrel::test::waitUntil([&] { return program.count("Over open first device") == 1; }, kStartMs) ||
                program.printLogTail(),
            "the keyboard was not opened");

        QVERIFY(keyboard.dropAnswers(-1));
        // The key page's Download button, at the window's bottom right.
        QVERIFY(clickFromRight(program.mainWindow(), 119, Bottom, 29));
        QVERIFY2(tovrel::test::waitUntil([&] { return program.count("[Download start] signalFrom: 0") == 1; },
                                         kStartMs) ||
                     program.printLogTail(),
                 "the download did not start");
        const auto keyboardProcess = static_cast<pid_t>(keyboard.processId());
        if (hung)
            ::kill(keyboardProcess, SIGSTOP);
        const QDateTime asked = QDateTime::currentDateTime();
        QElapsedTimer ending;
        ending.start();
        ::kill(static_cast<pid_t>(program.process().processId()), SIGTERM);

        const bool ended = program.process().waitForFinished(kStartMs);
        const qint64 goneMs = ending.elapsed();
        if (hung)
            ::kill(keyboardProcess, SIGCONT);
        QVERIFY2(ended || program.printLogTail(), "the program did not end");
        const qint64 endMs = asked.msecsTo(program.lastLogLine());
        qInfo() << "The end took" << endMs << "ms to the program's last log line; the process was gone after"
                << goneMs << "ms";
        QVERIFY2(
            endMs < kEndBoundMs || program.printLogTail(),
            qPrintable(QStringLiteral("the end took %1 ms to the program's last log line (bound %2 ms); the "
                                      "process was gone after %3 ms")
                           .arg(endMs)
                           .arg(kEndBoundMs)
                           .arg(goneMs)));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
        QVERIFY2(program.crashReports().isEmpty(), qPrintable(program.crashReports().join(' ')));
        QCOMPARE(program.count("Closing: the download to Tovrel TK75 HE is cut off"), 1);
        QCOMPARE(program.count("[Download over] status -> Successful"), 0);
        QCOMPARE(program.count("App Exit (Normal)"), 1);
        QCOMPARE(keyboard.protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestMainWindowProcess)
#include "tst_mainwindowprocess.moc"
