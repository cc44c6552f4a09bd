/*
 * Carries out the reports a host sends to the virtual keyboard. handle() finds the command in
 * table() and calls its handler, which checks the report and returns an empty string when it is
 * accepted or the reason when it is refused. Handlers keep nothing themselves: settings go into
 * the keyboard's state(), followed by changed(), and replies go out through answer(). Some
 * commands are checked and then have no further effect, such as colour packets and relay answers.
 * Tables too long for one report travel in numbered packets, cut by packetBytes() and written by
 * storePacket() or sent by answerTable().
 */
#include "sim/firmwarecommands.h"

#include "sim/reportcheck.h"
#include "sim/virtualkeyboard.h"
#include "tovrelprotocol.h"

#include <QRegularExpression>

namespace p = tovrel::protocol;
using Check = ReportCheck;

namespace {
// The entry kinds a key table may hold.
bool isKnownEntryKind(uint8_t kind)
{
    // The ranges leave gaps: 0x0E, 0x0F, 0x15 and everything above 0x1A are refused.
    return kind <= 0x0D || (kind >= 0x10 && kind <= 0x14) || (kind >= 0x16 && kind <= 0x1A);
}

// These values share the selector byte with the other trigger commands, so trigger() uses this
// test to tell a report that sets key values from the rest.
bool isTriggerMode(uint8_t mode)
{
    return mode == p::trigger::ModeSingle || mode == p::trigger::ModeSeparate ||
           mode == p::trigger::ModeRapid || mode == p::trigger::ModeRapidSeparate;
}

// Bytes a multi-packet transfer carries in packet `packet` when `total` bytes are cut into packets of
// `perPacket`.
int packetBytes(int total, int perPacket, int packet)
{
    // With a total of 132 and 50 per packet, packets 0 to 3 give 50, 50, 32 and 0. The lower bound
    // keeps a packet past the end from giving a negative size.
    return qBound(0, total - packet * perPacket, perPacket);
}

// The bitmap has one byte per column and one bit per row. With 22 columns, cell 25 is column 3,
// row 1, so byte 3 is tested with mask 2. The cell must lie within the grid.
bool hasKey(const QByteArray &bitmap, int cell)
{
    return bitmap[cell % p::kColumns] & (1 << (cell / p::kColumns));
}

// Leaves the calling handler with the refusal text when the check gives one, so a handler goes on
// only past checks that succeeded. The check is evaluated once. The do/while makes the macro a
// single statement, which lets it stand under an if without braces, as in deadZones().
#define RETURN_IF_REFUSED(check)                                                                             \
    do {                                                                                                     \
        const QString refusal = (check);                                                                     \
        if (!refusal.isEmpty())                                                                              \
            return refusal;                                                                                  \
    } while (false)
} // namespace

// The keyboard is held by reference and must outlive this object.
FirmwareCommands::FirmwareCommands(VirtualKeyboard &keyboard)
    : m_keyboard(keyboard)
{}

// Each row gives the command byte, the report id the command must arrive with, the name used in
// refusals and the handler. A new command needs a row here to be reached. Handshake and serial
// query use the opening report id, the others the normal one. Both relay commands share a handler,
// which reads the command byte again to tell them apart. The list is built on the first call and
// kept.
const std::vector<FirmwareCommands::Command> &FirmwareCommands::table()
{
    static const std::vector<Command> commands = {
        {p::out::Handshake, p::kOpeningReportId, "handshake", &FirmwareCommands::handshake},
        {p::out::SerialQuery, p::kOpeningReportId, "serial query", &FirmwareCommands::serialQuery},
        {p::out::SerialWrite, p::kReportId, "serial write", &FirmwareCommands::serialWrite},
        {p::out::SideModeQuery, p::kReportId, "side mode query", &FirmwareCommands::sideModeQuery},
        {p::out::RelayBootReport, p::kReportId, "relay answer", &FirmwareCommands::relayReport},
        {p::out::RelayFullReport, p::kReportId, "full relay answer", &FirmwareCommands::relayReport},
        {p::out::KeyLight, p::kReportId, "key light", &FirmwareCommands::keyLight},
        {p::out::SideLight, p::kReportId, "side light", &FirmwareCommands::sideLight},
        {p::out::CustomColours, p::kReportId, "custom colours", &FirmwareCommands::customColours},
        {p::out::KeyModeQuery, p::kReportId, "key mode query", &FirmwareCommands::keyModeQuery},
        {p::out::EnterBootloader, p::kReportId, "enter bootloader", &FirmwareCommands::enterBootloader},
        {p::out::LayoutQuery, p::kReportId, "layout query", &FirmwareCommands::layoutQuery},
        {p::out::ColourPacket, p::kReportId, "colour packet", &FirmwareCommands::colourPacket},
        {p::out::Device, p::kReportId, "device settings", &FirmwareCommands::device},
        {p::out::LightSync, p::kReportId, "light sync", &FirmwareCommands::lightSync},
        {p::out::KeyTable, p::kReportId, "key table", &FirmwareCommands::keyTable},
        {p::out::MacroPacket, p::kReportId, "macro packet", &FirmwareCommands::macroPacket},
        {p::out::ReceiverLight, p::kReportId, "receiver light", &FirmwareCommands::receiverLight},
        {p::out::Trigger, p::kReportId, "trigger", &FirmwareCommands::trigger},
        {p::out::AdvancedKey, p::kReportId, "advanced key", &FirmwareCommands::advancedKey},
        {p::out::SnapTap, p::kReportId, "SnapTap", &FirmwareCommands::snapTap},
        {p::out::SwitchTypes, p::kReportId, "switch types", &FirmwareCommands::switchTypes},
        {p::out::DeadZones, p::kReportId, "dead zones", &FirmwareCommands::deadZones},
    };
    return commands;
}

