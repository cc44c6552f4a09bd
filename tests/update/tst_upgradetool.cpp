#include "installerpackage.h"
#include "packageinstaller.h"
#include "packagetree.h"
#include "testenvironment.h"
#include "testmain.h"
#include "testreleasekey.h"
#include "update/dsignatureverifier.h"
#include "update/dupdatejournal.h"
#include "update/dupdatepaths.h"
#include "upgraderequest.h"
#include "upgraderun.h"
#include "wait.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kRunMs = 60000;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One line per start; a start without arguments is an empty line.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    lines.removeLast();
    return lines;
}

// The release key of the test's installations; each test writes it as its installation's own key file.
const tovrel::test::TestReleaseKey &releaseKey()
{
    static const tovrel::test::TestReleaseKey key;
    return key;
}

bool writeSigned(const QString &path, const QByteArray &bytes)
{
    return releaseKey().writeSigned(path, bytes);
}

QString writeKeyFile(const QString &dataFolder)
{
    const QString path = DUpdatePaths::releaseKeyFile(dataFolder);
    return releaseKey().writePublicKey(path) ? path : QString();
}

// The updater's check with the test's release key, for installs driven inside the test.
const DSignatureVerifier &verifier()
{
    static const DSignatureVerifier check(writeKeyFile(tovrel::test::makeScratchDir(QStringLiteral("key"))));
    return check;
}

bool copyExecutable(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Every file below `root` with its content, links and leftovers included.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        struct stat status
        {};
        lstat(QFile::encodeName(path).constData(), &status);
        files.insert(path.mid(root.size() + 1), info.isSymLink()          ? "link:" + info.symLinkTarget().toUtf8()
                                                : S_ISDIR(status.st_mode) ? QByteArray("dir")
                                                : S_ISREG(status.st_mode) ? readFile(path)
                                                                          : QByteArray("special"));
    }
    return files;
}

// An installed program in a folder of its own, laid out as the build tree is: the stand-in program in
// "bin", which is also the data folder (it holds the model table and the release key), a few data files of
// the old version, and the updater at its private place "lib/tovrel-keyboard".
struct TestInstall
{
    QString root;
    QString bin;
    QString updaterFolder;
    QString package;
    QString record;

    bool create(const QString &name)
    {
        root = tovrel::test::makeScratchDir(name);
        bin = root + QStringLiteral("/bin");
        updaterFolder = root + QStringLiteral("/lib/tovrel-keyboard");
        package = root + QStringLiteral("/downloads/AppDataUpdate_V_2.06.04");
        record = root + QStringLiteral("/starts.txt");
        const QString built = QFileInfo(DUpdatePaths::updaterProgram(tovrel::test::binDir())).absolutePath();
        return copyExecutable(built + QStringLiteral("/tovrel-upgrade-tool"), updater()) &&
               copyExecutable(tovrel::test::binDir() + QStringLiteral("/tovrel-test-restartrecorder"), program()) &&
               writeFile(bin + QStringLiteral("/models/models.json"), "{}") && !writeKeyFile(bin).isEmpty() &&
               writeFile(bin + QStringLiteral("/translation/German.qm"), "old german") &&
               writeFile(bin + QStringLiteral("/images/hidImages/Keyboard_TK104.png"), "old picture") &&
               writeFile(bin + QStringLiteral("/keep.txt"), "not in the package");
    }

    QString program() const { return bin + QStringLiteral("/tovrel-keyboard"); }
    QString updater() const { return updaterFolder + QStringLiteral("/tovrel-upgrade-tool"); }
    QString data(const QString &relative) const { return bin + QLatin1Char('/') + relative; }

    QProcessEnvironment environment(bool hold) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TOVREL_TEST_RECORD"), record);
        if (hold)
            environment.insert(QStringLiteral("TOVREL_TEST_HOLD"), QStringLiteral("1"));
        else
            environment.remove(QStringLiteral("TOVREL_TEST_HOLD"));
        return environment;
    }

    QStringList updaterArguments() const
    {
        return {package, bin, QStringLiteral("tovrel-keyboard"), QStringLiteral("V_2.06.04")};
    }
};

