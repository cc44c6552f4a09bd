/*
 * Checks which keyboard settings program is chosen for a desktop and how it is started, using
 * small shell scripts written into scratch folders. The choice tests pass the desktop and the
 * search path as arguments; the launch tests go through PATH and XDG_CURRENT_DESKTOP. Those
 * variables are process-wide and not restored, so each launch test sets PATH before it launches.
 * The scripts leave files behind, from which a test sees whether a program has started or already
 * ended.
 */
#include "testmain.h"

#include "platform/desktop/keyboardsettingslauncher.h"
#include "wait.h"

#include <QDir>
#include <QRegularExpression>
#include <QSemaphore>
#include <QFile>
#include <QTest>
#include <QThreadPool>
#include <memory>

namespace {
// A program that notes its arguments in `note`, stays a while like a settings window, and leaves `note`.ended
// when it ends.
void writeProgram(const QString &folder, const QString &name, const QString &note, bool executable = true)
{
    // The script writes its line to a .tmp file and renames that, so once `note` exists it is
    // complete and can be read at once. The .ended file follows only after the 10 second sleep.
    QFile file(folder + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Absolute tools: the tests run it with a PATH of nothing but its own folder.
    file.write(QStringLiteral("#!/bin/sh\necho \"$0 $*\" > '%1.tmp' && /bin/mv '%1.tmp' '%1'\n/bin/sleep 10\n"
                              ": > '%1.ended'\n")
                   .arg(note)
                   .toUtf8());
    // Closed before anything runs it: this writes the script out, and Linux can refuse to execute
    // a file that is still open for writing.
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    // Without this bit the file exists under the right name but cannot be run, which the search
    // must tell apart.
    if (executable)
        permissions |= QFile::ExeOwner;
    QVERIFY(file.setPermissions(permissions));
}
// The settings program alone on PATH, for that desktop; returns its folder, where it leaves its note.
QString installAlone(const QString &name, const char *desktop)
{
    // A new folder each time, so a note found in it comes from this installation and not from an
    // earlier test.
    const QString folder = tovrel::test::makeScratchDir(QStringLiteral("bin"));
    writeProgram(folder, name, folder + QStringLiteral("/note"));
    qputenv("PATH", QFile::encodeName(folder));
    qputenv("XDG_CURRENT_DESKTOP", desktop);
    return folder;
}
// Keeps every thread of the global pool busy until it goes out of scope; work started meanwhile waits.
class WorkersHeld
{
public:
    // Queues one blocking task per pool thread. With 4 threads, 4 tasks each wait for one permit,
    // and the destructor's release(4) lets all of them go. The pool must be idle beforehand, or
    // some of these tasks would themselves wait in the queue.
    WorkersHeld()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        m_workers = pool->maxThreadCount();
        // Shared: a worker may still be leaving acquire() when this object is gone.
        for (int i = 0; i < m_workers; ++i)
            pool->start([release = m_release] { release->acquire(); });
    }
    // Frees the workers but does not wait for them; work queued meanwhile starts as they leave.
    ~WorkersHeld() { m_release->release(m_workers); }

private:
    std::shared_ptr<QSemaphore> m_release = std::make_shared<QSemaphore>();
    int m_workers = 0;
};
} // namespace

