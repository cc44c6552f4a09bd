// Streaming against the virtual keyboard for ten seconds: a wired keyboard gets whole colour frames
// (0x0E) every 30 ms, a keyboard behind the receiver one light state (0x28) per frame instead; the
// light-synchronous switch (0x16) goes out at the start, every 3000 ms and at the stop; the light queue
// never reports the stream late and the keyboard refuses nothing.

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "device/devicemodeltable.h"
#include "device/mainhidinterface.h"
#include "reporttrace.h"
#include "testenvironment.h"
#include "testmain.h"
#include "timefactor.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>
#include <cstring>
#include <memory>

using tovrel::test::VirtualKeyboardProcess;

namespace {
constexpr int kStreamMs = 10000;
constexpr int kFramePeriodMs = 30;
constexpr int kTraceLookMs = 250;

// The share of the period's frames that must reach the keyboard: a stream that stalls or stops early
// falls far below it, a busy machine does not. Each frame is computed and sent in the program and read
// by the virtual keyboard; under the sanitizers both run some three times slower, and the share needed
// shrinks by as much (timefactor.h). What a frame costs is measured by bench_light.
double framesNeeded()
{
    return 0.6 / tovrel::test::timeFactor();
}

using tovrel::test::ReportTrace;
using tovrel::test::TracedReport;

// What the keyboard received.
QList<TracedReport> readTrace(const QString &path)
{
    return ReportTrace::fromProgram(ReportTrace::read(path));
}

QList<TracedReport> only(const QList<TracedReport> &reports, int command)
{
    return ReportTrace::matching(
        reports, [command](const TracedReport &r) { return r.bytes.size() == 64 && r.command() == command; });
}

class streamFixture
{
public:
    explicit streamFixture(bool receiver)
        : m_folder(tovrel::test::makeScratchDir(QStringLiteral("keyboards")))
        , m_tracePath(tovrel::test::makeScratchDir(QStringLiteral("trace")) + QStringLiteral("/trace.txt"))
    {
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(m_folder));
        VirtualKeyboardProcess::Options options;
        options.model = QStringLiteral("TK75HE");
        options.serial = QStringLiteral("LIGHT0STREAM0000000000000000000%1").arg(receiver ? 1 : 0);
        options.folder = m_folder;
        options.tracePath = m_tracePath;
        options.receiver = receiver;
        m_started = m_keyboard.start(options);
        if (!m_started)
            return;
        hidStructInfoAll record{};
        std::strncpy(record.hidPath, m_keyboard.devicePath().toLatin1().constData(), sizeof record.hidPath - 1);
        std::strncpy(record.hidName, "TK75HE", sizeof record.hidName - 1);
        record.isOnline = 1;
        record.is24G = receiver ? 1 : 0;
        m_record = record;
        // The keyboard streamed to is the one shown: the hub holds the shown keyboard's side-light flag.
        DDataManager::instance()->setCurrentHidName(QStringLiteral("TK75HE"));
        DDataManager::instance()->setCurrentHidPath(m_keyboard.devicePath());
        link = std::make_unique<DDeviceKeyboardLink>();
        link->openDevice(0, record);
    }

    bool ready()
    {
        return m_started && tovrel::test::waitUntil([this] { return link->getOpenReplyFlag(); }, 10000);
    }

    void startStreaming()
    {
        engine.setDeviceInfo(m_record);
        engine.setLightLevels(link->getKeyboardLightSupport(), link->getSideLightSupport());
        engine.setHidInterface(link->getHidInterface());
        colorInfoData custom{};
        custom.ledType = 10;
        custom.brightness = 5;
        custom.speed = 3;
        engine.setKeyLightConfig(custom);
        engine.setLightSynchronousMode(true);
    }

    // Waits until the keyboard has received `ms` of streaming, counted from the first light switch. The
    // trace is read a few times a second only: parsing it takes the thread the engine streams from.
    bool streamFor(int ms)
    {
        QElapsedTimer sinceLook;
        return tovrel::test::waitUntil(
            [&] {
                if (sinceLook.isValid() && sinceLook.elapsed() < kTraceLookMs)
                    return false;
                sinceLook.start();
                const QList<TracedReport> all = readTrace(m_tracePath);
                const QList<TracedReport> sync = only(all, 0x16);
                return !sync.isEmpty() && all.last().ms - sync.first().ms >= ms;
            },
            ms + 20000);
    }

    bool stopStreaming()
    {
        engine.setLightSynchronousMode(false);
        return tovrel::test::waitUntil(
            [&] {
                const QList<TracedReport> sync = only(readTrace(m_tracePath), 0x16);
                return !sync.isEmpty() && sync.last().bytes[6] == 0;
            },
            5000);
    }

    QList<TracedReport> trace() const { return readTrace(m_tracePath); }
    int protocolErrors() { return m_keyboard.protocolErrors(); }

    std::unique_ptr<DDeviceKeyboardLink> link;
    lightDealMain engine;

private:
    QString m_folder;
    QString m_tracePath;
    VirtualKeyboardProcess m_keyboard;
    hidStructInfoAll m_record{};
    bool m_started = false;
};

