#include "ui/mainwidget/devicePage/dheldkeychanges.h"

#include <QtGlobal>
#include <algorithm>

namespace {
namespace t = tovrel::protocol::trigger;

bool isQuick(int mode)
{
    return mode == 12 || mode == 13;
}

bool isSeparate(int mode)
{
    return mode == 1 || mode == 13;
}

int modeOf(bool quick, bool separate)
{
    return quick ? (separate ? 13 : 12) : (separate ? 1 : 0);
}

bool isCell(int cell)
{
    return cell >= 0 && cell < tovrel::protocol::kCells;
}
} // namespace

void DHeldKeyChanges::forgetAll()
{
    m_known.fill(false);
    m_sendHeld.fill(false);
    m_toldSwitchTypes.fill(std::nullopt);
    m_toldDeadZones.fill(std::nullopt);
    m_switchTypes.fill(std::nullopt);
    m_deadZoneChoices.fill(std::nullopt);
    for (QVector<TriggerChange> &changes : m_trigger)
        changes.clear();
}

bool DHeldKeyChanges::takeHeldSend(Table table)
{
    const bool held = m_sendHeld[table];
    m_sendHeld[table] = false;
    return held;
}

bool DHeldKeyChanges::tellSwitchType(int cell, int type)
{
    if (!isCell(cell) || m_toldSwitchTypes[index(cell)] == type)
        return false;
    m_toldSwitchTypes[index(cell)] = type;
    return true;
}

int DHeldKeyChanges::toldSwitchType(int cell) const
{
    // 0: no switch, for a cell the keyboard never told.
    return isCell(cell) ? m_toldSwitchTypes[index(cell)].value_or(0) : 0;
}

bool DHeldKeyChanges::tellDeadZones(int cell, QPair<int, int> zones)
{
    if (!isCell(cell) || m_toldDeadZones[index(cell)] == zones)
        return false;
    m_toldDeadZones[index(cell)] = zones;
    return true;
}

QPair<int, int> DHeldKeyChanges::toldDeadZones(int cell) const
{
    return isCell(cell) ? m_toldDeadZones[index(cell)].value_or(QPair<int, int>(0, 0)) : QPair<int, int>(0, 0);
}

void DHeldKeyChanges::chooseSwitchType(int cell, int type)
{
    if (isCell(cell))
        m_switchTypes[index(cell)] = type;
}

int DHeldKeyChanges::takeSwitchType(int cell, int told)
{
    if (!isCell(cell) || !m_switchTypes[index(cell)])
        return told;
    const int chosen = *m_switchTypes[index(cell)];
    m_switchTypes[index(cell)].reset();
    return chosen;
}

void DHeldKeyChanges::chooseDeadZones(int cell, int top, int bottom)
{
    if (!isCell(cell))
        return;
    std::optional<QPair<int, int>> &choice = m_deadZoneChoices[index(cell)];
    const QPair<int, int> before = choice.value_or(QPair<int, int>(-1, -1));
    choice = QPair<int, int>(top >= 0 ? top : before.first, bottom >= 0 ? bottom : before.second);
}

QPair<int, int> DHeldKeyChanges::takeDeadZones(int cell, QPair<int, int> told)
{
    if (!isCell(cell) || !m_deadZoneChoices[index(cell)])
        return told;
    const QPair<int, int> choice = *m_deadZoneChoices[index(cell)];
    m_deadZoneChoices[index(cell)].reset();
    return {choice.first >= 0 ? choice.first : told.first, choice.second >= 0 ? choice.second : told.second};
}

void DHeldKeyChanges::changeTrigger(int cell, const TriggerChange &change)
{
    if (isCell(cell))
        m_trigger[index(cell)].append(change);
}

std::optional<axisTriggerKeyData> DHeldKeyChanges::takeTrigger(int cell, const axisTriggerKeyData &told)
{
    if (!isCell(cell) || m_trigger[index(cell)].isEmpty())
        return std::nullopt;
    axisTriggerKeyData record = told;
    for (const TriggerChange &change : qAsConst(m_trigger[index(cell)]))
        record = onTop(record, change, m_minTravel, m_maxTravel);
    m_trigger[index(cell)].clear();
    return record;
}

void DHeldKeyChanges::dropTriggerChange(int cell)
{
    if (isCell(cell))
        m_trigger[index(cell)].clear();
}

bool DHeldKeyChanges::hasTriggerChanges() const
{
    return std::any_of(m_trigger.cbegin(), m_trigger.cend(),
                       [](const QVector<TriggerChange> &changes) { return !changes.isEmpty(); });
}

axisTriggerKeyData DHeldKeyChanges::onTop(const axisTriggerKeyData &told, const TriggerChange &change, int minTravel,
                                          int maxTravel)
{
    const axisTriggerKeyData &before = change.before;
    const axisTriggerKeyData &chosen = change.chosen;
    axisTriggerKeyData record = told;
    const bool quick = isQuick(chosen.selMode) != isQuick(before.selMode) ? isQuick(chosen.selMode)
                                                                          : isQuick(told.selMode);
    const bool separate = isSeparate(chosen.selMode) != isSeparate(before.selMode) ? isSeparate(chosen.selMode)
                                                                                   : isSeparate(told.selMode);
    record.selMode = modeOf(quick, separate);
    // The page showed `before` for no key it knew (a key it knows takes the change at once): a value the user
    // set is the one the user saw, not a step from a value the key never had.
    const auto chosenOrTold = [](int toldValue, int beforeValue, int chosenValue, int least, int most) {
        return qBound(least, chosenValue != beforeValue ? chosenValue : toldValue, most);
    };
    record.strengthNum_L =
        chosenOrTold(told.strengthNum_L, before.strengthNum_L, chosen.strengthNum_L, minTravel, maxTravel);
    record.strengthNum_R =
        chosenOrTold(told.strengthNum_R, before.strengthNum_R, chosen.strengthNum_R, minTravel, maxTravel);
    record.strengthNum_QuickTrigger_L = chosenOrTold(told.strengthNum_QuickTrigger_L, before.strengthNum_QuickTrigger_L,
                                                     chosen.strengthNum_QuickTrigger_L, 1, maxTravel);
    record.strengthNum_QuickTrigger_R = chosenOrTold(told.strengthNum_QuickTrigger_R, before.strengthNum_QuickTrigger_R,
                                                     chosen.strengthNum_QuickTrigger_R, 1, maxTravel);
    // One travel and one sensitivity for press and release unless the key keeps them apart.
    if (!separate) {
        record.strengthNum_R = record.strengthNum_L;
        record.strengthNum_QuickTrigger_R = record.strengthNum_QuickTrigger_L;
    }
    return record;
}

void DHeldKeyChanges::setTravelLimits(int minTravel, int maxTravel)
{
    m_minTravel = minTravel;
    m_maxTravel = maxTravel > minTravel ? maxTravel : 0xFFFF;
}
