/*
 * Runs a VirtualKeyboard directly in the test process: requests go in through receive(), and the
 * reports it emits are collected by a signal spy. A test first calls makeKeyboard for a model,
 * then uses exchange() to send a request and get back what was answered at once, or presses keys
 * and drains the spy with answers(). After a test, cleanup() demands an empty protocol error log,
 * except for the test that provokes refusals. One test instead starts a complete device with its
 * socket and talks to it through the client library. Many tables share one addressing scheme, a
 * byte per column with a bit per row.
 */
#include "comparelists.h"
#include "hidtestclient.h"
#include "protocolerrorcheck.h"
#include "sim/virtualkeyboard.h"
#include "sim/virtualkeyboarddevice.h"
#include "testmain.h"
#include "tovrelprotocol.h"
#include "tovrelsdk.h"

#include <QSignalSpy>
#include <memory>

namespace p = tovrel::protocol;

namespace {
using Bytes = QVector<QPair<int, int>>; // (byte, value) pairs

// Builds a 64-byte report that is zero except for the header and the given pairs. The pairs are
// written last, so they can also set header bytes the parameters do not cover, such as the packet
// number in byte 4, or a deliberately wrong byte 3.
QByteArray report(uint8_t command, uint8_t sub = 0, uint8_t length = 0, const Bytes &bytes = {},
                  uint8_t reportId = p::kReportId)
{
    QByteArray r(64, '\0');
    r[0] = static_cast<char>(reportId);
    r[1] = static_cast<char>(command);
    r[2] = static_cast<char>(sub);
    r[5] = static_cast<char>(length);
    for (const auto &b : bytes)
        r[b.first] = static_cast<char>(b.second);
    return r;
}

// The selector occupies the first payload byte, 6, so the arguments of a trigger command start at
// byte 7.
QByteArray trigger(uint8_t selector, const Bytes &bytes = {})
{
    Bytes all = bytes;
    all.prepend({6, selector});
    return report(p::out::Trigger, 0, p::len::Trigger, all);
}

// Reads a byte as 0 to 255. Where char is signed, a plain comparison would see 0xA5 as -91 and
// never match.
int at(const QByteArray &r, int i)
{
    return static_cast<uint8_t>(r.at(i));
}

// The Default-layer key table packet that holds `cell`, with `entry` put into `table` at that cell.
QByteArray keyTablePacketWith(QByteArray table, int cell, const QByteArray &entry)
{
    // The table is a copy, so the keyboard's own state stays as it is until the packet is
    // received. A packet carries 14 entries of 4 bytes: cell 47 falls into packet 3, which covers
    // table bytes 168 to 223, and its entry at byte 188 lands at report byte 26.
    table.replace(cell * 4, 4, entry);
    const int packet = cell / p::onboard::KeysPerTablePacket;
    QByteArray r = report(p::out::KeyTable, p::layer::Default, 56, {{4, packet}});
    // Needs a cell from a full packet, that is below 126, so that 56 bytes replace 56 and the
    // report stays 64 bytes long.
    r.replace(6, 56, table.mid(packet * 56, 56));
    return r;
}
} // namespace

// The keyboard's firmware in this process: the bytes of its answers, what it refuses, and what its keys do.
class TestVirtualKeyboard : public QObject
{
    Q_OBJECT
private:
    // Null until makeKeyboard runs, and null again after cleanup, so no state passes from one test
    // or data row to the next.
    std::unique_ptr<VirtualKeyboard> m_keyboard;
    // Watches m_keyboard and holds the reports sent since the last answers() call.
    std::unique_ptr<QSignalSpy> m_out;

    // Starts from the model's factory state, which is what the expected values in the data tables
    // refer to.
    void makeKeyboard(const QString &modelId)
    {
        SimModel model;
        QString error;
        QVERIFY2(SimModel::load(modelId, &model, &error), qPrintable(error));
        m_keyboard = std::make_unique<VirtualKeyboard>(model, KeyboardState::factory(model));
        // Keeps periodic status reports out of the spy, since the tests count answers exactly;
        // statusReportComesByItself sets a period of its own.
        m_keyboard->setStatusPeriod(0);
        m_out = std::make_unique<QSignalSpy>(m_keyboard.get(), &VirtualKeyboard::reportOut);
    }

    // The reports the keyboard sent since the last call.
    QList<QByteArray> answers()
    {
        // Every recorded signal is a list of its arguments, and the first argument is the report.
        // Clearing the spy afterwards makes each call return only what is new.
        QList<QByteArray> list;
        for (const QList<QVariant> &signal : *m_out)
            list.append(signal.at(0).toByteArray());
        m_out->clear();
        return list;
    }

