#include "app/ddatamanager.h"
#include "firmwarecheckanswer.h"
#include "firmwaretestsupport.h"
#include "ftpserverprocess.h"
#include "platform/network/fakenetworkstate.h"
#include "testmain.h"
#include "testreleasekey.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/firmware/dfirmwaredownload.h"
#include "ui/mainwidget/firmware/dfirmwareupgrademanager.h"
#include "ui/mainwidget/firmware/dupdatefirmwaredia.h"
#include "ui/mainwidget/firmware/updatefirmwareinfoitem.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>
#include <memory>

namespace fw = tovrel::sdk::firmware;
using tovrel::platform::FakeNetworkState;
using tovrel::platform::NetworkState;
using tovrel::test::FtpServerProcess;
using tovrel::test::VirtualKeyboardProcess;

namespace {
constexpr int kCheckMs = 60000; // listing, probe, version file, 1 s pause, firmware check, 1 s pause

QString downloadFolder()
{
    return DDataManager::instance()->getDownloadDirPath();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Firmware images from the update server: they come from the server the probe chose, and only signed by
// the release key.
class TestFirmwareServer : public QObject
{
    Q_OBJECT
private:
    QString m_root;
    QString m_keyboards;
    FtpServerProcess m_server;
    FtpServerProcess::Options m_options;
    tovrel::test::TestReleaseKey m_key;
    tovrel::test::TestReleaseKey m_stranger;
    const QByteArray m_image = tovrel::test::firmwareImage(fw::kLayout256, "TVL32,0068,KB,TOVREL,TK68HE,V1.31");

    QString onServer(const QString &name) const { return m_root + QStringLiteral("/FirmwareKB/") + name; }

    // An image on the server with the signature `signature` beside it (none when empty).
    void publish(const QString &name, const QByteArray &image, const QByteArray &signature)
    {
        QVERIFY(tovrel::test::writeFile(onServer(name), image));
        QFile::remove(onServer(name) + QStringLiteral(".sig"));
        if (!signature.isEmpty())
            QVERIFY(tovrel::test::writeFile(onServer(name) + QStringLiteral(".sig"), signature));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_key.isValid() && m_stranger.isValid());
        NetworkState::install(std::make_unique<FakeNetworkState>(NetworkState::Probe::Online));
        m_keyboards = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(m_keyboards));
        m_root = tovrel::test::makeScratchDir(QStringLiteral("server"));
        m_options.root = m_root;
        QVERIFY2(m_server.start(m_options), qPrintable(m_server.errorString()));
        // The first endpoint does not answer; the second is the test's server.
        FtpServerProcess::configureEndpoints(FtpServerProcess::unreachableUrl(), m_server.url(), m_options);
        DDataManager *hub = DDataManager::instance();
        QVERIFY(hub->isSupportAppOnLineUpgrade());
        QVERIFY(m_key.install(tovrel::test::makeScratchDir(QStringLiteral("key"))));
        // The version file offers nothing newer, so the firmware check follows the version check.
        QVERIFY(tovrel::test::writeFile(m_root + QStringLiteral("/TovrelUIV2/") + hub->getEditionCode() +
                                            QStringLiteral("/VersionInfo.ini"),
                                        "[" + hub->getEditionCode().toUtf8() + "]\r\nVersion=" +
                                            hub->getCurrentAppVersion().toUtf8() + "\r\n"));
        publish(QStringLiteral("TK68HE.bin"), m_image, m_key.sign(m_image));
        QVERIFY(tovrel::test::waitUntil([hub] { return hub->isInternetConnected(); }, 20000));
    }

    // The whole road as the program runs it: the keyboard is listed, the probe finds only the second
    // server, the version check and then the firmware check run, and the image comes from that server.
    void theImageComesFromTheServerTheProbeChose()
    {
        VirtualKeyboardProcess keyboard;
        QVERIFY2(keyboard.start(QStringLiteral("TK68HE"), QString(), m_keyboards), qPrintable(keyboard.errorString()));
        DMainWidget window;
        window.show();
        DFirmwareUpgradeManager *firmware = window.firmwareManager();
        QVERIFY(tovrel::test::waitUntil([&] { return firmware->dialog() != nullptr; }, kCheckMs));
        const QList<UpdateFirmwareInfoItem *> rows = firmware->dialog()->rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first()->newVersion(), QStringLiteral("V1.31"));
        ftpServerInfo record;
        DDataManager::instance()->getFtpServerInfo(&record);
        QCOMPARE(record.serverIndex, 1);
        QCOMPARE(readFile(downloadFolder() + QStringLiteral("/TK68HE.bin")), m_image);
        firmware->onUpdateFirmwareWindowClose();

