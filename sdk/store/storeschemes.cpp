// Custom light schemes of a profile, and the default scheme files that new profiles are filled from.

#include "storeaccess.h"
#include "storerecords.h"
#include "storetext.h"
#include "tovrelxml.h"

using namespace tovrel::store;
using Change = StoreCache::Change;
using N = StoreNodes;

namespace {

// Both limits leave one byte of the field for the terminating NUL, and they follow the struct if
// its field widths change.
constexpr std::size_t schemeNameMaxBytes = sizeof(customLightSchemeInfo::name) - 1;
constexpr std::size_t schemeStatusMaxBytes = sizeof(customLightSchemeInfo::isUsing) - 1;

// Runs `change` on a scheme that must already exist. A rejected index returns false before the
// profile is looked up, and a missing scheme is logged and refused, so a callback can rely on a
// real node. The callback's own answer is passed on, which lets it report that nothing changed.
bool changeScheme(const char *path, const char *profileIndex, const char *schemeIndex,
                  const std::function<Change(pugi::xml_node scheme)> &change)
{
    const std::string index = StoreChecks::schemeIndex(schemeIndex);
    if (index.empty())
        return false;
    return StoreAccess::changeProfile(path, profileIndex, [&](pugi::xml_node profile) {
        // The search compares with the text the index check returned, not with the caller's text;
        // CTovrelXML_AddProFileCustomLightNode stores that same checked text, so both sides agree.
        const pugi::xml_node scheme = N::find(profile, N::customScheme, "index", index);
        if (!scheme) {
            storeLog("%s has no custom light scheme %s in profile %s", path, index.c_str(), profileIndex);
            return Change::Refused;
        }
        return change(scheme);
    });
}

// Takes the string by reference and hands it on the same way, so callers must store the string as
// it stands after this call rather than the raw argument.
bool fittingStatus(std::string &status)
{
    return StoreChecks::name(status, schemeStatusMaxBytes, "custom light scheme status");
}

// A light belongs to a cell, so row and column identify it and the key code plays no part. An item
// with indexX 2 and indexY 5 finds the record with row 2 and column 5 even if that record names
// another key. A null node means the cell has no record yet.
pugi::xml_node sameCell(pugi::xml_node scheme, const customLightItemData &item)
{
    for (pugi::xml_node k = scheme.child(N::schemeKey); k; k = k.next_sibling(N::schemeKey)) {
        if (N::number(k, "row", -1) == item.indexX && N::number(k, "column", -1) == item.indexY)
            return k;
    }
    return {};
}

} // namespace

// Adds a scheme or updates the one with this index. An update overwrites name, status and slot but
// leaves the key lights under the scheme alone. A null name or status is turned into an empty text
// first, because std::string cannot be built from a null pointer.
bool CTovrelXML_AddProFileCustomLightNode(const char *path, const char *profileIndex, const char *schemeIndex,
                                          const char *name, const char *status, int slot)
{
    const std::string index = StoreChecks::schemeIndex(schemeIndex);
    std::string schemeName = name ? name : "";
    std::string schemeStatus = status ? status : "";
    // Every argument check comes before the profile is opened, so a refused name or status cannot
    // leave a half-filled scheme behind.
    if (index.empty() || !StoreChecks::name(schemeName, schemeNameMaxBytes, "custom light scheme name") ||
        !fittingStatus(schemeStatus))
        return false;
    return StoreAccess::changeProfile(path, profileIndex, [&](pugi::xml_node profile) {
        pugi::xml_node scheme = N::find(profile, N::customScheme, "index", index);
        if (!scheme) {
            // The index is written just for a new node; a node that was found already carries it,
            // since the search matched on it.
            scheme = profile.append_child(N::customScheme);
            N::set(scheme, "index", index);
        }
        N::set(scheme, "name", schemeName);
        N::set(scheme, "status", schemeStatus);
        N::set(scheme, "slot", slot);
        return Change::Made;
    });
}

