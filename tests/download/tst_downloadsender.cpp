#include "downloadstorefixture.h"
#include "testenvironment.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/download/downloadsender.h"

#include <QElapsedTimer>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {
constexpr int Default = onboardReports::DefaultLayerCode;

// A keyboard on its own thread: takes every report the channel writes and acknowledges key tables (0x18),
// macro reports (0x19) and SnapTap packets (0x24) unless told not to, as a keyboard link would on the GUI
// thread. It can answer late (in order), leave the packet byte of its answers 0, and lose one report.
class fakeKeyboard
{
public:
    std::atomic<bool> acknowledgeMacros{true};
    std::atomic<bool> refuseWrites{false};
    std::atomic<int> refuseAfter{-1};      // refuse every write after this many
    std::atomic<int> snapTapAckDelayMs{0}; // a busy machine: each SnapTap acknowledgement this much later
    std::atomic<int> ackDelayMs{0};        // every acknowledgement this late
    std::atomic<bool> echoPackets{true};
    // The first report of this command, sub-command and packet is lost: neither taken nor answered.
    std::atomic<int> lostCommand{0};
    std::atomic<int> lostSub{0};
    std::atomic<int> lostPacket{0};

    fakeKeyboard()
        : channel([this](const unsigned char *report) { return take(report); })
        , m_thread([this] { serve(); })
    {}
    ~fakeKeyboard()
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    // Every report queued, lost or not.
    QList<QByteArray> written()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_written;
    }
    // The reports that reached the keyboard.
    QList<QByteArray> taken()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_taken;
    }

    downloadChannel channel;

private:
    using Clock = std::chrono::steady_clock;
    struct Answer
    {
        QByteArray report;
        Clock::time_point due;
    };

    int take(const unsigned char *report)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (refuseWrites || (refuseAfter >= 0 && m_written.size() >= refuseAfter))
            return -1;
        const QByteArray bytes(reinterpret_cast<const char *>(report), 64);
        m_written.append(bytes);
        if (report[1] == lostCommand && report[2] == lostSub && report[4] == lostPacket && !m_lostOne) {
            m_lostOne = true;
            return 0;
        }
        m_taken.append(bytes);
        const int delayMs = ackDelayMs + (report[1] == 0x90 ? snapTapAckDelayMs.load() : 0);
        m_pending.push_back(Answer{bytes, Clock::now() + std::chrono::milliseconds(delayMs)});
        m_wake.notify_all();
        return 0;
    }

    void serve()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_pending.empty(); });
            if (m_stop)
                return;
            // Answers go in the order of their reports, each once its time has come.
            if (m_wake.wait_until(lock, m_pending.front().due, [this] { return m_stop; }))
                return;
            const QByteArray report = m_pending.front().report;
            m_pending.pop_front();
            lock.unlock();
            answer(report);
            lock.lock();
        }
    }

    void answer(const QByteArray &report)
    {
        const int sub = static_cast<uint8_t>(report[2]);
        const int packet = echoPackets ? static_cast<uint8_t>(report[4]) : 0;
        switch (static_cast<uint8_t>(report[1])) {
        case 0x17:
            channel.acknowledge(downloadChannel::KeyTableAck, sub, packet);
            break;
        case 0x18:
            if (acknowledgeMacros)
                channel.acknowledge(downloadChannel::MacroAck, sub, packet);
            break;
        case 0x90:
            channel.acknowledge(downloadChannel::SnapTapAck, sub, packet);
            break;
        default:
            break;
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    QList<QByteArray> m_written;
    QList<QByteArray> m_taken;
    std::deque<Answer> m_pending;
    bool m_lostOne = false;
    bool m_stop = false;
    std::thread m_thread;
};

QByteArray bytesOf(const onboardReports::Report &report)
{
    return QByteArray(reinterpret_cast<const char *>(report.data()), 64);
}

QList<QByteArray> expectedOrder(const downloadPlan &plan)
{
    QList<QByteArray> order;
    for (const downloadPlan::Step &step : plan.layerSteps())
        order.append(bytesOf(step.report));
    for (const auto &report : plan.macroClearing())
        order.append(bytesOf(report));
    for (const auto &report : plan.seniorKeyClearing())
        order.append(bytesOf(report));
    for (const auto &report : plan.snapTapPackets())
        order.append(bytesOf(report));
    return order;
}

QString commands(const QList<QByteArray> &reports)
{
    QString text;
    for (const QByteArray &report : reports)
        text += QString::number(static_cast<uint8_t>(report[1]), 16) + QLatin1Char(' ');
    return text.trimmed();
}

downloadSender::Timing fastPauses()
{
    downloadSender::Timing timing;
    timing.pauseMs = 5;
    return timing;
}

// Waits long enough that an attempt which sat one out could never be taken for one that ended at once, even
// on a busy machine.
downloadSender::Timing slowAcknowledgements()
{
    downloadSender::Timing timing = fastPauses();
    timing.ackWaitMs = 2000;
    timing.lateAckMs = 2000;
    return timing;
}
constexpr qint64 kWellShortOfAWaitMs = 1500;
} // namespace

