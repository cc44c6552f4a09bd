// The device page and its lighting engine: started with the profile's effect once a keyboard is open,
// stopped and let go of the keyboard when that keyboard leaves, and stopped with streaming ended when the
// window closes or the application's event loop ends, also when the keyboard hangs.

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "device/mainhidinterface.h"
#include "devicepagefixture.h"
#include "lightconfig.h"
#include "testmain.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

using tovrel::test::VirtualKeyboardProcess;

namespace {
// Closing waits this long at most for reports to go out, then for no keyboard.
constexpr int kCloseBoundMs = 2000;
// Wakes a keyboard stopped by the test once this passes, so that a closing that waits for it ends.
constexpr int kWatchdogMs = 15000;

// Continues a stopped process when the test is done with it, or once kWatchdogMs passed.
class ContinueLater
{
public:
    explicit ContinueLater(pid_t process)
        : m_thread([this, process] {
            std::unique_lock<std::mutex> lock(m_lock);
            m_done.wait_for(lock, std::chrono::milliseconds(kWatchdogMs), [this] { return m_finished; });
            ::kill(process, SIGCONT);
        })
    {}
    ~ContinueLater() { now(); }
    void now()
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_finished = true;
        }
        m_done.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

bool received(const VirtualKeyboardProcess *keyboard, const QByteArray &head)
{
    const QList<QByteArray> reports = DevicePageFixture::receivedReports(keyboard);
    return std::any_of(reports.begin(), reports.end(), [&](const QByteArray &r) { return r.startsWith(head); });
}

} // namespace

class tst_devicepagelight : public QObject
{
    Q_OBJECT

    // A page on a plain keyboard whose engine streams the custom effect; *page stays null on a failure.
    void streamingPage(DevicePageFixture &fixture, const QString &tag, VirtualKeyboardProcess **keyboard,
                       DDevicePage **page)
    {
        *keyboard = fixture.startKeyboard(QStringLiteral("TK104"), tag);
        QVERIFY(*keyboard);
        DDevicePage *opened = fixture.startPage();
        lightDealMain *engine = opened->lightEngine();
        engine->setKeyLightConfig(lightConfig(0, 10, 0));
        engine->setLightSynchronousMode(true);
        QVERIFY(engine->isStreaming());
        QVERIFY(tovrel::test::waitUntil([&] { return received(*keyboard, QByteArray::fromHex("01160000000101")); }));
        *page = opened;
    }

private slots:
    void openingStartsTheEngineWithTheProfilesEffect()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Light"));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        QCOMPARE(page->currentHidPath(), keyboard->devicePath());
        lightDealMain *engine = page->lightEngine();
        QVERIFY(engine->isKeyEngineRunning());
        QVERIFY(engine->isSideEngineRunning()); // the TK75HE has side lights
        QVERIFY(engine->isPreviewEnabled());
        char path[DDataManager::pathBufferSize] = {};
        DDataManager::instance()->getXmlProfilePath(path);
        const QByteArray profile = QByteArray::number(DDataManager::instance()->getProfileIndex());
        QCOMPARE(engine->keyRunConfig().mode, CTovrelXML_SelectProFileMouseLightTypeUsingIndex(path, profile.constData(), 0));
        QCOMPARE(engine->sideLedCount(), 45);
    }

    void theKeyboardLeavingStopsTheEngineAndItsStream()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = nullptr;
        DDevicePage *page = nullptr;
        streamingPage(fixture, QStringLiteral("Gone"), &keyboard, &page);
        QVERIFY(page);
        lightDealMain *engine = page->lightEngine();

        QVERIFY(keyboard->unplug());
        page->updateHidDeviceList(DDevicePage::DeviceRemoved, QStringLiteral("hidPath"));
        QVERIFY(page->currentHidPath().isEmpty());
        QVERIFY(!engine->isKeyEngineRunning());
        QVERIFY(!engine->isStreaming());
        QVERIFY(!engine->frameTimer()->isActive());
    }

    void closingTheWindowStopsEngineAndStream()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = nullptr;
        DDevicePage *page = nullptr;
        streamingPage(fixture, QStringLiteral("Close"), &keyboard, &page);
        QVERIFY(page);
        lightDealMain *engine = page->lightEngine();
        page->stopLightEngineOnClose();
        QVERIFY(!engine->isKeyEngineRunning());
        QVERIFY(!engine->isStreaming());
        // The keyboard is told to go back to its own effects.
        QVERIFY(tovrel::test::waitUntil([&] { return received(keyboard, QByteArray::fromHex("01160000000100")); }));
        QCOMPARE(keyboard->protocolErrors(), 0);
    }

    // The application's event loop ends (the end of the program, or a loop of its own that runs on after
    // it) while the page and its engine stay: the links close, and the stream ends before them, so that no
    // writer of a closed link is left with the engine and the keyboard goes back to its own effects.
    void quittingEndsTheStreamBeforeTheLinksClose()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = nullptr;
        DDevicePage *page = nullptr;
        streamingPage(fixture, QStringLiteral("Quit"), &keyboard, &page);
        QVERIFY(page);
        lightDealMain *engine = page->lightEngine();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QVERIFY(page->getKeyboardLinkMap().isEmpty());
        QVERIFY(!engine->isStreaming());
        QVERIFY(!engine->frameTimer()->isActive());
        QVERIFY(!engine->isKeyEngineRunning());
        QVERIFY(tovrel::test::waitUntil([&] { return received(keyboard, QByteArray::fromHex("01160000000100")); }, 20000));
        QCOMPARE(keyboard->protocolErrors(), 0);
    }

    // The keyboard hangs (its process stopped) while colours stream to it: it takes no report, and its
    // link's writes wait in the socket. Closing the links gives the queued reports their time, then drops
    // them: it waited for the keyboard without end before.
    void closingTheLinksOfAKeyboardThatHangsWaitsForItNoLonger()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = nullptr;
        DDevicePage *page = nullptr;
        streamingPage(fixture, QStringLiteral("Hang"), &keyboard, &page);
        QVERIFY(page);
        const auto process = static_cast<pid_t>(keyboard->processId());
        QVERIFY(::kill(process, SIGSTOP) == 0);
        ContinueLater continued(process);
        // More reports than a socket holds: the keyboard cannot have taken them all when the links close.
        MainHidInterFace *writer =
            page->getKeyboardLinkMap().value(keyboard->devicePath())->getHidInterface();
        QByteArray handshake(64, '\0');
        handshake[5] = 1;
        for (int i = 0; i < 2000; ++i)
            QVERIFY(writer->hidApi_Write(reinterpret_cast<const unsigned char *>(handshake.constData())) ==
                    0);

        QElapsedTimer closing;
        closing.start();
        page->stopLightEngineOnClose();
        page->closeAllLinks();
        const qint64 closeMs = closing.elapsed();
        continued.now();
        QVERIFY2(closeMs < kCloseBoundMs, qPrintable(QStringLiteral("closing took %1 ms").arg(closeMs)));
        QVERIFY(page->getKeyboardLinkMap().isEmpty());
        QCOMPARE(keyboard->protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(tst_devicepagelight)
#include "tst_devicepagelight.moc"