// Sets the light of one cell in an existing scheme; unlike CTovrelXML_AddProFileCustomLightNode it
// does not create the scheme.
bool CTovrelXML_AddProFileCustomLightDataInfo(const char *path, const char *profileIndex,
                                              const char *schemeIndex, customLightItemData item)
{
    // The key code is a fixed field that may lack its NUL, so it is copied with a bound before the
    // check reads it as a C string.
    if (StoreChecks::keyCode(StoreText::read(item.keyCode).c_str()).empty())
        return false;
    return changeScheme(path, profileIndex, schemeIndex, [&](pugi::xml_node scheme) {
        // Rewriting the old node keeps one record per cell, and the record keeps its place in the
        // order the select functions return. Appending each time would leave two lights for the
        // same cell.
        const pugi::xml_node old = sameCell(scheme, item);
        StoreRecords::writeSchemeKey(old ? old : scheme.append_child(N::schemeKey), item);
        return Change::Made;
    });
}

// Removes the key lights but keeps the scheme with its name, status and slot, so it can be filled
// again through CTovrelXML_AddProFileCustomLightDataInfo.
bool CTovrelXML_ClearProFileCustomLightNode(const char *path, const char *profileIndex,
                                            const char *schemeIndex)
{
    return changeScheme(path, profileIndex, schemeIndex, [](pugi::xml_node scheme) {
        // A scheme that is already empty reports no change instead of a change that altered
        // nothing.
        if (!scheme.child(N::schemeKey))
            return Change::None;
        N::removeAll(scheme, N::schemeKey);
        return Change::Made;
    });
}

// Appends to the caller's list without clearing it. The result tells whether the scheme exists, so
// a scheme without lights gives true and adds nothing.
bool CTovrelXML_ProFileCustomLightInfoSelectAll(const char *path, const char *profileIndex,
                                                const char *schemeIndex,
                                                std::list<customLightItemData> *items)
{
    if (!StoreChecks::present(__func__, {items}))
        return false;
    const std::string index = StoreChecks::schemeIndex(schemeIndex);
    return StoreAccess::readProfile(path, profileIndex, [&](pugi::xml_node profile) {
        const pugi::xml_node scheme = N::find(profile, N::customScheme, "index", index);
        // With no matching scheme the node is null; pugixml returns null children for a null node,
        // so the loop ends at once and the list stays as it was.
        for (pugi::xml_node k = scheme.child(N::schemeKey); k; k = k.next_sibling(N::schemeKey))
            items->push_back(StoreRecords::readSchemeKey(k));
        return bool(scheme);
    });
}

// Reads from a default scheme file instead of a profile. It parses the file into a document of its
// own, bypassing StoreAccess, and changes nothing in it. Items are appended, and false with no new
// items means that the file could not be read or has no such scheme.
bool CTovrelXML_XmlCustomLightInfoSelectAll(const char *path, const char *schemeIndex,
                                            std::list<customLightItemData> *items)
{
    if (!StoreChecks::present(__func__, {path, items}))
        return false;
    const std::string index = StoreChecks::schemeIndex(schemeIndex);
    pugi::xml_document document;
    std::string bytes;
    // The order matters: the file is read only for an accepted index, and parsed only once its
    // bytes have arrived.
    if (index.empty() || !StoreFile::readAll(path, bytes) ||
        !document.load_buffer(bytes.data(), bytes.size(), StoreDocument::parseOptions())) {
        // The path was checked for null above but the index was not, so the index needs a
        // substitute before it is formatted as a string.
        storeLog("cannot read scheme %s of the default scheme file %s", schemeIndex ? schemeIndex : "(null)",
                 path);
        return false;
    }
    // A file without the outer element needs no test of its own: the null node goes through the
    // search and ends as the false result below.
    const pugi::xml_node scheme = N::find(document.child("customLight"), "customLed", "index", index);
    // These files use other attribute names than the store, so the matching name table has to be
    // passed; the default argument would look for the store's names.
    for (pugi::xml_node i = scheme.child("item"); i; i = i.next_sibling("item"))
        items->push_back(StoreRecords::readSchemeKey(i, StoreRecords::defaultFileSchemeKeyNames));
    return bool(scheme);
}

