#pragma once

#include "tovrelprotocol.h"
#include "tovrelxml.h"

#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

// What the device page has not learned from the keyboard in use yet, and the user's changes that wait for
// it. A value sent to the keyboard is one it told for that key or one the user chose: the switch-type and
// dead-zone tables go out whole, so a change waits until the keyboard told the table; a key's trigger record
// goes out whole, so a change of a key not told yet waits for that key's answer. Each change is applied on
// top of what the keyboard then tells: the fields the user changed take the user's values, the others keep
// the keyboard's. The changes are also kept in a file of the keyboard's data folder as they are made (written
// once per batch), so that a change the program or the keyboard leaves behind is applied when the key is next
// told.
// A change that goes out (of a key told, or held until its key was told) is kept too until the keyboard took
// the report that carries it: the keyboard answers none of these reports, and one lost with a keyboard that
// left would otherwise leave the user's value in the store while the keyboard tells its own at the next
// opening. The file holds it as a held change, so it is applied on top of what the key tells then.
// Trigger values belong to a profile, the switch types and dead zones to the keyboard: a trigger change is
// held for the profile it was made under. The changes of the profile in use are the ones held; those of the
// other profiles wait in the file until their profile is in use again. A key whose own values the keyboard
// never told under a profile before another profile's values went over them is marked as having none under
// that profile: what the keyboard tells of it then is another profile's, not its own.
class DHeldKeyChanges
{
public:
    enum Table { SwitchTypes, DeadZones, TableCount };
    // What carries a change to the keyboard: the key's trigger record, or one of the whole tables.
    enum Carrier { TriggerRecord, SwitchTypeTable, DeadZoneTable };

    // The fields of a key's trigger record that one change of the user set.
    struct TriggerChoice
    {
        std::optional<bool> quick;
        std::optional<bool> separate;
        std::optional<int> press;
        std::optional<int> release;
        std::optional<int> quickPress;
        std::optional<int> quickRelease;

        bool isEmpty() const
        {
            return !quick && !separate && !press && !release && !quickPress && !quickRelease;
        }
        // Sets every value: the key's record follows from it alone.
        bool isWhole() const
        {
            return quick && separate && press && release && quickPress && quickRelease;
        }

        // The fields in which `chosen` differs from `before`, the values the page showed when the user made
        // it.
        static TriggerChoice between(const axisTriggerKeyData &before, const axisTriggerKeyData &chosen);
        // Every value of `record`.
        static TriggerChoice whole(const axisTriggerKeyData &record);
    };
    // A profile's trigger changes by cell, each key's in the order the user made them.
    using TriggerChanges = QMap<int, QVector<TriggerChoice>>;
    // What is held for one key.
    struct KeyChoices
    {
        // In the order the user made them.
        QVector<TriggerChoice> trigger;
        std::optional<int> switchType;
        // -1: that zone was not set.
        std::optional<QPair<int, int>> deadZones;

        bool isEmpty() const { return trigger.isEmpty() && !switchType && !deadZones; }
    };
    using Choices = std::array<KeyChoices, tovrel::protocol::kCells>;
    // The key code of each cell of the picture, 0 where it has no key.
    using KeyCodes = std::array<int, tovrel::protocol::kCells>;
    // What the file keeps.
    struct Kept
    {
        // The switch types and dead zones held, by cell (no trigger changes here).
        Choices tables{};
        // Trigger changes by profile.
        QMap<int, TriggerChanges> triggers;
        // By profile: the cells without values of their own under it.
        QMap<int, QSet<int>> notOwn;

        bool isEmpty() const;
    };

    // The changes made while one lives go to the file once, when the last batch ends.
    class Batch
    {
    public:
        explicit Batch(DHeldKeyChanges &held);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        DHeldKeyChanges &m_held;
    };

    // A new picture: nothing of it is known. The changes held for the keyboard before stay in its file.
    void forgetAll();
    // From now on the changes are kept in `path`, `profile` being the profile in use. The changes it holds
    // for the keys of the picture are held again, before those made since the picture was new; the number of
    // keys with changes held for the profile in use is returned. The profiles of `profiles` alone are kept:
    // what the file holds for another (deleted meanwhile) is dropped, told in the log.
    int keepInFile(const QString &path, const KeyCodes &keyCodes, int profile, const QSet<int> &profiles);

    // The profile whose trigger changes are held, 0 before the file is known.
    int profile() const { return m_profile; }
    // Another profile's values went to the keyboard: its trigger changes are held from now on, those of the
    // profile before wait for it in the file (unless `keepBefore` is false: that profile is gone, and so are
    // its changes, told in the log). Changes on their way go no further: they are in the store of their
    // profile, which the keyboard gets whole when that profile is in use again.
    void useProfile(int profile, bool keepBefore);
    // Under the profile in use, the key's own values are gone: what the keyboard tells of it is not its own.
    bool isNotOwn(int cell) const;
    void markNotOwn(int cell);
    // The profile in use holds values of its own for the key again (the user set them, the keyboard took its
    // defaults).
    void clearNotOwn(int cell);
    // The key's held trigger changes become one that sets every value, `shown` with them on top: its own
    // values are gone, so nothing is left for the changes to go on top of.
    void makeWhole(int cell, const axisTriggerKeyData &shown);
    bool hasWholeTriggerChange(int cell) const;

