/*
 * Runs the keyboard link against simulated keyboards and checks both ends: the reports a keyboard
 * received, and what the link and the shared data hub hold afterwards. A case builds a fixture,
 * starts a keyboard, sets up how it behaves, and only then opens the link, because the opening
 * sends the first queries at once. Reports travel through the link's I/O thread and are handed on
 * by the event loop of the test thread, so results are polled with a time limit or awaited with
 * signal spies. The hub is a single instance that outlives the cases, so those that read it first
 * select the model, and where needed the device path.
 */
#include "app/ddatamanager.h"
#include "app/dlogfile.h"
#include "device/mainhidinterface.h"
#include "device/onekeytriggerrecord.h"
#include "reportbytes.h"
#include "sim/simmodel.h"
#include "testenvironment.h"
#include "testmain.h"
#include "tovrelhid.h"
#include "tovrelprotocol.h"
#include "tovrellogsink.h"
#include "virtuallinkfixture.h"
#include "wait.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThread>
#include <cstring>

using tovrel::test::VirtualKeyboardProcess;
using tovrel::test::waitUntil;

namespace {

// Has 32 characters, the length the link itself writes. With a serial already stored the link
// writes none, so the expected chains go straight from 00 14 to 01 06 01.
const QString StoredSerial = QStringLiteral("0123456789abcdefABCDEF0123456789");

QStringList asHex(const QList<QByteArray> &reports)
{
    QStringList hex;
    for (const QByteArray &report : reports)
        hex << reportToHex(report);
    return hex;
}

// Sends the expected heads through the same conversion as the received reports, so both sides are
// spelled alike. A head that ends in 00, such as 01 29 00 00 00 18 0a 00, could not be compared as
// plain text, since reportToHex gives a received report as short as "00 14".
QStringList expectedHex(const QStringList &heads)
{
    QStringList hex;
    for (const QString &head : heads)
        hex << reportToHex(reportFromHex(head));
    return hex;
}

QList<int> bytesOf(const QString &hex)
{
    QList<int> values;
    // The cast matters where char is signed: ff must become 255, not -1.
    for (char byte : QByteArray::fromHex(hex.toLatin1()))
        values << static_cast<unsigned char>(byte);
    return values;
}

QList<int> toInts(const QVector<uint8_t> &bytes)
{
    QList<int> values;
    for (uint8_t byte : bytes)
        values << byte;
    return values;
}

} // namespace

