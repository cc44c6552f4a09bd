#pragma once

#include "storecache.h"
#include "storechecks.h"
#include "storelog.h"
#include "storenodes.h"

#include <string>

namespace tovrel::store {

// The two ways the profile-scoped calls reach a profile: read it (a null node when the index is bad or the
// profile is missing) or change it (refused with a log line when either is the case).
class StoreAccess
{
public:
    using Change = StoreCache::Change;
    using ProfileChange = std::function<Change(pugi::xml_node profile)>;

    template <typename Look>
    static auto readProfile(const char *path, const char *profileIndex, Look &&look)
        -> decltype(look(pugi::xml_node()))
    {
        const std::string index = StoreChecks::profileIndex(profileIndex);
        return StoreCache::instance().read(path, [&](pugi::xml_node root) {
            return look(index.empty() ? pugi::xml_node() : StoreNodes::findProfile(root, index));
        });
    }

    static bool changeProfile(const char *path, const char *profileIndex, const ProfileChange &change);
    static bool write(const char *path, const StoreCache::ChangeFunction &change)
    {
        return StoreCache::instance().write(path, change);
    }
};

} // namespace tovrel::store
