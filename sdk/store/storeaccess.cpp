#include "storeaccess.h"

namespace tovrel::store {

bool StoreAccess::changeProfile(const char *path, const char *profileIndex, const ProfileChange &change)
{
    const std::string index = StoreChecks::profileIndex(profileIndex);
    if (index.empty())
        return false;
    return write(path, [&](pugi::xml_node root) {
        const pugi::xml_node profile = StoreNodes::findProfile(root, index);
        if (!profile) {
            storeLog("%s has no profile %s; nothing was changed", path, index.c_str());
            return Change::Refused;
        }
        return change(profile);
    });
}

} // namespace tovrel::store