// The first row with the report's command byte decides. A wrong report id is refused before the
// handler runs, so the handlers do not check it. A handler's reason is prefixed with the command
// name, giving a text such as "macro packet: ...", while an accepted report gives an empty string.
QString FirmwareCommands::handle(const Report &report)
{
    for (const Command &command : table()) {
        if (command.code != report.command())
            continue;
        if (report[p::kReportIdByte] != command.reportId)
            return QStringLiteral("%1 with report id %2")
                .arg(QLatin1String(command.name))
                .arg(report[p::kReportIdByte]);
        const QString refusal = (this->*command.handler)(report);
        return refusal.isEmpty() ? refusal : QLatin1String(command.name) + QStringLiteral(": ") + refusal;
    }
    return QStringLiteral("unknown command 0x%1").arg(report.command(), 2, 16, QLatin1Char('0'));
}

// Repeats the sub-command and packet number of the stored packet, so that the sender can tell
// which of its packets is confirmed.
void FirmwareCommands::acknowledge(uint8_t kind, uint8_t sub, uint8_t packet)
{
    Report ack = Report::input(kind, sub);
    ack[p::kPacketByte] = packet;
    m_keyboard.answer(ack);
}

// Overwrites a stretch of a stored table with the report's payload and marks the state as changed.
// It does not check the range, so callers must validate the packet number first. They compute the
// offset from the size of a full packet, which holds for a shorter last packet too, because the
// packets before it are full.
void FirmwareCommands::storePacket(QByteArray &target, int offset, const Report &r, int bytes)
{
    target.replace(offset, bytes, r.bytes(p::kPayloadStart, static_cast<std::size_t>(bytes)));
    m_keyboard.changed();
}

void FirmwareCommands::answerTable(uint8_t kind, uint8_t sub, const QByteArray &table)
{
    // Rounds up, so a partly filled last packet is counted: if a payload held 50 bytes, a table of
    // 132 would need (132 + 49) / 50 = 3 packets. An empty table gives 0 packets and sends
    // nothing.
    const int packets =
        (table.size() + static_cast<int>(p::kPayloadSize) - 1) / static_cast<int>(p::kPayloadSize);
    for (int packet = 0; packet < packets; ++packet) {
        const int bytes = packetBytes(table.size(), p::kPayloadSize, packet);
        Report answer = Report::input(kind, sub);
        answer[p::kPacketByte] = static_cast<uint8_t>(packet);
        // The length byte tells the receiver how much of the last packet belongs to the table.
        answer[p::kLengthByte] = static_cast<uint8_t>(bytes);
        answer.setBytes(p::kPayloadStart, table.mid(p::kPayloadSize * packet, bytes));
        m_keyboard.answer(answer);
    }
}

// A query: no sub-command, no packet, length 0, no payload.
static QString plainQuery(const Report &r)
{
    RETURN_IF_REFUSED(Check::frame(r, 0, p::kReservedByte));
    return r.sub() == 0 ? QString() : QStringLiteral("sub-command %1 where 0 belongs").arg(r.sub());
}

// Sends no answer itself; it only tells the keyboard that the handshake arrived.
QString FirmwareCommands::handshake(const Report &r)
{
    RETURN_IF_REFUSED(Check::frame(r, p::len::Handshake, p::kLengthByte));
    RETURN_IF_REFUSED(Check::oneOf("sub-command", r.sub(), {0}));
    m_keyboard.noteHandshake();
    return {};
}

// One query brings two reports, the serial number first and the status report after it. A serial
// longer than its field is cut to the field's length.
QString FirmwareCommands::serialQuery(const Report &r)
{
    RETURN_IF_REFUSED(plainQuery(r));
    Report answer = Report::input(p::in::Serial);
    answer[p::kLengthByte] = static_cast<uint8_t>(p::serial::Length);
    answer.setBytes(p::serial::Start, m_keyboard.state().serial.toLatin1().left(p::serial::Length));
    m_keyboard.answer(answer);
    m_keyboard.answer(m_keyboard.statusReport());
    return {};
}

QString FirmwareCommands::serialWrite(const Report &r)
{
    RETURN_IF_REFUSED(Check::frame(r, p::len::SerialWrite, p::serial::Start + p::serial::Length - 1));
    RETURN_IF_REFUSED(Check::oneOf("sub-command", r.sub(), {0}));
    RETURN_IF_REFUSED(Check::oneOf("packet", r.packet(), {0}));
    // The pattern is anchored at both ends, so a single blank, zero byte or punctuation mark among
    // the 32 characters refuses the write. It is static so that it is compiled once.
    static const QRegularExpression valid(QStringLiteral("^[0-9A-Za-z]{32}$"));
    const QString serial = QString::fromLatin1(r.bytes(p::serial::Start, p::serial::Length));
    if (!valid.match(serial).hasMatch())
        return QStringLiteral("serial \"%1\" is not 32 letters and digits").arg(serial);
    // With writing turned off, a well-formed serial is accepted without being stored and without a
    // refusal. The check comes after the validation, so a malformed one is refused in either case.
    if (!m_keyboard.isSerialWritable())
        return {};
    m_keyboard.state().serial = serial;
    m_keyboard.changed();
    return {};
}

QString FirmwareCommands::keyLight(const Report &r)
{
    return lightCommand(r, false);
}

QString FirmwareCommands::sideLight(const Report &r)
{
    return lightCommand(r, true);
}

