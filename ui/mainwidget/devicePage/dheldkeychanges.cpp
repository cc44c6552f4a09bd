/*
 * Keeps the changes a user makes to keys before the keyboard has told those keys' values, and
 * carries them through to the keyboard. A change waits in m_choices, moves to m_sending when its
 * key's values are known, gets a ticket in sentWith() and is forgotten in taken(). Trigger changes
 * belong to a profile: those of the profile in use are in m_choices, the others in
 * m_otherTriggers, and useProfile() swaps them. Changes to what is kept end in changed(), which
 * writes the file at once or, inside a Batch, when the outermost one ends. Until keepInFile() has
 * named a file, everything stays in memory.
 */
#include "ui/mainwidget/devicePage/dheldkeychanges.h"

#include "ui/mainwidget/devicePage/dheldchoicefile.h"

#include <QtDebug>
#include <QtGlobal>
#include <algorithm>

namespace {
// A mode combines two switches: 0 is neither, 1 separate, 12 quick, 13 both. Splitting it lets the
// user's change to one switch leave the other as the keyboard tells it.
bool isQuick(int mode)
{
    return mode == 12 || mode == 13;
}

bool isSeparate(int mode)
{
    return mode == 1 || mode == 13;
}

// The reverse of isQuick() and isSeparate() for the four modes. Any other mode reads as neither
// switch and would come back as 0.
int modeOf(bool quick, bool separate)
{
    return quick ? (separate ? 13 : 12) : (separate ? 1 : 0);
}

// The zones the user set, `top` and `bottom` (-1: that one not) over those set before.
QPair<int, int> zonesOver(const std::optional<QPair<int, int>> &before, int top, int bottom)
{
    // Each side is merged by itself: (3, -1) held before and a new (-1, 5) give (3, 5). Passing -1
    // therefore cannot take back a side set earlier.
    const QPair<int, int> set = before.value_or(QPair<int, int>(-1, -1));
    return {top >= 0 ? top : set.first, bottom >= 0 ? bottom : set.second};
}

template <typename T>
std::optional<T> ifChanged(T before, T chosen)
{
    return chosen != before ? std::optional<T>(chosen) : std::nullopt;
}
} // namespace

// Records only what differs, so the rest can still come from the keyboard. Going from mode 12 to
// 13 with press raised from 100 to 120 sets `separate` and `press` and nothing else.
DHeldKeyChanges::TriggerChoice DHeldKeyChanges::TriggerChoice::between(const axisTriggerKeyData &before,
                                                                       const axisTriggerKeyData &chosen)
{
    TriggerChoice choice;
    choice.quick = ifChanged(isQuick(before.selMode), isQuick(chosen.selMode));
    choice.separate = ifChanged(isSeparate(before.selMode), isSeparate(chosen.selMode));
    choice.press = ifChanged(before.strengthNum_L, chosen.strengthNum_L);
    choice.release = ifChanged(before.strengthNum_R, chosen.strengthNum_R);
    choice.quickPress = ifChanged(before.strengthNum_QuickTrigger_L, chosen.strengthNum_QuickTrigger_L);
    choice.quickRelease = ifChanged(before.strengthNum_QuickTrigger_R, chosen.strengthNum_QuickTrigger_R);
    return choice;
}

// Sets every field, also those the user never touched, so that applying the choice no longer
// depends on what record lies beneath it.
DHeldKeyChanges::TriggerChoice DHeldKeyChanges::TriggerChoice::whole(const axisTriggerKeyData &record)
{
    TriggerChoice choice;
    choice.quick = isQuick(record.selMode);
    choice.separate = isSeparate(record.selMode);
    choice.press = record.strengthNum_L;
    choice.release = record.strengthNum_R;
    choice.quickPress = record.strengthNum_QuickTrigger_L;
    choice.quickRelease = record.strengthNum_QuickTrigger_R;
    return choice;
}

