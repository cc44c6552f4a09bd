#include "app/ddatamanager.h"
#include "app/qtlinguist.h"
#include "firmwarecheckanswer.h"
#include "firmwaretestsupport.h"
#include "ftpserverprocess.h"
#include "platform/network/fakenetworkstate.h"
#include "programupdateserver.h"
#include "screenshot.h"
#include "testenvironment.h"
#include "testmain.h"
#include "testreleasekey.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/firmware/dfirmwareupgrademanager.h"
#include "ui/mainwidget/firmware/dupdatefirmwaredia.h"
#include "ui/mainwidget/firmware/updatefirmwareinfoitem.h"
#include "ui/mainwidget/settings/dsettingsdia.h"
#include "ui/widgets/cbnotice.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <memory>

namespace fw = tovrel::sdk::firmware;
using tovrel::platform::FakeNetworkState;
using tovrel::platform::NetworkState;
using tovrel::test::FtpServerProcess;
using tovrel::test::VirtualKeyboardProcess;

namespace {
// Bounds of failures only: listing, the start's probe and version check, a firmware write.
constexpr int kListedMs = 30000;
constexpr int kServerMs = 30000;
constexpr int kUpgradeMs = 60000;
const QString kModel = QStringLiteral("TK68HE");
const QString kName = QStringLiteral("Tovrel TK68 HE");

QString downloadFolder()
{
    return DDataManager::instance()->getDownloadDirPath();
}

QMessageBox *shownBox(QWidget &window, const char *name)
{
    QMessageBox *box = nullptr;
    tovrel::test::waitUntil([&] { return (box = window.findChild<QMessageBox *>(QLatin1String(name))); },
                            kServerMs);
    return box;
}

int boxesNamed(QWidget &window, const char *name)
{
    return window.findChildren<QMessageBox *>(QLatin1String(name)).size();
}

bool runsVersion(VirtualKeyboardProcess &keyboard, const QString &version)
{
    return tovrel::test::waitUntil(
        [&] {
            return !keyboard.info().value(QStringLiteral("bootloader")).toBool(true) &&
                   keyboard.dumpState().value(QStringLiteral("firmwareVersion")).toString() == version;
        },
        kUpgradeMs);
}

} // namespace

// The firmware roads after the update server was away: every road asks again whether it can be reached,
// a keyboard waiting in its upgrade mode always has a way back, and whatever cannot start says why.
class TestFirmwareServerBack : public QObject
{
    Q_OBJECT
private:
    QtLinguist m_linguist{tovrel::test::binDir() + QStringLiteral("/translation")};
    tovrel::test::ProgramUpdateServer m_update;
    tovrel::test::TestReleaseKey m_key;
    const QByteArray m_image =
        tovrel::test::firmwareImage(fw::kLayout256, "TVL32,0068,KB,TOVREL,TK68HE,V1.31");

    QString onServer() const { return m_update.root + QStringLiteral("/FirmwareKB/TK68HE.bin"); }

    void serverUp()
    {
        if (!m_update.server.isRunning())
            QVERIFY2(m_update.server.start(m_update.options), qPrintable(m_update.server.errorString()));
    }

    int logins()
    {
        return m_update.server.isRunning() ? m_update.server.commands().filter(QRegularExpression("^USER ")).size() : 0;
    }

    // A window over `keyboard`, started while the server is away: the start's probe gives the servers up.
    std::unique_ptr<DMainWidget> startWithoutServer(VirtualKeyboardProcess &keyboard, bool listed)
    {
        m_update.server.stop();
        auto window = std::make_unique<DMainWidget>();
        window->show();
        const bool ready = tovrel::test::waitUntil(
            [&] {
                ftpServerInfo record;
                DDataManager::instance()->getFtpServerInfo(&record);
                return record.serverIndex == 404 &&
                       (!listed ||
                        window->devicePage()->getKeyboardLinkMap().contains(keyboard.devicePath()));
            },
            kListedMs);
        return ready ? std::move(window) : nullptr;
    }