// Serves key and side lights alike; side picks the length, the effect list, the limits and the
// stored state. A set report is checked completely before anything is written, so a refused one
// leaves the light as it was.
QString FirmwareCommands::lightCommand(const Report &r, bool side)
{
    // The query is answered before the model is checked for side lights, so a side query gets a
    // configuration report even on a model without them.
    if (r.sub() == p::kLightQuery) {
        RETURN_IF_REFUSED(Check::frame(r, 0, p::kReservedByte));
        m_keyboard.answer(m_keyboard.lightConfigReport(side));
        return {};
    }
    RETURN_IF_REFUSED(Check::oneOf("sub-command", r.sub(), {p::kLightSet}));
    RETURN_IF_REFUSED(Check::oneOf("packet", r.packet(), {0}));
    RETURN_IF_REFUSED(Check::frame(r, side ? p::len::SideLightSet : p::len::KeyLightSet, p::kReportSize - 1));
    // A set report uses its last bytes too, so the frame check reaches to the end of the report
    // and the gap between the light block and the stamp has to be tested separately.
    if (!r.isZero(p::light::KeyboardByte + 1, p::light::StampHigh - 1))
        return QStringLiteral("bytes after the light block are not 0");
    const SimModel &model = m_keyboard.model();
    if (side && !model.hasSideLights())
        return QStringLiteral("the model has no side lights");
    const uint8_t effect = r[p::light::Effect];
    const QVector<uint8_t> &effects = side ? model.sideEffects : model.keyEffects;
    // The music effect is accepted for the key light even when the model's list lacks it; for the
    // side light the list alone decides.
    if (!effects.contains(effect) && (side || effect != p::light::MusicEffect))
        return QStringLiteral("effect %1 is not in the mode list").arg(effect);
    RETURN_IF_REFUSED(Check::atMost("brightness", r[p::light::Brightness],
                                    side ? model.sideBrightnessSteps : model.keyBrightnessSteps));
    RETURN_IF_REFUSED(
        Check::atMost("speed", r[p::light::Speed], side ? model.sideSpeedSteps : model.keySpeedSteps));
    RETURN_IF_REFUSED(Check::atMost("direction", r[p::light::Direction], p::light::DirectionCount - 1));
    RETURN_IF_REFUSED(Check::atMost("full-colour flag", r[p::light::FullColour], 1));
    LightState &light = side ? m_keyboard.state().sideLight : m_keyboard.state().keyLight;
    // The block is kept under its effect number, so setting one effect leaves the stored blocks of
    // the others alone. The block begins with the effect byte itself.
    light.currentEffect = effect;
    light.blocks.insert(effect, r.bytes(p::light::Effect, p::light::BlockSize));
    m_keyboard.changed();
    return {};
}

// Takes part of a colour table, three bytes per key. Sub-commands 0 and 1 are stored tables; the
// live table goes through the same checks but is not kept.
QString FirmwareCommands::customColours(const Report &r)
{
    RETURN_IF_REFUSED(Check::oneOf("sub-command", r.sub(), {0, 1, p::kCustomLiveTable}));
    RETURN_IF_REFUSED(Check::atMost("packet", r.packet(), p::colours::KeyPackets - 1));
    // The last packet may cover fewer keys. If a packet held 18, packet 7 of 132 keys would carry
    // the remaining 6, that is 18 bytes, and the frame check would expect just that length.
    const int keys = packetBytes(p::kCells, p::colours::KeysPerPacket, r.packet());
    RETURN_IF_REFUSED(Check::frame(r, static_cast<uint8_t>(3 * keys), p::kPayloadStart + 3 * keys - 1));
    if (r.sub() == p::kCustomLiveTable)
        return {}; // the live table is volatile and shown only by the receiver's keyboard
    KeyboardState &state = m_keyboard.state();
    state.customTables[r.sub()].replace(3 * p::colours::KeysPerPacket * r.packet(), 3 * keys,
                                        r.bytes(p::kPayloadStart, 3 * keys));
    // Storing a packet also makes its table the selected one, so writing to table 1 while 0 is in
    // use switches to 1.
    state.customSlot = r.sub();
    m_keyboard.changed();
    return {};
}

// This and sideModeQuery() differ only in the flag given to modeListReport(), false for the key
// effects and true for the side ones.
QString FirmwareCommands::keyModeQuery(const Report &r)
{
    RETURN_IF_REFUSED(plainQuery(r));
    m_keyboard.answer(m_keyboard.modeListReport(false));
    return {};
}

QString FirmwareCommands::sideModeQuery(const Report &r)
{
    RETURN_IF_REFUSED(plainQuery(r));
    m_keyboard.answer(m_keyboard.modeListReport(true));
    return {};
}

// Answers with the bitmap of cells the FN layer cannot reassign, not with the cells that hold
// keys.
QString FirmwareCommands::layoutQuery(const Report &r)
{
    RETURN_IF_REFUSED(plainQuery(r));
    Report answer = Report::input(p::in::LayoutBitmap);
    answer[p::kLengthByte] = static_cast<uint8_t>(p::kBitmapSize);
    answer.setBytes(p::kPayloadStart, m_keyboard.model().keyTable.fnReservedBitmap());
    m_keyboard.answer(answer);
    return {};
}