    bool isKnown(Table table) const { return m_known[table]; }
    // The keyboard told the whole table; the held changes of it are to be applied now.
    void learned(Table table) { m_known[table] = true; }
    // The keyboard's table changed under the page (a reset of it, another profile).
    void forget(Table table) { m_known[table] = false; }
    // The table is to be sent once it is known.
    void holdSend(Table table) { m_sendHeld[table] = true; }
    bool isSendHeld(Table table) const { return m_sendHeld[table]; }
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
    // The user's type where one is held, else `told`; the choice goes out with the table's next send. A held
    // type that is not one of `offered` (the keyboard's own types) is dropped, handed to `dropped`, and
    // `told` returned.
    int takeSwitchType(int cell, int told, const QList<int> &offered, std::optional<int> *dropped);

    // The user set a key's top or bottom dead zone (-1: that one not) while the table was not known.
    void chooseDeadZones(int cell, int top, int bottom);
    // The key's zones as the keyboard told them with the ones the user set in their place; the choice goes
    // out with the table's next send.
    QPair<int, int> takeDeadZones(int cell, QPair<int, int> told);
    // Every key's zones are set anew (a reset clears them): the choices held until now are dropped.
    void dropDeadZoneChoices();

    // A change of a key the keyboard told goes out with the next report of its carrier.
    void sendingTrigger(int cell, const TriggerChoice &choice);
    void sendingSwitchType(int cell, int type);
    void sendingDeadZones(int cell, int top, int bottom);
    // The changes waiting for a report of `carrier` went out with the report of `ticket`
    // (MainHidInterFace::writeCommand); 0: it could not be queued, and they wait for the key's next answer.
    void sentWith(Carrier carrier, quint64 ticket);
    // The changes waiting for a report of `carrier` do not go out after all (the store refused them).
    void notSent(Carrier carrier);
    // The keyboard took every report up to `ticket`: the changes they carried are its own now.
    void taken(quint64 ticket);

    // The user changed a key's trigger values before the keyboard told them.
    void changeTrigger(int cell, const TriggerChoice &choice);
    bool hasTriggerChange(int cell) const
    {
        return isCell(cell) && !m_choices[index(cell)].trigger.isEmpty();
    }
    bool hasTriggerChanges() const;
    // The key's record as the keyboard told it with the user's held changes on top, if any.
    std::optional<axisTriggerKeyData> triggerWithChanges(int cell, const axisTriggerKeyData &told) const;
    // The changes held for the key are in the store and go out with its next trigger record.
    void triggerChangesSending(int cell);
    // The key's values are set anew (another profile's were sent, the keyboard's defaults): a change held for
    // it is dropped, told in the log, and so is one still on its way, which the new values follow.
    void dropTriggerChange(int cell, const char *why);

    // `told` with `choice` on top: a mode switch the user made (quick trigger, separate press and release)
    // replaces the keyboard's, and each travel the user set takes the user's value; the others keep what the
    // keyboard told. Travels stay within minimum and maximum.
    static axisTriggerKeyData onTop(const axisTriggerKeyData &told, const TriggerChoice &choice,
                                    int minTravel, int maxTravel);
    void setTravelLimits(int minTravel, int maxTravel);

private:
    // Changes of one key on their way to the keyboard.
    struct Sending
    {
        int cell = 0;
        Carrier carrier = TriggerRecord;
        KeyChoices choices;
        // Queued with the report of `ticket` (0: the report could not be queued).
        bool queued = false;
        quint64 ticket = 0;
    };

    static std::size_t index(int cell) { return static_cast<std::size_t>(cell); }
    static bool isCell(int cell) { return cell >= 0 && cell < tovrel::protocol::kCells; }
    // `over`, made later, on top of `under`.
    static void addOnTop(KeyChoices &under, const KeyChoices &over);
    void addSending(int cell, Carrier carrier, const KeyChoices &choices);
    // Drops the changes on their way that `drop` names; true when there were some.
    bool dropSendingIf(const std::function<bool(const Sending &)> &drop);
    // What the file keeps: the changes on their way, with those still held on top.
    Choices keptChoices() const;
    // The choices changed: written to the file unless a batch is under way.
    void changed();
    void write();
    Kept kept() const;

    std::array<bool, TableCount> m_known{};
    std::array<bool, TableCount> m_sendHeld{};
    std::array<std::optional<int>, tovrel::protocol::kCells> m_toldSwitchTypes{};
    std::array<std::optional<QPair<int, int>>, tovrel::protocol::kCells> m_toldDeadZones{};
    Choices m_choices{};
    int m_profile = 0;
    // The trigger changes held for the profiles not in use.
    QMap<int, TriggerChanges> m_otherTriggers;
    QMap<int, QSet<int>> m_notOwn;
    // In the order they were sent.
    QVector<Sending> m_sending;
    QString m_path;
    KeyCodes m_keyCodes{};
    int m_batches = 0;
    bool m_unwritten = false;
    // Trigger changes dropped since the last write, told in one line.
    int m_dropped = 0;
    const char *m_dropReason = "";
    int m_minTravel = 0;
    int m_maxTravel = 0xFFFF;
};
