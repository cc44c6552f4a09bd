#include "app/ddatamanager.h"
#include "caseshare.h"
#include "device/ddevicekeyboardlink.h"
#include "firmwarecheckanswer.h"
#include "firmwaretestsupport.h"
#include "hidtestclient.h"
#include "linkmap.h"
#include "platform/chipvendor/ownchipvendorlibrary.h"
#include "printseen.h"
#include "testmain.h"
#include "testreleasekey.h"
#include "timefactor.h"
#include "tovrelbootloader.h"
#include "tovrelfirmware.h"
#include "tovrelhid.h"
#include "ui/mainwidget/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/firmware/dfirmwaredownload.h"
#include "ui/mainwidget/firmware/dfirmwareupgrademanager.h"
#include "ui/mainwidget/firmware/dupdatefirmwaredia.h"
#include "ui/mainwidget/firmware/updatefirmwareinfoitem.h"
#include "ui/widgets/cbnotice.h"
#include "update/donlineversioncheck.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <algorithm>
#include <cstring>
#include <memory>

namespace fw = tovrel::sdk::firmware;
namespace bl = tovrel::bootloader;
using tovrel::test::VirtualKeyboardProcess;

namespace {
// Bounds of failure only: a sanitized build on a busy machine lists a keyboard many times slower.
constexpr int kListedMs = 45000;
constexpr int kUpgradeMs = 60000;

QList<QPair<int, int>> g_progress;
void recordProgress(int total, int done)
{
    g_progress.append(qMakePair(total, done));
}

// The handle whose write is stopped once its first bytes are written; 0: none.
int g_stopAfterFirstBytes = 0;
void stopAfterFirstBytes(int, int done)
{
    if (done > 0 && g_stopAfterFirstBytes > 0)
        CTovrelHid_StopFirmwareUpgrade(g_stopAfterFirstBytes);
}

QJsonObject bootloaderStats(VirtualKeyboardProcess &keyboard)
{
    return QJsonDocument::fromJson(keyboard.command(QStringLiteral("bootloader-stats")).toUtf8()).object();
}

// Empty when the keyboard waits in its upgrade mode, nothing flashed and its firmware `version` as it was;
// otherwise what it shows instead.
QString waitsUnflashed(VirtualKeyboardProcess &keyboard, const QString &version)
{
    const bool waiting = keyboard.info().value(QStringLiteral("bootloader")).toBool();
    const int flashes = bootloaderStats(keyboard).value(QStringLiteral("flashes")).toInt();
    const QString now = keyboard.dumpState().value(QStringLiteral("firmwareVersion")).toString();
    if (waiting && flashes == 0 && now == version)
        return {};
    return QStringLiteral("in its upgrade mode: %1, flashes: %2, firmware %3 (was %4)")
        .arg(waiting ? "yes" : "no").arg(flashes).arg(now, version);
}

bool showsComplete(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName() ==
           QLatin1String("page_2");
}

// Set TOVREL_SHOT_DIR to keep pictures of the dialog over the window, at two screen sizes.
void saveShots(DMainWidget &window, QWidget &dialog, const QString &name)
{
    const QString shots = qEnvironmentVariable("TOVREL_SHOT_DIR");
    if (shots.isEmpty())
        return;
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        window.resize(size);
        dialog.move((size.width() - dialog.width()) / 2, (size.height() - dialog.height()) / 2);
        QCoreApplication::processEvents();
        QImage shot = window.grab().toImage();
        QPainter painter(&shot);
        painter.drawImage(dialog.pos(), dialog.grab().toImage());
        painter.end();
        shot.save(QStringLiteral("%1/%2-%3x%4.png").arg(shots, name).arg(size.width()).arg(size.height()));
    }
}

void putWord(QByteArray *report, std::size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        (*report)[static_cast<int>(at) + i] = static_cast<char>(value >> (8 * i));
}

QString downloadFolder()
{
    return DDataManager::instance()->getDownloadDirPath();
}

// Set TOVREL_SHOT_DIR (and run on an X server) to keep a picture of the whole screen once `shown` is on it.
void saveScreen(const QString &name, QWidget *shown)
{
    const QString shots = qEnvironmentVariable("TOVREL_SHOT_DIR");
    if (shots.isEmpty() || name.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (!QTest::qWaitForWindowExposed(shown))
        return;
    QCoreApplication::processEvents();
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral("%1/%2.png").arg(shots, name));
}

// The chip vendor's library, refusing the image it is given while the test says so.
bool g_refuseChipVendorImage = false;
int loadUnlessRefused(const void *image, int size)
{
    return g_refuseChipVendorImage ? OwnChipVendorLibrary::kBadImage
                                   : OwnChipVendorLibrary::loadUfwData(image, size);
}
} // namespace

// Firmware upgrades of virtual keyboards: the device library's checks and transfer, and the whole road
// from the firmware check through the dialog's Update button to the keyboard's new version.
class TestFirmwareUpgrade : public QObject
{
    Q_OBJECT
private:
    QString m_folder;
    tovrel::test::CaseShare m_share;

    struct Session
    {
        VirtualKeyboardProcess keyboard;
        std::unique_ptr<DMainWidget> window;
        DFirmwareUpgradeManager *firmware = nullptr;
        QString trace; // every report the keyboard received or sent

        // The enter-upgrade reports (0x01 0x0A) that reached the keyboard.
        int enterUpgradeReports() const
        {
            QFile file(trace);
            int count = 0;
            if (file.open(QIODevice::ReadOnly)) {
                for (const QByteArray &line : file.readAll().split('\n'))
                    count += line.startsWith("in ") && line.split(' ').value(2).startsWith("010a");
            }
            return count;
        }
        // What a road that failed saw: the keyboard's state, the window's links and the last reports the
        // keyboard received or sent.
        QString whatItSaw()
        {
            QFile file(trace);
            const QList<QByteArray> reports =
                file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().split('\n') : QList<QByteArray>();
            QStringList last;
            for (const QByteArray &report : reports.mid(std::max(0, int(reports.size()) - 12)))
                last << QString::fromLatin1(report);
            return QStringLiteral(
                       "keyboard: %1\nits upgrade mode: %2\nenter-upgrade reports it received: %3\n"
                       "links now:\n%4\nits last reports:\n%5")
                .arg(QString::fromUtf8(QJsonDocument(keyboard.info()).toJson(QJsonDocument::Compact)),
                     QString::fromUtf8(
                         QJsonDocument(bootloaderStats(keyboard)).toJson(QJsonDocument::Compact)))
                .arg(enterUpgradeReports())
                .arg(tovrel::test::linkMap(window->devicePage()), last.join(QLatin1Char('\n')));
        }
        // The keyboard in its normal mode and listed by the window.
        bool isListed()
        {
            return !keyboard.info().value(QStringLiteral("bootloader")).toBool(true) &&
                   window->devicePage()->getKeyboardLinkMap().contains(keyboard.devicePath());
        }
    };

    // `listed`: the keyboards the window must list, this one and those the test started before;
    // `keyboardFirst`: a control command the keyboard takes before the window starts.
    bool startSession(Session &session, const QString &model, int listed = 1, const QString &keyboardFirst = {})
    {
        VirtualKeyboardProcess::Options options;
        options.model = model;
        options.folder = m_folder;
        options.tracePath =
            tovrel::test::makeScratchDir(QStringLiteral("trace")) + QStringLiteral("/trace.txt");
        session.trace = options.tracePath;
        if (!session.keyboard.start(options)) {
            qWarning() << session.keyboard.errorString();
            return false;
        }
        if (!keyboardFirst.isEmpty() && !session.keyboard.commandOk(keyboardFirst))
            return false;
        session.window = std::make_unique<DMainWidget>();
        session.window->show();
        session.firmware = session.window->firmwareManager();
        session.firmware->setDownloader([](const QString &, QByteArray *) { return false; });
        // The listing is over once the links' first answers are in, from the event loop.
        const bool shown = tovrel::test::waitUntil(
            [&] {
                return session.window->devicePage()->getKeyboardLinkMap().size() == listed &&
                       session.window->devicePage()->getAttachedHidInfoMap().size() == listed &&
                       !session.window->devicePage()->isUpdatingHidDeviceList();
            },
            kListedMs);
        if (!shown)
            qWarning().noquote() << "the window did not list" << listed << "keyboards:\n"
                                 << tovrel::test::linkMap(session.window->devicePage());
        return shown;
    }

