#include "comparelists.h"
#include "sim/answerfilter.h"
#include "sim/reportpacer.h"
#include "sim/virtualkeyboard.h"
#include "testmain.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QSignalSpy>

namespace {
QByteArray macroPacket(int slot, int packet)
{
    QByteArray report(64, '\0');
    report[0] = 0x01;
    report[1] = 0x18;
    report[2] = static_cast<char>(slot);
    report[4] = static_cast<char>(packet);
    report[5] = static_cast<char>(packet == 4 ? 0x18 : 0x3A);
    return report;
}

QByteArray snapTapPacket(int packet)
{
    QByteArray report(64, '\0');
    report[0] = 0x01;
    report[1] = static_cast<char>(0x90);
    report[4] = static_cast<char>(packet);
    report[5] = 0x28;
    return report;
}
} // namespace

// The virtual keyboard's controls for download tests: acknowledgements of one kind dropped or delayed,
// and reports paced as a USB endpoint.
class TestSimOnboardControls : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dropsAcknowledgementsOfOneKind();
    void delaysAcknowledgementsOfOneKind();
    void lateAnswersWithinARangeKeepTheirOrder();
    void losesOneChosenReportUnanswered();
    void pacerPassesOneReportPerInterval();
    void pacerWithoutIntervalAndClear();

private:
    std::unique_ptr<VirtualKeyboard> m_keyboard;
    std::unique_ptr<QSignalSpy> m_out;
};

void TestSimOnboardControls::init()
{
    SimModel model;
    QString error;
    QVERIFY2(SimModel::load(QStringLiteral("TK75HE"), &model, &error), qPrintable(error));
    m_keyboard = std::make_unique<VirtualKeyboard>(model, KeyboardState::factory(model));
    m_keyboard->setStatusPeriod(0);
    m_out = std::make_unique<QSignalSpy>(m_keyboard.get(), &VirtualKeyboard::reportOut);
}

void TestSimOnboardControls::cleanup()
{
    if (m_keyboard)
        TOVREL_COMPARE_LISTS(m_keyboard->protocolErrorLog(), QStringList());
    m_out.reset();
    m_keyboard.reset();
}

void TestSimOnboardControls::dropsAcknowledgementsOfOneKind()
{
    m_keyboard->answerFilter().setDrop(0x19, 2);
    for (int packet = 0; packet < 4; ++packet)
        m_keyboard->receive(macroPacket(3, packet));
    m_keyboard->receive(snapTapPacket(0));
    // The first two macro acknowledgements are gone; the SnapTap one is not touched.
    QCOMPARE(m_out->size(), 3);
    QCOMPARE(m_out->at(0).at(0).toByteArray().left(5), QByteArray::fromHex("0119030002"));
    QCOMPARE(m_out->at(1).at(0).toByteArray().left(5), QByteArray::fromHex("0119030003"));
    QCOMPARE(m_out->at(2).at(0).toByteArray().left(2), QByteArray::fromHex("0124"));
    // Every one, until told otherwise; the packets are still stored.
    m_keyboard->answerFilter().setDrop(0x19, -1);
    m_keyboard->receive(macroPacket(4, 0));
    m_keyboard->receive(macroPacket(4, 1));
    QCOMPARE(m_out->size(), 3);
    QCOMPARE(m_keyboard->dump().value(QStringLiteral("droppedAnswers")).toObject().value(QStringLiteral("0x19")).toInt(),
             4);
    m_keyboard->answerFilter().setDrop(0x19, 0);
    m_keyboard->receive(macroPacket(4, 2));
    QCOMPARE(m_out->size(), 4);
}

void TestSimOnboardControls::delaysAcknowledgementsOfOneKind()
{
    m_keyboard->answerFilter().setDelay(0x24, 60);
    QElapsedTimer clock;
    clock.start();
    m_keyboard->receive(snapTapPacket(0));
    m_keyboard->receive(macroPacket(0, 0));
    QCOMPARE(m_out->size(), 1); // the macro acknowledgement at once
    QVERIFY(m_out->wait(2000));
    QVERIFY(clock.elapsed() >= 55);
    QCOMPARE(m_out->at(1).at(0).toByteArray().left(2), QByteArray::fromHex("0124"));
}