class TestKeyboardSettings : public QObject
{
    Q_OBJECT
private slots:
    void choosesByDesktopThenByOrder_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("chosen"); // empty: none
        QTest::addColumn<QStringList>("arguments");
        // All three are installed for the rows that use this list, so the desktop's name alone
        // makes the difference between their results.
        const QStringList several{"gnome-control-center", "xfce4-keyboard-settings", "kcmshell5"};
        QTest::newRow("GNOME") << several << "GNOME" << "gnome-control-center" << QStringList{"keyboard"};
        // The variable may hold several names separated by colons; a match on one of them is
        // enough.
        QTest::newRow("Ubuntu's GNOME") << several << "ubuntu:GNOME" << "gnome-control-center" << QStringList{"keyboard"};
        QTest::newRow("XFCE") << several << "XFCE" << "xfce4-keyboard-settings" << QStringList{};
        QTest::newRow("KDE, case aside") << several << "kde" << "kcmshell5" << QStringList{"kcm_keyboard"};
        // kcmshell5 wins although it is installed second here: the order that counts is the
        // launcher's own, not that of this list.
        QTest::newRow("no desktop: the first known one") << QStringList{"mate-keyboard-properties", "kcmshell5"} << ""
                                                         << "kcmshell5" << QStringList{"kcm_keyboard"};
        QTest::newRow("the desktop's own is missing") << QStringList{"lxqt-config-input"} << "GNOME"
                                                      << "lxqt-config-input" << QStringList{};
        QTest::newRow("none installed") << QStringList{} << "GNOME" << "" << QStringList{};
    }

    void choosesByDesktopThenByOrder()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, desktop);
        QFETCH(QString, chosen);
        QFETCH(QStringList, arguments);
        // A folder per row, so programs of an earlier row cannot be found.
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("bin"));
        for (const QString &name : installed)
            writeProgram(folder, name, folder + QStringLiteral("/note"));
        const KeyboardSettingsLauncher::Choice choice = KeyboardSettingsLauncher::choose(desktop, folder);
        QCOMPARE(choice.path, chosen.isEmpty() ? QString() : folder + QLatin1Char('/') + chosen);
        QCOMPARE(choice.arguments, arguments);
    }

    void onlyAbsoluteFoldersAndExecutableFilesCount()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("bin"));
        writeProgram(folder, QStringLiteral("gnome-control-center"), folder + QStringLiteral("/note"), false);
        QVERIFY(KeyboardSettingsLauncher::choose(QStringLiteral("GNOME"), folder).path.isEmpty());
        writeProgram(folder, QStringLiteral("xfce4-keyboard-settings"), folder + QStringLiteral("/note"));
        // Makes "." name the very folder that holds the executable, so an empty result can only
        // come from the path being relative. The next check shows that such an entry is skipped
        // and the search goes on to the absolute one. The working directory stays changed for the
        // rest of the run.
        QVERIFY(QDir::setCurrent(folder));
        // A relative folder would depend on where the program was started from.
        QVERIFY(KeyboardSettingsLauncher::choose(QStringLiteral("XFCE"), QStringLiteral(".")).path.isEmpty());
        QCOMPARE(KeyboardSettingsLauncher::choose(QStringLiteral("XFCE"), QStringLiteral(".:") + folder).path,
                 folder + QStringLiteral("/xfce4-keyboard-settings"));
    }

    void launchStartsTheProgramWithoutWaitingForIt()
    {
        const QString folder = installAlone(QStringLiteral("gnome-control-center"), "GNOME");
        const QString note = folder + QStringLiteral("/note");
        QString started;
        QCOMPARE(KeyboardSettingsLauncher::launch(&started), KeyboardSettingsLauncher::Result::Started);
        // The caller is back while the program still runs.
        QVERIFY(!QFile::exists(note + QStringLiteral(".ended")));
        QCOMPARE(started, folder + QStringLiteral("/gnome-control-center"));
        // launch() returns without waiting for the script, so the note may appear a little later.
        QVERIFY(tovrel::test::waitUntil([&] { return QFile::exists(note); }));
        QFile noted(note);
        QVERIFY(noted.open(QIODevice::ReadOnly));
        // The script echoes its own path and then its arguments, so this checks both the program
        // that ran and the "keyboard" argument; trimmed() drops echo's newline.
        QCOMPARE(noted.readAll().trimmed(), QFile::encodeName(started) + " keyboard");
    }

    void launchInBackgroundLeavesTheCallerAtOnce()
    {
        const QString note = installAlone(QStringLiteral("xfce4-keyboard-settings"), "XFCE") + QStringLiteral("/note");
        QObject receiver;
        QList<KeyboardSettingsLauncher::Result> results;
        {
            // Every worker is held, so the launch cannot even begin before the caller is back.
            WorkersHeld held;
            KeyboardSettingsLauncher::launchInBackground(&receiver, [&](KeyboardSettingsLauncher::Result r) { results << r; });
            // Gives a result that was delivered too early the chance to show up, so the empty list
            // means something.
            QCoreApplication::processEvents();
            QVERIFY(results.isEmpty());
            QVERIFY(!QFile::exists(note));
        }
        // The end of the block above released the workers, so the queued launch can run now.
        QVERIFY(tovrel::test::waitUntil([&] { return !results.isEmpty(); }));
        QCOMPARE(results, QList<KeyboardSettingsLauncher::Result>{KeyboardSettingsLauncher::Result::Started});
        QVERIFY(tovrel::test::waitUntil([&] { return QFile::exists(note); }));

        // A receiver gone before the result arrives hears nothing.
        qputenv("PATH", QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("empty"))));
        // Has to be set before the launch. Qt Test also fails the test if the message never comes,
        // so this proves that the search ran although its receiver was gone.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no keyboard settings program found")));
        bool called = false;
        auto *gone = new QObject;
        KeyboardSettingsLauncher::launchInBackground(gone, [&](KeyboardSettingsLauncher::Result) { called = true; });
        delete gone;
        // The callback refers to the local `called`, so the worker must be done before the test
        // returns. No events are processed between the launch and this point; the call below then
        // delivers what is pending, and only after that does the check of `called` count.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
        QCoreApplication::processEvents();
        QVERIFY(!called);
    }

    void launchWithoutAnyProgram()
    {
        qputenv("PATH", QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("empty"))));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no keyboard settings program found")));
        // Filled in beforehand to show that a launch that finds nothing leaves the caller's string
        // alone instead of clearing it.
        QString started = QStringLiteral("unchanged");
        QCOMPARE(KeyboardSettingsLauncher::launch(&started), KeyboardSettingsLauncher::Result::NotFound);
        QCOMPARE(started, QStringLiteral("unchanged"));
    }
};

TOVREL_TEST_MAIN(TestKeyboardSettings)
#include "tst_keyboardsettings.moc"
