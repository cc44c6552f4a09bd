/*
 * Judges a command report by its own bytes and gives the reason when the model's keyboard does not
 * know the command. The constructor looks the model up once and keeps the results as flags, so a
 * check needs no further table lookup. From there refusal() picks the flag by command byte, and
 * triggerRefusal() decides trigger commands by their selector.
 */
#include "device/modelreportcheck.h"

#include "device/devicemodeltable.h"
#include "tovrelprotocol.h"

namespace p = tovrel::protocol;

ModelReportCheck::ModelReportCheck(const QString &modelId)
    : m_magnetic(deviceModelTable::isMagnetic(modelId))
    , m_snapTap(deviceModelTable::hasSnapTap(modelId))
    , m_switchTypes(deviceModelTable::hasSwitchTypes(modelId))
    , m_deadZones(deviceModelTable::hasDeadZones(modelId))
    , m_reportRate(deviceModelTable::hasReportRate(modelId))
    , m_sideLights(deviceModelTable::hasSideLights(modelId))
    , m_gamePad(deviceModelTable::hasGamePad(modelId))
{}

// Reads fixed byte positions without a length or null check, so the caller must pass a report that
// reaches past the selector and sub-command bytes.
QString ModelReportCheck::refusal(const unsigned char *report) const
{
    // The handshake and the serial query carry report id 0; their command bytes mean nothing below.
    if (report[p::kReportIdByte] != p::kReportId)
        return {};
    switch (report[p::kCommandByte]) {
    case p::out::Trigger:
        return triggerRefusal(report[p::trigger::Selector]);
    case p::out::AdvancedKey:
        return m_magnetic ? QString() : QStringLiteral("no magnetic switches");
    case p::out::SnapTap:
        return m_snapTap ? QString() : QStringLiteral("no SnapTap");
    case p::out::SwitchTypes:
        return m_switchTypes ? QString() : QStringLiteral("no switch types");
    case p::out::DeadZones:
        return m_deadZones ? QString() : QStringLiteral("no dead zones");
    case p::out::SideLight:
        // Every model answers the query (with no side-light modes); only a setting needs side lights.
        return m_sideLights || report[p::kSubCommandByte] == p::kLightQuery ? QString()
                                                                            : QStringLiteral("no side lights");
    // Only the game-pad sub-command depends on the model; other device commands pass everywhere.
    case p::out::Device:
        return m_gamePad || report[p::kSubCommandByte] != p::device::GamePad ? QString()
                                                                               : QStringLiteral("no game-pad mode");
    // An unlisted command passes, so a new model-dependent one needs its own case here.
    default:
        return {};
    }
}

QString ModelReportCheck::triggerRefusal(unsigned char selector) const
{
    if (!m_magnetic)
        return QStringLiteral("no magnetic switches");
    // Only magnetic models get this far, so a report-rate command needs both flags.
    if (selector == p::trigger::ReportRate && !m_reportRate)
        return QStringLiteral("no report-rate setting");
    return {};
}
