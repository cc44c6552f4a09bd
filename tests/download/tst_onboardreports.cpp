/*
 * Compares, byte for byte, what onboardKeyEntry and onboardReports produce with expected hex
 * strings. Small helpers fill stored-style records from zeroed memory, the code under test turns
 * them into 4-byte key entries, 64-byte reports or larger images, and bytesOf cuts out the range
 * to compare. The key conversions are checked first on their own, then the framing of the key
 * table, macro, advanced key and snap tap reports that carry such data. Macro and snap tap data
 * take two steps: an image or table is built whole and then cut into numbered packets. The tests
 * share no state, so they can run singly.
 */
#include "testmain.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/download/onboardkeyentry.h"
#include "ui/mainwidget/devicePage/download/onboardreports.h"

#include <cstring>
#include <list>

namespace {
using Entry = keyTableEntry;

// Copies the four bytes into the QByteArray, so the result stays valid after a temporary entry
// passed in is gone.
QByteArray bytesOf(const Entry &entry)
{
    return QByteArray(reinterpret_cast<const char *>(entry.data()), 4);
}

// Nothing checks the range here: from + count must stay within the report. The tests go up to byte
// 64, for example 58 + 6.
QByteArray bytesOf(const onboardReports::Report &report, int from, int count)
{
    return QByteArray(reinterpret_cast<const char *>(report.data()) + from, count);
}

// QByteArray::fromHex skips characters that are not hex digits. Expected values are often written
// as adjacent literals, which the compiler joins, so each group can show one field.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Numbers are stored as decimal text, as the conversion expects. param2 comes before param1 in the
// argument list because the tests vary it; two swapped arguments would still compile. Text longer
// than its field is cut and still terminated by snprintf.
keyOperateInfo record(int type, const char *value, const char *param2 = "0", const char *param1 = "0")
{
    keyOperateInfo info;
    // Clears the fields that are not set below, so no stack garbage reaches the conversion.
    std::memset(&info, 0, sizeof info);
    std::snprintf(info.type, sizeof info.type, "%d", type);
    std::snprintf(info.value, sizeof info.value, "%s", value);
    std::snprintf(info.param1, sizeof info.param1, "%s", param1);
    std::snprintf(info.param2, sizeof info.param2, "%s", param2);
    return info;
}

// Code and delay are passed as decimal text too. The delay belongs to the event as stored;
// macroSlotImage moves it to the event before, see macroSlotImage().
keyOrMouseEventItem macroEvent(const char *type, const char *code, const char *operation, const char *delay)
{
    keyOrMouseEventItem item;
    std::memset(&item, 0, sizeof item);
    std::snprintf(item.type, sizeof item.type, "%s", type);
    std::snprintf(item.keyCode, sizeof item.keyCode, "%s", code);
    std::snprintf(item.operateExplain, sizeof item.operateExplain, "%s", operation);
    std::snprintf(item.delay, sizeof item.delay, "%s", delay);
    return item;
}

// Keys left out become empty strings, which give empty entries. Hold duration, strokes and actions
// stay zero until a test sets them. The id is fixed, since advancedKeyReport gets the slot number
// as its own argument.
seniorKeyInfoItem seniorKey(int type, const char *key1, const char *key2 = "", const char *key3 = "",
                            const char *key4 = "")
{
    seniorKeyInfoItem item;
    std::memset(&item, 0, sizeof item);
    item.id = 1;
    item.type = type;
    std::snprintf(item.key1, sizeof item.key1, "%s", key1);
    std::snprintf(item.key2, sizeof item.key2, "%s", key2);
    std::snprintf(item.key3, sizeof item.key3, "%s", key3);
    std::snprintf(item.key4, sizeof item.key4, "%s", key4);
    return item;
}

// The id does not show in the expected bytes: pairs with ids 1, 2 and 5 all start with 01.
snapTapNodeInfo pair(int id, int mode, int key1, int key2)
{
    snapTapNodeInfo node;
    std::memset(&node, 0, sizeof node);
    node.id = id;
    node.mode = mode;
    node.key1Code = key1;
    node.key2Code = key2;
    return node;
}
} // namespace

