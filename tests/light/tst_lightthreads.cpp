// The pacing threads: periods, the first tick, ticks that never pile up, rest until poked, stop and
// start in quick succession, destruction while running; and the engine keeping them asleep while
// nothing animates.

#include "testmain.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/lightDeal/sendlightupdatathread.h"
#include "ui/mainwidget/devicePage/lightDeal/updatelightmainthread.h"
#include "ui/mainwidget/devicePage/lightDeal/updatelightmainthreadside.h"
#include "ui/mainwidget/devicePage/lightDeal/updatelightmainthreadui.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
// Long enough that a second tick cannot be mistaken for the first even on a loaded machine.
constexpr int kLongPeriodMs = 5000;
constexpr int kQuietWindowMs = 300;

colorInfoData keyConfig(int effect)
{
    colorInfoData c{};
    c.ledType = effect;
    c.brightness = 3;
    c.speed = 5;
    c.colorR1 = 255;
    c.fullColor = 1;
    return c;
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
        QSignalSpy keyTicks(&keys, &updateLightMainThread::sigDviceUpdateAllKeyColor);
        updateLightMainThreadUI preview;
        preview.setPeriod(kLongPeriodMs);
        QSignalSpy previewTicks(&preview, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI);
        keys.startPacing();
        preview.startPacing();
        QVERIFY(keyTicks.wait(kLongPeriodMs / 2));
        QCOMPARE(previewTicks.count(), 0);
        keys.stopPacing();
        preview.stopPacing();
        QVERIFY(!keys.isRunning());
        QVERIFY(!preview.isRunning());
    }

    void ticksDoNotPileUpWhileTheReceiverIsBusy()
    {
        updateLightMainThread keys;
        keys.setTickPeriod(8);
        QSignalSpy ticks(&keys, &updateLightMainThread::sigDviceUpdateAllKeyColor);
        keys.startPacing();
        QVERIFY(ticks.wait(2000));
        // Not handled: no further tick, however long the receiver takes.
        QVERIFY(!ticks.wait(kQuietWindowMs));
        QCOMPARE(ticks.count(), 1);
        keys.tickHandled();
        QVERIFY(ticks.wait(2000));
        QCOMPARE(ticks.count(), 2);
    }

    void aRestingThreadWaitsForAPoke()
    {
        updateLightMainThreadSide side;
        side.setResting(true);
        QSignalSpy ticks(&side, &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide);
        side.startPacing();
        QVERIFY(!ticks.wait(kQuietWindowMs));
        side.poke();
        QVERIFY(ticks.wait(2000));
        side.tickHandled();
        QVERIFY(!ticks.wait(kQuietWindowMs));
        QCOMPARE(ticks.count(), 1);
        side.setResting(false);
        QVERIFY(ticks.wait(2000));
    }

    void stopFollowedAtOnceByStartKeepsTheThreadAlive()
    {
        sendLightUpdataThread send(nullptr);
        send.setPeriod(8);
        QSignalSpy ticks(&send, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid);
        send.startPacing();
        for (int i = 0; i < 200; ++i) {
            send.stopPacing();
            send.startPacing();
        }
        QVERIFY(send.isRunning());
        QVERIFY(send.isRunFlagSet());
        const int before = ticks.count();
        send.tickHandled();
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() > before, 2000);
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
        engine.setKeyLightConfig(keyConfig(0));
        QSignalSpy keyTicks(engine.keyTickThread(), &updateLightMainThread::sigDviceUpdateAllKeyColor);
        QSignalSpy sideTicks(engine.sideTickThread(), &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide);
        QSignalSpy previewTicks(engine.previewThread(), &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI);
        engine.setPreviewEnabled(true);
        engine.setLightEngineRunning(true);
        // One step shows the static effect; then only a change wakes anything.
        QVERIFY(keyTicks.wait(2000));
        QVERIFY(previewTicks.wait(2000));
        QVERIFY(!keyTicks.wait(kQuietWindowMs));
        QCOMPARE(keyTicks.count(), 1);
        QCOMPARE(sideTicks.count(), 0); // no side lights
        QCOMPARE(previewTicks.count(), 1);

        engine.setKeyLightConfig(keyConfig(2)); // a wave moves
        QTRY_VERIFY_WITH_TIMEOUT(keyTicks.count() > 10, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(previewTicks.count() > 3, 5000);

        engine.setKeyLightConfig(keyConfig(0));
        engine.setLightEngineRunning(false);
        QVERIFY(!engine.keyTickThread()->isRunning());
        QVERIFY(!engine.previewThread()->isRunning());
        const int before = keyTicks.count();
        engine.setLightEngineRunning(false); // stopping a stopped engine leaves it stopped
        engine.setLightEngineRunning(true);
        QVERIFY(keyTicks.wait(2000));
        QVERIFY(keyTicks.count() > before);
    }
};

TOVREL_TEST_MAIN(tst_lightthreads)
#include "tst_lightthreads.moc"
