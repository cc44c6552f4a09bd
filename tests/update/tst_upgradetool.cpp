#include "packageinstaller.h"
#include "packagetree.h"
#include "testmain.h"
#include "upgraderequest.h"
#include "wait.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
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

// An installed program in a folder of its own: the updater and a stand-in program in "bin", which is
// also the data folder (it holds the model table), with a few data files of the old version.
struct TestInstall
{
    QString root;
    QString bin;
    QString package;
    QString record;

    bool create(const QString &name)
    {
        root = tovrel::test::makeScratchDir(name);
        bin = root + QStringLiteral("/bin");
        package = root + QStringLiteral("/downloads/AppDataUpdate_V_2.06.04");
        record = root + QStringLiteral("/starts.txt");
        const QString built = tovrel::test::binDir();
        return copyExecutable(built + QStringLiteral("/tovrel-upgrade-tool"), bin + QStringLiteral("/tovrel-upgrade-tool")) &&
               copyExecutable(built + QStringLiteral("/tovrel-test-restartrecorder"), program()) &&
               writeFile(bin + QStringLiteral("/models/models.json"), "{}") &&
               writeFile(bin + QStringLiteral("/translation/German.qm"), "old german") &&
               writeFile(bin + QStringLiteral("/images/hidImages/Keyboard_TK104.png"), "old picture") &&
               writeFile(bin + QStringLiteral("/keep.txt"), "not in the package");
    }

    QString program() const { return bin + QStringLiteral("/tovrel-keyboard"); }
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

} // namespace

// The updater beside the program: it installs a downloaded data package over the program's data files
// only once the program has ended, keeps the old files when anything fails, never writes outside the
// installation, and starts the program again.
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
        updater.start(install.bin + QStringLiteral("/tovrel-upgrade-tool"), install.updaterArguments());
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
        QVERIFY(writeFile(install.package + QStringLiteral("/translation/German.qm"), "new german"));
        QVERIFY(writeFile(install.package + QStringLiteral("/images/hidImages/Keyboard_TK104.png"), "new picture"));
        QVERIFY(writeFile(install.package + QStringLiteral("/images/hidImages/Keyboard_TK68HE.png"), "added picture"));
        QVERIFY(writeFile(install.package + QStringLiteral("/UpdateFirmware/TK104.bin"), "firmware"));
        QVERIFY(writeFile(install.package + QStringLiteral("/readme.txt"), "root file"));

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
    }

    void aPackageThatCannotBeInstalledLeavesTheOldFilesAndRestartsTheOldProgram()
    {
        TestInstall install;
        QVERIFY(install.create(QStringLiteral("refused")));
        QVERIFY(writeFile(install.package + QStringLiteral("/translation/German.qm"), "new german"));
        // The installation has a folder where the package has a file: found before anything is moved.
        QVERIFY(writeFile(install.package + QStringLiteral("/images"), "a file"));
        const QMap<QString, QByteArray> before = snapshot(install.bin);

        QCOMPARE(runUpdaterAgainstRunningProgram(install), 1);
        QCOMPARE(readLines(install.record).last(), QString());
        QCOMPARE(snapshot(install.bin), before);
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
        QVERIFY(UpgradeRequest::parse(install.updaterArguments(), install.bin, &error).isValid());
        QStringList arguments = install.updaterArguments();
        QString updaterFolder = install.bin;
        const QString elsewhere = tovrel::test::makeScratchDir(QStringLiteral("elsewhere"));
        QVERIFY(copyExecutable(install.program(), elsewhere + QStringLiteral("/tovrel-keyboard")));
        switch (damage) {
        case 0: arguments.removeLast(); break;
        case 1: arguments[0] = QStringLiteral("downloads/AppDataUpdate_V_2.06.04"); break;
        case 2: arguments[1] = elsewhere; break;
        case 3: arguments[2] = QStringLiteral("../bin/tovrel-keyboard"); break;
        case 4: arguments[3] = QStringLiteral("V_2.06.04; rm -rf /"); break;
        case 5: arguments[1] = elsewhere; updaterFolder = elsewhere; break;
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
        QVERIFY(writeFile(package + QStringLiteral("/images/picture.png"), "new"));
        QVERIFY(writeFile(package + QStringLiteral("/readme.txt"), "new"));
        QVERIFY(writeFile(outside + QStringLiteral("/picture.png"), "outside"));
        QVERIFY(QDir().mkpath(target));
        QVERIFY(QFile::link(outside, target + QStringLiteral("/images")));
        const QMap<QString, QByteArray> before = snapshot(root);
        PackageTree tree;
        QString error;
        QVERIFY2(tree.read(package, &error), qPrintable(error));
        PackageInstaller installer(tree, target);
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
        QVERIFY(writeFile(package + QStringLiteral("/a.qm"), "new a"));
        QVERIFY(writeFile(package + QStringLiteral("/images/b.png"), "new b"));
        QVERIFY(writeFile(package + QStringLiteral("/new/folder/c.png"), "new c"));
        QVERIFY(writeFile(target + QStringLiteral("/a.qm"), "old a"));
        QVERIFY(writeFile(target + QStringLiteral("/images/b.png"), "old b"));
        QVERIFY(writeFile(target + QStringLiteral("/images/other.png"), "other"));
        const QMap<QString, QByteArray> before = snapshot(target);

        PackageTree tree;
        QString error;
        QVERIFY2(tree.read(package, &error), qPrintable(error));
        PackageInstaller installer(tree, target);
        installer.setFault([&](PackageInstaller::Step at, const QString &file) {
            return static_cast<int>(at) == step && file == failingFile;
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

    void oldFilesOfARunCutOffArePutBackFirst()
    {
        const QString root = tovrel::test::makeScratchDir(QStringLiteral("cut"));
        const QString package = root + QStringLiteral("/package");
        const QString target = root + QStringLiteral("/target");
        QVERIFY(writeFile(package + QStringLiteral("/a.qm"), "new a"));
        // A run stopped half-way: a.qm already replaced, b.png still new-only, the old a.qm in the backup.
        QVERIFY(writeFile(target + QStringLiteral("/a.qm"), "half-way a"));
        QVERIFY(writeFile(target + QLatin1Char('/') + PackageInstaller::backupFolderName() + QStringLiteral("/a.qm"), "old a"));
        QVERIFY(writeFile(target + QLatin1Char('/') + PackageInstaller::stagingFolderName() + QStringLiteral("/b.png"), "staged"));
        PackageTree tree;
        QString error;
        QVERIFY2(tree.read(package, &error), qPrintable(error));
        PackageInstaller installer(tree, target);
        installer.setFault([](PackageInstaller::Step, const QString &) { return true; });
        QVERIFY(!installer.install(&error));
        QCOMPARE(snapshot(target).keys(), QStringList{QStringLiteral("a.qm")});
        QCOMPARE(readFile(target + QStringLiteral("/a.qm")), QByteArray("old a"));
    }
};

TOVREL_TEST_MAIN(TestUpgradeTool)
#include "tst_upgradetool.moc"
