/*
 * Feeds hand-made 64-byte reports to the decoder functions and compares the typed values they
 * return, then checks the class that joins an answer from several packets. Most reports start as
 * hex text padded with zeros, with the payload placed from byte 6, and no transport or I/O object
 * takes part. The rows concentrate on the limits of a report: lists, fields and markers that run
 * up to its last byte.
 */
#include "device/hidinputdecoder.h"
#include "device/multipacketanswer.h"
#include "reportbytes.h"
#include "testmain.h"

namespace {
// The pointer refers to the array's own buffer, so the report must outlive its use and must not be
// changed meanwhile.
const unsigned char *bytes(const QByteArray &report)
{
    return reinterpret_cast<const unsigned char *>(report.constData());
}
} // namespace

// The byte positions of the keyboard's answers, and the assembly of answers sent in several packets.
class TestHidInputDecoder : public QObject
{
    Q_OBJECT
private slots:
    void modeList_data()
    {
        // Either a5 or 5a ends the list of ids, and the two may also stand together. The next two
        // bytes are the speed and brightness steps.
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<int>("speedSteps");
        QTest::addColumn<int>("brightnessSteps");
        QTest::newRow("ids then marker") << "00 01 02 a5 03 04" << QList<int>{0, 1, 2} << 3 << 4;
        QTest::newRow("both markers in a row") << "00 a5 5a 03 04" << QList<int>{0} << 3 << 4;
        QTest::newRow("other marker alone") << "07 5a 05 06" << QList<int>{7} << 5 << 6;
        QTest::newRow("empty list") << "a5 04 05" << QList<int>{} << 4 << 5;
        // The payload has 58 bytes, 6 to 63. After 57 ids the marker sits in byte 63 and both step
        // counts fall outside the report, so they must be 0. With 56 ids there is room for the
        // speed steps only.
        QList<int> tail;
        for (int i = 0; i < 57; ++i)
            tail << 1;
        QTest::newRow("marker in the last byte") << QString("01 ").repeated(57) + "a5" << tail << 0 << 0;
        QTest::newRow("steps cut by the end")
            << QString("01 ").repeated(56) + "a5 09" << tail.mid(1) << 9 << 0;
    }

    void modeList()
    {
        QFETCH(QString, payload);
        QFETCH(QList<int>, modes);
        const QByteArray report = reportFromHex("01 0a 00 00 00 10 " + payload);
        const lightModeSupportInfo info = hidInputDecoder::modeList(bytes(report));
        QCOMPARE(info.lightModes, modes);
        QTEST(info.speedSteps, "speedSteps");
        QTEST(info.brightnessSteps, "brightnessSteps");
    }

    void modeListWithoutMarkerKeepsAllBytes()
    {
        QByteArray report = reportFromHex("01 0a");
        // Without a marker nothing ends the list early, so it must stop at the end of the report
        // with 58 ids.
        report.replace(6, 58, QByteArray(58, '\x03'));
        const lightModeSupportInfo info = hidInputDecoder::modeList(bytes(report));
        QCOMPARE(info.lightModes.size(), 58);
        QCOMPARE(info.speedSteps, 0);
        QCOMPARE(info.brightnessSteps, 0);
    }

    void lightConfigCountsStepsFromOne()
    {
        // Bytes 7 and 8 are counted from zero in the report and from one in the result: 03 becomes
        // 4 and 00 becomes 1. The bytes around them, such as 02 and ff, keep their values.
        const QByteArray report = reportFromHex("01 07 00 00 00 0c 02 03 00 ff 10 20 01 02 03 06 01 7e");
        const auto values = hidInputDecoder::lightConfig(bytes(report), 1);
        const std::array<int32_t, 14> expected{1, 2, 4, 1, 255, 16, 32, 1, 2, 3, 6, 1, 0x7e, 0};
        QCOMPARE(values, expected);
    }