// Looks into the maps' values: a profile that is listed with nothing in it counts as empty, so the
// file can be removed.
bool DHeldKeyChanges::Kept::isEmpty() const
{
    const auto noChoice = [](const KeyChoices &held) { return held.isEmpty(); };
    const auto noTrigger = [](const TriggerChanges &changes) { return changes.isEmpty(); };
    const auto noCell = [](const QSet<int> &cells) { return cells.isEmpty(); };
    return std::all_of(tables.cbegin(), tables.cend(), noChoice) &&
           std::all_of(triggers.cbegin(), triggers.cend(), noTrigger) &&
           std::all_of(notOwn.cbegin(), notOwn.cend(), noCell);
}

DHeldKeyChanges::Batch::Batch(DHeldKeyChanges &held)
    : m_held(held)
{
    // A counter, not a flag, so batches may be nested when one method that opens one calls
    // another.
    ++m_held.m_batches;
}

DHeldKeyChanges::Batch::~Batch()
{
    if (--m_held.m_batches == 0 && m_held.m_unwritten)
        m_held.write();
}

// Starts over for another keyboard without writing, as the path is cleared too. The batch counter
// stays untouched, because Batch objects still alive will count it down.
void DHeldKeyChanges::forgetAll()
{
    m_known.fill(false);
    m_sendHeld.fill(false);
    m_toldSwitchTypes.fill(std::nullopt);
    m_toldDeadZones.fill(std::nullopt);
    // What is held now, and what was on its way, is in the file of the keyboard it was held for.
    m_choices.fill(KeyChoices());
    m_profile = 0;
    m_otherTriggers.clear();
    m_notOwn.clear();
    m_sending.clear();
    m_path.clear();
    m_keyCodes.fill(0);
    m_unwritten = false;
    m_dropped = 0;
}

// Merges the file's changes with those made since, and from then on keeps the result in that file.
// Returns the number of keys with something held, counting the trigger changes of the profile in
// use only. `profiles` must contain `profile` itself, or its stored trigger changes are dropped as
// those of a deleted one.
int DHeldKeyChanges::keepInFile(const QString &path, const KeyCodes &keyCodes, int profile,
                                const QSet<int> &profiles)
{
    Kept file = DHeldChoiceFile::read(path, keyCodes, profile);
    for (auto it = file.triggers.begin(); it != file.triggers.end();) {
        if (profiles.contains(it.key())) {
            ++it;
            continue;
        }
        qWarning() << "Held key changes: the trigger changes of" << it.value().size() << "keys held for profile"
                   << it.key() << "are dropped: the profile no longer exists";
        // erase() returns the next entry, so only the branch that keeps an entry advances the
        // iterator.
        it = file.triggers.erase(it);
    }
    for (auto it = file.notOwn.begin(); it != file.notOwn.end();)
        it = profiles.contains(it.key()) ? std::next(it) : file.notOwn.erase(it);
    // Changes set aside since the picture was new go on top of the file's.
    for (auto it = m_otherTriggers.cbegin(); it != m_otherTriggers.cend(); ++it) {
        for (auto cell = it.value().cbegin(); cell != it.value().cend(); ++cell)
            file.triggers[it.key()][cell.key()] += cell.value();
    }
    // take() removes the entry from the map that becomes m_otherTriggers. Left there, it would be
    // written again by kept() after the changes had been sent.
    const TriggerChanges inUse = file.triggers.take(profile);
    int keys = 0;
    for (std::size_t cell = 0; cell < file.tables.size(); ++cell) {
        KeyChoices &held = file.tables[cell];
        held.trigger = inUse.value(int(cell));
        // The file's changes are the older ones, so they lie beneath: press 100 from the file and
        // 150 from memory make the list 100, 150, and the last one applied wins.
        addOnTop(held, m_choices[cell]);
        // A table with a choice held goes out once the keyboard told it.
        if (held.switchType)
            m_sendHeld[SwitchTypes] = true;
        if (held.deadZones)
            m_sendHeld[DeadZones] = true;
        keys += held.isEmpty() ? 0 : 1;
    }
    m_choices = file.tables;
    m_profile = profile;
    m_otherTriggers = file.triggers;
    for (auto it = file.notOwn.cbegin(); it != file.notOwn.cend(); ++it)
        m_notOwn[it.key()] += it.value();
    m_path = path;
    m_keyCodes = keyCodes;
    // Comes after path and codes are set, so that the merged state goes to the new file.
    changed();
    return keys;
}

