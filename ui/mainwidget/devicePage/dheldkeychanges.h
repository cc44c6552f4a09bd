#pragma once

#include "tovrelprotocol.h"
#include "tovrelxml.h"

#include <QPair>
#include <QVector>
#include <array>
#include <optional>

// What the device page has not learned from the keyboard in use yet, and the user's changes that wait for
// it. A value sent to the keyboard is one it told for that key or one the user chose: the switch-type and
// dead-zone tables go out whole, so a change waits until the keyboard told the table; a key's trigger record
// goes out whole, so a change of a key not told yet waits for that key's answer. Each change is applied on
// top of what the keyboard then tells: the fields the user changed take the user's values, the others keep the
// keyboard's.
class DHeldKeyChanges
{
public:
    enum Table { SwitchTypes, DeadZones, TableCount };

    // A change of a trigger record: the values the page showed before it and the ones the user chose.
    struct TriggerChange
    {
        axisTriggerKeyData before;
        axisTriggerKeyData chosen;
    };

    // A new picture: nothing of it is known.
    void forgetAll();

    bool isKnown(Table table) const { return m_known[table]; }
    // The keyboard told the whole table; the held changes of it are to be applied now.
    void learned(Table table) { m_known[table] = true; }
    // The keyboard's table changed under the page (a reset of it, another profile).
    void forget(Table table) { m_known[table] = false; }
    // The table is to be sent once it is known.
    void holdSend(Table table) { m_sendHeld[table] = true; }
    bool takeHeldSend(Table table);

    // What the keyboard last told of a cell, also a value the page cannot show (a switch type it did not
    // list, a dead zone out of range): a key the user did not change goes back to it as told. True when it
    // differs from what it told before.
    bool tellSwitchType(int cell, int type);
    int toldSwitchType(int cell) const;
    bool tellDeadZones(int cell, QPair<int, int> zones);
    QPair<int, int> toldDeadZones(int cell) const;

    // The user chose a key's switch type while the table was not known.
    void chooseSwitchType(int cell, int type);
    // The user's type where one is held, else `told`; the choice is used up.
    int takeSwitchType(int cell, int told);

    // The user set a key's top or bottom dead zone (-1: that one not) while the table was not known.
    void chooseDeadZones(int cell, int top, int bottom);
    // The key's zones as the keyboard told them with the ones the user set in their place; used up.
    QPair<int, int> takeDeadZones(int cell, QPair<int, int> told);
    // Every key's zones are set anew (a reset clears them): the choices held until now are dropped.
    void dropDeadZoneChoices() { m_deadZoneChoices.fill(std::nullopt); }

    // The user changed a key's trigger values before the keyboard told them.
    void changeTrigger(int cell, const TriggerChange &change);
    bool hasTriggerChange(int cell) const { return !m_trigger[index(cell)].isEmpty(); }
    // The key's record as the keyboard told it with the user's held changes on top, if any; they are used up.
    std::optional<axisTriggerKeyData> takeTrigger(int cell, const axisTriggerKeyData &told);
    bool hasTriggerChanges() const;
    // The key's values are set anew (another profile's were sent): a change held for it is dropped.
    void dropTriggerChange(int cell);

    // `told` with `change` on top: a mode switch the user made (quick trigger, separate press and release)
    // replaces the keyboard's, each travel moves by as much as the user moved it. Travels stay within
    // minimum and maximum.
    static axisTriggerKeyData onTop(const axisTriggerKeyData &told, const TriggerChange &change, int minTravel,
                                    int maxTravel);
    void setTravelLimits(int minTravel, int maxTravel);

private:
    static std::size_t index(int cell) { return static_cast<std::size_t>(cell); }

    std::array<bool, TableCount> m_known{};
    std::array<bool, TableCount> m_sendHeld{};
    std::array<std::optional<int>, tovrel::protocol::kCells> m_toldSwitchTypes{};
    std::array<std::optional<QPair<int, int>>, tovrel::protocol::kCells> m_toldDeadZones{};
    std::array<std::optional<int>, tovrel::protocol::kCells> m_switchTypes{};
    std::array<std::optional<QPair<int, int>>, tovrel::protocol::kCells> m_deadZoneChoices{};
    // In the order the user made them.
    std::array<QVector<TriggerChange>, tovrel::protocol::kCells> m_trigger{};
    int m_minTravel = 0;
    int m_maxTravel = 0xFFFF;
};
