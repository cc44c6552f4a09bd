#include "testmain.h"
#include "wait.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

// The fixtures every other test relies on: an isolated home and a bounded wait.
class TestHarness : public QObject
{
    Q_OBJECT
private slots:
    void dataFoldersLieInTheTestHome()
    {
        const QString home = tovrel::test::testHome();
        QVERIFY(!home.isEmpty());
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(home));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation).startsWith(home));
        QVERIFY(qEnvironmentVariable("XDG_RUNTIME_DIR").startsWith(home));
    }

    // The program reads this file when it starts; update servers named on the internet would make every test
    // that starts it wait on the resolver.
    void updateServersPointAtTheLoopback()
    {
        QSettings user(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                           + QStringLiteral("/UserConfig/TovrelConfig.ini"),
                       QSettings::IniFormat);
        for (const QString &key : {QStringLiteral("FtpServer/Address0"), QStringLiteral("FtpServer/Address1")})
            QVERIFY2(user.value(key).toString().startsWith(QStringLiteral("ftp://127.0.0.1:")), qPrintable(key));
    }

    void scratchFoldersAreDistinct()
    {
        const QString a = tovrel::test::makeScratchDir(QStringLiteral("x"));
        const QString b = tovrel::test::makeScratchDir(QStringLiteral("x"));
        QVERIFY(a != b);
        QVERIFY(QDir(a).exists());
        QVERIFY(QDir(b).exists());
    }

    void waitUntilSeesLateConditionAndGivesUp()
    {
        bool fired = false;
        QTimer::singleShot(20, [&] { fired = true; });
        QVERIFY(tovrel::test::waitUntil([&] { return fired; }, 2000));
        QVERIFY(!tovrel::test::waitUntil([] { return false; }, 30));
    }

    void binaryFolderHoldsTheProgram()
    {
        QVERIFY(QFileInfo(tovrel::test::binDir() + QStringLiteral("/tovrel-keyboard")).isExecutable());
    }
};

TOVREL_TEST_MAIN(TestHarness)
#include "tst_harness.moc"
