/*
 * Confines a change to one profile: the index is checked before the cache is touched, and the
 * profile is looked up inside the cache's locked write, where a null node refuses the change.
 */
#include "storeaccess.h"

namespace tovrel::store {

bool StoreAccess::changeProfile(const char *path, const char *profileIndex, const ProfileChange &change)
{
    const std::string index = StoreChecks::profileIndex(profileIndex);
    if (index.empty())
        return false;
    const auto findProfile = [&](pugi::xml_node root) {
        const pugi::xml_node profile = StoreNodes::findProfile(root, index);
        if (!profile)
            storeLog("%s has no profile %s; nothing was changed", path, index.c_str());
        return profile;
    };
    return StoreCache::instance().writePart(path, findProfile, change);
}

} // namespace tovrel::store