// One attempt of a download against a keyboard that acknowledges, stays silent or goes away.
class TestDownloadSender : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void everythingInWireOrder();
    void unacknowledgedMacroReportIsResentThreeTimes();
    void lateSnapTapAcknowledgementsStillCount();
    void lateAndLostReportsNeverEndInAWrongSuccess_data();
    void lateAndLostReportsNeverEndInAWrongSuccess();
    void refusedWriteEndsTheAttempt();
    void detachingEndsEveryWait();

private:
    std::unique_ptr<downloadStoreFixture> m_store;
    downloadPlan m_plan;
};

void TestDownloadSender::init()
{
    m_store = std::make_unique<downloadStoreFixture>(tovrel::test::makeScratchDir(QStringLiteral("store")));
    m_store->bindMacro(Default, 24, 1, downloadStoreFixture::taps(4, 4));
    m_store->addSeniorKey(downloadStoreFixture::toggle(1, "4"));
    m_store->setKey(Default, 6, 40, "1");
    m_store->addSnapTapPair(1, 0, 4, 7);
    QVERIFY(m_store->ok());
    QVERIFY(m_plan.build(m_store->snapshot(downloadStoreFixture::keyCodes(28), true, true)));
}

void TestDownloadSender::everythingInWireOrder()
{
    fakeKeyboard keyboard;
    downloadSender attempt(keyboard.channel, m_plan, true, true);
    attempt.setTiming(fastPauses());
    QVERIFY(attempt.runAttempt());
    QCOMPARE(keyboard.written(), expectedOrder(m_plan));
    QCOMPARE(m_plan.reportCount(), 4 + 1 + 5 + 45 + 39 + 2);
}

void TestDownloadSender::unacknowledgedMacroReportIsResentThreeTimes()
{
    fakeKeyboard keyboard;
    keyboard.acknowledgeMacros = false;
    downloadSender attempt(keyboard.channel, m_plan, true, true);
    attempt.setTiming(fastPauses());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!attempt.runAttempt());
    QVERIFY(attempt.transportFailed());
    // Four waits of 100 ms for the first macro report's acknowledgement.
    QVERIFY2(clock.elapsed() >= 390, qPrintable(QString::number(clock.elapsed())));
    const QList<QByteArray> written = keyboard.written();
    // Default layer: the advanced key of key 6, key table 0, the first macro report of key 24 and its three
    // resends; then neither key table 1 nor the FN tables nor any macro report, but the cleared advanced
    // slots and both SnapTap packets.
    QCOMPARE(commands(written), QStringLiteral("2a 17 18 18 18 18 ") + QStringLiteral("2a ").repeated(39).trimmed() +
                                    QStringLiteral(" 90 90"));
    QCOMPARE(written[3], written[2]);
    QCOMPARE(written[5], written[2]);
    QCOMPARE(written[2], bytesOf(m_plan.layerSteps()[2].report));
}

void TestDownloadSender::lateSnapTapAcknowledgementsStillCount()
{
    fakeKeyboard keyboard;
    downloadSender attempt(keyboard.channel, m_plan, true, true);
    downloadSender::Timing timing = fastPauses();
    // Each acknowledgement comes well after its packet's wait, but within the grace for late ones.
    keyboard.snapTapAckDelayMs = 3 * timing.ackWaitMs;
    attempt.setTiming(timing);
    QVERIFY(attempt.runAttempt());
    // Each packet went once: a late acknowledgement asks for no second copy.
    QCOMPARE(keyboard.written(), expectedOrder(m_plan));
}