    QList<QByteArray> exchange(const QByteArray &request)
    {
        // Drops earlier reports first, so the result holds only what was sent while receive() ran.
        // An answer that is delayed is not in it and has to be waited for on the spy.
        answers();
        m_keyboard->receive(request);
        return answers();
    }

private slots:
    void cleanup()
    {
        // Runs after every data row. The keyboard is null in a test that uses its own device, and
        // a test that has already failed is not given a second failure that would hide the first.
        // The excluded test causes a protocol error on purpose and checks the count itself.
        if (m_keyboard && !QTest::currentTestFailed() &&
            QByteArray(QTest::currentTestFunction()) != "refusesWhatTheProtocolDoesNotAllow")
            TOVREL_COMPARE_LISTS(m_keyboard->protocolErrorLog(), QStringList());
        // The spy goes first because it refers to the keyboard.
        m_out.reset();
        m_keyboard.reset();
    }

    // The expected pairs name only the bytes of interest in the first answer; other bytes and
    // later answers are not compared here, apart from the report id.
    void answersQueriesByteForByte_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("answerCount");
        QTest::addColumn<Bytes>("expected"); // bytes of the first answer

        // The serial query is sent with report id 0, unlike the other queries, and brings two
        // answers: the serial itself, then a report of kind 0x01.
        QTest::newRow("serial query")
            << "TK104" << report(p::out::SerialQuery, 0, 0, {}, 0) << 2 << Bytes{{0, 1}, {1, 0x15}, {6, 0}};
        QTest::newRow("key light query")
            << "TK75HE" << report(p::out::KeyLight, 1) << 1
            << Bytes{{1, 0x07}, {6, 2}, {7, 4}, {8, 2}, {9, 255}, {14, 255}, {16, 1}, {17, 0x3C}};
        QTest::newRow("side light query")
            << "TK75HE" << report(p::out::SideLight, 1) << 1 << Bytes{{1, 0x08}, {6, 2}};
        // The list starts at byte 6 and its end is marked by 0xA5, here at byte 19 after the last
        // effect, 15.
        QTest::newRow("key mode list") << "TK68HE" << report(p::out::KeyModeQuery) << 1
                                       << Bytes{{1, 0x0A}, {6, 0},     {7, 1},  {16, 10}, {17, 14},
                                                {18, 15},  {19, 0xA5}, {20, 5}, {21, 5},  {22, 0}};
        // Without side lights the list has no entries, so the end marker moves up to the first
        // payload byte.
        QTest::newRow("side list, no side lights")
            << "TK104" << report(p::out::SideModeQuery) << 1 << Bytes{{1, 0x02}, {6, 0xA5}, {7, 0}};
        QTest::newRow("side list") << "TK75HE" << report(p::out::SideModeQuery) << 1
                                   << Bytes{{1, 0x02}, {6, 0}, {11, 5}, {12, 0xA5}, {13, 4}, {14, 4}};
        // Payload byte 5 stands for column 5 and bit 5 for row 5, so 0x20 in report byte 11 marks
        // the Fn key.
        QTest::newRow("layout bitmap")
            << "TK75HE" << report(p::out::LayoutQuery) << 1 << Bytes{{1, 0x0E}, {11, 0x20}, {16, 0}, {6, 0}};
        // The travel is sent low byte first: 0x90 and 1 make 0x0190, or 400.
        QTest::newRow("travel") << "TK75HE" << trigger(4) << 1
                                << Bytes{{1, 0x21}, {6, 4}, {7, 0x90}, {8, 1}, {9, 0}, {10, 1}, {11, 10}};
        QTest::newRow("one key's trigger values")
            << "TK75HE" << trigger(5, {{7, 1}, {8, 2}}) << 1
            << Bytes{{6, 5}, {7, 0}, {8, 0xC8}, {9, 0xC8}, {10, 5}, {11, 5}, {12, 0}, {13, 0}};
        QTest::newRow("report rate") << "TK75HE" << trigger(9) << 1 << Bytes{{1, 0x21}, {6, 9}, {7, 1}};
        QTest::newRow("anti-shake") << "TK75HE" << trigger(0x0A) << 1 << Bytes{{6, 0x0A}, {7, 0}};
        QTest::newRow("switch-type list") << "TK75HE" << report(p::out::SwitchTypes, 0, 1) << 1
                                          << Bytes{{1, 0x25}, {2, 0}, {7, 8}, {8, 1}, {15, 8}, {16, 0}};
        // One byte per cell: 6 * 22 = 132 cells at 58 payload bytes a packet need three packets,
        // of 58, 58 and 16 bytes.
        QTest::newRow("per-key switch types") << "TK75HE" << report(p::out::SwitchTypes, 2, 1) << 3
                                              << Bytes{{1, 0x25}, {2, 2}, {4, 0}, {5, 58}, {6, 1}, {63, 1}};
        // Two bytes per cell here, so 264 bytes are split into four packets of 58 and one of 32,
        // five in all.
        QTest::newRow("dead zones") << "TK75HE" << report(p::out::DeadZones, 0, 1) << 5
                                    << Bytes{{1, 0x26}, {4, 0}, {5, 58}, {6, 5}, {7, 5}};
        // Times are sent high byte first, unlike the travel: 0x0258 is 600 seconds for the lights
        // and 0x0708 is 1800 for the keyboard.
        QTest::newRow("sleep times") << "TK104" << report(p::out::Device, 2, 1) << 1
                                     << Bytes{{1, 0x14},  {2, 2},     {9, 0x02}, {10, 0x58},
                                              {11, 0x07}, {12, 0x08}, {13, 0}};
        QTest::newRow("sleep times set")
            << "TK104" << report(p::out::Device, 1, 1, {{9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}}) << 1
            << Bytes{{1, 0x14}, {2, 0}};
        QTest::newRow("SnapTap status")
            << "TK75HE" << report(p::out::SnapTap, 2, 1) << 1 << Bytes{{1, 0x24}, {2, 2}, {6, 0}};
        QTest::newRow("SnapTap pairs")
            << "TK75HE" << report(p::out::SnapTap, 0, 0x28, {{4, 1}, {6, 1}, {7, 3}, {8, 4}, {9, 7}}) << 1
            << Bytes{{1, 0x24}, {2, 0}, {4, 1}};
        QTest::newRow("macro packet") << "TK104" << report(p::out::MacroPacket, 9, 0x18, {{4, 4}, {6, 0x11}})
                                      << 1 << Bytes{{1, 0x19}, {2, 9}, {4, 4}};
        // Packet 9 is the last one and shorter than the rest: the table has 132 * 4 = 528 bytes,
        // and nine full packets of 56 leave 24.
        QTest::newRow("key table packet")
            << "TK104" << report(p::out::KeyTable, 2, 24, {{4, 9}}) << 1 << Bytes{{1, 0x18}, {2, 2}, {4, 9}};
        QTest::newRow("handshake") << "TK104" << report(p::out::Handshake, 0, 1, {}, 0) << 0 << Bytes{};
        QTest::newRow("light set") << "TK104"
                                   << report(p::out::KeyLight, 0, 0x0E,
                                             {{6, 1}, {7, 2}, {62, 0x12}, {63, 0x34}})
                                   << 0 << Bytes{};
        // The low byte of the press value is at 29 and its high byte at 33, so this sets 0x012C =
        // 300, within the travel of 400.
        QTest::newRow("trigger apply")
            << "TK75HE" << trigger(13, {{7, 1}, {29, 0x2C}, {33, 1}}) << 0 << Bytes{};
        QTest::newRow("colour frame packet")
            << "TK75HE" << report(p::out::ColourPacket, 1, 27, {{4, 2}}) << 0 << Bytes{};
        QTest::newRow("advanced key")
            << "TK68HE" << report(p::out::AdvancedKey, 39, 0x32, {{6, 2}, {15, 20}}) << 0 << Bytes{};
    }

    void answersQueriesByteForByte()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, request);
        QFETCH(int, answerCount);
        QFETCH(Bytes, expected);
        makeKeyboard(model);
        const QList<QByteArray> out = exchange(request);
        QCOMPARE(out.size(), answerCount);
        // Rows that expect no answer must leave this list empty, because first() needs at least
        // one report.
        for (const auto &b : expected)
            QVERIFY2(at(out.first(), b.first) == b.second,
                     qPrintable(QStringLiteral("byte %1 is %2, expected %3: %4")
                                    .arg(b.first)
                                    .arg(at(out.first(), b.first))
                                    .arg(b.second)
                                    .arg(QString::fromLatin1(out.first().toHex()))));
        // Answers carry report id 1 even when the request used id 0, as the serial query does.
        for (const QByteArray &answer : out)
            QCOMPARE(at(answer, 0), 1);
    }

    // Most rows spoil one detail of a request that would otherwise be accepted, so the refusal can
    // be put down to that detail.
    void refusesWhatTheProtocolDoesNotAllow_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("request");

        QTest::newRow("command 0x05") << "TK104" << report(0x05);
        QTest::newRow("command 0x12") << "TK104" << report(0x12);
        QTest::newRow("command 0x1f") << "TK104" << report(0x1F);
        QTest::newRow("handshake with report id 1") << "TK104" << report(p::out::Handshake, 0, 1);
        QTest::newRow("query with report id 0") << "TK104" << report(p::out::KeyModeQuery, 0, 0, {}, 0);
        QTest::newRow("byte 3 set") << "TK104" << report(p::out::KeyModeQuery, 0, 0, {{3, 1}});
        QTest::newRow("stray payload") << "TK104" << report(p::out::LayoutQuery, 0, 0, {{40, 1}});
        QTest::newRow("wrong length") << "TK104" << report(p::out::Device, 2, 2);
        // The length announces 32 characters, but only two are given and the rest are zero.
        QTest::newRow("short serial")
            << "TK104" << report(p::out::SerialWrite, 0, 0x20, {{6, 'a'}, {7, 'b'}});
        // The light time is 0x0708 = 1800 and the keyboard time 0x0258 = 600; the lights may not
        // outlast the keyboard.
        QTest::newRow("light above keyboard sleep")
            << "TK104" << report(p::out::Device, 1, 1, {{9, 0x07}, {10, 0x08}, {11, 0x02}, {12, 0x58}});
        // With 100 for the lights and 200 for the keyboard the order is right, so only the minimum
        // of 300 is broken.
        QTest::newRow("keyboard sleep below 300 s")
            << "TK104" << report(p::out::Device, 1, 1, {{10, 100}, {12, 200}});
        // 0x01FF is 511, more than the 400 this model reports as its travel.
        QTest::newRow("trigger value above travel")
            << "TK75HE" << trigger(0, {{7, 1}, {29, 0xFF}, {33, 0x01}});
        QTest::newRow("trigger mode 2 as apply") << "TK75HE" << trigger(11);
        // Bits stand for rows 0 to 5, so bit 6 would name a row that does not exist.
        QTest::newRow("bitmap bit 6") << "TK75HE" << trigger(2, {{7, 0x40}});
        QTest::newRow("trigger on a plain keyboard") << "TK104" << trigger(4);
        QTest::newRow("dead zone 11") << "TK75HE" << report(p::out::DeadZones, 1, 58, {{6, 11}});
        QTest::newRow("unsupported switch type") << "TK68HE" << report(p::out::SwitchTypes, 1, 58, {{6, 2}});
        QTest::newRow("macro slot 10") << "TK104" << report(p::out::MacroPacket, 10, 0x3A);
        QTest::newRow("macro packet 5") << "TK104" << report(p::out::MacroPacket, 0, 0x3A, {{4, 5}});
        QTest::newRow("layer 1") << "TK104" << report(p::out::KeyTable, 1, 56);
        QTest::newRow("unknown entry kind") << "TK104" << report(p::out::KeyTable, 0, 56, {{6, 0x0E}});
        QTest::newRow("game pad on a model without") << "TK104" << report(p::out::Device, 3, 1, {{6, 1}});
        QTest::newRow("side light set without side lights")
            << "TK104" << report(p::out::SideLight, 0, 0x0D, {{6, 0}});
        QTest::newRow("effect not offered") << "TK98BT" << report(p::out::KeyLight, 0, 0x0E, {{6, 16}});
        // Slot 39 is accepted among the answered requests, which makes 40 the first one out of
        // range.
        QTest::newRow("advanced slot 40") << "TK75HE" << report(p::out::AdvancedKey, 40, 0x32);
        QTest::newRow("light state with a byte between its key and side parts")
            << "TK75HE" << report(p::out::ReceiverLight, 0, 0, {{30, 1}});
        QTest::newRow("report of 63 bytes") << "TK104" << report(p::out::KeyModeQuery).left(63);
        QTest::newRow("report rate 3 kHz") << "TK75HE" << trigger(9, {{7, 1}, {8, 3}});
    }

    void refusesWhatTheProtocolDoesNotAllow()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, request);
        makeKeyboard(model);
        // An undeclared refusal fails the test program, so it is announced beforehand, by the hex
        // of the very report about to be sent.
        tovrel::test::ProtocolErrorCheck::expect(QString::fromLatin1(request.toHex()));
        // Has to be a copy: a reference would follow the live state, and the comparison below
        // could then never find a change.
        const KeyboardState before = m_keyboard->state();
        QCOMPARE(exchange(request).size(), 0);
        QCOMPARE(m_keyboard->protocolErrors(), 1);
        QCOMPARE(m_keyboard->state().toJson(), before.toJson());
    }

    // In an entry the first byte is the kind and the second the key's usage code. The same cell
    // can hold different keys on different models, and an entry of zeros means that the model has
    // no key there.
    void factoryKeysFollowTheModelsLayout_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QByteArray>("entry");

        QTest::newRow("TK104 Esc") << "TK104" << 0 << 0 << QByteArray("00290000");
        QTest::newRow("TK104 Pause") << "TK104" << 0 << 15 << QByteArray("00480000");
        QTest::newRow("TK104 no key above the keypad") << "TK104" << 0 << 16 << QByteArray("00000000");
        QTest::newRow("TK104 keypad minus") << "TK104" << 1 << 20 << QByteArray("00560000");
        QTest::newRow("TK104 Right") << "TK104" << 5 << 10 << QByteArray("004f0000");
        QTest::newRow("TK104 Fn") << "TK104" << 5 << 5 << QByteArray("01000000");
        QTest::newRow("TK75HE Del in the F row") << "TK75HE" << 0 << 14 << QByteArray("004c0000");
        QTest::newRow("TK75HE End") << "TK75HE" << 4 << 13 << QByteArray("004d0000");
        QTest::newRow("TK75HE right Ctrl") << "TK75HE" << 5 << 6 << QByteArray("00e40000");
        QTest::newRow("TK75HE nothing right of the arrows") << "TK75HE" << 5 << 10 << QByteArray("00000000");
        QTest::newRow("TK68HE no F row") << "TK68HE" << 0 << 0 << QByteArray("00000000");
        QTest::newRow("TK68HE Esc in the digit row") << "TK68HE" << 1 << 0 << QByteArray("00290000");
        QTest::newRow("TK68HE grave at the end") << "TK68HE" << 1 << 14 << QByteArray("00350000");
        QTest::newRow("TK68HE Right") << "TK68HE" << 5 << 9 << QByteArray("004f0000");
        QTest::newRow("TK68HE Fn") << "TK68HE" << 5 << 5 << QByteArray("01000000");
        QTest::newRow("TK98BT Enter in row 2") << "TK98BT" << 2 << 13 << QByteArray("00280000");
        QTest::newRow("TK98BT ISO backslash") << "TK98BT" << 4 << 1 << QByteArray("00640000");
        QTest::newRow("TK98BT keypad dot") << "TK98BT" << 5 << 11 << QByteArray("00630000");
        QTest::newRow("TK98BT left Shift") << "TK98BT" << 4 << 0 << QByteArray("00e10000");
    }

    // Both layers start with the key's default entry, and pressing the key does what that entry says:
    // a plain key shows in the relay report, the Fn key switches to the FN layer.
    void factoryKeysFollowTheModelsLayout()
    {
        QFETCH(QString, model);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QByteArray, entry);
        makeKeyboard(model);
        const int cell = row * p::kColumns + column;
        for (const QByteArray &table : m_keyboard->state().keyTables)
            QCOMPARE(table.mid(cell * p::onboard::KeyEntrySize, p::onboard::KeyEntrySize).toHex(), entry);

        m_keyboard->keys().press(cell);
        // Discards whatever the press itself sent, so that the next report read is the relay
        // report.
        answers();
        m_keyboard->keys().sendRelayReport(false);
        const QByteArray relay = answers().value(0);
        // The usage is the entry's second byte. For the Fn key it is 0, so the checks below also
        // require that Fn does not show up as a key in the relay report.
        const int usage = static_cast<uint8_t>(QByteArray::fromHex(entry).at(1));
        const bool modifier = usage >= 0xE0;
        // Usages from 0xE0 on are modifiers and appear as bits in the first byte of the boot
        // report, not in the key list, which starts two bytes later. Right Ctrl, 0xE4, gives 1 <<
        // 4 = 0x10; Esc gives 0 here and 0x29 in the list.
        QCOMPARE(at(relay, p::keys::BootReportStart), modifier ? 1 << (usage - 0xE0) : 0);
        QCOMPARE(at(relay, p::keys::BootReportStart + 2), modifier ? 0 : usage);
        const bool fn = entry.startsWith("01");
        QCOMPARE(m_keyboard->keys().activeLayer(), fn ? p::layer::Fn : p::layer::Default);
    }

    void fnKeyIsTheOnlyReservedKeyAndCalibrationKnowsEveryKey_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("keyCount");
        QTest::newRow("TK104") << "TK104" << 104;
        QTest::newRow("TK75HE") << "TK75HE" << 83;
        QTest::newRow("TK68HE") << "TK68HE" << 68;
        QTest::newRow("TK98BT") << "TK98BT" << 100;
        QTest::newRow("TK87RGB") << "TK87RGB" << 87;
        QTest::newRow("TK61GP") << "TK61GP" << 61;
    }

    // The layout answer marks the model's Fn key (row 5, column 5 on every model of ours) and nothing else;
    // an all-keys calibration ends exactly when the last key of the model's layout has been pressed.
    void fnKeyIsTheOnlyReservedKeyAndCalibrationKnowsEveryKey()
    {
        QFETCH(QString, model);
        QFETCH(int, keyCount);
        makeKeyboard(model);
        const QByteArray answer = exchange(report(p::out::LayoutQuery)).value(0);
        QCOMPARE(at(answer, 1), 0x0E);
        QByteArray expected(64 - p::kPayloadStart, '\0');
        // Index 5 is the column and bit 5 the row. Comparing the whole payload also proves that no
        // other key is marked.
        expected[5] = 1 << 5;
        QCOMPARE(answer.mid(p::kPayloadStart).toHex(), expected.toHex());

        // Calibration belongs to magnetic switches, so for other models the test ends with the
        // bitmap.
        if (!m_keyboard->model().magnetic)
            return;
        QCOMPARE(at(exchange(trigger(8)).value(0), 7), 1);
        int pressed = 0;
        for (int cell = 0; cell < p::kCells; ++cell) {
            if (!m_keyboard->model().keyTable.isKey(cell))
                continue;
            m_keyboard->keys().press(cell);
            m_keyboard->keys().release(cell);
            ++pressed;
            // Byte 7 is 1 while the run goes on and 0 once it is over. The spy is drained for each
            // key, so an end that comes one key early or late fails at that key.
            QCOMPARE(at(answers().value(0), 7), pressed == keyCount ? 0 : 1);
        }
        // Catches a layout with fewer keys than expected, for which the loop alone would end
        // without ever seeing the 0.
        QCOMPARE(pressed, keyCount);
    }

    void writtenSerialIsReportedFromThenOn()
    {
        makeKeyboard(QStringLiteral("TK104"));
        QByteArray write = report(p::out::SerialWrite, 0, 0x20);
        write.replace(6, 32, QByteArray("0123456789abcdefABCDEF0123456789"));
        // The write itself is not answered, so only a later query can show whether it took effect.
        QCOMPARE(exchange(write).size(), 0);
        const QList<QByteArray> out = exchange(report(p::out::SerialQuery, 0, 0, {}, 0));
        QCOMPARE(out.size(), 2);
        QCOMPARE(out[0].mid(6, 32), QByteArray("0123456789abcdefABCDEF0123456789"));
        QCOMPARE(at(out[1], 1), 0x01);
    }

    void keyboardThatRefusesTheSerialKeepsItsOwn()
    {
        makeKeyboard(QStringLiteral("TK104"));
        m_keyboard->state().serial = QStringLiteral("short");
        // The write is then ignored without an answer, and it is not a protocol error either, or
        // cleanup would fail the test.
        m_keyboard->setSerialWritable(false);
        QByteArray write = report(p::out::SerialWrite, 0, 0x20);
        write.replace(6, 32, QByteArray("0123456789abcdefABCDEF0123456789"));
        QCOMPARE(exchange(write).size(), 0);
        // The explicit length of 6 includes the zero after "short", which shows that no character
        // of the ignored serial follows it.
        QCOMPARE(exchange(report(p::out::SerialQuery, 0, 0, {}, 0)).value(0).mid(6, 6),
                 QByteArray("short\0", 6));
    }

    void modeListCanEndWithTheOtherMarker()
    {
        makeKeyboard(QStringLiteral("TK104"));
        m_keyboard->setModeListMarker(0x5A);
        // The key light list of this model has sixteen entries, so its marker is at 6 + 16 = 22;
        // the side list is empty and has it at byte 6.
        QCOMPARE(at(exchange(report(p::out::KeyModeQuery)).value(0), 6 + 16), 0x5A);
        QCOMPARE(at(exchange(report(p::out::SideModeQuery)).value(0), 6), 0x5A);
    }

    // The whole keyboard with its socket, inside the test process: the test's own event loop runs it
    // while the bounded waits of the client spin.
    void wholeKeyboardRunsInTheTestProcess()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        VirtualKeyboardDevice device;
        VirtualKeyboardOptions options;
        options.modelId = QStringLiteral("TK75HE");
        options.folder = folder;
        options.serial = QStringLiteral("InProcess0123456789abcdef0123456");
        QString error;
        QVERIFY2(device.start(options, &error), qPrintable(error));
        QVERIFY(CTovrelHid_Init() == 0);
        const int handle = CTovrelHid_OpenPath(device.devicePath().toLatin1().constData());
        QVERIFY(handle);
        // Client and keyboard share this thread. A blocking read would stop the event loop that
        // has to produce the answer.
        CTovrelHid_SetNonblocking(handle, 1);
        QVERIFY(
            HidTestClient::write(handle, HidTestClient::report(p::kOpeningReportId, p::out::SerialQuery)));
        QCOMPARE(HidTestClient::readKind(handle, p::in::Serial).mid(6, 32), options.serial.toLatin1());
        QCOMPARE(device.control(QStringLiteral("unplug")), QStringLiteral("ok"));
        // After the unplug, reading has to end in an error rather than go on as if there were
        // merely no data.
        QCOMPARE(HidTestClient::readUntilFailure(handle), -1);
        CTovrelHid_Close(handle);
        // m_keyboard is not used in this test, so cleanup checks nothing and the error count is
        // looked at here.
        QCOMPARE(device.keyboard()->protocolErrors(), 0);
    }

    void lightSetBecomesTheAnsweredConfiguration()
    {
        makeKeyboard(QStringLiteral("TK75HE"));
        exchange(report(p::out::SideLight, 0, 0x0D,
                        {{6, 3}, {7, 1}, {8, 2}, {9, 10}, {10, 20}, {11, 30}, {15, 6}, {17, 0x77}}));
        const QByteArray answer = exchange(report(p::out::SideLight, 1)).value(0);
        // Bytes 6 to 17 come back as they were set, with zeros at 12 to 14 and 16, which the
        // request left out.
        QCOMPARE(answer.mid(6, 12).toHex(), QByteArray("0301020a141e000000060077"));
    }

    void resetRestoresFactorySettingsButKeepsTriggerValues()
    {
        makeKeyboard(QStringLiteral("TK75HE"));
        // Sets the lights to 0x012C = 300 seconds, different from the factory value of 600, so
        // that the reset can be seen.
        exchange(report(p::out::Device, 1, 1, {{9, 0x01}, {10, 0x2C}, {11, 0x02}, {12, 0x58}}));
        // Bytes 7 to 28 are the key bitmap, one per column, and the values follow at 29. Bit 0 of
        // byte 7 picks row 0, column 0, which is triggers[0]; it gets press 10 and release 20.
        exchange(trigger(1, {{7, 1}, {29, 10}, {30, 20}}));
        exchange(report(p::out::Device, 0, 1, {{6, 1}}));
        QCOMPARE(m_keyboard->state().lightSleepSeconds, 600);
        QCOMPARE(m_keyboard->state().triggers[0].press, 10);
        QCOMPARE(m_keyboard->state().triggers[0].release, 20);
    }

    // Expected values are one step from the factory lighting, which is effect 2, brightness 4 and
    // speed 2 for the keys. Brightness down therefore reports 3, and the next effect is 3.
    void lightKeysChangeLightingAndTellTheProgram_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("kind");
        QTest::addColumn<Bytes>("expected");
        QTest::newRow("brightness down") << QByteArray::fromHex("03010000") << 0x07 << Bytes{{6, 2}, {7, 3}};
        QTest::newRow("speed up") << QByteArray::fromHex("04000000") << 0x07 << Bytes{{8, 3}};
        QTest::newRow("direction back") << QByteArray::fromHex("05010000") << 0x07 << Bytes{{15, 7}};
        QTest::newRow("next effect") << QByteArray::fromHex("02000000") << 0x07 << Bytes{{6, 3}};
        QTest::newRow("side next effect") << QByteArray::fromHex("0a000000") << 0x08 << Bytes{{6, 3}};
        // Slots are counted from 0 in both the entry and the report, so slot 2 appears as 1.
        QTest::newRow("custom slot 2") << QByteArray::fromHex("08010000") << 0x09 << Bytes{{2, 1}};
        QTest::newRow("close side lights") << QByteArray::fromHex("11040200") << 0x08 << Bytes{{7, 0}};
        QTest::newRow("host-side key")
            << QByteArray::fromHex("16000029") << 0x20 << Bytes{{9, 0x29}, {10, 1}};
    }

    void lightKeysChangeLightingAndTellTheProgram()
    {
        QFETCH(QByteArray, entry);
        QFETCH(int, kind);
        QFETCH(Bytes, expected);
        makeKeyboard(QStringLiteral("TK75HE"));
        const int cell = 2 * p::kColumns + 3;
        // The single answer acknowledges the table packet. As exchange() has already drained it,
        // the reports read after the press come from the key alone.
        QCOMPARE(exchange(keyTablePacketWith(m_keyboard->state().keyTables[0], cell, entry)).size(), 1);
        m_keyboard->keys().press(cell);
        const QList<QByteArray> out = answers();
        QCOMPARE(out.size(), 1);
        QCOMPARE(at(out[0], 1), kind);
        for (const auto &b : expected)
            QCOMPARE(at(out[0], b.first), b.second);
    }

    void hostSideKeyReportsItsRelease()
    {
        makeKeyboard(QStringLiteral("TK104"));
        const int cell = 1 * p::kColumns + 1;
        exchange(keyTablePacketWith(m_keyboard->state().keyTables[0], cell, QByteArray::fromHex("16000031")));
        m_keyboard->keys().press(cell);
        m_keyboard->keys().release(cell);
        const QList<QByteArray> out = answers();
        QCOMPARE(out.size(), 2);
        // The second report is the release: byte 9 repeats the last byte of the entry, and byte 10
        // is 0 where the press sends 1.
        QCOMPARE(at(out[1], 9), 0x31);
        QCOMPARE(at(out[1], 10), 0);
    }

    void singleKeyCalibrationEndsWhenTheKeyBottomsOut()
    {
        makeKeyboard(QStringLiteral("TK75HE"));
        // Asks for the key at row 2, column 3, and is answered at once with 1 for a running
        // calibration.
        QCOMPARE(at(exchange(trigger(7, {{7, 2}, {8, 3}})).value(0), 7), 1);
        m_keyboard->keys().press(2 * p::kColumns + 4); // another key: nothing
        QCOMPARE(answers().size(), 0);
        m_keyboard->keys().press(2 * p::kColumns + 3);
        const QList<QByteArray> out = answers();
        QCOMPARE(out.size(), 1);
        QCOMPARE(at(out[0], 6), 7);
        QCOMPARE(at(out[0], 7), 0);
    }

    void calibrationRunsReportGrowthAndEndOnStop_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("stop");
        QTest::addColumn<int>("selector");
        // This run is stopped by its own selector with byte 7 set. The pressed-keys run has a
        // separate stop selector, 0x10, yet its last report still carries 0x0F, the selector that
        // started it.
        QTest::newRow("all keys") << trigger(8) << trigger(8, {{7, 1}}) << 8;
        QTest::newRow("pressed keys") << trigger(0x0F) << trigger(0x10) << 0x0F;
    }

    void calibrationRunsReportGrowthAndEndOnStop()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, stop);
        QFETCH(int, selector);
        makeKeyboard(QStringLiteral("TK68HE"));
        QCOMPARE(at(exchange(start).value(0), 7), 1);
        m_keyboard->keys().press(3 * p::kColumns + 5);
        const QByteArray growth = answers().value(0);
        QCOMPARE(at(growth, 6), selector);
        QCOMPARE(at(growth, 7), 1);
        // The bitmap starts at byte 8 with one byte per column: row 3, column 5 is bit 3 of byte
        // 13.
        QCOMPARE(at(growth, 8 + 5), 1 << 3);
        const QByteArray last = exchange(stop).value(0);
        QCOMPARE(at(last, 6), selector);
        QCOMPARE(at(last, 7), 0);
        // The closing report still contains the keys collected so far; only the running flag has
        // changed.
        QCOMPARE(at(last, 8 + 5), 1 << 3);
    }

    void liveTravelReportsOnlyTrackedKeys()
    {
        makeKeyboard(QStringLiteral("TK75HE"));
        // Tracks just row 2, column 3. The second key moved below is in the same column, so it
        // shares the byte and differs only in its bit.
        exchange(trigger(2, {{7 + 3, 1 << 2}}));
        m_keyboard->keys().move(2 * p::kColumns + 3, 150);
        m_keyboard->keys().move(1 * p::kColumns + 3, 150);
        const QList<QByteArray> out = answers();
        QCOMPARE(out.size(), 1);
        // After the leading 01 come row 2, column 3 and the depth, where a move to 150 is reported
        // as 0x0f = 15.
        QCOMPARE(out[0].mid(6, 4).toHex(), QByteArray("0102030f"));
        exchange(trigger(3));
        m_keyboard->keys().move(2 * p::kColumns + 3, 0);
        QCOMPARE(answers().size(), 0);
    }

    void droppedAndDelayedAnswers()
    {
        makeKeyboard(QStringLiteral("TK104"));
        // Swallows exactly one answer: the first query gets nothing, and the same query sent again
        // is answered.
        m_keyboard->dropAnswers(1);
        QCOMPARE(exchange(report(p::out::KeyModeQuery)).size(), 0);
        QCOMPARE(exchange(report(p::out::KeyModeQuery)).size(), 1);
        m_keyboard->setAnswerDelay(30);
        QCOMPARE(exchange(report(p::out::KeyModeQuery)).size(), 0);
        // The delayed answer needs the event loop, which wait() runs for up to two seconds until
        // the spy has recorded it.
        QVERIFY(m_out->wait(2000));
        QCOMPARE(at(answers().value(0), 1), 0x0A);
    }

    // A keyboard that answers quickly again answers in the order it was asked: an answer made after its delay
    // was lowered follows the one still waiting, never overtakes it. Losing its power forgets what waits.
    void answersKeepTheirOrderWhenTheDelayIsLowered()
    {
        makeKeyboard(QStringLiteral("TK104"));
        m_keyboard->setAnswerDelay(300);
        QCOMPARE(exchange(report(p::out::KeyModeQuery)).size(), 0);
        m_keyboard->setAnswerDelay(0);
        // Although the delay is now 0, this answer is held back behind the one still waiting, so
        // nothing arrives at once.
        QCOMPARE(exchange(report(p::out::LayoutQuery)).size(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_out->size() >= 2, 10000);
        const QList<QByteArray> out = answers();
        QCOMPARE(at(out.value(0), 1), 0x0A);
        QCOMPARE(at(out.value(1), 1), 0x0E);

        m_keyboard->setAnswerDelay(300);
        QCOMPARE(exchange(report(p::out::KeyModeQuery)).size(), 0);
        // Drops the waiting answer. Had it survived, the next answer would have to queue behind
        // it, and the immediate exchange below would come back empty.
        m_keyboard->losePower();
        m_keyboard->setAnswerDelay(0);
        const QList<QByteArray> afterPowerLoss = exchange(report(p::out::LayoutQuery));
        QVERIFY(!afterPowerLoss.isEmpty());
        QCOMPARE(at(afterPowerLoss.value(0), 1), 0x0E);
    }

    void statusReportComesByItself()
    {
        makeKeyboard(QStringLiteral("TK75HE"));
        m_keyboard->setStatusPeriod(20);
        QVERIFY(m_out->wait(2500));
        const QByteArray status = answers().value(0);
        QCOMPARE(at(status, 1), 0x01);
        // The length of 13 covers bytes 6 to 18, so byte 18, checked next, is the last one of the
        // payload.
        QCOMPARE(at(status, 5), 0x0D);
        QCOMPARE(at(status, 18), 0x1C);
    }
};

TOVREL_TEST_MAIN(TestVirtualKeyboard)
#include "tst_virtualkeyboard.moc"