// Sets the trigger changes of the profile before aside, or drops them when `keepBefore` is false,
// and brings back those held for `profile`. Switch types and dead zones stay where they are, being
// the keyboard's and not a profile's.
void DHeldKeyChanges::useProfile(int profile, bool keepBefore)
{
    if (profile == m_profile)
        return;
    TriggerChanges before;
    for (int cell = 0; cell < tovrel::protocol::kCells; ++cell) {
        QVector<TriggerChoice> &trigger = m_choices[index(cell)].trigger;
        if (!trigger.isEmpty())
            before.insert(cell, trigger);
        trigger.clear();
    }
    if (!keepBefore) {
        if (!before.isEmpty())
            qDebug() << "Held key changes: the trigger changes of" << before.size() << "keys held for profile"
                     << m_profile << "are dropped with it";
        // The not-own marks go with the profile, so that a later profile with the same number does
        // not inherit them.
        m_notOwn.remove(m_profile);
    } else if (!before.isEmpty()) {
        qDebug() << "Held key changes: the trigger changes of" << before.size() << "keys wait until profile"
                 << m_profile << "is in use again";
        m_otherTriggers.insert(m_profile, before);
    }
    const TriggerChanges after = m_otherTriggers.take(profile);
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (isCell(it.key()))
            m_choices[index(it.key())].trigger = it.value();
    }
    if (!after.isEmpty())
        qDebug() << "Held key changes: the trigger changes of" << after.size() << "keys held for profile" << profile
                 << "are held again";
    // kept() lists whatever is on its way under the profile in use. Trigger entries left here
    // would be filed under the new profile once m_profile changes.
    dropSendingIf([](const Sending &sending) { return sending.carrier == TriggerRecord; });
    m_profile = profile;
    changed();
}

bool DHeldKeyChanges::isNotOwn(int cell) const
{
    return m_notOwn.value(m_profile).contains(cell);
}

void DHeldKeyChanges::markNotOwn(int cell)
{
    if (!isCell(cell) || isNotOwn(cell))
        return;
    m_notOwn[m_profile].insert(cell);
    changed();
}

void DHeldKeyChanges::clearNotOwn(int cell)
{
    if (!isNotOwn(cell))
        return;
    QSet<int> &cells = m_notOwn[m_profile];
    cells.remove(cell);
    // Removes the profile's entry with its last cell, so no empty sets pile up.
    if (cells.isEmpty())
        m_notOwn.remove(m_profile);
    changed();
}

// Freezes what the page shows, with the held changes applied, into one complete choice. A key
// without a held change is left alone.
void DHeldKeyChanges::makeWhole(int cell, const axisTriggerKeyData &shown)
{
    const std::optional<axisTriggerKeyData> record = triggerWithChanges(cell, shown);
    if (!record)
        return;
    m_choices[index(cell)].trigger = {TriggerChoice::whole(*record)};
    changed();
}

// One whole choice anywhere in the list is enough: those after it only replace single fields, so
// the result does not depend on the record beneath.
bool DHeldKeyChanges::hasWholeTriggerChange(int cell) const
{
    if (!hasTriggerChange(cell))
        return false;
    const QVector<TriggerChoice> &trigger = m_choices[index(cell)].trigger;
    return std::any_of(trigger.cbegin(), trigger.cend(), [](const TriggerChoice &choice) { return choice.isWhole(); });
}

// Trigger choices are appended and not merged, as each is applied in turn later. A newer switch
// type replaces the older one, and dead zones merge side by side.
void DHeldKeyChanges::addOnTop(KeyChoices &under, const KeyChoices &over)
{
    under.trigger += over.trigger;
    if (over.switchType)
        under.switchType = over.switchType;
    if (over.deadZones)
        under.deadZones = zonesOver(under.deadZones, over.deadZones->first, over.deadZones->second);
}