void TestDownloadSender::lateAndLostReportsNeverEndInAWrongSuccess_data()
{
    QTest::addColumn<bool>("echoes");      // the keyboard's answers carry the packet number
    QTest::addColumn<bool>("late");        // every answer comes after its report's wait
    QTest::addColumn<QVector<int>>("lost"); // the report lost on its way: command, sub-command, packet
    QTest::addColumn<bool>("mustSucceed"); // the answers let the attempt be sure of every report

    const QVector<int> macro = {0x18, 0, 2};
    const QVector<int> keyTable = {0x17, Default, 1};
    const QVector<int> pairs = {0x90, 0, 0};
    QTest::newRow("echoing, macro late") << true << true << QVector<int>() << true;
    QTest::newRow("echoing, macro lost") << true << false << macro << true;
    QTest::newRow("echoing, macro late and lost") << true << true << macro << false;
    QTest::newRow("not echoing, macro late") << false << true << QVector<int>() << true;
    QTest::newRow("not echoing, macro lost") << false << false << macro << false;
    QTest::newRow("not echoing, macro late and lost") << false << true << macro << false;
    QTest::newRow("echoing, key table late and lost") << true << true << keyTable << false;
    QTest::newRow("not echoing, key table late and lost") << false << true << keyTable << false;
    QTest::newRow("echoing, SnapTap late and lost") << true << true << pairs << false;
    QTest::newRow("not echoing, SnapTap late and lost") << false << true << pairs << false;
}

void TestDownloadSender::lateAndLostReportsNeverEndInAWrongSuccess()
{
    QFETCH(bool, echoes);
    QFETCH(bool, late);
    QFETCH(QVector<int>, lost);
    QFETCH(bool, mustSucceed);
    fakeKeyboard keyboard;
    downloadSender::Timing timing = fastPauses();
    // The wait shortened and the answers as late as 130 ms to a wait of 100, so that fifty macro reports
    // answered late stay a short test: a resend's answer comes while the report after it waits for its own.
    timing.ackWaitMs = 50;
    keyboard.ackDelayMs = late ? 65 : 0;
    keyboard.echoPackets = echoes;
    if (!lost.isEmpty()) {
        keyboard.lostCommand = lost[0];
        keyboard.lostSub = lost[1];
        keyboard.lostPacket = lost[2];
    }
    downloadSender attempt(keyboard.channel, m_plan, true, true);
    attempt.setTiming(timing);
    const bool succeeded = attempt.runAttempt();
    QVERIFY(succeeded || !mustSucceed);
    if (!lost.isEmpty())
        QCOMPARE(keyboard.written().size(), keyboard.taken().size() + 1);
    if (succeeded) {
        // Every report of the attempt reached the keyboard as itself, at least once.
        const QList<QByteArray> taken = keyboard.taken();
        for (const QByteArray &report : expectedOrder(m_plan))
            QVERIFY2(taken.contains(report), qPrintable(QString::fromLatin1(report.left(6).toHex())));
    }
}

void TestDownloadSender::refusedWriteEndsTheAttempt()
{
    fakeKeyboard keyboard;
    keyboard.refuseAfter = 3;
    downloadSender attempt(keyboard.channel, m_plan, true, true);
    attempt.setTiming(slowAcknowledgements());
    QElapsedTimer clock;
    clock.start();
    QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write keyboard Macro-data list Failed ...");
    QVERIFY(!attempt.runAttempt());
    QVERIFY(attempt.transportFailed());
    QCOMPARE(keyboard.written().size(), 3);
    // Any wait for an acknowledgement after the refusal would take 4 s.
    QVERIFY2(clock.elapsed() < kWellShortOfAWaitMs, qPrintable(QString::number(clock.elapsed())));
}

void TestDownloadSender::detachingEndsEveryWait()
{
    fakeKeyboard keyboard;
    keyboard.acknowledgeMacros = false;
    downloadSender attempt(keyboard.channel, m_plan, true, true);
    attempt.setTiming(slowAcknowledgements());
    // The keyboard's link goes while the attempt waits for the first macro report's acknowledgement.
    std::atomic<qint64> detachedAtMs{-1};
    QElapsedTimer clock;
    clock.start();
    std::thread cut([&keyboard, &detachedAtMs, &clock] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (commands(keyboard.written()).count(QStringLiteral("18")) == 0 &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        detachedAtMs = clock.elapsed();
        keyboard.channel.detach();
    });
    QVERIFY(!attempt.runAttempt());
    const qint64 endedAtMs = clock.elapsed();
    cut.join();
    QVERIFY(detachedAtMs >= 0);
    // Had a wait outlasted the detach, the attempt would have run on for 4 s after it.
    QVERIFY2(endedAtMs - detachedAtMs < kWellShortOfAWaitMs, qPrintable(QString::number(endedAtMs - detachedAtMs)));
    QCOMPARE(commands(keyboard.written()), QStringLiteral("2a 17 18"));
    const unsigned char report[64] = {};
    QCOMPARE(keyboard.channel.write(report), -1);
}

TOVREL_TEST_MAIN(TestDownloadSender)
#include "tst_downloadsender.moc"