void checkLightSwitches(const QList<TracedReport> &sync)
{
    QVERIFY(sync.size() >= 4);
    QCOMPARE(int(sync.first().bytes[6]), 1);
    QCOMPARE(int(sync.last().bytes[6]), 0);
    for (int i = 1; i + 1 < sync.size(); ++i) {
        QCOMPARE(int(sync[i].bytes[6]), 1);
        // Arrival times at the keyboard: the queue may hold one report a little longer than another.
        // Arrival times at the keyboard: the queue may hold one report a little longer than another.
        const qint64 gap = sync[i].ms - sync[i - 1].ms;
        QVERIFY2(gap >= 2500 && gap <= 3700, qPrintable(QStringLiteral("keep-alive gap %1 ms").arg(gap)));
    }
}
} // namespace

class tst_lightstream : public QObject
{
    Q_OBJECT

private slots:
    void wiredKeyboardGetsWholeColourFrames()
    {
        streamFixture f(false);
        QVERIFY(f.ready());
        QVERIFY(DDataManager::instance()->isHaveSideLight());
        const int framePackets = deviceModelTable::lightFramePackets(QStringLiteral("TK75HE"), true);
        QCOMPARE(f.link->getHidInterface()->lightQueueLimit(), framePackets - 1);
        QSignalSpy late(f.link->getHidInterface(), &MainHidInterFace::sigUpdateAllKeysRgbTimeout);
        QSignalSpy input(f.link->getHidInterface(), &MainHidInterFace::sigHidDataArrived);
        const quint64 keptBefore = f.link->getHidInterface()->unchangedStatusReportsKept();
        QSignalSpy silent(f.link->getHidInterface(), &MainHidInterFace::sigDeviceSilent);
        f.startStreaming();
        QVERIFY(f.streamFor(kStreamMs));
        QVERIFY(f.stopStreaming());
        QCOMPARE(late.count(), 0);
        // What the keyboard sends is still read between the frames: at least its status report every second.
        QCOMPARE(silent.count(), 0);
        const quint64 read =
            quint64(input.count()) + f.link->getHidInterface()->unchangedStatusReportsKept() - keptBefore;
        QVERIFY2(read >= kStreamMs / 1000 / 2, qPrintable(QStringLiteral("%1 input reports").arg(read)));

        const QList<TracedReport> trace = f.trace();
        checkLightSwitches(only(trace, 0x16));
        QVERIFY(only(trace, 0x28).isEmpty());

        // Frames: a key packet 0 begins one; every frame is whole and in order.
        const QList<TracedReport> packets = only(trace, 0x0E);
        QList<QList<TracedReport>> frames;
        for (const TracedReport &p : packets) {
            if (p.bytes[2] == 0 && p.bytes[4] == 0)
                frames.append(QList<TracedReport>());
            QVERIFY(!frames.isEmpty());
            frames.last().append(p);
        }
        QVERIFY2(frames.size() >= kStreamMs / kFramePeriodMs * framesNeeded(),
                 qPrintable(QStringLiteral("%1 frames").arg(frames.size())));
        for (int f = 0; f < frames.size(); ++f) {
            const QList<TracedReport> &frame = frames[f];
            QStringList order;
            for (const TracedReport &p : frame)
                order << QStringLiteral("%1/%2@%3").arg(int(p.bytes[2])).arg(int(p.bytes[4])).arg(p.ms);
            // Stopping drops what is still queued, so only the frame in flight at the stop may be cut short.
            const bool last = f == frames.size() - 1;
            QVERIFY2(last ? frame.size() <= framePackets : frame.size() == framePackets,
                     qPrintable(order.join(QLatin1Char(' '))));
            for (int i = 0; i < frame.size(); ++i) {
                const int part = i < 8 ? 0 : 1;
                QCOMPARE(int(frame[i].bytes[2]), part);
                QCOMPARE(int(frame[i].bytes[4]), part == 0 ? i : i - 8);
            }
        }
        QCOMPARE(f.protocolErrors(), 0);
    }

    void receiverKeyboardGetsOneLightStatePerFrame()
    {
        streamFixture f(true);
        QVERIFY(f.ready());
        QSignalSpy late(f.link->getHidInterface(), &MainHidInterFace::sigUpdateAllKeysRgbTimeout);
        f.startStreaming();
        QVERIFY(f.streamFor(kStreamMs));
        QVERIFY(f.stopStreaming());
        QCOMPARE(late.count(), 0);

        const QList<TracedReport> trace = f.trace();
        const QList<TracedReport> sync = only(trace, 0x16);
        checkLightSwitches(sync);
        QVERIFY(only(trace, 0x0E).isEmpty());
        QList<TracedReport> states;
        for (const TracedReport &r : only(trace, 0x28))
            if (r.ms >= sync.first().ms && r.ms <= sync.last().ms)
                states << r;
        const qint64 span = sync.last().ms - sync.first().ms;
        const double perFrame = double(states.size()) / (double(span) / kFramePeriodMs);
        QVERIFY2(perFrame > framesNeeded() && perFrame <= 1.05, qPrintable(QStringLiteral("%1 states per frame").arg(perFrame)));
        for (const TracedReport &s : states)
            QCOMPARE(int(uint8_t(s.bytes[4])), 10);
        QCOMPARE(f.protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(tst_lightstream)
#include "tst_lightstream.moc"