    // The question a keyboard that arrived in its upgrade mode raises; null when none came in time.
    static QMessageBox *bootloaderQuestion(Session &session)
    {
        QMessageBox *question = nullptr;
        tovrel::test::waitUntil(
            [&] {
                question = session.window->findChild<QMessageBox *>(QStringLiteral("firmwareBootloaderQuestion"));
                return question != nullptr;
            },
            kListedMs);
        return question;
    }

    // The check from the settings dialog: the dialog opens with one row for the keyboard.
    UpdateFirmwareInfoItem *checkAndOpen(Session &session, const QString &newVersion)
    {
        if (!tovrel::test::checkFirmware(*session.firmware, DFirmwareUpgradeManager::FromSettings).offered())
            return nullptr;
        DUpdateFirmwareDia *dialog = session.firmware->dialog();
        if (!dialog || dialog->rows().size() != 1 || dialog->rows().first()->newVersion() != newVersion)
            return nullptr;
        return dialog->rows().first();
    }

    static void pressUpdate(UpdateFirmwareInfoItem *row)
    {
        QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update")), Qt::LeftButton);
    }

    // The check, the dialog, the row's Update and then "Complete", 100 % and the keyboard on `version`.
    // `shots`: the name of the pictures kept along the way (see saveShots).
    bool upgradeThroughTheDialog(Session &session, const QString &version, const QString &shots = QString())
    {
        UpdateFirmwareInfoItem *row = checkAndOpen(session, version);
        if (!row)
            return false;
        DUpdateFirmwareDia *dialog = session.firmware->dialog();
        QSignalSpy done(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
        QSignalSpy progress(dialog, &DUpdateFirmwareDia::sigUpgradeProgress);
        if (!shots.isEmpty())
            saveShots(*session.window, *dialog, shots);
        pressUpdate(row);
        if (!progress.wait(kUpgradeMs))
            return false;
        if (!shots.isEmpty())
            saveShots(*session.window, *dialog, shots + QStringLiteral("-progress"));
        if (done.isEmpty() && !done.wait(kUpgradeMs))
            return false;
        if (!shots.isEmpty())
            saveShots(*session.window, *dialog, shots + QStringLiteral("-complete"));
        return showsComplete(row) && progress.last().first().toInt() == 100 && runsVersion(session.keyboard, version) &&
               session.keyboard.protocolErrors() == 0;
    }

    // What the dialog tells of one upgrade.
    struct Reports
    {
        explicit Reports(DUpdateFirmwareDia *dialog)
            : failed(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed)
            , succeeded(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc)
            , progress(dialog, &DUpdateFirmwareDia::sigUpgradeProgress)
        {}
        QSignalSpy failed;
        QSignalSpy succeeded;
        QSignalSpy progress;
    };

    // A server image signed by a release key made for the test, offered by a loopback FTP server.
    struct ServerImage
    {
        static bool appCheckEnded(Session &session)
        {
            const auto *check = session.window->findChild<DOnlineVersionCheck *>();
            return check && !check->isRunning();
        }

        tovrel::test::TestReleaseKey key;
        tovrel::test::LoopbackFtpServer server;
        QString root;

        bool publish(const fw::Layout &layout, const std::string &identity)
        {
            root = tovrel::test::makeScratchDir(QStringLiteral("ftproot"));
            const QByteArray image = tovrel::test::firmwareImage(layout, identity);
            return key.install(tovrel::test::makeScratchDir(QStringLiteral("key"))) &&
                   replace(QString::fromStdString(fw::Identity::parse(identity).modelId), image) &&
                   server.start(root);
        }

        // The server's image of `model` becomes `image`, signed by the release key.
        bool replace(const QString &model, const QByteArray &image)
        {
            const QString name = root + QStringLiteral("/FirmwareKB/%1.bin").arg(model);
            return tovrel::test::writeFile(name, image) &&
                   tovrel::test::writeFile(name + QStringLiteral(".sig"), key.sign(image));
        }

        void use(Session &session)
        {
            // The program's own update check, started when the keyboard arrived, probes the configured
            // servers and leaves its choice in the same record: the test's server is named once it ended.
            QTRY_VERIFY_WITH_TIMEOUT(appCheckEnded(session), kListedMs);
            DDataManager::instance()->setFtpServerInfo(0, server.url().toLatin1().constData(),
                                                       tovrel::test::LoopbackFtpServer::kUser,
                                                       tovrel::test::LoopbackFtpServer::kPassword);
            session.firmware->setDownloader(
                DFirmwareDownload(downloadFolder(), [] { return DUpdateFailure::Cause::None; }));
        }
    };

    // The keyboard of the image's model listed, the server offering the image of `identity`, and the
    // firmware dialog open with the keyboard's row.
    UpdateFirmwareInfoItem *offeredByServer(ServerImage &server, Session &session,
                                            const std::string &identity)
    {
        const fw::Identity offered = fw::Identity::parse(identity);
        if (!server.publish(fw::kLayout256, identity) ||
            !startSession(session, QString::fromStdString(offered.modelId)))
            return nullptr;
        server.use(session);
        return checkAndOpen(session, QString::fromStdString(offered.version));
    }

    // A sound image (its CRC holds) that nobody signed, where the checked one of the model lies in the
    // download folder. `identity`: that of the checked image; the forged one claims another version.
    static bool plantForgedImage(const std::string &identity = "TVL32,0068,KB,TOVREL,TK68HE,V1.31")
    {
        const std::string model = fw::Identity::parse(identity).modelId;
        return tovrel::test::writeFile(
            downloadFolder() + QStringLiteral("/%1.bin").arg(QString::fromStdString(model)),
            tovrel::test::firmwareImage(fw::kLayout256, identity.substr(0, identity.rfind(',')) + ",V6.66"));
    }

    // The keyboard back in normal mode with `version`.
    static bool runsVersion(VirtualKeyboardProcess &keyboard, const QString &version)
    {
        return tovrel::test::waitUntil(
            [&] {
                return !keyboard.info().value(QStringLiteral("bootloader")).toBool(true) &&
                       keyboard.dumpState().value(QStringLiteral("firmwareVersion")).toString() == version;
            },
            kUpgradeMs);
    }

    // Update on `row` is refused: the keyboard got no enter-upgrade report, stays in its normal mode and
    // listed, the row is ready again and the user is told (`shot`: pictures of the screen then).
    static void refusedWithoutLeaving(Session &session, UpdateFirmwareInfoItem *row, const QString &shot = {})
    {
        DUpdateFirmwareDia *dialog = session.firmware->dialog();
        QSignalSpy failed(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
        // As a user's click, on the dialog once it is on the screen.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(dialog), kListedMs);
        pressUpdate(row);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kUpgradeMs);
        QMessageBox *told = dialog->findChild<QMessageBox *>(QStringLiteral("firmwareImageRefused"));
        QVERIFY(told);
        QVERIFY(told->text().startsWith(QLatin1String("The firmware update for ")));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(told), kListedMs);
        saveScreen(shot, told);
        QCOMPARE(session.enterUpgradeReports(), 0);
        QVERIFY(session.isListed());
        QVERIFY(!row->isUpdateClicked());
        QVERIFY(!showsComplete(row));
        told->close();
        QCOMPARE(session.keyboard.protocolErrors(), 0);
    }

