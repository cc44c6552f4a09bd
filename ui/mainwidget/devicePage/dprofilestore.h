#pragma once

#include "tovrelstorelimits.h"
#include "tovrelxml.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

// The profile operations of one layer's profile file: listing, numbering, create, delete, rename,
// export, import and restore. Every operation reports Ok only when the store accepted each of its
// changes; the caller turns the outcome into the user's message.
class DProfileStore
{
public:
    static constexpr int MaxProfiles = 10;
    static_assert(MaxProfiles <= tovrel::storelimits::profiles, "the store's read bound counts fewer profiles");
    // Export paths are handed to the store in buffers of this size, terminator included.
    static constexpr int PathBufferSize = 256;

    enum class Outcome { Ok, Full, NumberTaken, LastProfile, NotFound, EmptyName, Unsafe, StoreFailed };

    explicit DProfileStore(const QByteArray &profilePath);

    std::vector<profileNodeItem> nodes() const;
    QList<int> numbers() const;
    bool contains(int number) const;
    // One more than the last profile in the store's order; 2 when the store lists none.
    static int nextNumber(const std::vector<profileNodeItem> &nodes);
    // "Profile<n>" in the Default layer, "ProfileFN<n>" in the FN layer.
    static QByteArray defaultName(int layer, int number);
    // A file name for the profile's export that cannot leave the chosen folder.
    static QString exportFileName(const QString &profileName, int number);

    Outcome create(int layer, int *created);
    // Removes `current`; the first remaining profile becomes the one in use (`nowCurrent`).
    Outcome remove(int current, int *nowCurrent);
    Outcome name(int number, QString *name) const;
    Outcome rename(int number, const QString &name);
    Outcome setCurrent(int number);
    Outcome exportTo(const QString &folder, int number, QString *file) const;
    Outcome importFrom(const QString &file);
    // Empties the profile: the same number and name, nothing else.
    Outcome restore(int number);

private:
    QByteArray m_path;
};
