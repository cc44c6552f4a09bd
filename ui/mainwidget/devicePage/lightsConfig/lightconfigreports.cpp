/*
 * Builds the 64-byte reports of the lighting page by writing into a zeroed array, so bytes that
 * are not set go out as 0. An effect report takes its fields from one light record; a custom
 * colour table is checked for its full length first and then cut into packets that share one
 * builder. Nothing is sent or kept here: the caller gets the finished reports and passes in the
 * stamp itself.
 */
#include "ui/mainwidget/devicePage/lightsConfig/lightconfigreports.h"

#include "tovrelprotocol.h"

#include <QDateTime>

namespace p = tovrel::protocol;

namespace lightConfigReports {

namespace {
uint8_t low8(int value)
{
    return static_cast<uint8_t>(value & 0xFF);
}
} // namespace

uint16_t currentStamp()
{
    return static_cast<uint16_t>(QDateTime::currentMSecsSinceEpoch() & 0xFFFF);
}

Report effectReport(const colorInfoData &record, EffectReportKind kind, uint16_t stamp)
{
    Report r{};
    const bool side = kind == EffectReportKind::Side;
    r[p::kReportIdByte] = p::kReportId;
    r[p::kCommandByte] = side ? p::out::SideLight : p::out::KeyLight;
    r[p::kLengthByte] = side ? p::len::SideLightSet : p::len::KeyLightSet;
    r[p::light::Effect] = low8(record.ledType);
    // Records count brightness and speed from 1, the report from 0, so a stored 3 goes out as 2. A
    // stored 0 would wrap to 255 through low8.
    r[p::light::Brightness] = low8(record.brightness - 1);
    r[p::light::Speed] = low8(record.speed - 1);
    r[p::light::Colour1] = low8(record.colorR1);
    r[p::light::Colour1 + 1] = low8(record.colorG1);
    r[p::light::Colour1 + 2] = low8(record.colorB1);
    r[p::light::Colour2] = low8(record.colorR2);
    r[p::light::Colour2 + 1] = low8(record.colorG2);
    r[p::light::Colour2 + 2] = low8(record.colorB2);
    r[p::light::Direction] = low8(record.direction);
    const bool masked = kind != EffectReportKind::CustomClosing && record.ledType == p::light::StaticEffect;
    r[p::light::FullColour] = masked ? 0 : low8(record.fullColor);
    r[p::light::KeyboardByte] = low8(record.reserved1);
    if (kind != EffectReportKind::CustomClosing) {
        r[p::light::StampHigh] = static_cast<uint8_t>(stamp >> 8);
        r[p::light::StampLow] = static_cast<uint8_t>(stamp & 0xFF);
    }
    return r;
}

Report customColourPacket(int slot, int packet, const QList<int> &colourBytes)
{
    Report r{};
    r[p::kReportIdByte] = p::kReportId;
    r[p::kCommandByte] = p::out::CustomColours;
    r[p::kSubCommandByte] = low8(slot);
    r[p::kPacketByte] = low8(packet);
    // The slice may be shorter than a packet: 396 bytes in slices of 54 fill seven packets and
    // leave 18 bytes, six keys, for the eighth. The length byte tells how many count.
    const int count = qMin(colourBytes.size(), int(p::kPayloadSize));
    r[p::kLengthByte] = low8(count);
    for (int i = 0; i < count; ++i)
        r[p::kPayloadStart + std::size_t(i)] = low8(colourBytes.at(i));
    return r;
}

QVector<Report> customColourPackets(int slot, const QList<int> &colourBytes)
{
    QVector<Report> packets;
    if (colourBytes.size() != 3 * p::kCells)
        return packets;
    const int perPacket = 3 * p::colours::KeysPerPacket;
    for (int packet = 0; packet < p::colours::KeyPackets; ++packet)
        packets.append(customColourPacket(slot, packet, colourBytes.mid(packet * perPacket, perPacket)));
    return packets;
}

} // namespace lightConfigReports
