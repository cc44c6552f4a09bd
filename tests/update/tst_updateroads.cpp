#include "app/ddatamanager.h"
#include "app/qtlinguist.h"
#include "device/devicemodeltable.h"
#include "ftpserverprocess.h"
#include "platform/network/fakenetworkstate.h"
#include "programrun.h"
#include "programupdateserver.h"
#include "screenshot.h"
#include "sdk/firmware/firmwareimage.h"
#include "testenvironment.h"
#include "testmain.h"
#include "testreleasekey.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/firmware/dfirmwareupgrademanager.h"
#include "ui/mainwidget/firmware/dupdatefirmwaredia.h"
#include "ui/mainwidget/settings/dsettingsdia.h"
#include "ui/widgets/cbnotice.h"
#include "update/dupdateappinfromdia.h"
#include "update/dupdateappinfromdiaform.h"
#include "update/dupdatedownloads.h"
#include "updatetestrelease.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QWindow>
#include <memory>
#include <vector>

namespace fw = tovrel::sdk::firmware;
using tovrel::platform::FakeNetworkState;
using tovrel::platform::NetworkState;
using tovrel::test::FtpServerProcess;
using tovrel::test::VirtualKeyboardProcess;

namespace {
// Bounds of failures only: listing, the start's probe and version check, a download.
constexpr int kListedMs = 30000;
constexpr int kServerMs = 30000;
const QString kOffered = QStringLiteral("V_2.06.04");

QString downloads()
{
    return DDataManager::instance()->getDownloadDirPath();
}

QByteArray installerBytes()
{
    QByteArray data(300000, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return data;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The top-level window of this class shown now (the newest when there are several).
template <typename T>
T *shown()
{
    T *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<T *>(widget); window && window->isVisible())
            found = window;
    }
    return found;
}

template <typename T>
T *waitForShown(int timeoutMs = kServerMs)
{
    T *found = nullptr;
    tovrel::test::waitUntil([&] { return (found = shown<T>()) != nullptr; }, timeoutMs);
    return found;
}

QMessageBox *waitForBox(const char *name)
{
    QMessageBox *found = nullptr;
    tovrel::test::waitUntil(
        [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (box && box->isVisible() && box->objectName() == QLatin1String(name))
                    found = box;
            }
            return found != nullptr;
        },
        kServerMs);
    return found;
}

// The dim overlays that cover the window now.
int shownOverlays(QWidget &window)
{
    int count = 0;
    for (QWidget *child :
         window.findChildren<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly))
        count += child->isVisible() ? 1 : 0;
    return count;
}

// A click where the control lies on the window, as the user makes it: it reaches whatever is on top there
// (an overlay left behind takes it) and none at all while a dialog blocks the window.
void clickOnWindow(QWidget &window, QWidget *control)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(&window, control->rect().center()));
}

QString noticeOf(QWidget *dialog)
{
    auto *notice = dialog->findChild<CbNotice *>();
    return notice ? notice->text() : QString();
}
} // namespace

// The update roads through the program, against a real FTP server (pyftpdlib on 127.0.0.1, stopped and
// started again while the program runs): the start's offer, the settings' checks and Update Now ask the
// server afresh, reach it once it is back and say why they could not; Escape on any of their dialogs
// leaves the window usable.
class TestUpdateRoads : public QObject
{
    Q_OBJECT
private:
    // RefusingInstaller: lists the installer, hands out its signature and answers its size, and refuses it.
    enum class Server { Up, Away, RefusingLogin, Slow, WithoutVersionFile, RefusingInstaller };
    enum class Road { UpdateNow, SoftwareUpgrade, FirmwareCheck };

    QtLinguist m_linguist{tovrel::test::binDir() + QStringLiteral("/translation")};
    tovrel::test::ProgramUpdateServer m_update;
    tovrel::test::TestReleaseKey m_key;
    const QByteArray m_installer = installerBytes();

    using Run = tovrel::test::ProgramRun;

    QString versionFile() const
    {
        return m_update.root + QStringLiteral("/TovrelUIV2/") + DDataManager::instance()->getEditionCode() +
               QStringLiteral("/VersionInfo.ini");
    }

