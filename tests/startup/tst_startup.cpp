/*
 * Starts the built program in child processes and judges it from outside: by its X windows
 * (through xdotool), its exit state, its standard error, and the log, settings, locks and reports
 * it leaves on disk. Each test run makes one Account, a scratch home with its own data, config,
 * cache and runtime folders, and starts the program there one or more times. Starts in the same
 * Account share that state, so the order of the starts is part of what a case tests. Cases wait
 * for a window or for the end of a process before they look at anything else.
 */
#include "logtail.h"
#include "testenvironment.h"
#include "testmain.h"
#include "wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <csignal>
#include <memory>
#include <vector>

// The real program, started as a user would start it, each case in an account of its own.
namespace {
// Bounds a single wait: for the shell to start, for a window, for an end or for a settings key. It
// has to stay well above the 10 s that a start spends on a copy that does not answer, or
// finishes() would give up before that start ends.
constexpr int kStartMs = 30000;
// Window titles go to xdotool as regular expressions. The anchors keep the main window's title
// from matching a longer title that merely contains it.
const QString kMainTitle = QStringLiteral("^Tovrel$");
const QString kCrashTitle = QStringLiteral("^Software exit$");

// The home folder of one test run together with the processes started in it. It owns the QProcess
// objects, also those that have ended, so the pointers from start() stay usable until the Account
// is destroyed and no longer.
class Account
{
public:
    Account()
        : m_root(tovrel::test::makeScratchDir(QStringLiteral("account")))
    {
        // mkpath also makes the missing parents, so the root need not exist beforehand.
        for (const char *folder : {"data", "config", "cache", "runtime"})
            QDir().mkpath(m_root + QLatin1Char('/') + QLatin1String(folder));
        // The XDG rules want the runtime folder open to its owner alone (mode 0700), and Qt checks
        // this when it looks the folder up.
        QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    ~Account()
    {
        // A check that fails returns from the test at once, so programs may still run here.
        // SIGKILL also ends a stopped process, and the wait reaps it before its QProcess goes
        // away.
        for (auto &process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(10000);
            }
        }
    }

    QString runtimeDir() const { return m_root + QStringLiteral("/runtime"); }
    // Lies under the XDG_DATA_HOME that start() sets; the last part equals the name of the
    // executable.
    QString appDataDir() const { return m_root + QStringLiteral("/data/tovrel-keyboard"); }
    QString userConfigFile() const { return appDataDir() + QStringLiteral("/UserConfig/TovrelConfig.ini"); }
    QString dumpDir() const { return appDataDir() + QStringLiteral("/dump"); }
    // Beside the program's data folder, not inside it: both hang directly under XDG_DATA_HOME.
    QString downloadDir() const { return m_root + QStringLiteral("/data/OnlineDownload/tovrel-keyboard"); }

    // Meant to be called before start(), so that the program finds the value as it comes up.
    void writeUserConfig(const QString &key, const QVariant &value) const
    {
        // Before the first start nothing has made this folder yet.
        QDir().mkpath(appDataDir() + QStringLiteral("/UserConfig"));
        // The local object writes its changes out when it is destroyed, so the file is complete on
        // return.
        QSettings settings(userConfigFile(), QSettings::IniFormat);
        settings.setValue(key, value);
    }

    QVariant readUserConfig(const QString &key) const
    {
        // A new object for each call takes up what the program has written since the last one,
        // which the polling checks rely on. A key that is not there gives an invalid QVariant.
        return QSettings(userConfigFile(), QSettings::IniFormat).value(key);
    }

