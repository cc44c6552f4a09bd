/*
 * Lays out the 64-byte reports that carry key tables, macro slots, advanced keys and SnapTap
 * pairs. Each report starts in frame, which writes the header over a zeroed buffer, and the
 * builder then fills in its payload. Macros and SnapTap pairs take two steps: the complete image
 * or table is built first, then cut into packets by number, so the same image has to be passed for
 * each packet of a slot. Stored texts are read through onboardKeyEntry, which also supplies the
 * four-byte entry format.
 */
#include "onboardreports.h"

#include "tovrelprotocol.h"
#include "tovrelxml.h"

#include <algorithm>
#include <cstring>

namespace p = tovrel::protocol;

namespace {
constexpr int kEventSize = 4;
constexpr int kMacroChunk = 58;
constexpr int kSnapTapPairSize = 4;

// Offsets of the 0x2A payload by advanced-key type.
constexpr int kAdvancedType = 6;
// These offsets count from the start of the report, not of the payload. Four stroke bytes fill 7
// to 10, right before the first row.
constexpr int kDksStrokes = 7;
constexpr int kDksFirstRow = 11; // key entry then four action values, per row of eight bytes
constexpr int kMtHoldKey = 7;
constexpr int kMtTapKey = 11;
constexpr int kMtHoldTime = 15;
constexpr int kTglKey = 7;

uint8_t low(int value)
{
    return static_cast<uint8_t>(value & 0xFF);
}

QByteArray text(const char *field, std::size_t width)
{
    return onboardKeyEntry::fieldText(field, width);
}

void put(onboardReports::Report &report, int at, const keyTableEntry &entry)
{
    std::copy(entry.begin(), entry.end(), report.begin() + at);
}
} // namespace

onboardReports::Report onboardReports::frame(uint8_t command, int sub, int packet, int length)
{
    // The zero fill matters: builders write only the bytes they have, and the rest must go out as
    // 0.
    Report report{};
    report[p::kReportIdByte] = p::kReportId;
    report[p::kCommandByte] = command;
    report[p::kSubCommandByte] = low(sub);
    report[p::kPacketByte] = low(packet);
    report[p::kLengthByte] = low(length);
    return report;
}

onboardReports::Report onboardReports::keyTableReport(int layerCode, int packet, const QVector<keyTableEntry> &entries)
{
    const int count = std::min(entries.size(), KeysPerReport);
    Report report = frame(p::out::KeyTable, layerCode, packet, p::onboard::KeyEntrySize * count);
    for (int i = 0; i < count; ++i)
        put(report, p::kPayloadStart + p::onboard::KeyEntrySize * i, entries[i]);
    return report;
}

uint8_t onboardReports::macroEventCode(const keyOrMouseEventItem &event, bool *known)
{
    const QByteArray type = text(event.type, sizeof event.type);
    const QByteArray code = text(event.keyCode, sizeof event.keyCode);
    *known = true;
    if (type.contains("key"))
        return low(onboardKeyEntry::decimal(code));
    if (type.contains("mouse")) {
        const int message = onboardKeyEntry::decimal(code);
        // The codes are Windows mouse messages, a button's down and up in pairs (513 and 514 for
        // the left one). Both give the same code, since the direction goes into the event's flag
        // byte.
        if (message == 513 || message == 514)
            return 0x01;
        if (message == 516 || message == 517)
            return 0x02;
        if (message == 519 || message == 520)
            return 0x04;
    }
    *known = false;
    return 0x00;
}

QByteArray onboardReports::macroSlotImage(const std::list<keyOrMouseEventItem> &events, int playMode, int repeat,
                                          int *unknownEvents)
{
    QByteArray image = emptyMacroSlotImage();
    const int count = std::min(static_cast<int>(events.size()), MaxMacroEvents);
    image[1] = static_cast<char>(low(playMode - 1));
    // The length of the event data in bytes; the limit of 62 events makes it at most 248, which
    // still fits one byte.
    image[3] = static_cast<char>(low(kEventSize * count));
    image[5] = static_cast<char>(low(repeat));
    // Each stored event holds the time since the one before; the slot wants the time after each event.
    std::vector<int> delays;
    // Delays are taken from the complete list, even past the 62 events written, so the last one
    // written still gets its following delay. Stored delays 0, 50, 30 go out as 50, 30, 0; the
    // extra 0 serves the final event.
    for (const keyOrMouseEventItem &event : events)
        delays.push_back(onboardKeyEntry::decimal(text(event.delay, sizeof event.delay)));
    delays.push_back(0);
    int unknown = 0;
    int i = 0;
    for (auto it = events.begin(); it != events.end() && i < count; ++it, ++i) {
        const QByteArray type = text(it->type, sizeof it->type);
        // Must test in the same order as macroEventCode, key before mouse, so that flag and code
        // agree on a type text containing both words.
        const bool mouse = !type.contains("key") && type.contains("mouse");
        const bool press = text(it->operateExplain, sizeof it->operateExplain) == "down";
        bool known = true;
        const uint8_t code = macroEventCode(*it, &known);
        if (!known)
            ++unknown;
        const int delay = std::clamp(delays[static_cast<std::size_t>(i) + 1], 0, 0xFFFF);
        const int at = MacroHeaderSize + kEventSize * i;
        image[at] = static_cast<char>(code);
        image[at + 1] = static_cast<char>((press ? 0x10 : 0x00) | (mouse ? 0x01 : 0x00));
        // The delay goes high byte first: 300 is 0x012C and is written as 01 2C.
        image[at + 2] = static_cast<char>(delay > 0xFF ? low(delay >> 8) : 0);
        image[at + 3] = static_cast<char>(low(delay));
    }
    if (unknownEvents)
        *unknownEvents = unknown;
    return image;
}