void TestSimOnboardControls::lateAnswersWithinARangeKeepTheirOrder()
{
    m_keyboard->answerFilter().setDelay(0x19, 40, 90);
    QElapsedTimer clock;
    clock.start();
    for (int packet = 0; packet < 5; ++packet)
        m_keyboard->receive(macroPacket(1, packet));
    QCOMPARE(m_out->size(), 0);
    QVERIFY(tovrel::test::waitUntil([this] { return m_out->size() == 5; }, 5000));
    QVERIFY(clock.elapsed() >= 35);
    // However each answer's delay fell, none overtakes the one before it.
    for (int packet = 0; packet < 5; ++packet)
        QCOMPARE(m_out->at(packet).at(0).toByteArray().left(5),
                 QByteArray::fromHex("01190100") + char(packet));
}

void TestSimOnboardControls::losesOneChosenReportUnanswered()
{
    m_keyboard->reportLoss().loseFirst(0x18, 2, 1);
    const QByteArray before = m_keyboard->state().macroSlots[2];
    QByteArray second = macroPacket(2, 1);
    second[6] = 0x55;
    m_keyboard->receive(macroPacket(2, 0));
    m_keyboard->receive(macroPacket(3, 1)); // another slot's packet 1 is not the one chosen
    m_keyboard->receive(second);
    m_keyboard->receive(macroPacket(2, 2));
    // Packet 1 neither answered nor stored; the reports around it are.
    QCOMPARE(m_out->size(), 3);
    QCOMPARE(m_out->at(0).at(0).toByteArray().left(5), QByteArray::fromHex("0119020000"));
    QCOMPARE(m_out->at(1).at(0).toByteArray().left(5), QByteArray::fromHex("0119030001"));
    QCOMPARE(m_out->at(2).at(0).toByteArray().left(5), QByteArray::fromHex("0119020002"));
    QCOMPARE(m_keyboard->state().macroSlots[2], before);
    QCOMPARE(m_keyboard->dump()
                 .value(QStringLiteral("lostReports"))
                 .toObject()
                 .value(QStringLiteral("0x18"))
                 .toInt(),
             1);
    // Lost once: the same packet sent again is taken.
    m_keyboard->receive(second);
    QCOMPARE(m_out->size(), 4);
    QCOMPARE(m_keyboard->state().macroSlots[2].at(0x3A), char(0x55));
}

void TestSimOnboardControls::pacerPassesOneReportPerInterval()
{
    QList<QByteArray> delivered;
    QList<qint64> times;
    QElapsedTimer clock;
    ReportPacer pacer([&](const QByteArray &report) {
        delivered.append(report);
        times.append(clock.nsecsElapsed());
    });
    pacer.setIntervalMs(2);
    clock.start();
    for (int i = 0; i < 10; ++i)
        pacer.push(QByteArray(1, static_cast<char>(i)));
    QVERIFY(delivered.size() <= 1); // an idle endpoint takes the first one with the next frame
    QVERIFY(tovrel::test::waitUntil([&] { return delivered.size() == 10; }, 5000));
    for (int i = 0; i < 10; ++i)
        QCOMPARE(delivered[i], QByteArray(1, static_cast<char>(i)));
    // One report per frame, whatever the timer's lateness: any two are further apart than the frames between
    // them (a report late in its frame may be followed by the next at the start of the next frame).
    for (int i = 0; i < 10; ++i) {
        for (int j = i + 1; j < 10; ++j)
            QVERIFY2(times[j] - times[i] > (j - i - 1) * 2000000,
                     qPrintable(QStringLiteral("reports %1 and %2 %3 ns apart").arg(i).arg(j).arg(times[j] - times[i])));
    }
}

void TestSimOnboardControls::pacerWithoutIntervalAndClear()
{
    QList<QByteArray> delivered;
    ReportPacer pacer([&](const QByteArray &report) { delivered.append(report); });
    pacer.push("a");
    QCOMPARE(delivered.size(), 1);
    pacer.setIntervalMs(500);
    pacer.push("b");
    pacer.push("c");
    pacer.push("d");
    QVERIFY(tovrel::test::waitUntil([&] { return delivered.size() == 2; }, 5000));
    pacer.clear();
    pacer.push("e");
    // Turning pacing off lets what waits pass at once.
    pacer.setIntervalMs(0);
    QCOMPARE(delivered, (QList<QByteArray>{"a", "b", "e"}));
}

TOVREL_TEST_MAIN(TestSimOnboardControls)
#include "tst_simonboardcontrols.moc"