// Checks a packet of streamed colours and keeps nothing of it, so neither the stored state nor
// changed() is touched.
QString FirmwareCommands::colourPacket(const Report &r)
{
    RETURN_IF_REFUSED(Check::oneOf("sub-command", r.sub(), {p::kColourKeys, p::kColourSide}));
    const int leds = r.sub() == p::kColourKeys ? p::kCells : m_keyboard.model().sideStreamLeds;
    // Rounds up to whole packets. A model with 0 side LEDs gives 0 packets, and the limit passed
    // below is then -1, lower than the first packet number.
    const int packets = (leds + p::colours::KeysPerPacket - 1) / p::colours::KeysPerPacket;
    RETURN_IF_REFUSED(Check::atMost("packet", r.packet(), packets - 1));
    const int inPacket = packetBytes(leds, p::colours::KeysPerPacket, r.packet());
    RETURN_IF_REFUSED(
        Check::frame(r, static_cast<uint8_t>(3 * inPacket), p::kPayloadStart + 3 * inPacket - 1));
    return {};
}

// Turns streaming on with 1 and off with 0. The flag is handed to the keyboard and is not written
// to the stored state here.
QString FirmwareCommands::lightSync(const Report &r)
{
    RETURN_IF_REFUSED(Check::frame(r, p::len::LightSync, p::kPayloadStart));
    RETURN_IF_REFUSED(Check::oneOf("sub-command", r.sub(), {0}));
    RETURN_IF_REFUSED(Check::atMost("streaming flag", r[p::kPayloadStart], 1));
    m_keyboard.setStreaming(r[p::kPayloadStart] == 1);
    return {};
}

// Tests only the two gaps that must be zero and accepts the light values without storing them. The
// ranges include both ends: 33 is the last byte before the side part and 40 the first after it.
QString FirmwareCommands::receiverLight(const Report &r)
{
    // b2/b3 carry a time stamp and b4 the effect; the key part ends at b26, the side part is b34 ... b39.
    if (!r.isZero(27, 33))
        return QStringLiteral("bytes between the key and side light state are not 0");
    if (!r.isZero(40, p::kReportSize - 1))
        return QStringLiteral("bytes after the light state are not 0");
    return {};
}

// Sorts device settings by sub-command. The packet number must be 0 for each of them, so it is
// checked once here, while the lengths differ in the last byte used and are checked per
// sub-command.
QString FirmwareCommands::device(const Report &r)
{
    RETURN_IF_REFUSED(Check::oneOf("packet", r.packet(), {0}));
    switch (r.sub()) {
    case p::device::ResetOrLocks:
        return deviceResetOrLocks(r);
    case p::device::SleepSet:
        return deviceSleepSet(r);
    case p::device::SleepQuery: {
        RETURN_IF_REFUSED(Check::frame(r, p::len::Device, p::kPayloadStart));
        RETURN_IF_REFUSED(Check::oneOf("query byte", r[p::kPayloadStart], {0}));
        m_keyboard.answer(m_keyboard.sleepTimesReport());
        return {};
    }
    case p::device::GamePad:
        RETURN_IF_REFUSED(Check::frame(r, p::len::Device, p::device::GamePadMode));
        if (!m_keyboard.model().gamePad)
            return QStringLiteral("the model has no game-pad mode");
        RETURN_IF_REFUSED(Check::atMost("game-pad mode", r[p::device::GamePadMode], 2));
        // The mode must be stored before the restart is requested, because the product id for the
        // restart is worked out from the stored mode.
        m_keyboard.state().gamePadMode = r[p::device::GamePadMode];
        m_keyboard.changed();
        m_keyboard.requestRestart(m_keyboard.model().wiredProductId(m_keyboard.state().gamePadMode));
        return {};
    default:
        return QStringLiteral("sub-command %1 is unknown").arg(r.sub());
    }
}

// One sub-command serves two purposes, chosen by the reset flag: 1 puts the state back to the
// model's defaults, 0 sets the four lock options.
QString FirmwareCommands::deviceResetOrLocks(const Report &r)
{
    RETURN_IF_REFUSED(Check::frame(r, p::len::Device, p::device::AltTabLock));
    RETURN_IF_REFUSED(Check::atMost("reset flag", r[p::device::ResetFlag], 1));
    if (!r.isZero(p::device::ResetFlag + 1, p::device::WinLock - 1))
        return QStringLiteral("bytes 7 ... 12 are not 0");
    KeyboardState &state = m_keyboard.state();
    if (r[p::device::ResetFlag] == 1) {
        // A reset must leave the lock bytes at 0, so one report cannot both reset the keyboard and
        // set locks.
        if (!r.isZero(p::device::WinLock, p::device::AltTabLock))
            return QStringLiteral("a reset carries lock options");
        state.reset(m_keyboard.model());
    } else {
        for (std::size_t i = 0; i < 4; ++i) {
            RETURN_IF_REFUSED(Check::atMost("lock option", r[p::device::WinLock + i], 1));
            state.lockOptions[i] = r[p::device::WinLock + i];
        }
    }
    m_keyboard.changed();
    return {};
}

QString FirmwareCommands::deviceSleepSet(const Report &r)
{
    RETURN_IF_REFUSED(Check::frame(r, p::len::Device, p::device::NoSleep));
    if (!r.isZero(p::kPayloadStart, p::device::LightSleepHigh - 1))
        return QStringLiteral("bytes 6 ... 8 are not 0");
    // Both times come high byte first, unlike the trigger values: 02 58 is 600 seconds.
    const int light = r.get16HighFirst(p::device::LightSleepHigh);
    const int keyboard = r.get16HighFirst(p::device::KeyboardSleepHigh);
    // The lights may go to sleep together with the keyboard but not after it. With 300 and 600
    // seconds the order holds; with 600 and 300 the report is refused.
    if (light > keyboard || keyboard < p::device::MinimumKeyboardSleep)
        return QStringLiteral("sleep times %1 s / %2 s are out of range").arg(light).arg(keyboard);
    RETURN_IF_REFUSED(Check::atMost("no-sleep flag", r[p::device::NoSleep], 1));
    KeyboardState &state = m_keyboard.state();
    state.lightSleepSeconds = light;
    state.keyboardSleepSeconds = keyboard;
    state.noSleep = r[p::device::NoSleep];
    m_keyboard.changed();
    // The confirmation carries the sub-command ResetOrLocks, not the SleepSet of the request, so a
    // receiver cannot match the two by sub-command.
    m_keyboard.answer(Report::input(p::in::SleepAnswer, p::device::ResetOrLocks));
    return {};
}