QByteArray onboardReports::emptyMacroSlotImage()
{
    return QByteArray(MacroSlotSize, '\0');
}

onboardReports::Report onboardReports::macroReport(int slot, int packet, const QByteArray &slotImage)
{
    const int offset = kMacroChunk * packet;
    // 256 bytes do not divide evenly: packets 0 to 3 carry 58 bytes and packet 4 the remaining 24.
    // A packet number past the end gets length 0.
    const int length = std::clamp(MacroSlotSize - offset, 0, kMacroChunk);
    Report report = frame(p::out::MacroPacket, slot, packet, length);
    const int available = std::clamp(slotImage.size() - offset, 0, length);
    std::memcpy(report.data() + p::kPayloadStart, slotImage.constData() + offset, static_cast<std::size_t>(available));
    return report;
}

// A plain "30" gives 00 1E 00 00 and "1,6" gives 13 E0 06 00. Text that cannot be read ends as
// four zero bytes, with no error passed on.
keyTableEntry onboardReports::advancedKeyEntry(const char *field, std::size_t width)
{
    const QByteArray value = text(field, width);
    if (value.contains(',')) {
        combinationUsages usages;
        if (!onboardKeyEntry::splitCombinationText(value, &usages))
            return {0, 0, 0, 0};
        return onboardKeyEntry::combinationEntry(usages);
    }
    return {0x00, low(onboardKeyEntry::decimal(value)), 0, 0};
}

onboardReports::Report onboardReports::advancedKeyReport(int slot, const seniorKeyInfoItem *item)
{
    Report report = frame(p::out::AdvancedKey, slot, 0, p::len::AdvancedKey);
    // The empty slot still carries the full payload length, with the type and everything after it
    // 0.
    if (!item)
        return report;
    report[kAdvancedType] = low(item->type);
    switch (item->type) {
    case 1: {
        for (int i = 0; i < 4; ++i)
            report[static_cast<std::size_t>(kDksStrokes + i)] = low(item->stroke[i]);
        const char *keys[] = {item->key1, item->key2, item->key3, item->key4};
        for (int row = 0; row < 4; ++row) {
            const int at = kDksFirstRow + 8 * row;
            // The array holds bare pointers, so the width has to come from the struct member; this
            // relies on key1 to key4 being equally wide. Rows start at 11, 19, 27 and 35.
            put(report, at, advancedKeyEntry(keys[row], sizeof item->key1));
            for (int action = 0; action < 4; ++action)
                report[static_cast<std::size_t>(at + 4 + action)] = low(item->dksAction[4 * row + action]);
        }
        break;
    }
    case 2:
        put(report, kMtHoldKey, advancedKeyEntry(item->key1, sizeof item->key1));
        put(report, kMtTapKey, advancedKeyEntry(item->key2, sizeof item->key2));
        // The duration is sent in units of ten, so 200 becomes 20 and values up to 2559 fit the
        // byte.
        report[kMtHoldTime] = low(item->holdDuration / 10);
        break;
    case 3: put(report, kTglKey, advancedKeyEntry(item->key1, sizeof item->key1)); break;
    default: break;
    }
    return report;
}

QByteArray onboardReports::snapTapPairTable(const std::list<snapTapNodeInfo> &pairs)
{
    QByteArray table(kSnapTapPairSize * SnapTapPairs, '\0');
    int i = 0;
    for (auto it = pairs.begin(); it != pairs.end() && i < SnapTapPairs; ++it, ++i) {
        const int at = kSnapTapPairSize * i;
        // Marks the place as filled; unused places keep 0 here, which sets them apart from a
        // stored pair whose mode and codes are 0.
        table[at] = 0x01;
        table[at + 1] = static_cast<char>(low(it->mode));
        table[at + 2] = static_cast<char>(low(it->key1Code));
        table[at + 3] = static_cast<char>(low(it->key2Code));
    }
    return table;
}

onboardReports::Report onboardReports::snapTapReport(int packet, const QByteArray &pairTable)
{
    const int bytes = kSnapTapPairSize * SnapTapPacketPairs;
    Report report = frame(p::out::SnapTap, p::onboard::SnapTapStore, packet, p::len::SnapTapPairs);
    // Ten pairs make 40 bytes, so packet 0 takes table bytes 0 to 39 and packet 1 takes 40 to 79.
    // A shorter table leaves the rest of the payload 0.
    const int offset = bytes * packet;
    const int available = std::clamp(pairTable.size() - offset, 0, bytes);
    std::memcpy(report.data() + p::kPayloadStart, pairTable.constData() + offset, static_cast<std::size_t>(available));
    return report;
}