// Lists the schemes themselves, without their key lights. Texts longer than their field are cut by
// StoreText::fill, and a scheme without a slot gets -1.
bool CTovrelXML_SelectProFileCustomLightAllNodes(const char *path, const char *profileIndex,
                                                 std::list<customLightSchemeInfo> *schemes)
{
    if (!StoreChecks::present(__func__, {schemes}))
        return false;
    return StoreAccess::readProfile(path, profileIndex, [&](pugi::xml_node profile) {
        for (pugi::xml_node s = profile.child(N::customScheme); s; s = s.next_sibling(N::customScheme)) {
            customLightSchemeInfo info;
            StoreText::fill(info.index, s.attribute("index").value());
            StoreText::fill(info.name, s.attribute("name").value());
            StoreText::fill(info.isUsing, s.attribute("status").value());
            info.usingFlagIndex = N::number(s, "slot", -1);
            schemes->push_back(info);
        }
        // Tests the profile rather than the list, so a profile without schemes is a success with
        // nothing appended.
        return bool(profile);
    });
}

bool CTovrelXML_ModifyProFileCustomLightNodeName(const char *path, const char *profileIndex,
                                                 const char *schemeIndex, const char *name)
{
    std::string schemeName = name ? name : "";
    if (!StoreChecks::name(schemeName, schemeNameMaxBytes, "custom light scheme name"))
        return false;
    return changeScheme(path, profileIndex, schemeIndex, [&](pugi::xml_node scheme) {
        N::set(scheme, "name", schemeName);
        return Change::Made;
    });
}

// Status and slot are written in one change, so they cannot get out of step. Other schemes of the
// profile keep their status; a caller that moves the active mark has to update those as well.
bool CTovrelXML_ModifyProFileCustomLightNodeUsingStatus(const char *path, const char *profileIndex,
                                                        const char *schemeIndex, const char *status, int slot)
{
    std::string schemeStatus = status ? status : "";
    if (!fittingStatus(schemeStatus))
        return false;
    return changeScheme(path, profileIndex, schemeIndex, [&](pugi::xml_node scheme) {
        N::set(scheme, "status", schemeStatus);
        N::set(scheme, "slot", slot);
        return Change::Made;
    });
}

// Returns 0 or 1 and nothing else: a stored 1 gives 1, while a missing record or a stored 7 gives
// 0.
int CTovrelXML_SelectProFileCustomLightSlotShown(const char *path, const char *profileIndex)
{
    return StoreAccess::readProfile(path, profileIndex, [](pugi::xml_node profile) {
        // The keyboard keeps two tables; anything else (a file edited by hand) names none, and the first
        // is the one a keyboard starts with.
        return N::number(profile.child(N::customSlotShown), "slot", 0) == 1 ? 1 : 0;
    });
}

// Unlike the reader, which falls back to 0, this refuses any slot but 0 and 1.
bool CTovrelXML_ModifyProFileCustomLightSlotShown(const char *path, const char *profileIndex, int slot)
{
    if (slot != 0 && slot != 1) {
        storeLog("refused custom light slot %d: the keyboard keeps slots 0 and 1", slot);
        return false;
    }
    return StoreAccess::changeProfile(path, profileIndex, [&](pugi::xml_node profile) {
        pugi::xml_node shown = profile.child(N::customSlotShown);
        // The fallback -1 can never equal an accepted slot, so a record that lacks the attribute
        // is still written. A profile with no record gets one even for slot 0.
        if (shown && N::number(shown, "slot", -1) == slot)
            return Change::None;
        N::set(shown ? shown : profile.append_child(N::customSlotShown), "slot", slot);
        return Change::Made;
    });
}