QString FirmwareCommands::keyTable(const Report &r)
{
    RETURN_IF_REFUSED(Check::oneOf("layer", r.sub(), {p::layer::Default, p::layer::Fn}));
    RETURN_IF_REFUSED(Check::atMost("packet", r.packet(), p::onboard::KeyTablePackets - 1));
    // The limit is in keys, not bytes: the last packet holds the keys left over, and its byte
    // count follows from the entry size.
    const int entries = packetBytes(p::kCells, p::onboard::KeysPerTablePacket, r.packet());
    const int bytes = p::onboard::KeyEntrySize * entries;
    RETURN_IF_REFUSED(Check::frame(r, static_cast<uint8_t>(bytes), p::kPayloadStart + bytes - 1));
    // Goes through the whole packet before storePacket() writes, so one unknown kind leaves the
    // table unchanged. Only the first byte of an entry is checked; the others are stored as they
    // came.
    for (int i = 0; i < entries; ++i) {
        if (!isKnownEntryKind(r[p::kPayloadStart + p::onboard::KeyEntrySize * i]))
            return QStringLiteral("entry %1 has the unknown kind %2")
                .arg(i)
                .arg(r[p::kPayloadStart + p::onboard::KeyEntrySize * i]);
    }
    // Table 0 is the Default layer and table 1 the FN layer. The acknowledgement goes out after
    // the bytes are in place.
    storePacket(m_keyboard.state().keyTables[r.sub() == p::layer::Fn ? 1 : 0],
                p::onboard::KeyEntrySize * p::onboard::KeysPerTablePacket * r.packet(), r, bytes);
    acknowledge(p::in::KeyTableAck, r.sub(), r.packet());
    return {};
}

QString FirmwareCommands::macroPacket(const Report &r)
{
    RETURN_IF_REFUSED(Check::atMost("macro slot", r.sub(), p::onboard::MacroSlots - 1));
    RETURN_IF_REFUSED(Check::atMost("packet", r.packet(), p::onboard::MacroPackets - 1));
    const bool last = r.packet() == p::onboard::MacroPackets - 1;
    // The last packet has its own length, but its offset is still counted in regular packet
    // lengths, since the ones before it are regular.
    const int bytes = last ? p::onboard::MacroLastPacketLength : p::onboard::MacroPacketLength;
    RETURN_IF_REFUSED(Check::frame(r, static_cast<uint8_t>(bytes), p::kPayloadStart + bytes - 1));
    // The macro's content is not examined; only slot, packet number and frame are. Each packet is
    // stored and acknowledged on its own, so a transfer that stops halfway leaves new bytes
    // followed by old ones.
    storePacket(m_keyboard.state().macroSlots[r.sub()], p::onboard::MacroPacketLength * r.packet(), r, bytes);
    acknowledge(p::in::MacroAck, r.sub(), r.packet());
    return {};
}

// Replaces a whole slot from a single report, whose first payload byte is the type, 0 to 3.
// Nothing is sent back on success, unlike for key tables and macros.
QString FirmwareCommands::advancedKey(const Report &r)
{
    RETURN_IF_REFUSED(Check::atMost("advanced-key slot", r.sub(), p::onboard::AdvancedSlots - 1));
    RETURN_IF_REFUSED(Check::oneOf("packet", r.packet(), {0}));
    RETURN_IF_REFUSED(
        Check::frame(r, p::len::AdvancedKey, p::kPayloadStart + p::onboard::AdvancedSlotSize - 1));
    RETURN_IF_REFUSED(Check::atMost("advanced-key type", r[p::kPayloadStart], 3));
    if (!m_keyboard.model().magnetic)
        return QStringLiteral("the model has no magnetic switches");
    m_keyboard.state().advancedSlots[r.sub()] = r.bytes(p::kPayloadStart, p::onboard::AdvancedSlotSize);
    m_keyboard.changed();
    return {};
}