    // The next Update writes `version`, after one enter-upgrade report.
    static void writtenOnTheNextPress(Session &session, UpdateFirmwareInfoItem *row, const QString &version)
    {
        QSignalSpy succeeded(session.firmware->dialog(), &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
        pressUpdate(row);
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.size(), 1, kUpgradeMs);
        QVERIFY(showsComplete(row));
        QVERIFY(runsVersion(session.keyboard, version));
        QCOMPARE(session.enterUpgradeReports(), 1);
        QCOMPARE(session.keyboard.protocolErrors(), 0);
    }

private slots:
    void initTestCase()
    {
        m_folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(m_folder));
    }

    void init()
    {
        if (!m_share.takeNext())
            QSKIP("a case of another part of this test's run");
    }

    void libraryRefusesUnsoundImagesBeforeWriting_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("expectedSize");
        QTest::addColumn<int>("result");
        const QByteArray sound = tovrel::test::firmwareImage(fw::kLayout512, "TVL32,0104,KB,TOVREL,TK104,V1.05");
        QByteArray corrupt = sound;
        corrupt[300000] = static_cast<char>(corrupt[300000] ^ 0x01);
        QTest::newRow("corrupt") << corrupt << 0x80000 << TOVREL_FW_BAD_IMAGE;
        QTest::newRow("truncated") << sound.left(0x60000) << 0x80000 << TOVREL_FW_WRONG_SIZE;
        QTest::newRow("another model")
            << tovrel::test::firmwareImage(fw::kLayout512, "TVL32,0068,KB,TOVREL,TK68HE,V9.99") << 0x80000
            << TOVREL_FW_WRONG_MODEL;
        QTest::newRow("not the size asked for") << sound << 0x40000 << TOVREL_FW_WRONG_SIZE;
        QTest::newRow("no image") << QByteArray() << 0x80000 << TOVREL_FW_NO_IMAGE;
    }
    void libraryRefusesUnsoundImagesBeforeWriting()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, expectedSize);
        QFETCH(int, result);
        VirtualKeyboardProcess keyboard;
        QVERIFY2(keyboard.start(QStringLiteral("TK104"), QString(), m_folder), qPrintable(keyboard.errorString()));
        QVERIFY(keyboard.enterBootloader());
        const QString path = tovrel::test::makeScratchDir(QStringLiteral("images")) + QStringLiteral("/TK104.bin");
        if (!image.isEmpty())
            QVERIFY(tovrel::test::writeFile(path, image));
        const int handle = CTovrelHid_OpenPath(keyboard.devicePath().toLatin1().constData());
        QVERIFY(handle > 0);
        QCOMPARE(CTovrelHid_FirmwareUpgrade(handle, QFile::encodeName(path).constData(), expectedSize, 0, 0,
                                            &recordProgress),
                 result);
        CTovrelHid_Close(handle);
        const QJsonObject stats = bootloaderStats(keyboard);
        QCOMPARE(stats.value(QStringLiteral("begins")).toInt(-1), 0);
        QCOMPARE(stats.value(QStringLiteral("dataPackets")).toInt(-1), 0);
        QVERIFY(keyboard.info().value(QStringLiteral("bootloader")).toBool());
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    void libraryWritesASoundImage()
    {
        VirtualKeyboardProcess keyboard;
        QVERIFY2(keyboard.start(QStringLiteral("TK68HE"), QString(), m_folder), qPrintable(keyboard.errorString()));
        QVERIFY(keyboard.enterBootloader());
        std::list<std::string> bootloaders;
        CTovrelHid_GetBootloaderList(&bootloaders);
        QCOMPARE(bootloaders, std::list<std::string>{keyboard.devicePath().toStdString()});
        const QString path = tovrel::test::makeScratchDir(QStringLiteral("images")) + QStringLiteral("/TK68HE.bin");
        QVERIFY(tovrel::test::writeFile(
            path, tovrel::test::firmwareImage(fw::kLayout256, "TVL32,0068,KB,TOVREL,TK68HE,V1.31")));
        const int handle = CTovrelHid_OpenPath(keyboard.devicePath().toLatin1().constData());
        QVERIFY(handle > 0);
        g_progress.clear();
        QCOMPARE(CTovrelHid_FirmwareUpgrade(handle, QFile::encodeName(path).constData(), 0x40000, 0, 0, &recordProgress),
                 TOVREL_FW_OK);
        CTovrelHid_Close(handle);
        QVERIFY(!g_progress.isEmpty());
        QCOMPARE(g_progress.first(), qMakePair(0x40000, 0));
        QCOMPARE(g_progress.last(), qMakePair(0x40000, 0x40000));
        for (int i = 1; i < g_progress.size(); ++i)
            QVERIFY(g_progress[i].second > g_progress[i - 1].second);
        QVERIFY(runsVersion(keyboard, QStringLiteral("V1.31")));
        QCOMPARE(bootloaderStats(keyboard).value(QStringLiteral("flashes")).toInt(), 1);
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    void embeddedImageFromTheDialog()
    {
        Session session;
        QVERIFY(startSession(session, QStringLiteral("TK104")));
        QVERIFY(upgradeThroughTheDialog(session, QStringLiteral("V1.05"), QStringLiteral("firmware-dialog")));
        // The copy made for the device library is gone after the success.
        QVERIFY(!QFile::exists(downloadFolder() + QStringLiteral("/TK104.bin")));
        QCOMPARE(bootloaderStats(session.keyboard).value(QStringLiteral("begins")).toInt(), 1);
        // The keyboard is listed again with its new firmware, and no longer needs an upgrade.
        QVERIFY(tovrel::test::waitUntil(
            [&] {
                const QList<hidStructInfoAll> attached = session.window->devicePage()->getAttachedHidInfoMap().values();
                return attached.size() == 1 && QByteArray(attached.first().hidFirmwareVer) == "V1.05";
            },
            kListedMs));
        QVERIFY(tovrel::test::checkFirmware(*session.firmware, DFirmwareUpgradeManager::FromSettings)
                    .nothingFound());
    }

    void serverImageOverLoopbackFtp()
    {
        ServerImage server;
        QVERIFY(server.publish(fw::kLayout256, "TVL32,0068,KB,TOVREL,TK68HE,V1.31"));
        Session session;
        QVERIFY(startSession(session, QStringLiteral("TK68HE")));
        server.use(session);
        QVERIFY(upgradeThroughTheDialog(session, QStringLiteral("V1.31")));
        QVERIFY(!QFile::exists(downloadFolder() + QStringLiteral("/TK68HE.bin")));
    }

    // What goes into the keyboard is the image the release key signed, read once and checked in memory: a
    // file put in its place in the download folder between a failed attempt and its retry is never
    // written (the retry writes the checked image).
    void swappedServerImageIsNotWritten()
    {
        ServerImage server;
        Session session;
        UpdateFirmwareInfoItem *row = offeredByServer(server, session, "TVL32,0068,KB,TOVREL,TK68HE,V1.31");
        QVERIFY(row);
        Reports reports(session.firmware->dialog());
        QVERIFY(session.keyboard.commandOk(QStringLiteral("bootloader-fail 1")));
        pressUpdate(row);
        QVERIFY(reports.progress.wait(kUpgradeMs));
        QVERIFY(plantForgedImage());
        QVERIFY(reports.succeeded.wait(kUpgradeMs));
        QCOMPARE(bootloaderStats(session.keyboard).value(QStringLiteral("begins")).toInt(), 2);
        QVERIFY(runsVersion(session.keyboard, QStringLiteral("V1.31")));
        QCOMPARE(session.keyboard.protocolErrors(), 0);
    }

    // An image refused when Update is pressed sends nothing to the keyboard: no enter-upgrade report, so
    // it stays in its normal mode and listed, and the user is told. The refused file is gone, and the
    // next Update, with a sound image on the server, fetches it anew and writes it.
    void refusedImageLeavesTheKeyboardInItsNormalMode_data()
    {
        QTest::addColumn<bool>("planted");   // an unsigned file lies where the checked image was
        QTest::addColumn<QByteArray>("served"); // else: the server's image, signed, once the check is over
        QByteArray damaged = tovrel::test::firmwareImage(fw::kLayout256, "TVL32,0068,KB,TOVREL,TK68HE,V1.31");
        damaged[0x20000] = static_cast<char>(damaged[0x20000] ^ 0x01);
        QTest::newRow("unsigned file planted") << true << QByteArray();
        QTest::newRow("image of another model")
            << false << tovrel::test::firmwareImage(fw::kLayout256, "TVL32,0075,KB,TOVREL,TK75HE,V1.31");
        QTest::newRow("damaged image") << false << damaged;
    }
    void refusedImageLeavesTheKeyboardInItsNormalMode()
    {
        QFETCH(bool, planted);
        QFETCH(QByteArray, served);
        const std::string identity = "TVL32,0068,KB,TOVREL,TK68HE,V1.31";
        ServerImage server;
        Session session;
        UpdateFirmwareInfoItem *row = offeredByServer(server, session, identity);
        QVERIFY(row);
        const QString local = downloadFolder() + QStringLiteral("/TK68HE.bin");
        if (planted) {
            QVERIFY(plantForgedImage(identity));
            // With a signature beside it that holds for the image the server has: it goes with the file.
            QVERIFY(tovrel::test::writeFile(
                local + QStringLiteral(".sig"),
                server.key.sign(tovrel::test::firmwareImage(fw::kLayout256, identity))));
        } else {
            QVERIFY(QFile::remove(local));
            QVERIFY(server.replace(QStringLiteral("TK68HE"), served));
        }
        const QString tag =
            QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString shot = QStringLiteral("firmware-refused-") + tag;
        refusedWithoutLeaving(session, row, shot);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!QFile::exists(local));
        QVERIFY(!QFile::exists(local + QStringLiteral(".sig")));

        const QByteArray sound = tovrel::test::firmwareImage(fw::kLayout256, identity);
        QVERIFY(server.replace(QStringLiteral("TK68HE"), sound));
        writtenOnTheNextPress(session, row, QStringLiteral("V1.31"));
    }

    // A keyboard already in its upgrade mode (as after a cut upgrade) whose image in the download folder
    // is refused is never left waiting: the refused file is deleted, and the next Update in the dialog, or
    // the next arrival once the dialog is closed, fetches the server's image anew and writes it.
    void keyboardInItsUpgradeModeGetsAFreshImage_data()
    {
        QTest::addColumn<bool>("dialogClosed");
        QTest::newRow("Update in the open dialog") << false;
        QTest::newRow("arriving again after the dialog closed") << true;
    }
    void keyboardInItsUpgradeModeGetsAFreshImage()
    {
        QFETCH(bool, dialogClosed);
        const std::string identity = "TVL32,0068,KB,TOVREL,TK68HE,V1.31";
        ServerImage server;
        Session session;
        UpdateFirmwareInfoItem *row = offeredByServer(server, session, identity);
        QVERIFY(row);
        QVERIFY(plantForgedImage(identity));
        if (dialogClosed)
            session.firmware->onUpdateFirmwareWindowClose();
        QVERIFY(session.keyboard.enterBootloader());
        QTRY_VERIFY_WITH_TIMEOUT(session.window->devicePage()->getKeyboardLinkMap().isEmpty(), kListedMs);
        const auto told = [&session] {
            QMessageBox *box = nullptr;
            const bool shown = tovrel::test::waitUntil(
                [&] {
                    return (box = session.window->findChild<QMessageBox *>(
                                QStringLiteral("firmwareImageRefused")));
                },
                kListedMs);
            return shown ? box : nullptr;
        };
        if (dialogClosed) {
            // Its arrival met the planted file.
            QMessageBox *box = told();
            QVERIFY(box);
            QVERIFY(!QFile::exists(downloadFolder() + QStringLiteral("/TK68HE.bin")));
            QCOMPARE(bootloaderStats(session.keyboard).value(QStringLiteral("begins")).toInt(), 0);
            box->close();
            // Handed over again, as when it is plugged in once more.
            session.firmware->bootloaderArrived();
            QMessageBox *question = nullptr;
            QVERIFY(tovrel::test::waitUntil(
                [&] {
                    return (question = session.window->findChild<QMessageBox *>(
                                QStringLiteral("firmwareBootloaderQuestion")));
                },
                kListedMs));
            question->button(QMessageBox::Yes)->click();
        } else {
            Reports reports(session.firmware->dialog());
            pressUpdate(row);
            QTRY_COMPARE_WITH_TIMEOUT(reports.failed.size(), 1, kUpgradeMs);
            QVERIFY(told());
            QVERIFY(!QFile::exists(downloadFolder() + QStringLiteral("/TK68HE.bin")));
            QCOMPARE(bootloaderStats(session.keyboard).value(QStringLiteral("begins")).toInt(), 0);
            pressUpdate(row);
            QTRY_COMPARE_WITH_TIMEOUT(reports.succeeded.size(), 1, kUpgradeMs);
        }
        QVERIFY(runsVersion(session.keyboard, QStringLiteral("V1.31")));
        QCOMPARE(bootloaderStats(session.keyboard).value(QStringLiteral("flashes")).toInt(), 1);
        QCOMPARE(session.keyboard.protocolErrors(), 0);
    }

    // The chip vendor's road keeps the same rule: when its library does not take the keyboard's image
    // again at Update, the keyboard is not sent into its upgrade mode.
    void chipVendorImageRefusedBeforeTheKeyboardLeaves()
    {
        Session session;
        QVERIFY(startSession(session, QStringLiteral("TK98BT")));
        ChipVendorUpgrade::EntryPoints library = OwnChipVendorLibrary::entryPoints();
        library.loadUfwData = &loadUnlessRefused;
        g_refuseChipVendorImage = false;
        auto *firmware = new DFirmwareUpgradeManager(session.window.get(), library);
        firmware->setDevicePage(session.window->devicePage());
        QVERIFY(tovrel::test::checkFirmware(*firmware, DFirmwareUpgradeManager::FromSettings).offered());
        QCOMPARE(firmware->dialog()->rows().size(), 1);
        UpdateFirmwareInfoItem *row = firmware->dialog()->rows().first();
        QCOMPARE(row->newVersion(), QStringLiteral("V102"));
        g_refuseChipVendorImage = true;
        session.firmware = firmware;
        refusedWithoutLeaving(session, row);
        if (QTest::currentTestFailed())
            return;
        g_refuseChipVendorImage = false;
        writtenOnTheNextPress(session, row, QStringLiteral("V102"));
    }

    // With two keyboards offered, the box that refuses one keyboard's image opens above the firmware
    // dialog, is the active window, and names that keyboard, its model once, for each model that takes
    // its image from the update server.
    void refusalBoxIsOnTopAndNamesTheKeyboard_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("identity"); // of the newer image the server offers
        QTest::newRow("TK68HE") << QStringLiteral("TK68HE") << QStringLiteral("TVL32,0068,KB,TOVREL,TK68HE,V1.31");
        QTest::newRow("TK75HE") << QStringLiteral("TK75HE") << QStringLiteral("TVL32,0075,KB,TOVREL,TK75HE,V2.11");
        QTest::newRow("TK87RGB") << QStringLiteral("TK87RGB") << QStringLiteral("TVL32,0087,KB,TOVREL,TK87RGB,V1.13");
        QTest::newRow("TK61GP") << QStringLiteral("TK61GP") << QStringLiteral("TVL32,0061,KB,TOVREL,TK61GP,V1.03");
    }
    void refusalBoxIsOnTopAndNamesTheKeyboard()
    {
        QFETCH(QString, model);
        QFETCH(QString, identity);
        ServerImage server;
        QVERIFY(server.publish(fw::kLayout256, identity.toStdString()));
        VirtualKeyboardProcess other;
        QVERIFY2(other.start(QStringLiteral("TK104"), QString(), m_folder), qPrintable(other.errorString()));
        Session session;
        QVERIFY(startSession(session, model, 2));
        server.use(session);
        QVERIFY(
            tovrel::test::checkFirmware(*session.firmware, DFirmwareUpgradeManager::FromSettings).offered());
        DUpdateFirmwareDia *dialog = session.firmware->dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->rows().size(), 2);
        UpdateFirmwareInfoItem *row = nullptr;
        for (UpdateFirmwareInfoItem *candidate : dialog->rows()) {
            if (candidate->hidName() == model)
                row = candidate;
        }
        QVERIFY(row);
        const hidStructInfoAll record =
            session.window->devicePage()->getAttachedHidInfoMap().value(session.keyboard.devicePath());
        const QString product = QString::fromUtf8(record.productName);
        const QString modelName = QString::fromUtf8(record.likeName).section(QLatin1Char(' '), 0, 0);
        QVERIFY(!product.isEmpty() && !modelName.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(dialog), kListedMs);
        QVERIFY(plantForgedImage(identity.toStdString()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Firmware image .* refused: ")));
        pressUpdate(row);
        QMessageBox *told = nullptr;
        QVERIFY(tovrel::test::waitUntil(
            [&] { return (told = dialog->findChild<QMessageBox *>(QStringLiteral("firmwareImageRefused"))) != nullptr; },
            kListedMs));
        QCOMPARE(told->parentWidget(), static_cast<QWidget *>(dialog));
        QTRY_VERIFY_WITH_TIMEOUT(told->isVisible(), kListedMs);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(told), kListedMs);
        QVERIFY2(told->text().count(product) == 1 && told->text().count(modelName) == 1, qPrintable(told->text()));
        QVERIFY(!told->text().contains(QLatin1String("TK104")));
        QCOMPARE(session.keyboard.protocolErrors(), 0);
        QCOMPARE(other.protocolErrors(), 0);
    }

    void chipVendorRoad()
    {
        Session session;
        QVERIFY(startSession(session, QStringLiteral("TK98BT")));
        QVERIFY(upgradeThroughTheDialog(session, QStringLiteral("V102")));
        QCOMPARE(bootloaderStats(session.keyboard).value(QStringLiteral("begins")).toInt(), 1);
    }

    void keyboardThatKeepsFailingGetsFourAttempts()
    {
        Session session;
        QVERIFY(startSession(session, QStringLiteral("TK104")));
        QVERIFY(session.keyboard.commandOk(QStringLiteral("bootloader-fail -1")));
        UpdateFirmwareInfoItem *row = checkAndOpen(session, QStringLiteral("V1.05"));
        QVERIFY(row);
        QSignalSpy failed(session.firmware->dialog(), &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
        QSignalSpy succeeded(session.firmware->dialog(), &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
        pressUpdate(row);
        QVERIFY(failed.wait(kUpgradeMs));
        QCOMPARE(bootloaderStats(session.keyboard).value(QStringLiteral("begins")).toInt(), 4);
        QCOMPARE(bootloaderStats(session.keyboard).value(QStringLiteral("flashes")).toInt(), 0);
        QVERIFY(!showsComplete(row));
        QVERIFY(!row->isUpdateClicked());
        QCOMPARE(succeeded.size(), 0);
        QCOMPARE(failed.size(), 1);
        QVERIFY(session.keyboard.info().value(QStringLiteral("bootloader")).toBool());
        QCOMPARE(session.keyboard.protocolErrors(), 0);
    }

    // A transfer cut because the keyboard went away is told at once, and the row's Update starts the
    // keyboard again once it is back: in its bootloader mode, or with its old firmware and a new link.
    // Pressed at once as it is back, before the window linked it again, Update starts the transfer (a
    // keyboard waiting in its upgrade mode) or tells at once why not, and the next press starts it.
    void cutUpgradeStartsAgainFromTheSameDialog_data()
    {
        QTest::addColumn<bool>("backInBootloader");
        QTest::addColumn<int>("serialLateMs"); // how late the keyboard tells its serial
        QTest::addColumn<bool>("pressedAtOnce");
        QTest::newRow("back in bootloader mode") << true << 0 << false;
        QTest::newRow("back with its old firmware") << false << 0 << false;
        QTest::newRow("back with its old firmware, dialog opened before the serial was told")
            << false << 1000 << false;
        QTest::newRow("back in bootloader mode, Update pressed at once") << true << 0 << true;
        QTest::newRow("back with its old firmware, Update pressed at once") << false << 0 << true;
    }
    void cutUpgradeStartsAgainFromTheSameDialog()
    {
        QFETCH(bool, backInBootloader);
        QFETCH(int, serialLateMs);
        QFETCH(bool, pressedAtOnce);
        Session session;
        QVERIFY(startSession(session, QStringLiteral("TK104"), 1,
                             serialLateMs ? QStringLiteral("ack-delay 15 %1").arg(tovrel::test::scaledMs(serialLateMs))
                                          : QString()));
        // Longer than the failure wait below: the loss must be told without waiting for a comeback.
        session.firmware->runner()->setBootloaderWaitMs(2 * kUpgradeMs);
        QVERIFY(session.keyboard.commandOk(QStringLiteral("bootloader-unplug-at 100000")));
        UpdateFirmwareInfoItem *row = checkAndOpen(session, QStringLiteral("V1.05"));
        QVERIFY(row);
        DDeviceKeyboardLink *link = session.window->devicePage()->getKeyboardLinkMap().value(row->hidPath());
        QVERIFY(link);
        if (serialLateMs)
            QVERIFY2(link->getCurrentSN().isEmpty(), qPrintable(QStringLiteral("the serial came before the dialog; "
                                                                               "links:\n") + tovrel::test::linkMap(session.window->devicePage())));
        // Update is pressed once the keyboard told its serial, which finds it again on its return.
        QTRY_VERIFY_WITH_TIMEOUT(!link->getCurrentSN().isEmpty(), kListedMs);
        DUpdateFirmwareDia *dialog = session.firmware->dialog();
        Reports reports(dialog);
        pressUpdate(row);
        QVERIFY2(reports.failed.wait(kUpgradeMs) || tovrel::test::printSeen(session.whatItSaw()),
                 "the transfer cut by the keyboard's loss was not told");
        QVERIFY(!reports.progress.isEmpty() && reports.progress.last().first().toInt() < 100);
        QVERIFY(dialog->findChild<CbNotice *>()->text().contains(QLatin1String("keyboard was lost")));
        QVERIFY(!row->isUpdateClicked());
        QVERIFY(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->isEnabled());
        QVERIFY(!session.keyboard.info().value(QStringLiteral("plugged")).toBool(true));
        QCOMPARE(session.keyboard.dumpState().value(QStringLiteral("firmwareVersion")).toString(), QStringLiteral("V1.04"));
        saveShots(*session.window, *dialog, QStringLiteral("firmware-lost"));

        QVERIFY(backInBootloader ? session.keyboard.plug() : session.keyboard.leaveBootloader());
        // What the window held when Update was pressed, for a press that started nothing.
        QString atThePress;
        const auto press = [&] {
            atThePress = tovrel::test::linkMap(session.window->devicePage());
            pressUpdate(row);
        };
        const auto seen = [&] {
            return tovrel::test::printSeen(
                QStringLiteral("links at the press:\n%1\n%2").arg(atThePress, session.whatItSaw()));
        };
        bool started = false;
        if (pressedAtOnce) {
            // The wait for the keyboard's upgrade mode is twice this bound: an answer within it is no wait.
            const int progressBefore = reports.progress.size();
            press();
            const bool answered = tovrel::test::waitUntil(
                [&] { return reports.failed.size() > 1 || reports.progress.size() > progressBefore; },
                kUpgradeMs);
            QVERIFY2(answered || seen(),
                     "Update pressed at once neither started the transfer nor told why not");
            started = reports.failed.size() == 1;
            if (!started) {
                QVERIFY(dialog->findChild<CbNotice *>()->text().contains(QLatin1String("keyboard was lost")));
                QVERIFY(!row->isUpdateClicked());
                QVERIFY(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->isEnabled());
                QCOMPARE(session.enterUpgradeReports(), 1);
            }
        }
        if (!backInBootloader && !started) {
            // The row knows its keyboard by the serial the keyboard keeps: under another path (a real
            // keyboard's may change on its return) the row still finds it. Update is pressed once that link
            // reaches the keyboard.
            const QString serial = session.keyboard.dumpState().value(QStringLiteral("serial")).toString();
            const bool linkedAgain = tovrel::test::waitUntil(
                [&] {
                    const auto links = session.window->devicePage()->getKeyboardLinkMap();
                    return links.size() == 1 && links.first()->getCurrentSN() == serial &&
                           links.first()->reachesKeyboard();
                },
                kListedMs);
            QVERIFY2(
                linkedAgain || tovrel::test::printSeen(tovrel::test::linkMap(session.window->devicePage())),
                qPrintable(
                    QStringLiteral("no single link that reaches the keyboard of serial %1").arg(serial)));
            QCOMPARE(row->serial(), serial);
        }
        if (!started)
            press();
        QVERIFY2(!reports.succeeded.isEmpty() || reports.succeeded.wait(kUpgradeMs) || seen(),
                 "the transfer started again did not end in success");
        QVERIFY(showsComplete(row));
        QCOMPARE(reports.failed.size(), pressedAtOnce && !started ? 2 : 1);
        QVERIFY(runsVersion(session.keyboard, QStringLiteral("V1.05")));
        QCOMPARE(bootloaderStats(session.keyboard).value(QStringLiteral("flashes")).toInt(), 1);
        QCOMPARE(session.keyboard.protocolErrors(), 0);
    }

    // Update pressed right after the keyboard was plugged back, its row already on the list while its link is
    // being made (it has not told its serial yet): the press waits for that link and then sends the keyboard
    // into its upgrade mode, which writes it. A keyboard that leaves again during the wait, or never tells
    // its serial, is told lost, the latter at the press's bound; nothing is written to it.
    void updateRightAfterThePlugWaitsForTheKeyboardsLink_data()
    {
        QTest::addColumn<QString>("keyboardDoes"); // told, leaves, silent
        QTest::newRow("tells its serial late") << QStringLiteral("told");
        QTest::newRow("leaves again during the wait") << QStringLiteral("leaves");
        QTest::newRow("never tells its serial") << QStringLiteral("silent");
        QTest::newRow("pressed while the window lets the plug settle") << QStringLiteral("settling");
    }
    void updateRightAfterThePlugWaitsForTheKeyboardsLink()
    {
        QFETCH(QString, keyboardDoes);
        Session session;
        QVERIFY(startSession(session, QStringLiteral("TK104")));
        UpdateFirmwareInfoItem *row = checkAndOpen(session, QStringLiteral("V1.05"));
        QVERIFY(row);
        DDevicePage *page = session.window->devicePage();
        const QString path = session.keyboard.devicePath();
        QTRY_VERIFY_WITH_TIMEOUT(!page->getKeyboardLinkMap().value(path)->getCurrentSN().isEmpty(),
                                 kListedMs);
        QVERIFY(session.keyboard.unplug());
        QTRY_VERIFY_WITH_TIMEOUT(!page->getKeyboardLinkMap().contains(path), kListedMs);
        // The serial answer (0x15) is held back until the press fell while the link is made; or never comes.
        // A hold for a time would end on a busy machine before the window, building the keyboard's row and
        // link, let the test see the link and press.
        const QString serialAnswers =
            keyboardDoes == QLatin1String("silent") ? QStringLiteral("ack-drop 15 -1") : QStringLiteral("ack-hold 15 1");
        QVERIFY(session.keyboard.commandOk(serialAnswers));
        QVERIFY(session.keyboard.plug());
        if (keyboardDoes == QLatin1String("settling")) {
            // The press falls before the page has the keyboard's link at all.
            QTRY_VERIFY_WITH_TIMEOUT(session.window->isArrivalSettling(), kListedMs);
            QVERIFY(!page->getKeyboardLinkMap().contains(path) || page->getKeyboardLinkMap().value(path)->isBeingMade());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(page->getKeyboardLinkMap().contains(path), kListedMs);
            DDeviceKeyboardLink *link = page->getKeyboardLinkMap().value(path);
            QVERIFY2(link->isBeingMade(), qPrintable(QStringLiteral("the link was made before the press:\n") +
                                                     tovrel::test::linkMap(page)));
        }
        DUpdateFirmwareDia *dialog = session.firmware->dialog();
        Reports reports(dialog);
        QElapsedTimer sincePress;
        sincePress.start();
        pressUpdate(row);
        QVERIFY2(row->isWaitingForLink(), "the press did not wait for the keyboard's link");
        QCOMPARE(reports.failed.size(), 0);
        if (keyboardDoes == QLatin1String("told") || keyboardDoes == QLatin1String("settling")) {
            if (keyboardDoes == QLatin1String("told"))
                saveShots(*session.window, *dialog, QStringLiteral("firmware-waits-for-link"));
            QVERIFY(session.keyboard.commandOk(QStringLiteral("ack-hold 15 0")));
            QVERIFY2(reports.succeeded.wait(kUpgradeMs) || tovrel::test::printSeen(session.whatItSaw()),
                     "the keyboard waited for was not written");
            QVERIFY(showsComplete(row));
            QCOMPARE(reports.failed.size(), 0);
            QCOMPARE(session.enterUpgradeReports(), 1);
            QVERIFY(runsVersion(session.keyboard, QStringLiteral("V1.05")));
            QCOMPARE(session.keyboard.protocolErrors(), 0);
            return;
        }
        if (keyboardDoes == QLatin1String("leaves"))
            QVERIFY(session.keyboard.unplug());
        QVERIFY2(reports.failed.wait(kUpgradeMs) || tovrel::test::printSeen(session.whatItSaw()),
                 "a keyboard that did not come back was not told lost");
        const qint64 toldAfter = sincePress.elapsed();
        qInfo() << "told lost" << toldAfter << "ms after the press";
        // Gone again, it is told at once; silent, at the bound and not before.
        if (keyboardDoes == QLatin1String("silent"))
            QVERIFY2(toldAfter >= UpdateFirmwareInfoItem::kLinkWaitMs &&
                         toldAfter < UpdateFirmwareInfoItem::kLinkWaitMs + tovrel::test::scaledMs(5000),
                     qPrintable(QString::number(toldAfter)));
        else
            QVERIFY2(toldAfter < UpdateFirmwareInfoItem::kLinkWaitMs, qPrintable(QString::number(toldAfter)));
        QVERIFY(dialog->findChild<CbNotice *>()->text().contains(QLatin1String("keyboard was lost")));
        QVERIFY(!row->isWaitingForLink());
        QVERIFY(!row->isUpdateClicked());
        QVERIFY(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->isEnabled());
        QCOMPARE(session.enterUpgradeReports(), 0);
        QCOMPARE(bootloaderStats(session.keyboard).value(QStringLiteral("flashes")).toInt(), 0);
        QCOMPARE(session.keyboard.protocolErrors(), 0);
    }

    // Pulling the cable of a keyboard in bootloader mode ends the transfer on the keyboard's side too: the
    // rest of the image sent over a new connection is refused and nothing is flashed.
    // A write stopped by its caller ends before its next packet; the keyboard stays in its upgrade mode
    // with its firmware as it was, and takes the image from the start on the next write.
    void libraryStopsAWriteBeforeItsNextPacket()
    {
        VirtualKeyboardProcess keyboard;
        QVERIFY2(keyboard.start(QStringLiteral("TK68HE"), QString(), m_folder), qPrintable(keyboard.errorString()));
        const QString version = keyboard.dumpState().value(QStringLiteral("firmwareVersion")).toString();
        QVERIFY(keyboard.enterBootloader());
        const QByteArray image = tovrel::test::firmwareImage(fw::kLayout256, "TVL32,0068,KB,TOVREL,TK68HE,V1.31");
        const auto write = [&keyboard, &image](CTovrelHid_FirmwareProgress progress, int *handleOut) {
            const int handle = CTovrelHid_OpenPath(keyboard.devicePath().toLatin1().constData());
            *handleOut = handle;
            g_stopAfterFirstBytes = progress == &stopAfterFirstBytes ? handle : 0;
            const int result = CTovrelHid_FirmwareUpgradeImage(handle, reinterpret_cast<const unsigned char *>(image.constData()),
                                                               image.size(), image.size(), 0, 0, progress);
            CTovrelHid_Close(handle);
            return result;
        };
        int handle = 0;
        QCOMPARE(write(&stopAfterFirstBytes, &handle), TOVREL_FW_STOPPED);
        QVERIFY(handle > 0);
        const QString unflashed = waitsUnflashed(keyboard, version);
        QVERIFY2(unflashed.isEmpty(), qPrintable(unflashed));

        QCOMPARE(write(&recordProgress, &handle), TOVREL_FW_OK);
        QVERIFY(runsVersion(keyboard, QStringLiteral("V1.31")));
        QCOMPARE(bootloaderStats(keyboard).value(QStringLiteral("flashes")).toInt(), 1);
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    // The program ends while a keyboard's firmware is being written: the write stops instead of holding the
    // end until it is over, and the keyboard waits in its upgrade mode with its firmware as it was.
    void theEndStopsAWriteUnderWay()
    {
        Session session;
        QVERIFY(startSession(session, QStringLiteral("TK104")));
        const QString version = session.keyboard.dumpState().value(QStringLiteral("firmwareVersion")).toString();
        QVERIFY(session.keyboard.enterBootloader());
        QMessageBox *question = bootloaderQuestion(session);
        QVERIFY(question);
        // As a keyboard's USB endpoint paces them: the write takes many seconds.
        QVERIFY(session.keyboard.commandOk(QStringLiteral("pace 3")));
        question->button(QMessageBox::Yes)->click();
        QVERIFY(tovrel::test::waitUntil(
            [&] { return bootloaderStats(session.keyboard).value(QStringLiteral("begins")).toInt() > 0; }, kUpgradeMs));

        session.window->endDeviceWork();
        const QString unflashed = waitsUnflashed(session.keyboard, version);
        QVERIFY2(unflashed.isEmpty(), qPrintable(unflashed));
        QCOMPARE(session.keyboard.protocolErrors(), 0);
    }

    void unplugEndsABootloaderTransfer()
    {
        VirtualKeyboardProcess keyboard;
        QVERIFY2(keyboard.start(QStringLiteral("TK68HE"), QString(), m_folder), qPrintable(keyboard.errorString()));
        const QString version = keyboard.dumpState().value(QStringLiteral("firmwareVersion")).toString();
        QVERIFY(keyboard.enterBootloader());
        const QByteArray image = tovrel::test::firmwareImage(fw::kLayout256, "TVL32,0068,KB,TOVREL,TK68HE,V1.31");
        const auto exchange = [](int handle, const QByteArray &report) {
            return HidTestClient::write(handle, report) ? HidTestClient::readKind(handle, report.at(1)) : QByteArray();
        };
        const auto data = [&image](int offset) {
            QByteArray report = HidTestClient::report(bl::kReportId, bl::command::Data);
            putWord(&report, bl::kWordByte, static_cast<uint32_t>(offset));
            report[static_cast<int>(bl::kLengthByte)] = static_cast<char>(bl::kChunk);
            report.replace(static_cast<int>(bl::kDataStart), static_cast<int>(bl::kChunk),
                           image.mid(offset, static_cast<int>(bl::kChunk)));
            return report;
        };
        int handle = CTovrelHid_OpenPath(keyboard.devicePath().toLatin1().constData());
        QVERIFY(handle > 0);
        QByteArray begin = HidTestClient::report(bl::kReportId, bl::command::Begin);
        putWord(&begin, bl::kWordByte, static_cast<uint32_t>(image.size()));
        putWord(&begin, bl::kCrcByte,
                fw::crc32(reinterpret_cast<const uint8_t *>(image.constData()), static_cast<std::size_t>(image.size())));
        QCOMPARE(static_cast<int>(exchange(handle, begin).at(bl::kStatusByte)), int(bl::status::Ok));
        int offset = 0;
        for (; offset < 100 * static_cast<int>(bl::kChunk); offset += static_cast<int>(bl::kChunk))
            QCOMPARE(static_cast<int>(exchange(handle, data(offset)).at(bl::kStatusByte)), int(bl::status::Ok));

        QVERIFY(keyboard.unplug());
        QCOMPARE(HidTestClient::readUntilFailure(handle), -1);
        CTovrelHid_Close(handle);
        QVERIFY(keyboard.plug());
        handle = CTovrelHid_OpenPath(keyboard.devicePath().toLatin1().constData());
        QVERIFY(handle > 0);
        QCOMPARE(static_cast<int>(exchange(handle, data(offset)).at(bl::kStatusByte)), int(bl::status::OutOfOrder));
        const QByteArray finish = HidTestClient::report(bl::kReportId, bl::command::Finish);
        QCOMPARE(static_cast<int>(exchange(handle, finish).at(bl::kStatusByte)), int(bl::status::OutOfOrder));
        CTovrelHid_Close(handle);
        QCOMPARE(bootloaderStats(keyboard).value(QStringLiteral("flashes")).toInt(), 0);
        QVERIFY(keyboard.info().value(QStringLiteral("bootloader")).toBool());
        QCOMPARE(keyboard.dumpState().value(QStringLiteral("firmwareVersion")).toString(), version);
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    // The keyboard shown is upgraded while another one is attached: it leaves for its upgrade mode and the
    // other one stands in. Back with its new firmware it is shown again, unless the user picked a keyboard
    // meanwhile.
    void upgradedKeyboardIsShownAgain_data()
    {
        QTest::addColumn<bool>("userPicks");
        QTest::newRow("shown again") << false;
        QTest::newRow("the user's pick stays") << true;
    }
    void upgradedKeyboardIsShownAgain()
    {
        QFETCH(bool, userPicks);
        Session session;
        QVERIFY(startSession(session, QStringLiteral("TK104")));
        DDevicePage *page = session.window->devicePage();
        QTRY_COMPARE_WITH_TIMEOUT(page->currentHidPath(), session.keyboard.devicePath(), kListedMs);
        VirtualKeyboardProcess other;
        VirtualKeyboardProcess::Options options;
        options.model = QStringLiteral("TK87RGB");
        options.folder = m_folder;
        QVERIFY(other.start(options));
        const auto answers = [page](const QString &path) {
            const DDeviceKeyboardLink *link = page->getKeyboardLinkMap().value(path);
            return link && link->getOpenReplyFlag() && !page->isUpdatingHidDeviceList();
        };
        QTRY_VERIFY_WITH_TIMEOUT(answers(other.devicePath()), kListedMs);
        QCOMPARE(page->currentHidPath(), session.keyboard.devicePath());

        UpdateFirmwareInfoItem *row = checkAndOpen(session, QStringLiteral("V1.05"));
        QVERIFY(row);
        pressUpdate(row);
        QTRY_COMPARE_WITH_TIMEOUT(page->currentHidPath(), other.devicePath(), kUpgradeMs);
        if (userPicks) {
            // The dialog closed during the upgrade, and a click on the keyboard shown.
            QTest::mouseClick(
                session.firmware->dialog()->findChild<QPushButton *>(QStringLiteral("pushButton_Close")),
                Qt::LeftButton);
            for (DDeviceListItem *item : page->deviceListItems()) {
                if (QString::fromLatin1(item->getHidInfo().hidPath) == other.devicePath())
                    QTest::mouseClick(item, Qt::LeftButton);
            }
        }
        QVERIFY(runsVersion(session.keyboard, QStringLiteral("V1.05")));
        QTRY_VERIFY_WITH_TIMEOUT(answers(session.keyboard.devicePath()), kUpgradeMs);
        QTRY_COMPARE_WITH_TIMEOUT(page->currentHidPath(),
                                  userPicks ? other.devicePath() : session.keyboard.devicePath(), kListedMs);
        QCOMPARE(session.keyboard.protocolErrors(), 0);
        QCOMPARE(other.protocolErrors(), 0);
    }

    // A keyboard waiting in its upgrade mode is written only once the user said Yes; no firmware dialog
    // has a row for it, so boxes show the write's progress and tell how it ended, and why when it failed.
    void unrequestedBootloaderWaitsForTheUser_data()
    {
        QTest::addColumn<QString>("keyboardDoes");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("version");
        QTest::newRow("takes the firmware")
            << QString() << QStringLiteral("Update successful") << QStringLiteral("V1.05");
        QTest::newRow("refuses every write")
            << QStringLiteral("bootloader-fail -1")
            << QStringLiteral("Update failed: the keyboard did not take the firmware "
                              "in 4 attempts. It stays in its firmware upgrade mode.")
            << QString();
        QTest::newRow("unplugged during the write")
            << QStringLiteral("bootloader-unplug-at 131072")
            << QStringLiteral(
                   "Update failed: the keyboard was lost. Once it is back in its firmware upgrade mode, "
                   "it is offered the firmware again.")
            << QString();
    }
    void unrequestedBootloaderWaitsForTheUser()
    {
        QFETCH(QString, keyboardDoes);
        QFETCH(QString, told);
        QFETCH(QString, version);
        const QString keyboardName = QStringLiteral("Tovrel TK104 RGB");
        Session session;
        QVERIFY(startSession(session, QStringLiteral("TK104")));
        QVERIFY(session.keyboard.enterBootloader());
        if (!keyboardDoes.isEmpty())
            QVERIFY(session.keyboard.commandOk(keyboardDoes));
        QMessageBox *question = bootloaderQuestion(session);
        QVERIFY(question);
        QVERIFY(question->text().contains(QLatin1String("TK104")));
        // Nothing is written while the question is open.
        QCOMPARE(bootloaderStats(session.keyboard).value(QStringLiteral("begins")).toInt(), 0);
        // What the progress box shows each time the write moves on.
        QStringList progressShown;
        connect(session.firmware->runner(), &DFirmwareUpgradeRunner::progress, this, [&] {
            if (auto *box = session.window->findChild<QMessageBox *>(QStringLiteral("firmwareWriteProgress")))
                progressShown << box->text();
        });
        question->button(QMessageBox::Yes)->click();
        QMessageBox *progress =
            session.window->findChild<QMessageBox *>(QStringLiteral("firmwareWriteProgress"));
        QVERIFY(progress);
        QCOMPARE(progress->text(),
                 keyboardName + QStringLiteral("\nUpdate progress: 0%\nIf the firmware is being "
                                               "updated, do not unplug the device!"));

        QMessageBox *result = nullptr;
        QVERIFY(tovrel::test::waitUntil(
            [&] {
                return (result =
                            session.window->findChild<QMessageBox *>(QStringLiteral("firmwareWriteResult")));
            },
            kUpgradeMs));
        QCOMPARE(result->text(), keyboardName + QLatin1Char('\n') + told);
        QVERIFY(result->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(
            !session.window->findChild<QMessageBox *>(QStringLiteral("firmwareWriteProgress")), kListedMs);
        QVERIFY2(
            std::any_of(progressShown.begin(), progressShown.end(),
                        [](const QString &text) { return !text.contains(QLatin1String("progress: 0%")); }),
            qPrintable(progressShown.join(QLatin1Char('|'))));
        if (!version.isEmpty())
            QVERIFY(runsVersion(session.keyboard, version));
        QCOMPARE(session.keyboard.protocolErrors(), 0);
    }

    // The question to a keyboard waiting in its upgrade mode ends when the keyboard leaves that mode: it
    // says so in place of its question, or, answered before the window heard of it, in a box of its own.
    // The answer counts for nothing (nothing is written, nothing waits for the keyboard), and once back in
    // that mode the keyboard is asked anew.
    void upgradeModeQuestionEndsWhenTheKeyboardLeavesThatMode_data()
    {
        QTest::addColumn<bool>("answeredFirst");
        QTest::newRow("left while the question is open") << false;
        QTest::newRow("Yes pressed before the window heard") << true;
    }
    void upgradeModeQuestionEndsWhenTheKeyboardLeavesThatMode()
    {
        QFETCH(bool, answeredFirst);
        const QString gone = QStringLiteral(
            "Tovrel TK104 RGB is no longer waiting in its firmware upgrade mode; nothing was written to it.");
        Session session;
        QVERIFY(startSession(session, QStringLiteral("TK104")));
        const auto shownBox = [&session](const QString &text) {
            QMessageBox *found = nullptr;
            tovrel::test::waitUntil(
                [&] {
                    for (QMessageBox *box : session.window->findChildren<QMessageBox *>(
                             QStringLiteral("firmwareBootloaderQuestion"))) {
                        if (box->isVisible() && box->text().contains(text))
                            found = box;
                    }
                    return found != nullptr;
                },
                kListedMs);
            return found;
        };
        QVERIFY(session.keyboard.enterBootloader());
        QPointer<QMessageBox> question = shownBox(QStringLiteral("Write firmware V1.05 into it now?"));
        QVERIFY(question);
        QMessageBox *told = nullptr;
        if (answeredFirst) {
            // The command returns once the keyboard is back in its normal mode; the window has not turned its
            // events since, so it has not heard.
            QVERIFY(session.keyboard.commandOk(QStringLiteral("leave-bootloader")));
            question->button(QMessageBox::Yes)->click();
            told = shownBox(gone);
            QVERIFY2(told, qPrintable(question ? question->text() : QStringLiteral("(the question closed)")));
            QVERIFY(session.keyboard.refreshInfo());
        } else {
            QVERIFY(session.keyboard.leaveBootloader());
            QTRY_COMPARE_WITH_TIMEOUT(question->text(), gone, kListedMs);
            told = question;
        }
        QCOMPARE(told->buttons().size(), 1);
        QCOMPARE(told->standardButton(told->buttons().first()), QMessageBox::Ok);
        saveScreen(QStringLiteral("upgrade-mode-left-") + QLatin1String(answeredFirst ? "answered" : "open"), told);
        told->button(QMessageBox::Ok)->click();
        QTRY_VERIFY_WITH_TIMEOUT(session.isListed(), kListedMs);
        QCOMPARE(bootloaderStats(session.keyboard).value(QStringLiteral("begins")).toInt(), 0);
        QVERIFY(!session.firmware->runner()->hasRequest());
        // Back in its upgrade mode, it is asked anew.
        QVERIFY(session.keyboard.enterBootloader());
        QMessageBox *again = shownBox(QStringLiteral("Write firmware V1.05 into it now?"));
        QVERIFY(again);
        again->button(QMessageBox::No)->click();
        QCOMPARE(bootloaderStats(session.keyboard).value(QStringLiteral("begins")).toInt(), 0);
        QCOMPARE(session.keyboard.protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestFirmwareUpgrade)
#include "tst_firmwareupgrade.moc"
