/*
 * Turns lighting data into fixed 64-byte reports, without sending them or keeping state between
 * calls. Each builder starts from a zeroed report with its id and command set, then writes its own
 * fields over it. Colour packets carry red, green and blue per LED with a length byte, while the
 * light-state report uses fixed offsets. Input that is too long is cut to the room available, so
 * callers split larger tables first and number the packets themselves.
 */
#include "ui/mainwidget/devicePage/lightDeal/lightframebuilder.h"

#include "tovrelprotocol.h"

#include <QtGlobal>

namespace p = tovrel::protocol;

namespace {
// The key bytes fill 5 to 26 and the side part starts at 34, so raising StateKeyBytes above 29
// would run into the side effect.
constexpr std::size_t kStateTimeHigh = 2;
constexpr std::size_t kStateTimeLow = 3;
constexpr std::size_t kStateKeyEffect = 4;
constexpr std::size_t kStateKeyBytes = 5;
constexpr std::size_t kStateSideEffect = 34;
constexpr std::size_t kStateSideBytes = 35;

lightFrameBuilder::Report emptyReport(uint8_t command)
{
    // The braces zero the whole array, so bytes a builder does not write go out as 0.
    lightFrameBuilder::Report r{};
    r[p::kReportIdByte] = p::kReportId;
    r[p::kCommandByte] = command;
    return r;
}

void copyBytes(lightFrameBuilder::Report &r, std::size_t at, const QByteArray &bytes, int most)
{
    const int n = qMin(bytes.size(), most);
    for (int i = 0; i < n; ++i)
        r[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(bytes[i]);
}
} // namespace

lightFrameBuilder::Report lightFrameBuilder::lightSyncReport(bool streaming)
{
    Report r = emptyReport(p::out::LightSync);
    r[p::kLengthByte] = p::len::LightSync;
    r[p::kPayloadStart] = streaming ? 1 : 0;
    return r;
}

lightFrameBuilder::Report lightFrameBuilder::colourPacket(uint8_t command, uint8_t part, uint8_t packet,
                                                           const QList<int> &values)
{
    Report r = emptyReport(command);
    r[p::kSubCommandByte] = part;
    r[p::kPacketByte] = packet;
    // The cap is rounded down to a multiple of three, so a list that is too long is never cut
    // inside an LED.
    const int n = qMin(values.size(), static_cast<int>(p::kPayloadSize) / 3 * 3);
    r[p::kLengthByte] = static_cast<unsigned char>(n);
    // Values are clamped and not wrapped: 300 becomes 255 and -5 becomes 0.
    for (int i = 0; i < n; ++i)
        r[p::kPayloadStart + static_cast<std::size_t>(i)] = static_cast<unsigned char>(qBound(0, values[i], 255));
    return r;
}

lightFrameBuilder::Report lightFrameBuilder::colourPacket(uint8_t command, uint8_t part, uint8_t packet,
                                                           const QColor *leds, int count)
{
    Report r = emptyReport(command);
    r[p::kSubCommandByte] = part;
    r[p::kPacketByte] = packet;
    // A negative count gives an empty packet, and a larger one reads no more than 18 colours from
    // the pointer.
    const int n = qBound(0, count, LedsPerPacket);
    r[p::kLengthByte] = static_cast<unsigned char>(3 * n);
    std::size_t at = p::kPayloadStart;
    for (int i = 0; i < n; ++i) {
        // One call per LED instead of one per channel: rgb() holds the same 8-bit channels.
        const QRgb rgb = leds[i].rgb();
        r[at++] = static_cast<unsigned char>(qRed(rgb));
        r[at++] = static_cast<unsigned char>(qGreen(rgb));
        r[at++] = static_cast<unsigned char>(qBlue(rgb));
    }
    return r;
}

QList<QList<int>> lightFrameBuilder::splitLeds(const QList<int> &rgbValues)
{
    QList<QList<int>> packets;
    constexpr int perPacket = 3 * LedsPerPacket;
    for (int at = 0; at < rgbValues.size(); at += perPacket)
        packets.append(rgbValues.mid(at, perPacket));
    return packets;
}

int lightFrameBuilder::framePackets(int sideLeds)
{
    // Both divisions round up, as keys and side LEDs never share a packet: 132 keys need 8, 45
    // side LEDs need 3, together 11.
    return (KeyLeds + LedsPerPacket - 1) / LedsPerPacket + (sideLeds + LedsPerPacket - 1) / LedsPerPacket;
}

lightFrameBuilder::Report lightFrameBuilder::lightStateReport(const LightState &state)
{
    Report r = emptyReport(p::out::ReceiverLight);
    // Only the low 16 bits of the time are sent, so the value starts again at 0 after 65536 ms:
    // 70000 goes out as 0x11, 0x70.
    r[kStateTimeHigh] = static_cast<unsigned char>((state.nowMs >> 8) & 0xFF);
    r[kStateTimeLow] = static_cast<unsigned char>(state.nowMs & 0xFF);
    r[kStateKeyEffect] = static_cast<unsigned char>(state.keyEffect & 0xFF);
    copyBytes(r, kStateKeyBytes, state.keyBytes, StateKeyBytes);
    if (state.hasSideLights) {
        r[kStateSideEffect] = static_cast<unsigned char>(state.sideEffect & 0xFF);
        copyBytes(r, kStateSideBytes, state.sideBytes, StateSideBytes);
    }
    return r;
}
