/*
 * Builds 64-byte reports as plain values, without I/O or shared state. Every builder starts from
 * frame(), which fills the header; the trigger family adds a selector through trigger() and, where
 * several keys are addressed at once, a bitmap through triggerWithBitmap(). Per-cell tables are
 * first laid out as one byte array, which tablePackets() then cuts into numbered reports.
 */
#include "device/magneticreports.h"

#include "tovrelprotocol.h"

#include <QByteArray>
#include <algorithm>

namespace p = tovrel::protocol;

namespace {
// Drops all but the low eight bits without a range check: 300 becomes 44 and -1 becomes 255.
unsigned char lowByte(int value)
{
    return static_cast<unsigned char>(value & 0xFF);
}
} // namespace

MagneticReports::Frame MagneticReports::frame(unsigned char command, unsigned char subCommand, unsigned char length)
{
    // The braces zero the whole array, so whatever a builder leaves unset goes out as 0.
    Frame report{};
    report[p::kReportIdByte] = p::kReportId;
    report[p::kCommandByte] = command;
    report[p::kSubCommandByte] = subCommand;
    report[p::kLengthByte] = length;
    return report;
}

MagneticReports::Frame MagneticReports::trigger(unsigned char selector)
{
    Frame report = frame(p::out::Trigger, 0, p::len::Trigger);
    report[p::trigger::Selector] = selector;
    return report;
}

MagneticReports::Frame MagneticReports::triggerWithBitmap(unsigned char selector, const KeyBitmap &keys)
{
    Frame report = trigger(selector);
    std::copy(keys.bytes().cbegin(), keys.bytes().cend(), report.begin() + p::trigger::Bitmap);
    return report;
}

MagneticReports::Frame MagneticReports::applyTrigger(int selMode, const KeyBitmap &keys, const TriggerValues &values)
{
    Frame report = triggerWithBitmap(lowByte(selMode), keys);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Low and high bytes form two separate runs: 300 (0x012C) at index 1 puts 0x2C at
        // ValuesLow + 1 and 0x01 at ValuesHigh + 1. Bits above 15 are lost.
        report[p::trigger::ValuesLow + i] = lowByte(values[i]);
        report[p::trigger::ValuesHigh + i] = lowByte(values[i] >> 8);
    }
    return report;
}

MagneticReports::Frame MagneticReports::liveTravel(const KeyBitmap &keys)
{
    return triggerWithBitmap(p::trigger::LiveTravelOn, keys);
}

MagneticReports::Frame MagneticReports::liveTravelOff()
{
    return trigger(p::trigger::LiveTravelOff);
}

MagneticReports::Frame MagneticReports::keyQuery(int row, int column)
{
    Frame report = trigger(p::trigger::KeyQuery);
    // The key travels as two plain numbers here, not as a bitmap, and is not checked against the
    // matrix.
    report[p::trigger::Row] = lowByte(row);
    report[p::trigger::Column] = lowByte(column);
    return report;
}

MagneticReports::Frame MagneticReports::factoryValues()
{
    return trigger(p::trigger::FactoryValues);
}

MagneticReports::Frame MagneticReports::setReportRate(int rate)
{
    Frame report = trigger(p::trigger::ReportRate);
    report[p::trigger::QueryOrSet] = 1;
    report[p::trigger::SetValue] = lowByte(rate);
    return report;
}

MagneticReports::Frame MagneticReports::setAntiShake(int value)
{
    Frame report = trigger(p::trigger::AntiShake);
    report[p::trigger::QueryOrSet] = 1;
    report[p::trigger::SetValue] = lowByte(value);
    return report;
}

MagneticReports::Frame MagneticReports::calibrateKey(int row, int column)
{
    Frame report = trigger(p::trigger::CalibrateKey);
    report[p::trigger::Row] = lowByte(row);
    report[p::trigger::Column] = lowByte(column);
    return report;
}

MagneticReports::Frame MagneticReports::calibrateAll(bool stop)
{
    Frame report = trigger(p::trigger::CalibrateAll);
    // Starting sends 0 and stopping 1; calibratePressedKeys() takes the opposite sense and
    // switches selectors instead.
    report[p::trigger::QueryOrSet] = stop ? 1 : 0;
    return report;
}

MagneticReports::Frame MagneticReports::calibratePressedKeys(bool start)
{
    return trigger(start ? p::trigger::CalibratePressedStart : p::trigger::CalibratePressedStop);
}

std::vector<MagneticReports::Frame> MagneticReports::tablePackets(unsigned char command, const QByteArray &payload)
{
    std::vector<Frame> packets;
    const int perPacket = static_cast<int>(p::kPayloadSize);
    // Packets are numbered from 0, and an empty payload gives none. The last one declares just the
    // bytes it carries: if perPacket were 10, a payload of 25 would give lengths 10, 10 and 5.
    for (int offset = 0, packet = 0; offset < payload.size(); offset += perPacket, ++packet) {
        const int bytes = std::min(perPacket, payload.size() - offset);
        Frame report = frame(command, p::tables::Store, static_cast<unsigned char>(bytes));
        report[p::kPacketByte] = static_cast<unsigned char>(packet);
        std::copy(payload.cbegin() + offset, payload.cbegin() + offset + bytes, report.begin() + p::kPayloadStart);
        packets.push_back(report);
    }
    return packets;
}

std::vector<MagneticReports::Frame> MagneticReports::switchTypePackets(const QList<int> &typesByCell)
{
    // Sized in full up front, so a short list still sends the whole table; entries past kCells are
    // ignored.
    QByteArray payload(p::kCells, '\0');
    for (int cell = 0; cell < p::kCells && cell < typesByCell.size(); ++cell)
        payload[cell] = static_cast<char>(lowByte(typesByCell[cell]));
    return tablePackets(p::out::SwitchTypes, payload);
}

std::vector<MagneticReports::Frame> MagneticReports::deadZonePackets(const QList<QPair<int, int>> &zonesByCell)
{
    QByteArray payload(2 * p::kCells, '\0');
    for (int cell = 0; cell < p::kCells && cell < zonesByCell.size(); ++cell) {
        // Both values of a cell sit side by side: cell 3 fills bytes 6 and 7.
        payload[2 * cell] = static_cast<char>(lowByte(zonesByCell[cell].first));
        payload[2 * cell + 1] = static_cast<char>(lowByte(zonesByCell[cell].second));
    }
    return tablePackets(p::out::DeadZones, payload);
}

MagneticReports::Frame MagneticReports::snapTapStatusQuery()
{
    return frame(p::out::SnapTap, p::onboard::SnapTapStatusQuery, p::len::SnapTapOther);
}

MagneticReports::Frame MagneticReports::snapTapStatusSet(int status)
{
    Frame report = frame(p::out::SnapTap, p::onboard::SnapTapSwitch, p::len::SnapTapOther);
    // The status is the one payload byte written; the declared length matches the query's.
    report[p::kPayloadStart] = lowByte(status);
    return report;
}