// Handles three sub-commands: storing the pairs, which is acknowledged per packet, switching
// SnapTap on or off, which is not answered, and the status query. A model without SnapTap refuses
// them all.
QString FirmwareCommands::snapTap(const Report &r)
{
    if (!m_keyboard.model().snapTap)
        return QStringLiteral("the model has no SnapTap");
    KeyboardState &state = m_keyboard.state();
    if (r.sub() == p::onboard::SnapTapStore) {
        RETURN_IF_REFUSED(Check::atMost("packet", r.packet(), 1));
        const int bytes = 4 * p::onboard::SnapTapPairsPerPacket;
        RETURN_IF_REFUSED(Check::frame(r, p::len::SnapTapPairs, p::kPayloadStart + bytes - 1));
        for (int i = 0; i < p::onboard::SnapTapPairsPerPacket; ++i) {
            const std::size_t at = p::kPayloadStart + 4 * i;
            // Four zero bytes are an empty pair. Any other pair must start with 1 and have a
            // second byte of at most 3: 01 02 04 07 is accepted, 00 00 04 07 is refused. The last
            // two bytes are not checked.
            const bool empty = r.isZero(at, at + 3);
            if (!empty && (r[at] != 1 || r[at + 1] > 3))
                return QStringLiteral("pair %1 is malformed").arg(i);
        }
        storePacket(state.snapTapPairs, bytes * r.packet(), r, bytes);
        acknowledge(p::in::SnapTapAnswer, p::onboard::SnapTapStore, r.packet());
        return {};
    }
    RETURN_IF_REFUSED(
        Check::oneOf("sub-command", r.sub(), {p::onboard::SnapTapStatusQuery, p::onboard::SnapTapSwitch}));
    RETURN_IF_REFUSED(Check::oneOf("packet", r.packet(), {0}));
    RETURN_IF_REFUSED(Check::frame(r, p::len::SnapTapOther, p::kPayloadStart));
    // The byte that carries the new setting here must be 0 in a status query, which is why it is
    // checked separately for each.
    if (r.sub() == p::onboard::SnapTapSwitch) {
        RETURN_IF_REFUSED(Check::atMost("SnapTap switch", r[p::kPayloadStart], 1));
        state.snapTapOn = r[p::kPayloadStart] == 1;
        m_keyboard.changed();
        return {};
    }
    RETURN_IF_REFUSED(Check::oneOf("query byte", r[p::kPayloadStart], {0}));
    Report answer = Report::input(p::in::SnapTapAnswer, p::onboard::SnapTapStatusQuery);
    answer[p::kPayloadStart] = state.snapTapOn ? 1 : 0;
    answer[p::onboard::SnapTapToggleKey1] = state.snapTapToggleKeys[0];
    answer[p::onboard::SnapTapToggleKey2] = state.snapTapToggleKeys[1];
    m_keyboard.answer(answer);
    return {};
}

// Stores the switch type of each cell, or answers one of two queries: the types the model
// supports, in one report, or the types of the cells, in as many packets as the table needs.
QString FirmwareCommands::switchTypes(const Report &r)
{
    const SimModel &model = m_keyboard.model();
    if (model.switchTypes.isEmpty())
        return QStringLiteral("the model has no switch types");
    KeyboardState &state = m_keyboard.state();
    if (r.sub() == p::tables::Store) {
        RETURN_IF_REFUSED(Check::atMost("packet", r.packet(), p::tables::SwitchTypePackets - 1));
        const int cells = packetBytes(p::kCells, p::kPayloadSize, r.packet());
        RETURN_IF_REFUSED(Check::frame(r, static_cast<uint8_t>(cells), p::kPayloadStart + cells - 1));
        // A value the cell holds already is the keyboard's own, sent back as it told it.
        const int first = static_cast<int>(p::kPayloadSize) * r.packet();
        // Each cell takes one byte, and all are checked before any is stored. Type 0 is accepted
        // for any cell.
        for (int i = 0; i < cells; ++i) {
            const uint8_t type = r[p::kPayloadStart + i];
            // The cast matters where char is signed: a stored 0x90 would otherwise read as -112
            // and not equal the 0x90 in the report.
            if (type != 0 && !model.switchTypes.contains(type) && type != uint8_t(state.switchTypes.at(first + i)))
                return QStringLiteral("switch type %1 is not supported").arg(type);
        }
        storePacket(state.switchTypes, p::kPayloadSize * r.packet(), r, cells);
        return {};
    }
    RETURN_IF_REFUSED(Check::oneOf("sub-command", r.sub(), {p::tables::Query, p::tables::KeyTypesQuery}));
    RETURN_IF_REFUSED(Check::oneOf("packet", r.packet(), {0}));
    RETURN_IF_REFUSED(Check::frame(r, p::len::TableQuery, p::kLengthByte));
    if (r.sub() == p::tables::Query) {
        Report answer = Report::input(p::in::SwitchTypeAnswer, p::tables::Query);
        answer[p::tables::TypeCount] = static_cast<uint8_t>(model.switchTypes.size());
        for (int i = 0; i < model.switchTypes.size() && i < p::tables::MaxSwitchTypes; ++i)
            answer[p::tables::TypeList + i] = model.switchTypes[i];
        m_keyboard.answer(answer);
        return {};
    }
    answerTable(p::in::SwitchTypeAnswer, p::tables::KeyTypesQuery, state.switchTypes);
    return {};
}

// Stores or reads out the dead-zone table if the model's feature bits include it. The table's own
// size sets how many bytes a packet must carry.
QString FirmwareCommands::deadZones(const Report &r)
{
    if (!(m_keyboard.model().features & p::status::FeatureDeadZones))
        return QStringLiteral("the model has no dead zones");
    KeyboardState &state = m_keyboard.state();
    const int total = state.deadZones.size();
    if (r.sub() == p::tables::Store) {
        RETURN_IF_REFUSED(Check::atMost("packet", r.packet(), p::tables::DeadZonePackets - 1));
        const int bytes = packetBytes(total, p::kPayloadSize, r.packet());
        RETURN_IF_REFUSED(Check::frame(r, static_cast<uint8_t>(bytes), p::kPayloadStart + bytes - 1));
        const int first = static_cast<int>(p::kPayloadSize) * r.packet();
        for (int i = 0; i < bytes; ++i) {
            // A value equal to the stored one skips the limit, so a host can send back a table it
            // has read even if it holds values above the maximum. A changed byte must keep to the
            // maximum.
            if (r[p::kPayloadStart + i] != uint8_t(state.deadZones.at(first + i)))
                RETURN_IF_REFUSED(Check::atMost("dead zone", r[p::kPayloadStart + i], p::trigger::MaxDeadZone));
        }
        storePacket(state.deadZones, p::kPayloadSize * r.packet(), r, bytes);
        return {};
    }
    RETURN_IF_REFUSED(Check::oneOf("sub-command", r.sub(), {p::tables::Query}));
    RETURN_IF_REFUSED(Check::oneOf("packet", r.packet(), {0}));
    RETURN_IF_REFUSED(Check::frame(r, p::len::TableQuery, p::kLengthByte));
    answerTable(p::in::DeadZoneAnswer, p::tables::Query, state.deadZones);
    return {};
}