DHeldKeyChanges::Choices DHeldKeyChanges::keptChoices() const
{
    Choices kept{};
    // What is on its way was chosen before what is still held, so it goes in first. It stays in
    // the file until taken() confirms it, and is held again if the program ends before that.
    for (const Sending &sending : m_sending)
        addOnTop(kept[index(sending.cell)], sending.choices);
    for (std::size_t cell = 0; cell < kept.size(); ++cell)
        addOnTop(kept[cell], m_choices[cell]);
    return kept;
}

DHeldKeyChanges::Kept DHeldKeyChanges::kept() const
{
    Kept kept;
    kept.tables = keptChoices();
    TriggerChanges inUse;
    // Splits the merged choices for the file: trigger changes move to the list of the profile in
    // use, and the tables keep only what belongs to the keyboard.
    for (std::size_t cell = 0; cell < kept.tables.size(); ++cell) {
        QVector<TriggerChoice> &trigger = kept.tables[cell].trigger;
        if (!trigger.isEmpty())
            inUse.insert(int(cell), trigger);
        trigger.clear();
    }
    kept.triggers = m_otherTriggers;
    if (!inUse.isEmpty())
        kept.triggers.insert(m_profile, inUse);
    kept.notOwn = m_notOwn;
    return kept;
}

void DHeldKeyChanges::changed()
{
    m_unwritten = true;
    if (m_batches == 0)
        write();
}

// The flag is cleared first and not set again on failure, so the next change is what leads to
// another try.
void DHeldKeyChanges::write()
{
    m_unwritten = false;
    if (m_dropped > 0)
        qDebug() << "Held key changes: the trigger changes of" << m_dropped
                 << "keys waiting for the keyboard's values are dropped:" << m_dropReason;
    m_dropped = 0;
    // Before keepInFile() and after forgetAll() there is no file to write to.
    if (m_path.isEmpty())
        return;
    if (!DHeldChoiceFile::write(m_path, kept(), m_keyCodes))
        qWarning()
            << "Held key changes: the file" << m_path
            << "could not be written; the changes waiting for the keyboard's values are kept until the "
               "program ends";
}

// Answers true once for each time it was set, so the held choices start only one sending of the
// table.
bool DHeldKeyChanges::takeHeldSend(Table table)
{
    const bool held = m_sendHeld[table];
    m_sendHeld[table] = false;
    return held;
}

bool DHeldKeyChanges::tellSwitchType(int cell, int type)
{
    // An empty optional equals no value, so the first telling counts as news even when the type is
    // 0.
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
    if (!isCell(cell))
        return;
    m_choices[index(cell)].switchType = type;
    changed();
}

// Returns the type the key should have: the user's choice if one is held, otherwise `told`. With 2
// told and 5 chosen, the result is 5 if `offered` has it; if not, it is 2 and `dropped` receives
// 5.
int DHeldKeyChanges::takeSwitchType(int cell, int told, const QList<int> &offered, std::optional<int> *dropped)
{
    if (!isCell(cell) || !m_choices[index(cell)].switchType)
        return told;
    const int chosen = *m_choices[index(cell)].switchType;
    m_choices[index(cell)].switchType.reset();
    // Only a file edited by hand, or one of another model's keyboard, holds a type this keyboard lacks.
    if (!offered.contains(chosen)) {
        if (dropped)
            *dropped = chosen;
        changed();
        return told;
    }
    // The choice moves from held to on its way and so stays in the file until the keyboard has
    // taken the table.
    sendingSwitchType(cell, chosen);
    return chosen;
}

void DHeldKeyChanges::chooseDeadZones(int cell, int top, int bottom)
{
    if (!isCell(cell))
        return;
    std::optional<QPair<int, int>> &choice = m_choices[index(cell)].deadZones;
    choice = zonesOver(choice, top, bottom);
    changed();
}

