// The lighting page's reports byte for byte, and its effect tables.

#include "testmain.h"
#include "ui/mainwidget/devicePage/lightsConfig/lightconfigreports.h"
#include "ui/mainwidget/devicePage/lightsConfig/lighteffecttable.h"

#include <QTest>

namespace r = lightConfigReports;
namespace fx = lightEffectTable;

namespace {
// Each field gets a value that can be recognised in the hex dump, so a swapped or shifted byte
// shows up as a mismatch. The tests vary only the target, the effect and, if needed, the
// full-colour flag.
colorInfoData record(int hidType, int effect, int fullColor = 1)
{
    colorInfoData c{};
    c.hidType = hidType;
    c.ledType = effect;
    // Brightness and speed count from 1 in the record and from 0 in the report: 1 goes out as 00
    // and 5 as 04.
    c.brightness = 1;
    c.speed = 5;
    c.colorR1 = 255;
    c.colorG1 = 0x10;
    c.colorB1 = 0x20;
    c.colorR2 = 0x30;
    c.colorG2 = 0x40;
    c.colorB2 = 0x50;
    c.direction = 6;
    c.fullColor = fullColor;
    c.reserved1 = 0x7A;
    c.reserved2 = 99; // never sent
    return c;
}

// Two hex digits per byte, so byte n of the report starts at character 2n and a 64-byte report
// gives 128 characters.
QByteArray hex(const r::Report &report)
{
    return QByteArray(reinterpret_cast<const char *>(report.data()), int(report.size())).toHex();
}
} // namespace