// Branches on the selector byte. A trigger mode there means that the report sets values for keys;
// other selectors name a query, a setting or a calibration step. A model without magnetic switches
// refuses them all.
QString FirmwareCommands::trigger(const Report &r)
{
    if (!m_keyboard.model().magnetic)
        return QStringLiteral("the model has no magnetic switches");
    RETURN_IF_REFUSED(Check::oneOf("sub-command", r.sub(), {0}));
    RETURN_IF_REFUSED(Check::oneOf("packet", r.packet(), {0}));
    const uint8_t selector = r[p::trigger::Selector];
    if (isTriggerMode(selector))
        return triggerApply(r);
    const SimModel &model = m_keyboard.model();
    switch (selector) {
    case p::trigger::LiveTravelOn:
        RETURN_IF_REFUSED(Check::frame(r, p::len::Trigger, p::trigger::Bitmap + p::kBitmapSize - 1));
        RETURN_IF_REFUSED(Check::bitmap(r, p::trigger::Bitmap));
        // The new bitmap is handed over as a whole and not merged here with an earlier one;
        // turning live travel off passes a bitmap with no key set.
        m_keyboard.setTrackedKeys(r.bytes(p::trigger::Bitmap, p::kBitmapSize));
        return {};
    case p::trigger::LiveTravelOff:
        RETURN_IF_REFUSED(Check::frame(r, p::len::Trigger, p::trigger::Selector));
        m_keyboard.setTrackedKeys(QByteArray(static_cast<int>(p::kBitmapSize), '\0'));
        return {};
    case p::trigger::TravelQuery: {
        RETURN_IF_REFUSED(Check::frame(r, p::len::Trigger, p::trigger::Selector));
        Report answer = Report::input(p::in::TriggerAnswer);
        answer[p::trigger::AnswerSelector] = p::trigger::TravelQuery;
        // The maximum is split into two bytes because it may exceed 255: 400 goes out as 0x90 low
        // and 0x01 high.
        answer[p::trigger::TravelMaxLow] = static_cast<uint8_t>(model.travelMaximum & 0xFF);
        answer[p::trigger::TravelMaxHigh] = static_cast<uint8_t>(model.travelMaximum >> 8);
        answer[p::trigger::TravelUnit] = static_cast<uint8_t>(model.travelUnit);
        answer[p::trigger::TravelThird] = static_cast<uint8_t>(model.travelThird);
        answer[p::trigger::TravelMinimum] = static_cast<uint8_t>(model.travelMinimum);
        m_keyboard.answer(answer);
        return {};
    }
    case p::trigger::KeyQuery: {
        RETURN_IF_REFUSED(Check::frame(r, p::len::Trigger, p::trigger::Column));
        RETURN_IF_REFUSED(Check::atMost("row", r[p::trigger::Row], p::kRows - 1));
        RETURN_IF_REFUSED(Check::atMost("column", r[p::trigger::Column], p::kColumns - 1));
        // When the keyboard is set not to answer key queries, a valid query is still accepted, so
        // the host sees silence and not a refusal.
        if (!m_keyboard.isKeyQueryAnswered())
            return {};
        // Row and column were checked above, so the index stays within the grid: with 22 columns,
        // row 2 and column 3 give cell 47.
        const TriggerValues &t =
            m_keyboard.state().triggers[r[p::trigger::Row] * p::kColumns + r[p::trigger::Column]];
        Report answer = Report::input(p::in::TriggerAnswer);
        answer[p::trigger::AnswerSelector] = p::trigger::KeyQuery;
        answer[p::trigger::KeyMode] = t.mode;
        const int values[] = {t.press, t.release, t.rapidPress, t.rapidRelease};
        // The low bytes of the four values form one block and the high bytes another, so value i
        // is spread over two places and is not a pair of neighbouring bytes.
        for (std::size_t i = 0; i < 4; ++i) {
            answer[p::trigger::KeyValuesLow + i] = static_cast<uint8_t>(values[i] & 0xFF);
            answer[p::trigger::KeyValuesHigh + i] = static_cast<uint8_t>(values[i] >> 8);
        }
        m_keyboard.answer(answer);
        return {};
    }
    case p::trigger::FactoryValues:
        RETURN_IF_REFUSED(Check::frame(r, p::len::Trigger, p::trigger::Selector));
        m_keyboard.state().restoreFactoryTriggers(model);
        m_keyboard.changed();
        return {};
    case p::trigger::ReportRate:
    case p::trigger::AntiShake:
        return triggerRateOrAntiShake(r);
    case p::trigger::CalibrateKey:
    case p::trigger::CalibrateAll:
    case p::trigger::CalibratePressedStart:
    case p::trigger::CalibratePressedStop:
        return triggerCalibration(r);
    default:
        return QStringLiteral("selector %1 is unknown").arg(selector);
    }
}