QPair<int, int> DHeldKeyChanges::takeDeadZones(int cell, QPair<int, int> told)
{
    if (!isCell(cell) || !m_choices[index(cell)].deadZones)
        return told;
    const QPair<int, int> choice = *m_choices[index(cell)].deadZones;
    m_choices[index(cell)].deadZones.reset();
    // Only the sides the user set are noted as on their way; the told value of the other side is
    // no choice of the user's.
    sendingDeadZones(cell, choice.first, choice.second);
    // With (10, 20) told and (-1, 5) chosen, the key gets (10, 5).
    return {choice.first >= 0 ? choice.first : told.first, choice.second >= 0 ? choice.second : told.second};
}

// Drops both the choices still held and those on their way, since either would otherwise come back
// from the file after the reset. The file is written only if there was something to drop.
void DHeldKeyChanges::dropDeadZoneChoices()
{
    int dropped = 0;
    for (KeyChoices &held : m_choices) {
        dropped += held.deadZones ? 1 : 0;
        held.deadZones.reset();
    }
    // The reset's table follows the one on its way.
    const bool wereSending =
        dropSendingIf([](const Sending &sending) { return sending.carrier == DeadZoneTable; });
    if (dropped > 0)
        qDebug() << "Held key changes: the dead zones set for" << dropped
                 << "keys before the keyboard told them give way to the reset's";
    if (dropped > 0 || wereSending)
        changed();
}

void DHeldKeyChanges::sendingTrigger(int cell, const TriggerChoice &choice)
{
    if (choice.isEmpty())
        return;
    KeyChoices choices;
    choices.trigger.append(choice);
    addSending(cell, TriggerRecord, choices);
}

void DHeldKeyChanges::sendingSwitchType(int cell, int type)
{
    KeyChoices choices;
    choices.switchType = type;
    addSending(cell, SwitchTypeTable, choices);
}

void DHeldKeyChanges::sendingDeadZones(int cell, int top, int bottom)
{
    if (top < 0 && bottom < 0)
        return;
    KeyChoices choices;
    choices.deadZones = QPair<int, int>(top, bottom);
    addSending(cell, DeadZoneTable, choices);
}

void DHeldKeyChanges::addSending(int cell, Carrier carrier, const KeyChoices &choices)
{
    if (!isCell(cell) || choices.isEmpty())
        return;
    Sending sending;
    sending.cell = cell;
    sending.carrier = carrier;
    sending.choices = choices;
    m_sending.append(sending);
    changed();
}

// Returns whether anything was removed and leaves calling changed() to the caller, which may have
// more to alter before the file is written.
bool DHeldKeyChanges::dropSendingIf(const std::function<bool(const Sending &)> &drop)
{
    const int before = m_sending.size();
    m_sending.erase(std::remove_if(m_sending.begin(), m_sending.end(), drop), m_sending.end());
    return m_sending.size() != before;
}

// Gives the ticket to all entries of the carrier that have none yet, so it must follow the sending
// calls it covers. No write is needed: the file holds the choices, not the tickets.
void DHeldKeyChanges::sentWith(Carrier carrier, quint64 ticket)
{
    for (Sending &sending : m_sending) {
        if (sending.carrier == carrier && !sending.queued) {
            sending.queued = true;
            sending.ticket = ticket;
        }
    }
}

// The counterpart of sentWith() for a report that was not queued: entries that already have a
// ticket belong to an earlier report and stay.
void DHeldKeyChanges::notSent(Carrier carrier)
{
    if (dropSendingIf(
            [carrier](const Sending &sending) { return sending.carrier == carrier && !sending.queued; }))
        changed();
}

void DHeldKeyChanges::taken(quint64 ticket)
{
    if (dropSendingIf([ticket](const Sending &sending) {
            // Tickets confirm everything up to them: 7 removes the entries with 5, 6 and 7 and
            // leaves 8. Ticket 0 is never confirmed this way.
            return sending.queued && sending.ticket != 0 && sending.ticket <= ticket;
        }))
        changed();
}

void DHeldKeyChanges::changeTrigger(int cell, const TriggerChoice &choice)
{
    if (!isCell(cell))
        return;
    m_choices[index(cell)].trigger.append(choice);
    changed();
}