// The bytes of the onboard download's reports and the conversions from stored key functions.
class TestOnboardReports : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds the rows by name: keyEntries_data fills the table and keyEntries then runs
    // once per row. Renaming one without the other breaks the link. The same holds for the
    // malformedValues pair.
    void keyEntries_data();
    void keyEntries();
    void malformedValuesGiveThePlainKey_data();
    void malformedValuesGiveThePlainKey();
    void defaultEntriesAndModelCapabilities();
    void keyTableReportFrame();
    void macroSlotImage();
    void macroSlotImageMouseAndLongDelays();
    void macroReportsCutTheImage();
    void advancedKeyReports();
    void snapTapPackets();
};

void TestOnboardReports::keyEntries_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("param2");
    // The code of the key that holds the function. Most rows use 30, so a fallback to the plain
    // key is easy to spot as 001e0000.
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<QByteArray>("entry");
    // Remap Key
    QTest::newRow("remap to -10") << 0 << QByteArray("-10") << QByteArray("0") << 30 << hex("01000000");
    QTest::newRow("remap to -20") << 0 << QByteArray("-20") << QByteArray("0") << 30 << hex("14000000");
    QTest::newRow("remap to 4") << 0 << QByteArray("4") << QByteArray("0") << 30 << hex("00040000");
    // Key Combination
    QTest::newRow("ctrl+c") << 2 << QByteArray("1,6") << QByteArray("0") << 30 << hex("13e00600");
    // The number before the comma is a bit mask, and bit n stands for modifier code e0 + n. 5 = 1
    // + 4 sets bits 0 and 2, giving e0 and e2, followed by key 04.
    QTest::newRow("ctrl+alt+a") << 2 << QByteArray("5,4") << QByteArray("0") << 30 << hex("13e0e204");
    QTest::newRow("shift+1") << 2 << QByteArray("2,30") << QByteArray("0") << 30 << hex("13e11e00");
    // The entry has room for two modifiers beside the key. Mask 7 sets bits 0, 1 and 2, and the
    // result keeps e0 and e2 but not e1.
    QTest::newRow("three modifiers") << 2 << QByteArray("7,4") << QByteArray("0") << 30 << hex("13e0e204");
    // 128 is bit 7, so the modifier is e0 + 7 = e7. With one modifier the key moves up to the
    // third byte.
    QTest::newRow("right win only") << 2 << QByteArray("128,9") << QByteArray("0") << 30 << hex("13e70900");
    // Multimedia
    QTest::newRow("volume up") << 3 << QByteArray("0") << QByteArray("0") << 30 << hex("07100000");
    QTest::newRow("player") << 3 << QByteArray("8") << QByteArray("0") << 30 << hex("07300000");
    QTest::newRow("web search") << 3 << QByteArray("15") << QByteArray("0") << 30 << hex("07210000");
    // A number beyond the known values is not malformed: the entry keeps its type byte 07 and the
    // rest is zero.
    QTest::newRow("unknown media") << 3 << QByteArray("16") << QByteArray("0") << 30 << hex("07000000");
    // Mouse
    QTest::newRow("left button") << 4 << QByteArray("0") << QByteArray("0") << 30 << hex("12000100");
    QTest::newRow("middle button") << 4 << QByteArray("1") << QByteArray("0") << 30 << hex("12000400");
    QTest::newRow("wheel up") << 4 << QByteArray("3") << QByteArray("0") << 30 << hex("12010100");
    // The wheel step is a signed byte: up is 01, down is -1, which is ff.
    QTest::newRow("wheel down") << 4 << QByteArray("4") << QByteArray("0") << 30 << hex("1201ff00");
    QTest::newRow("backward") << 4 << QByteArray("6") << QByteArray("0") << 30 << hex("12000800");
    QTest::newRow("sniper") << 4 << QByteArray("7") << QByteArray("0") << 30 << hex("12000000");
    // Disable, host-side functions, shortcuts
    QTest::newRow("disable") << 5 << QByteArray("") << QByteArray("0") << 30 << hex("00000000");
    // For these three types the entry carries the code of the pressed key, not the stored value.
    // Each row uses another key code (4, 5, 6) to show that the last byte follows it.
    QTest::newRow("text") << 6 << QByteArray("hello") << QByteArray("0") << 4 << hex("16000004");
    QTest::newRow("switch profile") << 7 << QByteArray("3") << QByteArray("0") << 5 << hex("16000005");
    QTest::newRow("launch") << 8 << QByteArray("/usr/bin/true") << QByteArray("0") << 6 << hex("16000006");
    QTest::newRow("alt+f4") << 9 << QByteArray("0") << QByteArray("0") << 30 << hex("13e23d00");
    QTest::newRow("win+l") << 9 << QByteArray("4") << QByteArray("0") << 30 << hex("13e30f00");
    QTest::newRow("ctrl+s") << 9 << QByteArray("11") << QByteArray("0") << 30 << hex("13e01600");
    // As with unknown media, the type byte stays and the rest is zero; the plain key is not used
    // here.
    QTest::newRow("unknown shortcut") << 9 << QByteArray("12") << QByteArray("0") << 30 << hex("13000000");
    // Key Config
    QTest::newRow("config lock") << 19 << QByteArray("7") << QByteArray("0") << 30 << hex("11000000");
    // param2 goes into the second byte and the value into the third. In the row above, param2 is 0
    // and the value 7 is dropped.
    QTest::newRow("config win lock") << 19 << QByteArray("1") << QByteArray("2") << 30 << hex("11020100");
    // Function 3 takes a 16-bit value, high byte first: 300 = 0x012c. The next row shows that a
    // small value still fills both bytes, so 20 ends up in the last one.
    QTest::newRow("config 16-bit") << 19 << QByteArray("300") << QByteArray("3") << 30 << hex("1103012c");
    QTest::newRow("config small 16-bit") << 19 << QByteArray("20") << QByteArray("3") << 30 << hex("11030014");
    // Function 11 (0x0b) takes two numbers parted by a comma, one byte each.
    QTest::newRow("config connection") << 19 << QByteArray("0,2") << QByteArray("11") << 30 << hex("110b0002");
    // A function without a mapping gives the plain key, here 30 = 0x1e, and is not reported as
    // malformed.
    QTest::newRow("config unknown function") << 19 << QByteArray("1") << QByteArray("12") << 30 << hex("001e0000");
    // Light events
    QTest::newRow("light 20") << 20 << QByteArray("2") << QByteArray("0") << 30 << hex("02020000");
    QTest::newRow("light 25") << 25 << QByteArray("1") << QByteArray("0") << 30 << hex("08010000");
    QTest::newRow("light 26 q1") << 26 << QByteArray("0") << QByteArray("1") << 30 << hex("11050000");
    // For type 26 param2 picks the result: 1 gives a 11 05 entry, 2 falls back to the plain key.
    QTest::newRow("light 26 q2") << 26 << QByteArray("0") << QByteArray("2") << 30 << hex("001e0000");
    QTest::newRow("light 27") << 27 << QByteArray("5") << QByteArray("0") << 30 << hex("09000000");
    QTest::newRow("side 33") << 33 << QByteArray("2") << QByteArray("0") << 30 << hex("0d020000");
    QTest::newRow("side 34 q0") << 34 << QByteArray("2") << QByteArray("0") << 30 << hex("11040200");
    // For type 34 param2 changes the second byte, 04 for 0 and 06 for 1, while the value stays in
    // the third.
    QTest::newRow("side 34 q1") << 34 << QByteArray("1") << QByteArray("1") << 30 << hex("11060100");
    // Game pad, type 50, types without a row
    QTest::newRow("game pad classical") << 45 << QByteArray("12") << QByteArray("0") << 30 << hex("180c0000");
    QTest::newRow("game pad xbox") << 46 << QByteArray("24") << QByteArray("0") << 30 << hex("19180000");
    QTest::newRow("type 50") << 50 << QByteArray("") << QByteArray("0") << 30 << hex("1a000100");
    // Types without a conversion, negative ones included, leave the key with its own function.
    QTest::newRow("type 12") << 12 << QByteArray("9") << QByteArray("0") << 30 << hex("001e0000");
    QTest::newRow("type -5") << -5 << QByteArray("9") << QByteArray("0") << 30 << hex("001e0000");
    QTest::newRow("no record") << -1 << QByteArray("") << QByteArray("0") << 30 << hex("001e0000");
}