// Gives one mode and one set of four values to each key marked in the bitmap; the other keys keep
// theirs. The values are checked against the model's travel maximum before the first key is
// written, so a refused report changes no key.
QString FirmwareCommands::triggerApply(const Report &r)
{
    RETURN_IF_REFUSED(Check::frame(r, p::len::Trigger, p::trigger::ValuesHigh + 3));
    RETURN_IF_REFUSED(Check::bitmap(r, p::trigger::Bitmap));
    int values[4];
    for (std::size_t i = 0; i < 4; ++i) {
        // Joins the split halves: low 0x90 and high 0x01 give 400.
        values[i] = r[p::trigger::ValuesLow + i] | (r[p::trigger::ValuesHigh + i] << 8);
        RETURN_IF_REFUSED(Check::atMost("trigger value", values[i], m_keyboard.model().travelMaximum));
    }
    const QByteArray bitmap = r.bytes(p::trigger::Bitmap, p::kBitmapSize);
    for (int cell = 0; cell < p::kCells; ++cell) {
        if (hasKey(bitmap, cell))
            m_keyboard.state().triggers[cell] = {r[p::trigger::Selector], values[0], values[1], values[2],
                                                 values[3]};
    }
    m_keyboard.changed();
    return {};
}

// Reads or sets the report rate or the anti-shake value; the selector tells which. Only the report
// rate depends on a feature bit of the model.
QString FirmwareCommands::triggerRateOrAntiShake(const Report &r)
{
    const bool rate = r[p::trigger::Selector] == p::trigger::ReportRate;
    if (rate && !(m_keyboard.model().features & p::status::FeatureReportRate))
        return QStringLiteral("the model has no report-rate setting");
    RETURN_IF_REFUSED(Check::frame(r, p::len::Trigger, p::trigger::SetValue));
    RETURN_IF_REFUSED(Check::atMost("query/set flag", r[p::trigger::QueryOrSet], 1));
    KeyboardState &state = m_keyboard.state();
    // In the request this byte is the flag, 0 to query and 1 to set. In the answer the same
    // position holds the current value.
    if (r[p::trigger::QueryOrSet] == 0) {
        RETURN_IF_REFUSED(Check::oneOf("value of a query", r[p::trigger::SetValue], {0}));
        Report answer = Report::input(p::in::TriggerAnswer);
        answer[p::trigger::AnswerSelector] = r[p::trigger::Selector];
        answer[p::trigger::QueryOrSet] = rate ? state.reportRate : state.antiShake;
        m_keyboard.answer(answer);
        return {};
    }
    const uint8_t value = r[p::trigger::SetValue];
    if (rate) {
        // The rate must be one of four values, whereas anti-shake takes the whole range 0 to 7.
        RETURN_IF_REFUSED(Check::oneOf("report rate", value, {1, 2, 4, 8}));
        state.reportRate = value;
    } else {
        RETURN_IF_REFUSED(Check::atMost("anti-shake", value, 7));
        state.antiShake = value;
    }
    m_keyboard.changed();
    // A new report rate makes the keyboard restart, after the state was stored. Anti-shake takes
    // effect without one.
    if (rate)
        m_keyboard.requestRestart(m_keyboard.model().productId);
    return {};
}

// Turns the calibration selectors into calls on CalibrationRun, which sends the status answers
// itself, so nothing is answered here.
QString FirmwareCommands::triggerCalibration(const Report &r)
{
    const uint8_t selector = r[p::trigger::Selector];
    CalibrationRun &calibration = m_keyboard.calibration();
    if (selector == p::trigger::CalibrateKey) {
        RETURN_IF_REFUSED(Check::frame(r, p::len::Trigger, p::trigger::Column));
        RETURN_IF_REFUSED(Check::atMost("row", r[p::trigger::Row], p::kRows - 1));
        RETURN_IF_REFUSED(Check::atMost("column", r[p::trigger::Column], p::kColumns - 1));
        calibration.startKey(r[p::trigger::Row] * p::kColumns + r[p::trigger::Column]);
        return {};
    }
    if (selector == p::trigger::CalibrateAll) {
        RETURN_IF_REFUSED(Check::frame(r, p::len::Trigger, p::trigger::QueryOrSet));
        RETURN_IF_REFUSED(Check::atMost("start/stop flag", r[p::trigger::QueryOrSet], 1));
        // The flag runs against expectation: 0 starts the run and 1 stops it.
        if (r[p::trigger::QueryOrSet] == 0)
            calibration.startRun(selector);
        else
            calibration.stop(p::trigger::CalibrateAll);
        return {};
    }
    RETURN_IF_REFUSED(Check::frame(r, p::len::Trigger, p::trigger::Selector));
    // Stop has its own selector in the request, but the start selector is passed on, so the
    // closing status carries the same selector as the running ones.
    if (selector == p::trigger::CalibratePressedStart)
        calibration.startRun(p::trigger::CalibratePressedStart);
    else
        calibration.stop(p::trigger::CalibratePressedStart);
    return {};
}

// Checks the frame of a relayed key report and does nothing with the keys. The two commands differ
// only in the length and the last byte used.
QString FirmwareCommands::relayReport(const Report &r)
{
    const bool full = r.command() == p::out::RelayFullReport;
    RETURN_IF_REFUSED(Check::oneOf("sub-command", r.sub(), {0}));
    RETURN_IF_REFUSED(Check::oneOf("packet", r.packet(), {0}));
    if (full)
        return Check::frame(r, p::len::RelayFullReport,
                            p::keys::FullReportStart + p::keys::FullReportSize - 1);
    return Check::frame(r, p::len::RelayBootReport, p::keys::BootReportStart + p::keys::BootReportSize - 1);
}

// Only asks the keyboard to change over; no answer is sent from here.
QString FirmwareCommands::enterBootloader(const Report &r)
{
    RETURN_IF_REFUSED(plainQuery(r));
    m_keyboard.requestBootloader();
    return {};
}
