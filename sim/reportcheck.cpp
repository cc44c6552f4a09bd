/*
 * Tests a report against frame and value rules, each check stopping at its first violation and
 * returning a text that names the offending value or byte.
 */
#include "sim/reportcheck.h"

#include "tovrelprotocol.h"

namespace p = tovrel::protocol;

QString ReportCheck::frame(const Report &r, uint8_t length, std::size_t lastUsed)
{
    if (r[p::kReservedByte] != 0)
        return QStringLiteral("byte 3 is %1, not 0").arg(r[p::kReservedByte]);
    if (r.length() != length)
        return QStringLiteral("length byte %1, expected %2").arg(r.length()).arg(length);
    // Starts after `lastUsed`: with 7 the first byte tested is 8.
    for (std::size_t i = lastUsed + 1; i < p::kReportSize; ++i) {
        if (r[i] != 0)
            return QStringLiteral("byte %1 is %2 where 0 belongs").arg(i).arg(r[i]);
    }
    return {};
}

QString ReportCheck::oneOf(const char *what, int value, std::initializer_list<int> allowed)
{
    for (int candidate : allowed) {
        if (value == candidate)
            return {};
    }
    return QStringLiteral("%1 %2 is not allowed").arg(QLatin1String(what)).arg(value);
}

QString ReportCheck::atMost(const char *what, int value, int maximum)
{
    // Only the upper bound is tested; a negative value passes.
    return value <= maximum
               ? QString()
               : QStringLiteral("%1 %2 is above %3").arg(QLatin1String(what)).arg(value).arg(maximum);
}

QString ReportCheck::bitmap(const Report &r, std::size_t at)
{
    for (std::size_t c = 0; c < p::kBitmapSize; ++c) {
        // 0xC0 masks bits 6 and 7: 0x3F passes, 0x41 is refused for bit 6.
        if (r[at + c] & 0xC0)
            return QStringLiteral("key bitmap byte %1 has bits 6 or 7 set").arg(at + c);
    }
    return {};
}