void TestOnboardReports::keyEntries()
{
    QFETCH(int, type);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, param2);
    QFETCH(int, keyCode);
    QFETCH(QByteArray, entry);
    // Starts as true, so the check below also proves that entryFor clears the flag on success.
    bool malformed = true;
    QCOMPARE(bytesOf(onboardKeyEntry::entryFor(record(type, value.constData(), param2.constData()), keyCode,
                                               &malformed)),
             entry);
    QVERIFY(!malformed);
}

void TestOnboardReports::malformedValuesGiveThePlainKey_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("param2");
    QTest::newRow("combination without comma") << 2 << QByteArray("16") << QByteArray("0");
    QTest::newRow("combination with a word") << 2 << QByteArray("ctrl,c") << QByteArray("0");
    QTest::newRow("combination empty") << 2 << QByteArray("") << QByteArray("0");
    QTest::newRow("connection without comma") << 19 << QByteArray("2") << QByteArray("11");
    // The largest value that fits two bytes is 65535.
    QTest::newRow("16-bit value too large") << 19 << QByteArray("70000") << QByteArray("3");
    QTest::newRow("16-bit value no number") << 19 << QByteArray("x") << QByteArray("3");
}

void TestOnboardReports::malformedValuesGiveThePlainKey()
{
    QFETCH(int, type);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, param2);
    // Starts as false, the opposite of keyEntries(), so only entryFor can set it.
    bool malformed = false;
    QCOMPARE(bytesOf(onboardKeyEntry::entryFor(record(type, value.constData(), param2.constData()), 30, &malformed)),
             hex("001e0000"));
    QVERIFY(malformed);

    // A value that fills its whole field without an end is read within the field, never past it.
    keyOperateInfo full = record(type, "", param2.constData());
    // Overwrites the terminator that record() wrote. Parsing must therefore be bounded by the
    // field size and not search for a null byte. param2 is left intact because it selects the
    // function for type 19.
    std::memset(full.value, '7', sizeof full.value);
    std::memset(full.param1, '9', sizeof full.param1);
    onboardKeyEntry::entryFor(full, 30, &malformed);
    QVERIFY(malformed);
}

