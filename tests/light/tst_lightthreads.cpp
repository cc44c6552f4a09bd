// The pacing threads: periods, the first tick, ticks that never pile up, rest until poked, stop and
// start in quick succession, destruction while running; and the engine keeping them asleep while
// nothing animates.

#include "lightconfig.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/lightDeal/updatelightmainthread.h"
#include "ui/mainwidget/devicePage/lightDeal/updatelightmainthreadside.h"
#include "ui/mainwidget/devicePage/lightDeal/updatelightmainthreadui.h"

#include <QElapsedTimer>
#include <QtTest>
#include <atomic>
#include <memory>

namespace {
// Long enough that a second tick cannot be mistaken for the first even on a loaded machine.
constexpr int kLongPeriodMs = 5000;
constexpr int kQuietWindowMs = 300;

// Counts a thread's ticks as they are emitted, on the thread itself.
template <typename Thread, typename Signal>
std::shared_ptr<std::atomic<int>> countTicks(Thread *thread, Signal signal)
{
    auto count = std::make_shared<std::atomic<int>>(0);
    QObject::connect(thread, signal, thread, [count] { ++*count; }, Qt::DirectConnection);
    return count;
}

// Counts the picture's refreshes, whatever clock asked for them.
std::shared_ptr<std::atomic<int>> countRefreshes(lightDealMain &engine)
{
    auto count = std::make_shared<std::atomic<int>>(0);
    QObject::connect(&engine, &lightDealMain::previewRefreshed, &engine, [count] { ++*count; }, Qt::DirectConnection);
    return count;
}

bool waitForCount(const std::shared_ptr<std::atomic<int>> &count, int atLeast, int timeoutMs = 2000)
{
    return QTest::qWaitFor([&] { return *count >= atLeast; }, timeoutMs);
}

// True when no further tick came within the window.
bool staysAt(const std::shared_ptr<std::atomic<int>> &count, int value)
{
    return !QTest::qWaitFor([&] { return *count != value; }, kQuietWindowMs) && *count == value;
}

} // namespace