// Runs the updater to its end with these arguments; its exit code, -1 when it did not end in time.
int runUpdater(const TestInstall &install, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess updater;
    updater.setProcessEnvironment(install.environment(false));
    updater.setProcessChannelMode(QProcess::MergedChannels);
    updater.start(install.updater(), arguments);
    if (!updater.waitForStarted() || !updater.waitForFinished(kRunMs))
        return -1;
    if (output)
        *output = updater.readAll();
    return updater.exitStatus() == QProcess::NormalExit ? updater.exitCode() : -1;
}

} // namespace

// The program's private updater: it installs a downloaded data package, checked against its installation's
// release key, over the program's data files only once the program has ended, keeps the old files when
// anything fails or is cut off, never writes outside the installation, and starts the program again.
class TestUpgradeTool : public QObject
{
    Q_OBJECT
private:
    // Runs the updater while the stand-in program runs, ends the program and returns the updater's exit
    // code once the program has been started again (-1 when something did not happen in time).
    int runUpdaterAgainstRunningProgram(const TestInstall &install)
    {
        QProcess program;
        program.setProcessEnvironment(install.environment(true));
        program.start(install.program(), QStringList());
        if (!program.waitForStarted() ||
            !tovrel::test::waitUntil([&] { return readLines(install.record).size() == 1; }, kRunMs))
            return -1;
        QProcess updater;
        updater.setProcessEnvironment(install.environment(false));
        updater.start(install.updater(), install.updaterArguments());
        if (!updater.waitForStarted())
            return -1;
        // The program still runs: the updater waits and has touched nothing.
        if (updater.state() != QProcess::Running || readFile(install.data(QStringLiteral("translation/German.qm"))) != "old german")
            return -1;
        program.closeWriteChannel();
        if (!program.waitForFinished(kRunMs) || !updater.waitForFinished(kRunMs) ||
            !tovrel::test::waitUntil([&] { return readLines(install.record).size() == 2; }, kRunMs))
            return -1;
        return updater.exitCode();
    }

private slots:
    void installsThePackageAndRestartsTheProgramAfterItEnded()
    {
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("installed")));
        QVERIFY(writeSigned(install.package + QStringLiteral("/translation/German.qm"), "new german"));
        QVERIFY(writeSigned(install.package + QStringLiteral("/images/hidImages/Keyboard_TK104.png"), "new picture"));
        QVERIFY(writeSigned(install.package + QStringLiteral("/images/hidImages/Keyboard_TK68HE.png"), "added picture"));
        QVERIFY(writeSigned(install.package + QStringLiteral("/UpdateFirmware/TK104.bin"), "firmware"));
        QVERIFY(writeSigned(install.package + QStringLiteral("/readme.txt"), "root file"));

        QCOMPARE(runUpdaterAgainstRunningProgram(install), 0);
        QCOMPARE(readLines(install.record).last(), QStringLiteral("UpgradeAppOK V_2.06.04"));
        QCOMPARE(readFile(install.data(QStringLiteral("translation/German.qm"))), QByteArray("new german"));
        QCOMPARE(readFile(install.data(QStringLiteral("images/hidImages/Keyboard_TK104.png"))), QByteArray("new picture"));
        QCOMPARE(readFile(install.data(QStringLiteral("images/hidImages/Keyboard_TK68HE.png"))), QByteArray("added picture"));
        QCOMPARE(readFile(install.data(QStringLiteral("UpdateFirmware/TK104.bin"))), QByteArray("firmware"));
        QCOMPARE(readFile(install.data(QStringLiteral("readme.txt"))), QByteArray("root file"));
        QCOMPARE(readFile(install.data(QStringLiteral("keep.txt"))), QByteArray("not in the package"));
        QFileInfo installed(install.data(QStringLiteral("translation/German.qm")));
        QCOMPARE(installed.permissions() & 0x7777, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                       QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
        QVERIFY(!QFileInfo::exists(install.data(PackageInstaller::stagingFolderName())));
        QVERIFY(!QFileInfo::exists(install.data(PackageInstaller::backupFolderName())));
        QVERIFY(!QFileInfo::exists(install.data(DUpdateJournal::fileName())));
        // Signatures check the files; they are not data of the program.
        QVERIFY(!QFileInfo::exists(install.data(QStringLiteral("readme.txt.sig"))));
    }

    void aPackageThatCannotBeInstalledLeavesTheOldFilesAndRestartsTheOldProgram()
    {
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("refused")));
        QVERIFY(writeSigned(install.package + QStringLiteral("/translation/German.qm"), "new german"));
        // The installation has a folder where the package has a file: found before anything is moved.
        QVERIFY(writeSigned(install.package + QStringLiteral("/images"), "a file"));
        const QMap<QString, QByteArray> before = snapshot(install.bin);

        QCOMPARE(runUpdaterAgainstRunningProgram(install), 1);
        // The program is told, in fixed words, so that it can tell the user.
        QCOMPARE(readLines(install.record).last(), QStringLiteral("UpgradeAppFailed V_2.06.04 failed"));
        QCOMPARE(snapshot(install.bin), before);
    }

    // A journal that cannot be rolled back stops every install over it; the program is told why.
    void aDamagedJournalIsHandedToTheRestartedProgram()
    {
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("damaged")));
        QVERIFY(writeSigned(install.package + QStringLiteral("/translation/German.qm"), "new german"));
        QVERIFY(writeFile(install.data(DUpdateJournal::fileName()), "X a.qm\n"));
        const QMap<QString, QByteArray> before = snapshot(install.bin);
        QCOMPARE(runUpdaterAgainstRunningProgram(install), 1);
        QCOMPARE(readLines(install.record).last(), QStringLiteral("UpgradeAppFailed V_2.06.04 damaged"));
        QCOMPARE(snapshot(install.bin), before);
    }

    // The installer road: the updater, not the program, asks for the rights to install the package, once
    // the program has ended, and starts the program again with what came of it; a refusal is never told as
    // a success.
    void theInstallerRoadHandsItsResultToTheRestartedProgram_data()
    {
        QTest::addColumn<int>("promptExit");
        QTest::addColumn<QString>("restartedWith");
        QTest::newRow("installed") << 0 << "UpgradeAppOK V_2.06.04";
        QTest::newRow("prompt dismissed") << 126 << "UpgradeAppFailed V_2.06.04 not-authorised";
        QTest::newRow("not authorised") << 127 << "UpgradeAppFailed V_2.06.04 not-authorised";
        QTest::newRow("package refused") << 1 << "UpgradeAppFailed V_2.06.04 failed";
    }
    void theInstallerRoadHandsItsResultToTheRestartedProgram()
    {
        QFETCH(int, promptExit);
        QFETCH(QString, restartedWith);
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("installer-road")));
        const QString deb = install.root + QStringLiteral("/downloads/V_2.06.04.deb");
        QVERIFY(writeSigned(deb, "the released package"));
        // Stands in for pkexec: notes what it was asked to run and answers as the prompt would.
        const QString prompt = install.root + QStringLiteral("/pkexec");
        QVERIFY(writeFile(prompt, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexit %1\n")
                                      .arg(promptExit)
                                      .toUtf8()));
        QVERIFY(QFile::setPermissions(prompt, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        QString error;
        const UpgradeRequest request = UpgradeRequest::parse(
            {deb, install.bin, QStringLiteral("tovrel-keyboard"), QStringLiteral("V_2.06.04")},
            install.updaterFolder, &error);
        QVERIFY2(request.isValid(), qPrintable(error));
        qputenv("TOVREL_TEST_RECORD", QFile::encodeName(install.record));
        UpgradeRun run(request, install.updater());
        run.setElevationProgram(prompt);
        QCOMPARE(run.run(), promptExit == 0 ? 0 : 1);
        qunsetenv("TOVREL_TEST_RECORD");
        QCOMPARE(QString::fromUtf8(readFile(prompt + QStringLiteral(".args")))
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList{install.updater(), InstallerPackage::option(), deb}));
        QVERIFY(tovrel::test::waitUntil([&] { return readLines(install.record).size() == 1; }, kRunMs));
        QCOMPARE(readLines(install.record).last(), restartedWith);
    }

    // A staging cut off before its swap (no journal yet: no old file moved) leaves its copies; the next
    // start of the updater, or of the program, removes them, a link in their place as a link.
    void leftoverStagingIsRemovedAtTheNextStart_data()
    {
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("updaterStarts");
        for (const bool updater : {true, false}) {
            const char *who = updater ? "updater" : "program";
            QTest::addRow("staging folder, next the %s", who) << false << updater;
            QTest::addRow("a link in its place, next the %s", who) << true << updater;
        }
    }
    void leftoverStagingIsRemovedAtTheNextStart()
    {
        QFETCH(bool, link);
        QFETCH(bool, updaterStarts);
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("staging")));
        const QString outside = install.root + QStringLiteral("/outside");
        QVERIFY(writeFile(outside + QStringLiteral("/secret.txt"), "outside"));
        const QMap<QString, QByteArray> before = snapshot(install.bin);
        const QString staging = install.data(PackageInstaller::stagingFolderName());
        if (link) {
            QVERIFY(QFile::link(outside, staging));
        } else {
            QVERIFY(writeSigned(install.package + QStringLiteral("/images/hidImages/Keyboard_TK68HE.png"),
                                "new picture"));
            QVERIFY(writeSigned(install.package + QStringLiteral("/translation/German.qm"), "new german"));
            PackageTree tree;
            QString error;
            QVERIFY2(tree.read(install.package, &error), qPrintable(error));
            PackageInstaller installer(tree, install.bin, verifier());
            installer.setFault([](PackageInstaller::Step at, const QString &file) {
                const bool here =
                    at == PackageInstaller::Step::Stage && file == QLatin1String("translation/German.qm");
                return here ? PackageInstaller::Fault::Cut : PackageInstaller::Fault::None;
            });
            QVERIFY(!installer.install(&error));
        }
        QVERIFY(QFileInfo(staging).isSymLink() || QFileInfo(staging).isDir());
        if (updaterStarts)
            QCOMPARE(runUpdater(install, {}), 2);
        else
            QCOMPARE(DUpdateJournal::repairAtStart(install.bin), DUpdateJournal::Repair::Clean);
        QCOMPARE(snapshot(install.bin), before);
        QCOMPARE(readFile(outside + QStringLiteral("/secret.txt")), QByteArray("outside"));
    }

    void requestsOutsideTheUpdatersInstallationAreRefused_data()
    {
        QTest::addColumn<int>("damage");
        QTest::newRow("three arguments") << 0;
        QTest::newRow("relative package folder") << 1;
        QTest::newRow("another program folder") << 2;
        QTest::newRow("program name with a path") << 3;
        QTest::newRow("not a version") << 4;
        QTest::newRow("program folder without data") << 5;
    }
    void requestsOutsideTheUpdatersInstallationAreRefused()
    {
        QFETCH(int, damage);
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("request")));
        QVERIFY(writeFile(install.package + QStringLiteral("/a.qm"), "x"));
        QString error;
        QVERIFY2(UpgradeRequest::parse(install.updaterArguments(), install.updaterFolder, &error).isValid(),
                 qPrintable(error));
        QStringList arguments = install.updaterArguments();
        QString updaterFolder = install.updaterFolder;
        // Another installation of the program, without data files.
        const QString elsewhere = tovrel::test::makeScratchDir(QStringLiteral("elsewhere"));
        QVERIFY(copyExecutable(install.program(), elsewhere + QStringLiteral("/bin/tovrel-keyboard")));
        QVERIFY(QDir().mkpath(elsewhere + QStringLiteral("/lib/tovrel-keyboard")));
        switch (damage) {
        case 0: arguments.removeLast(); break;
        case 1: arguments[0] = QStringLiteral("downloads/AppDataUpdate_V_2.06.04"); break;
        case 2: arguments[1] = elsewhere + QStringLiteral("/bin"); break;
        case 3: arguments[2] = QStringLiteral("../bin/tovrel-keyboard"); break;
        case 4: arguments[3] = QStringLiteral("V_2.06.04; rm -rf /"); break;
        case 5:
            arguments[1] = elsewhere + QStringLiteral("/bin");
            updaterFolder = elsewhere + QStringLiteral("/lib/tovrel-keyboard");
            break;
        }
        error.clear();
        QVERIFY(!UpgradeRequest::parse(arguments, updaterFolder, &error).isValid());
        QVERIFY(!error.isEmpty());
    }

    void unsafePackagesAreRefusedWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file outside") << "file link";
        QTest::newRow("link to a folder outside") << "folder link";
        QTest::newRow("hidden name") << "hidden";
        QTest::newRow("control character in a name") << "control";
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("hard link to a file outside") << "hard link";
    }
    void unsafePackagesAreRefusedWhole()
    {
        QFETCH(QString, kind);
        const QString root = tovrel::test::makeScratchDir(QStringLiteral("unsafe"));
        const QString package = root + QStringLiteral("/package");
        const QString target = root + QStringLiteral("/target");
        const QString outside = root + QStringLiteral("/outside");
        QVERIFY(writeFile(outside + QStringLiteral("/secret.txt"), "secret"));
        QVERIFY(writeFile(package + QStringLiteral("/translation/German.qm"), "new"));
        QVERIFY(writeFile(target + QStringLiteral("/translation/German.qm"), "old"));
        if (kind == QLatin1String("file link"))
            QVERIFY(QFile::link(outside + QStringLiteral("/secret.txt"), package + QStringLiteral("/stolen.txt")));
        else if (kind == QLatin1String("folder link"))
            QVERIFY(QFile::link(outside, package + QStringLiteral("/images")));
        else if (kind == QLatin1String("hidden"))
            QVERIFY(writeFile(package + QStringLiteral("/.profile"), "x"));
        else if (kind == QLatin1String("control"))
            QVERIFY(writeFile(package + QStringLiteral("/a\nb.qm"), "x"));
        else if (kind == QLatin1String("hard link"))
            QCOMPARE(link(QFile::encodeName(outside + QStringLiteral("/secret.txt")).constData(),
                          QFile::encodeName(package + QStringLiteral("/stolen.txt")).constData()), 0);
        else
            QCOMPARE(mkfifo(QFile::encodeName(package + QStringLiteral("/pipe.qm")).constData(), 0600), 0);
        const QMap<QString, QByteArray> before = snapshot(root);

        PackageTree tree;
        QString error;
        QVERIFY(!tree.read(package, &error));
        QVERIFY2(!error.isEmpty(), qPrintable(kind));
        QCOMPARE(snapshot(root), before);
    }

    void aLinkInTheInstallationIsNotWrittenThrough()
    {
        const QString root = tovrel::test::makeScratchDir(QStringLiteral("target-link"));
        const QString package = root + QStringLiteral("/package");
        const QString target = root + QStringLiteral("/target");
        const QString outside = root + QStringLiteral("/outside");
        QVERIFY(writeSigned(package + QStringLiteral("/images/picture.png"), "new"));
        QVERIFY(writeSigned(package + QStringLiteral("/readme.txt"), "new"));
        QVERIFY(writeFile(outside + QStringLiteral("/picture.png"), "outside"));
        QVERIFY(QDir().mkpath(target));
        QVERIFY(QFile::link(outside, target + QStringLiteral("/images")));
        const QMap<QString, QByteArray> before = snapshot(root);
        PackageTree tree;
        QString error;
        QVERIFY2(tree.read(package, &error), qPrintable(error));
        PackageInstaller installer(tree, target, verifier());
        QVERIFY(!installer.install(&error));
        QVERIFY(error.contains(QLatin1String("images")));
        QCOMPARE(snapshot(root), before);
    }

    void aFailureAtAnyStepLeavesEveryOldFile_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("failingFile");
        const int stage = static_cast<int>(PackageInstaller::Step::Stage);
        const int commit = static_cast<int>(PackageInstaller::Step::Commit);
        QTest::newRow("copy of the first file") << stage << "a.qm";
        QTest::newRow("copy of the last file") << stage << "new/folder/c.png";
        QTest::newRow("placing the second file") << commit << "images/b.png";
        QTest::newRow("placing the last file") << commit << "new/folder/c.png";
    }
    void aFailureAtAnyStepLeavesEveryOldFile()
    {
        QFETCH(int, step);
        QFETCH(QString, failingFile);
        const QString root = tovrel::test::makeScratchDir(QStringLiteral("failure"));
        const QString package = root + QStringLiteral("/package");
        const QString target = root + QStringLiteral("/target");
        QVERIFY(writeSigned(package + QStringLiteral("/a.qm"), "new a"));
        QVERIFY(writeSigned(package + QStringLiteral("/images/b.png"), "new b"));
        QVERIFY(writeSigned(package + QStringLiteral("/new/folder/c.png"), "new c"));
        QVERIFY(writeFile(target + QStringLiteral("/a.qm"), "old a"));
        QVERIFY(writeFile(target + QStringLiteral("/images/b.png"), "old b"));
        QVERIFY(writeFile(target + QStringLiteral("/images/other.png"), "other"));
        const QMap<QString, QByteArray> before = snapshot(target);

        PackageTree tree;
        QString error;
        QVERIFY2(tree.read(package, &error), qPrintable(error));
        PackageInstaller installer(tree, target, verifier());
        installer.setFault([&](PackageInstaller::Step at, const QString &file) {
            const bool here = static_cast<int>(at) == step && file == failingFile;
            return here ? PackageInstaller::Fault::Fail : PackageInstaller::Fault::None;
        });
        QVERIFY(!installer.install(&error));
        QVERIFY(error.contains(failingFile));
        QCOMPARE(snapshot(target), before);

        // The same package goes in once nothing stops it.
        installer.setFault({});
        QVERIFY2(installer.install(&error), qPrintable(error));
        QCOMPARE(readFile(target + QStringLiteral("/a.qm")), QByteArray("new a"));
        QCOMPARE(readFile(target + QStringLiteral("/images/b.png")), QByteArray("new b"));
        QCOMPARE(readFile(target + QStringLiteral("/new/folder/c.png")), QByteArray("new c"));
        QCOMPARE(readFile(target + QStringLiteral("/images/other.png")), QByteArray("other"));
    }

    // A swap killed half-way (as by kill -9: nothing undone, the lock gone with the process) leaves old
    // and new files mixed; the next start of the updater, or of the program, puts the old ones back.
    void aSwapCutOffHalfWayIsRolledBackAtTheNextStart_data()
    {
        QTest::addColumn<QString>("cutAt");
        QTest::addColumn<bool>("updaterStarts");
        for (const bool updater : {true, false}) {
            const char *who = updater ? "updater" : "program";
            QTest::addRow("before the first file, next the %s", who) << "translation/German.qm" << updater;
            QTest::addRow("before the second file, next the %s", who) << "images/hidImages/Keyboard_TK104.png" << updater;
            QTest::addRow("before the last file, next the %s", who) << "new/folder/c.png" << updater;
        }
    }
    void aSwapCutOffHalfWayIsRolledBackAtTheNextStart()
    {
        QFETCH(QString, cutAt);
        QFETCH(bool, updaterStarts);
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("cut")));
        QVERIFY(writeSigned(install.package + QStringLiteral("/translation/German.qm"), "new german"));
        QVERIFY(writeSigned(install.package + QStringLiteral("/images/hidImages/Keyboard_TK104.png"), "new picture"));
        QVERIFY(writeSigned(install.package + QStringLiteral("/new/folder/c.png"), "added"));
        const QMap<QString, QByteArray> before = snapshot(install.bin);
        {
            PackageTree tree;
            QString error;
            QVERIFY2(tree.read(install.package, &error), qPrintable(error));
            PackageInstaller installer(tree, install.bin, verifier());
            installer.setFault([&](PackageInstaller::Step at, const QString &file) {
                const bool here = at == PackageInstaller::Step::Commit && file == cutAt;
                return here ? PackageInstaller::Fault::Cut : PackageInstaller::Fault::None;
            });
            QVERIFY(!installer.install(&error));
        }
        QVERIFY(QFileInfo::exists(install.data(DUpdateJournal::fileName())));

        if (updaterStarts) {
            // Whatever it is asked (here: nothing it can do), it repairs first.
            QByteArray output;
            QCOMPARE(runUpdater(install, {}, &output), 2);
            QVERIFY2(output.contains("cut off half-way"), output.constData());
        } else {
            // What the program runs when it starts (the installed program's test starts the real one).
            QCOMPARE(DUpdateJournal::repairAtStart(install.bin), DUpdateJournal::Repair::RolledBack);
        }
        QCOMPARE(snapshot(install.bin), before);
        QCOMPARE(DUpdateJournal::repairAtStart(install.bin), DUpdateJournal::Repair::Clean);
    }

    // A journal is read like any input: one that names anything outside the data folder, or cannot be
    // understood, is reported and nothing is moved by it.
    void aDamagedJournalMovesNothing_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::newRow("a path above the data folder") << QByteArray("R ../outside/secret.txt\n");
        QTest::newRow("an absolute path") << QByteArray("A /etc/hostname\n");
        QTest::newRow("a hidden component") << QByteArray("A .tovrel-upgrade-new/a.qm\n");
        QTest::newRow("an unknown change") << QByteArray("X a.qm\n");
        QTest::newRow("no path") << QByteArray("R \n");
    }
    void aDamagedJournalMovesNothing()
    {
        QFETCH(QByteArray, journal);
        const QString root = tovrel::test::makeScratchDir(QStringLiteral("journal"));
        const QString target = root + QStringLiteral("/target");
        QVERIFY(writeFile(root + QStringLiteral("/outside/secret.txt"), "secret"));
        QVERIFY(writeFile(target + QStringLiteral("/a.qm"), "a"));
        QVERIFY(writeFile(target + QLatin1Char('/') + PackageInstaller::backupFolderName() + QStringLiteral("/a.qm"), "old a"));
        QVERIFY(writeFile(target + QLatin1Char('/') + DUpdateJournal::fileName(), journal));
        const QMap<QString, QByteArray> before = snapshot(root);
        QCOMPARE(DUpdateJournal::repairAtStart(target), DUpdateJournal::Repair::Failed);
        QCOMPARE(snapshot(root), before);
    }

    // Only files the release key signed are installed, checked on the copy that is placed; anything else
    // stops the whole package before a file changes, also on the road with raised rights.
    void unverifiedPackagesChangeNothing_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("elevated");
        for (const bool elevated : {false, true}) {
            const char *road = elevated ? "with raised rights" : "as the user";
            for (const char *planted : {"unsigned file", "signature of other bytes", "signed by another key",
                                        "signed by the key the user's settings name", "a new release key"})
                QTest::addRow("%s, %s", planted, road) << QString::fromLatin1(planted) << elevated;
        }
    }
    void unverifiedPackagesChangeNothing()
    {
        QFETCH(QString, planted);
        QFETCH(bool, elevated);
        if (elevated && geteuid() != 0)
            QSKIP("the road with raised rights runs as root");
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("unverified")));
        QVERIFY(writeSigned(install.package + QStringLiteral("/translation/German.qm"), "new german"));
        const QString plantedFile = install.package + QStringLiteral("/images/planted.png");
        tovrel::test::TestReleaseKey stranger;
        if (planted == QLatin1String("unsigned file")) {
            QVERIFY(writeFile(plantedFile, "planted"));
        } else if (planted == QLatin1String("signature of other bytes")) {
            QVERIFY(writeSigned(plantedFile, "what was released"));
            QVERIFY(writeFile(plantedFile, "planted"));
        } else if (planted == QLatin1String("a new release key")) {
            QVERIFY(writeSigned(DUpdatePaths::releaseKeyFile(install.package), stranger.publicPem()));
        } else {
            QVERIFY(stranger.writeSigned(plantedFile, "planted"));
        }
        if (planted.contains(QLatin1String("settings"))) {
            const QString key = install.root + QStringLiteral("/stranger.pem");
            QVERIFY(stranger.writePublicKey(key));
            QSettings user(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                               QStringLiteral("/tovrel-keyboard/UserConfig/TovrelConfig.ini"),
                           QSettings::IniFormat);
            user.setValue(QStringLiteral("Update/ReleaseKey"), key);
            user.sync();
        }
        const QMap<QString, QByteArray> before = snapshot(install.bin);

        if (elevated) {
            // The exit code tells the updater that started the step why (see UpgradeRun::exitCodeOf).
            QCOMPARE(runUpdater(install, QStringList{QStringLiteral("--install-elevated")} +
                                             install.updaterArguments()),
                     3);
        } else {
            QCOMPARE(runUpdaterAgainstRunningProgram(install), 1);
            QCOMPARE(readLines(install.record).last(),
                     QStringLiteral("UpgradeAppFailed V_2.06.04 unverified"));
        }
        QCOMPARE(snapshot(install.bin), before);
    }

    // With raised rights the updater installs only into an installation, with a key, that only root can
    // change; a user who could write either could have chosen what is installed.
    void theRoadWithRaisedRightsTrustsOnlyRootsInstallation_data()
    {
        QTest::addColumn<QString>("writableByOthers");
        QTest::newRow("data folder") << "";
        QTest::newRow("key folder") << "keys";
        QTest::newRow("key file") << "keys/tovrel-release-ed25519.pem";
    }
    void theRoadWithRaisedRightsTrustsOnlyRootsInstallation()
    {
        QFETCH(QString, writableByOthers);
        if (geteuid() != 0)
            QSKIP("the road with raised rights runs as root");
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("trust")));
        QVERIFY(writeSigned(install.package + QStringLiteral("/translation/German.qm"), "new german"));
        const QString opened = writableByOthers.isEmpty() ? install.bin : install.data(writableByOthers);
        QVERIFY(chmod(QFile::encodeName(opened).constData(), 0777) == 0);
        const QMap<QString, QByteArray> before = snapshot(install.bin);
        QByteArray output;
        QCOMPARE(runUpdater(install, QStringList{QStringLiteral("--install-elevated")} + install.updaterArguments(), &output), 1);
        QVERIFY2(output.contains("users other than root"), output.constData());
        QCOMPARE(snapshot(install.bin), before);
    }

    // The installer road: the package tool gets a copy in a folder only root writes, and only a copy
    // whose signature holds.
    void theInstallerPackageIsCheckedOnTheCopyThePackageToolReads_data()
    {
        QTest::addColumn<QString>("download");
        QTest::addColumn<bool>("installed");
        QTest::newRow("signed") << "signed" << true;
        QTest::newRow("unsigned") << "unsigned" << false;
        QTest::newRow("signature of other bytes") << "other bytes" << false;
        QTest::newRow("signed by another key") << "stranger" << false;
        QTest::newRow("hard link") << "hard link" << false;
    }
    void theInstallerPackageIsCheckedOnTheCopyThePackageToolReads()
    {
        QFETCH(QString, download);
        QFETCH(bool, installed);
        if (geteuid() != 0)
            QSKIP("the installer road runs as root");
        const QString root = tovrel::test::makeScratchDir(QStringLiteral("installer"));
        const QString deb = root + QStringLiteral("/downloads/V_2.06.04.deb");
        const QByteArray released = "the released package";
        tovrel::test::TestReleaseKey stranger;
        if (download == QLatin1String("signed") || download == QLatin1String("hard link"))
            QVERIFY(writeSigned(deb, released));
        else if (download == QLatin1String("unsigned"))
            QVERIFY(writeFile(deb, released));
        else if (download == QLatin1String("other bytes"))
            QVERIFY(writeSigned(deb, "something else") && writeFile(deb, released));
        else
            QVERIFY(stranger.writeSigned(deb, released));
        if (download == QLatin1String("hard link"))
            QCOMPARE(link(QFile::encodeName(deb).constData(), QFile::encodeName(root + QStringLiteral("/second")).constData()), 0);
        // A package tool that notes what it was given.
        const QString tool = root + QStringLiteral("/package-tool");
        QVERIFY(writeFile(tool, "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.path\"\ncat \"$1\" > \"$0.bytes\"\n"
                                "stat -c '%u %a' \"$(dirname \"$1\")\" > \"$0.folder\"\n"));
        QVERIFY(QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        InstallerPackage package(verifier(), tool, {}, tovrel::test::makeScratchDir(QStringLiteral("work")));
        QString error;
        QCOMPARE(package.install(deb, &error) == 0, installed);
        QCOMPARE(QFileInfo::exists(tool + QStringLiteral(".path")), installed);
        if (!installed)
            return;
        const QString copy = QString::fromUtf8(readFile(tool + QStringLiteral(".path")));
        QVERIFY2(!copy.startsWith(root + QStringLiteral("/downloads")), qPrintable(copy));
        QCOMPARE(readFile(tool + QStringLiteral(".bytes")), released);
        QCOMPARE(readFile(tool + QStringLiteral(".folder")).trimmed(), QByteArray("0 755"));
        QVERIFY(!QFileInfo::exists(copy));
    }
};

TOVREL_TEST_MAIN(TestUpgradeTool)
#include "tst_upgradetool.moc"