void TestOnboardReports::defaultEntriesAndModelCapabilities()
{
    const onboardKeyCapabilities plain;
    onboardKeyCapabilities special;
    special.codeLessMediaKeys = true;
    special.extendedKeyCodes = true;
    // Program codes
    QCOMPARE(bytesOf(onboardKeyEntry::defaultEntry(-10)), hex("01000000"));
    QCOMPARE(bytesOf(onboardKeyEntry::defaultEntry(127)), hex("07120000"));
    QCOMPARE(bytesOf(onboardKeyEntry::defaultEntry(215)), hex("07320000"));
    // Some program codes stand for a combination: 603 gives the same entry as the stored value
    // "1,6".
    QCOMPARE(bytesOf(onboardKeyEntry::defaultEntry(603)), hex("13e00600"));
    QCOMPARE(bytesOf(onboardKeyEntry::defaultEntry(41)), hex("00290000"));
    // Codes of 255 and above collapse unless the model keeps them.
    QCOMPARE(onboardKeyEntry::effectiveKeyCode(300, plain), 255);
    QCOMPARE(bytesOf(onboardKeyEntry::defaultEntry(onboardKeyEntry::effectiveKeyCode(300, plain))), hex("00ff0000"));
    QCOMPARE(onboardKeyEntry::effectiveKeyCode(601, special), 601);
    // 254 is the last code below the limit and passes unchanged.
    QCOMPARE(onboardKeyEntry::effectiveKeyCode(254, plain), 254);
    // Empty cells
    QCOMPARE(bytesOf(onboardKeyEntry::emptyCellEntry(16, plain)), hex("00000000"));
    // Indexed by position - 16. Positions 15 and 22, checked after the loop, lie just outside the
    // range and stay empty even on this model.
    const char *codeLess[] = {"07120000", "07110000", "07100000", "02020000", "03010000", "03000000"};
    for (int position = 16; position <= 21; ++position)
        QCOMPARE(bytesOf(onboardKeyEntry::emptyCellEntry(position, special)), hex(codeLess[position - 16]));
    QCOMPARE(bytesOf(onboardKeyEntry::emptyCellEntry(15, special)), hex("00000000"));
    QCOMPARE(bytesOf(onboardKeyEntry::emptyCellEntry(22, special)), hex("00000000"));
    // Slot entries
    QCOMPARE(bytesOf(onboardKeyEntry::macroEntry(30, 9)), hex("101e0900"));
    QCOMPARE(bytesOf(onboardKeyEntry::seniorKeyEntry(39)), hex("17270000"));
}

