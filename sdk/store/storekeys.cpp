// Key functions of a profile and the profile's copies of bound macros.

#include "storeaccess.h"
#include "storerecords.h"
#include "storetext.h"
#include "tovrelxml.h"

#include <cstring>

using namespace tovrel::store;
using Change = StoreCache::Change;
using N = StoreNodes;

namespace {

// Number texts compare as numbers ("01" is "1"); other texts compare as they are.
bool sameValue(const char *stored, const char *wanted)
{
    // Both texts have to parse within the nine-digit range to be compared as numbers. Beyond it
    // the text decides: 1000000000 and 01000000000 count as different.
    long long a = 0;
    long long b = 0;
    if (StoreText::parseInteger(stored, -999999999, 999999999, a) &&
        StoreText::parseInteger(wanted, -999999999, 999999999, b))
        return a == b;
    return std::strcmp(stored, wanted) == 0;
}

// Walks the profile's keys and counts those of `type`; a null `value` lets any value through. With
// keys of type 2 holding the values 1, 01 and 3, asking for type 2 and value 1 gives 2, and a null
// value gives 3. A key without the attribute compares as an empty text, since pugixml gives "" for
// it.
int countKeys(const char *path, const char *profileIndex, const char *type, const char *value)
{
    if (!StoreChecks::present("counting key functions", {type}))
        return 0;
    return StoreAccess::readProfile(path, profileIndex, [&](pugi::xml_node profile) {
        int n = 0;
        for (pugi::xml_node k = profile.child(N::key); k; k = k.next_sibling(N::key)) {
            if (sameValue(k.attribute("type").value(), type) &&
                (!value || sameValue(k.attribute("value").value(), value)))
                ++n;
        }
        return n;
    });
}

// An empty result means the index was not accepted: adding and deleting stop there, while
// selecting can still go on to the name.
std::string boundMacroIndex(const char *macroIndex)
{
    return StoreChecks::macroIndex(macroIndex);
}

} // namespace

bool CTovrelXML_SelectProFileKeyOperateInfo(const char *path, const char *profileIndex, const char *keyCode,
                                            keyOperateInfo *info)
{
    if (!StoreChecks::present(__func__, {info}))
        return false;
    const std::string code = StoreChecks::keyCode(keyCode);
    return StoreAccess::readProfile(path, profileIndex, [&](pugi::xml_node profile) {
        const pugi::xml_node key = N::find(profile, N::key, "code", code);
        if (!key)
            return false;
        // Filled only once the key is found, so a missing key leaves the caller's struct as it
        // was.
        StoreRecords::fill(StoreRecords::readKey(key), *info);
        return true;
    });
}

bool CTovrelXML_DeleteProFileMacroWithKeyInfoItem(const char *path, const char *profileIndex,
                                                  const char *keyCode, const char *)
{
    const std::string code = StoreChecks::keyCode(keyCode);
    if (code.empty())
        return false;
    return StoreAccess::changeProfile(path, profileIndex, [&](pugi::xml_node profile) {
        const pugi::xml_node key = N::find(profile, N::key, "code", code);
        // A key that is already gone counts as nothing to change, not as a refusal.
        if (!key)
            return Change::None;
        profile.remove_child(key);
        return Change::Made;
    });
}

bool CTovrelXML_AddProFileMacroWithKeyInfoItem(const char *path, const char *profileIndex,
                                               const char *keyCode, const char *keyName, const char *type,
                                               const char *param1, const char *param2, const char *value)
{
    if (!StoreChecks::present(__func__, {keyCode, keyName, type, param1, param2, value}))
        return false;
    KeyRecord record{keyCode, keyName, type, param1, param2, value};
    if (!StoreChecks::keyRecord(record))
        return false;
    return StoreAccess::changeProfile(path, profileIndex, [&](pugi::xml_node profile) {
        // Adds no second key for a code: an existing element is rewritten where it stands, a new
        // one goes to the end. The code is taken from the record after its check, not from the
        // caller's pointer.
        pugi::xml_node key = N::find(profile, N::key, "code", record.code);
        StoreRecords::writeKey(key ? key : profile.append_child(N::key), record);
        return Change::Made;
    });
}

