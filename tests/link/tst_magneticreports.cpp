/*
 * Checks the frames that MagneticReports builds against literal bytes, with no keyboard or link
 * involved. Single-frame reports run as table rows: the data method builds each frame and its
 * expected hex text, and the test method compares the two as text. Tables too long for one frame
 * are checked packet by packet, header first, then the place of chosen entries and the zero
 * padding. KeyBitmap is tested on its own too, because the trigger and live-travel rows depend on
 * its layout.
 */
#include "reportbytes.h"
#include "testmain.h"

#include "device/magneticreports.h"

#include <QTest>

using Frame = MagneticReports::Frame;

// Lets QTest carry a Frame in a QVariant, which addColumn and QFETCH need; it has to stand at
// global scope, before their first use.
Q_DECLARE_METATYPE(Frame)

namespace {
// Copies the whole frame, trailing zeros included, so padding can be counted and the result does
// not depend on the frame's lifetime.
QByteArray bytesOf(const Frame &frame)
{
    return QByteArray(reinterpret_cast<const char *>(frame.data()), static_cast<int>(frame.size()));
}

// The result of add() is dropped, so a position outside the matrix would silently be missing from
// the bitmap; pass rows 0 to 5 and columns 0 to 21.
KeyBitmap keys(std::initializer_list<std::pair<int, int>> positions)
{
    KeyBitmap bitmap;
    for (const auto &position : positions)
        bitmap.add(position.first, position.second);
    return bitmap;
}

// The text ends at the last byte that is not zero, so expected strings leave out trailing zeros: a
// SnapTap value of 0 does not show at all.
QString hexOf(const Frame &frame)
{
    return reportToHex(bytesOf(frame));
}

// "01 29 00 00 00 18" + the selector and what follows.
QString trigger(const QString &rest)
{
    return QStringLiteral("01 29 00 00 00 18 ") + rest;
}
} // namespace

// The reports that set up magnetic switches, byte for byte.
class TestMagneticReports : public QObject
{
    Q_OBJECT
private slots:
    void triggerReportsEverySelector_data()
    {
        QTest::addColumn<Frame>("report");
        QTest::addColumn<QString>("expected");
        // Press 300 (0x12C) and release 256 (0x100) on the key at row 0, column 0.
        QTest::newRow("separate press and release") << MagneticReports::applyTrigger(1, keys({{0, 0}}), {300, 256, 3, 4})
                                                    << trigger("01 01" + QString(" 00").repeated(21) +
                                                               " 2c 00 03 04 01 01");
        // The bitmap has one byte per column, and the row picks the bit: row 2, column 1 gives 1
        // << 2 = 04 in the second byte.
        QTest::newRow("single point, mode 0")
            << MagneticReports::applyTrigger(0, keys({{2, 1}}), {200, 200, 1, 1})
            << trigger("00 00 04" + QString(" 00").repeated(20) + " c8 c8 01 01");
        // Two keys in one column share a byte: rows 3 and 4 give 08 | 10 = 18.
        QTest::newRow("rapid trigger, mode 12")
            << MagneticReports::applyTrigger(12, keys({{3, 2}, {4, 2}}), {40, 40, 5, 5})
            << trigger("0c 00 00 18" + QString(" 00").repeated(19) + " 28 28 05 05");
        // The low bytes of the four values come first, then their high bytes in the same order:
        // 0x1FF, 1, 2, 0x300 become ff 01 02 00, then 01 00 00 03.
        QTest::newRow("rapid separate, mode 13, last key")
            << MagneticReports::applyTrigger(13, keys({{5, 21}}), {0x1FF, 1, 2, 0x300})
            << trigger("0d" + QString(" 00").repeated(21) + " 20 ff 01 02 00 01 00 00 03");
        QTest::newRow("live travel on") << MagneticReports::liveTravel(keys({{1, 0}, {1, 3}}))
                                        << trigger("02 02 00 00 02");
        QTest::newRow("live travel on, no key") << MagneticReports::liveTravel(KeyBitmap()) << trigger("02");
        QTest::newRow("live travel off") << MagneticReports::liveTravelOff() << trigger("03");
        QTest::newRow("one key query") << MagneticReports::keyQuery(3, 17) << trigger("05 03 11");
        QTest::newRow("factory values") << MagneticReports::factoryValues() << trigger("06");
        QTest::newRow("calibrate one key") << MagneticReports::calibrateKey(5, 21) << trigger("07 05 15");
        // Here true means stop, while for calibratePressedKeys below true means start.
        QTest::newRow("all keys start") << MagneticReports::calibrateAll(false) << trigger("08");
        QTest::newRow("all keys stop") << MagneticReports::calibrateAll(true) << trigger("08 01");
        QTest::newRow("report rate 8K") << MagneticReports::setReportRate(8) << trigger("09 01 08");
        QTest::newRow("anti-shake") << MagneticReports::setAntiShake(3) << trigger("0a 01 03");
        QTest::newRow("pressed keys start") << MagneticReports::calibratePressedKeys(true) << trigger("0f");
        QTest::newRow("pressed keys stop") << MagneticReports::calibratePressedKeys(false) << trigger("10");
        QTest::newRow("SnapTap status query") << MagneticReports::snapTapStatusQuery() << "01 90 02 00 00 01";
        QTest::newRow("SnapTap on") << MagneticReports::snapTapStatusSet(1) << "01 90 03 00 00 01 01";
        QTest::newRow("SnapTap off") << MagneticReports::snapTapStatusSet(0) << "01 90 03 00 00 01";
    }

