#include "testmain.h"
#include "wait.h"

#include <QDir>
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