void TestOnboardReports::keyTableReportFrame()
{
    QVector<keyTableEntry> entries;
    // Entry i holds key code 4 + i, so the fourteen entries run from 04 to 11 hex and a shifted or
    // missing one shows.
    for (int i = 0; i < 14; ++i)
        entries.append({0x00, static_cast<uint8_t>(4 + i), 0, 0});
    const onboardReports::Report full = onboardReports::keyTableReport(onboardReports::FnLayerCode, 3, entries);
    // The sixth header byte counts the payload: 14 entries of 4 bytes are 56 = 0x38.
    QCOMPARE(bytesOf(full, 0, 8), hex("0117020003380004"));
    // Entry 14 starts at 6 + 13 * 4 = 58, and two unused bytes close the report.
    QCOMPARE(bytesOf(full, 58, 6), hex("001100000000"));
    const onboardReports::Report part =
        onboardReports::keyTableReport(onboardReports::DefaultLayerCode, 9, entries.mid(0, 6));
    QCOMPARE(bytesOf(part, 0, 6), hex("011700000918"));
    QCOMPARE(bytesOf(part, 26, 8), hex("0009000000000000"));
    QCOMPARE(bytesOf(part, 30, 34), QByteArray(34, '\0'));
}

void TestOnboardReports::macroSlotImage()
{
    // A press and its release 50 ms later, played once.
    const std::list<keyOrMouseEventItem> pressRelease{macroEvent("key", "4", "down", "0"), macroEvent("key", "4", "up", "50")};
    QByteArray image = onboardReports::macroSlotImage(pressRelease, 1, 1);
    QCOMPARE(image.size(), 256);
    // The header takes 8 bytes: byte 1 is the play mode less one, byte 3 the length of the events
    // (2 * 4 = 8), byte 5 the repeat count. Each event then holds the delay until the next one, so
    // the 50 ms (0x32) stored with the release appear with the press, and the last event has 0.
    QCOMPARE(image.left(16), hex("0000000800010000" "04100032" "04000000"));
    QCOMPARE(image.mid(16), QByteArray(240, '\0'));
    // Play mode 2 (N times) five times
    image = onboardReports::macroSlotImage(pressRelease, 2, 5);
    QCOMPARE(image.left(8), hex("0001000800050000"));
    // No events: only play mode and repeat count.
    image = onboardReports::macroSlotImage({}, 4, 1);
    QCOMPARE(image.left(8), hex("0003000000010000"));
    QCOMPARE(image.mid(8), QByteArray(248, '\0'));
    // 62 events fill the slot to its last byte.
    std::list<keyOrMouseEventItem> longest;
    // 8 header bytes and 62 events of 4 bytes make exactly 256.
    for (int i = 0; i < onboardReports::MaxMacroEvents; ++i)
        longest.push_back(macroEvent("key", "5", i % 2 ? "up" : "down", "1"));
    image = onboardReports::macroSlotImage(longest, 1, 1);
    // The cast is needed because char may be signed, and 248 would then read as -8.
    QCOMPARE(static_cast<uint8_t>(image[3]), uint8_t(248));
    QCOMPARE(image.right(4), hex("05000000"));
    // Offset 248 is event 60, a press with the delay of event 61 behind it.
    QCOMPARE(image.mid(248, 4), hex("05100001"));
}

