#pragma once

#include "tovrelprotocol.h"

#include <QtGlobal>
#include <array>

// When the user last changed each key's switch settings, on one clock with the questions the keyboard is
// asked about them. Both go to the keyboard through one queue in the order of this clock, so an answer to a
// question asked before a key's change tells the value the user has since replaced: it is not kept for that
// key, while the key's other answers and the other keys' are.
class DKeyChangeClock
{
public:
    enum Setting { Trigger, SwitchType, DeadZone, SettingCount };

    // The time of a question asked now.
    quint64 now() const { return m_now; }
    // The user changed the setting of one key, or of every key, now.
    void changed(Setting setting, int row, int column);
    void changedAll(Setting setting);
    // True when the setting of the key changed after a question asked at `askedAt`.
    bool changedSince(Setting setting, int row, int column, quint64 askedAt) const;

private:
    quint64 m_now = 0;
    std::array<std::array<quint64, tovrel::protocol::kCells>, SettingCount> m_changed{};
    std::array<quint64, SettingCount> m_changedAll{};
};
