#include "app/ddatamanager.h"
#include "caseshare.h"
#include "app/qtlinguist.h"
#include "firmwaretestsupport.h"
#include "ftpserverprocess.h"
#include "platform/network/fakenetworkstate.h"
#include "programrun.h"
#include "programupdateserver.h"
#include "screenshot.h"
#include "testenvironment.h"
#include "testmain.h"
#include "testreleasekey.h"
#include "timefactor.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/firmware/dfirmwareupgrademanager.h"
#include "ui/mainwidget/firmware/dupdatefirmwaredia.h"
#include "ui/mainwidget/firmware/updatefirmwareinfoitem.h"
#include "ui/mainwidget/settings/dsettingsdia.h"
#include "ui/widgets/cbnotice.h"
#include "update/donlineversioncheck.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace fw = tovrel::sdk::firmware;
using tovrel::platform::FakeNetworkState;
using tovrel::platform::NetworkState;
using tovrel::test::FtpServerProcess;
using tovrel::test::VirtualKeyboardProcess;

namespace {
// Bounds of failures only: listing keyboards, the start's checks, and a road against a server that holds
// it (a trickling transfer is given up 15 s after it fell below its rate).
constexpr int kListedMs = 30000;
constexpr int kServerMs = 30000;
constexpr int kHeldMs = 60000;
// The longest the window may leave its events waiting while a road waits for the server, counted in the
// window's thread's own time (see GapMeter): well below the 5 s a silent server and the 15 s a trickling one
// held it for, and well above what the road itself costs. The road's own waits on the window's thread are
// the bootloader's identity question, which the device library bounds at 1 s (it took 0 to 8 ms there), and
// the box it opens. Counted in time on the clock, the gaps grew with the machine's load: 2.25 s once in a
// sanitizer build beside other work, and up to 1.4 s here beside twelve busy loops while the window built a
// keyboard's pages, all of it work of the window's own stretched by the time it stood ready for a processor;
// and 1.6 s beside twenty busy loops of waits for the X server while it stood ready (see GapMeter).
// The 3.6 s once seen on the arrival were measured across the test's own blocking questions to the virtual
// keyboard while it switched to its upgrade mode as well; the test's own work is not counted.
constexpr qint64 kLongestGapMs = 1500;
// What the test's own servers live at most: a road that waits for them on the window's thread is let go.
constexpr int kServerLifetimeSeconds = 90;
// The trickle: far below the rate a transfer must keep, so it is given up as cut off.
constexpr int kTrickleBytesPerSecond = 200;
const QString kModel = QStringLiteral("TK68HE");

QString downloadFolder()
{
    return DDataManager::instance()->getDownloadDirPath();
}

// The time a process's threads stood ready for a processor, in ns, summed; 0 where the kernel keeps none.
// `named`: only the threads of these names (all when empty).
qint64 readyTimeOf(const QString &process, const QStringList &named = {})
{
    qint64 ready = 0;
    const QString tasks = QStringLiteral("/proc/%1/task/").arg(process);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks + task + QStringLiteral("/comm"));
        if (!named.isEmpty() && (!name.open(QIODevice::ReadOnly) ||
                                 !named.contains(QString::fromLatin1(name.readAll().trimmed()))))
            continue;
        QFile file(tasks + task + QStringLiteral("/schedstat"));
        if (file.open(QIODevice::ReadOnly))
            ready += file.readAll().simplified().split(' ').value(1).toLongLong();
    }
    return ready;
}

// The X server this process talks to: the peer of its sockets whose process is an X server. Empty without
// one (no display, another platform).
QString xServerProcess()
{
    const QString fds = QStringLiteral("/proc/self/fd");
    for (const QString &fd : QDir(fds).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const QByteArray path = QFile::encodeName(fds + QLatin1Char('/') + fd);
        if (readlink(path.constData(), target, sizeof target - 1) <= 0 || qstrncmp(target, "socket:", 7) != 0)
            continue;
        ucred peer{};
        socklen_t size = sizeof peer;
        if (getsockopt(fd.toInt(), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.pid <= 0)
            continue;
        QFile name(QStringLiteral("/proc/%1/comm").arg(peer.pid));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed().startsWith('X'))
            return QString::number(peer.pid);
    }
    return {};
}

