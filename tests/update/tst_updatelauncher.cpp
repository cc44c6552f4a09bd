#include "testmain.h"
#include "update/dupdatelauncher.h"
#include "update/dupdatepaths.h"
#include "wait.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// A program that writes each argument it got on a line of `out`.
QString recorder(const QString &folder, const QString &out)
{
    const QString path = folder + QStringLiteral("/record-args");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out.toLocal8Bit() + "'\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// The launcher starts absolute executables with an argument list: nothing a file name holds reaches a shell.
class TestUpdateLauncher : public QObject
{
    Q_OBJECT
private slots:
    // The installer package goes to the updater, which asks for the rights once the program has ended
    // and starts the program again with the result.
    void installerPackageGoesToTheUpdaterAsOneArgument()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("installer"));
        const QString out = folder + QStringLiteral("/args.txt");
        const QString package = folder + QStringLiteral("/new version; touch pwned.deb");
        QFile file(package);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        DProcessUpdateLauncher launcher(QString(), recorder(folder, out));
        const QStringList arguments{package, QStringLiteral("/opt/app"), QStringLiteral("tovrel-keyboard"),
                                    QStringLiteral("V_2.06.06")};
        QVERIFY(launcher.startInstaller(arguments));
        QVERIFY(tovrel::test::waitUntil([&] { return readLines(out).size() == 4; }));
        QCOMPARE(readLines(out), arguments);
        QVERIFY(!QFile::exists(folder + QStringLiteral("/pwned.deb")));
    }

    void updaterGetsItsArguments()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("updater"));
        const QString out = folder + QStringLiteral("/args.txt");
        DProcessUpdateLauncher launcher(QString(), recorder(folder, out));
        const QStringList arguments{QStringLiteral("/a b/AppDataUpdate_V_2.06.06"), QStringLiteral("/opt/app"),
                                    QStringLiteral("tovrel-keyboard"), QStringLiteral("V_2.06.06")};
        QVERIFY(launcher.startUpdater(arguments));
        QVERIFY(tovrel::test::waitUntil([&] { return readLines(out).size() == 4; }));
        QCOMPARE(readLines(out), arguments);
    }

    void whatCannotBeStartedIsRefused_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("packageExists");
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("refused"));
        QFile plain(folder + QStringLiteral("/not-executable"));
        plain.open(QIODevice::WriteOnly);
        QTest::newRow("relative program") << QStringLiteral("record-args") << true;
        QTest::newRow("missing program") << folder + QStringLiteral("/nothing") << true;
        QTest::newRow("not executable") << plain.fileName() << true;
        QTest::newRow("missing package") << recorder(folder, folder + QStringLiteral("/out")) << false;
    }
    void whatCannotBeStartedIsRefused()
    {
        QFETCH(QString, program);
        QFETCH(bool, packageExists);
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("package"));
        const QString package = folder + QStringLiteral("/p.deb");
        if (packageExists) {
            QFile file(package);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        DProcessUpdateLauncher launcher(program, program);
        QVERIFY(!launcher.startInstaller({package}));
        if (packageExists)
            QVERIFY(!launcher.startUpdater({package}));
    }

    // Known before the program asks the user and ends: whether the authorisation prompt and the updater
    // are there, and whether the updater would need the prompt at all.
    void obstaclesAreKnownBeforehand_data()
    {
        QTest::addColumn<bool>("pkexec");
        QTest::addColumn<bool>("updater");
        QTest::addColumn<bool>("dataFolderWritable");
        QTest::addColumn<int>("installerObstacle");
        QTest::addColumn<int>("updaterObstacle");
        const int none = static_cast<int>(DUpdateLauncher::Obstacle::None);
        const int noAuthorisation = static_cast<int>(DUpdateLauncher::Obstacle::NoAuthorisation);
        const int noUpdater = static_cast<int>(DUpdateLauncher::Obstacle::NoUpdater);
        QTest::newRow("everything there") << true << true << false << none << none;
        QTest::newRow("no pkexec, writable data") << false << true << true << noAuthorisation << none;
        QTest::newRow("no pkexec, data needs rights") << false << true << false << noAuthorisation << noAuthorisation;
        // The updater checks and installs the installer package too.
        QTest::newRow("no updater") << true << false << true << noUpdater << noUpdater;
    }
    void obstaclesAreKnownBeforehand()
    {
        QFETCH(bool, pkexec);
        QFETCH(bool, updater);
        QFETCH(bool, dataFolderWritable);
        QFETCH(int, installerObstacle);
        QFETCH(int, updaterObstacle);
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("obstacles"));
        const QString present = recorder(folder, folder + QStringLiteral("/out"));
        const QString missing = folder + QStringLiteral("/missing");
        // A data folder nobody may write: one that is not there (the tests run with every right).
        const QString data = dataFolderWritable ? folder : folder + QStringLiteral("/no-data-folder");
        DProcessUpdateLauncher launcher(pkexec ? present : missing, updater ? present : missing, data);
        QCOMPARE(static_cast<int>(launcher.installerObstacle()), installerObstacle);
        QCOMPARE(static_cast<int>(launcher.updaterObstacle()), updaterObstacle);
    }

    // The updater is a private helper, not beside the program: the program finds it at its place in the
    // build tree as in an installation, and hands it the installer package through the prompt.
    void theProgramFindsItsPrivateUpdater()
    {
        const QString updater = DUpdatePaths::updaterProgram(QCoreApplication::applicationDirPath());
        QVERIFY2(DProcessUpdateLauncher::isExecutableFile(updater), qPrintable(updater));
        QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                   DProcessUpdateLauncher::updaterFileName()));
        QVERIFY(DProcessUpdateLauncher().updaterObstacle() != DUpdateLauncher::Obstacle::NoUpdater);
    }
};

TOVREL_TEST_MAIN(TestUpdateLauncher)
#include "tst_updatelauncher.moc"