    QString logText() const
    {
        // Joins the log files of all runs in this account. A count taken after a second start
        // therefore includes the lines of the first. Without a log folder the text is empty.
        QString text;
        for (const QFileInfo &file :
             QDir(appDataDir() + QStringLiteral("/logDir")).entryInfoList({"*.log"}, QDir::Files)) {
            QFile f(file.filePath());
            if (f.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(f.readAll());
        }
        return text;
    }

    // Starts the program; no core file is left behind when it crashes on purpose. Its standard error goes to
    // the test's unless `keepErrors`; then the test reads it.
    QProcess *start(const QStringList &args, const QMap<QString, QString> &extraEnv = {},
                    bool keepErrors = false)
    {
        // Starts from the test's own environment because the program needs the rest of it, such as
        // DISPLAY, to reach the X server.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_root);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_root + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
        // Inserted last, so a case can replace any of the variables above.
        for (auto it = extraEnv.cbegin(); it != extraEnv.cend(); ++it)
            env.insert(it.key(), it.value());
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(m_root);
        // Only with separate channels does QProcess keep the standard error for
        // readAllStandardError(); forwarded output cannot be read back.
        process->setProcessChannelMode(keepErrors ? QProcess::SeparateChannels
                                                  : QProcess::ForwardedErrorChannel);
        // `exec` puts the program in the shell's place under the same process id. The window
        // search, the signals and the id in the hand-over message all need that id to be the
        // program's. The first argument after the script becomes `$0`, the rest `$@`; quoted, an
        // argument such as "V_2.07.01; rm -rf ~" arrives whole and is not run by the shell.
        process->start(QStringLiteral("/bin/sh"),
                       QStringList{QStringLiteral("-c"), QStringLiteral("ulimit -c 0; exec \"$0\" \"$@\""),
                                   tovrel::test::binDir() + QStringLiteral("/tovrel-keyboard")} +
                           args);
        // Tells only that the shell came up. Callers still have to wait for a window or for the
        // end.
        process->waitForStarted(kStartMs);
        m_processes.push_back(std::move(process));
        // The vector holds pointers, so its growth in a later start moves those and not the
        // QProcess objects; pointers handed out earlier stay valid.
        return m_processes.back().get();
    }

private:
    QString m_root;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

// The X windows of a process with a title, found by xdotool.
int windowCount(const QProcess *process, const QString &title, bool onlyVisible)
{
    // `--all` asks for windows that meet both the process id and the title; by default xdotool
    // accepts a window that meets either.
    QStringList args{QStringLiteral("search"), QStringLiteral("--all"),
                     QStringLiteral("--pid"),  QString::number(process->processId()),
                     QStringLiteral("--name"), title};
    // Position 1 is right after "search", among the options of that command.
    if (onlyVisible)
        args.insert(1, QStringLiteral("--onlyvisible"));
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), args);
    // -1 also covers an xdotool that could not start. It differs from 0 so that a check for "no
    // such window" cannot pass because the search failed.
    if (!xdotool.waitForFinished(10000))
        return -1;
    // xdotool prints one window id per line. Two ids, "12\n34\n", split into three pieces and give
    // 2; empty output splits into one piece and gives 0.
    return xdotool.readAllStandardOutput().split('\n').count() - 1;
}

// The titles of every window of a process, shown or not.
QString windowTitles(const QProcess *process)
{
    QProcess xdotool;
    // One command chain: the search leaves its hits on xdotool's window stack and `%@` hands all
    // of them to getwindowname. The pattern "." needs at least one character, so windows with an
    // empty title are left out.
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                   QString::number(process->processId()), QStringLiteral("--name"), QStringLiteral("."),
                   QStringLiteral("getwindowname"), QStringLiteral("%@")});
    xdotool.waitForFinished(10000);
    return QString::fromUtf8(xdotool.readAllStandardOutput())
        .trimmed()
        .replace(QLatin1Char('\n'), QLatin1String(" | "));
}

// A window that never came is told with what the program was doing instead: a start that fails by
// chance is found from its own run, not from a rerun that passes.
bool waitForWindow(const Account &account, const QProcess *process, const QString &title,
                   bool onlyVisible = true)
{
    // A failed search counts as -1 and is simply tried again until the time is up.
    if (tovrel::test::waitUntil([&] { return windowCount(process, title, onlyVisible) > 0; }, kStartMs))
        return true;
    const bool running = process->state() != QProcess::NotRunning;
    qWarning().noquote() << "No window" << title << "after" << kStartMs << "ms; the program"
                         << (running ? QStringLiteral("runs")
                                     : QStringLiteral("ended with %1").arg(process->exitCode()))
                         << "; its windows:" << (running ? windowTitles(process) : QString());
    qWarning().noquote() << "The end of its log:\n" << tovrel::test::logTail(account.logText());
    return false;
}

