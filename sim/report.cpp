/*
 * Builds and takes apart the 64-byte reports of the virtual keyboard, with 16-bit numbers stored
 * high byte first.
 */
#include "sim/report.h"

#include <cstring>

Report Report::input(uint8_t kind, uint8_t sub)
{
    Report report;
    report[0] = 0x01;
    report[1] = kind;
    report[2] = sub;
    return report;
}

bool Report::fromBytes(const QByteArray &bytes, Report *report)
{
    // On a wrong size `report` keeps its old content.
    if (bytes.size() != 64)
        return false;
    std::memcpy(report->m_bytes.data(), bytes.constData(), 64);
    return true;
}

bool Report::isZero(std::size_t from, std::size_t to) const
{
    // `to` is included and may lie past the last byte.
    for (std::size_t i = from; i <= to && i < m_bytes.size(); ++i) {
        if (m_bytes[i] != 0)
            return false;
    }
    return true;
}

void Report::put16HighFirst(std::size_t at, int value)
{
    // 1800 is 0x0708 and is stored as 0x07, 0x08; bits above the lowest 16 are lost.
    m_bytes[at] = static_cast<uint8_t>((value >> 8) & 0xFF);
    m_bytes[at + 1] = static_cast<uint8_t>(value & 0xFF);
}

int Report::get16HighFirst(std::size_t at) const
{
    return (m_bytes[at] << 8) | m_bytes[at + 1];
}

void Report::setBytes(std::size_t at, const QByteArray &bytes)
{
    // Bytes past the end are cut off: 10 bytes at 60 store 4. `at` must not exceed 64, as the
    // subtraction is unsigned.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), m_bytes.size() - at);
    std::memcpy(m_bytes.data() + at, bytes.constData(), n);
}

QByteArray Report::bytes(std::size_t at, std::size_t count) const
{
    // Copies without clipping, so at + count must stay within 64.
    return QByteArray(reinterpret_cast<const char *>(m_bytes.data() + at), static_cast<int>(count));
}

QByteArray Report::toByteArray() const
{
    return QByteArray(reinterpret_cast<const char *>(m_bytes.data()), 64);
}

QByteArray Report::toHex() const
{
    return toByteArray().toHex();
}