// How long the window's thread left its events waiting: a timer on it every 50 ms, the largest distance
// between two of its turns recorded. A gap counts what the thread did meanwhile, ran or waited, and not
// what the machine's other work made of it: the time the thread stood ready while others had the
// processors, and the part of its waits that its peers stood ready. The window's thread waits for its peers
// as part of its ordinary work: for the X server on every round trip (a widget shown asks it where the
// pointer is), and for Qt's threads that read the X connection and the session bus; on a busy machine
// those waits grew to 1.6 s beside twenty busy loops, each a wait for a process or thread that stood
// ready. The program's other threads are no such peers: their time ready would hide a road that waits on
// the window's thread for one of them. A road that waits for the update server on the window's thread waits as long on a calm machine,
// with no peer ready meanwhile. The kernel keeps each thread's time on a processor and time ready for one.
// The thread's running counts at this build's pace: the sanitizers stretch it by their time factor
// (timefactor.h, 3), not its waits for the server.
class GapMeter
{
public:
    GapMeter()
    {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { noteGap(); });
    }
    void start()
    {
        m_longest = Gap();
        m_xServer = xServerProcess();
        m_road.start();
        restart();
        m_timer.start();
    }
    qint64 stop()
    {
        m_timer.stop();
        noteGap();
        return m_longest.ownMs;
    }
    // What a failed bound tells: the longest gap, where on the road it ended, and what it was made of.
    QString told() const
    {
        return QStringLiteral(
                   "the window's events waited %1 ms of the window's thread's own time, until %2 ms "
                   "into the road (bound %3 ms); the gap lasted %4 ms, of which the thread ran %5 ms "
                   "(time factor %6), stood ready for a processor %7 ms and waited %8 ms, while its "
                   "peers (the X server%9, Qt's X and session bus threads) stood ready %10 ms")
            .arg(m_longest.ownMs)
            .arg(m_longest.endMs)
            .arg(kLongestGapMs)
            .arg(m_longest.wallMs)
            .arg(m_longest.ranMs)
            .arg(tovrel::test::timeFactor())
            .arg(m_longest.readyMs)
            .arg(m_longest.waitedMs)
            .arg(m_xServer.isEmpty() ? QStringLiteral(": none found") : QStringLiteral(" ") + m_xServer)
            .arg(m_longest.peersReadyMs);
    }
    // The test's own work meanwhile (a picture of the screen, a question to the keyboard) is no wait of
    // the road: its time is not counted.
    template <typename Work>
    void aside(Work work)
    {
        noteGap();
        work();
        restart();
    }

private:
    struct Gap
    {
        qint64 ownMs = 0; // ran, at this build's pace, or waited while no peer stood ready
        qint64 wallMs = 0;
        qint64 ranMs = 0;
        qint64 readyMs = 0; // runnable, but another thread had the processor
        qint64 waitedMs = 0;
        qint64 peersReadyMs = 0;
        qint64 endMs = 0;
    };
    struct Times
    {
        qint64 ran = -1; // ns; -1 where the kernel keeps none
        qint64 ready = -1;
        qint64 peersReady = 0;
    };
    // This thread's time on a processor and time ready for one, and its peers' time ready.
    Times times() const
    {
        QFile file(QStringLiteral("/proc/thread-self/schedstat"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QList<QByteArray> fields = file.readAll().simplified().split(' ');
        bool ran = false;
        bool ready = false;
        Times now{fields.value(0).toLongLong(&ran), fields.value(1).toLongLong(&ready), 0};
        if (!ran || !ready)
            return {};
        // Qt's threads that read the X connection and the session bus for the window's thread.
        now.peersReady = readyTimeOf(QStringLiteral("self"),
                                     {QStringLiteral("QXcbEventQueue"), QStringLiteral("QDBusConnection")});
        if (!m_xServer.isEmpty())
            now.peersReady += readyTimeOf(m_xServer);
        return now;
    }
    void restart()
    {
        m_since.start();
        m_times = times();
    }
    void noteGap()
    {
        Gap gap;
        gap.wallMs = m_since.elapsed();
        const Times now = times();
        const bool known = now.ran >= 0 && m_times.ran >= 0;
        gap.ranMs = known ? (now.ran - m_times.ran) / 1000000 : gap.wallMs;
        gap.readyMs = known ? (now.ready - m_times.ready) / 1000000 : 0;
        gap.waitedMs = qMax<qint64>(0, gap.wallMs - gap.ranMs - gap.readyMs);
        gap.peersReadyMs = known ? (now.peersReady - m_times.peersReady) / 1000000 : 0;
        gap.ownMs = gap.ranMs / tovrel::test::timeFactor() + qMax<qint64>(0, gap.waitedMs - gap.peersReadyMs);
        gap.endMs = m_road.elapsed();
        restart();
        if (gap.ownMs > m_longest.ownMs)
            m_longest = gap;
    }

    QTimer m_timer;
    QElapsedTimer m_road;
    QElapsedTimer m_since;
    QString m_xServer;
    Times m_times;
    Gap m_longest;
};

template <typename T>
T *shownChild(QObject &parent, const char *name)
{
    for (T *found : parent.findChildren<T *>(QLatin1String(name))) {
        if (found->isVisible())
            return found;
    }
    return nullptr;
}
} // namespace

// The firmware roads while the update server holds them (it accepts and never answers, or trickles): the
// window answers throughout, shows how far the road is, and each road ends with the cause; a keyboard the
// check could not fetch an image for is named in the dialog beside the one it offers.
class TestFirmwareRoadsWait : public QObject
{
    Q_OBJECT
private:
    // Refusing: lists each image, hands out its signature and answers its size, and refuses the image itself.
    enum class Server { Up, Away, Silent, Trickle, RefusingLogin, NoImages, Refusing };
    enum class Road { StartsCheck, SettingsCheck, DialogsUpdate, Arrival };