    void serve(Server how)
    {
        m_update.server.stop();
        // The version file is there unless the row takes it away.
        const QString hidden = versionFile() + QStringLiteral(".hidden");
        if (how == Server::WithoutVersionFile)
            QVERIFY(QFile::rename(versionFile(), hidden));
        else if (QFile::exists(hidden))
            QVERIFY(QFile::rename(hidden, versionFile()));
        if (how == Server::Away)
            return;
        FtpServerProcess::Options options = m_update.options;
        if (how == Server::RefusingLogin)
            options.password = QStringLiteral("another-password");
        if (how == Server::Slow)
            options.rateLimit = 20000; // the installer takes 15 s
        if (how == Server::RefusingInstaller)
            options.refusedDownloads = QStringList{kOffered + QStringLiteral(".deb")};
        QVERIFY2(m_update.server.start(options), qPrintable(m_update.server.errorString()));
    }

    int commandsLike(const char *pattern)
    {
        return m_update.server.isRunning()
                   ? m_update.server.commands().filter(QRegularExpression(QLatin1String(pattern))).size()
                   : 0;
    }
    int logins() { return commandsLike("^USER "); }

    bool start(Run &run, const QStringList &models, const QStringList &waiting = {})
    {
        return run.start(m_update.keyboards, models, waiting, kListedMs);
    }

    // Started with the version file offering a newer program: the start's offer, once it shows.
    DUpdateAppInfromDia *startOffered(Run &run)
    {
        return start(run, {QStringLiteral("TK68HE")}) ? waitForShown<DUpdateAppInfromDia>() : nullptr;
    }

    static DSettingsDia *openSettings(DMainWidget &window)
    {
        clickOnWindow(window, window.findChild<QWidget *>(QStringLiteral("pushButton_Setting")));
        return waitForShown<DSettingsDia>();
    }

