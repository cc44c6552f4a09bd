#include "fulldisk.h"
#include "installerpackage.h"
#include "packageinstaller.h"
#include "packagemanifest.h"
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
#include <fcntl.h>
#include <sys/file.h>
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

// A package laid out as released, read as the updater reads it: its files and the list signed for them.
struct ReleasedPackage
{
    PackageTree tree;
    PackageManifest manifest;

    bool read(const QString &folder, QString *error)
    {
        const QString version = QStringLiteral("V_2.06.04");
        return releaseKey().signPackage(folder, version) && tree.read(folder, error) &&
               manifest.read(tree, verifier(), version, error);
    }
};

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
    // The programs' XDG_DATA_HOME (where the updater's log lies) when set; else the test's own.
    QString dataHome;

    // `updaterBuild`: the updater as installed, or its tests' build whose package tool is a stand-in.
    bool create(const QString &name, const QString &updaterBuild = QStringLiteral("tovrel-upgrade-tool"))
    {
        root = tovrel::test::makeScratchDir(name);
        bin = root + QStringLiteral("/bin");
        updaterFolder = root + QStringLiteral("/lib/tovrel-keyboard");
        package = root + QStringLiteral("/downloads/AppDataUpdate_V_2.06.04");
        record = root + QStringLiteral("/starts.txt");
        const QString built = QFileInfo(DUpdatePaths::updaterProgram(tovrel::test::binDir())).absolutePath();
        return copyExecutable(built + QLatin1Char('/') + updaterBuild, updater()) &&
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
        if (!dataHome.isEmpty())
            environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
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

// Lays a downloaded installer package at `deb` as the row names it: "signed", "unsigned", "other bytes" (a
// signature of something else), "stranger" (signed by another key), "hard link" (signed, with a second name
// at `secondName`).
bool writeDownload(const QString &deb, const QString &download, const QString &secondName = QString())
{
    const QByteArray released = "the released package";
    if (download == QLatin1String("unsigned"))
        return writeFile(deb, released);
    if (download == QLatin1String("other bytes"))
        return writeSigned(deb, "something else") && writeFile(deb, released);
    if (download == QLatin1String("stranger"))
        return tovrel::test::TestReleaseKey().writeSigned(deb, released);
    const bool signedOk = writeSigned(deb, released);
    if (download == QLatin1String("hard link"))
        return signedOk &&
               link(QFile::encodeName(deb).constData(), QFile::encodeName(secondName).constData()) == 0;
    return signedOk;
}

// Lays the stand-in that the tests' build of the updater runs as its package tool; `script` is its body.
bool writePackageTool(const TestInstall &install, const QByteArray &script)
{
    const QString tool = install.updaterFolder + QStringLiteral("/test-package-tool");
    return writeFile(tool, "#!/bin/sh\n" + script) &&
           QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The lines of the program's log that an updater run with this data folder wrote.
QString logText(const QString &dataHome)
{
    QString text;
    const QDir folder(dataHome + QStringLiteral("/tovrel-keyboard/logDir"));
    for (const QString &name : folder.entryList({QStringLiteral("*.log")}, QDir::Files))
        text += QString::fromUtf8(readFile(folder.filePath(name)));
    return text;
}

// The entries of a folder, links and all.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

// The program's private updater: it installs a downloaded data package, checked against its installation's
// release key, over the program's data files only once the program has ended, keeps the old files when
// anything fails or is cut off, never writes outside the installation, and starts the program again.
class TestUpgradeTool : public QObject
{
    Q_OBJECT
private:
    // Runs the updater (with the program's hand-over, or `arguments` when given) while the stand-in program
    // runs, ends the program and returns the updater's exit code once the program has been started again
    // (-1 when something did not happen in time).
    int runUpdaterAgainstRunningProgram(const TestInstall &install, QStringList arguments = {})
    {
        if (arguments.isEmpty())
            arguments = install.updaterArguments();
        QProcess program;
        program.setProcessEnvironment(install.environment(true));
        program.start(install.program(), QStringList());
        if (!program.waitForStarted() ||
            !tovrel::test::waitUntil([&] { return readLines(install.record).size() == 1; }, kRunMs))
            return -1;
        QProcess updater;
        updater.setProcessEnvironment(install.environment(false));
        updater.start(install.updater(), arguments);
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
        QVERIFY(releaseKey().signPackage(install.package, install.updaterArguments().last()));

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
        // The list and the signatures check the files; they are not data of the program.
        QVERIFY(!QFileInfo::exists(install.data(QStringLiteral("readme.txt.sig"))));
        QVERIFY(!QFileInfo::exists(install.data(DUpdatePaths::packageManifest())));
    }

    // scripts/sign-release, as the README tells a data package to be signed: the updater takes the folder
    // exactly as the script leaves it, signatures and checksums beside every file included. A file the
    // program would not download (and so the updater would miss) stops the script instead.
    void aPackageSignedByTheReleaseScriptIsInstalledAsTheScriptLeavesIt_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::newRow("as released") << QString();
        QTest::newRow("a file in a folder the program does not fetch") << "keylayouts/KeyInfo_TK75HE.config";
        QTest::newRow("a name the program does not fetch") << "translation/README";
    }
    void aPackageSignedByTheReleaseScriptIsInstalledAsTheScriptLeavesIt()
    {
        QFETCH(QString, extra);
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("sign-release")));
        QVERIFY(writeFile(install.package + QStringLiteral("/translation/German.qm"), "new german"));
        QVERIFY(writeFile(install.package + QStringLiteral("/images/hidImages/Keyboard TK68HE (2).png"), "added"));
        QVERIFY(writeFile(install.package + QStringLiteral("/readme.txt"), "root file"));
        if (!extra.isEmpty())
            QVERIFY(writeFile(install.package + QLatin1Char('/') + extra, "extra"));
        const QString key = install.root + QStringLiteral("/release-private.pem");
        QVERIFY(writeFile(key, releaseKey().privatePem()));
        QProcess script;
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start(QStringLiteral("/bin/sh"), {tovrel::test::sourceDir() + QStringLiteral("/scripts/sign-release"), key,
                                                 QStringLiteral("--package"), install.package,
                                                 install.updaterArguments().last()});
        QVERIFY(script.waitForFinished(kRunMs));
        const QByteArray said = script.readAll();
        if (!extra.isEmpty()) {
            QVERIFY2(script.exitStatus() == QProcess::NormalExit && script.exitCode() == 1, said.constData());
            QVERIFY2(said.contains(extra.toUtf8()), said.constData());
            QVERIFY(!QFileInfo::exists(install.package + QLatin1Char('/') + DUpdatePaths::packageManifest()));
            return;
        }
        QVERIFY2(script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0, said.constData());
        QVERIFY(QFileInfo::exists(install.package + QStringLiteral("/translation/German.qm.sha256")));

        QCOMPARE(runUpdaterAgainstRunningProgram(install), 0);
        QCOMPARE(readLines(install.record).last(), QStringLiteral("UpgradeAppOK V_2.06.04"));
        QCOMPARE(readFile(install.data(QStringLiteral("translation/German.qm"))), QByteArray("new german"));
        QCOMPARE(readFile(install.data(QStringLiteral("images/hidImages/Keyboard TK68HE (2).png"))), QByteArray("added"));
        QCOMPARE(readFile(install.data(QStringLiteral("readme.txt"))), QByteArray("root file"));
        QVERIFY(!QFileInfo::exists(install.data(QStringLiteral("readme.txt.sha256"))));
        QVERIFY(!QFileInfo::exists(install.data(DUpdatePaths::packageManifest())));
    }

    void aPackageThatCannotBeInstalledLeavesTheOldFilesAndRestartsTheOldProgram()
    {
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("refused")));
        QVERIFY(writeSigned(install.package + QStringLiteral("/translation/German.qm"), "new german"));
        // The installation has a folder where the package has a file: found before anything is moved.
        QVERIFY(writeSigned(install.package + QStringLiteral("/images"), "a file"));
        QVERIFY(releaseKey().signPackage(install.package, install.updaterArguments().last()));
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
        QVERIFY(releaseKey().signPackage(install.package, install.updaterArguments().last()));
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
            ReleasedPackage package;
            QString error;
            QVERIFY2(package.read(install.package, &error), qPrintable(error));
            PackageInstaller installer(package.tree, package.manifest, install.bin);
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

    // The program has handed its update over and ends; what the updater then finds wrong with the request
    // (the download deleted, or something else in its place, before the updater looked) still ends in a
    // start of the program with why, once it has ended. Only arguments that do not name the program as it
    // hands itself over start nothing.
    void aRequestThatCannotBeCarriedOutStillRestartsTheProgram_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("restartedWith");
        const QString unverified = QStringLiteral("UpgradeAppFailed V_2.06.04 unverified");
        QTest::newRow("the data package deleted") << "deleted" << unverified;
        QTest::newRow("a pipe in the data package's place") << "pipe" << unverified;
        QTest::newRow("the installer package deleted") << "deb deleted" << unverified;
        QTest::newRow("a pipe in the installer package's place") << "deb pipe" << unverified;
        QTest::newRow("the installation lost its data folder")
            << "no data" << QStringLiteral("UpgradeAppFailed V_2.06.04 failed");
        // The program reads a result only with its version: a start without one.
        QTest::newRow("no version to tell") << "no version" << QString("");
        QTest::newRow("not the program's hand-over") << "another program" << QString();
    }
    void aRequestThatCannotBeCarriedOutStillRestartsTheProgram()
    {
        QFETCH(QString, change);
        QFETCH(QString, restartedWith);
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("handed-over")));
        QVERIFY(writeSigned(install.package + QStringLiteral("/translation/German.qm"), "new german"));
        QVERIFY(releaseKey().signPackage(install.package, install.updaterArguments().last()));
        QStringList arguments = install.updaterArguments();
        if (change.startsWith(QLatin1String("deb"))) {
            arguments[0] = install.root + QStringLiteral("/downloads/V_2.06.04.deb");
            QVERIFY(writeSigned(arguments[0], "the released package"));
        }
        install.dataHome = install.root + QStringLiteral("/home");
        // What the updater finds when it starts, after the program handed the download over.
        if (change.endsWith(QLatin1String("deleted")) || change.endsWith(QLatin1String("pipe"))) {
            QVERIFY(QFileInfo(arguments[0]).isDir() ? QDir(arguments[0]).removeRecursively()
                                                    : QFile::remove(arguments[0]));
            if (change.endsWith(QLatin1String("pipe")))
                QCOMPARE(mkfifo(QFile::encodeName(arguments[0]).constData(), 0600), 0);
        } else if (change == QLatin1String("no data")) {
            QVERIFY(QFile::remove(install.data(QStringLiteral("models/models.json"))));
        } else if (change == QLatin1String("no version")) {
            arguments[3] = QStringLiteral("V_2.06.04; rm -rf /");
        } else {
            const QString elsewhere = tovrel::test::makeScratchDir(QStringLiteral("another-program"));
            QVERIFY(copyExecutable(install.program(), elsewhere + QStringLiteral("/tovrel-keyboard")));
            arguments[1] = elsewhere;
        }
        const QMap<QString, QByteArray> before = snapshot(install.bin);

        if (restartedWith.isNull()) {
            // Whoever ran it, it was not the program: it ends at once, while the program still runs.
            QProcess program;
            program.setProcessEnvironment(install.environment(true));
            program.start(install.program(), QStringList());
            QVERIFY(program.waitForStarted());
            QByteArray output;
            QCOMPARE(runUpdater(install, arguments, &output), 2);
            QVERIFY2(!output.contains("starting"), output.constData());
            program.closeWriteChannel();
            QVERIFY(program.waitForFinished(kRunMs));
            QCOMPARE(readLines(install.record), QStringList{QString()});
            return;
        }
        if (change == QLatin1String("deleted") || change == QLatin1String("pipe")) {
            // Gone while the authorisation prompt waited: the step with raised rights answers the updater
            // that asked for it (UpgradeRun::resultOfExitCode) with the same cause.
            QCOMPARE(runUpdater(install, QStringList{UpgradeRun::elevatedOption()} + arguments),
                     UpgradeRun::exitCodeOf(DUpgradeOutcome::Result::Unverified));
        }
        QCOMPARE(runUpdaterAgainstRunningProgram(install, arguments), 1);
        QCOMPARE(readLines(install.record).last(), restartedWith);
        QVERIFY(logText(install.dataHome).contains(QStringLiteral("the request cannot be carried out")));
        QCOMPARE(snapshot(install.bin), before);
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
        ReleasedPackage released;
        QString error;
        QVERIFY2(released.read(package, &error), qPrintable(error));
        const QMap<QString, QByteArray> before = snapshot(root);
        PackageInstaller installer(released.tree, released.manifest, target);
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

        ReleasedPackage released;
        QString error;
        QVERIFY2(released.read(package, &error), qPrintable(error));
        PackageInstaller installer(released.tree, released.manifest, target);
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
            ReleasedPackage package;
            QString error;
            QVERIFY2(package.read(install.package, &error), qPrintable(error));
            PackageInstaller installer(package.tree, package.manifest, install.bin);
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

    // A full disk cuts the journal short: the swap does not begin, no journal (whole or cut) is left behind to
    // roll back from, and the files stay as they were.
    void aJournalCutShortByAFullDiskBeginsNothing()
    {
        const QString target = tovrel::test::makeScratchDir(QStringLiteral("journalfull"));
        QVERIFY(writeFile(target + QStringLiteral("/a.qm"), "a"));
        const QMap<QString, QByteArray> before = snapshot(target);
        DUpdateJournal journal(target);
        QString error;
        QVERIFY2(journal.lock(&error), qPrintable(error));
        QList<DUpdateJournal::Entry> entries;
        for (int i = 0; i < 20; ++i)
            entries.append({DUpdateJournal::Change::Added, QStringLiteral("translations/file-%1.qm").arg(i)});
        bool begun = true;
        {
            tovrel::test::FullDisk full;
            QVERIFY(full.limited());
            begun = journal.begin(entries, &error);
        }
        QVERIFY(!begun);
        QVERIFY(error.contains(QStringLiteral("journal")));
        QCOMPARE(snapshot(target), before);
    }

    // Only what the release key's list names is installed: each listed file at its listed place, with its
    // listed size and SHA-256, for the version asked for, checked on the copy that is placed. Anything
    // else stops the whole package before a file changes, also on the road with raised rights.
    void unreleasedPackagesChangeNothing_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("elevated");
        for (const bool elevated : {false, true}) {
            const char *road = elevated ? "with raised rights" : "as the user";
            for (const char *planted :
                 {"a released file under another name", "a list of another version", "a file not in the list",
                  "only signatures", "a list of no file", "no list", "a file changed after its list",
                  "a file longer than listed", "a list signed by another key",
                  "a list signed by the key the user's settings name", "a new release key"})
                QTest::addRow("%s, %s", planted, road) << QString::fromLatin1(planted) << elevated;
        }
    }
    void unreleasedPackagesChangeNothing()
    {
        QFETCH(QString, planted);
        QFETCH(bool, elevated);
        if (elevated && geteuid() != 0)
            QSKIP("the road with raised rights runs as root");
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("unreleased")));
        const QString german = install.package + QStringLiteral("/translation/German.qm");
        QVERIFY(writeSigned(german, "new german"));
        const QString version = install.updaterArguments().last();
        tovrel::test::TestReleaseKey stranger;
        if (planted == QLatin1String("a new release key"))
            QVERIFY(writeSigned(DUpdatePaths::releaseKeyFile(install.package), stranger.publicPem()));
        if (planted == QLatin1String("only signatures") || planted == QLatin1String("a list of no file"))
            QVERIFY(QFile::remove(german));
        if (planted.startsWith(QLatin1String("a list signed by")))
            QVERIFY(stranger.signPackage(install.package, version));
        else if (planted == QLatin1String("a list of another version"))
            QVERIFY(releaseKey().signPackage(install.package, QStringLiteral("V_2.06.03")));
        else if (planted != QLatin1String("no list") && planted != QLatin1String("only signatures"))
            QVERIFY(releaseKey().signPackage(install.package, version));

        if (planted == QLatin1String("a released file under another name")) {
            // The translation the list names, with its signature, where the program's model table lies.
            const QString moved = install.package + QStringLiteral("/models/models.json");
            QVERIFY(QDir().mkpath(QFileInfo(moved).path()));
            QVERIFY(QFile::rename(german, moved) && QFile::rename(german + ".sig", moved + ".sig"));
        } else if (planted == QLatin1String("a file not in the list")) {
            QVERIFY(writeSigned(install.package + QStringLiteral("/images/planted.png"), "planted"));
        } else if (planted == QLatin1String("a file changed after its list")) {
            QVERIFY(writeSigned(german, "old german"));
        } else if (planted == QLatin1String("a file longer than listed")) {
            QVERIFY(writeSigned(german, "new german, and more"));
        } else if (planted.contains(QLatin1String("settings"))) {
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

    // With raised rights the updater installs only into an installation that only root can change: the
    // data folder, the key, and every folder and file inside that the install replaces. A user who could
    // write any of them could have chosen what is installed, or where root's renames lead.
    void theRoadWithRaisedRightsTrustsOnlyRootsInstallation_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("userOwned");
        QTest::newRow("root's alone") << "" << -1 << false;
        QTest::newRow("data folder writable by others") << "" << 0777 << false;
        QTest::newRow("key folder writable by others") << "keys" << 0777 << false;
        QTest::newRow("key file writable by others") << "keys/tovrel-release-ed25519.pem" << 0777 << false;
        QTest::newRow("a folder writable by its group") << "translation" << 0775 << false;
        QTest::newRow("a folder writable by others") << "translation" << 0757 << false;
        QTest::newRow("a folder of a user") << "translation" << -1 << true;
        QTest::newRow("a deeper folder of a user") << "images/hidImages" << -1 << true;
        QTest::newRow("a replaced file of a user") << "translation/German.qm" << -1 << true;
        QTest::newRow("a replaced file writable by others") << "translation/German.qm" << 0646 << false;
    }
    void theRoadWithRaisedRightsTrustsOnlyRootsInstallation()
    {
        QFETCH(QString, opened);
        QFETCH(int, mode);
        QFETCH(bool, userOwned);
        if (geteuid() != 0)
            QSKIP("the road with raised rights runs as root");
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("trust")));
        QVERIFY(writeSigned(install.package + QStringLiteral("/translation/German.qm"), "new german"));
        QVERIFY(writeSigned(install.package + QStringLiteral("/images/hidImages/Keyboard_TK104.png"), "new picture"));
        QVERIFY(releaseKey().signPackage(install.package, install.updaterArguments().last()));
        const QByteArray path = QFile::encodeName(opened.isEmpty() ? install.bin : install.data(opened));
        if (mode >= 0)
            QCOMPARE(chmod(path.constData(), static_cast<mode_t>(mode)), 0);
        if (userOwned)
            QCOMPARE(lchown(path.constData(), 65534, 65534), 0);
        const bool trusted = mode < 0 && !userOwned;
        const QMap<QString, QByteArray> before = snapshot(install.bin);
        QByteArray output;
        const int result =
            runUpdater(install, QStringList{QStringLiteral("--install-elevated")} + install.updaterArguments(), &output);
        if (trusted) {
            QVERIFY2(result == 0, output.constData());
            QCOMPARE(readFile(install.data(QStringLiteral("translation/German.qm"))), QByteArray("new german"));
            QCOMPARE(readFile(install.data(QStringLiteral("images/hidImages/Keyboard_TK104.png"))), QByteArray("new picture"));
            return;
        }
        QCOMPARE(result, 1);
        QVERIFY2(output.contains("users other than root"), output.constData());
        QCOMPARE(snapshot(install.bin), before);
    }

    // The roll-back moves files only inside the data folder: a journal line through a link (a folder of the
    // installation swapped for a link, or the backup folder made one) is refused, and nothing outside moves.
    void theRollBackFollowsNoLink_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QString>("link");
        QTest::newRow("an added file in a linked folder") << QByteArray("A link/x.qm\n") << "link";
        QTest::newRow("a replaced file in a linked folder") << QByteArray("R link/x.qm\n") << "link";
        QTest::newRow("a replaced file from a linked backup") << QByteArray("R x.qm\n")
                                                              << PackageInstaller::backupFolderName();
    }
    void theRollBackFollowsNoLink()
    {
        QFETCH(QByteArray, journal);
        QFETCH(QString, link);
        const QString root = tovrel::test::makeScratchDir(QStringLiteral("journal-link"));
        const QString target = root + QStringLiteral("/target");
        const QString outside = root + QStringLiteral("/outside");
        QVERIFY(writeFile(outside + QStringLiteral("/x.qm"), "outside"));
        QVERIFY(writeFile(target + QStringLiteral("/x.qm"), "inside"));
        QVERIFY(writeFile(target + QLatin1Char('/') + PackageInstaller::backupFolderName() + QStringLiteral("/link/x.qm"),
                          "backup"));
        if (link == PackageInstaller::backupFolderName())
            QVERIFY(QDir(target + QLatin1Char('/') + link).removeRecursively());
        QVERIFY(QFile::link(outside, target + QLatin1Char('/') + link));
        QVERIFY(writeFile(target + QLatin1Char('/') + DUpdateJournal::fileName(), journal));
        const QMap<QString, QByteArray> before = snapshot(root);
        QCOMPARE(DUpdateJournal::repairAtStart(target), DUpdateJournal::Repair::Failed);
        QCOMPARE(snapshot(root), before);
    }

    // The installer road as pkexec runs it, with an empty environment: the package tool gets a copy in a
    // folder only root writes, only a copy whose signature holds, and a search path of its own.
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
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("installer"), QStringLiteral("tovrel-test-upgrade-tool")));
        const QString deb = install.root + QStringLiteral("/downloads/V_2.06.04.deb");
        const QByteArray released = "the released package";
        QVERIFY(writeDownload(deb, download, install.root + QStringLiteral("/second")));
        // The stand-in the tests' build of the updater runs as its package tool: it notes what it was given.
        const QString tool = install.updaterFolder + QStringLiteral("/test-package-tool");
        QVERIFY(writePackageTool(
            install,
            "for copy; do :; done\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\n"
            "cat \"$copy\" > \"$0.bytes\"\nstat -c '%u %a' \"$(dirname \"$copy\")\" > \"$0.folder\"\n"
            "printf '%s' \"$PATH\" > \"$0.path\"\n"));

        QProcess updater;
        QProcessEnvironment cleared;
        cleared.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        for (const QString &setting : tovrel::test::sanitizerSettings())
            cleared.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        updater.setProcessEnvironment(cleared);
        updater.setProcessChannelMode(QProcess::MergedChannels);
        updater.start(install.updater(), {QStringLiteral("--install-package"), deb});
        QVERIFY(updater.waitForStarted() && updater.waitForFinished(kRunMs));
        const QByteArray output = updater.readAll();
        QVERIFY2(updater.exitStatus() == QProcess::NormalExit, output.constData());
        // The exit code says why to the updater that asked for the step (UpgradeRun::resultOfExitCode): every
        // refusal here is one of the package's checks.
        QVERIFY2(updater.exitCode() ==
                     (installed ? 0 : UpgradeRun::exitCodeOf(DUpgradeOutcome::Result::Unverified)),
                 output.constData());
        QCOMPARE(QFileInfo::exists(tool + QStringLiteral(".arguments")), installed);
        if (!installed)
            return;
        const QStringList arguments = QString::fromUtf8(readFile(tool + QStringLiteral(".arguments"))).split(QLatin1Char('\n'));
        QCOMPARE(arguments.mid(0, 2), (QStringList{QStringLiteral("install"), QStringLiteral("-y")}));
        const QString copy = arguments.value(2);
        QVERIFY2(copy.endsWith(QStringLiteral("/V_2.06.04.deb")) && !copy.startsWith(install.root), qPrintable(copy));
        QCOMPARE(readFile(tool + QStringLiteral(".bytes")), released);
        QCOMPARE(readFile(tool + QStringLiteral(".folder")).trimmed(), QByteArray("0 755"));
        // The package tool's own helpers (dpkg runs ldconfig from /usr/sbin) are found without the caller's path.
        QVERIFY(readFile(tool + QStringLiteral(".path")).split(':').contains("/usr/sbin"));
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!QFileInfo::exists(QFileInfo(copy).path()));
    }

    // The whole installer road as a desktop runs it: the updater asks through the authorisation tool (here
    // a stand-in that runs the step as the user allowed it, with raised rights and an empty environment),
    // the step checks and installs, and the program is started again with the true cause of a refusal.
    void theInstallerRoadTellsTheRestartedProgramTheTrueCause_data()
    {
        QTest::addColumn<QString>("download");
        QTest::addColumn<int>("toolExit");
        QTest::addColumn<QString>("restartedWith");
        QTest::newRow("installed") << "signed" << 0 << "UpgradeAppOK V_2.06.04";
        QTest::newRow("unsigned") << "unsigned" << 0 << "UpgradeAppFailed V_2.06.04 unverified";
        QTest::newRow("signature of other bytes")
            << "other bytes" << 0 << "UpgradeAppFailed V_2.06.04 unverified";
        QTest::newRow("signed by another key") << "stranger" << 0 << "UpgradeAppFailed V_2.06.04 unverified";
        QTest::newRow("the package tool fails") << "signed" << 100 << "UpgradeAppFailed V_2.06.04 failed";
    }
    void theInstallerRoadTellsTheRestartedProgramTheTrueCause()
    {
        QFETCH(QString, download);
        QFETCH(int, toolExit);
        QFETCH(QString, restartedWith);
        if (geteuid() != 0)
            QSKIP("the installer road's step runs as root");
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("true-cause"), QStringLiteral("tovrel-test-upgrade-tool")));
        const QString deb = install.root + QStringLiteral("/downloads/V_2.06.04.deb");
        QVERIFY(writeDownload(deb, download));
        QVERIFY(writePackageTool(install, QStringLiteral("exit %1\n").arg(toolExit).toUtf8()));
        const QString prompt = install.root + QStringLiteral("/pkexec");
        QByteArray kept;
        for (const QString &setting : tovrel::test::sanitizerSettings())
            kept += " '" + setting.toUtf8() + '\'';
        QVERIFY(writeFile(prompt, "#!/bin/sh\nexec env -i" + kept + " \"$@\"\n"));
        QVERIFY(QFile::setPermissions(prompt, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        QString error;
        const UpgradeRequest request = UpgradeRequest::parse(
            {deb, install.bin, QStringLiteral("tovrel-keyboard"), QStringLiteral("V_2.06.04")},
            install.updaterFolder, &error);
        QVERIFY2(request.isValid(), qPrintable(error));
        qputenv("TOVREL_TEST_RECORD", QFile::encodeName(install.record));
        UpgradeRun run(request, install.updater());
        run.setElevationProgram(prompt);
        const int result = run.run();
        qunsetenv("TOVREL_TEST_RECORD");
        QCOMPARE(result, toolExit == 0 && download == QLatin1String("signed") ? 0 : 1);
        QVERIFY(tovrel::test::waitUntil([&] { return readLines(install.record).size() == 1; }, kRunMs));
        QCOMPARE(readLines(install.record).last(), restartedWith);
    }

    // The step with raised rights opens the download without waiting and through no link: a pipe in the
    // package's place (or its signature's) is refused at once, never read, as is a link on the way to it.
    void theInstallerStepRefusesWhatIsNoPlainFileAtOnce_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("a pipe named .deb") << "pipe";
        QTest::newRow("a pipe as its signature") << "signature pipe";
        QTest::newRow("a link named .deb") << "link";
        QTest::newRow("a link to its folder on the way") << "folder link";
    }
    void theInstallerStepRefusesWhatIsNoPlainFileAtOnce()
    {
        QFETCH(QString, planted);
        if (geteuid() != 0)
            QSKIP("the installer road's step runs as root");
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("not-plain"), QStringLiteral("tovrel-test-upgrade-tool")));
        const QString elsewhere = install.root + QStringLiteral("/elsewhere");
        QVERIFY(writeDownload(elsewhere + QStringLiteral("/V_2.06.04.deb"), QStringLiteral("signed")));
        QString deb = install.root + QStringLiteral("/downloads/V_2.06.04.deb");
        QVERIFY(QDir().mkpath(QFileInfo(deb).path()));
        if (planted == QLatin1String("pipe")) {
            QCOMPARE(mkfifo(QFile::encodeName(deb).constData(), 0600), 0);
        } else if (planted == QLatin1String("signature pipe")) {
            QVERIFY(QFile::copy(elsewhere + QStringLiteral("/V_2.06.04.deb"), deb));
            QCOMPARE(mkfifo(QFile::encodeName(deb + QStringLiteral(".sig")).constData(), 0600), 0);
        } else if (planted == QLatin1String("link")) {
            QVERIFY(QFile::link(elsewhere + QStringLiteral("/V_2.06.04.deb"), deb));
            QVERIFY(
                QFile::copy(elsewhere + QStringLiteral("/V_2.06.04.deb.sig"), deb + QStringLiteral(".sig")));
        } else {
            QVERIFY(QFile::link(elsewhere, install.root + QStringLiteral("/linked")));
            deb = install.root + QStringLiteral("/linked/V_2.06.04.deb");
        }
        const QString tool = install.updaterFolder + QStringLiteral("/test-package-tool");
        QVERIFY(writePackageTool(install, "touch \"$0.ran\"\n"));

        QProcess step;
        step.setProcessChannelMode(QProcess::MergedChannels);
        step.start(install.updater(), {InstallerPackage::option(), deb});
        QVERIFY(step.waitForStarted());
        // Nothing writes to the pipe: a step that opened it to read would wait here for good.
        const bool ended = step.waitForFinished(kRunMs / 2);
        if (!ended) {
            step.kill();
            step.waitForFinished();
        }
        const QByteArray output = step.readAll();
        QVERIFY2(ended, "the step still waited on what is no plain file");
        QVERIFY2(step.exitStatus() == QProcess::NormalExit &&
                     step.exitCode() == UpgradeRun::exitCodeOf(DUpgradeOutcome::Result::Unverified),
                 output.constData());
        QVERIFY(!QFileInfo::exists(tool + QStringLiteral(".ran")));
    }

    // The private folders in the work folder: a step removes its own at its end, and the next step removes
    // what a killed one left, but only folders it made itself, root's and written by root alone, that no
    // running step holds; a link in their place is not followed.
    void onlyTheFoldersKilledStepsLeftAreRemoved()
    {
        if (geteuid() != 0)
            QSKIP("the installer road's step runs as root");
        const QString parent = tovrel::test::makeScratchDir(QStringLiteral("work-parent"));
        const QString elsewhere = tovrel::test::makeScratchDir(QStringLiteral("elsewhere"));
        QVERIFY(writeFile(elsewhere + QStringLiteral("/kept.deb"), "kept"));
        struct Folder
        {
            const char *name;
            mode_t mode;
            uid_t owner;
            const char *holding;
        };
        const Folder folders[] = {
            {"tovrel-package.Left01", 0700, 0, "V_2.06.04.deb"},       // a killed step's, while it copied
            {"tovrel-package.Left02", 0755, 0, "V_2.06.04.deb"},       // ... while the package tool read
            {"tovrel-package.User01", 0700, 65534, "V_2.06.04.deb"},   // a user's
            {"tovrel-package.Open01", 0777, 0, "V_2.06.04.deb"},       // others may write it
            {"tovrel-package.Busy01", 0700, 0, "V_2.06.04.deb"},       // a running step's
            {"tovrel-package.Deep01", 0700, 0, "inner/V_2.06.04.deb"}, // holds a folder
            {"tovrel-package.Left0123", 0700, 0, "V_2.06.04.deb"},     // another name
            {"other.Left01", 0700, 0, "V_2.06.04.deb"},
        };
        for (const Folder &made : folders) {
            const QString folder = parent + QLatin1Char('/') + QLatin1String(made.name);
            QVERIFY(writeFile(folder + QLatin1Char('/') + QLatin1String(made.holding), "copy"));
            QCOMPARE(chmod(QFile::encodeName(folder).constData(), made.mode), 0);
            QCOMPARE(lchown(QFile::encodeName(folder).constData(), made.owner, made.owner), 0);
        }
        QVERIFY(QFile::link(elsewhere, parent + QStringLiteral("/tovrel-package.Link01")));
        // A step at work holds its folder.
        const int busy =
            open(QFile::encodeName(parent + QStringLiteral("/tovrel-package.Busy01")).constData(),
                 O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(busy >= 0 && flock(busy, LOCK_EX) == 0);
        const QString pipe =
            tovrel::test::makeScratchDir(QStringLiteral("downloads")) + QStringLiteral("/V_2.06.04.deb");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

        InstallerPackage package(verifier(), QStringLiteral("/bin/false"), {}, parent);
        QString error;
        QCOMPARE(package.install(pipe, &error), DUpgradeOutcome::Result::Unverified);
        close(busy);
        // Nothing of this step's own either: it refused the pipe before it made a folder.
        QCOMPARE(
            entriesOf(parent),
            (QStringList{QStringLiteral("other.Left01"), QStringLiteral("tovrel-package.Busy01"),
                         QStringLiteral("tovrel-package.Deep01"), QStringLiteral("tovrel-package.Left0123"),
                         QStringLiteral("tovrel-package.Link01"), QStringLiteral("tovrel-package.Open01"),
                         QStringLiteral("tovrel-package.User01")}));
        QCOMPARE(readFile(parent + QStringLiteral("/tovrel-package.Deep01/inner/V_2.06.04.deb")),
                 QByteArray("copy"));
        QCOMPARE(entriesOf(elsewhere), QStringList{QStringLiteral("kept.deb")});
    }

    // A step killed while the package tool reads its copy (as when the session ends) leaves its private
    // folder; the next step removes it before it does anything else.
    void aPrivateFolderAKilledStepLeftIsRemovedByTheNextStep()
    {
        if (geteuid() != 0)
            QSKIP("the installer road's step runs as root");
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("killed-step"), QStringLiteral("tovrel-test-upgrade-tool")));
        const QString deb = install.root + QStringLiteral("/downloads/V_2.06.04.deb");
        QVERIFY(writeDownload(deb, QStringLiteral("signed")));
        // Notes the copy, then works until the step that started it is gone (its input closes).
        const QString tool = install.updaterFolder + QStringLiteral("/test-package-tool");
        QVERIFY(writePackageTool(install, "for copy; do :; done\nprintf '%s' \"$copy\" > \"$0.part\"\n"
                                          "mv \"$0.part\" \"$0.copy\"\nread line\n"));
        QProcess step;
        step.start(install.updater(), {InstallerPackage::option(), deb});
        QVERIFY(step.waitForStarted());
        QVERIFY(tovrel::test::waitUntil([&] { return QFileInfo::exists(tool + QStringLiteral(".copy")); },
                                        kRunMs));
        const QString folder = QFileInfo(QString::fromUtf8(readFile(tool + QStringLiteral(".copy")))).path();
        step.kill();
        QVERIFY(step.waitForFinished(kRunMs));
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));

        // The next step, whatever it is given (here: an unsigned download it refuses).
        const QString next = install.root + QStringLiteral("/downloads/V_2.06.05.deb");
        QVERIFY(writeDownload(next, QStringLiteral("unsigned")));
        QByteArray output;
        QProcess again;
        again.setProcessChannelMode(QProcess::MergedChannels);
        again.start(install.updater(), {InstallerPackage::option(), next});
        QVERIFY(again.waitForStarted() && again.waitForFinished(kRunMs));
        output = again.readAll();
        QVERIFY2(!QFileInfo::exists(folder), output.constData());
        QVERIFY2(output.contains(QFile::encodeName(folder)), output.constData());
        QCOMPARE(again.exitCode(), UpgradeRun::exitCodeOf(DUpgradeOutcome::Result::Unverified));
    }

    // The program has not ended when the updater's wait runs out (here the tests' build's 3 s; a minute as
    // installed): nothing is installed, not even once it ends, and the program is started again with why,
    // unless the user has started it again meanwhile.
    void aProgramThatDoesNotEndInTimeIsToldOnceItHasEnded_data()
    {
        QTest::addColumn<bool>("startedAgainMeanwhile");
        QTest::newRow("it ends later") << false;
        QTest::newRow("the user started it again meanwhile") << true;
    }
    void aProgramThatDoesNotEndInTimeIsToldOnceItHasEnded()
    {
        QFETCH(bool, startedAgainMeanwhile);
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("late"), QStringLiteral("tovrel-test-upgrade-tool")));
        QVERIFY(writeSigned(install.package + QStringLiteral("/translation/German.qm"), "new german"));
        QVERIFY(releaseKey().signPackage(install.package, install.updaterArguments().last()));
        const QMap<QString, QByteArray> before = snapshot(install.bin);
        const QString home = install.root + QStringLiteral("/home");
        QProcessEnvironment holding = install.environment(true);
        holding.insert(QStringLiteral("XDG_DATA_HOME"), home);
        QProcessEnvironment plain = install.environment(false);
        plain.insert(QStringLiteral("XDG_DATA_HOME"), home);

        QProcess program;
        program.setProcessEnvironment(holding);
        program.start(install.program(), QStringList());
        QVERIFY(program.waitForStarted());
        QVERIFY(tovrel::test::waitUntil([&] { return readLines(install.record).size() == 1; }, kRunMs));
        QProcess updater;
        updater.setProcessEnvironment(plain);
        updater.start(install.updater(), install.updaterArguments());
        QVERIFY(updater.waitForStarted());
        QVERIFY(tovrel::test::waitUntil(
            [&] { return logText(home).contains(QStringLiteral("did not end within")); }, kRunMs / 2));
        // It waits on, for the program's end, to tell.
        QCOMPARE(updater.state(), QProcess::Running);
        QProcess again;
        if (startedAgainMeanwhile) {
            again.setProcessEnvironment(holding);
            again.start(install.program(), QStringList());
            QVERIFY(again.waitForStarted());
            QVERIFY(tovrel::test::waitUntil([&] { return readLines(install.record).size() == 2; }, kRunMs));
        }
        program.closeWriteChannel();
        QVERIFY(program.waitForFinished(kRunMs));
        QVERIFY(updater.waitForFinished(kRunMs));
        QCOMPARE(updater.exitCode(), 1);
        if (startedAgainMeanwhile) {
            QCOMPARE(readLines(install.record), (QStringList{QString(), QString()}));
            QVERIFY(logText(home).contains(QStringLiteral("started again meanwhile")));
            again.closeWriteChannel();
            QVERIFY(again.waitForFinished(kRunMs));
        } else {
            QVERIFY(tovrel::test::waitUntil([&] { return readLines(install.record).size() == 2; }, kRunMs));
            QCOMPARE(readLines(install.record).last(),
                     QStringLiteral("UpgradeAppFailed V_2.06.04 not-ended"));
        }
        QCOMPARE(snapshot(install.bin), before);
    }

    // A signed list beyond the bound is not read; the log says it is too large, not that there is none.
    void anOverLargeListIsToldAsTooLarge()
    {
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("large-list")));
        QVERIFY(writeSigned(install.package + QStringLiteral("/translation/German.qm"), "new german"));
        QByteArray list = "tovrel-package 1\nversion V_2.06.04\n";
        list += QByteArray(8 * 1024 * 1024, '#');
        QVERIFY(writeSigned(install.package + QLatin1Char('/') + DUpdatePaths::packageManifest(), list));
        const QMap<QString, QByteArray> before = snapshot(install.bin);
        const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);

        QCOMPARE(runUpdaterAgainstRunningProgram(install), 1);
        QCOMPARE(readLines(install.record).last(), QStringLiteral("UpgradeAppFailed V_2.06.04 unverified"));
        QVERIFY(logText(home).contains(QStringLiteral("package-manifest.txt) is larger than 8388608 bytes")));
        QCOMPARE(snapshot(install.bin), before);
    }
};

TOVREL_TEST_MAIN(TestUpgradeTool)
#include "tst_upgradetool.moc"
