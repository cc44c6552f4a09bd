// Store files and the profiles of a profile file.

#include "storeaccess.h"
#include "storetext.h"
#include "tovrelxml.h"

using namespace tovrel::store;
using Change = StoreCache::Change;
using N = StoreNodes;

namespace {
// One byte of the field is kept for the terminating zero, so an accepted name fits profileNodeInfo
// whole.
constexpr std::size_t profileNameMaxBytes = sizeof(profileNodeInfo::name) - 1;
} // namespace

int CTovrelXML_Init()
{
    return 0;
}

int CTovrelXML_GetLastWriteError()
{
    return StoreFile::lastWriteError();
}

int CTovrelXML_GetReadError(const char *path)
{
    return StoreCache::instance().readError(path);
}

bool CTovrelXML_CreateXMLFile(const char *path)
{
    return StoreCache::instance().recreate(path);
}

int CTovrelXML_GetCreateXMLFileProfileIndex(const char *path)
{
    return StoreCache::instance().read(path, [](pugi::xml_node root) {
        long long index = 0;
        // A missing attribute arrives as an empty text and, like any text that does not parse
        // within 1 to 99999, gives -1.
        if (!StoreText::parseInteger(root.attribute("currentProfile").value(), 1, 99999, index))
            return -1;
        return static_cast<int>(index);
    });
}

bool CTovrelXML_ModifyXMLFileProfileIndex(const char *path, int profileIndex)
{
    // The same range as in CTovrelXML_GetCreateXMLFileProfileIndex, so that an index written here
    // can be read back; widening one means widening the other.
    if (profileIndex < 1 || profileIndex > 99999) {
        storeLog("refused current profile %d for %s", profileIndex, path ? path : "(null)");
        return false;
    }
    return StoreAccess::write(path, [&](pugi::xml_node root) {
        // A missing attribute reads as 0, which is below the accepted range, so the first index
        // set on a file is not mistaken for an unchanged one.
        if (root.attribute("currentProfile").as_int() == profileIndex)
            return Change::None;
        N::set(root, "currentProfile", profileIndex);
        // Only an attribute of the root changes here and no profile is touched, hence a result
        // different from the Made of the other edits.
        return Change::MadeOnRootOnly;
    });
}

// The last argument is ignored. A null name is turned into an empty text before it is checked.
bool CTovrelXML_CreateProFileXmlParentNode(const char *path, const char *profileIndex, const char *name, int)
{
    const std::string index = StoreChecks::profileIndex(profileIndex);
    std::string profileName = name ? name : "";
    if (index.empty() || !StoreChecks::name(profileName, profileNameMaxBytes, "profile name"))
        return false;
    return StoreAccess::write(path, [&](pugi::xml_node root) {
        // Profiles are found by index and the first match wins, so a duplicate would be
        // unreachable. Names are not compared, and two profiles may share one.
        if (N::findProfile(root, index)) {
            storeLog("%s already has a profile %s", path, index.c_str());
            return Change::Refused;
        }
        // The new profile starts with its index and name only; the light functions, for instance,
        // append their elements when they first store something.
        pugi::xml_node profile = root.append_child(N::profile);
        N::set(profile, "index", index);
        N::set(profile, "name", profileName);
        return Change::Made;
    });
}

bool CTovrelXML_DeleteProFileSelectedNode(const char *path, const char *profileIndex)
{
    const std::string index = StoreChecks::profileIndex(profileIndex);
    if (index.empty())
        return false;
    return StoreAccess::write(path, [&](pugi::xml_node root) {
        const pugi::xml_node profile = N::findProfile(root, index);
        if (!profile)
            return Change::Refused;
        // Everything stored under the profile, such as its lights, is removed with it.
        root.remove_child(profile);
        return Change::Made;
    });
}

bool CTovrelXML_IsExistenceSelectProfileNode(const char *path, const char *profileIndex)
{
    return StoreAccess::readProfile(path, profileIndex, [](pugi::xml_node profile) { return bool(profile); });
}

bool CTovrelXML_SelectProFileAllNodes(const char *path, std::vector<profileNodeItem> *profiles)
{
    if (!StoreChecks::present(__func__, {profiles}))
        return false;
    return StoreCache::instance().read(path, [&](pugi::xml_node root) {
        // Profiles are appended in file order, not sorted by index as macros are, and the vector
        // is not cleared first. A file without profiles still succeeds.
        for (pugi::xml_node p = root.child(N::profile); p; p = p.next_sibling(N::profile))
            profiles->push_back({N::text(p, "index"), N::text(p, "name")});
        return bool(root);
    });
}

bool CTovrelXML_SelectProfileNodeInfo(const char *path, const char *profileIndex, profileNodeInfo *info)
{
    if (!StoreChecks::present(__func__, {info}))
        return false;
    return StoreAccess::readProfile(path, profileIndex, [&](pugi::xml_node profile) {
        // Returning before the fills leaves *info as it was when the profile does not exist.
        if (!profile)
            return false;
        StoreText::fill(info->index, profile.attribute("index").value());
        StoreText::fill(info->name, profile.attribute("name").value());
        return true;
    });
}

bool CTovrelXML_ModifyProfileNodeInfo(const char *path, const char *profileIndex, const char *name)
{
    std::string profileName = name ? name : "";
    if (!StoreChecks::name(profileName, profileNameMaxBytes, "profile name"))
        return false;
    return StoreAccess::changeProfile(path, profileIndex, [&](pugi::xml_node profile) {
        // The index stays as it is, so callers that hold it still reach the profile after a
        // rename.
        N::set(profile, "name", profileName);
        return Change::Made;
    });
}
