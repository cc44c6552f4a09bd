#pragma once

// Constants and small helpers shared by the device page's source files.

#include "device/hidstructinfoall.h"
#include "tovrelprotocol.h"

#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <cstring>

namespace devicepagedetail {
inline const QString kCompanyLink = QStringLiteral("https://www.tovrel.example");
inline constexpr int kMagneticDeviceType = 4;
inline constexpr int kStatusOnlyDeviceType = 5;

// Edition codes of builds without lighting; this build's own edition is not one of them.
inline const char *const kNoLightingEditions[] = {"TVL-NL1", "TVL-NL2"};

// Product-id texts inside the HID path that announce game-pad modes 0, 1 and 2. No model of this build
// has a game pad; these ids are kept free for one.
inline const char *const kGamePadProductIds[] = {"1209-00a0", "1209-00a1", "1209-00a2"};

inline QString textOf(const char *field, std::size_t size)
{
    return QString::fromLocal8Bit(field, static_cast<int>(strnlen(field, size)));
}
#define FIELD_TEXT(record, field) textOf((record).field, sizeof((record).field))

// The first path (in ascending order) of `keys` that `other` does not hold; empty when there is none.
inline QString firstKeyMissingFrom(const QMap<QString, hidStructInfoAll> &keys, const QMap<QString, hidStructInfoAll> &other)
{
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        if (!other.contains(it.key()))
            return it.key();
    }
    return {};
}

// A trigger command (0x29) with its selector in place; the caller fills the rest.
inline std::array<unsigned char, tovrel::protocol::kReportSize> triggerReport(uint8_t selector)
{
    namespace p = tovrel::protocol;
    std::array<unsigned char, p::kReportSize> report{};
    report[p::kReportIdByte] = p::kReportId;
    report[p::kCommandByte] = p::out::Trigger;
    report[p::kLengthByte] = p::len::Trigger;
    report[p::trigger::Selector] = selector;
    return report;
}

inline int gamePadModeOf(const QString &hidPath)
{
    for (int mode = 0; mode < 3; ++mode) {
        if (hidPath.indexOf(QLatin1String(kGamePadProductIds[mode]), 0, Qt::CaseInsensitive) > 0)
            return mode;
    }
    return -1;
}
} // namespace devicepagedetail