class TestLightConfigReports : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot first, then calls effectReportsCarryTheBlock once per row. A head
    // reads: 01, the command (06 keys, 07 side), three zeros, 0e or 0d, effect, brightness, speed,
    // two RGB colours, direction, full-colour flag, reserved1.
    void effectReportsCarryTheBlock_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("effect");
        QTest::addColumn<QByteArray>("head");  // bytes 0 .. 17
        QTest::addColumn<QByteArray>("stamp"); // bytes 62, 63
        const QByteArray zero(44 * 2, '0');
        QTest::newRow("key Wave") << int(r::EffectReportKind::Key) << 2
                                  << QByteArray("01060000000e020004ff102030405006017a") << QByteArray("abcd");
        // The record still asks for full colour, but with effect 0 byte 16 must be 00. The Wave
        // row, built from the same values, keeps 01 there.
        QTest::newRow("key Static masks full colour") << int(r::EffectReportKind::Key) << 0
                                                      << QByteArray("01060000000e000004ff102030405006007a") << QByteArray("abcd");
        QTest::newRow("side Static masks full colour") << int(r::EffectReportKind::Side) << 0
                                                       << QByteArray("01070000000d000004ff102030405006007a") << QByteArray("abcd");
        QTest::newRow("side Breath") << int(r::EffectReportKind::Side) << 1
                                     << QByteArray("01070000000d010004ff102030405006017a") << QByteArray("abcd");
        // Same record as the key Static row; only the kind differs. That alone must keep byte 16
        // at 01 and leave the last two bytes zero, although the test passes a stamp here too.
        QTest::newRow("closing of a custom upload keeps the flag, no stamp")
            << int(r::EffectReportKind::CustomClosing) << 0 << QByteArray("01060000000e000004ff102030405006017a")
            << QByteArray("0000");
        // 100 is 0x64, so the music effect still fits the single effect byte.
        QTest::newRow("music effect id 100") << int(r::EffectReportKind::Key) << 100
                                             << QByteArray("01060000000e640004ff102030405006017a") << QByteArray("abcd");
    }

    void effectReportsCarryTheBlock()
    {
        QFETCH(int, kind);
        QFETCH(int, effect);
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, stamp);
        // Only the side kind gets hidType 1; the closing report of a custom upload belongs to the
        // keys. The stamp 0xABCD has two different bytes, so the expected "abcd" also fixes its
        // order: high byte at 62, low byte at 63.
        const QByteArray bytes = hex(r::effectReport(record(kind == int(r::EffectReportKind::Side) ? 1 : 0, effect),
                                                     r::EffectReportKind(kind), 0xABCD));
        // The three checks cover the whole report: 36 characters are bytes 0 to 17, the next 88
        // are the 44 zero bytes 18 to 61, and the last 4 are bytes 62 and 63.
        QCOMPARE(bytes.left(36), head);
        QCOMPARE(bytes.mid(36, 88), QByteArray(88, '0'));
        QCOMPARE(bytes.right(4), stamp);
    }

    void stampIsTheLowSixteenBitsOfNow()
    {
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const uint16_t stamp = r::currentStamp();
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        // The low sixteen bits start again every 65536 ms, so the clock may wrap between the two
        // readings. With before ending in 0xFFFE and after in 0x0001, a stamp of 0xFFFF or 0x0000
        // is right, though neither lies between them in plain order.
        const bool inside = (before & 0xFFFF) <= (after & 0xFFFF)
                                ? stamp >= (before & 0xFFFF) && stamp <= (after & 0xFFFF)
                                : stamp >= (before & 0xFFFF) || stamp <= (after & 0xFFFF); // wrapped
        QVERIFY(inside);
    }

    void customUploadIsEightPackets()
    {
        QList<int> bytes;
        // 132 cells of three values make 396. Red counts up, green counts down and blue stays at
        // 7, so each cell has its own colour and swapped channels or cells are noticed.
        for (int cell = 0; cell < 132; ++cell)
            bytes << cell << 255 - cell << 7;
        const QVector<r::Report> packets = r::customColourPackets(1, bytes);
        QCOMPARE(packets.size(), 8);
        for (int p = 0; p < 8; ++p) {
            const r::Report &packet = packets.at(p);
            QCOMPARE(int(packet[0]), 1);
            QCOMPARE(int(packet[1]), 8);
            QCOMPARE(int(packet[2]), 1);
            QCOMPARE(int(packet[3]), 0);
            QCOMPARE(int(packet[4]), p);
            // Seven packets of 18 keys hold 126 cells; the eighth takes the remaining 6. Byte 5 is
            // the number of colour bytes, so 54 and then 18.
            const int keys = p < 7 ? 18 : 6;
            QCOMPARE(int(packet[5]), 3 * keys);
            for (int k = 0; k < keys; ++k) {
                // The cells run on across packets: key 5 of packet 7 is 18 * 7 + 5 = 131, the last
                // cell.
                const int cell = 18 * p + k;
                QCOMPARE(int(packet[6 + 3 * k]), cell);
                QCOMPARE(int(packet[7 + 3 * k]), 255 - cell);
                QCOMPARE(int(packet[8 + 3 * k]), 7);
            }
            // What follows the colours must be zero: from byte 60 in a full packet, from byte 24
            // in the last.
            for (std::size_t rest = 6 + 3 * std::size_t(keys); rest < 64; ++rest)
                QCOMPARE(int(packet[rest]), 0);
        }
    }

    // A table that is empty, too short or one cell too long (399 values instead of 396) gives no
    // packets at all, rather than a partial upload.
    void aTableOfAnotherSizeIsNotSplit()
    {
        QVERIFY(r::customColourPackets(0, QList<int>()).isEmpty());
        QVERIFY(r::customColourPackets(0, QList<int>() << 1 << 2 << 3).isEmpty());
        QList<int> tooMany;
        for (int i = 0; i < 3 * 133; ++i)
            tooMany << 1;
        QVERIFY(r::customColourPackets(0, tooMany).isEmpty());
        // A slot of -1 would go out as 0xFF: the page never uploads with it, the builder shows what it would be.
        QCOMPARE(int(r::customColourPacket(-1, 0, {1, 2, 3})[2]), 0xFF);
    }

    void buttonsAndEffectsMapBothWays()
    {
        // Pairs of button id and effect id. The two numberings differ, so each pair is checked in
        // both directions; 13 is left out because it has no effect of its own.
        const int buttonToEffect[][2] = {{0, 0},  {1, 3},   {2, 1},   {3, 2},  {4, 9},   {5, 5},
                                         {6, 4},  {7, 14},  {8, 15},  {9, 7},  {10, 8},  {11, 6},
                                         {12, 11}, {14, 16}, {15, 12}, {16, 100}, {17, 10}};
        for (const auto &pair : buttonToEffect) {
            QCOMPARE(fx::keyEffectOfButton(pair[0]), pair[1]);
            QCOMPARE(fx::keyButtonOfEffect(pair[1]), pair[0]);
        }
        // Two negative answers with different meanings: a caller has to tell -1 from -2 before
        // using the result as an effect id.
        QCOMPARE(fx::keyEffectOfButton(13), -1); // DPI keeps the effect
        QCOMPARE(fx::keyEffectOfButton(18), -2); // falls back to Wave
        QCOMPARE(fx::keyButtonOfEffect(13), -1);
        QCOMPARE(fx::keyButtonOfEffect(42), -1);
        const int sideButtonToEffect[][2] = {{50, 0}, {51, 4}, {52, 1}, {53, 2}, {54, 3}, {55, 5}};
        for (const auto &pair : sideButtonToEffect) {
            QCOMPARE(fx::sideEffectOfButton(pair[0]), pair[1]);
            QCOMPARE(fx::sideButtonOfEffect(pair[1]), pair[0]);
        }
        // An unknown side button answers -1, not the -2 that an unknown key button gives.
        QCOMPARE(fx::sideEffectOfButton(56), -1);
    }

    void defaultRecords_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("effect");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("red");
        // Pairs of effect id and default direction. 77 stands for an effect the table does not
        // know, which gets direction 0.
        const int dirs[][2] = {{4, 6}, {5, 6}, {15, 6}, {7, 4}, {8, 4}, {14, 4}, {16, 4}, {12, 2}, {100, 2},
                               {0, 0}, {2, 0}, {10, 0}, {77, 0}};
        for (const auto &d : dirs)
            QTest::addRow("key %d", d[0]) << 0 << d[0] << d[1] << 255;
        QTest::newRow("side Wave") << 1 << 2 << 0 << 255;
        // The one row that expects red 0; with the other channels zero as well, the default colour
        // is black.
        QTest::newRow("side Close is dark") << 1 << 5 << 0 << 0;
    }

    void defaultRecords()
    {
        QFETCH(int, target);
        QFETCH(int, effect);
        QFETCH(int, direction);
        QFETCH(int, red);
        const colorInfoData c = fx::defaultRecord(fx::Target(target), effect);
        // The numeric value of Target doubles as the record's hidType, so 0 must stay the keys and
        // 1 the side lights.
        QCOMPARE(c.hidType, target);
        QCOMPARE(c.ledType, effect);
        QCOMPARE(c.brightness, 3);
        QCOMPARE(c.speed, 3);
        QCOMPARE(c.direction, direction);
        QCOMPARE(c.colorR1, red);
        QCOMPARE(c.colorG1 + c.colorB1 + c.colorR2 + c.colorG2 + c.colorB2, 0);
        QCOMPARE(c.fullColor, 1);
        QCOMPARE(c.reserved1 + c.reserved2, 0);
    }

    void controlsPerEffect_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("effect");
        QTest::addColumn<QString>("shown"); // b brightness, s speed, c colours, then the direction codes
        QTest::newRow("Static") << 0 << 0 << "b";
        QTest::newRow("Breath") << 0 << 1 << "bsc";
        QTest::newRow("Wave") << 0 << 2 << "bsc012345";
        QTest::newRow("Radar") << 0 << 4 << "bsc67";
        QTest::newRow("Aurora") << 0 << 7 << "bsc45";
        QTest::newRow("Custom") << 0 << 10 << "b";
        QTest::newRow("Speed Respond") << 0 << 12 << "bc23";
        // DPI and the unknown side effect below offer every control and all eight directions,
        // while side Close offers none.
        QTest::newRow("DPI") << 0 << 13 << "bsc01234567";
        QTest::newRow("Music") << 0 << 100 << "bc";
        QTest::newRow("side Static") << 1 << 0 << "b";
        QTest::newRow("side Collision") << 1 << 3 << "bsc";
        QTest::newRow("side Close") << 1 << 5 << "";
        QTest::newRow("side unknown") << 1 << 9 << "bsc01234567";
    }

    void controlsPerEffect()
    {
        QFETCH(int, target);
        QFETCH(int, effect);
        QFETCH(QString, shown);
        const fx::EffectControls c = fx::controlsOf(fx::Target(target), effect);
        // The letters are added in a fixed order and the directions ascending, so one string
        // comparison checks all the flags, and a failure prints which control is extra or absent.
        QString got;
        if (c.brightness)
            got += QLatin1Char('b');
        if (c.speed)
            got += QLatin1Char('s');
        if (c.colours)
            got += QLatin1Char('c');
        for (int d = 0; d < 8; ++d) {
            if (c.directions[d])
                got += QString::number(d);
        }
        QCOMPARE(got, shown);
    }
};

TOVREL_TEST_MAIN(TestLightConfigReports)
#include "tst_lightconfigreports.moc"