bool CTovrelXML_ProFileKeyInfoSelectAll(const char *path, const char *profileIndex,
                                        std::list<std::string> *keyCodes)
{
    if (!StoreChecks::present(__func__, {keyCodes}))
        return false;
    return StoreAccess::readProfile(path, profileIndex, [&](pugi::xml_node profile) {
        // Appended in document order to what the list already holds; a profile without keys adds
        // nothing and still answers true.
        for (pugi::xml_node k = profile.child(N::key); k; k = k.next_sibling(N::key))
            keyCodes->push_back(N::text(k, "code"));
        return bool(profile);
    });
}

int CTovrelXML_GetProFileValueNum(const char *path, const char *profileIndex, const char *type,
                                  const char *value)
{
    // Null must be stopped here: countKeys takes it as any value and would return the count for
    // the whole type.
    if (!StoreChecks::present(__func__, {value}))
        return 0;
    return countKeys(path, profileIndex, type, value);
}

int CTovrelXML_GetProFileBindingEventKeysNum(const char *path, const char *profileIndex, const char *type)
{
    return countKeys(path, profileIndex, type, nullptr);
}

bool CTovrelXML_AddProFileBindMacroItem(const char *path, const char *profileIndex,
                                        std::list<keyOrMouseEventItem> events, const char *macroIndex,
                                        const char *nodeName)
{
    const std::string index = boundMacroIndex(macroIndex);
    if (index.empty())
        return false;
    // With no name given, index 12 is stored as Macro12.
    const std::string name = nodeName && *nodeName ? nodeName : "Macro" + index;
    return StoreAccess::changeProfile(path, profileIndex, [&](pugi::xml_node profile) {
        // The old copy goes as a whole, so none of its events mix with the new ones and no second
        // copy of the index appears; the replacement lands at the end of the profile's children,
        // not in the old place.
        if (const pugi::xml_node old = N::find(profile, N::boundMacro, "index", index))
            profile.remove_child(old);
        pugi::xml_node copy = profile.append_child(N::boundMacro);
        N::set(copy, "index", index);
        N::set(copy, "name", name);
        StoreRecords::appendEvents(copy, events);
        return Change::Made;
    });
}

bool CTovrelXML_DeleteProFileBindMacroNode(const char *path, const char *profileIndex, const char *macroIndex,
                                           const char *)
{
    const std::string index = boundMacroIndex(macroIndex);
    if (index.empty())
        return false;
    return StoreAccess::changeProfile(path, profileIndex, [&](pugi::xml_node profile) {
        const pugi::xml_node copy = N::find(profile, N::boundMacro, "index", index);
        // As for keys, deleting a copy that is not there changes nothing and is not refused.
        if (!copy)
            return Change::None;
        profile.remove_child(copy);
        return Change::Made;
    });
}

bool CTovrelXML_ProFileMacroWithKeyInfoSelectAll(const char *path, const char *profileIndex,
                                                 const char *macroIndex, const char *nodeName,
                                                 std::list<keyOrMouseEventItem> *events)
{
    if (!StoreChecks::present(__func__, {events}))
        return false;
    const std::string index = boundMacroIndex(macroIndex);
    return StoreAccess::readProfile(path, profileIndex, [&](pugi::xml_node profile) {
        pugi::xml_node copy = N::find(profile, N::boundMacro, "index", index);
        // The index has precedence: the name is tried only when no copy was found by index, so a
        // copy with the right index is returned even if its name differs.
        if (!copy && nodeName && *nodeName)
            copy = N::find(profile, N::boundMacro, "name", nodeName);
        if (!copy)
            return false;
        // Reached only with a copy in hand; `events` is untouched when neither index nor name
        // matches.
        StoreRecords::readEvents(copy, *events);
        return true;
    });
}