class tst_lightthreads : public QObject
{
    Q_OBJECT

private slots:
    void tickPeriodsAreClamped_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("kept");
        QTest::newRow("5") << 5 << 8;
        QTest::newRow("40") << 40 << 28;
        QTest::newRow("16") << 16 << 16;
    }

    void tickPeriodsAreClamped()
    {
        QFETCH(int, asked);
        QFETCH(int, kept);
        updateLightMainThread keys;
        updateLightMainThreadSide side;
        QCOMPARE(keys.period(), 12);
        QCOMPARE(side.period(), 15);
        keys.setTickPeriod(asked);
        side.setTickPeriod(asked);
        QCOMPARE(keys.period(), kept);
        QCOMPARE(side.period(), kept);
    }

    void effectThreadsTickAtOncePreviewThreadsAfterAPeriod()
    {
        updateLightMainThread keys;
        keys.setPeriod(kLongPeriodMs);
        auto keyTicks = countTicks(&keys, &updateLightMainThread::sigDviceUpdateAllKeyColor);
        updateLightMainThreadUI preview;
        preview.setPeriod(kLongPeriodMs);
        auto previewTicks = countTicks(&preview, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI);
        keys.startPacing();
        preview.startPacing();
        QVERIFY(waitForCount(keyTicks, 1, kLongPeriodMs / 2));
        QCOMPARE(int(*previewTicks), 0);
        keys.stopPacing();
        preview.stopPacing();
        QVERIFY(!keys.isRunning());
        QVERIFY(!preview.isRunning());
    }

    void ticksDoNotPileUpWhileTheReceiverIsBusy()
    {
        updateLightMainThread keys;
        keys.setTickPeriod(8);
        auto ticks = countTicks(&keys, &updateLightMainThread::sigDviceUpdateAllKeyColor);
        keys.startPacing();
        QVERIFY(waitForCount(ticks, 1));
        // Not handled: no further tick, however long the receiver takes.
        QVERIFY(staysAt(ticks, 1));
        keys.tickHandled();
        QVERIFY(waitForCount(ticks, 2));
    }

    void aRestingThreadWaitsForAPoke()
    {
        updateLightMainThreadSide side;
        side.setResting(true);
        auto ticks = countTicks(&side, &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide);
        side.startPacing();
        // A start shows one frame; then nothing until a poke.
        QVERIFY(waitForCount(ticks, 1));
        side.tickHandled();
        QVERIFY(staysAt(ticks, 1));
        side.poke();
        QVERIFY(waitForCount(ticks, 2));
        side.tickHandled();
        QVERIFY(staysAt(ticks, 2));
        side.setResting(false);
        QVERIFY(waitForCount(ticks, 3));
    }

    void stopFollowedAtOnceByStartKeepsTheThreadAlive()
    {
        updateLightMainThreadUI preview;
        preview.setPeriod(8);
        auto ticks = countTicks(&preview, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI);
        preview.startPacing();
        for (int i = 0; i < 200; ++i) {
            preview.stopPacing();
            preview.startPacing();
        }
        QVERIFY(preview.isRunning());
        QVERIFY(preview.isRunFlagSet());
        const int before = *ticks;
        preview.tickHandled();
        QVERIFY(waitForCount(ticks, before + 1));
    }

    void destroyingRunningThreadsJoinsThem()
    {
        auto keys = std::make_unique<updateLightMainThread>();
        keys->startPacing();
        QVERIFY(keys->isRunning());
        keys.reset(); // must neither hang nor leave a thread behind

        auto engine = std::make_unique<lightDealMain>();
        engine->setLightEngineRunning(true);
        QVERIFY(engine->keyTickThread()->isRunning());
        engine.reset();
        QVERIFY(lightDealMain::instance() == nullptr);
    }

    void theEngineRestsWhileNothingAnimates()
    {
        lightDealMain engine;
        engine.setKeyLightConfig(lightConfig(0, 0, 1));
        auto keyTicks = countTicks(engine.keyTickThread(), &updateLightMainThread::sigDviceUpdateAllKeyColor);
        auto sideTicks = countTicks(engine.sideTickThread(), &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide);
        auto previewTicks = countTicks(engine.previewThread(), &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI);
        auto refreshes = countRefreshes(engine);
        engine.setPreviewEnabled(true);
        engine.setLightEngineRunning(true);
        // One step shows the static effect; then only a change wakes anything.
        QVERIFY(waitForCount(keyTicks, 1));
        QVERIFY(waitForCount(refreshes, 1));
        QVERIFY(staysAt(keyTicks, 1));
        QCOMPARE(int(*sideTicks), 0); // no side lights
        QCOMPARE(int(*refreshes), 1);
        QVERIFY(!engine.previewTimer()->isActive());

        const int keyTicksBeforeWave = *keyTicks;
        const int previewTicksBeforeWave = *previewTicks;
        engine.setKeyLightConfig(lightConfig(0, 2, 1)); // a wave moves
        // The preview timer is the one frame clock: it takes the wave's steps, and the threads, after the
        // one step and refresh that show the change, sleep.
        QVERIFY(waitForCount(refreshes, 12, 5000));
        QVERIFY(*keyTicks <= keyTicksBeforeWave + 1);
        QVERIFY2(*previewTicks <= previewTicksBeforeWave + 1, qPrintable(QString::number(*previewTicks)));

        engine.setKeyLightConfig(lightConfig(0, 0, 1));
        engine.setLightEngineRunning(false);
        QVERIFY(!engine.keyTickThread()->isRunning());
        QVERIFY(!engine.previewThread()->isRunning());
        QVERIFY(!engine.previewTimer()->isActive());
        const int before = *keyTicks;
        engine.setLightEngineRunning(false); // stopping a stopped engine leaves it stopped
        engine.setLightEngineRunning(true);
        QVERIFY(waitForCount(keyTicks, before + 1));
    }

    void anAnimationNobodySeesRests()
    {
        lightDealMain engine;
        engine.setKeyLightConfig(lightConfig(0, 2, 1));
        auto keyTicks = countTicks(engine.keyTickThread(), &updateLightMainThread::sigDviceUpdateAllKeyColor);
        auto refreshes = countRefreshes(engine);
        engine.setPreviewShown(false); // another page than the lighting page is open
        engine.setPreviewEnabled(true);
        engine.setLightEngineRunning(true);
        // The start shows one frame; then nothing moves.
        QVERIFY(waitForCount(keyTicks, 1));
        QVERIFY(waitForCount(refreshes, 1));
        QVERIFY(staysAt(keyTicks, 1));
        QVERIFY(staysAt(refreshes, 1));
        QVERIFY(!engine.previewTimer()->isActive());
        engine.setPreviewShown(true);
        QVERIFY(waitForCount(refreshes, 12, 5000));
        QVERIFY(*keyTicks <= 2); // the start and the step that catches up as the page shows
        engine.setPreviewShown(false);
        QVERIFY(!engine.previewTimer()->isActive());
        const int atRest = *refreshes;
        // At most the one refresh that was already asked for.
        QVERIFY(!QTest::qWaitFor([&] { return *refreshes > atRest + 1; }, kQuietWindowMs));
    }
};

TOVREL_TEST_MAIN(tst_lightthreads)
#include "tst_lightthreads.moc"
