/*
 * Drives DChipVendorRoad against a fake vendor library made of two free functions, query and
 * upgrade. They take their answers from namespace-level variables and record there which drive
 * letters they were called with, so init() has to reset these before each test and data row. A
 * typical test sets the answers, hands library() to a road, attaches its signal spies, calls
 * start() and then checks the signals together with the recorded calls.
 */
#include "testmain.h"
#include "ui/mainwidget/firmware/dchipvendorroad.h"

#include <QSignalSpy>

namespace {
// A stand-in for the vendor library: the device answers on one letter, the upgrade ends with a set code.
char g_answeringDrive = 'C';
int g_probeCode = 0; // what the answering letter returns
int g_upgradeCode = 0;
QList<char> g_asked;
// Zero means that upgrade() was not called, since the drives are letters.
char g_upgradedDrive = 0;

int query(char drive, char *, int, char *, int)
{
    g_asked.append(drive);
    return drive == g_answeringDrive ? g_probeCode : DChipVendorRoad::kNoDevice;
}

int upgrade(char drive, int, int, ChipVendorUpgrade::UpgradeProgress progress)
{
    g_upgradedDrive = drive;
    progress(50);
    progress(100);
    return g_upgradeCode;
}

ChipVendorUpgrade::EntryPoints library()
{
    ChipVendorUpgrade::EntryPoints entries;
    entries.queryDevicePidVid = &query;
    entries.upgradeDevice = &upgrade;
    return entries;
}
} // namespace

class TestChipVendorRoad : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        g_asked.clear();
        g_upgradedDrive = 0;
        g_answeringDrive = 'C';
        g_probeCode = 0;
        g_upgradeCode = 0;
    }

    void upgradesOnTheFirstAnsweringLetter()
    {
        DChipVendorRoad road(library());
        QSignalSpy done(&road, &DChipVendorRoad::succeeded);
        QSignalSpy progress(&road, &DChipVendorRoad::progress);
        road.start();
        // wait() counts only signals emitted while it runs, so the road has to report from the
        // event loop; a signal sent inside start() itself would leave this waiting until the 10
        // seconds are over, and fail.
        QVERIFY(done.wait(10000));
        QCOMPARE(g_asked, (QList<char>{'A', 'B', 'C'}));
        QCOMPARE(g_upgradedDrive, 'C');
        QCOMPARE(progress.size(), 2);
        QCOMPARE(progress.last(), (QList<QVariant>{100, 100}));
    }

    void resultDecidesEvenAfterFullProgress()
    {
        g_answeringDrive = 'A';
        // The fake still reports 50 and 100 before it returns -10, so a road that took 100 % for
        // success would miss the failure.
        g_upgradeCode = -10;
        DChipVendorRoad road(library());
        QSignalSpy failed(&road, &DChipVendorRoad::failed);
        QTest::ignoreMessage(QtDebugMsg, "JL m_upgradeDevice()  csErrorText: Error -10");
        road.start();
        QVERIFY(failed.wait(10000));
        QCOMPARE(g_asked, QList<char>{'A'});
    }

    void probeFailuresStopTheRoad_data()
    {
        QTest::addColumn<char>("drive");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("logged");
        // '?' matches no letter, so A to Z all return kNoDevice: 26 calls, then the failure. With
        // 'B' the road gets kNoDevice from A and the code from B, and stops after 2 calls.
        QTest::newRow("no drive answers") << '?' << 0 << "JL m_queryDevicePidVid()  csErrorText: Error -5";
        QTest::newRow("-10 reads as -1 after a probe") << 'B' << -10
                                                       << "JL m_queryDevicePidVid()  csErrorText: Error -1";
        QTest::newRow("known code") << 'B' << -21 << "JL m_queryDevicePidVid()  csErrorText: Error -21";
    }
    void probeFailuresStopTheRoad()
    {
        QFETCH(char, drive);
        QFETCH(int, code);
        QFETCH(QString, logged);
        g_answeringDrive = drive;
        g_probeCode = code;
        DChipVendorRoad road(library());
        QSignalSpy failed(&road, &DChipVendorRoad::failed);
        QTest::ignoreMessage(QtDebugMsg, qPrintable(logged));
        road.start();
        QVERIFY(failed.wait(10000));
        QCOMPARE(g_upgradedDrive, char(0));
        QCOMPARE(g_asked.size(), drive == '?' ? 26 : 2);
    }

    // The program ends while the road waits for the keyboard's restart: the road ends there, and nothing is
    // asked of the library afterwards (the keyboard stays in its upgrade mode).
    void theEndCutsTheRoadBeforeItsWrite()
    {
        DChipVendorRoad road(library());
        QSignalSpy failed(&road, &DChipVendorRoad::failed);
        QSignalSpy done(&road, &DChipVendorRoad::succeeded);
        road.start();
        QVERIFY(road.isBusy());
        QTest::ignoreMessage(QtDebugMsg,
                             "Chip vendor upgrade: nothing written, the program ends; the keyboard "
                             "stays in its upgrade mode");
        // stop() has to end the road before it returns: isBusy() is checked at once, with no event
        // loop run in between.
        road.stop();
        QVERIFY(!road.isBusy());
        QVERIFY(g_asked.isEmpty());
        QVERIFY(failed.isEmpty() && done.isEmpty());
    }

    void missingLibraryFailsWithoutCalls()
    {
        DChipVendorRoad road{ChipVendorUpgrade::EntryPoints()};
        QSignalSpy failed(&road, &DChipVendorRoad::failed);
        road.start();
        QVERIFY(failed.wait(10000));
        QVERIFY(g_asked.isEmpty());
    }
};

TOVREL_TEST_MAIN(TestChipVendorRoad)
#include "tst_chipvendorroad.moc"