void TestOnboardReports::macroSlotImageMouseAndLongDelays()
{
    const std::list<keyOrMouseEventItem> events{
        macroEvent("mouse", "513", "down", "0"), macroEvent("mouse", "514", "up", "300"),  macroEvent("mouse", "516", "down", "65535"),
        macroEvent("mouse", "517", "up", "5"),   macroEvent("mouse", "519", "down", "255"), macroEvent("mouse", "520", "up", "256"),
        macroEvent("mouse", "600", "down", "0"), macroEvent("gesture", "4", "down", "0")};
    int unknown = 0;
    const QByteArray image = onboardReports::macroSlotImage(events, 1, 1, &unknown);
    // The mouse code 600 and the type "gesture" are counted as unknown, yet keep their 4-byte rows
    // with code 00. Dropping them would change the length and the delays, which is why byte 3 is
    // still 8 * 4 = 32.
    QCOMPARE(unknown, 2);
    QCOMPARE(static_cast<uint8_t>(image[3]), uint8_t(32));
    QCOMPARE(image.mid(8, 32), hex("0111012c" "0101ffff" "02110005" "020100ff" "04110100" "04010000"
                                   "00110000" "00100000"));
}

void TestOnboardReports::macroReportsCutTheImage()
{
    QByteArray image(256, '\0');
    // Each byte holds its own position, so a packet cut at a wrong offset cannot match.
    for (int i = 0; i < 256; ++i)
        image[i] = static_cast<char>(i);
    // Four packets carry 58 bytes each, 232 in total, and the fifth the remaining 24.
    const int lengths[] = {58, 58, 58, 58, 24};
    for (int packet = 0; packet < 5; ++packet) {
        const onboardReports::Report report = onboardReports::macroReport(7, packet, image);
        QCOMPARE(bytesOf(report, 0, 6), QByteArray::fromHex("011807") + QByteArray(1, '\0') +
                                            QByteArray(1, char(packet)) + QByteArray(1, char(lengths[packet])));
        QCOMPARE(bytesOf(report, 6, lengths[packet]), image.mid(58 * packet, lengths[packet]));
        // Only the last packet has a tail to check, 34 zero bytes; for the full ones both sides
        // are empty.
        QCOMPARE(bytesOf(report, 6 + lengths[packet], 58 - lengths[packet]), QByteArray(58 - lengths[packet], '\0'));
    }
}