    QtLinguist m_linguist{tovrel::test::binDir() + QStringLiteral("/translation")};
    tovrel::test::ProgramUpdateServer m_update;
    tovrel::test::TestReleaseKey m_key;
    tovrel::test::CaseShare m_share;

    struct Run : tovrel::test::ProgramRun
    {
        DFirmwareUpgradeManager *firmware() const { return window->firmwareManager(); }
    };

    void serve(Server how)
    {
        m_update.server.stop();
        const QString images = m_update.root + QStringLiteral("/FirmwareKB");
        const QString hidden = m_update.root + QStringLiteral("/hidden");
        if (how == Server::NoImages)
            QVERIFY(QDir().rename(images, hidden));
        else if (QDir(hidden).exists())
            QVERIFY(QDir().rename(hidden, images));
        if (how == Server::Away)
            return;
        FtpServerProcess::Options options = m_update.options;
        options.logCommands = false;
        options.silent = how == Server::Silent;
        options.rateLimit = how == Server::Trickle ? kTrickleBytesPerSecond : 0;
        if (how == Server::RefusingLogin)
            options.password = QStringLiteral("another-password");
        if (how == Server::Refusing)
            options.refusedDownloads = QStringList{QStringLiteral("TK68HE.bin"), QStringLiteral("TK75HE.bin")};
        if (how == Server::Silent || how == Server::Trickle)
            options.lifetimeSeconds = kServerLifetimeSeconds;
        QVERIFY2(m_update.server.start(options), qPrintable(m_update.server.errorString()));
    }

    void publishImage(const std::string &identity)
    {
        const QByteArray image = tovrel::test::firmwareImage(fw::kLayout256, identity);
        const QString path =
            m_update.root + QStringLiteral("/FirmwareKB/%1.bin")
                                .arg(QString::fromStdString(fw::Identity::parse(identity).modelId));
        QVERIFY(tovrel::test::writeFile(path, image));
        QVERIFY(tovrel::test::writeFile(path + QStringLiteral(".sig"), m_key.sign(image)));
    }

    bool start(Run &run, const QStringList &models)
    {
        return run.start(m_update.keyboards, models, {}, kListedMs);
    }

    // Started with the server up: the start's check offers the keyboard; its dialog is the one returned.
    DUpdateFirmwareDia *startOffered(Run &run)
    {
        if (!start(run, {kModel}))
            return nullptr;
        tovrel::test::waitUntil(
            [&] { return run.firmware()->dialog() && run.firmware()->dialog()->isVisible(); }, kServerMs);
        return run.firmware()->dialog();
    }

