#include "countinghidtransport.h"
#include "device/sdkhidtransport.h"
#include "linkfixture.h"
#include "reportbytes.h"
#include "testenvironment.h"
#include "testmain.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QFile>
#include <QSignalSpy>
#include <algorithm>
#include <tuple>

namespace {

QByteArray commandNumber(int n)
{
    return reportFromHex(QStringLiteral("01 13 02 00 00 01 %1").arg(n, 2, 16, QLatin1Char('0')));
}

QByteArray lightPacket(int n)
{
    return reportFromHex(QStringLiteral("01 0e 00 00 %1 36").arg(n, 2, 16, QLatin1Char('0')));
}

const unsigned char *bytes(const QByteArray &report)
{
    return reinterpret_cast<const unsigned char *>(report.constData());
}

// Offers packets 0 .. count-1 of one frame and returns the results.
QList<int> offerFrame(MainHidInterFace &io, int count)
{
    QList<int> results;
    for (int i = 0; i < count; ++i)
        results << io.hidApi_WriteLight(bytes(lightPacket(i)));
    return results;
}

// What offering a whole frame returns when every packet is taken.
QList<int> accepted(int count)
{
    QList<int> zeros;
    for (int i = 0; i < count; ++i)
        zeros << 0;
    return zeros;
}

} // namespace

// The I/O loop's turns, queue order, lighting frame rules and late-frame signal, on a fake transport.
class TestHidQueue : public QObject
{
    Q_OBJECT
private slots:
    void openingQueuesHandshakeThenSerialQuery()
    {
        auto state = std::make_shared<fakeHidTransport::State>();
        MainHidInterFace io(3, QStringLiteral("TK104"), std::make_unique<fakeHidTransport>(state));
        QSignalSpy opened(&io, &MainHidInterFace::sigOpenHidSuccessful);
        QCOMPARE(io.openHidPath(QStringLiteral("fake:0")), 0);
        QCOMPARE(opened.count(), 1);
        QVERIFY(io.isHidOpen());
        for (int i = 0; i < 4; ++i)
            io.runTurn();
        const auto written = state->takeWritten();
        QCOMPARE(int(written.size()), 2);
        QCOMPARE(reportToHex(written[0]), QStringLiteral("00 00 00 00 00 01"));
        QCOMPARE(written[1].at(0), char(0x00));
        QCOMPARE(reportToHex(written[1]), QStringLiteral("00 14"));
    }

    void failedOpenQueuesNothing()
    {
        auto state = std::make_shared<fakeHidTransport::State>();
        state->openSucceeds = false;
        MainHidInterFace io(0, QStringLiteral("TK104"), std::make_unique<fakeHidTransport>(state));
        QTest::ignoreMessage(QtDebugMsg, "Unable to open device [Error]");
        QCOMPARE(io.openHidPath(QStringLiteral("fake:0")), -1);
        QVERIFY(!io.isHidOpen());
        QCOMPARE(io.hidApi_Write(bytes(commandNumber(1))), -1);
        QCOMPARE(io.hidApi_WriteLight(bytes(lightPacket(0))), -1);
    }

    void turnsPaceOnlyWhileReportsWaitToBeWritten()
    {
        fakeLinkFixture link;
        const int readsBefore = link.state->reads;
        const int pacesBefore = link.state->paces;
        link.runTurns(6);
        QCOMPARE(link.state->reads - readsBefore, 3);
        QCOMPARE(link.state->paces - pacesBefore, 0);
        QCOMPARE(link.state->writtenCount(), 0);

        // A burst goes out without a wait; one report more than a burst waits once, for the whole burst.
        constexpr int burst = MainHidInterFace::BurstReports;
        for (int n = 0; n < burst; ++n)
            link.io->hidApi_Write(bytes(commandNumber(n)));
        link.runTurns(2 * burst + 2); // the last write turn finds the queue empty: the burst ends
        QCOMPARE(link.state->writtenCount(), burst);
        QCOMPARE(link.state->paces - pacesBefore, 0);

        for (int n = 0; n <= burst; ++n)
            link.io->hidApi_Write(bytes(commandNumber(n)));
        link.runTurns(2 * (burst + 1));
        QCOMPARE(link.state->writtenCount(), 2 * burst + 1);
        QCOMPARE(link.state->paces - pacesBefore, 1);
        QCOMPARE(link.state->pacedReports, burst);
    }

