#pragma once

// Constants and small helpers shared by the device page's source files.

#include "device/devicemodeltable.h"
#include "device/hidstructinfoall.h"
#include "tovrelhid.h"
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
// The page stack's index of the trigger page.
inline constexpr int kTriggerPageIndex = 4;

// Edition codes of builds without lighting; this build's own edition is not one of them.
inline const char *const kNoLightingEditions[] = {"TVL-NL1", "TVL-NL2"};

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

// The game-pad mode of an attached keyboard: a game-pad keyboard announces one product id per mode. A
// hidraw path carries no ids, so they are asked of the device library; -1 for every other keyboard.
inline int gamePadModeOf(const hidStructInfoAll &record)
{
    hidInfoStu info{};
    firmwareInfoStu firmware{};
    const QString model = FIELD_TEXT(record, hidName);
    if (!deviceModelTable::hasGamePad(model) || !CTovrelHid_GetHidAndFirmwareInfoStu(record.hidPath, &info, &firmware))
        return -1;
    return deviceModelTable::gamePadMode(model, static_cast<quint16>(info.productId));
}
} // namespace devicepagedetail