    static void closeByItsCross(QDialog *dialog)
    {
        QPointer<QDialog> open(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close")),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!open || !open->isVisible(), kServerMs);
    }

    static void skipOfferedVersion(bool skip)
    {
        QSettings user(DDataManager::instance()->getUserConfigFile(), QSettings::IniFormat);
        if (skip)
            user.setValue(QStringLiteral("SkipAppVersion/Version"), kOffered);
        else
            user.remove(QStringLiteral("SkipAppVersion"));
    }

    // The image of `identity` on the server's firmware folder, signed by the release key.
    void publishImage(const std::string &identity)
    {
        const fw::Identity offered = fw::Identity::parse(identity);
        const std::vector<uint8_t> bytes = fw::buildImage(fw::kLayout256, offered);
        const QByteArray image(reinterpret_cast<const char *>(bytes.data()), static_cast<int>(bytes.size()));
        const QString path =
            m_update.root + QStringLiteral("/FirmwareKB/%1.bin").arg(QString::fromStdString(offered.modelId));
        QVERIFY(updatetest::writeFile(path, image));
        QVERIFY(updatetest::writeFile(path + QStringLiteral(".sig"), m_key.sign(image)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_key.isValid());
        NetworkState::install(std::make_unique<FakeNetworkState>(NetworkState::Probe::Online));
        QVERIFY2(m_update.start(), qPrintable(m_update.server.errorString()));
        DUpdateLauncher::install(std::make_unique<updatetest::RecordingLauncher>());
        DDataManager *hub = DDataManager::instance();
        QVERIFY(hub->isSupportAppOnLineUpgrade());
        QVERIFY(m_key.install(tovrel::test::makeScratchDir(QStringLiteral("key"))));
        const QString edition = hub->getEditionCode();
        const QString folder = m_update.root + QStringLiteral("/TovrelUIV2/") + edition;
        QVERIFY(updatetest::writeFile(folder + QStringLiteral("/VersionInfo.ini"),
                                      "[" + edition.toUtf8() + "]\r\nVersion=" + kOffered.toUtf8() +
                                          "\r\n[UpgradeModel]\r\nModel=1\r\n"));
        QVERIFY(updatetest::publish(m_key, folder + QLatin1Char('/') + kOffered + QStringLiteral(".deb"),
                                    m_installer));
        publishImage("TVL32,0068,KB,TOVREL,TK68HE,V1.31");
        publishImage("TVL32,0075,KB,TOVREL,TK75HE,V2.11");
    }

    void init()
    {
        QVERIFY(m_linguist.setLanguage(QtLinguist::English));
        serve(Server::Up);
        skipOfferedVersion(false);
        QVERIFY(DUpdateDownloads::discardInstaller(downloads(), kOffered));
    }

    // Escape on the start's offer closes it as its × does: no overlay is left, and the window takes the
    // user's clicks again (the settings button opens the settings, which Escape closes too; a tab of the
    // keyboard's page takes its click).
    void escapeOnTheStartsOfferLeavesTheWindowUsable()
    {
        Run run;
        QPointer<DUpdateAppInfromDia> offer = startOffered(run);
        QVERIFY(offer);
        DMainWidget &window = *run.window;
        QCOMPARE(shownOverlays(window), 1);
        QTest::keyClick(offer.data(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!offer || !offer->isVisible(), kServerMs);
        QCOMPARE(shownOverlays(window), 0);

        QPointer<DSettingsDia> settings = openSettings(window);
        QVERIFY(settings);
        QCOMPARE(shownOverlays(window), 1);
        QTest::keyClick(settings.data(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!settings || !settings->isVisible(), kServerMs);
        QCOMPARE(shownOverlays(window), 0);
        auto *lighting = window.findChild<QAbstractButton *>(QStringLiteral("toolButton_LightConfig"));
        QVERIFY(lighting && lighting->isVisible());
        QSignalSpy clicked(lighting, &QAbstractButton::clicked);
        clickOnWindow(window, lighting);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(run.keyboards.front()->protocolErrors(), 0);
    }

    // The version is read at start; a firmware road then meets the server away; once the server is back,
    // Settings -> Software upgrade -> Update Now asks it afresh, logs in and downloads the package, in
    // the same run.
    void updateNowReachesTheServerOnceItIsBack()
    {
        Run run;
        DUpdateAppInfromDia *offer = startOffered(run);
        QVERIFY(offer);
        closeByItsCross(offer);
        serve(Server::Away);
        DSettingsDia *settings = openSettings(*run.window);
        QVERIFY(settings);
        settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))->click();
        QMessageBox *told = waitForBox("firmwareImageRefused");
        QVERIFY(told);
        QCOMPARE(told->text(), QStringLiteral("The firmware for Tovrel TK68 HE could not be fetched: the update "
                                              "server cannot be reached."));
        told->button(QMessageBox::Ok)->click();

        serve(Server::Up);
        const int before = logins();
        settings->findChild<QPushButton *>(QStringLiteral("pushButton_SoftwareUpgrade"))->click();
        QPointer<DUpdateAppInfromDia> again = waitForShown<DUpdateAppInfromDia>();
        QVERIFY(again);
        // Downloaded and checked, the package is kept when the user does not install it now.
        updatetest::answerNextBox(QMessageBox::No);
        QTest::mouseClick(again->form()->pushButton_UpdateNow, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!again, kServerMs);
        QCOMPARE(readFile(downloads() + QLatin1Char('/') + kOffered + QStringLiteral(".deb")), m_installer);
        QVERIFY(logins() > before);
        QCOMPARE(shownOverlays(*run.window), 1); // the settings' own, still open
        QCOMPARE(run.keyboards.front()->protocolErrors(), 0);
    }

    // Each road says what failed: the server away, a refused login, a transfer cut off, a refused file.
    void aFailureIsToldByItsCause_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<int>("server");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("told");
        const int english = QtLinguist::English;
        QTest::newRow("Update Now, server away") << int(Road::UpdateNow) << int(Server::Away) << english
                                                 << QStringLiteral("Failed to connect to server");
        QTest::newRow("Update Now, login refused")
            << int(Road::UpdateNow) << int(Server::RefusingLogin) << english
            << QStringLiteral("The update server refused the login");
        QTest::newRow("Update Now, transfer cut off")
            << int(Road::UpdateNow) << int(Server::Slow) << english
            << QStringLiteral("The transfer from the update server was cut off");
        QTest::newRow("Update Now, installer refused")
            << int(Road::UpdateNow) << int(Server::RefusingInstaller) << english
            << QStringLiteral("The update server refused to send the file");
        QTest::newRow("Software upgrade, server away")
            << int(Road::SoftwareUpgrade) << int(Server::Away) << english
            << QStringLiteral("Failed to connect to server");
        QTest::newRow("Software upgrade, login refused")
            << int(Road::SoftwareUpgrade) << int(Server::RefusingLogin) << english
            << QStringLiteral("The update server refused the login");
        // The firmware check names the keyboard it could not fetch an image for, in a box.
        QTest::newRow("Firmware upgrade check, login refused")
            << int(Road::FirmwareCheck) << int(Server::RefusingLogin) << english
            << QStringLiteral("The firmware for Tovrel TK68 HE could not be fetched: the update server refused "
                              "the login.");
        QTest::newRow("Software upgrade, no version file")
            << int(Road::SoftwareUpgrade) << int(Server::WithoutVersionFile) << english
            << QStringLiteral("The update server has no update information for this program");
        QTest::newRow("Software upgrade, no version file, German")
            << int(Road::SoftwareUpgrade) << int(Server::WithoutVersionFile) << int(QtLinguist::German)
            << QStringLiteral("Der Update-Server hat keine Update-Informationen für dieses Programm");
        QTest::newRow("Software upgrade, login refused, German")
            << int(Road::SoftwareUpgrade) << int(Server::RefusingLogin) << int(QtLinguist::German)
            << QStringLiteral("Der Update-Server hat die Anmeldung abgelehnt");
    }
    void aFailureIsToldByItsCause()
    {
        QFETCH(int, road);
        QFETCH(int, server);
        QFETCH(int, language);
        QFETCH(QString, told);
        QVERIFY(m_linguist.setLanguage(language));
        Run run;
        DUpdateAppInfromDia *offer = startOffered(run);
        QVERIFY(offer);
        const QString installer = downloads() + QLatin1Char('/') + kOffered + QStringLiteral(".deb");
        if (Road(road) == Road::UpdateNow) {
            serve(Server(server));
            QTest::mouseClick(offer->form()->pushButton_UpdateNow, Qt::LeftButton);
            if (Server(server) == Server::Slow) {
                QTRY_VERIFY_WITH_TIMEOUT(offer->form()->progressBar->value() > 0, kServerMs);
                serve(Server::Away);
            }
            QTRY_VERIFY_WITH_TIMEOUT(offer->hasFailed(), kServerMs);
            QCOMPARE(offer->notice()->text(), told);
            QCOMPARE(offer->form()->label_3->text(), told);
            tovrel::test::saveScreen(
                QStringLiteral("update-now-failed-") +
                    QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')),
                offer);
            QVERIFY(QDir(downloads()).entryList({kOffered + QLatin1Char('*')}, QDir::Files).isEmpty());
            return;
        }
        closeByItsCross(offer);
        serve(Server(server));
        DSettingsDia *settings = openSettings(*run.window);
        QVERIFY(settings);
        settings
            ->findChild<QPushButton *>(QLatin1String(
                Road(road) == Road::FirmwareCheck ? "pushButton_UpgradeCheck" : "pushButton_SoftwareUpgrade"))
            ->click();
        if (Road(road) == Road::FirmwareCheck) {
            QMessageBox *box = waitForBox("firmwareImageRefused");
            QVERIFY(box);
            QCOMPARE(box->text(), told);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(noticeOf(settings), told, kServerMs);
        }
        QVERIFY(!shown<DUpdateAppInfromDia>());
        QVERIFY(!QFile::exists(installer));
    }

    // A keyboard waiting in its upgrade mode is asked about above the firmware dialog the same check opens
    // for another keyboard, by its product name and with the version it would be written.
    void theWaitingKeyboardsQuestionShowsAboveTheFirmwareDialog_data()
    {
        QTest::addColumn<bool>("fromSettings");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("asked"); // %1: the keyboard's product name
        const QString english = QStringLiteral(
            "%1 (firmware V2.10) is waiting in its firmware upgrade mode. Write firmware V2.11 into it now?");
        QTest::newRow("at start") << false << int(QtLinguist::English) << english;
        QTest::newRow("Firmware upgrade check") << true << int(QtLinguist::English) << english;
        QTest::newRow("at start, German")
            << false << int(QtLinguist::German)
            << QStringLiteral(
                   "%1 (Firmware V2.10) wartet im Firmware-Update-Modus. Jetzt Firmware V2.11 aufspielen?");
    }
    void theWaitingKeyboardsQuestionShowsAboveTheFirmwareDialog()
    {
        QFETCH(bool, fromSettings);
        QFETCH(int, language);
        QFETCH(QString, asked);
        QVERIFY(m_linguist.setLanguage(language));
        skipOfferedVersion(true);
        Run run;
        QVERIFY(start(run, {QStringLiteral("TK104")}, {QStringLiteral("TK75HE")}));
        DMainWidget &window = *run.window;
        DFirmwareUpgradeManager *firmware = window.firmwareManager();
        QMessageBox *question = waitForBox("firmwareBootloaderQuestion");
        QVERIFY(question);
        QTRY_VERIFY_WITH_TIMEOUT(firmware->dialog() && firmware->dialog()->isVisible(), kServerMs);
        if (fromSettings) {
            // Both answered as the start left them; the user asks again from the settings.
            question->button(QMessageBox::No)->click();
            closeByItsCross(firmware->dialog());
            DSettingsDia *settings = openSettings(window);
            QVERIFY(settings);
            settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))->click();
            question = waitForBox("firmwareBootloaderQuestion");
            QVERIFY(question);
        }
        DUpdateFirmwareDia *dialog = firmware->dialog();
        QVERIFY(dialog && dialog->isVisible());
        // Above the dialog on the screen, and the window the keyboard goes to.
        QVERIFY(dialog->geometry().contains(question->geometry().center()));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::topLevelAt(question->geometry().center()),
                                  static_cast<QWidget *>(question), kServerMs);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(question), kServerMs);
        QCOMPARE(question->text(), asked.arg(deviceModelTable::name(QStringLiteral("TK75HE"))));
        tovrel::test::saveScreen(QStringLiteral("waiting-question-%1")
                                     .arg(QString::fromLatin1(QTest::currentDataTag())
                                              .replace(QLatin1String(", "), QLatin1String("-"))),
                                 question);
        question->button(QMessageBox::No)->click();
        firmware->onUpdateFirmwareWindowClose();
    }

    // However many keyboards take their image from the update server, one check asks it once whether it
    // answers.
    void oneCheckProbesTheServerOnce()
    {
        skipOfferedVersion(true);
        Run run;
        QVERIFY(start(run, {QStringLiteral("TK68HE"), QStringLiteral("TK75HE")}));
        DFirmwareUpgradeManager *firmware = run.window->firmwareManager();
        // The start's own checks are over once its firmware dialog offers both keyboards.
        QTRY_VERIFY_WITH_TIMEOUT(firmware->dialog() && firmware->dialog()->isVisible(), kServerMs);
        closeByItsCross(firmware->dialog());
        const int probes = commandsLike("^NLST");
        const int downloaded = commandsLike("^RETR (/FirmwareKB/)?TK[0-9]+HE\\.bin$");
        DSettingsDia *settings = openSettings(*run.window);
        QVERIFY(settings);
        settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(firmware->dialog(), kServerMs);
        QCOMPARE(firmware->dialog()->rows().size(), 2);
        QCOMPARE(commandsLike("^RETR (/FirmwareKB/)?TK[0-9]+HE\\.bin$") - downloaded, 2);
        QCOMPARE(commandsLike("^NLST") - probes, 1);
        firmware->onUpdateFirmwareWindowClose();
    }

    void cleanupTestCase() { m_update.server.stop(); }
};

TOVREL_TEST_MAIN(TestUpdateRoads)
#include "tst_updateroads.moc"