    void idleThreadSleepsUntilWorkComes()
    {
        auto state = std::make_shared<fakeHidTransport::State>();
        MainHidInterFace io(0, QStringLiteral("TK104"), std::make_unique<fakeHidTransport>(state));
        QSignalSpy data(&io, &MainHidInterFace::sigHidDataArrived);
        QCOMPARE(io.openHidPath(QStringLiteral("fake:0")), 0);
        io.start();
        QVERIFY(tovrel::test::waitUntil([&] { return state->writtenCount() == 2; }));
        // An input report wakes it through the device's descriptor, a queued command through the queue's.
        state->pushInput(reportFromHex(QStringLiteral("01 0a 00 00 00 05 00 01 a5 03 04")));
        QVERIFY(data.wait(5000));
        io.hidApi_Write(bytes(commandNumber(7)));
        QVERIFY(tovrel::test::waitUntil([&] { return state->writtenCount() == 3; }));
        // A thread that looked on a short period would have read thousands of times by now; one that
        // sleeps reads a few times per piece of work.
        QMutexLocker guard(&state->lock);
        QVERIFY2(state->reads < 20, QByteArray::number(state->reads));
        guard.unlock();
        io.closeHid();
        QVERIFY(io.wait(5000));
        for (const auto &arguments : data)
            delete[] arguments.at(0).value<unsigned char *>();
    }