// Whether a start beside the copy of process `pid` said, on its standard error (`said`), that this copy
// runs and what came of the hand-over (`outcome`).
bool saysAnotherCopyRuns(const QString &said, qint64 pid, const QString &outcome)
{
    // Checked in two parts because the text between the process id and the closing bracket is not
    // fixed here. The id makes sure that the start found this very copy and not some other one.
    return said.contains(QStringLiteral("Another copy of the program runs (process %1, ").arg(pid)) &&
           said.contains(QStringLiteral("): ") + outcome + QStringLiteral(", and this start ends"));
}
// The two outcomes a hand-over can report. They exclude each other, and the case with the stopped
// copy checks that too.
const QString kShown = QStringLiteral("it was asked to show its window");
const QString kNoAnswer = QStringLiteral("it did not answer within 10 s");

bool finishes(QProcess *process)
{
    // waitForFinished() returns false for a process that has already ended, so the state has to be
    // asked first.
    return process->state() == QProcess::NotRunning || process->waitForFinished(kStartMs);
}
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    // `inTray` is written to the user's settings before the first start; `secondArgs` are given to
    // the second start only.
    void secondStartHandsOverAndRaisesTheFirst_data()
    {
        QTest::addColumn<bool>("inTray");
        QTest::addColumn<QStringList>("secondArgs");
        QTest::newRow("window shown, no arguments") << false << QStringList();
        QTest::newRow("in the tray, with arguments") << true << QStringList{"one", "last"};
    }

    void secondStartHandsOverAndRaisesTheFirst()
    {
        QFETCH(bool, inTray);
        QFETCH(QStringList, secondArgs);
        Account account;
        account.writeUserConfig(QStringLiteral("AutoStart/isAutoStart"), inTray);
        // Both rows pass AutoUp, so the stored setting alone decides whether the window shows.
        QProcess *first = account.start({QStringLiteral("AutoUp")});
        // Hidden windows count here. The wait proves that the window exists; without it, the check
        // for 0 visible windows could pass merely because the program had not come that far.
        QVERIFY(waitForWindow(account, first, kMainTitle, false));
        // The window exists before the X server has mapped it: wait for it to show, not for a moment.
        if (inTray)
            QCOMPARE(windowCount(first, kMainTitle, true), 0);
        else
            QVERIFY(waitForWindow(account, first, kMainTitle));

        // Keeps the standard error, which is where the second start says what it found.
        QProcess *second = account.start(secondArgs, {}, true);
        QVERIFY(finishes(second));
        // Comes before the exit code, which means something only after a normal exit.
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 1);
        const QString said = QString::fromLocal8Bit(second->readAllStandardError());
        QVERIFY2(saysAnotherCopyRuns(said, first->processId(), kShown), qPrintable(said));

        // In the tray row the window was hidden until now, so this shows that the hand-over raised
        // it. In the other row it shows that the window stayed.
        QVERIFY(waitForWindow(account, first, kMainTitle));
        QCOMPARE(first->state(), QProcess::Running);
    }

    void staleLockAfterKillDoesNotBlockTheNextStart()
    {
        Account account;
        QProcess *killed = account.start({});
        QVERIFY(waitForWindow(account, killed, kMainTitle));
        // SIGKILL cannot be caught, so the program gets no chance to tidy up.
        killed->kill();
        QVERIFY(finishes(killed));
        // What the killed run left behind: its lock and its socket.
        QVERIFY(!QDir(account.runtimeDir()).entryList({"*.lock"}, QDir::Files).isEmpty());

        QProcess *next = account.start({});
        QVERIFY(waitForWindow(account, next, kMainTitle));
        // A third start that is turned away shows that the second run really took the lock over
        // and did not just start in spite of it.
        QProcess *third = account.start({});
        QVERIFY(finishes(third));
        QCOMPARE(third->exitCode(), 1);
        QCOMPARE(next->state(), QProcess::Running);
    }

    // A stopped copy (SIGSTOP, a debugger) still has the kernel take the connection and the message into the
    // socket's buffer; it does not answer, and a later start says so once its bound has passed.
    void secondStartBesideAStoppedCopySaysItDidNotAnswer()
    {
        Account account;
        QProcess *first = account.start({});
        QVERIFY(waitForWindow(account, first, kMainTitle));
        const auto pid = static_cast<pid_t>(first->processId());
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        // A failed check below returns at once; the guard then wakes the copy. Being declared
        // after the account, it runs before the account kills its processes.
        auto resume = qScopeGuard([pid] { ::kill(pid, SIGCONT); });

        // Started before the second start, so the time includes the program's own start-up. That
        // is why only a lower bound is checked.
        QElapsedTimer elapsed;
        elapsed.start();
        QProcess *second = account.start({}, {}, true);
        QVERIFY(finishes(second));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 1);
        const QString said = QString::fromLocal8Bit(second->readAllStandardError());
        QVERIFY2(saysAnotherCopyRuns(said, pid, kNoAnswer) && !said.contains(kShown), qPrintable(said));
        // The 10000 ms belong to the "10 s" in kNoAnswer; change both together.
        QVERIFY2(elapsed.elapsed() >= 10000, qPrintable(QString::number(elapsed.elapsed())));

        // The guard is dropped and the signal sent by hand, so that its result can be checked.
        resume.dismiss();
        QCOMPARE(::kill(pid, SIGCONT), 0);
        // Running again, it takes the next start over.
        QProcess *third = account.start({}, {}, true);
        QVERIFY(finishes(third));
        QCOMPARE(third->exitCode(), 1);
        const QString thirdSaid = QString::fromLocal8Bit(third->readAllStandardError());
        QVERIFY2(saysAnotherCopyRuns(thirdSaid, pid, kShown), qPrintable(thirdSaid));
        QCOMPARE(first->state(), QProcess::Running);
    }

    void crashLeavesReportShownOnceAtNextStart()
    {
        Account account;
        // The variable is given to this start only; the later starts in the same account run
        // normally.
        QProcess *crashing =
            account.start({}, {{QStringLiteral("TOVREL_TEST_CRASH"), QStringLiteral("segv")}});
        QVERIFY(finishes(crashing));
        // QProcess reports a crash when a signal ended the process. The `exec` in start() matters
        // here: a shell in between would turn the signal into an ordinary exit code.
        QCOMPARE(crashing->exitStatus(), QProcess::CrashExit);
        const QStringList reports = QDir(account.dumpDir()).entryList({"*.dmp"}, QDir::Files);
        QCOMPARE(reports.size(), 1);
        // The name is four digits and then five groups of an underscore and two digits.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}(_\\d\\d){5}\\.dmp$"))
                    .match(reports.first())
                    .hasMatch());
        QFile report(account.dumpDir() + QLatin1Char('/') + reports.first());
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QByteArray content = report.readAll();
        // 11 is SIGSEGV on Linux, the signal asked for above.
        QVERIFY(content.contains("Signal: 11"));
        QVERIFY(content.contains("tovrel-keyboard"));

        const QString shownLine = QStringLiteral("Crash report of the previous run:");
        QProcess *next = account.start({});
        QVERIFY(waitForWindow(account, next, kCrashTitle));
        QCOMPARE(account.logText().count(shownLine), 1);
        // Killed with the box still open, so the next start has to know that the report was shown
        // without anyone having closed the box.
        next->kill();
        QVERIFY(finishes(next));

        QProcess *later = account.start({});
        // The main window comes first, so the count of 0 below is taken from a program that is up.
        QVERIFY(waitForWindow(account, later, kMainTitle));
        QCOMPARE(windowCount(later, kCrashTitle, false), 0);
        // The log still holds the second run's line, so 1 means that the third run added none.
        QCOMPARE(account.logText().count(shownLine), 1);
    }

    void upgradeFinishedRecordsTheVersion_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("version"); // empty: refused, nothing recorded
        QTest::newRow("with version") << QStringList{"UpgradeAppOK", "V_2.07.01"} << "V_2.07.01";
        QTest::newRow("without version") << QStringList{"UpgradeAppOK"} << "";
        QTest::newRow("not a version") << QStringList{"UpgradeAppOK", "V_2.07.01; rm -rf ~"} << "";
        QTest::newRow("a path") << QStringList{"UpgradeAppOK", "../../V_2.07.01"} << "";
        // In Perl-style expressions `$` also matches before a final line feed, so a version check
        // written that way would let this row through.
        QTest::newRow("a line feed after it") << QStringList{"UpgradeAppOK", "V_2.07.01\n"} << "";
        // Built from the same characters as a version, so only its shape or length can get it
        // refused.
        QTest::newRow("a long text") << QStringList{"UpgradeAppOK", "V_" + QString(5000, QLatin1Char('9'))}
                                     << "";
    }

    void upgradeFinishedRecordsTheVersion()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, version);
        Account account;
        QProcess *program = account.start(args);
        QVERIFY(waitForWindow(account, program, kMainTitle));
        if (version.isEmpty()) {
            // Refused with a log line; the keys keep what start-up itself wrote (this build's version).
            QTRY_VERIFY_WITH_TIMEOUT(account.logText().contains(QStringLiteral("UpgradeAppOK refused")),
                                     kStartMs);
            // An invalid value means that the key was never written, which is stricter than an
            // empty text.
            QVERIFY(!account.readUserConfig(QStringLiteral("SkipAppVersion/Version")).isValid());
            const QString running =
                account.readUserConfig(QStringLiteral("oldVersion/VersionInfo")).toString();
            // value(1) is empty when the row has no second argument, so the first half of the
            // check carries that row.
            QVERIFY(!running.isEmpty() && running != args.value(1));
            return;
        }
        // Written right after the window is shown, so it may land a moment after the window appears.
        QTRY_COMPARE_WITH_TIMEOUT(account.readUserConfig(QStringLiteral("SkipAppVersion/Version")).toString(),
                                  version, kStartMs);
        // Polled on its own, because one key may reach the file before the other.
        QTRY_COMPARE_WITH_TIMEOUT(account.readUserConfig(QStringLiteral("oldVersion/VersionInfo")).toString(),
                                  version, kStartMs);
    }

    // The updater starts the program again with why an install did not happen: the program says so in
    // the user's language, at that start only, and removes the refused download so that the next update
    // fetches it afresh.
    void aRefusedInstallIsToldAfterTheRestart_data()
    {
        // `reason` is the word the updater passes on the command line; `told` is the sentence the
        // user must get for it in the language of `locale`.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("told");
        QTest::newRow("a refused signature, English")
            << "en_US.UTF-8"
            << "Software upgrade"
            << "unverified"
            << "the downloaded files did not pass the security check (a file is not signed by the "
               "publisher).";
        QTest::newRow("a refused signature, German")
            << "de_DE.UTF-8"
            << "Software-Update"
            << "unverified"
            << "die heruntergeladenen Dateien haben die Sicherheitsprüfung nicht bestanden (eine Datei "
               "ist nicht vom Herausgeber signiert).";
        QTest::newRow("a program that did not end in time, English")
            << "en_US.UTF-8"
            << "Software upgrade"
            << "not-ended"
            << "the program was still running a minute after it handed the update over, and its files "
               "cannot be replaced while it runs.";
        QTest::newRow("a program that did not end in time, German")
            << "de_DE.UTF-8"
            << "Software-Update"
            << "not-ended"
            << "das Programm lief eine Minute nach der Übergabe des Updates noch, und seine Dateien "
               "können nicht ersetzt werden, solange es läuft.";
    }

    void aRefusedInstallIsToldAfterTheRestart()
    {
        QFETCH(QString, locale);
        QFETCH(QString, title);
        QFETCH(QString, reason);
        QFETCH(QString, told);
        Account account;
        // The folder of the version named on the command line must go; `other`, for a different
        // version, must stay. The planted file sits in a subfolder, so the removal has to cover
        // the whole tree.
        const QString package = account.downloadDir() + QStringLiteral("/AppDataUpdate_V_2.07.01");
        const QString other = account.downloadDir() + QStringLiteral("/AppDataUpdate_V_2.07.02/a.png");
        for (const QString &file : {package + QStringLiteral("/images/planted.png"), other}) {
            QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
            QFile planted(file);
            QVERIFY(planted.open(QIODevice::WriteOnly));
        }
        // LC_ALL overrides the other locale variables, and LANG is set alike so that no value from
        // the test's own environment is left.
        const QMap<QString, QString> language{{QStringLiteral("LC_ALL"), locale},
                                              {QStringLiteral("LANG"), locale}};
        const QString noticeTitle = QLatin1Char('^') + title + QLatin1Char('$');
        QProcess *restarted = account.start(
            {QStringLiteral("UpgradeAppFailed"), QStringLiteral("V_2.07.01"), reason}, language);
        QVERIFY(waitForWindow(account, restarted, noticeTitle));
        QVERIFY(!QFileInfo::exists(package));
        QVERIFY(QFileInfo::exists(other));
        QVERIFY(account.logText().contains(QStringLiteral("the updater could not install V_2.07.01 - ") +
                                           reason));
        // The box's text, as the log keeps it: the cause the updater named, in the user's language.
        const QString shown =
            account.logText().section(QStringLiteral("Update notice shown: "), 1).section('\n', 0, 0);
        // The leading ": " ties the sentence to the place after the introduction. If the log has
        // no such line, `shown` is empty and the check fails.
        QVERIFY2(shown.contains(QStringLiteral(": ") + told), qPrintable(shown));
        // Not a version the user skipped: the next check offers it again, as a fresh download.
        QVERIFY(account.readUserConfig(QStringLiteral("SkipAppVersion/Version")).toString() !=
                QStringLiteral("V_2.07.01"));
        restarted->kill();
        QVERIFY(finishes(restarted));

        // Started without the updater's arguments but in the same language: in another one the
        // title would differ and the count of 0 would prove nothing.
        QProcess *later = account.start({}, language);
        QVERIFY(waitForWindow(account, later, kMainTitle));
        QCOMPARE(windowCount(later, noticeTitle, false), 0);
    }

    void startLanguage_data()
    {
        // An invalid QVariant means that the key is not written at all, as in a new account; -1 is
        // written and must lead to the locale's choice as well.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("nothing stored, Taiwan") << "zh_TW.UTF-8" << QVariant() << 2;
        QTest::newRow("unset index, German") << "de_DE.UTF-8" << QVariant(-1) << 10;
        QTest::newRow("nothing stored, Dutch") << "nl_NL.UTF-8" << QVariant() << 3;
        QTest::newRow("stored choice wins") << "de_DE.UTF-8" << QVariant(13) << 13;
        // No fallback to the locale: 42 has to come back as it was stored.
        QTest::newRow("unknown index kept") << "de_DE.UTF-8" << QVariant(42) << 42;
    }

    void startLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        Account account;
        if (stored.isValid())
            account.writeUserConfig(QStringLiteral("Language/selectLanguageIndex"), stored);
        QProcess *program =
            account.start({}, {{QStringLiteral("LC_ALL"), locale}, {QStringLiteral("LANG"), locale}});
        QVERIFY(waitForWindow(account, program, kMainTitle));
        // The index must be in the file by the time the window shows. A missing key would read as
        // 0, which no row expects.
        QCOMPARE(account.readUserConfig(QStringLiteral("Language/selectLanguageIndex")).toInt(), expected);
    }
};

TOVREL_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
