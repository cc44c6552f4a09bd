/*
 * Runs the real program twice against the same scratch account and compares what each run renames
 * into place. Account supplies the folders and the environment and tells from the program's log
 * when a start is complete; a RenameCounter hooked into that environment tallies renames by path.
 * The virtual keyboard stays up across both runs, so the second start meets a device it already
 * knows. The runs must ask for opening 1 and then 2, because the log count goes on from one run to
 * the next.
 */
#include "renamecounter.h"
#include "testchildprocess.h"
#include "testenvironment.h"
#include "testmain.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <csignal>

// The store files of the real program's first start, counted on the disk: started in a fresh account
// with one keyboard it has never seen, it writes each file once; started again, it writes none.
namespace {
// Applies to each of three waits on its own: launch, opening and exit. A run can thus take up to
// 180 seconds before it fails.
constexpr int kStartMs = 60000;
// Matched byte for byte in the log, both spaces included; if the program words this line
// differently, each run waits out its time and fails.
const QByteArray kOpened = "openTheUsingDevice  Step9";

class Account
{
public:
    Account()
        : m_root(tovrel::test::makeScratchDir(QStringLiteral("account")))
    {
        for (const char *folder : {"data", "config", "cache", "runtime", "keyboards"})
            QDir().mkpath(m_root + QLatin1Char('/') + QLatin1String(folder));
        // Owner-only access, mode 0700, is what the XDG rules demand of a runtime directory.
        QFile::setPermissions(m_root + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString dataDir() const { return m_root + QStringLiteral("/data"); }
    QString keyboardDir() const { return m_root + QStringLiteral("/keyboards"); }

    // Reads all logs afresh on each call and counts over all of them, so a second run is counted
    // whether it appends to a log or starts another. Before the folder exists the list is empty
    // and the count 0.
    int openings() const
    {
        QByteArray text;
        const QDir logs(dataDir() + QStringLiteral("/tovrel-keyboard/logDir"));
        for (const QString &name : logs.entryList({QStringLiteral("*.log")}, QDir::Files)) {
            QFile file(logs.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += file.readAll();
        }
        return text.count(kOpened);
    }

    // Starts the program, waits until it has opened the keyboard (the `opening`th time in this account)
    // and ends it as the session does, with SIGTERM.
    bool runUntilOpened(int opening, const tovrel::test::RenameCounter &counter)
    {
        TestChildProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The environment must be complete before it is handed to the process, which takes its own
        // copy. The entries set after this line replace the session's folders, keeping the user's
        // real data out of the test.
        counter.countIn(env);
        env.insert(QStringLiteral("HOME"), m_root);
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataDir());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_root + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("TOVREL_VIRTUAL_KEYBOARD_DIR"), keyboardDir());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(tovrel::test::binDir() + QStringLiteral("/tovrel-keyboard"), QStringList());
        if (!program.waitForStarted(kStartMs))
            return false;
        // The result is kept, not returned at once, so that the program is ended even if the
        // keyboard was never opened.
        const bool opened = tovrel::test::waitUntil([&] { return openings() >= opening; }, kStartMs);
        ::kill(program.processId(), SIGTERM);
        const bool ended = program.waitForFinished(kStartMs);
        if (!ended)
            program.kill();
        // A program that lets SIGTERM kill it counts as a crash exit, so this holds only if it
        // caught the signal and shut down by itself with code 0.
        return opened && ended && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
    }

private:
    QString m_root;
};

// Turns the counts into text for failure messages, such as "2 x a.xml, 1 x b.xml".
QString describe(const QMap<QString, int> &renames)
{
    QStringList lines;
    for (auto it = renames.cbegin(); it != renames.cend(); ++it)
        lines << QStringLiteral("%1 x %2").arg(it.value()).arg(it.key());
    return lines.join(QStringLiteral(", "));
}
} // namespace

class TestStoreFirstStart : public QObject
{
    Q_OBJECT
private slots:
    void aFirstStartWritesEachStoreFileOnceAndASecondNone()
    {
        Account account;
        tovrel::test::VirtualKeyboardProcess keyboard;
        // Started before the program, in the folder the account's environment names, so the
        // keyboard is there when the program first looks.
        QVERIFY2(keyboard.start(QStringLiteral("TK75HE"), QStringLiteral("FIRST01"), account.keyboardDir()),
                 qPrintable(keyboard.errorString()));

        QMap<QString, int> first;
        {
            tovrel::test::RenameCounter counter(account.dataDir());
            QVERIFY(account.runUntilOpened(1, counter));
            // Copied out because this counter ends with the block; the second run gets a new one
            // that starts from nothing.
            first = counter.renames();
        }
        QStringList storeFiles;
        for (auto it = first.cbegin(); it != first.cend(); ++it) {
            if (it.key().endsWith(QLatin1String(".xml")))
                storeFiles << QFileInfo(it.key()).fileName();
        }
        // The profile files of the three layers, the trigger and snap-tap stores, macros and senior keys.
        for (const char *name : {"appProfile_Default.xml", "appProfile_FN.xml", "appProfile_Magnetic.xml",
                                 "MagneticAxisTriggerData.xml", "SnapTapConfig.xml", "appMacro.xml",
                                 "SeniorKeyConfig.xml"})
            QVERIFY2(storeFiles.contains(QLatin1String(name)), qPrintable(describe(first)));
        // Goes by full path over every .xml file renamed, including ones not named above, so an
        // unexpected store written twice fails too.
        for (auto it = first.cbegin(); it != first.cend(); ++it) {
            if (it.key().endsWith(QLatin1String(".xml")))
                QVERIFY2(it.value() == 1, qPrintable(describe(first)));
        }

        tovrel::test::RenameCounter counter(account.dataDir());
        QVERIFY(account.runUntilOpened(2, counter));
        // An empty count tells something only of a program that ran with the counter in it.
        QVERIFY(counter.sawAProgram());
        // Stricter than the first run: here a rename of any file counts, not just of an .xml one.
        QVERIFY2(counter.renames().isEmpty(), qPrintable(describe(counter.renames())));
    }
};

TOVREL_TEST_MAIN(TestStoreFirstStart)
#include "tst_storefirststart.moc"
