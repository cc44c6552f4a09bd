/*
 * Runs the program's online version check against a real FTP server process and watches, through
 * signal spies, what it announces. The tests write a version file into the served folder and a
 * skipped version into the user's settings, start an automatic or a manual check, then read the
 * spies, the captured log and the mode stored in the shared DDataManager. Server, served folder
 * and hub are set up once and shared, so the order of the tests matters: one removes the file an
 * earlier one wrote, and the one that stops the server has to run last.
 */
#include "app/ddatamanager.h"
#include "ftpserverprocess.h"
#include "platform/network/fakenetworkstate.h"
#include "testmain.h"
#include "update/donlineversioncheck.h"
#include "updatetestlog.h"
#include "wait.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

#include <memory>

using tovrel::platform::FakeNetworkState;
using tovrel::platform::NetworkState;
using tovrel::test::FtpServerProcess;

namespace {

QString userConfigFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/UserConfig/TovrelConfig.ini");
}

// The resident memory of this process, from the kernel's own count.
qint64 residentBytes()
{
    // This file exists on Linux only; elsewhere the open fails and the result is -1, which the
    // caller tells apart from a real size by asking for more than 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // For a line such as "VmRSS:   2048 kB", mid(6) drops the label, the trim and split leave
    // "2048", and the product is 2097152 bytes.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// An empty version removes the whole group, so a skip set by an earlier scenario cannot carry over
// into the next one. The QSettings object writes its change out when it is destroyed at the end of
// this function, before the caller starts a check.
void setSkippedVersion(const QString &version)
{
    QSettings user(userConfigFile(), QSettings::IniFormat);
    if (version.isEmpty())
        user.remove(QStringLiteral("SkipAppVersion"));
    else
        user.setValue(QStringLiteral("SkipAppVersion/Version"), version);
}

// One automatic or manual check with spies on everything it can say.
struct Check
{
    // Must stay the first member: the spies below are built from this pointer, members are
    // initialised in the order they are declared, and they are destroyed in reverse, so the spies
    // go before the object they watch.
    std::unique_ptr<DOnlineVersionCheck> check = std::make_unique<DOnlineVersionCheck>();
    QSignalSpy offers{check.get(), &DOnlineVersionCheck::sigOfferUpdate};
    QSignalSpy firmware{check.get(), &DOnlineVersionCheck::sigFirmwareCheckDue};
    QSignalSpy answers{check.get(), &DOnlineVersionCheck::sigManualCheckAnswered};
    QSignalSpy finished{check.get(), &DOnlineVersionCheck::sigCheckFinished};
};

} // namespace

// The online version check against a real FTP server: what it offers, what it skips, what it refuses,
// and that a server that was away once is asked again.
class TestUpdateCheck : public QObject
{
    Q_OBJECT
private:
    QString m_root;
    FtpServerProcess m_server;
    // Kept after the first start so that a later test can start the server again with the same
    // settings.
    FtpServerProcess::Options m_options;

    QString versionFileOnServer() const
    {
        return m_root + QStringLiteral("/TovrelUIV2/") + DDataManager::instance()->getEditionCode() +
               QStringLiteral("/VersionInfo.ini");
    }

    // Writes the file in one of several shapes: an empty group leaves out the version section, an
    // empty mode leaves out [UpgradeModel], and with both empty the file is there but has no
    // content, which is a different case from a missing file.
    void writeVersionFile(const QString &group, const QString &version, const QString &mode)
    {
        const QString edition = DDataManager::instance()->getEditionCode();
        const QString folder = m_root + QStringLiteral("/TovrelUIV2/") + edition;
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/VersionInfo.ini"));
        // A failure here is recorded for the running test but returns only from this helper; the
        // test that called it goes on to its next line.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray text;
        if (!group.isEmpty())
            text += "[" + group.toUtf8() + "]\r\nVersion=" + version.toUtf8() + "\r\n";
        if (!mode.isEmpty())
            text += "[UpgradeModel]\r\nModel=" + mode.toUtf8() + "\r\n";
        file.write(text);
    }

private slots:
    void initTestCase()
    {
        qInstallMessageHandler(updatetest::captureLog);
        // The fake network state is put in place before this function first touches the hub, so
        // the wait for a connection below does not depend on the machine's own network.
        NetworkState::install(std::make_unique<FakeNetworkState>(NetworkState::Probe::Online));
        m_root = tovrel::test::makeScratchDir(QStringLiteral("server"));
        m_options.root = m_root;
        QVERIFY2(m_server.start(m_options), qPrintable(m_server.errorString()));
        // The first endpoint is the test server and the second can never be reached, so an answer
        // can only come from the test server.
        FtpServerProcess::configureEndpoints(m_server.url(), FtpServerProcess::unreachableUrl(), m_options);
        DDataManager *hub = DDataManager::instance();
        QVERIFY(hub->isSupportAppOnLineUpgrade());
        // The scenarios are written around this running version: V_2.06.04 counts as newer and
        // V_2.06.03 as the same. A new program version means new numbers in the tests.
        QCOMPARE(hub->getCurrentAppVersion(), QStringLiteral("V_2.06.03"));
        QVERIFY(tovrel::test::waitUntil([hub] { return hub->isInternetConnected(); }));
    }