// The link against virtual keyboards: the bytes of its first exchanges, what it learns from the answers,
// the serial number and an unplugged keyboard.
class TestLinkVirtual : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other cases and skips them all if it fails, so no link is
    // opened on a HID library that did not start.
    void initTestCase() { QCOMPARE(CTovrelHid_Init(), 0); }

    void firstQueryChainInOrder_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("chain");
        // Both models begin with these four reports. The magnetic one puts three 01 29 queries
        // between them and the closing pair, and 01 0d comes last in both chains.
        const QStringList lightQueries{"00 14", "01 06 01", "01 07 01", "01 09"};
        QTest::newRow("magnetic") << "TK75HE"
                                  << lightQueries + QStringList{"01 29 00 00 00 18 04",
                                                                "01 29 00 00 00 18 0a 00",
                                                                "01 29 00 00 00 18 09 00", "01 01", "01 0d"};
        QTest::newRow("not magnetic") << "TK104" << lightQueries + QStringList{"01 01", "01 0d"};
    }

    void firstQueryChainInOrder()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, chain);
        virtualLinkFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(model, StoredSerial);
        QVERIFY(keyboard);
        auto link = fixture.openLink(keyboard, model);
        QVERIFY(link->getHidInterface()->isHidOpen());
        // 01 0d ends either chain, so the list of received reports is complete once it is in.
        // Comparing earlier could see only part of the chain.
        QVERIFY(fixture.waitForReceived(keyboard, QByteArray::fromHex("010d")));
        QTRY_VERIFY_WITH_TIMEOUT(link->getOpenReplyFlag(), 5000);
        // Compares the whole list, so an extra, missing or swapped report fails as well as a wrong
        // one.
        QCOMPARE(asHex(fixture.receivedReports(keyboard)), expectedHex(chain));
        QCOMPARE(link->getCurrentSN(), StoredSerial);
        QVERIFY(fixture.noProtocolErrors());
    }

    void serialIsWrittenAndReadBack_data()
    {
        QTest::addColumn<bool>("keyboardRefuses");
        // The number of 01 15 reports expected: one if the read-back returns the serial, the
        // link's full number of attempts if it does not.
        QTest::addColumn<int>("writes");
        QTest::newRow("keyboard keeps it") << false << 1;
        QTest::newRow("keyboard refuses") << true << int(DDeviceKeyboardLink::SerialWriteAttempts);
    }

    void serialIsWrittenAndReadBack()
    {
        QFETCH(bool, keyboardRefuses);
        QFETCH(int, writes);
        virtualLinkFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK104"), QString());
        QVERIFY(keyboard);
        // Has to be set before the link opens, because the write follows directly on the first
        // query.
        QVERIFY(
            keyboard->commandOk(QStringLiteral("serial-writable %1").arg(keyboardRefuses ? "off" : "on")));
        auto link = fixture.openLink(keyboard, QStringLiteral("TK104"));
        QVERIFY(fixture.waitForReceived(keyboard, QByteArray::fromHex("010d")));

        // The order is one 00 14, then pairs of a write and its read-back, then the light queries.
        // Write i is at 1 + 2i, its read-back at 2 + 2i, and 01 06 01 at 1 + 2 * writes. With one
        // write these are 1, 2 and 3. value() gives an empty array past the end, so a list that is
        // too short fails the comparison instead of reading out of range.
        const QList<QByteArray> received = fixture.receivedReports(keyboard);
        QCOMPARE(reportToHex(received.value(0)), QStringLiteral("00 14"));
        // The serial follows the six bytes 01 15 00 00 00 20, the last of which is its length:
        // 0x20 is 32.
        const QByteArray written = received.value(1).mid(6, 32);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$"))
                    .match(QString::fromLatin1(written))
                    .hasMatch());
        // The loop expects the serial of the first write in all attempts. A link that made up a
        // new one for a retry would fail here.
        for (int i = 0; i < writes; ++i) {
            QCOMPARE(received.value(1 + 2 * i), reportFromHex(QStringLiteral("01 15 00 00 00 20 ") +
                                                              QString::fromLatin1(written.toHex(' '))));
            QCOMPARE(reportToHex(received.value(2 + 2 * i)), QStringLiteral("00 14"));
        }
        // Only a settled serial starts the light queries.
        QCOMPARE(reportToHex(received.value(1 + 2 * writes)), QStringLiteral("01 06 01"));

        // Asks the keyboard for its own state, so the check does not lean on what the link
        // believes it stored.
        const QString kept = keyboard->dumpState().value(QStringLiteral("serial")).toString();
        QCOMPARE(kept, keyboardRefuses ? QString() : QString::fromLatin1(written));
        // A keyboard that refused the serial is still opened, under the written one for this session.
        QCOMPARE(link->getCurrentSN(), QString::fromLatin1(written));
        QVERIFY(fixture.noProtocolErrors());
    }

    // A keyboard that refuses the serial is used under the written one for the session; an answer to one of
    // the read-back's queries that comes in after that (late, on a busy machine) neither writes another
    // serial nor changes the one its data folder is named after.
    void aSerialToldAfterItSettledChangesNothing()
    {
        virtualLinkFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK104"), QString());
        QVERIFY(keyboard);
        QVERIFY(keyboard->commandOk(QStringLiteral("serial-writable off")));
        auto link = fixture.openLink(keyboard, QStringLiteral("TK104"));
        QVERIFY(fixture.waitForReceived(keyboard, QByteArray::fromHex("010d")));
        const QString settled = link->getCurrentSN();
        QVERIFY(!settled.isEmpty());
        // Fetches the received reports anew on each call, which lets the polling macro below see
        // the count grow.
        const auto countOf = [&](const char *head) {
            int count = 0;
            for (const QByteArray &report : fixture.receivedReports(keyboard))
                count += report.startsWith(QByteArray::fromHex(head)) ? 1 : 0;
            return count;
        };
        const int writes = countOf("0115");
        QCOMPARE(writes, int(DDeviceKeyboardLink::SerialWriteAttempts));

        auto *late = new unsigned char[64]{};
        // Ten characters without a terminator; the zeroed rest of the buffer ends the text. It
        // cannot equal a serial of 32 hex digits, so taking it over would show in getCurrentSN().
        std::memcpy(late + tovrel::protocol::serial::Start, "../../evil", 10);
        // Calls the slot directly instead of having the keyboard answer, which fixes the moment:
        // the serial has already settled.
        link->onHidSNDataArrived(late, QStringLiteral("TK104"));
        // Whatever the answer made the link send is queued before this, and arrives first.
        const int markers = countOf("0113");
        link->checkSleepTime();
        QTRY_COMPARE_WITH_TIMEOUT(countOf("0113"), markers + 1, 5000);
        // Means something only after the marker has arrived. Without that wait, an unchanged count
        // could just be a write still on its way.
        QCOMPARE(countOf("0115"), writes);
        QCOMPARE(link->getCurrentSN(), settled);
        QVERIFY(fixture.noProtocolErrors());
    }

    void parserFillsTheHubFromTheKeyboard_data()
    {
        // The byte the keyboard ends its mode lists with. Both values must lead to the same lists,
        // so the marker must not turn up as a mode of its own.
        QTest::addColumn<QString>("marker");
        QTest::newRow("lists ended by a5") << "a5";
        QTest::newRow("lists ended by 5a") << "5a";
    }

    void parserFillsTheHubFromTheKeyboard()
    {
        QFETCH(QString, marker);
        SimModel model;
        QString why;
        QVERIFY2(SimModel::load(QStringLiteral("TK75HE"), &model, &why), qPrintable(why));
        DDataManager *hub = DDataManager::instance();
        hub->setCurrentHidName(model.id);
        virtualLinkFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(model.id, StoredSerial);
        QVERIFY(keyboard);
        // Set before the opening, since the lists are asked for during it.
        QVERIFY(keyboard->commandOk(QStringLiteral("mode-marker ") + marker));
        auto link = fixture.openLink(keyboard, model.id);
        QTRY_VERIFY_WITH_TIMEOUT(link->getOpenReplyFlag(), 5000);

        QCOMPARE(link->getKeyboardLightSupport().lightModes, toInts(model.keyEffects));
        QCOMPARE(link->getKeyboardLightSupport().speedSteps, model.keySpeedSteps);
        QCOMPARE(link->getSideLightSupport().lightModes, toInts(model.sideEffects));
        QCOMPARE(link->getSideLightSupport().brightnessSteps, model.sideBrightnessSteps);
        QVERIFY(hub->isHaveSideLight());
        QCOMPARE(link->getHidInterface()->lightQueueLimit(), 10);
        QTRY_COMPARE_WITH_TIMEOUT(link->getReportedMaxTravel(), model.travelMaximum, 5000);
        // A unit of 0 in the model is reported by the link as 10; any other value is passed on as
        // it is.
        QCOMPARE(link->getReportedTravelUnit(), model.travelUnit == 0 ? 10 : model.travelUnit);
        QCOMPARE(link->getReportedMinTravel(), model.travelMinimum);

        // Status bytes and feature bits.
        QSignalSpy status(link.get(), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        QVERIFY(keyboard->setStatus(QStringLiteral("battery"), 57));
        // The keyboard may send status reports with the old value first, so this waits for the one
        // that says 57. The isEmpty() test comes first because last() must not be called on an
        // empty list.
        QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty() && status.last().at(1).toInt() == 57, 5000);
        QVERIFY(link->isFeatureBitsReported());
        // The three hub flags are bits 2, 3 and 4 of the feature byte, each reduced to 0 or 1.
        QCOMPARE(hub->isSupportAxialType(), (model.features >> 2) & 1);
        QCOMPARE(hub->isSupportRateOfReturn(), (model.features >> 3) & 1);
        QCOMPARE(hub->isSupportDeadZone(), (model.features >> 4) & 1);

        // Switch types and dead zones of all 132 cells.
        const QJsonObject state = keyboard->dumpState();
        link->queryMixKeys(0);
        // One call with 0 is enough to fill the list; the test only waits for the link to call it
        // complete.
        QTRY_VERIFY_WITH_TIMEOUT(link->isAxialTypeListComplete(), 5000);
        QCOMPARE(hub->getAxialTypeIdList(), toInts(model.switchTypes));
        QCOMPARE(link->getAxialTypeList(), bytesOf(state.value(QStringLiteral("switchTypes")).toString()));
        link->queryDeadZone(0);
        QTRY_VERIFY_WITH_TIMEOUT(link->isDeadZoneListComplete(), 5000);
        const QList<int> zones = bytesOf(state.value(QStringLiteral("deadZones")).toString());
        // Checked before the loop, which reads the list by index.
        QCOMPARE(link->getDeadZoneList().size(), 132);
        // The dump holds two bytes a cell, one pair after the other: cell 5 is bytes 10 and 11,
        // and 132 cells take 264 bytes.
        for (int cell = 0; cell < 132; ++cell)
            QCOMPARE(link->getDeadZoneList()[cell], qMakePair(zones[2 * cell], zones[2 * cell + 1]));

        QVERIFY(fixture.noProtocolErrors());
    }

    // Both keyboards have the same model name, so the hub can tell them apart only by device path.
    // The case checks that status reports from the one not shown leave the hub's flags alone.
    void twoKeyboardsOfOneModelKeepTheirOwnFeatureFlags()
    {
        const QString model = QStringLiteral("TK75HE");
        virtualLinkFixture fixture;
        VirtualKeyboardProcess *shown = fixture.startKeyboard(model, StoredSerial);
        VirtualKeyboardProcess *other = fixture.startKeyboard(model, QStringLiteral("B").repeated(32));
        QVERIFY(shown && other);
        // 0x1c is binary 11100, so bits 2, 3 and 4 are set and all three hub flags should be 1.
        // The other keyboard has none of them, so a mix-up shows in any flag.
        QVERIFY(shown->setStatus(QStringLiteral("features"), 0x1c));
        QVERIFY(other->setStatus(QStringLiteral("features"), 0x00));
        DDataManager *hub = DDataManager::instance();
        hub->setCurrentHidName(model);
        hub->setCurrentHidPath(shown->devicePath());
        auto shownLink = fixture.openLink(shown, model);
        auto otherLink = fixture.openLink(other, model);
        QTRY_COMPARE_WITH_TIMEOUT(shownLink->getFeatureBits(), 0x1c, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(otherLink->getFeatureBits(), 0x00, 5000);
        // More status reports of the other keyboard leave the shown one's flags in the hub.
        QSignalSpy otherStatus(otherLink.get(), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        QVERIFY(other->setStatus(QStringLiteral("battery"), 33));
        // Waits for a further status report of the other keyboard to be handled; only then does an
        // unchanged hub prove anything.
        QVERIFY(otherStatus.wait(5000));
        QVERIFY(!otherLink->isFeatureBitsReported());
        QCOMPARE(hub->isSupportAxialType(), 1);
        QCOMPARE(hub->isSupportRateOfReturn(), 1);
        QCOMPARE(hub->isSupportDeadZone(), 1);

        // Showing the other keyboard brings its own flags at once.
        hub->setCurrentHidPath(other->devicePath());
        // Uses the bits the link already holds. The checks follow without a wait, so no new status
        // report is needed.
        otherLink->applyFeatureBitsToHub();
        QCOMPARE(hub->isSupportAxialType(), 0);
        QCOMPARE(hub->isSupportDeadZone(), 0);
        // The hub lives on after this case, so the path of a keyboard that is about to go is
        // cleared.
        hub->setCurrentHidPath(QString());
        QVERIFY(fixture.noProtocolErrors());
    }

    // The keyboard's one-key answer names no key. One the I/O thread read before the next key was asked is
    // the earlier key's, however late the GUI thread gets to it (a busy machine).
    void aOneKeyAnswerHandledLateStaysWithItsKey()
    {
        const QString model = QStringLiteral("TK68HE");
        virtualLinkFixture fixture;
        QJsonArray cells;
        for (int cell = 0; cell < 132; ++cell)
            cells.append(QJsonArray{1, 100 + cell, 60 + cell % 40, 3, 4});
        const QString state = tovrel::test::makeScratchDir(QStringLiteral("triggers")) + QStringLiteral("/state.json");
        QFile file(state);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("triggers"), cells}}).toJson());
        // Closing writes out what is buffered. It has to happen before the keyboard is started
        // with this file as its state.
        file.close();
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(model, StoredSerial, state);
        QVERIFY(keyboard);
        auto link = fixture.openLink(keyboard, model);
        MainHidInterFace *io = link->getHidInterface();
        // The opening's queries are all answered.
        QVERIFY(fixture.waitForReceived(keyboard, QByteArray::fromHex("010d")));
        // Opening has to be over first: a leftover answer would spoil the count of exactly one
        // queued report further down.
        QTRY_VERIFY_WITH_TIMEOUT(link->getOpenReplyFlag(), 10000);
        // Nothing but the answers comes in: no status reports, and no handshakes while events wait.
        QVERIFY(keyboard->commandOk(QStringLiteral("status-period 0")));
        QSignalSpy back(link.get(), &DDeviceKeyboardLink::sigQueryMagneticAxisOneKeyDataBack);
        link->setOneKeyQueryArmed(true);
        // A first answer handed on in the ordinary way also hands on whatever came before it.
        QVERIFY(link->askOneKey(40, 1, 1));
        QVERIFY(back.wait(10000));

        QVERIFY(link->askOneKey(41, 2, 3));
        // The GUI thread is held: the answer is read, not handed on.
        QDeadlineTimer bound(10000);
        // yieldCurrentThread() runs no event loop, so the answer stays in the queue. A QTRY macro
        // or a spy's wait() would process events here and hand it on, and the late case would not
        // occur. The deadline keeps a lost answer from hanging the test.
        while (io->queuedInputReports() == 0 && !bound.hasExpired())
            QThread::yieldCurrentThread();
        QCOMPARE(io->queuedInputReports(), 1);
        // The next key goes out once the open question is answered: its answer cannot be taken for 41's.
        QVERIFY(link->askOneKey(42, 3, 5));
        // Polling runs the event loop again, so the held answer for key 41 is handed on now, after
        // key 42 was asked. The three results include the first one, for key 40.
        QTRY_COMPARE_WITH_TIMEOUT(link->getOneKeyQueryResults().size(), 3, 10000);
        link->setOneKeyQueryArmed(false);

        QList<QList<int>> keys;
        for (const oneKeyTriggerRecord &answer : link->getOneKeyQueryResults()) {
            // Rows are 22 cells wide. Key 41 at row 2, column 3 is cell 47, so its values must be
            // 147 and 60 + 7 = 67. Key 42 at row 3, column 5 is cell 71, with 171 and 91. An
            // answer filed under the wrong key fails here.
            const int cell = answer.row * 22 + answer.column;
            keys << QList<int>{answer.keyCode, answer.row, answer.column};
            QCOMPARE((QList<int>{answer.press, answer.release}), (QList<int>{100 + cell, 60 + cell % 40}));
        }
        QCOMPARE(keys, (QList<QList<int>>{{40, 1, 1}, {41, 2, 3}, {42, 3, 5}}));
        QVERIFY(fixture.noProtocolErrors());
    }

    void workingModeChangeReachesItsSignal()
    {
        const QString model = QStringLiteral("TK75HE");
        virtualLinkFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(model, StoredSerial);
        QVERIFY(keyboard);
        auto link = fixture.openLink(keyboard, model);
        QSignalSpy status(link.get(), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        QSignalSpy mode(link.get(), &DDeviceKeyboardLink::sigTheKeyboardModeChanged);
        // Lets a first status report through, so that the change to mode 2 is made on a link that
        // already knows a mode.
        QVERIFY(status.wait(5000));
        QVERIFY(keyboard->setStatus(QStringLiteral("workingMode"), 2));
        QTRY_VERIFY_WITH_TIMEOUT(!mode.isEmpty() && mode.last().at(0).toInt() == 2, 5000);
        // Taken as a base instead of expecting one, since earlier reports may have raised the
        // signal too.
        const int changes = mode.count();
        // The same mode again is no change.
        QVERIFY(keyboard->setStatus(QStringLiteral("battery"), 40));
        // A new battery value forces another status report with the same mode. Seeing 40 proves
        // that it was handled before the signals are counted.
        QTRY_VERIFY_WITH_TIMEOUT(status.last().at(1).toInt() == 40, 5000);
        QCOMPARE(mode.count(), changes);
        QVERIFY(fixture.noProtocolErrors());
    }

    void keyRelayReportsAreAnswered()
    {
        virtualLinkFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK104"), StoredSerial);
        QVERIFY(keyboard);
        auto link = fixture.openLink(keyboard, QStringLiteral("TK104"));
        QTRY_VERIFY_WITH_TIMEOUT(link->getOpenReplyFlag(), 5000);
        // The two kinds of relay report must be answered differently: boot with a report that
        // starts 01 03, full with one that starts 01 04.
        QVERIFY(keyboard->commandOk(QStringLiteral("relay boot")));
        QVERIFY(fixture.waitForReceived(keyboard, QByteArray::fromHex("010300000009")));
        QVERIFY(keyboard->commandOk(QStringLiteral("relay full")));
        QVERIFY(fixture.waitForReceived(keyboard, QByteArray::fromHex("010400000015")));
        QVERIFY(fixture.noProtocolErrors());
    }

    // A faulty keyboard that floods reports of the wrong length costs the day's log a few lines, whatever
    // carries them up: the first is logged, the rest counted once a minute and when the link goes.
    void floodsOfReportsOfTheWrongLengthCostAFewLogLines_data()
    {
        // One size on each side of the 64 bytes a report should have.
        QTest::addColumn<int>("size");
        QTest::newRow("short") << 10;
        QTest::newRow("long") << 100;
    }

    void floodsOfReportsOfTheWrongLengthCostAFewLogLines()
    {
        QFETCH(int, size);
        constexpr int reports = 500;
        prepareLogDir(QString());
        QFile file(DLogFile::logFilePath(DLogFile::now().date()));
        // The day's log may already hold lines from earlier runs. Its present size is kept so that
        // only what this case adds is read.
        const qint64 logged = file.exists() ? file.size() : 0;
        const QtMessageHandler previous = qInstallMessageHandler(logMessageHandler);
        tovrel::setLogSink(&DLogFile::forwardLibraryLine);
        // Declared outside the block because it is needed after the link is gone. Leaving the
        // block destroys the link, which logs the reports not yet accounted for, so the log
        // handlers may be put back only after that.
        quint64 droppedByTheQueue = 0;
        {
            virtualLinkFixture fixture;
            VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK104"), StoredSerial);
            QVERIFY(keyboard);
            auto link = fixture.openLink(keyboard, QStringLiteral("TK104"));
            QTRY_VERIFY_WITH_TIMEOUT(link->getOpenReplyFlag(), 10000);
            QSignalSpy status(link.get(), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
            // left() cuts the report to the wanted size and leftJustified() fills up what is
            // lacking with 0x20, so the result is exactly 10 or 100 bytes.
            const QByteArray bad =
                reportFromHex(QStringLiteral("01 01 00 00 00 0d")).left(size).leftJustified(size, '\x20');
            QVERIFY(keyboard->commandOk(
                QStringLiteral("send %1 %2").arg(QString::fromLatin1(bad.toHex())).arg(reports)));
            // A good report behind the flood is still read.
            QVERIFY(keyboard->setStatus(QStringLiteral("battery"), 33));
            QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty() && status.last().at(1).toInt() == 33, 20000);
            // Reports the queue dropped are not in the logged counts, so they are added separately
            // at the end. The number has to be read while the link still exists.
            droppedByTheQueue = link->getHidInterface()->droppedInputReports();
            QVERIFY(fixture.noProtocolErrors());
        }
        tovrel::setLogSink(nullptr);
        qInstallMessageHandler(previous);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.seek(logged));
        QList<QByteArray> lines;
        for (const QByteArray &line : file.readAll().split('\n'))
            if (line.contains("wrong length") || line.contains("instead of 64"))
                lines << line;
        // One line a minute at most while the flood goes on, so a slow machine may add one.
        QVERIFY2(lines.size() >= 1 && lines.size() <= 3, QByteArray::number(lines.size()).constData());
        // Log lines end in CR LF and the split leaves the CR. Including it in the pattern keeps
        // "bytes 10" from matching "bytes 100".
        QVERIFY2(lines.first().contains(QStringLiteral("kind 1 bytes %1\r").arg(size).toLatin1()),
                 lines.first().constData());
        const QRegularExpression more(QStringLiteral("\\((\\d+) more times since the last such line\\)"));
        // Starts at 1 for the first line, which stands for a single report; later lines add the
        // number in their brackets. For example, a second line with 479 more and 20 dropped by the
        // queue gives 1 + 479 + 20 = 500. A line without such a number adds 0.
        quint64 counted = 1;
        for (const QByteArray &line : lines.mid(1))
            counted += more.match(QString::fromLatin1(line)).captured(1).toULongLong();
        QCOMPARE(counted + droppedByTheQueue, quint64(reports));
    }

    void unpluggingMidChainEndsTheLinkCleanly()
    {
        virtualLinkFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK75HE"), StoredSerial);
        QVERIFY(keyboard);
        // Slows the answers by 300 so that the chain is still under way when the keyboard is
        // unplugged. 01 06 01 is only the second query.
        QVERIFY(keyboard->setAnswerDelay(300));
        auto link = fixture.openLink(keyboard, QStringLiteral("TK75HE"));
        QVERIFY(fixture.waitForReceived(keyboard, QByteArray::fromHex("010601")));
        QVERIFY(keyboard->unplug());

        MainHidInterFace *io = link->getHidInterface();
        // Closing must succeed even though the device is gone. quit() only asks the thread's event
        // loop to end, so wait() follows, and the checks below run with the I/O thread stopped.
        QCOMPARE(io->closeHid(), 0);
        io->quit();
        QVERIFY(io->wait(5000));
        QVERIFY(!link->getOpenReplyFlag());
        const unsigned char report[64] = {0x01, 0x09};
        // A write after closing has to report failure through its result.
        QCOMPARE(io->hidApi_Write(report), -1);
        link->requeryLightConfigAndLayout(); // queues nothing and does not fail
        // Destroys the link here, while the fixture still exists, so that tearing it down after
        // its I/O thread has ended is part of the test.
        link.reset();
    }
};

TOVREL_TEST_MAIN(TestLinkVirtual)
#include "tst_linkvirtual.moc"