    void triggerReportsEverySelector()
    {
        QFETCH(Frame, report);
        QFETCH(QString, expected);
        QCOMPARE(hexOf(report), expected);
    }

    void keyBitmapRefusesPositionsOutsideTheMatrix()
    {
        KeyBitmap bitmap;
        // The first element spells out its type so that the list's type can be deduced for the
        // bare pairs after it.
        for (const auto &outside : {std::pair<int, int>{6, 0}, {-1, 3}, {0, 22}, {2, -1}})
            QVERIFY(!bitmap.add(outside.first, outside.second));
        QVERIFY(bitmap.isEmpty());
        QVERIFY(bitmap.add(5, 21));
        QVERIFY(bitmap.contains(5, 21));
        // Column 21 is the last of the 22 bytes, and row 5 sets 1 << 5 = 0x20.
        QCOMPARE(bitmap.bytes()[21], static_cast<unsigned char>(0x20));
    }

    void switchTypesGoOutInThreePackets()
    {
        // 6 rows of 22 columns make 132 cells, one byte each: 58 + 58 + 16. The odd values mark
        // cells whose place is checked below.
        QList<int> types;
        for (int cell = 0; cell < 132; ++cell)
            types << (cell == 22 ? 7 : cell == 131 ? 0x103 : 1);
        const std::vector<Frame> packets = MagneticReports::switchTypePackets(types);
        QCOMPARE(packets.size(), std::size_t(3));
        const int lengths[] = {58, 58, 16};
        for (int i = 0; i < 3; ++i) {
            const QByteArray bytes = bytesOf(packets[static_cast<std::size_t>(i)]);
            // The fifth header byte is the packet's index and the sixth its payload length in hex,
            // so 58 reads 3a and 16 reads 10.
            QCOMPARE(bytes.left(6).toHex(' '), QStringLiteral("01 91 01 00 %1 %2")
                                                   .arg(i, 2, 10, QLatin1Char('0'))
                                                   .arg(lengths[i], 2, 16, QLatin1Char('0'))
                                                   .toLatin1());
            // Nothing after the packet's own cells.
            QVERIFY(bytes.mid(6 + lengths[i]).count('\0') == 58 - lengths[i]);
        }
        // Row 1, column 0 is cell 22: byte 28 of packet 0. The last cell keeps the low byte of its id.
        QCOMPARE(static_cast<int>(packets[0][28]), 7);
        QCOMPARE(static_cast<int>(packets[0][27]), 1);
        // Cell 131 is the 16th of the last packet (131 - 116 = 15), so it sits at byte 6 + 15 =
        // 21; 0x103 is cut to 3.
        QCOMPARE(static_cast<int>(packets[2][21]), 3);
        QCOMPARE(static_cast<int>(packets[1][6]), 1);
    }

    void deadZonesGoOutInFivePackets()
    {
        // Two bytes per cell make 264 = 4 * 58 + 32. As 58 is even, no pair is split between
        // packets.
        QList<QPair<int, int>> zones;
        for (int cell = 0; cell < 132; ++cell)
            zones << qMakePair(5, 5);
        zones[22] = {1, 9};
        zones[131] = {10, 0};
        const std::vector<Frame> packets = MagneticReports::deadZonePackets(zones);
        QCOMPARE(packets.size(), std::size_t(5));
        QByteArray payload;
        for (int i = 0; i < 5; ++i) {
            const QByteArray bytes = bytesOf(packets[static_cast<std::size_t>(i)]);
            const int length = i == 4 ? 32 : 58;
            QCOMPARE(bytes.left(6).toHex(' '),
                     QStringLiteral("01 92 01 00 %1 %2").arg(i, 2, 10, QLatin1Char('0')).arg(length, 2, 16, QLatin1Char('0')).toLatin1());
            QCOMPARE(bytes.mid(6 + length).count('\0'), 58 - length);
            payload += bytes.mid(6, length);
        }
        QCOMPARE(payload.size(), 264);
        // Entry 22 is payload bytes 44 and 45, bytes 50 and 51 of packet 0.
        QCOMPARE(static_cast<int>(packets[0][50]), 1);
        QCOMPARE(static_cast<int>(packets[0][51]), 9);
        // The explicit length keeps the zero byte, at which a plain C string would end.
        QCOMPARE(payload.right(2), QByteArray("\x0a\x00", 2));
        // The two changed entries hold four bytes, none of them 5; every other byte must still be
        // 5.
        QCOMPARE(payload.count('\x05'), 264 - 4);
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
TOVREL_TEST_MAIN(TestMagneticReports)
#include "tst_magneticreports.moc"