    void automaticCheckDecides()
    {
        struct Scenario
        {
            const char *name;
            QString offered; // empty: the version file has no group of this edition
            QString skipped;
            QString mode;
            bool offer;
            // The mode the hub must hold after the check, taken from the file's [UpgradeModel]; -1
            // when the file names none.
            int storedMode;
        };
        const QString edition = DDataManager::instance()->getEditionCode();
        // Versions are compared part by part as numbers. V_2.6.3 equals the running V_2.06.03, so
        // nothing is offered. V_2.06.10 is offered although V_2.6.9 is skipped, because 10 is
        // above 9, while a text comparison would put "V_2.0" below "V_2.6".
        const Scenario scenarios[] = {
            {"newer", "V_2.06.04", "", "1", true, 1},
            {"newer but skipped", "V_2.06.04", "V_2.06.04", "0", false, 0},
            {"same as running", "V_2.06.03", "", "1", false, 1},
            {"same numbers, other widths", "V_2.6.3", "", "1", false, 1},
            {"numbers, not text, order", "V_2.06.10", "V_2.6.9", "2", true, 2},
            {"no group for this edition", "", "", "", false, -1},
        };
        // Checks that made an offer are kept alive here until the loop ends; destroyed earlier,
        // they could not show a firmware check that came late.
        std::vector<std::unique_ptr<Check>> offering;
        for (const Scenario &s : scenarios) {
            updatetest::clearLog();
            writeVersionFile(s.offered.isEmpty() ? QString() : edition, s.offered, s.mode);
            setSkippedVersion(s.skipped);
            auto check = std::make_unique<Check>();
            check->check->startAutomaticCheck();
            // wait() sees only a signal that arrives while it runs, so this relies on the check
            // finishing from the event loop and not inside startAutomaticCheck().
            QVERIFY2(check->finished.wait(15000), s.name);
            QCOMPARE(DDataManager::instance()->getOnlineUpgradeMode(), s.storedMode);
            QVERIFY2(updatetest::logged(QStringLiteral("APP Version Checked [Over]")), s.name);
            if (s.offer) {
                QCOMPARE(check->offers.size(), 1);
                QCOMPARE(check->offers.at(0).at(0).toString(), s.offered);
                // The second argument is true for an offer made by the automatic check and false
                // for one the user asked for.
                QCOMPARE(check->offers.at(0).at(1).toBool(), true);
                offering.push_back(std::move(check));
                continue;
            }
            // The firmware signal comes some time after the check has finished, hence a second
            // wait. It also gives an unwanted offer time to show up before the next line looks for
            // one.
            QVERIFY2(check->firmware.wait(5000), s.name);
            QVERIFY2(check->offers.isEmpty(), s.name);
        }
        QVERIFY(updatetest::logLines().join('\n').contains(QStringLiteral("Server AppOnlineVersion:")));
        // The later scenarios each waited for their firmware check; an offer schedules none.
        for (const auto &check : offering)
            QCOMPARE(check->firmware.size(), 0);
    }