bool DHeldKeyChanges::hasTriggerChanges() const
{
    return std::any_of(m_choices.cbegin(), m_choices.cend(),
                       [](const KeyChoices &held) { return !held.trigger.isEmpty(); });
}

// Gives the record the key should have, without using up the changes. They are held until
// triggerChangesSending() is called, so a caller that cannot send may try again later.
std::optional<axisTriggerKeyData> DHeldKeyChanges::triggerWithChanges(int cell,
                                                                      const axisTriggerKeyData &told) const
{
    if (!hasTriggerChange(cell))
        return std::nullopt;
    axisTriggerKeyData record = told;
    // Oldest first, each on the result of the one before, so a later choice overrides only the
    // fields it sets.
    for (const TriggerChoice &choice : m_choices[index(cell)].trigger)
        record = onTop(record, choice, m_minTravel, m_maxTravel);
    return record;
}

void DHeldKeyChanges::triggerChangesSending(int cell)
{
    if (!hasTriggerChange(cell))
        return;
    KeyChoices choices;
    // The swap empties the held list and hands it over in its order, so the choices are never in
    // both places.
    choices.trigger.swap(m_choices[index(cell)].trigger);
    addSending(cell, TriggerRecord, choices);
}

// Drops the key's changes wherever they are, held or on their way. Only held ones are counted for
// the log; within a batch that count is logged as one line with the last reason given.
void DHeldKeyChanges::dropTriggerChange(int cell, const char *why)
{
    const bool wasSending = dropSendingIf(
        [cell](const Sending &sending) { return sending.carrier == TriggerRecord && sending.cell == cell; });
    if (!hasTriggerChange(cell)) {
        if (wasSending)
            changed();
        return;
    }
    m_choices[index(cell)].trigger.clear();
    ++m_dropped;
    m_dropReason = why;
    changed();
}

axisTriggerKeyData DHeldKeyChanges::onTop(const axisTriggerKeyData &told, const TriggerChoice &choice,
                                          int minTravel, int maxTravel)
{
    axisTriggerKeyData record = told;
    const bool quick = choice.quick.value_or(isQuick(told.selMode));
    const bool separate = choice.separate.value_or(isSeparate(told.selMode));
    // Each switch comes from the choice or else from the told mode: told 1 with only `quick` set
    // to true gives 13.
    record.selMode = modeOf(quick, separate);
    // The page showed values of no key it knew (a key it knows takes the change at once): a value the user
    // set is the one the user saw, not a step from a value the key never had.
    record.strengthNum_L = qBound(minTravel, choice.press.value_or(told.strengthNum_L), maxTravel);
    record.strengthNum_R = qBound(minTravel, choice.release.value_or(told.strengthNum_R), maxTravel);
    // Sensitivities may go down to 1, below the shortest travel. With limits of 10 and 400, a
    // press of 5 is raised to 10 while a quickPress of 5 stays.
    record.strengthNum_QuickTrigger_L =
        qBound(1, choice.quickPress.value_or(told.strengthNum_QuickTrigger_L), maxTravel);
    record.strengthNum_QuickTrigger_R =
        qBound(1, choice.quickRelease.value_or(told.strengthNum_QuickTrigger_R), maxTravel);
    // One travel and one sensitivity for press and release unless the key keeps them apart.
    if (!separate) {
        // Comes after the bounds, so the copied value is within them too. A press of 150 over a
        // told release of 200 gives 150 for both, and a release the user set gives way as well.
        record.strengthNum_R = record.strengthNum_L;
        record.strengthNum_QuickTrigger_R = record.strengthNum_QuickTrigger_L;
    }
    return record;
}

void DHeldKeyChanges::setTravelLimits(int minTravel, int maxTravel)
{
    m_minTravel = minTravel;
    // A longest travel not above the shortest is no usable range, so the largest two-byte value
    // stands in: (10, 0) gives 10 to 65535. Held choices are not altered; the limits apply when
    // triggerWithChanges() builds a record.
    m_maxTravel = maxTravel > minTravel ? maxTravel : 0xFFFF;
}