    static DSettingsDia *openSettings(DMainWidget &window)
    {
        window.findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))->click();
        return window.findChild<DSettingsDia *>();
    }

    // Started without the server, the start's checks end at its version check; then the server is as `how`
    // has it and the settings' "Firmware upgrade check" is pressed. The settings are returned.
    DSettingsDia *checkFromTheSettings(Run &run, const QStringList &models, Server how)
    {
        serve(Server::Away);
        DDataManager::instance()->setFtpServerInfo(0, "", "", "");
        if (!start(run, models))
            return nullptr;
        const bool givenUp = tovrel::test::waitUntil(
            [] {
                ftpServerInfo record;
                DDataManager::instance()->getFtpServerInfo(&record);
                return record.serverIndex == 404;
            },
            kServerMs);
        if (!givenUp)
            return nullptr;
        serve(how);
        DSettingsDia *settings = openSettings(*run.window);
        if (settings)
            settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))->click();
        return settings;
    }

    // The picture's name: `what` and the data row's tag.
    static QString shotName(const QString &what)
    {
        return what + QLatin1Char('-') +
               QString::fromLatin1(QTest::currentDataTag())
                   .replace(QLatin1String(", "), QLatin1String("-"))
                   .replace(QLatin1Char(' '), QLatin1Char('-'));
    }

    // What a check against the server records as its failure.
    static DUpdateFailure::Cause failureOf(Server how)
    {
        switch (how) {
        case Server::Silent:
        case Server::Away:
            return DUpdateFailure::Cause::ServerUnreachable;
        case Server::Trickle:
            return DUpdateFailure::Cause::TransferCut;
        case Server::RefusingLogin:
            return DUpdateFailure::Cause::LoginRefused;
        case Server::Refusing:
            return DUpdateFailure::Cause::Refused;
        case Server::Up:
        case Server::NoImages:
            break;
        }
        return DUpdateFailure::Cause::None;
    }

    static QString noticeOf(QWidget *dialog)
    {
        auto *notice = dialog->findChild<CbNotice *>();
        return notice ? notice->text() : QString();
    }

    // The box that tells why no image came, once it shows (above whatever window it belongs to).
    static QMessageBox *toldBox(DMainWidget &window)
    {
        QMessageBox *box = nullptr;
        tovrel::test::waitUntil(
            [&] { return (box = shownChild<QMessageBox>(window, "firmwareImageRefused")); }, kHeldMs);
        return box;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_key.isValid());
        NetworkState::install(std::make_unique<FakeNetworkState>(NetworkState::Probe::Online));
        QVERIFY2(m_update.start(), qPrintable(m_update.server.errorString()));
        DDataManager *hub = DDataManager::instance();
        QVERIFY(hub->isSupportAppOnLineUpgrade());
        QVERIFY(m_key.install(tovrel::test::makeScratchDir(QStringLiteral("key"))));
        // The version file offers nothing newer, so the start's firmware check follows its version check.
        QVERIFY(tovrel::test::writeFile(m_update.root + QStringLiteral("/TovrelUIV2/") +
                                            hub->getEditionCode() + QStringLiteral("/VersionInfo.ini"),
                                        "[" + hub->getEditionCode().toUtf8() +
                                            "]\r\nVersion=" + hub->getCurrentAppVersion().toUtf8() + "\r\n"));
    }

    void init()
    {
        if (!m_share.takeNext())
            QSKIP("a case of another part of this test's run");
        QVERIFY(m_linguist.setLanguage(QtLinguist::English));
        serve(Server::Up);
        // Newer than the keyboards run, also after a case that served another version.
        publishImage("TVL32,0068,KB,TOVREL,TK68HE,V1.31");
        publishImage("TVL32,0075,KB,TOVREL,TK75HE,V2.11");
        QFile::remove(downloadFolder() + QStringLiteral("/TK68HE.bin"));
    }

    // Each firmware road against a server that accepts and never answers, one that trickles, and one that
    // announces the image and refuses it: the window's events never wait long, and the road ends telling
    // why no image came (a refused image is the server's failure, never an image it does not have).
    void theWindowAnswersWhileTheServerHoldsARoad_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<int>("server");
        QTest::addColumn<QString>("told");
        const QString fetchUnreachable = QStringLiteral(
            "The firmware for Tovrel TK68 HE could not be fetched: the update server cannot be reached.");
        const QString fetchCut = QStringLiteral("The firmware for Tovrel TK68 HE could not be fetched: the "
                                                "transfer from the update server was cut off.");
        const QString fetchRefused = QStringLiteral("The firmware for Tovrel TK68 HE could not be fetched: the "
                                                    "update server refused to send it.");
        const QString waiting = QStringLiteral("Tovrel TK68 HE is waiting in its firmware upgrade mode.\n%1\n"
                                               "Press \"Firmware upgrade check\" in the settings or plug the "
                                               "keyboard in again to try once more.");
        QTest::newRow("start's check, silent") << int(Road::StartsCheck) << int(Server::Silent) << QString();
        QTest::newRow("start's check, trickling")
            << int(Road::StartsCheck) << int(Server::Trickle) << QString();
        QTest::newRow("Firmware upgrade check, silent")
            << int(Road::SettingsCheck) << int(Server::Silent) << fetchUnreachable;
        QTest::newRow("Firmware upgrade check, trickling")
            << int(Road::SettingsCheck) << int(Server::Trickle) << fetchCut;
        QTest::newRow("dialog's Update, silent")
            << int(Road::DialogsUpdate) << int(Server::Silent) << fetchUnreachable;
        QTest::newRow("dialog's Update, trickling")
            << int(Road::DialogsUpdate) << int(Server::Trickle) << fetchCut;
        QTest::newRow("arrival in the upgrade mode, silent")
            << int(Road::Arrival) << int(Server::Silent) << waiting.arg(fetchUnreachable);
        QTest::newRow("arrival in the upgrade mode, trickling")
            << int(Road::Arrival) << int(Server::Trickle) << waiting.arg(fetchCut);
        QTest::newRow("start's check, refusing") << int(Road::StartsCheck) << int(Server::Refusing) << QString();
        QTest::newRow("Firmware upgrade check, refusing")
            << int(Road::SettingsCheck) << int(Server::Refusing) << fetchRefused;
        QTest::newRow("dialog's Update, refusing")
            << int(Road::DialogsUpdate) << int(Server::Refusing) << fetchRefused;
        QTest::newRow("arrival in the upgrade mode, refusing")
            << int(Road::Arrival) << int(Server::Refusing) << waiting.arg(fetchRefused);
    }
    void theWindowAnswersWhileTheServerHoldsARoad()
    {
        QFETCH(int, road);
        QFETCH(int, server);
        QFETCH(QString, told);
        Run run;
        GapMeter meter;
        if (Road(road) == Road::StartsCheck) {
            // A trickling or refusing server gives the version file in time; a silent one is put in place
            // when the version check is over, a second before the firmware check asks it.
            if (Server(server) != Server::Silent)
                serve(Server(server));
            QVERIFY(start(run, {kModel}));
            QSignalSpy finished(run.firmware(), &DFirmwareUpgradeManager::checkFinished);
            if (Server(server) == Server::Silent) {
                DOnlineVersionCheck *versionCheck = nullptr;
                QTRY_VERIFY_WITH_TIMEOUT((versionCheck = run.window->findChild<DOnlineVersionCheck *>()),
                                         kServerMs);
                QSignalSpy checked(versionCheck, &DOnlineVersionCheck::sigCheckFinished);
                QVERIFY(!versionCheck->isRunning() || checked.wait(kServerMs));
                serve(Server::Silent);
            }
            meter.start();
            QVERIFY(!finished.isEmpty() || finished.wait(kHeldMs));
            const qint64 gap = meter.stop();
            qInfo().noquote() << "Longest gap:" << meter.told();
            QVERIFY2(gap < kLongestGapMs, qPrintable(meter.told()));
            QCOMPARE(finished.first().at(1).toBool(), false);
            QCOMPARE(run.firmware()->lastCheckFailure(), failureOf(Server(server)));
            QVERIFY(!run.firmware()->dialog());
            QCOMPARE(run.keyboards.front()->protocolErrors(), 0);
            return;
        }
        DUpdateFirmwareDia *dialog = startOffered(run);
        QVERIFY(dialog);
        DMainWidget &window = *run.window;
        if (Road(road) != Road::DialogsUpdate) {
            run.firmware()->onUpdateFirmwareWindowClose();
            QTRY_VERIFY_WITH_TIMEOUT(!window.findChild<DUpdateFirmwareDia *>(), kServerMs);
        }
        // The image checked at the start is gone: every road has to fetch it.
        QVERIFY(QFile::remove(downloadFolder() + QStringLiteral("/TK68HE.bin")));
        serve(Server(server));
        if (Road(road) == Road::SettingsCheck) {
            DSettingsDia *settings = openSettings(window);
            QVERIFY(settings);
            auto *button = settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"));
            meter.start();
            button->click();
            // How far the check is shows on its button, which takes no second press meanwhile.
            QVERIFY(!button->isEnabled());
            QCOMPARE(button->text(), QStringLiteral("Asking the update server…"));
            if (Server(server) == Server::Trickle)
                QTRY_VERIFY_WITH_TIMEOUT(button->text().startsWith(QStringLiteral("Fetching the firmware: ")),
                                         kServerMs);
            meter.aside([&] {
                tovrel::test::saveScreen(shotName(QStringLiteral("check-progress")), settings);
            });
            QMessageBox *box = toldBox(window);
            QVERIFY(box);
            QCOMPARE(box->text(), told);
            meter.aside([&] { tovrel::test::saveScreen(shotName(QStringLiteral("told")), box); });
            QCOMPARE(run.firmware()->lastCheckFailure(), failureOf(Server(server)));
            QCOMPARE(noticeOf(settings), QString());
            QVERIFY(button->isEnabled());
            QCOMPARE(button->text(), QStringLiteral("Firmware upgrade check"));
        } else if (Road(road) == Road::DialogsUpdate) {
            UpdateFirmwareInfoItem *row = dialog->rows().value(0);
            QVERIFY(row);
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(dialog),
                                      kServerMs);
            meter.start();
            QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update")),
                              Qt::LeftButton);
            QMessageBox *box = toldBox(window);
            QVERIFY(box);
            QCOMPARE(box->text(), told);
            meter.aside([&] { tovrel::test::saveScreen(shotName(QStringLiteral("told")), box); });
            // Nothing went to the keyboard, and its row is ready for the next press.
            QVERIFY(!row->isUpdateClicked());
            bool waiting = true;
            meter.aside([&] {
                waiting = run.keyboards.front()->info().value(QStringLiteral("bootloader")).toBool(true);
            });
            QVERIFY(!waiting);
        } else {
            // The keyboard is told at once, and the road measured from there: the wait for the keyboard's
            // own change would block the window on the test's questions to it.
            QVERIFY(run.keyboards.front()->commandOk(QStringLiteral("bootloader")));
            meter.start();
            QMessageBox *box = toldBox(window);
            QVERIFY(box);
            QCOMPARE(box->text(), told);
        }
        const qint64 gap = meter.stop();
        qInfo().noquote() << "Longest gap:" << meter.told();
        QVERIFY2(gap < kLongestGapMs, qPrintable(meter.told()));
        QCOMPARE(run.keyboards.front()->protocolErrors(), 0);
    }

    // A keyboard waiting in its upgrade mode whose image the server holds back shows how far the fetch is;
    // the box's Cancel ends the fetch, and the keyboard waits on untold.
    void theWaitingKeyboardsFetchShowsItsProgressAndCanBeCancelled()
    {
        Run run;
        QVERIFY(startOffered(run));
        DMainWidget &window = *run.window;
        run.firmware()->onUpdateFirmwareWindowClose();
        QVERIFY(QFile::remove(downloadFolder() + QStringLiteral("/TK68HE.bin")));
        serve(Server::Trickle);
        QVERIFY(run.keyboards.front()->enterBootloader());
        QMessageBox *progress = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((progress = shownChild<QMessageBox>(window, "firmwareFetchProgress")),
                                 kServerMs);
        QVERIFY(progress->text().startsWith(
            QStringLiteral("Tovrel TK68 HE is waiting in its firmware upgrade mode.\n")));
        QTRY_VERIFY_WITH_TIMEOUT(progress->text().contains(QStringLiteral("Fetching the firmware: ")),
                                 kServerMs);
        tovrel::test::saveScreen(QStringLiteral("arrival-progress"), progress);
        GapMeter meter;
        meter.start();
        QPointer<QMessageBox> open(progress);
        progress->button(QMessageBox::Cancel)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!open, kServerMs);
        const qint64 gap = meter.stop();
        QVERIFY2(gap < kLongestGapMs, qPrintable(meter.told()));
        QVERIFY(!shownChild<QMessageBox>(window, "firmwareImageRefused"));
        QVERIFY(!shownChild<QMessageBox>(window, "firmwareBootloaderQuestion"));
    }

    // Closing the settings while their check waits for the server ends the check: no answer, no dialog,
    // and the window answers throughout.
    void closingTheSettingsEndsTheirCheck_data()
    {
        QTest::addColumn<int>("server");
        QTest::newRow("silent") << int(Server::Silent);
        QTest::newRow("trickling") << int(Server::Trickle);
    }
    void closingTheSettingsEndsTheirCheck()
    {
        QFETCH(int, server);
        Run run;
        QVERIFY(startOffered(run));
        DMainWidget &window = *run.window;
        run.firmware()->onUpdateFirmwareWindowClose();
        serve(Server(server));
        QPointer<DSettingsDia> settings = openSettings(window);
        QVERIFY(settings);
        settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))->click();
        QVERIFY(run.firmware()->isChecking());
        GapMeter meter;
        meter.start();
        QTest::mouseClick(settings->findChild<QPushButton *>(QStringLiteral("pushButton_Close")),
                          Qt::LeftButton);
        // Ended by the close itself, not later by the bounds a held transfer has.
        QVERIFY(!run.firmware()->isChecking());
        QTRY_VERIFY_WITH_TIMEOUT(!settings || !settings->isVisible(), kServerMs);
        const qint64 gap = meter.stop();
        QVERIFY2(gap < kLongestGapMs, qPrintable(meter.told()));
        QVERIFY(!run.firmware()->dialog());
    }

    // A check that offers some keyboards and could not fetch the images of others, the server failing,
    // names each one left out, with why, in the dialog under the ones it offers. A model the server has no
    // image of is the usual case: the dialog shows the rows only, and the log names the keyboards left
    // out. The offered keyboard comes first in `models`.
    void keyboardsLeftOutAreNamedWithTheirCause_data()
    {
        QTest::addColumn<QStringList>("models");
        QTest::addColumn<int>("server");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("leftOut"); // the dialog's line; empty: none
        QTest::addColumn<QString>("logged");  // what the log names of those left out
        const QStringList four{QStringLiteral("TK104"), QStringLiteral("TK75HE"), QStringLiteral("TK87RGB"),
                               QStringLiteral("TK61GP")};
        const QStringList two{QStringLiteral("TK104"), QStringLiteral("TK75HE")};
        // The server's image of the first is newer than the keyboard's; it has none of the second.
        const QStringList oneWithoutImage{QStringLiteral("TK75HE"), QStringLiteral("TK87RGB")};
        const QString away = QStringLiteral("The firmware for Tovrel TK75 HE, Tovrel TK87 RGB, Tovrel TK61 "
                                            "GamePad could not be fetched: the update server cannot be reached.");
        QTest::newRow("server away") << four << int(Server::Away) << int(QtLinguist::English) << away << away;
        const QString awayGerman = QStringLiteral(
            "Die Firmware für Tovrel TK75 HE, Tovrel TK87 RGB, Tovrel TK61 GamePad konnte nicht "
            "geladen werden: Der Update-Server ist nicht erreichbar.");
        QTest::newRow("server away, German")
            << four << int(Server::Away) << int(QtLinguist::German) << awayGerman << awayGerman;
        const QString login = QStringLiteral("The firmware for Tovrel TK75 HE could not be fetched: "
                                             "the update server refused the login.");
        QTest::newRow("login refused") << two << int(Server::RefusingLogin) << int(QtLinguist::English) << login
                                       << login;
        const QString refused = QStringLiteral("The firmware for Tovrel TK75 HE could not be fetched: "
                                               "the update server refused to send it.");
        QTest::newRow("no image on the server")
            << two << int(Server::NoImages) << int(QtLinguist::English) << QString()
            << QStringLiteral("The update server has no firmware for Tovrel TK75 HE.");
        QTest::newRow("one image newer, none of the other")
            << oneWithoutImage << int(Server::Up) << int(QtLinguist::English) << QString()
            << QStringLiteral("The update server has no firmware for Tovrel TK87 RGB.");
        QTest::newRow("one image newer, none of the other, German")
            << oneWithoutImage << int(Server::Up) << int(QtLinguist::German) << QString()
            << QStringLiteral("Der Update-Server hat keine Firmware für Tovrel TK87 RGB.");
        // The server failed the second and has no image of the third: the line names the failure only.
        QTest::newRow("one image newer, one refused, none of the third")
            << QStringList{QStringLiteral("TK104"), QStringLiteral("TK75HE"), QStringLiteral("TK87RGB")}
            << int(Server::Refusing) << int(QtLinguist::English) << refused
            << refused + QStringLiteral("\nThe update server has no firmware for Tovrel TK87 RGB.");
        const QString cut = QStringLiteral("The firmware for Tovrel TK75 HE could not be fetched: the "
                                           "transfer from the update server was cut off.");
        QTest::newRow("trickling") << two << int(Server::Trickle) << int(QtLinguist::English) << cut << cut;
    }
    void keyboardsLeftOutAreNamedWithTheirCause()
    {
        QFETCH(QStringList, models);
        QFETCH(int, server);
        QFETCH(int, language);
        QFETCH(QString, leftOut);
        QFETCH(QString, logged);
        QVERIFY(m_linguist.setLanguage(language));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("left out of the dialog: ") +
                                                            QRegularExpression::escape(logged) +
                                                            QLatin1Char('$')));
        Run run;
        QVERIFY(checkFromTheSettings(run, models, Server(server)));
        QTRY_VERIFY_WITH_TIMEOUT(run.firmware()->dialog() && run.firmware()->dialog()->isVisible(), kHeldMs);
        DUpdateFirmwareDia *dialog = run.firmware()->dialog();
        QCOMPARE(dialog->rows().size(), 1);
        QCOMPARE(dialog->rows().first()->hidName(), models.first());
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("label_LeftOut"));
        QVERIFY(label);
        tovrel::test::saveScreen(shotName(QStringLiteral("left-out")), dialog);
        if (leftOut.isEmpty()) {
            // The rows only.
            QVERIFY2(!label->isVisible(), qPrintable(label->text()));
        } else {
            QVERIFY(label->isVisible());
            QCOMPARE(label->text(), leftOut);
            // Whole inside the dialog, above its warning line.
            QVERIFY(dialog->rect().contains(QRect(label->mapTo(dialog, QPoint(0, 0)), label->size())));
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
        }
        for (const auto &keyboard : run.keyboards)
            QCOMPARE(keyboard->protocolErrors(), 0);
        run.firmware()->onUpdateFirmwareWindowClose();
    }

    // The check from the settings that offers no keyboard, because the server failed it, names each keyboard
    // it left out and why, in a box above the settings that stays until it is read: a server away, silent,
    // trickling or refusing the login. A keyboard the server has no image of is named there as a fact. No
    // fading notice that names none, no "No upgradeable devices found".
    void keyboardsLeftOutAreNamedWhenNoneIsOffered_data()
    {
        QTest::addColumn<int>("server");
        QTest::addColumn<QString>("told");
        const QString both = QStringLiteral("The firmware for Tovrel TK75 HE, Tovrel TK87 RGB could not be fetched: ");
        QTest::newRow("server away") << int(Server::Away) << both + QStringLiteral("the update server cannot be reached.");
        QTest::newRow("silent") << int(Server::Silent) << both + QStringLiteral("the update server cannot be reached.");
        // The server has an image of the first keyboard only, and holds it back.
        QTest::newRow("trickling")
            << int(Server::Trickle)
            << QStringLiteral("The firmware for Tovrel TK75 HE could not be fetched: the transfer "
                              "from the update server was cut off.\nThe update server has no "
                              "firmware for Tovrel TK87 RGB.");
        QTest::newRow("login refused") << int(Server::RefusingLogin)
                                       << both + QStringLiteral("the update server refused the login.");
        // The server announces the image of the first keyboard and refuses it.
        QTest::newRow("refusing the image")
            << int(Server::Refusing)
            << QStringLiteral("The firmware for Tovrel TK75 HE could not be fetched: the update server refused "
                              "to send it.\nThe update server has no firmware for Tovrel TK87 RGB.");
    }
    void keyboardsLeftOutAreNamedWhenNoneIsOffered()
    {
        QFETCH(int, server);
        QFETCH(QString, told);
        Run run;
        DSettingsDia *settings =
            checkFromTheSettings(run, {QStringLiteral("TK75HE"), QStringLiteral("TK87RGB")}, Server(server));
        QVERIFY(settings);
        auto *button = settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"));
        QMessageBox *box = toldBox(*run.window);
        QVERIFY(box);
        QCOMPARE(box->text(), told);
        QCOMPARE(box->parentWidget(), static_cast<QWidget *>(settings));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(box), kServerMs);
        QVERIFY(button->isEnabled());
        QCOMPARE(noticeOf(settings), QString());
        QVERIFY(!run.firmware()->dialog());
        tovrel::test::saveScreen(shotName(QStringLiteral("none-offered")), box);
        QPointer<QMessageBox> open(box);
        box->button(QMessageBox::Ok)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!open, kServerMs);
        for (const auto &keyboard : run.keyboards)
            QCOMPARE(keyboard->protocolErrors(), 0);
    }

    // A check from the settings that leaves out only keyboards the server has no image of (the usual case
    // of a model without published firmware), the others being up to date, failed nowhere: its answer is
    // the fading "No upgradeable devices found", no box; the log names the keyboards left out.
    void keyboardsTheServerHasNoImageOfAreNoFailure_data()
    {
        QTest::addColumn<int>("server");
        QTest::addColumn<QByteArray>("published");
        QTest::addColumn<QString>("leftOut");
        QTest::newRow("no image on the server")
            << int(Server::NoImages) << QByteArray()
            << QStringLiteral("The update server has no firmware for Tovrel TK75 HE, Tovrel TK87 RGB.");
        // The version the keyboard runs.
        QTest::newRow("one image not newer, none of the other")
            << int(Server::Up) << QByteArray("TVL32,0075,KB,TOVREL,TK75HE,V2.10")
            << QStringLiteral("The update server has no firmware for Tovrel TK87 RGB.");
    }
    void keyboardsTheServerHasNoImageOfAreNoFailure()
    {
        QFETCH(int, server);
        QFETCH(QByteArray, published);
        QFETCH(QString, leftOut);
        if (!published.isEmpty())
            publishImage(published.toStdString());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("offers nothing; left out: ") +
                                                            QRegularExpression::escape(leftOut)));
        Run run;
        DSettingsDia *settings =
            checkFromTheSettings(run, {QStringLiteral("TK75HE"), QStringLiteral("TK87RGB")}, Server(server));
        QVERIFY(settings);
        QTRY_COMPARE_WITH_TIMEOUT(noticeOf(settings), QStringLiteral("No upgradeable devices found"),
                                  kHeldMs);
        // The box would have opened before the notice, in the same answer.
        const QList<QMessageBox *> boxes =
            run.window->findChildren<QMessageBox *>(QStringLiteral("firmwareImageRefused"));
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0) ? boxes.value(0)->text() : QString()));
        QVERIFY(!run.firmware()->lastCheckTold());
        QCOMPARE(run.firmware()->lastCheckFailure(), DUpdateFailure::Cause::None);
        QVERIFY(!run.firmware()->dialog());
        QVERIFY(settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))->isEnabled());
        for (const auto &keyboard : run.keyboards)
            QCOMPARE(keyboard->protocolErrors(), 0);
    }

    // Started with a keyboard waiting in its upgrade mode while the server trickles: the box that tells why
    // it gets no image opens before the firmware dialog of the start's check (which offers another
    // keyboard) and stays above that dialog, where the user reads it first.
    void theWaitingKeyboardsBoxStaysAboveTheDialogOpenedLater()
    {
        serve(Server::Trickle);
        Run run;
        QVERIFY(run.start(m_update.keyboards, {QStringLiteral("TK104"), QStringLiteral("TK75HE")}, {kModel},
                          kListedMs));
        DMainWidget &window = *run.window;
        QMessageBox *box = toldBox(window);
        QVERIFY(box);
        QVERIFY2(box->text().startsWith(QStringLiteral("Tovrel TK68 HE is waiting in its firmware upgrade mode.")),
                 qPrintable(box->text()));
        QTRY_VERIFY_WITH_TIMEOUT(run.firmware()->dialog() && run.firmware()->dialog()->isVisible(), kHeldMs);
        DUpdateFirmwareDia *dialog = run.firmware()->dialog();
        QCOMPARE(dialog->rows().size(), 1);
        QCOMPARE(dialog->rows().first()->hidName(), QStringLiteral("TK104"));
        QTRY_COMPARE_WITH_TIMEOUT(box->parentWidget(), static_cast<QWidget *>(dialog), kServerMs);
        QVERIFY(box->isVisible());
        // The modal stack, not the X input focus: without a window manager the server may drop the focus a
        // closing window hands back (its request carries an older time than the focus's revert).
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), static_cast<QWidget *>(box), kServerMs);
        tovrel::test::saveScreen(QStringLiteral("waiting-box-above-dialog"), box);
        box->button(QMessageBox::Ok)->click();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), static_cast<QWidget *>(dialog), kServerMs);
        QVERIFY(dialog->isVisible());
        for (const auto &keyboard : run.keyboards)
            QCOMPARE(keyboard->protocolErrors(), 0);
        run.firmware()->onUpdateFirmwareWindowClose();
    }

    void cleanupTestCase()
    {
        serve(Server::Away);
        serve(Server::Up);
        m_update.server.stop();
    }
};

TOVREL_TEST_MAIN(TestFirmwareRoadsWait)
#include "tst_firmwareroadswait.moc"