    void hostileVersionIsRefusedAndLogged()
    {
        updatetest::clearLog();
        // "../x" would climb out of a folder if it were used in a path. The refused text leaves
        // the check with V_1.00.00, which is older than the running version, so the comparison
        // yields no offer.
        writeVersionFile(DDataManager::instance()->getEditionCode(), QStringLiteral("../x"), QStringLiteral("1"));
        setSkippedVersion(QString());
        Check check;
        check.check->startAutomaticCheck();
        QVERIFY(check.finished.wait(15000));
        QVERIFY(updatetest::logged(QStringLiteral("Server AppOnlineVersion refused: not a version text")));
        QCOMPARE(check.check->serverVersion(), QStringLiteral("V_1.00.00"));
        QVERIFY(check.offers.isEmpty());
    }

    // The user's check asks the server afresh, whatever the start read: it offers what the server has now.
    void manualCheckAsksTheServerAfresh()
    {
        writeVersionFile(DDataManager::instance()->getEditionCode(), QStringLiteral("V_2.06.04"), QStringLiteral("1"));
        setSkippedVersion(QStringLiteral("V_2.06.04"));
        Check check;
        // Stands for the window that asked. The check hands the same pointer back with its answer,
        // which the last line of this test compares.
        QObject settings;
        check.check->startAutomaticCheck();
        QVERIFY(check.firmware.wait(15000)); // skipped: no offer at start
        QVERIFY(check.offers.isEmpty());
        // Asked by the user, the skipped version is offered all the same, without the overlay.
        check.check->startManualCheck(&settings);
        QVERIFY(check.offers.wait(15000));
        QCOMPARE(check.offers.at(0).at(0).toString(), QStringLiteral("V_2.06.04"));
        QCOMPARE(check.offers.at(0).at(1).toBool(), false);
        // A newer version published since is what the next press finds.
        writeVersionFile(DDataManager::instance()->getEditionCode(), QStringLiteral("V_2.06.05"),
                         QStringLiteral("0"));
        check.check->startManualCheck(&settings);
        QVERIFY(check.offers.wait(15000));
        QCOMPARE(check.offers.at(1).at(0).toString(), QStringLiteral("V_2.06.05"));
        // The second press took the mode from the new file too: it was 1 before and is 0 now.
        QCOMPARE(DDataManager::instance()->getOnlineUpgradeMode(), 0);

        writeVersionFile(DDataManager::instance()->getEditionCode(), QStringLiteral("V_2.06.03"), QStringLiteral("1"));
        // A fresh set of spies, so the two offers counted above do not mix with this case, which
        // must end in an answer and not in an offer.
        Check same;
        same.check->startManualCheck(&settings);
        QVERIFY(same.answers.wait(15000));
        QCOMPARE(same.answers.at(0).at(1).toInt(), int(DOnlineVersionCheck::NothingNewer));
        QCOMPARE(same.answers.at(0).at(0).value<QObject *>(), &settings);
    }

    // A server without the version file is asked again by the next check.
    void aMissingVersionFileIsAskedForAgain()
    {
        // The file is still there from the test before; the removal fails if nothing has written
        // one.
        QVERIFY(QFile::remove(versionFileOnServer()));
        setSkippedVersion(QString());
        updatetest::clearLog();
        Check check;
        QObject settings;
        check.check->startAutomaticCheck();
        QVERIFY(check.finished.wait(15000));
        QVERIFY(updatetest::logged(QStringLiteral("Connect To Server [Start DownloadFile] Failed")));
        QVERIFY(check.offers.isEmpty());

        writeVersionFile(DDataManager::instance()->getEditionCode(), QStringLiteral("V_2.08.00"), QStringLiteral("1"));
        check.check->startManualCheck(&settings);
        QVERIFY(check.offers.wait(15000));
        QCOMPARE(check.offers.at(0).at(0).toString(), QStringLiteral("V_2.08.00"));
    }

