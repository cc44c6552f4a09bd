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
#include <QTcpServer>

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
    FtpServerProcess::Options m_options;

    void writeVersionFile(const QString &group, const QString &version, const QString &mode)
    {
        const QString edition = DDataManager::instance()->getEditionCode();
        const QString folder = m_root + QStringLiteral("/TovrelUIV2/") + edition;
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/VersionInfo.ini"));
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
        NetworkState::install(std::make_unique<FakeNetworkState>(NetworkState::Probe::Online));
        m_root = tovrel::test::makeScratchDir(QStringLiteral("server"));
        m_options.root = m_root;
        QVERIFY2(m_server.start(m_options), qPrintable(m_server.errorString()));
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const QString nowhere = QStringLiteral("ftp://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        {
            QDir().mkpath(QFileInfo(userConfigFile()).absolutePath());
            QSettings user(userConfigFile(), QSettings::IniFormat);
            user.setValue(QStringLiteral("FtpServer/Address0"), m_server.url());
            user.setValue(QStringLiteral("FtpServer/Address1"), nowhere);
            user.setValue(QStringLiteral("FtpServer/User"), m_options.user);
            user.setValue(QStringLiteral("FtpServer/Password"), m_options.password);
        }
        DDataManager *hub = DDataManager::instance();
        QVERIFY(hub->isSupportAppOnLineUpgrade());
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
            int storedMode;
        };
        const QString edition = DDataManager::instance()->getEditionCode();
        const Scenario scenarios[] = {
            {"newer", "V_2.06.04", "", "1", true, 1},
            {"newer but skipped", "V_2.06.04", "V_2.06.04", "0", false, 0},
            {"same as running", "V_2.06.03", "", "1", false, 1},
            {"same numbers, other widths", "V_2.6.3", "", "1", false, 1},
            {"numbers, not text, order", "V_2.06.10", "V_2.6.9", "2", true, 2},
            {"no group for this edition", "", "", "", false, -1},
        };
        std::vector<std::unique_ptr<Check>> offering;
        for (const Scenario &s : scenarios) {
            updatetest::clearLog();
            writeVersionFile(s.offered.isEmpty() ? QString() : edition, s.offered, s.mode);
            setSkippedVersion(s.skipped);
            auto check = std::make_unique<Check>();
            check->check->startAutomaticCheck();
            QVERIFY2(check->finished.wait(15000), s.name);
            QCOMPARE(DDataManager::instance()->getOnlineUpgradeMode(), s.storedMode);
            QVERIFY2(updatetest::logged(QStringLiteral("APP Version Checked [Over]")), s.name);
            if (s.offer) {
                QCOMPARE(check->offers.size(), 1);
                QCOMPARE(check->offers.at(0).at(0).toString(), s.offered);
                QCOMPARE(check->offers.at(0).at(1).toBool(), true);
                offering.push_back(std::move(check));
                continue;
            }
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
        writeVersionFile(DDataManager::instance()->getEditionCode(), QStringLiteral("../x"), QStringLiteral("1"));
        setSkippedVersion(QString());
        Check check;
        check.check->startAutomaticCheck();
        QVERIFY(check.finished.wait(15000));
        QVERIFY(updatetest::logged(QStringLiteral("Server AppOnlineVersion refused: not a version text")));
        QCOMPARE(check.check->serverVersion(), QStringLiteral("V_1.00.00"));
        QVERIFY(check.offers.isEmpty());
    }

    void manualCheckAnswersFromTheVersionRead()
    {
        writeVersionFile(DDataManager::instance()->getEditionCode(), QStringLiteral("V_2.06.04"), QStringLiteral("1"));
        setSkippedVersion(QStringLiteral("V_2.06.04"));
        Check check;
        QObject settings;
        check.check->startAutomaticCheck();
        QVERIFY(check.firmware.wait(15000)); // skipped: no offer at start
        QVERIFY(check.offers.isEmpty());
        // Asked by the user, the skipped version is offered all the same, without the overlay.
        check.check->startManualCheck(&settings);
        QCOMPARE(check.offers.size(), 1);
        QCOMPARE(check.offers.at(0).at(1).toBool(), false);

        writeVersionFile(DDataManager::instance()->getEditionCode(), QStringLiteral("V_2.06.03"), QStringLiteral("1"));
        Check same;
        same.check->startManualCheck(&settings);
        QVERIFY(same.answers.wait(15000));
        QCOMPARE(same.answers.at(0).at(1).toInt(), int(DOnlineVersionCheck::NothingNewer));
        QCOMPARE(same.answers.at(0).at(0).value<QObject *>(), &settings);
    }

    // Last: the servers go away and the hub gives them up (404); once they are back, the user's check
    // reaches them again.
    void aServerAwayOnceIsAskedAgain()
    {
        writeVersionFile(DDataManager::instance()->getEditionCode(), QStringLiteral("V_2.07.00"), QStringLiteral("1"));
        setSkippedVersion(QString());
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

        // Answered at once while the hub's watch is still ending, or after a second probe: not connected.
        check.check->startManualCheck(&settings);
        QTRY_COMPARE_WITH_TIMEOUT(check.answers.size(), 1, 20000);
        QCOMPARE(check.answers.at(0).at(1).toInt(), int(DOnlineVersionCheck::NotConnected));
        QVERIFY(tovrel::test::waitUntil([] { return !DDataManager::instance()->isNetworkWatchRunning(); }));

        FtpServerProcess::Options again = m_options;
        again.port = port;
        QVERIFY2(m_server.start(again), qPrintable(m_server.errorString()));
        check.check->startManualCheck(&settings);
        QVERIFY(check.offers.wait(20000));
        QCOMPARE(check.offers.at(0).at(0).toString(), QStringLiteral("V_2.07.00"));
        DDataManager::instance()->getFtpServerInfo(&record);
        QCOMPARE(record.serverIndex, 0);
        QVERIFY(check.firmware.isEmpty());
    }

    void cleanupTestCase()
    {
        m_server.stop();
    }
};

TOVREL_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