        // The server's image loses its signature: the next check refuses it, deletes it and says so.
        publish(QStringLiteral("TK68HE.bin"), m_image, m_stranger.sign(m_image));
        QVERIFY(tovrel::test::checkFirmware(*firmware, DFirmwareUpgradeManager::FromSettings).nothingFound());
        QVERIFY(!QFile::exists(downloadFolder() + QStringLiteral("/TK68HE.bin")));
        auto *told = window.findChild<QMessageBox *>(QStringLiteral("firmwareImageRefused"));
        QVERIFY(told);
        QCOMPARE(told->text(), QStringLiteral("The firmware update for Tovrel TK68 HE could not be verified"));
        const QString shots = qEnvironmentVariable("TOVREL_SHOT_DIR");
        if (!shots.isEmpty()) {
            QVERIFY(tovrel::test::waitUntil([&] { return told->isVisible(); }, 10000));
            for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
                window.resize(size);
                QCoreApplication::processEvents();
                QImage shot = window.grab().toImage();
                QPainter painter(&shot);
                painter.fillRect(shot.rect(), QColor(10, 10, 10, 100));
                const QImage box = told->grab().toImage();
                painter.drawImage((size.width() - box.width()) / 2, (size.height() - box.height()) / 2, box);
                painter.end();
                shot.save(QStringLiteral("%1/firmware-refused-%2x%3.png").arg(shots).arg(size.width()).arg(size.height()));
            }
        }
        told->close();
        QCOMPARE(keyboard.protocolErrors(), 0);
        publish(QStringLiteral("TK68HE.bin"), m_image, m_key.sign(m_image));
    }

    // Only an image the release key signed, and no larger than an image can be, is kept; anything else is
    // deleted (also an older file of that name, and what lies beside it) and reported as refused.
    void onlySignedImagesAreKept()
    {
        struct Case
        {
            const char *name;
            QByteArray image, signature; // empty signature: none on the server
            bool kept;
            bool refused;
        };
        const QByteArray larger = m_image + QByteArray(1, '\0');
        const QByteArray other = tovrel::test::firmwareImage(fw::kLayout256, "TVL32,0068,KB,TOVREL,TK68HE,V1.32");
        const Case cases[] = {
            {"Good.bin", m_image, m_key.sign(m_image), true, false},
            {"Unsigned.bin", m_image, {}, false, true},
            {"Foreign.bin", m_image, m_stranger.sign(m_image), false, true},
            {"SignatureOfAnother.bin", m_image, m_key.sign(other), false, true},
            {"TooLarge.bin", larger, m_key.sign(larger), false, true},
        };
        DDataManager::instance()->setFtpServerInfo(1, m_server.url().toLatin1().constData(),
                                                   m_options.user.toLatin1().constData(),
                                                   m_options.password.toLatin1().constData());
        QStringList refused;
        const DFirmwareDownload download(
            downloadFolder(), [] { return DUpdateFailure::Cause::None; },
            [&](const QString &name) { refused << name; });
        for (const Case &c : cases) {
            const QString name = QLatin1String(c.name);
            publish(name, c.image, c.signature);
            const QString local = downloadFolder() + QLatin1Char('/') + name;
            QVERIFY(tovrel::test::writeFile(local, "an older file"));
            // A signature planted beside a file that is refused must not outlive it either, nor a checksum
            // or the partial files a run cut off in a transfer leaves.
            if (c.refused) {
                QVERIFY(tovrel::test::writeFile(local + QStringLiteral(".sig"), m_key.sign(c.image)));
                for (const char *suffix :
                     {".sha256", ".part", ".sig.part", ".unverified", ".unverified.part"})
                    QVERIFY(tovrel::test::writeFile(local + QLatin1String(suffix), "left behind"));
            }
            QCOMPARE(download(name), c.kept);
            QCOMPARE(readFile(local), c.kept ? c.image : QByteArray());
            QVERIFY2(QFile::exists(local) == c.kept, c.name);
            QCOMPARE(refused.contains(name), c.refused);
            QVERIFY(QDir(downloadFolder()).entryList({name + QStringLiteral(".*")}).isEmpty());
        }
        // Missing on the server: a failed download, not a refused image.
        QVERIFY(!download(QStringLiteral("Absent.bin")));
        QVERIFY(!refused.contains(QStringLiteral("Absent.bin")));
    }

    void cleanupTestCase()
    {
        m_server.stop();
    }
};

TOVREL_TEST_MAIN(TestFirmwareServer)
#include "tst_firmwareserver.moc"