    // At rest a virtual keyboard sends its status every second and the program its handshake: through the
    // device library's transport, every read brings a report (none finds the keyboard empty), nothing but
    // the handshake is written, and the unchanged status is not handed to the GUI thread.
    void eachReportCostsOneReadAtRest()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(folder));
        tovrel::test::VirtualKeyboardProcess keyboard;
        QVERIFY2(keyboard.start(QStringLiteral("TK104"), QStringLiteral("HIDQUEUEREST00000000000000000001"), folder),
                 qPrintable(keyboard.errorString()));
        auto counts = std::make_shared<countingHidTransport::Counts>();
        MainHidInterFace io(0, QStringLiteral("TK104"),
                            std::make_unique<countingHidTransport>(std::make_unique<sdkHidTransport>(), counts));
        QSignalSpy data(&io, &MainHidInterFace::sigHidDataArrived);
        QSignalSpy serial(&io, &MainHidInterFace::sigHidSnGetOver);
        QCOMPARE(io.openHidPath(keyboard.devicePath()), 0);
        io.start();
        // The opening is over once the serial answer and a status report have come.
        QVERIFY(tovrel::test::waitUntil([&] { return serial.count() == 1 && data.count() >= 1; }, 30000));
        const auto snapshot = [&] {
            QMutexLocker guard(&counts->lock);
            return std::make_tuple(counts->reads, counts->reports, counts->otherWrites);
        };
        const auto [readsBefore, reportsBefore, writesBefore] = snapshot();
        const quint64 keptBefore = io.unchangedStatusReportsKept();
        constexpr int statusReports = 4;
        const int reportsAwaited = reportsBefore + statusReports;
        QVERIFY(tovrel::test::waitUntil([&] { return std::get<1>(snapshot()) >= reportsAwaited; }, 30000));
        const auto [reads, reports, writes] = snapshot();
        QCOMPARE(reads - readsBefore, reports - reportsBefore);
        QCOMPARE(writes - writesBefore, 0);
        // Nor is the GUI thread woken for them: the status does not change, so at most two of these reach
        // it (the opening's and one more) and the rest stay in the I/O thread.
        QVERIFY2(io.unchangedStatusReportsKept() - keptBefore >= quint64(statusReports - 2),
                 QByteArray::number(io.unchangedStatusReportsKept() - keptBefore));
        io.closeHid();
        QVERIFY(io.wait(20000));
        for (const QSignalSpy *spy : {&data, &serial})
            for (const auto &arguments : *spy)
                delete[] arguments.at(0).value<unsigned char *>();
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    // The I/O thread writes the 1 s handshake on its own deadline: it goes on while the GUI thread takes no
    // events at all.
    void handshakesGoOnWhileTheGuiThreadIsBusy()
    {
        auto state = std::make_shared<fakeHidTransport::State>();
        MainHidInterFace io(0, QStringLiteral("TK104"), std::make_unique<fakeHidTransport>(state));
        QCOMPARE(io.openHidPath(QStringLiteral("fake:0")), 0);
        io.start();
        const auto handshakes = [&] {
            QMutexLocker guard(&state->lock);
            return int(std::count_if(state->written.begin(), state->written.end(),
                                     [](const QByteArray &r) { return r.at(0) == 0 && r.at(1) == 0; }));
        };
        // No event is processed meanwhile: the opening's handshake and two of the thread's own.
        QDeadlineTimer deadline(30000);
        while (handshakes() < 3 && !deadline.hasExpired())
            QThread::msleep(20);
        QVERIFY2(handshakes() >= 3, QByteArray::number(handshakes()));
        io.closeHid();
        QVERIFY(io.wait(20000));
    }

    void floodWhileTheGuiThreadIsBusyStaysBounded()
    {
        auto state = std::make_shared<fakeHidTransport::State>();
        MainHidInterFace io(0, QStringLiteral("TK104"), std::make_unique<fakeHidTransport>(state));
        QSignalSpy data(&io, &MainHidInterFace::sigHidDataArrived);
        QCOMPARE(io.openHidPath(QStringLiteral("fake:0")), 0);
        constexpr int flood = 100000;
        for (int i = 0; i < flood; ++i) {
            QByteArray report = reportFromHex(QStringLiteral("01 20 00 00 00 05"));
            report[6] = char(i & 0xff);
            report[7] = char((i >> 8) & 0xff);
            report[8] = char((i >> 16) & 0xff);
            state->pushInput(report);
        }
        io.start();
        // The GUI thread takes nothing meanwhile: no events are processed until the keyboard is read dry.
        QDeadlineTimer deadline(20000);
        while (state->pendingCount() > 0 && !deadline.hasExpired())
            QThread::msleep(5);
        QCOMPARE(state->pendingCount(), 0);
        QCOMPARE(io.queuedInputReports(), MainHidInterFace::InputQueueLimit);
        QCOMPARE(io.droppedInputReports(), quint64(flood - MainHidInterFace::InputQueueLimit));

        // What is handed on is the newest reports, in order.
        QVERIFY(tovrel::test::waitUntil([&] { return data.count() == MainHidInterFace::InputQueueLimit; }));
        const auto numberOf = [](const QList<QVariant> &arguments) {
            const auto *report = arguments.at(0).value<unsigned char *>();
            return report[6] | (report[7] << 8) | (report[8] << 16);
        };
        QCOMPARE(numberOf(data.first()), flood - MainHidInterFace::InputQueueLimit);
        QCOMPARE(numberOf(data.last()), flood - 1);
        io.closeHid();
        QVERIFY(io.wait(5000));
        for (const auto &arguments : data)
            delete[] arguments.at(0).value<unsigned char *>();
    }

    // The keyboard repeats its status every second: an unchanged one reaches the GUI thread twice in a row,
    // then stays in the I/O thread until something in it changes. Other kinds go on every time, and a new
    // opening starts afresh.
    void anUnchangedStatusIsHandedOnTwiceThenKeptBack()
    {
        fakeLinkFixture link;
        QSignalSpy data(link.io.get(), &MainHidInterFace::sigHidDataArrived);
        const QByteArray battery80 = reportFromHex(QStringLiteral("01 01 00 00 00 0d 00 00 00 00 50 00"));
        const QByteArray battery79 = reportFromHex(QStringLiteral("01 01 00 00 00 0d 00 00 00 00 4f 00"));
        const QByteArray keyReport = reportFromHex(QStringLiteral("01 04 00 00 00 02 14 01"));
        const auto feed = [&](const QList<QByteArray> &reports) {
            for (const QByteArray &report : reports)
                link.state->pushInput(report);
            link.runTurns(2 * int(reports.size()) + 2);
            QCoreApplication::processEvents();
        };
        const auto batteryOf = [](const QList<QVariant> &arguments) {
            return int(arguments.at(0).value<unsigned char *>()[10]);
        };
        feed({battery80, battery80, battery80, battery80, battery80});
        QCOMPARE(data.count(), 2);
        QCOMPARE(link.io->unchangedStatusReportsKept(), quint64(3));
        feed({battery79, battery79, battery79, battery80});
        QCOMPARE(data.count(), 5);
        QCOMPARE(batteryOf(data.at(2)), 0x4f);
        QCOMPARE(batteryOf(data.at(3)), 0x4f);
        QCOMPARE(batteryOf(data.at(4)), 0x50);
        QCOMPARE(link.io->unchangedStatusReportsKept(), quint64(4));
        feed({keyReport, keyReport, keyReport});
        QCOMPARE(data.count(), 8);

        link.io->closeHid();
        QCOMPARE(link.io->openHidPath(QStringLiteral("fake:0")), 0);
        link.drain();
        feed({battery80});
        QCOMPARE(data.count(), 9);
        for (const QList<QVariant> &arguments : data)
            delete[] arguments.at(0).value<unsigned char *>();
    }

    void closingFreesReportsStillQueued()
    {
        fakeLinkFixture link;
        QSignalSpy data(link.io.get(), &MainHidInterFace::sigHidDataArrived);
        for (int i = 0; i < 5; ++i)
            link.state->pushInput(commandNumber(i));
        link.runTurns(10);
        QCOMPARE(link.io->queuedInputReports(), 5);
        link.io->closeHid();
        QCOMPARE(link.io->queuedInputReports(), 0);
        // The delivery already posted finds nothing to hand on.
        QCoreApplication::processEvents();
        QCOMPARE(data.count(), 0);
    }

    void oneReportPerWriteTurn()
    {
        fakeLinkFixture link;
        for (int i = 0; i < 3; ++i)
            link.io->hidApi_Write(bytes(commandNumber(i)));
        link.runTurns(1);
        QCOMPARE(link.state->writtenCount(), 1);
        link.runTurns(1); // a read turn writes nothing
        QCOMPARE(link.state->writtenCount(), 1);
        link.runTurns(4);
        QCOMPARE(link.state->writtenCount(), 3);
    }

    // Within a burst the keyboard is asked for input until a read finds nothing; a report that comes after
    // that is read as soon as the burst ends. One that keeps sending is still read on every read turn.
    void aBurstReadsInputUntilNoneIsWaitingAndAgainWhenItEnds()
    {
        fakeLinkFixture link;
        link.drain();
        for (int i = 0; i < 5; ++i)
            link.io->hidApi_Write(bytes(commandNumber(i)));
        const int readsBefore = link.state->reads;
        link.runTurns(2);
        QCOMPARE(link.state->reads - readsBefore, 1); // found nothing
        link.state->pushInput(commandNumber(40));
        link.runTurns(8);
        QCOMPARE(link.state->writtenCount(), 5);
        QCOMPARE(link.state->reads - readsBefore, 1);
        QCOMPARE(link.io->queuedInputReports(), 0);
        link.runTurns(2); // the write turn finds the queue empty: the burst ends and the read turn asks again
        QCOMPARE(link.state->reads - readsBefore, 2);
        QCOMPARE(link.io->queuedInputReports(), 1);

        for (int i = 0; i < 3; ++i) {
            link.io->hidApi_Write(bytes(commandNumber(i)));
            link.state->pushInput(commandNumber(50 + i));
        }
        link.runTurns(6);
        QCOMPARE(link.state->writtenCount(), 8);
        QCOMPARE(link.io->queuedInputReports(), 4);
        // Handed on, so none is left behind in the queue; the receiver owns the copies.
        QSignalSpy data(link.io.get(), &MainHidInterFace::sigHidDataArrived);
        QCoreApplication::processEvents();
        QCOMPARE(data.count(), 4);
        for (const QList<QVariant> &arguments : data)
            delete[] arguments.at(0).value<unsigned char *>();
    }

    // While frames stream and the keyboard sends nothing, the thread's wait is its only look at the device:
    // a frame costs no read call. Input that comes meanwhile is still read and handed on.
    void streamedFramesCostNoReadWhileTheKeyboardIsQuiet()
    {
        auto state = std::make_shared<fakeHidTransport::State>();
        MainHidInterFace io(0, QStringLiteral("TK104"), std::make_unique<fakeHidTransport>(state));
        QSignalSpy data(&io, &MainHidInterFace::sigHidDataArrived);
        QCOMPARE(io.openHidPath(QStringLiteral("fake:0")), 0);
        io.setLightFramePackets(10);
        io.setLightOutputEnabled(true);
        io.start();
        auto lightWritten = [&] {
            QMutexLocker guard(&state->lock);
            return int(std::count_if(state->written.begin(), state->written.end(),
                                     [](const QByteArray &r) { return r.at(1) == char(0x0e); }));
        };
        auto reads = [&] {
            QMutexLocker guard(&state->lock);
            return state->reads;
        };
        auto streamFrame = [&] {
            const int before = lightWritten();
            return offerFrame(io, 10) == accepted(10) &&
                   tovrel::test::waitUntil([&] { return lightWritten() == before + 10; });
        };
        QVERIFY(streamFrame());
        const int readsBefore = reads();
        for (int frame = 0; frame < 20; ++frame)
            QVERIFY(streamFrame());
        QCOMPARE(reads() - readsBefore, 0);

        state->pushInput(reportFromHex(QStringLiteral("01 0a 00 00 00 05 00 01 a5 03 04")));
        QVERIFY(data.wait(5000));
        QVERIFY(streamFrame());
        io.closeHid();
        QVERIFY(io.wait(5000));
        QCOMPARE(data.count(), 1);
        delete[] data.first().at(0).value<unsigned char *>();
    }

    void commandsGoBeforeAWaitingLightFrame()
    {
        fakeLinkFixture link;
        link.io->setLightOutputEnabled(true);
        QCOMPARE(offerFrame(*link.io, 10), accepted(10));
        for (int i = 0; i < 3; ++i)
            link.io->hidApi_Write(bytes(commandNumber(i)));
        const auto written = link.drain();
        QCOMPARE(int(written.size()), 13);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(written[i], commandNumber(i));
        for (int i = 0; i < 10; ++i)
            QCOMPARE(written[3 + i], lightPacket(i));
    }

    void frameCompletesAtTheKeyboardsLimit_data()
    {
        QTest::addColumn<int>("frameSize");
        QTest::newRow("without side lights") << 10;
        QTest::newRow("with side lights") << 11;
    }

    void frameCompletesAtTheKeyboardsLimit()
    {
        QFETCH(int, frameSize);
        fakeLinkFixture link;
        link.io->setLightFramePackets(frameSize);
        link.io->setLightOutputEnabled(true);

        // An unfinished frame is never started on.
        QCOMPARE(offerFrame(*link.io, frameSize - 1), accepted(frameSize - 1));
        QVERIFY(link.drain(40).empty());

        QCOMPARE(link.io->hidApi_WriteLight(bytes(lightPacket(frameSize - 1))), 0);
        QCOMPARE(link.io->hidApi_WriteLight(bytes(lightPacket(frameSize))), 1);
        const auto written = link.drain();
        QCOMPARE(int(written.size()), frameSize);
        QCOMPARE(written.back(), lightPacket(frameSize - 1));

        // Once written, the next packet begins a new frame.
        QCOMPARE(link.io->hidApi_WriteLight(bytes(lightPacket(0))), 0);
    }

    void streamGoesOnWhenTheLimitDropsMidFrame()
    {
        fakeLinkFixture link;
        link.io->setLightFramePackets(11);
        link.io->setLightOutputEnabled(true);
        QCOMPARE(offerFrame(*link.io, 10), accepted(10));
        // The side lights go away while the frame is gathered: it now completes with the packet in hand.
        link.io->setLightFramePackets(10);
        QCOMPARE(link.io->hidApi_WriteLight(bytes(lightPacket(10))), 0);
        QCOMPARE(link.io->hidApi_WriteLight(bytes(lightPacket(11))), 1);
        QCOMPARE(int(link.drain().size()), 11);
        for (int frame = 0; frame < 3; ++frame) {
            QCOMPARE(offerFrame(*link.io, 10), accepted(10));
            QCOMPARE(int(link.drain().size()), 10);
        }
    }

    void twoKeyboardsKeepTheirOwnFrameSize()
    {
        fakeLinkFixture withSide(QStringLiteral("TK75HE"));
        fakeLinkFixture without(QStringLiteral("TK68HE"));
        withSide.io->setLightFramePackets(11);
        without.io->setLightFramePackets(10);
        for (auto *link : {&withSide, &without})
            link->io->setLightOutputEnabled(true);
        QCOMPARE(offerFrame(*withSide.io, 11), accepted(11));
        QCOMPARE(offerFrame(*without.io, 10), accepted(10));
        QCOMPARE(int(withSide.drain().size()), 11);
        QCOMPARE(int(without.drain().size()), 10);
    }

    void lightReportsAreDroppedWhileOutputIsOff()
    {
        fakeLinkFixture link;
        QCOMPARE(offerFrame(*link.io, 12), accepted(12));
        QVERIFY(link.drain().empty());
    }

    void lateFramesAreReportedFromTheTenthAndResetAfterAShortGap()
    {
        fakeLinkFixture link;
        qint64 now = 1700000012345;
        link.io->setClock([&now] { return now; });
        link.io->setLightOutputEnabled(true);
        QSignalSpy late(link.io.get(), &MainHidInterFace::sigUpdateAllKeysRgbTimeout);
        auto frameAfter = [&](int gapMs) {
            now += gapMs;
            offerFrame(*link.io, 10);
            link.drain(40);
        };

        // Nine late frames pass unreported; the tenth is reported, and so is every later one.
        auto lateRunReportsAtTheTenth = [&](int firstGapMs) {
            const int before = late.count();
            frameAfter(firstGapMs);
            for (int i = 1; i <= 9; ++i)
                frameAfter(60);
            QCOMPARE(late.count(), before);
            frameAfter(60);
            QCOMPARE(late.count(), before + 1);
        };

        lateRunReportsAtTheTenth(0); // the first frame only sets the reference time
        frameAfter(75);
        QCOMPARE(late.count(), 2);
        lateRunReportsAtTheTenth(59); // a frame in time starts the count again
    }

    void serialAnswerHasItsOwnSignal()
    {
        fakeLinkFixture link;
        QSignalSpy serial(link.io.get(), &MainHidInterFace::sigHidSnGetOver);
        QSignalSpy data(link.io.get(), &MainHidInterFace::sigHidDataArrived);
        const QByteArray answer = reportFromHex(QStringLiteral("01 15 00 00 00 20 41 42"));
        link.state->pushInput(answer);
        link.state->pushInput(reportFromHex(QStringLiteral("01 0a 00 00 00 05 00 01 a5 03 04")));
        link.state->pushInput(answer.left(20)); // a short read is never taken for a serial answer
        link.runTurns(6);
        QCOMPARE(serial.count(), 0); // handed on by the GUI thread's event loop
        QVERIFY(link.io->isSerialNumberReceived());
        QCoreApplication::processEvents();
        QCOMPARE(serial.count(), 1);
        QVERIFY(link.io->isSerialNumberReceived());
        auto *serialCopy = serial.at(0).at(0).value<unsigned char *>();
        QCOMPARE(QByteArray(reinterpret_cast<char *>(serialCopy), 64), answer);
        QCOMPARE(serial.at(0).at(1).toString(), QStringLiteral("TK104"));
        delete[] serialCopy;
        QCOMPARE(data.count(), 2);
        QCOMPARE(data.at(0).at(1).toInt(), 64);
        QCOMPARE(data.at(1).at(1).toInt(), 20);
        for (const auto &arguments : data)
            delete[] arguments.at(0).value<unsigned char *>();
    }

    // Tickets count as taken only while the keyboard takes every command: past one it refused (it is gone)
    // none reached it, and neither did one still queued when it was closed. A watch is told once, when its
    // command was taken, on the object's own thread; a later watch takes the place of an earlier one.
    void aCommandIsTakenOnlyWhenItAndEveryOneBeforeReachedTheKeyboard()
    {
        fakeLinkFixture link;
        QSignalSpy told(link.io.get(), &MainHidInterFace::sigCommandsTaken);
        const quint64 first = link.io->writeCommand(bytes(commandNumber(1)));
        const quint64 second = link.io->writeCommand(bytes(commandNumber(2)));
        QCOMPARE(second, first + 1);
        link.io->watchTaken(first);
        link.io->watchTaken(second);
        link.runTurns(1);
        QCOMPARE(link.io->commandsTaken(), first);
        QCoreApplication::processEvents();
        QCOMPARE(told.count(), 0);
        link.drain();
        QCOMPARE(link.io->commandsTaken(), second);
        QCOMPARE(told.count(), 0); // told on the event loop, not from within the write turn
        QVERIFY(told.wait(5000));
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).value<quint64>(), second);
        // A command already taken is told at once, on the event loop too.
        link.io->watchTaken(first);
        QVERIFY(told.wait(5000));
        QCOMPARE(told.at(1).at(0).value<quint64>(), second);

        link.state->refusesWrites = true;
        const quint64 refused = link.io->writeCommand(bytes(commandNumber(3)));
        link.io->watchTaken(refused);
        link.drain();
        QCOMPARE(link.io->commandsWritten(), refused);
        QCOMPARE(link.io->commandsTaken(), second);
        // Past a refused command nothing counts, even when a write seems to go through.
        link.state->refusesWrites = false;
        const quint64 later = link.io->writeCommand(bytes(commandNumber(4)));
        link.io->watchTaken(later);
        link.drain();
        QCOMPARE(link.io->commandsTaken(), second);
        const quint64 unwritten = link.io->writeCommand(bytes(commandNumber(5)));
        link.io->closeHid();
        QVERIFY(unwritten > later);
        QCOMPARE(link.io->commandsTaken(), second);
        QCoreApplication::processEvents();
        QCOMPARE(told.count(), 2);
    }

    void closingStopsQueueingAndWriting()
    {
        fakeLinkFixture link;
        link.io->hidApi_Write(bytes(commandNumber(1)));
        QCOMPARE(link.io->closeHid(), 0);
        QVERIFY(!link.io->isHidOpen());
        QVERIFY(!link.state->isOpen);
        QCOMPARE(link.io->hidApi_Write(bytes(commandNumber(2))), -1);
        QVERIFY(link.drain().empty());
        QCOMPARE(link.io->closeHid(), 0);
    }

    void threadWritesEverythingQueuedAndEndsOnClose()
    {
        auto state = std::make_shared<fakeHidTransport::State>();
        MainHidInterFace io(0, QStringLiteral("TK104"), std::make_unique<fakeHidTransport>(state));
        QCOMPARE(io.openHidPath(QStringLiteral("fake:0")), 0);
        io.start();
        for (int i = 0; i < 50; ++i)
            io.hidApi_Write(bytes(commandNumber(i)));
        QVERIFY(tovrel::test::waitUntil([&] { return state->writtenCount() == 52; }));
        io.closeHid();
        QVERIFY(io.wait(5000));
        const auto written = state->takeWritten();
        for (int i = 0; i < 50; ++i)
            QCOMPARE(written[2 + i], commandNumber(i));
    }
};

TOVREL_TEST_MAIN(TestHidQueue)
#include "tst_hidqueue.moc"