    // "Firmware upgrade check" pressed in the settings, as a user does; the settings dialog is returned.
    static DSettingsDia *pressFirmwareCheck(DMainWidget &window)
    {
        auto *settings = window.findChild<DSettingsDia *>();
        if (!settings) {
            window.findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))->click();
            settings = window.findChild<DSettingsDia *>();
        }
        if (settings)
            settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))->click();
        return settings;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_key.isValid());
        NetworkState::install(std::make_unique<FakeNetworkState>(NetworkState::Probe::Online));
        QVERIFY2(m_update.start(), qPrintable(m_update.server.errorString()));
        m_update.server.stop();
        DDataManager *hub = DDataManager::instance();
        QVERIFY(hub->isSupportAppOnLineUpgrade());
        QVERIFY(m_key.install(tovrel::test::makeScratchDir(QStringLiteral("key"))));
        QVERIFY(tovrel::test::writeFile(m_update.root + QStringLiteral("/TovrelUIV2/") + hub->getEditionCode() +
                                            QStringLiteral("/VersionInfo.ini"),
                                        "[" + hub->getEditionCode().toUtf8() +
                                            "]\r\nVersion=" + hub->getCurrentAppVersion().toUtf8() + "\r\n"));
        QVERIFY(tovrel::test::writeFile(onServer(), m_image));
        QVERIFY(tovrel::test::writeFile(onServer() + QStringLiteral(".sig"), m_key.sign(m_image)));
    }

    void init()
    {
        QVERIFY(m_linguist.setLanguage(QtLinguist::English));
        QFile::remove(downloadFolder() + QStringLiteral("/TK68HE.bin"));
        // The server's images, also after a case that hid them failed before it put them back.
        if (QDir(m_update.root + QStringLiteral("/away")).exists())
            QVERIFY(QDir().rename(m_update.root + QStringLiteral("/away"), m_update.root + QStringLiteral("/FirmwareKB")));
    }

    // After a start without the server, the firmware check (from the settings, or at a keyboard's arrival
    // in its upgrade mode) asks the server again once it is back: it logs in and offers the image.
    void aServerAwayAtStartIsAskedAgain_data()
    {
        QTest::addColumn<bool>("arrival");
        QTest::newRow("Firmware upgrade check") << false;
        QTest::newRow("arrival in the upgrade mode") << true;
    }
    void aServerAwayAtStartIsAskedAgain()
    {
        QFETCH(bool, arrival);
        VirtualKeyboardProcess keyboard;
        QVERIFY2(keyboard.start(kModel, QString(), m_update.keyboards), qPrintable(keyboard.errorString()));
        std::unique_ptr<DMainWidget> window = startWithoutServer(keyboard, true);
        QVERIFY(window);
        DFirmwareUpgradeManager *firmware = window->firmwareManager();
        if (!arrival) {
            // Still away: the check says so, naming the keyboard, rather than that nothing is there to
            // upgrade.
            QVERIFY(pressFirmwareCheck(*window));
            QMessageBox *told = shownBox(*window, "firmwareImageRefused");
            QVERIFY(told);
            QCOMPARE(told->text(), QStringLiteral("The firmware for Tovrel TK68 HE could not be fetched: the update "
                                                  "server cannot be reached."));
            told->button(QMessageBox::Ok)->click();
            QVERIFY(!firmware->dialog());
        }
        serverUp();
        const int before = logins();
        if (arrival) {
            QVERIFY(keyboard.enterBootloader());
            QMessageBox *question = shownBox(*window, "firmwareBootloaderQuestion");
            QVERIFY(question);
            QVERIFY(logins() > before);
            question->button(QMessageBox::Yes)->click();
            QVERIFY(runsVersion(keyboard, QStringLiteral("V1.31")));
        } else {
            QVERIFY(pressFirmwareCheck(*window));
            QTRY_VERIFY_WITH_TIMEOUT(firmware->dialog(), kServerMs);
            QCOMPARE(firmware->dialog()->rows().size(), 1);
            QCOMPARE(firmware->dialog()->rows().first()->newVersion(), QStringLiteral("V1.31"));
            QVERIFY(logins() > before);
            firmware->onUpdateFirmwareWindowClose();
        }
        QCOMPARE(boxesNamed(*window, "firmwareImageRefused"), 0);
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    // A keyboard left in its upgrade mode before the start is handled as an arrival: while the server is
    // away the user is told once, in the language set, that it waits and why no image came; the next
    // "Firmware upgrade check" with the server back fetches its image, asks, and writes it.
    void aKeyboardWaitingAtStartGetsItsImage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("told");
        QTest::newRow("English")
            << int(QtLinguist::English)
            << QStringLiteral("Tovrel TK68 HE is waiting in its firmware upgrade mode.\n"
                              "The firmware for Tovrel TK68 HE could not be fetched: the update server "
                              "cannot be reached.\n"
                              "Press \"Firmware upgrade check\" in the settings or plug the keyboard in "
                              "again to try once more.");
        QTest::newRow("German")
            << int(QtLinguist::German)
            << QStringLiteral("Tovrel TK68 HE wartet im Firmware-Update-Modus.\n"
                              "Die Firmware für Tovrel TK68 HE konnte nicht geladen werden: Der "
                              "Update-Server ist nicht erreichbar.\n"
                              "Drücken Sie in den Einstellungen auf „Firmware-Update prüfen“ oder "
                              "schließen Sie die Tastatur erneut an, um es noch einmal zu versuchen.");
    }
    void aKeyboardWaitingAtStartGetsItsImage()
    {
        QFETCH(int, language);
        QFETCH(QString, told);
        QVERIFY(m_linguist.setLanguage(language));
        VirtualKeyboardProcess keyboard;
        QVERIFY2(keyboard.start(kModel, QString(), m_update.keyboards), qPrintable(keyboard.errorString()));
        QVERIFY(keyboard.enterBootloader());
        std::unique_ptr<DMainWidget> window = startWithoutServer(keyboard, false);
        QVERIFY(window);
        QMessageBox *box = shownBox(*window, "firmwareImageRefused");
        QVERIFY(box);
        QCOMPARE(box->text(), told);
        QCOMPARE(boxesNamed(*window, "firmwareImageRefused"), 1);
        tovrel::test::saveScreen(QStringLiteral("waiting-told-%1").arg(QString::fromLatin1(QTest::currentDataTag())), box);
        box->close();
        QTRY_COMPARE_WITH_TIMEOUT(boxesNamed(*window, "firmwareImageRefused"), 0, kServerMs);
        // Handed over again in the same wait: fetched again, not told again.
        window->firmwareManager()->bootloaderArrived();
        QCOMPARE(boxesNamed(*window, "firmwareImageRefused"), 0);

        serverUp();
        const int before = logins();
        QVERIFY(pressFirmwareCheck(*window));
        QMessageBox *question = shownBox(*window, "firmwareBootloaderQuestion");
        QVERIFY(question);
        QVERIFY(logins() > before);
        question->button(QMessageBox::Yes)->click();
        QVERIFY(runsVersion(keyboard, QStringLiteral("V1.31")));
        QCOMPARE(boxesNamed(*window, "firmwareImageRefused"), 0);
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    // Update that cannot start (the server away, or no image for the keyboard on it) says why in a box
    // that stays until it is read; no toast covers the row, which is ready again, and the keyboard stays.
    void anUpdateThatCannotStartSaysWhy_data()
    {
        QTest::addColumn<bool>("serverAway");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("told");
        QTest::newRow("server away") << true << int(QtLinguist::English)
                                     << QStringLiteral(
                                            "The firmware for Tovrel TK68 HE could not be fetched: "
                                            "the update server cannot be reached.");
        QTest::newRow("no image on the server")
            << false << int(QtLinguist::English)
            << QStringLiteral("The firmware for Tovrel TK68 HE could not be "
                              "fetched: the update server has no firmware for "
                              "this keyboard.");
        QTest::newRow("server away, German") << true << int(QtLinguist::German)
                                             << QStringLiteral("Die Firmware für Tovrel TK68 HE konnte nicht "
                                                               "geladen werden: Der Update-Server ist nicht "
                                                               "erreichbar.");
    }
    void anUpdateThatCannotStartSaysWhy()
    {
        QFETCH(bool, serverAway);
        QFETCH(int, language);
        QFETCH(QString, told);
        QVERIFY(m_linguist.setLanguage(language));
        VirtualKeyboardProcess keyboard;
        QVERIFY2(keyboard.start(kModel, QString(), m_update.keyboards), qPrintable(keyboard.errorString()));
        std::unique_ptr<DMainWidget> window = startWithoutServer(keyboard, true);
        QVERIFY(window);
        DFirmwareUpgradeManager *firmware = window->firmwareManager();
        serverUp();
        QVERIFY(tovrel::test::checkFirmware(*firmware, DFirmwareUpgradeManager::FromSettings).offered());
        DUpdateFirmwareDia *dialog = firmware->dialog();
        QVERIFY(dialog && dialog->rows().size() == 1);
        UpdateFirmwareInfoItem *row = dialog->rows().first();
        // The checked image is gone from the download folder: Update has to fetch it again.
        QVERIFY(QFile::remove(downloadFolder() + QStringLiteral("/TK68HE.bin")));
        // No image on the server: neither the file nor its signature.
        const QString away = m_update.root + QStringLiteral("/away");
        if (serverAway) {
            m_update.server.stop();
        } else {
            QVERIFY(QDir().rename(m_update.root + QStringLiteral("/FirmwareKB"), away));
        }

        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(dialog), kListedMs);
        auto *update = row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
        QTest::mouseClick(update, Qt::LeftButton);
        QMessageBox *box = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (box = dialog->findChild<QMessageBox *>(QStringLiteral("firmwareImageRefused"))), kServerMs);
        QCOMPARE(box->text(), told);
        QVERIFY(!dialog->findChild<CbNotice *>()->isVisible());
        QVERIFY(!row->isUpdateClicked());
        QVERIFY(update->isEnabled() && update->isVisibleTo(row));
        QCOMPARE(row->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget(),
                 update->parentWidget());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(box), kListedMs);
        tovrel::test::saveScreen(
            QStringLiteral("update-cannot-start-%1")
                .arg(
                    QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))),
            box);
        QVERIFY(!keyboard.info().value(QStringLiteral("bootloader")).toBool(true));
        QVERIFY(window->devicePage()->getKeyboardLinkMap().contains(keyboard.devicePath()));
        box->close();

        // With the server and its image back, the same row starts.
        if (serverAway)
            serverUp();
        else
            QVERIFY(QDir().rename(away, m_update.root + QStringLiteral("/FirmwareKB")));
        QSignalSpy succeeded(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
        QTest::mouseClick(update, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.size(), 1, kUpgradeMs);
        QVERIFY(runsVersion(keyboard, QStringLiteral("V1.31")));
        QCOMPARE(keyboard.protocolErrors(), 0);
        firmware->onUpdateFirmwareWindowClose();
    }

    void cleanupTestCase() { m_update.server.stop(); }
};

TOVREL_TEST_MAIN(TestFirmwareServerBack)
#include "tst_firmwareserverback.moc"
