#pragma once

#include "tovrelstorelimits.h"
#include "tovrelxml.h"

#include <QList>
#include <QSet>
#include <QString>

class keyboardButCustom;

// The trigger store of a magnetic-switch keyboard: one node "TriggerData<n>" per profile, one record per
// key of the picture.
class DTriggerStore
{
public:
    static constexpr int FirstProfile = 1;
    static constexpr int LastProfile = 10;
    static_assert(LastProfile <= tovrel::storelimits::profiles, "the store's read bound counts fewer profiles");

    explicit DTriggerStore(const QString &path);

    // A record that can go to the keyboard as it stands: a key of the matrix, a trigger mode (the mode is the
    // report's selector, so any other value would be another command), travels of 16 bits.
    static bool isUsable(const axisTriggerKeyData &record);

    // One record per key with a code: mode 0, both travels half the maximum travel, quick trigger 1.
    static QList<axisTriggerKeyData> defaultRecords(const QList<keyboardButCustom *> &keys, int maxTravel);

    // Creates the file with the nodes of profiles 1 to 10; the nodes of `filledProfiles` other than
    // `currentProfile` get `defaults` (the current one is filled from the keyboard's own values).
    void create(const QSet<int> &filledProfiles, int currentProfile, const QList<axisTriggerKeyData> &defaults);

    // Puts the keyboard's answers into the profile's node, in one write of the file. The records of keys that
    // did not answer stay as they were, unless they are not usable (logged); with no answer at all the node
    // is left untouched. Returns 0, or the system's error number when the file could not be written (-1 when
    // unknown); it then holds what it held before.
    // `forget` (rows and columns) are keys whose stored records no longer tell what the keyboard holds (it
    // took its defaults) and that did not answer: their records are removed.
    int replaceWithAnswers(int profile, const QList<axisTriggerKeyData> &answers,
                           const QList<QPair<int, int>> &forget = {});

    QList<axisTriggerKeyData> records(int profile) const;
    // True when the profile's node holds `record` for its key as it stands.
    bool holds(int profile, const axisTriggerKeyData &record) const;

    // True when the store holds the node of at least one profile of 1 to 10; a file cut short or not a
    // store at all holds none.
    bool isReadable() const;

private:
    void store(int profile, const QList<axisTriggerKeyData> &records);
    static bool sameRecords(const QList<axisTriggerKeyData> &a, const QList<axisTriggerKeyData> &b);

    QByteArray m_path;
};
