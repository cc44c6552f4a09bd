/*
 * Feeds hand-made 64-byte input reports to a keyboard link and checks what comes out: the link's
 * getters, its signals, the profile store, the day's log and the values in the data hub. Each
 * report goes straight into onHidDataArrived, so no I/O thread or device takes part and its direct
 * effects can be checked as soon as feed returns. The hub is one instance shared by the whole
 * process and outlives each link, so tests that depend on its earlier values set them first.
 * Building a fixture also changes which keyboard the hub counts as shown, and that decides whether
 * an answer goes beyond its own link.
 */
#include "app/ddatamanager.h"
#include "app/dlogfile.h"
#include "device/ddevicekeyboardlink.h"
#include "device/mainhidinterface.h"
#include "reportbytes.h"
#include "testmain.h"
#include "tovrellogsink.h"
#include "tovrelxml.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <cstring>

namespace {

// A link whose keyboard could not be opened: it parses what it is given and sends nothing back. Unless told
// otherwise its keyboard is the one shown.
struct parserFixture
{
    DDeviceKeyboardLink link;

    // The hub's current name and path are set before openDevice, so the link already finds itself
    // shown or not while it opens. With shown false the path always differs, even for a TK104
    // fixture whose name matches. The last fixture built decides what the hub shows.
    explicit parserFixture(const char *model, bool shown = true)
    {
        hidStructInfoAll info{};
        std::strcpy(info.hidPath, "virtual:/nonexistent/keyboard");
        std::strcpy(info.hidName, model);
        DDataManager *hub = DDataManager::instance();
        hub->setCurrentHidName(QLatin1String(shown ? model : "TK104"));
        hub->setCurrentHidPath(QLatin1String(shown ? info.hidPath : "virtual:/nonexistent/shown"));
        link.openDevice(0, info);
    }

    // The report must hold at least 64 bytes, because the whole buffer is copied whatever the
    // length says; a smaller length imitates a short read. The copy is not freed here: it passes
    // to the receiver, as with the reports the I/O thread hands on.
    void feed(const QByteArray &report, int length = 64)
    {
        auto *copy = new unsigned char[64];
        std::memcpy(copy, report.constData(), 64);
        link.onHidDataArrived(copy, length, 0);
    }

    void feed(const QString &hex) { feed(reportFromHex(hex)); }
};

// Values start at byte 6, after the six header bytes, so count may be at most 58 in a 64-byte
// report. They rise by one from firstValue, which makes a value that lands in the wrong place
// visible.
QByteArray packet(const QString &head, int firstValue, int count)
{
    QByteArray report = reportFromHex(head);
    for (int i = 0; i < count; ++i)
        report[6 + i] = char(firstValue + i);
    return report;
}

} // namespace

