// The SnapTap editor's status query and switch, sent to the keyboard in use.

#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "device/mainhidinterface.h"
#include "tovrelprotocol.h"

#include <QtDebug>
#include <array>

namespace p = tovrel::protocol;

namespace {
// The empty braces zero the whole report first, so any byte not set below goes out as 0 instead of
// as leftover stack contents. Both callers share this layout and differ only in sub-command and
// value.
std::array<unsigned char, p::kReportSize> snapTapStatusReport(uint8_t subCommand, uint8_t value)
{
    std::array<unsigned char, p::kReportSize> report{};
    report[p::kReportIdByte] = p::kReportId;
    report[p::kCommandByte] = p::out::SnapTap;
    report[p::kSubCommandByte] = subCommand;
    report[p::kLengthByte] = p::len::SnapTapOther;
    report[p::kPayloadStart] = value;
    return report;
}
} // namespace

void DDevicePage::onQuerySnaptapBindingKeyStatus()
{
    if (!m_currentHidInterface)
        return;
    // The query has no value to carry, so its payload byte is 0.
    const auto report = snapTapStatusReport(p::onboard::SnapTapStatusQuery, 0);
    if (m_currentHidInterface->hidApi_Write(report.data()) < 0)
        qWarning() << "USB serial port [Query Snaptap Binding Key Status] Failed ... 10";
}

void DDevicePage::onSetSnaptapBindingKeyStatus(int statusNum)
{
    if (!m_currentHidInterface)
        return;
    // Only the low byte travels: 1 goes out as 1, but 256 would go out as 0 and -1 as 255.
    const auto report = snapTapStatusReport(p::onboard::SnapTapSwitch, static_cast<uint8_t>(statusNum & 0xFF));
    // A negative result means the write failed; it is only logged, with no retry and no word to
    // the caller.
    if (m_currentHidInterface->hidApi_Write(report.data()) < 0)
        qWarning() << "USB serial port [Set Snaptap Binding Key Status] Failed ... 10";
}
