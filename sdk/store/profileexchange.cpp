/*
 * Moves single profiles between a profile file and an export file. Both directions first copy the
 * chosen profile into a document of its own, then change the target inside one StoreAccess::write.
 * Export replaces the target's content with that profile. Import adds it under a new number and
 * then cleans it in place: unknown elements go, and keys, light schemes, macros and settings are
 * checked, rewritten or dropped. A bad part is left out with the rest of the profile kept.
 */
#include "profileexchange.h"

#include "storeaccess.h"
#include "storefile.h"
#include "storerecords.h"
#include "storetext.h"
#include "tovrelxml.h"

#include <cstring>
#include <list>

namespace tovrel::store {

using Change = StoreCache::Change;
using N = StoreNodes;

namespace {

// One byte of the field is left for the terminating zero.
constexpr std::size_t profileNameMaxBytes = sizeof(profileNodeInfo::name) - 1;

// Removes the children of `parent` that `keep` rejects; returns how many went.
template <typename Keep>
int removeRejected(pugi::xml_node parent, Keep &&keep)
{
    int removed = 0;
    for (pugi::xml_node child = parent.first_child(); child;) {
        // Fetched before the removal, which destroys the child and with it the link to its
        // sibling.
        const pugi::xml_node next = child.next_sibling();
        if (!keep(child)) {
            parent.remove_child(child);
            ++removed;
        }
        child = next;
    }
    return removed;
}

// The list of elements an import may carry. An element kind missing here is dropped by clean()
// before the later steps see it, so a new kind has to be added.
bool isKnownProfileChild(pugi::xml_node child)
{
    static const char *const known[] = {
        N::key,      N::light,      N::lightInUse, N::lightSynchronize, N::customScheme, N::customSlotShown,
        N::keyLocks, N::sleepTimes, N::boundMacro};
    for (const char *name : known) {
        if (std::strcmp(child.name(), name) == 0)
            return true;
    }
    return false;
}

} // namespace

// Guards against reading and rewriting one file in a single exchange. The names are compared
// first, which also covers a file that does not exist yet; device and inode then catch two names
// for one file, such as a link.
bool ProfileExchange::sameFile(const char *a, const char *b)
{
    const StoreFile::Identity first = StoreFile::identify(a);
    const StoreFile::Identity second = StoreFile::identify(b);
    const bool same =
        std::strcmp(a, b) == 0 ||
        (first.exists && second.exists && first.device == second.device && first.inode == second.inode);
    if (same)
        storeLog("refused to exchange a profile of %s with the file itself", a);
    return same;
}

// Makes a deep copy in a separate document, so the profile stays usable after the read has ended
// and while the other file is being written. Returns false, with a log line, if the file or the
// profile is not found.
bool ProfileExchange::copyProfile(const char *path, const std::string &index, pugi::xml_document &copy)
{
    return StoreCache::instance().read(path, [&](pugi::xml_node root) {
        if (!root) {
            storeLog("%s is not a profile file of ours", path);
            return false;
        }
        const pugi::xml_node profile = N::findProfile(root, index);
        if (!profile) {
            storeLog("%s has no profile %s", path, index.c_str());
            return false;
        }
        copy.append_copy(profile);
        return true;
    });
}

bool ProfileExchange::exportProfile(const char *path, const char *exportPath, const char *profileIndex)
{
    // A call that ends before its write tells no error of an earlier change.
    StoreFile::resetLastWriteError();
    if (!StoreChecks::present("profile export", {path, exportPath}) || sameFile(path, exportPath))
        return false;
    const std::string index = StoreChecks::profileIndex(profileIndex);
    pugi::xml_document copy;
    if (index.empty() || !copyProfile(path, index, copy))
        return false;
    return StoreAccess::write(exportPath, [&](pugi::xml_node root) {
        // Rejects every child, so an existing export file ends up with just the one profile.
        removeRejected(root, [](pugi::xml_node) { return false; });
        root.remove_attribute("currentProfile");
        N::set(root, "kind", std::string("profileExport"));
        root.append_copy(copy.first_child());
        return Change::Made;
    });
}

bool ProfileExchange::importProfile(const char *path, const char *importPath, const char *sourceIndex)
{
    StoreFile::resetLastWriteError();
    // The checks and the copy come before the write, so a missing source profile leaves the target
    // untouched.
    if (!StoreChecks::present("profile import", {path, importPath}) || sameFile(path, importPath))
        return false;
    const std::string index = StoreChecks::profileIndex(sourceIndex);
    pugi::xml_document copy;
    if (index.empty() || !copyProfile(importPath, index, copy))
        return false;
    return StoreAccess::write(path, [&](pugi::xml_node root) {
        std::set<long long> profiles = profileNumbers(root);
        if (profiles.size() >= maxProfiles) {
            storeLog("%s already holds %d profiles; the import was refused", path, maxProfiles);
            return Change::Refused;
        }
        // One above the highest number in use; gaps are not filled. Profiles 1, 2 and 5 give 6,
        // and an empty file gives 1.
        const long long number = profiles.empty() ? 1 : *profiles.rbegin() + 1;
        // The new number joins the set before cleaning, so a Switch Profile key may point at the
        // imported profile itself.
        profiles.insert(number);
        pugi::xml_node profile = root.append_copy(copy.first_child());
        std::string name = N::text(profile, "name");
        if (name.empty())
            name = "Profile" + std::to_string(number);
        StoreChecks::name(name, profileNameMaxBytes, "imported profile name");
        // Clears all attributes of the source, then sets only index and name. The name had to be
        // read before this.
        while (profile.first_attribute())
            profile.remove_attribute(profile.first_attribute());
        N::set(profile, "index", number);
        N::set(profile, "name", name);
        clean(profile, profiles);
        return Change::Made;
    });
}

// Collects the valid indexes from 1 to 99999. Anything else is skipped, and a repeated index
// counts once.
std::set<long long> ProfileExchange::profileNumbers(pugi::xml_node root)
{
    std::set<long long> numbers;
    for (pugi::xml_node p = root.child(N::profile); p; p = p.next_sibling(N::profile)) {
        long long n = 0;
        if (StoreText::parseInteger(p.attribute("index").value(), 1, 99999, n))
            numbers.insert(n);
    }
    return numbers;
}

// Drops unknown elements first, so the steps after it deal only with the known kinds. The set
// holds the target file's profile numbers, including the new one.
void ProfileExchange::clean(pugi::xml_node profile, const std::set<long long> &profiles)
{
    if (const int removed = removeRejected(profile, isKnownProfileChild))
        storeLog("left out %d unknown elements of an imported profile", removed);
    cleanKeys(profile, profiles);
    cleanSchemes(profile);
    cleanBoundMacros(profile);
    cleanSettings(profile);
}

// Other elements pass untouched. The set of codes spans the whole pass, so of several usable
// records for one key the first is kept.
void ProfileExchange::cleanKeys(pugi::xml_node profile, const std::set<long long> &profiles)
{
    std::set<std::string> seen;
    removeRejected(profile, [&](pugi::xml_node child) {
        return std::strcmp(child.name(), N::key) != 0 || acceptKey(child, profiles, seen);
    });
}

// Returns false to have the key removed. An accepted key is rewritten from its parsed record, so
// attributes that the record does not carry are lost.
bool ProfileExchange::acceptKey(pugi::xml_node key, const std::set<long long> &profiles,
                                std::set<std::string> &seen)
{
    KeyRecord record = StoreRecords::readKey(key);
    if (!StoreChecks::keyRecord(record) || !StoreChecks::enteredKeyRecord(record))
        return false;
    if (!seen.insert(record.code).second) {
        storeLog("left out a second function of key %s in an imported profile", record.code.c_str());
        return false;
    }
    long long target = 0;
    // The target number must exist in the receiving file, not in the one the profile came from.
    // With profiles 1 to 3 there and the import becoming 4, a key switching to 4 stays and one
    // switching to 7 is left out.
    if (std::stoi(record.type) == StoreChecks::switchProfileOperateType &&
        (!StoreText::parseInteger(record.value.c_str(), 1, 99999, target) || !profiles.count(target))) {
        storeLog("left out the Switch Profile function of key %s: there is no profile \"%.20s\"",
                 record.code.c_str(), record.value.c_str());
        return false;
    }
    while (key.first_attribute())
        key.remove_attribute(key.first_attribute());
    StoreRecords::writeKey(key, record);
    return true;
}

void ProfileExchange::cleanSchemes(pugi::xml_node profile)
{
    removeRejected(profile, [](pugi::xml_node child) {
        return std::strcmp(child.name(), N::customScheme) != 0 || acceptScheme(child);
    });
}

// Only an unusable index rejects the whole scheme. Single keys that do not fit are removed one by
// one, and a scheme that loses all of them is still kept.
bool ProfileExchange::acceptScheme(pugi::xml_node scheme)
{
    const std::string index = StoreChecks::schemeIndex(scheme.attribute("index").value());
    if (index.empty())
        return false;
    customLightSchemeInfo info;
    // Name and status pass through the fixed-size fields of the struct and are written back from
    // there.
    StoreText::fill(info.name, scheme.attribute("name").value());
    StoreText::fill(info.isUsing, scheme.attribute("status").value());
    N::set(scheme, "index", index);
    N::set(scheme, "name", StoreText::read(info.name));
    N::set(scheme, "status", StoreText::read(info.isUsing));
    N::set(scheme, "slot", N::number(scheme, "slot", -1));
    const int removed = removeRejected(scheme, [](pugi::xml_node k) {
        const customLightItemData item = StoreRecords::readSchemeKey(k);
        // The grid runs from 0 to 5 in indexX and from 0 to 21 in indexY: 5 and 21 fits, while 6
        // and 0 does not. The key code must also be a number from 0 to 65535.
        const bool fits = std::strcmp(k.name(), N::schemeKey) == 0 && item.indexX >= 0 && item.indexX < 6 &&
                          item.indexY >= 0 && item.indexY < 22 &&
                          !StoreText::canonical(item.keyCode, 0, 65535).empty();
        if (fits)
            StoreRecords::writeSchemeKey(k, item);
        return fits;
    });
    if (removed)
        storeLog("left out %d custom light keys of an imported profile outside the key grid", removed);
    return true;
}

// Rebuilds each macro copy from its parsed events, and removes one whose index is not valid.
void ProfileExchange::cleanBoundMacros(pugi::xml_node profile)
{
    for (pugi::xml_node copy = profile.child(N::boundMacro); copy;) {
        // Taken first, since the copy may be removed below.
        const pugi::xml_node next = copy.next_sibling(N::boundMacro);
        const std::string index = StoreChecks::macroIndex(copy.attribute("index").value());
        if (index.empty()) {
            profile.remove_child(copy);
        } else {
            std::list<keyOrMouseEventItem> events;
            // The events must be in the list before remove_children() clears the element they are
            // read from.
            StoreRecords::readEvents(copy, events);
            const std::string name = N::text(copy, "name");
            copy.remove_children();
            N::set(copy, "index", index);
            // A macro without a name gets one from its index: index 3 becomes Macro3.
            N::set(copy, "name", name.empty() ? "Macro" + index : name);
            StoreRecords::appendEvents(copy, events);
        }
        copy = next;
    }
}

// Lights and key locks are rewritten with normalised values; a custom slot or sleep times that
// cannot be used are removed whole.
void ProfileExchange::cleanSettings(pugi::xml_node profile)
{
    for (pugi::xml_node light = profile.child(N::light); light; light = light.next_sibling(N::light)) {
        const colorInfoData record = StoreRecords::readLight(light);
        // The values from the parsed record serve as fallbacks for target and effect.
        N::set(light, "target", N::number(light, "target", record.hidType));
        N::set(light, "effect", N::number(light, "effect", record.ledType));
        StoreRecords::writeLight(light, record);
    }
    if (pugi::xml_node locks = profile.child(N::keyLocks)) {
        for (const char *name : {"altTab", "altF4", "shiftTab", "winKey"})
            N::set(locks, name, locks.attribute(name).as_int() ? "1" : "0");
    }
    if (pugi::xml_node shown = profile.child(N::customSlotShown)) {
        // The fallback of -1 makes a missing slot fail the test below like a wrong one.
        const int slot = N::number(shown, "slot", -1);
        if (slot != 0 && slot != 1) {
            storeLog("left out the custom light slot of an imported profile: it is not 0 or 1");
            profile.remove_child(shown);
        }
    }
    if (pugi::xml_node sleep = profile.child(N::sleepTimes)) {
        // The keyboard time may be given in seconds or in minutes, and one of them is enough. The
        // light time has only seconds: lightSeconds 60 with keyboardMinutes 5 is kept, while
        // either of them alone is not.
        const bool keyboardTime =
            N::number(sleep, "keyboardSeconds", -1) >= 0 || N::number(sleep, "keyboardMinutes", -1) >= 0;
        if (N::number(sleep, "lightSeconds", -1) < 0 || !keyboardTime) {
            storeLog("left out the sleep times of an imported profile: they are not numbers");
            profile.remove_child(sleep);
        }
    }
}

} // namespace tovrel::store

// The last argument is ignored.
bool CTovrelXML_ProFileExport(const char *path, const char *exportPath, const char *profileIndex, int)
{
    return tovrel::store::ProfileExchange::exportProfile(path, exportPath, profileIndex);
}

bool CTovrelXML_ProFileImport(const char *path, const char *importPath, const char *sourceIndex)
{
    return tovrel::store::ProfileExchange::importProfile(path, importPath, sourceIndex);
}