    // A version file far beyond its bound (200 MB) is cut while it arrives: nothing of it is kept or read,
    // and the process's memory stays where it was.
    void anOversizedVersionFileIsCutWhileItArrives()
    {
        const QString edition = DDataManager::instance()->getEditionCode();
        writeVersionFile(edition, QStringLiteral("V_2.09.00"), QStringLiteral("1"));
        {
            QFile file(versionFileOnServer());
            // The file still begins with a valid section naming V_2.09.00, followed by zero bytes.
            // A check that read just the beginning would find a newer version and offer it, which
            // the assertions below would catch.
            QVERIFY(file.resize(200LL * 1024 * 1024)); // sparse: costs the disk nothing
        }
        const QString local = DDataManager::instance()->getDownloadDirPath() + QStringLiteral("/VersionInfo.ini");
        // Removed first, so that its absence afterwards speaks for this check and not for an
        // earlier download.
        QFile::remove(local);
        setSkippedVersion(QString());
        updatetest::clearLog();
        // Measured right before the check, so that only growth during the transfer counts. The
        // limit below is 16 MiB against a file of 200 MiB, far too little to hold the file in
        // memory.
        const qint64 before = residentBytes();
        QVERIFY(before > 0);
        Check check;
        check.check->startAutomaticCheck();
        QVERIFY(check.finished.wait(30000));
        QVERIFY(updatetest::logged(QStringLiteral("the version file is larger than allowed")));
        QVERIFY(!QFile::exists(local));
        QVERIFY(!QFile::exists(local + QStringLiteral(".part")));
        QVERIFY(check.offers.isEmpty());
        // Empty here, unlike the V_1.00.00 left by a refused text: no version text was read at
        // all.
        QVERIFY(check.check->serverVersion().isEmpty());
        QVERIFY(check.firmware.wait(10000)); // a failed download goes on to the firmware check
        const qint64 grown = residentBytes() - before;
        QVERIFY2(grown < 16 * 1024 * 1024, qPrintable(QStringLiteral("memory grew by %1 bytes").arg(grown)));
        // Puts a small file back, since the served folder is shared with the tests that follow.
        writeVersionFile(edition, QStringLiteral("V_2.06.03"), QStringLiteral("1"));
    }

    // Last: the servers go away and the hub gives them up (404); a later check asks them again, however soon
    // after the 404, and reaches them once they are back.
    void aServerAwayOnceIsAskedAgain()
    {
        writeVersionFile(DDataManager::instance()->getEditionCode(), QStringLiteral("V_2.07.00"), QStringLiteral("1"));
        setSkippedVersion(QString());
        // Read before the stop, because the endpoint set in initTestCase() names this port and the
        // server has to come back on it.
        const int port = m_server.port();
        m_server.stop();
        updatetest::clearLog();
        Check check;
        QObject settings;
        check.check->startAutomaticCheck();
        QVERIFY(check.finished.wait(20000));
        QVERIFY(updatetest::logged(QStringLiteral("The ftp Server [404] 01")));
        QVERIFY(updatetest::logged(QStringLiteral("The ftp Server [404] Not found")));
        QVERIFY(!updatetest::logged(QStringLiteral("APP Version Checked [Over]")));
        QVERIFY(check.offers.isEmpty());
        ftpServerInfo record;
        DDataManager::instance()->getFtpServerInfo(&record);
        QCOMPARE(record.serverIndex, 404);

        // Asked again at once, while the servers are still away: a second probe runs before the answer.
        check.check->startManualCheck(&settings);
        // Compares the number of answers so far, so it holds whether the answer came before this
        // line or comes during the wait.
        QTRY_COMPARE_WITH_TIMEOUT(check.answers.size(), 1, 20000);
        QCOMPARE(check.answers.at(0).at(1).toInt(), int(DOnlineVersionCheck::NotConnected));
        // The log is not cleared between the two checks: one line comes from the automatic check
        // and one from the manual one, which shows that the second really probed again.
        QCOMPARE(updatetest::logLines().filter(QStringLiteral("The ftp Server [404] 01")).size(), 2);

        FtpServerProcess::Options again = m_options;
        again.port = port;
        QVERIFY2(m_server.start(again), qPrintable(m_server.errorString()));
        check.check->startManualCheck(&settings);
        QVERIFY(check.offers.wait(20000));
        QCOMPARE(check.offers.at(0).at(0).toString(), QStringLiteral("V_2.07.00"));
        DDataManager::instance()->getFtpServerInfo(&record);
        QCOMPARE(record.serverIndex, 0);
        // No firmware check was due in this whole test: a server that cannot be reached does not
        // lead on to one, unlike a download that fails.
        QVERIFY(check.firmware.isEmpty());
    }

    void cleanupTestCase()
    {
        m_server.stop();
    }
};

TOVREL_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