// What the link makes of each input report: its own state, the data hub and its signals.
class TestLinkParser : public QObject
{
    Q_OBJECT
private slots:
    // The link's warnings are kept in the day's log file with their level, beside the device library's
    // own refusal to open the keyboard.
    void warningsReachTheDaysLog()
    {
        prepareLogDir(QString());
        const QtMessageHandler previous = qInstallMessageHandler(logMessageHandler);
        // The device library's own lines do not pass through Qt's message handler, so they need
        // this second route into the same log.
        tovrel::setLogSink(&DLogFile::forwardLibraryLine);
        {
            // The inner scope destroys the link while the handler and the sink are still in place,
            // so what it logs up to its end is in the file before the file is read.
            parserFixture f("TK75HE");
            f.feed(reportFromHex(QStringLiteral("01 01 00 00 00 0d")), 6);
        }
        tovrel::setLogSink(nullptr);
        // Later tests need Qt Test's own handler back: ignoreMessage in
        // missingSwitchTypePacketIsNoticed works through it.
        qInstallMessageHandler(previous);
        QFile file(DLogFile::logFilePath(DLogFile::now().date()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray log = file.readAll();
        QVERIFY(log.contains("[Warning]-[flie:"));
        QVERIFY(log.contains("> Input report of the wrong length ignored; kind 1 bytes 6\r\n"));
        QVERIFY(log.contains("> tovrelsdk: cannot open virtual keyboard /nonexistent/keyboard"));
    }

    // A keyboard that sends nothing but reports of the wrong length must not fill the disk: the first is
    // logged, the rest counted, and the count written when the link goes.
    void repeatedShortReportsAreCountedNotLoggedEach()
    {
        constexpr int reports = 2000;
        prepareLogDir(QString());
        QFile file(DLogFile::logFilePath(DLogFile::now().date()));
        // The day's file may already hold the same line from an earlier test. Reading starts at
        // this offset, so those lines are not counted.
        const qint64 logged = file.exists() ? file.size() : 0;
        const QtMessageHandler previous = qInstallMessageHandler(logMessageHandler);
        {
            // The count still held back is written when the link is destroyed, so the scope has to
            // end before the message handler is put back.
            parserFixture f("TK75HE");
            // Lengths run 6, 7, 8, 6 and so on. Different wrong lengths of one kind share a single
            // count, and the line logged in full names the first length, 6.
            for (int i = 0; i < reports; ++i)
                f.feed(reportFromHex(QStringLiteral("01 01 00 00 00 0d")), 6 + i % 3);
        }
        qInstallMessageHandler(previous);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.seek(logged));
        QList<QByteArray> lines;
        for (const QByteArray &line : file.readAll().split('\n'))
            if (line.contains("Input report of the wrong length ignored"))
                lines << line;
        // One line a minute at most while the fault goes on, so a slow machine may add one.
        QVERIFY2(lines.size() >= 2 && lines.size() <= 3, QByteArray::number(lines.size()).constData());
        QVERIFY(lines.first().contains("> Input report of the wrong length ignored; kind 1 bytes 6\r"));
        const QRegularExpression more(QStringLiteral("\\((\\d+) more times since the last such line\\)"));
        // Starts at 1 for the report logged in full, which carries no count. With two lines the
        // second must say 1999, and 1 + 1999 = 2000; with a third line the two counts share the
        // 1999.
        int counted = 1;
        for (const QByteArray &line : lines.mid(1)) {
            const QRegularExpressionMatch match = more.match(QString::fromLatin1(line));
            QVERIFY2(match.hasMatch(), line.constData());
            counted += match.captured(1).toInt();
        }
        QCOMPARE(counted, reports);
    }

    void statusReportIsPassedOn()
    {
        parserFixture f("TK75HE");
        QSignalSpy status(&f.link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        QSignalSpy download(&f.link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus);
        // Byte 5 is the payload length. The bytes after it look like a valid status, so it is the
        // zero alone that makes the link ignore the report.
        f.feed(QStringLiteral("01 01 00 00 00 00 01 00 00 01 4b 01 00 07")); // length 0: ignored
        QCOMPARE(status.count(), 0);
        f.feed(QStringLiteral("01 01 00 00 00 0d 01 00 00 01 4b 01 00 07 00 01"));
        QCOMPARE(status.count(), 1);
        // The charge is byte 10: 0x4b is 75. Only the first four arguments of the signal are
        // compared.
        QCOMPARE(status.at(0).mid(0, 4), (QList<QVariant>{1, 75, 1, 0}));
        QCOMPARE(download.count(), 1);
        // Byte 13 carries the download status and byte 15 is kept by the link as it came.
        QCOMPARE(download.at(0).at(0).toInt(), 7);
        QCOMPARE(f.link.getStatusByte15(), 1);
    }

    void featureBitsReachTheHubForTheKeyboardShown_data()
    {
        QTest::addColumn<QString>("shownModel");
        QTest::addColumn<bool>("reported");
        QTest::newRow("shown") << "TK75HE" << true;
        QTest::newRow("another keyboard is shown") << "TK68HE" << false;
    }

    void featureBitsReachTheHubForTheKeyboardShown()
    {
        QFETCH(QString, shownModel);
        QFETCH(bool, reported);
        DDataManager *hub = DDataManager::instance();
        // The row for the keyboard shown runs first and leaves both values at 1 in the shared hub.
        // Without this reset the second row could read them and fail although its own report
        // changed nothing.
        hub->setSupportAxialType(0);
        hub->setSupportDeadZone(0);
        // The link is a TK75HE in both rows. The other row only turns shown off, and the fixture
        // then puts TK104 in the hub, not the model named in the row.
        parserFixture f("TK75HE", shownModel == QLatin1String("TK75HE"));
        f.feed(QStringLiteral("01 01 00 00 00 0d 00 00 00 00 64 00 00 00 00 01 00 00 15"));
        QCOMPARE(f.link.isFeatureBitsReported(), reported);
        QCOMPARE(hub->isSupportAxialType(), reported ? 1 : 0);
        QCOMPARE(hub->isSupportDeadZone(), reported ? 1 : 0);
        if (reported) {
            QCOMPARE(hub->getStatusFeatureFlag0(), 1);
            // Features are told apart one by one: the report that turns on axial type and dead
            // zone leaves rate of return at 0.
            QCOMPARE(hub->isSupportRateOfReturn(), 0);
        }
    }

    void dongleStatusFollowsTheReceiver()
    {
        parserFixture f("TK75HE");
        QSignalSpy dongle(&f.link, &DDeviceKeyboardLink::sigDongleStatus);
        // Byte 12 goes 1, 1, 0 over the three reports. Two signals for three reports means the
        // repeated 1 is not told again; the second signal carries the change to 0.
        f.link.setDongleMonitoring(true);
        f.feed(QStringLiteral("01 01 00 00 00 0d 00 00 00 00 64 01 01"));
        f.feed(QStringLiteral("01 01 00 00 00 0d 00 00 00 00 64 01 01"));
        f.feed(QStringLiteral("01 01 00 00 00 0d 00 00 00 00 64 01 00"));
        QCOMPARE(dongle.count(), 2);
        QCOMPARE(dongle.at(1).at(0).toInt(), 0);
        QCOMPARE(dongle.at(1).at(2).toString(), QStringLiteral("TK75HE"));
    }

    void modeListsAndSideLights()
    {
        parserFixture f("TK68HE");
        // The mode list starts at byte 6 and ends before the marker 0xa5, so its length is not
        // fixed. The byte after the marker, 4, is the number of speed steps.
        f.feed(QStringLiteral("01 0a 00 00 00 08 00 01 02 0a a5 04 05"));
        QCOMPARE(f.link.getKeyboardLightSupport().lightModes, (QList<int>{0, 1, 2, 10}));
        QCOMPARE(f.link.getKeyboardLightSupport().speedSteps, 4);
        // The key-light list alone does not set the reply flag; the side-light answer below does,
        // even when its list is empty.
        QVERIFY(!f.link.getOpenReplyFlag());

        f.feed(QStringLiteral("01 02 00 00 00 03 a5 04 04"));
        QVERIFY(f.link.getOpenReplyFlag());
        QVERIFY(f.link.getSideLightSupport().lightModes.isEmpty());
        QVERIFY(!DDataManager::instance()->isHaveSideLight());
        // The limit is one less than the packets in a light frame: 9 for the 10 packets without
        // side lights, and 10 for the 11 packets once side lights are reported.
        QCOMPARE(f.link.getHidInterface()->lightQueueLimit(), 9);

        f.feed(QStringLiteral("01 02 00 00 00 08 00 01 02 03 05 5a 04 04"));
        QVERIFY(DDataManager::instance()->isHaveSideLight());
        QCOMPARE(f.link.getHidInterface()->lightQueueLimit(), 10);
    }

    void layoutAnswerReplacesTheKeyPositions()
    {
        parserFixture f("TK104");
        // Each set bit is one key position, given as bit number and then byte number counted from
        // byte 6. 0x03 sets bits 0 and 1 of the first byte, giving (0,0) and (1,0); 0x20 in the
        // second byte is bit 5, giving (5,1).
        f.feed(QStringLiteral("01 0e 00 00 00 16 03"));
        QCOMPARE(f.link.getCustomKeyPositions(), (QList<QPair<int, int>>{{0, 0}, {1, 0}}));
        f.feed(QStringLiteral("01 0e 00 00 00 16 00 20"));
        QCOMPARE(f.link.getCustomKeyPositions(), (QList<QPair<int, int>>{{5, 1}}));
    }

    void shortReportIsNotParsed()
    {
        parserFixture f("TK104");
        f.feed(QStringLiteral("01 0e 00 00 00 16 03"));
        // The buffer holds a complete answer and only the length is short. Had it been parsed, the
        // list would have shrunk to the single position (5,1).
        f.feed(reportFromHex(QStringLiteral("01 0e 00 00 00 16 00 20")), 7);
        QCOMPARE(f.link.getCustomKeyPositions().size(), 2);
    }

    void travelAnswer_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QList<int>>("values");
        // The maximum travel is split: its low byte is byte 7 and its high byte is byte 10, so
        // 0x90 and 0x01 give 0x190. Byte 8 is the unit, with 0 read as 10, byte 9 the third value
        // and byte 11 the minimum.
        QTest::newRow("unit 0 means 10")
            << "01 21 00 00 00 06 04 90 00 07 01 02" << QList<int>{0x190, 10, 7, 2};
        QTest::newRow("unit 1") << "01 21 00 00 00 06 04 2c 01 00 01 00" << QList<int>{0x12c, 1, 0, 0};
    }

    void travelAnswer()
    {
        QFETCH(QString, report);
        QFETCH(QList<int>, values);
        parserFixture f("TK75HE");
        f.feed(report);
        QCOMPARE((QList<int>{f.link.getReportedMaxTravel(), f.link.getReportedTravelUnit(),
                             f.link.getReportedThirdTravelValue(), f.link.getReportedMinTravel()}),
                 values);
    }

    void oneKeyAnswerWhileArmed()
    {
        parserFixture f("TK75HE");
        QSignalSpy back(&f.link, &DDeviceKeyboardLink::sigQueryMagneticAxisOneKeyDataBack);
        f.link.setOneKeyQueryArmed(true);
        // The answer does not say which key it is for. Key code 4, row 3 and column 1 in the
        // record come from this call, so it has to come before the report.
        f.link.askOneKey(4, 3, 1); // no keyboard to send to: the answer is fed below
        f.feed(QStringLiteral("01 21 00 00 00 10 05 01 2c 00 05 06 01 01 00 00"));
        QCOMPARE(back.count(), 1);
        const auto results = f.link.getOneKeyQueryResults();
        QCOMPARE(results.size(), 1);
        const oneKeyTriggerRecord &r = results.front();
        // Press and release are 16-bit values: 300 is 0x12c and 256 is 0x100. Taking the low bytes
        // alone would give 44 and 0.
        QCOMPARE((QList<int>{r.keyCode, r.row, r.column, r.mode, r.press, r.release, r.quickPress,
                             r.quickPressAgain, r.quickRelease}),
                 (QList<int>{4, 3, 1, 1, 300, 256, 5, 5, 6}));
        // Arming again empties the results, so answers from an earlier query do not mix with the
        // next one.
        f.link.setOneKeyQueryArmed(true);
        QVERIFY(f.link.getOneKeyQueryResults().isEmpty());
    }

    void switchAnswersReachTheHub()
    {
        parserFixture f("TK75HE");
        DDataManager *hub = DDataManager::instance();
        QSignalSpy calibration(hub, &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack);
        // For kind 0x21, byte 6 says which answer it is and byte 7 holds the value: 0x09 is the
        // report rate and 0x0a the anti-shake setting.
        f.feed(QStringLiteral("01 21 00 00 00 02 09 04"));
        f.feed(QStringLiteral("01 21 00 00 00 02 0a 03"));
        QCOMPARE(hub->getKeyRateOfReturnNum(), 4);
        QCOMPARE(hub->getKeyAntiShakeNum(), 3);
        f.feed(QStringLiteral("01 21 00 00 00 18 08 01 3f 00 21"));
        // Column masks start at byte 8, so 3f 00 21 are columns 0, 1 and 2. Column 1 has no bit
        // set and gets no entry in the map.
        QCOMPARE(f.link.getCalibratedColumns(), (QMap<int, int>{{0, 0x3f}, {2, 0x21}}));
        // The 0x0f answer empties the map although a mask byte follows, and its byte 7, here 2, is
        // the status the second signal carries.
        f.feed(QStringLiteral("01 21 00 00 00 18 0f 02 3f"));
        QVERIFY(f.link.getCalibratedColumns().isEmpty());
        QCOMPARE(calibration.count(), 2);
        QCOMPARE(calibration.at(1).at(0).toInt(), 2);
    }

    // What a keyboard not shown answers stays with its link: the hub and the pages hold the shown one's.
    void aKeyboardNotShownLeavesTheHubAlone_data()
    {
        QTest::addColumn<QString>("report");
        QTest::newRow("side-light modes") << "01 02 00 00 00 08 00 01 02 03 05 5a 04 04";
        QTest::newRow("switch types") << "01 25 00 00 00 05 00 03 01 02 07";
        QTest::newRow("report rate") << "01 21 00 00 00 02 09 04";
        QTest::newRow("anti-shake") << "01 21 00 00 00 02 0a 03";
        QTest::newRow("all-keys calibration") << "01 21 00 00 00 18 08 01 3f 00 21";
        QTest::newRow("key calibration") << "01 21 00 00 00 02 07 01";
        QTest::newRow("live travel") << "01 21 00 00 00 04 01 02 03 40";
        QTest::newRow("key trigger values") << "01 21 00 00 00 10 05 01 2c 00 05 06 01 01 00 00";
        QTest::newRow("sleep times") << "01 14 02 00 00 05 00 00 00 02 58 07 08 01";
        QTest::newRow("SnapTap status") << "01 24 02 00 00 06 01 00 00 00 e0 2c";
    }
    void aKeyboardNotShownLeavesTheHubAlone()
    {
        QFETCH(QString, report);
        DDataManager *hub = DDataManager::instance();
        // Some answers change a stored value and others only raise a signal. This list covers the
        // stored ones and the spies below cover the rest; either one counts as reaching the hub.
        const auto held = [hub] {
            QStringList values{QString::number(hub->isHaveSideLight()), QString::number(hub->getKeyRateOfReturnNum()),
                               QString::number(hub->getKeyAntiShakeNum()), QString::number(hub->isProhibitSleep())};
            for (int id : hub->getAxialTypeIdList())
                values << QString::number(id);
            return values;
        };
        // The same report from the keyboard shown does reach the hub.
        for (const bool shown : {true, false}) {
            // These starting values differ from what the reports carry, such as rate 1 against 4
            // and types {9} against {1, 2, 7}. An answer that gets through therefore always shows
            // as a change.
            hub->setHaveSideLight(false);
            hub->setAxialTypeIdList({9});
            hub->setKeyRateOfReturnNum(1);
            hub->setKeyAntiShakeNum(1);
            hub->setProhibitSleep(0);
            // Taken before the fixture exists, so opening and destroying the link fall inside the
            // comparison along with the report.
            const QStringList before = held();
            QSignalSpy allKeys(hub, &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack);
            QSignalSpy oneKey(hub, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack);
            QSignalSpy travel(hub, &DDataManager::sigBackDynamicDisplaySensitivityNum);
            QSignalSpy values(hub, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
            QSignalSpy snapTap(hub, &DDataManager::sigQuerySnaptapBindingKeyStatus_BackInfo);
            {
                parserFixture f("TK75HE", shown);
                // A key's trigger values are shown only as the answer to a key asked.
                f.link.askKeyForDisplay(0, 0);
                f.feed(report);
            }
            const int heard = allKeys.count() + oneKey.count() + travel.count() + values.count() + snapTap.count();
            QCOMPARE(held() != before || heard > 0, shown);
        }
    }

    void switchTypesAreAssembledByPacketNumber()
    {
        parserFixture f("TK75HE");
        // This short form lists the switch types the keyboard knows: byte 7 is their count, 3, and
        // the ids follow. The per-key types come in the packets with 02 in byte 2.
        f.feed(QStringLiteral("01 25 00 00 00 05 00 03 01 02 07"));
        QCOMPARE(DDataManager::instance()->getAxialTypeIdList(), (QList<int>{1, 2, 7}));
        // The packets come out of order; each lands at its own cells.
        f.feed(packet(QStringLiteral("01 25 02 00 02 10"), 116, 16));
        // Byte 4 is the packet number and byte 5 the number of cells, 0x3a being 58. Packet n
        // starts at cell 58 * n, so 58 + 58 + 16 fills 132 cells. Cells 128 to 131 also show that
        // the bytes are read as unsigned.
        f.feed(packet(QStringLiteral("01 25 02 00 00 3a"), 0, 58));
        QVERIFY(!f.link.isAxialTypeListComplete());
        f.feed(packet(QStringLiteral("01 25 02 00 01 3a"), 58, 58));
        QVERIFY(f.link.isAxialTypeListComplete());
        const QList<int> types = f.link.getAxialTypeList();
        QCOMPARE(types.size(), 132);
        for (int cell = 0; cell < 132; ++cell)
            QCOMPARE(types[cell], cell);
    }

    void missingSwitchTypePacketIsNoticed()
    {
        parserFixture f("TK75HE");
        f.feed(QStringLiteral("01 25 00 00 00 02 00 01 01"));
        f.feed(packet(QStringLiteral("01 25 02 00 00 3a"), 0, 58));
        // Has to be set before the packet that triggers the warning. Qt Test also fails the test
        // if the message never comes, so this line checks the warning as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, "Switch-type answer incomplete; missing packets (1)");
        f.feed(packet(QStringLiteral("01 25 02 00 02 10"), 116, 16));
        QVERIFY(!f.link.isAxialTypeListComplete());
        // An incomplete answer gives an empty list, so callers do not get a partly filled one.
        QVERIFY(f.link.getAxialTypeList().isEmpty());
    }

    void deadZonesComeInPairs()
    {
        parserFixture f("TK75HE");
        f.link.queryDeadZone(0);
        for (int p = 0; p < 5; ++p) {
            QByteArray report =
                reportFromHex(QStringLiteral("01 26 00 00 %1 3a").arg(p, 2, 10, QLatin1Char('0')));
            // A packet holds 58 / 2 = 29 pairs, and 4 * 29 + 16 = 132 keys. The last header still
            // says 0x3a, so the link must stop at 132 keys and not take the zero padding as
            // further pairs.
            const int pairs = p == 4 ? 16 : 29;
            for (int i = 0; i < pairs; ++i) {
                // Pair i sits at bytes 6 + 2i and 7 + 2i, so the 29th ends exactly at byte 63. The
                // two values of a pair add up to 10, which makes swapped or shifted pairs show.
                report[6 + 2 * i] = char((p * 29 + i) % 11);
                report[7 + 2 * i] = char(10 - (p * 29 + i) % 11);
            }
            f.feed(report);
            QCOMPARE(f.link.isDeadZoneListComplete(), p == 4);
        }
        const auto zones = f.link.getDeadZoneList();
        QCOMPARE(zones.size(), 132);
        // 22 % 11 is 0, so the pair is (0, 10). The last key, 131, is pair 15 of packet 4, and 131
        // % 11 is 10, so its pair is (10, 0).
        QCOMPARE(zones[22], qMakePair(0, 10));
        QCOMPARE(zones[131], qMakePair(131 % 11, 10 - 131 % 11));
    }

    void lightConfigAndSleepTimesLandInTheProfile()
    {
        const QByteArray path = QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("profile")) +
                                                  QStringLiteral("/profile.xml"));
        QVERIFY(CTovrelXML_CreateXMLFile(path.constData()));
        QVERIFY(CTovrelXML_CreateProFileXmlParentNode(path.constData(), "2", "Profile2", 0));
        parserFixture f("TK75HE");
        f.link.setProfileXmlPath(QFile::decodeName(path));
        f.link.setProfileIndex(2);
        QSignalSpy changed(&f.link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);

        // The first stored configuration arms the link silently; later ones tell the device page.
        f.feed(QStringLiteral("01 07 00 00 00 0c 03 02 01 ff 00 00 00 00 ff 01 00 09"));
        f.link.saveLightConfigToProfile(0);
        QCOMPARE(changed.count(), 0);
        f.feed(QStringLiteral("01 08 00 00 00 0c 01 04 00 10 20 30 00 00 00 02 01 00"));
        QCOMPARE(changed.count(), 1);
        // The first argument is the light, 0 for the keys (kind 0x07) and 1 for the sides (kind
        // 0x08); the second is the effect from byte 6.
        QCOMPARE(changed.at(0), (QList<QVariant>{1, 1}));

        colorInfoData stored{};
        QVERIFY(CTovrelXML_SelectProfileColorDataInfo(path.constData(), "2", 0, 3, &stored));
        QCOMPARE((QList<int>{stored.ledType, stored.brightness, stored.speed, stored.fullColor,
                             stored.direction, stored.reserved1}),
                 (QList<int>{3, 3, 2, 0, 1, 9}));
        QCOMPARE(CTovrelXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), "2", 1), 1);

        f.feed(QStringLiteral("01 14 02 00 00 05 00 00 00 02 58 07 08 01"));
        // Filled with 1 so that a lookup that leaves the structure untouched cannot pass for the
        // stored times.
        intoSleepTimeInfo sleep{1, 1};
        QVERIFY(CTovrelXML_GetProFileIntoSleepTimeInfo(path.constData(), "2", &sleep));
        // Both times are in seconds with the high byte first: 02 58 is 600 and 07 08 is 1800. The
        // byte after them is the prohibit-sleep flag.
        QCOMPARE(sleep.lightSleepSeconds, 600);
        QCOMPARE(sleep.keyboardSleepSeconds, 1800);
        QCOMPARE(DDataManager::instance()->isProhibitSleep(), 1);
        // Keyboard times that are no whole minutes are kept as they are.
        f.feed(QStringLiteral("01 14 02 00 00 05 00 00 00 00 3c 01 4a 00"));
        QVERIFY(CTovrelXML_GetProFileIntoSleepTimeInfo(path.constData(), "2", &sleep));
        QCOMPARE(sleep.lightSleepSeconds, 60);
        // 01 4a is 330 seconds, five and a half minutes; rounding to whole minutes would lose the
        // half.
        QCOMPARE(sleep.keyboardSleepSeconds, 330);

        QSignalSpy custom(&f.link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
        f.feed(QStringLiteral("01 09 01"));
        // Kind 0x09 switches the key lights, light 0, to effect 10, and byte 2 of the report
        // becomes the last argument.
        QCOMPARE(custom.at(0), (QList<QVariant>{0, 10, 1}));
        QCOMPARE(CTovrelXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), "2", 0), 10);
        // The effect in use has its configuration (what the keyboard last told of its key lights), so that
        // the page and the lighting engine that load it find one.
        QVERIFY(CTovrelXML_SelectProfileColorDataInfo(path.constData(), "2", 0, 10, &stored));
        QCOMPARE((QList<int>{stored.hidType, stored.ledType, stored.brightness, stored.speed}),
                 (QList<int>{0, 10, 3, 2}));
    }

    void tooLongProfilePathIsRefusedNotCut()
    {
        const QString dir = tovrel::test::makeScratchDir(QStringLiteral("long"));
        // The path comes to 305 characters whatever the length of the scratch folder: the folder,
        // a slash, 300 minus the folder's length in letters, and the four of .xml.
        const QString path = dir + QLatin1Char('/') + QString(300 - dir.size(), QLatin1Char('p')) +
                             QStringLiteral(".xml");
        // Another store under the name the path would be cut to must stay untouched.
        const QByteArray cut = QFile::encodeName(path).left(255);
        QVERIFY(CTovrelXML_CreateXMLFile(cut.constData()));
        // The store at the cut path gets the same profile 2 the link is set to. A write that went
        // there would find its place and change the file, so the comparison would notice it.
        QVERIFY(CTovrelXML_CreateProFileXmlParentNode(cut.constData(), "2", "Profile2", 0));
        QFile cutFile(QFile::decodeName(cut));
        QVERIFY(cutFile.open(QIODevice::ReadOnly));
        const QByteArray before = cutFile.readAll();
        // Closed so that it can be opened again after the reports; QFile refuses to open a file
        // that is already open, and the new opening reads from the start.
        cutFile.close();

        parserFixture f("TK75HE");
        f.link.setProfileXmlPath(path);
        f.link.setProfileIndex(2);
        f.feed(QStringLiteral("01 07 00 00 00 0c 03 02 01 ff 00 00 00 00 ff 01 00 09"));
        f.link.saveLightConfigToProfile(0);
        f.feed(QStringLiteral("01 08 00 00 00 0c 01 04 00 10 20 30 00 00 00 02 01 00"));
        f.feed(QStringLiteral("01 14 02 00 00 05 00 00 00 02 58 07 08 01"));
        QVERIFY(cutFile.open(QIODevice::ReadOnly));
        QCOMPARE(cutFile.readAll(), before);
    }

    void acknowledgementsAndUnknownReports()
    {
        parserFixture f("TK75HE");
        QSignalSpy macroAck(&f.link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd);
        QSignalSpy snapAck(&f.link, &DDeviceKeyboardLink::sigRuningOnboard0x24Cmd);
        QSignalSpy sleepAck(&f.link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful);
        QSignalSpy identity(&f.link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
        QSignalSpy snapStatus(DDataManager::instance(),
                              &DDataManager::sigQuerySnaptapBindingKeyStatus_BackInfo);
        f.feed(QStringLiteral("01 19 03 00 01"));
        f.feed(QStringLiteral("01 24 00 00 01"));
        // Byte 2 separates the two uses of kind 0x24: 00 is an acknowledgement and 02 a status
        // answer. The status must not raise the acknowledgement signal too, hence a count of 1 for
        // each. Its arguments are bytes 6, 10 and 11.
        f.feed(QStringLiteral("01 24 02 00 00 06 01 00 00 00 e0 2c"));
        f.feed(QStringLiteral("01 14 00"));
        // The text is exactly 21 characters and replaces 21 bytes, so the report keeps the 64
        // bytes that feed copies.
        f.feed(reportFromHex(QStringLiteral("01 0d 00 00 00 20")).replace(6, 21, "AB,1,2,3,TK75HE,V1.02"));
        f.feed(QStringLiteral("01 7f 00"));
        // An unknown kind, 0x7f, and an unknown answer 0x33 within kind 0x21 come last; the counts
        // below show that neither raises one of the watched signals.
        f.feed(QStringLiteral("01 21 00 00 00 02 33 01"));
        QCOMPARE(macroAck.count(), 1);
        QCOMPARE(snapAck.count(), 1);
        QCOMPARE(sleepAck.count(), 1);
        QCOMPARE(snapStatus.count(), 1);
        QCOMPARE(snapStatus.at(0), (QList<QVariant>{1, 0xe0, 0x2c}));
        QCOMPARE(identity.count(), 1);
        QCOMPARE(identity.at(0).at(1).toString(), QStringLiteral("TK75HE"));
    }
};

TOVREL_TEST_MAIN(TestLinkParser)
#include "tst_linkparser.moc"