void TestOnboardReports::advancedKeyReports()
{
    // Mod-tap: hold key 4, tap key 5, 200 ms
    seniorKeyInfoItem modTap = seniorKey(2, "4", "5");
    modTap.holdDuration = 200;
    onboardReports::Report report = onboardReports::advancedKeyReport(3, &modTap);
    // The hold time goes out in steps of 10 ms: 200 / 10 = 20 = 0x14. The header's 0x32 does not
    // follow the bytes used; it is the same for each type and for an empty slot.
    QCOMPARE(bytesOf(report, 0, 16), hex("012a03000032" "02" "00040000" "00050000" "14"));
    QCOMPARE(bytesOf(report, 16, 48), QByteArray(48, '\0'));
    // Toggle on shift+a
    const seniorKeyInfoItem toggle = seniorKey(3, "2,4");
    report = onboardReports::advancedKeyReport(39, &toggle);
    QCOMPARE(bytesOf(report, 0, 11), hex("012a27000032" "03" "13e10400"));
    QCOMPARE(bytesOf(report, 11, 53), QByteArray(53, '\0'));
    // Dynamic keystroke with two keys set: the other rows carry empty entries and their stored actions.
    seniorKeyInfoItem dks = seniorKey(1, "4", "5,6");
    const int strokes[] = {5, 12, 20, 30};
    // Copies raw ints, so the stroke field must keep int elements and room for four of them.
    std::memcpy(dks.stroke, strokes, sizeof strokes);
    for (int i = 0; i < 16; ++i)
        dks.dksAction[i] = i % 4;
    report = onboardReports::advancedKeyReport(0, &dks);
    // After the type and four stroke bytes come four rows of 8: a key entry and its four actions.
    // That makes 1 + 4 + 4 * 8 = 37 bytes, so the zero fill starts at 43.
    QCOMPARE(bytesOf(report, 6, 37), hex("01" "050c141e" "00040000" "00010203" "13e0e206" "00010203" "00000000"
                                         "00010203" "00000000" "00010203"));
    QCOMPARE(bytesOf(report, 43, 21), QByteArray(21, '\0'));
    // An empty slot, and a key field that is no number
    report = onboardReports::advancedKeyReport(12, nullptr);
    // A null item still yields a full report with header and slot number, 12 = 0x0c, and a zero
    // payload.
    QCOMPARE(bytesOf(report, 0, 6), hex("012a0c000032"));
    QCOMPARE(bytesOf(report, 6, 58), QByteArray(58, '\0'));
    // Unlike entryFor, a field that cannot be parsed gives an empty entry here, not the plain key.
    QCOMPARE(bytesOf(onboardReports::advancedKeyEntry("abc", 16)), hex("00000000"));
    QCOMPARE(bytesOf(onboardReports::advancedKeyEntry("x,4", 16)), hex("00000000"));
}

void TestOnboardReports::snapTapPackets()
{
    const std::list<snapTapNodeInfo> three{pair(1, 0, 4, 7), pair(2, 3, 26, 22), pair(5, 1, 300, 80)};
    const QByteArray table = onboardReports::snapTapPairTable(three);
    QCOMPARE(table.size(), 80);
    onboardReports::Report packet = onboardReports::snapTapReport(0, table);
    // Each pair takes 4 bytes: 01, mode, key 1, key 2. A key gets one byte, so 300 = 0x12c goes
    // out as 2c. The header holds the packet number and the payload size 0x28 = 40, half of the
    // 80-byte table.
    QCOMPARE(bytesOf(packet, 0, 18), hex("019000000028" "01000407" "01031a16" "01012c50"));
    QCOMPARE(bytesOf(packet, 18, 46), QByteArray(46, '\0'));
    packet = onboardReports::snapTapReport(1, table);
    // The second packet keeps its payload size of 40 even when it carries no pair.
    QCOMPARE(bytesOf(packet, 0, 6), hex("019000000128"));
    QCOMPARE(bytesOf(packet, 6, 58), QByteArray(58, '\0'));
    // More than twenty pairs: the first twenty go.
    std::list<snapTapNodeInfo> many;
    for (int i = 0; i < 25; ++i)
        many.push_back(pair(i + 1, 2, 4 + i, 5 + i));
    const QByteArray full = onboardReports::snapTapPairTable(many);
    QCOMPARE(full.size(), 80);
    // Offset 42 is the tenth pair of the second packet, so pair 20 overall: i = 19 gives keys 23 =
    // 0x17 and 24 = 0x18.
    QCOMPARE(bytesOf(onboardReports::snapTapReport(1, full), 42, 4), hex("01021718"));
}

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
TOVREL_TEST_MAIN(TestOnboardReports)
#include "tst_onboardreports.moc"
