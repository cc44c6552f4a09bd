#pragma once

#include "onboardkeyentry.h"

#include <QByteArray>
#include <QVector>
#include <array>
#include <list>

struct keyOrMouseEventItem;
struct seniorKeyInfoItem;
struct snapTapNodeInfo;

// The reports of the onboard download, byte for byte: key tables (0x17), macro slots (0x18), advanced
// keys (0x2A) and SnapTap pairs (0x90 sub-command 0). Pure functions of their input.
class onboardReports
{
public:
    using Report = std::array<unsigned char, 64>;

    static constexpr int KeysPerReport = 14;
    static constexpr int MacroSlotSize = 256;
    static constexpr int MacroHeaderSize = 8;
    // 248 bytes of event data at four bytes per event.
    static constexpr int MaxMacroEvents = 62;
    static constexpr int MacroPackets = 5;
    static constexpr int SnapTapPairs = 20;
    static constexpr int SnapTapPacketPairs = 10;

    // Layer codes of byte 2 of a key-table report.
    static constexpr int DefaultLayerCode = 0;
    static constexpr int FnLayerCode = 2;

    // At most 14 entries.
    static Report keyTableReport(int layerCode, int packet, const QVector<keyTableEntry> &entries);

    // The 256-byte image of one macro slot. `playMode` is the stored play mode (1 to 4), `repeat` the
    // repeat count. The caller keeps events within MaxMacroEvents; any beyond are not written.
    // *unknownEvents counts events whose code byte could not be told (written as 0).
    static QByteArray macroSlotImage(const std::list<keyOrMouseEventItem> &events, int playMode, int repeat,
                                     int *unknownEvents = nullptr);
    static QByteArray emptyMacroSlotImage();
    static Report macroReport(int slot, int packet, const QByteArray &slotImage);

    // The advanced key in `slot`; a null item gives the empty slot.
    static Report advancedKeyReport(int slot, const seniorKeyInfoItem *item);
    // Four bytes of one key field of an advanced key: a code, or "mask,key".
    static keyTableEntry advancedKeyEntry(const char *field, std::size_t width);

    // 80 bytes: the stored pairs first, then empty ones; pairs past twenty are not sent.
    static QByteArray snapTapPairTable(const std::list<snapTapNodeInfo> &pairs);
    static Report snapTapReport(int packet, const QByteArray &pairTable);

private:
    static Report frame(uint8_t command, int sub, int packet, int length);
    static uint8_t macroEventCode(const keyOrMouseEventItem &event, bool *known);
};