    void serial_data()
    {
        QTest::addColumn<QByteArray>("serialBytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("32 letters and digits")
            << QByteArray("0123456789abcdefABCDEF0123456789") << "0123456789abcdefABCDEF0123456789" << true;
        QTest::newRow("31 characters")
            << QByteArray("0123456789abcdefABCDEF012345678") << "0123456789abcdefABCDEF012345678" << false;
        QTest::newRow("none") << QByteArray() << "" << false;
        // This text has the full 32 characters, so it is refused for its dots and slashes and not
        // for its length.
        QTest::newRow("path characters")
            << QByteArray("../../0123456789abcdefABCDEF0123") << "../../0123456789abcdefABCDEF0123" << false;
        // The explicit length keeps the bytes after the zero in the array; without it the
        // constructor would stop there and the row would prove nothing.
        QTest::newRow("ends at zero") << QByteArray("ab\0cd", 5) << "ab" << false;
    }

    void serial()
    {
        QFETCH(QByteArray, serialBytes);
        QByteArray report = reportFromHex("01 15 00 00 00 20");
        report.replace(6, serialBytes.size(), serialBytes);
        // Byte 38 directly follows the field at 6 to 37, so reading one byte too many would add an
        // X to the 32-character row.
        report[38] = 'X'; // beyond the serial field
        const QString text = hidInputDecoder::serialText(bytes(report));
        QTEST(text, "text");
        QTEST(hidInputDecoder::isAcceptableSerial(text), "acceptable");
    }

    void identityField_data()
    {
        QTest::addColumn<QByteArray>("identity");
        QTest::addColumn<QString>("field");
        QTest::newRow("six fields") << QByteArray("AB,1,2,3,TK75HE,V1.02") << "TK75HE";
        QTest::newRow("four fields") << QByteArray("AB,1,2,3") << "";
        // Eight bytes of short fields and 50 of text fill the payload exactly. No comma or zero
        // follows, so the end of the report has to end the field.
        QTest::newRow("fills the report")
            << QByteArray("a,b,c,d,").append(QByteArray(50, 'x')) << QString(50, 'x');
    }

    void identityField()
    {
        QFETCH(QByteArray, identity);
        QByteArray report = reportFromHex("01 0d");
        report.replace(6, identity.size(), identity);
        // Fields are counted from zero, so 4 picks the fifth, TK75HE in the first row.
        QTEST(hidInputDecoder::identityField(bytes(report), 4), "field");
    }

    void layoutCellsGoColumnByColumn()
    {
        QByteArray report = reportFromHex("01 0e 00 00 00 16");
        report[6 + 0] = char(0x03);  // rows 0 and 1 of column 0
        // 0xE0 sets bits 5, 6 and 7, but only bit 5 may yield a cell. Cells are pairs of row and
        // column, listed column by column.
        report[6 + 21] = char(0xE0); // row 5 of column 21; bits 6 and 7 mean nothing
        const QMap<int, int> columns = hidInputDecoder::columnBits(bytes(report), 6);
        QCOMPARE(columns.size(), 22);
        const QList<QPair<int, int>> expected{{0, 0}, {1, 0}, {5, 21}};
        QCOMPARE(hidInputDecoder::cellsOf(columns), expected);
    }

    void sixteenBitValues()
    {
        const QByteArray report = reportFromHex("01 21 00 00 00 10 04 2c 00 00 01 02");
        // A plain word has its high byte first, 01 02 at byte 10. A split word takes its low byte
        // from the first position and its high byte from the second: 2c at 7 and 01 at 10 give
        // 0x012c, or 300.
        QCOMPARE(hidInputDecoder::word(bytes(report), 10), 0x0102);
        QCOMPARE(hidInputDecoder::splitWord(bytes(report), 7, 10), 0x012c);
    }

    void packetsLandByNumber()
    {
        // The sizes fix where each packet lands, at offsets 0, 3 and 6, whatever the order of
        // arrival. Until packet 1 comes, its three bytes read as zero.
        multiPacketAnswer answer({3, 3, 2});
        const unsigned char a[] = {1, 2, 3}, b[] = {4, 5, 6}, c[] = {7, 8};
        QVERIFY(answer.addPacket(2, c));
        QVERIFY(answer.addPacket(0, a));
        QVERIFY(!answer.isComplete());
        QCOMPARE(answer.missingPackets(), QList<int>{1});
        QCOMPARE(answer.bytes(), QByteArray("\1\2\3\0\0\0\7\10", 8));
        QVERIFY(answer.addPacket(1, b));
        QVERIFY(answer.isComplete());
        QCOMPARE(answer.bytes(), QByteArray("\1\2\3\4\5\6\7\10", 8));
        // Three packets are numbered 0 to 2, so 3 is refused. Being last goes by number, not
        // arrival: packet 2 came first.
        QVERIFY(!answer.addPacket(3, a));
        QVERIFY(answer.isLastPacket(2));
        answer.reset();
        QCOMPARE(answer.missingPackets(), (QList<int>{0, 1, 2}));
    }
};

TOVREL_TEST_MAIN(TestHidInputDecoder)
#include "tst_hidinputdecoder.moc"
