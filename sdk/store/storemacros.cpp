// The macro store: macros with their event lists.

#include "storeaccess.h"
#include "storerecords.h"
#include "storetext.h"
#include "tovrelxml.h"

#include <algorithm>
#include <cstring>

using namespace tovrel::store;
using Change = StoreCache::Change;
using N = StoreNodes;

namespace {

using MacroChange = std::function<Change(pugi::xml_node macro)>;

// Shared path for edits inside one macro: the index is checked before the file is touched, and the
// callback runs only with a macro node that exists. The callback's Change becomes the outcome of
// the write, so it has to return None when it altered nothing.
bool changeMacro(const char *path, const char *macroIndex, const MacroChange &change)
{
    const std::string index = StoreChecks::macroIndex(macroIndex);
    if (index.empty())
        return false;
    return StoreAccess::write(path, [&](pugi::xml_node root) {
        const pugi::xml_node macro = N::find(root, N::macro, "index", index);
        if (!macro) {
            storeLog("%s has no macro %s", path, index.c_str());
            return Change::Refused;
        }
        return change(macro);
    });
}

// The event (mark, which): which 0 is the pair's press, 1 its release; a pair whose actions are not
// "down" and "up" is addressed by position.
pugi::xml_node findEvent(pugi::xml_node macro, const std::string &mark, int which)
{
    // Any value of which other than 0 looks for the release.
    const char *action = which == 0 ? "down" : "up";
    pugi::xml_node byPosition;
    int seen = 0;
    for (pugi::xml_node e = macro.child(N::event); e; e = e.next_sibling(N::event)) {
        if (N::text(e, "mark") != mark)
            continue;
        if (std::strcmp(e.attribute("action").value(), action) == 0)
            return e;
        // Only events of this mark that lack the wanted action are counted. With actions "click"
        // and "move" and which 1, the second is kept as the fallback. The loop still goes on,
        // because a later event with the right action takes precedence: for the order "up", "down"
        // and which 0, the "up" is noted first but the "down" is returned.
        if (seen++ == which)
            byPosition = e;
    }
    return byPosition;
}

// Direction 1 means towards the start of the list, any other value towards its end. Siblings are
// searched by element name, so other children of the macro are skipped, and a null event gives a
// null neighbour.
pugi::xml_node neighbourEvent(pugi::xml_node event, int direction)
{
    return direction == 1 ? event.previous_sibling(N::event) : event.next_sibling(N::event);
}

} // namespace

bool CTovrelXML_SelectMacroAllNodes(const char *path, std::vector<macroNodeInfo> *macros)
{
    if (!StoreChecks::present(__func__, {macros}))
        return false;
    return StoreCache::instance().read(path, [&](pugi::xml_node root) {
        std::vector<std::pair<int, macroNodeInfo>> found;
        // The numeric index is kept beside the text only as a sort key, so macro 10 comes after
        // macro 2, which a text comparison would reverse. The stable sort leaves equal indexes in
        // file order.
        for (pugi::xml_node m = root.child(N::macro); m; m = m.next_sibling(N::macro))
            found.push_back({N::number(m, "index"), {N::text(m, "index"), N::text(m, "name")}});
        std::stable_sort(found.begin(), found.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        // Results are added behind whatever the vector already holds; it is not cleared.
        for (auto &entry : found)
            macros->push_back(std::move(entry.second));
        return bool(root);
    });
}

bool CTovrelXML_CreateMacroXmlParentNode(const char *path, const char *macroIndex, const char *name)
{
    const std::string index = StoreChecks::macroIndex(macroIndex);
    if (index.empty() || !StoreChecks::present(__func__, {name}))
        return false;
    return StoreAccess::write(path, [&](pugi::xml_node root) {
        // The index identifies a macro in every lookup, so a second macro with the same index
        // would never be found by find, which stops at the first.
        if (N::find(root, N::macro, "index", index)) {
            storeLog("%s already has a macro %s", path, index.c_str());
            return Change::Refused;
        }
        pugi::xml_node macro = root.append_child(N::macro);
        N::set(macro, "index", index);
        N::set(macro, "name", std::string(name));
        return Change::Made;
    });
}

bool CTovrelXML_DeleteMacroNode(const char *path, const char *macroIndex)
{
    const std::string index = StoreChecks::macroIndex(macroIndex);
    if (index.empty())
        return false;
    return StoreAccess::write(path, [&](pugi::xml_node root) {
        const pugi::xml_node macro = N::find(root, N::macro, "index", index);
        // Works on the root instead of going through changeMacro, because the macro has to be
        // removed from its parent. Its events go with it.
        if (!macro)
            return Change::Refused;
        root.remove_child(macro);
        return Change::Made;
    });
}

bool CTovrelXML_ModifyMacroNodeName(const char *path, const char *macroIndex, const char *name)
{
    // Tested before the std::string below is built, since constructing one from a null pointer is
    // undefined.
    if (!name || !*name) {
        storeLog("refused an empty macro name");
        return false;
    }
    return changeMacro(path, macroIndex, [&](pugi::xml_node macro) {
        N::set(macro, "name", std::string(name));
        return Change::Made;
    });
}

bool CTovrelXML_SelectAllKeyOrMouseEvent(const char *path, const char *macroIndex,
                                         std::list<keyOrMouseEventItem> *events)
{
    if (!StoreChecks::present(__func__, {events}))
        return false;
    const std::string index = StoreChecks::macroIndex(macroIndex);
    return StoreCache::instance().read(path, [&](pugi::xml_node root) {
        const pugi::xml_node macro = N::find(root, N::macro, "index", index);
        // For a macro that is not found the node is null, the loop in readEvents adds nothing, and
        // the result is false.
        StoreRecords::readEvents(macro, *events);
        return bool(macro);
    });
}

bool CTovrelXML_AddKeyOrMouseEventItem(const char *path, std::list<keyOrMouseEventItem> events,
                                       const char *macroIndex)
{
    return changeMacro(path, macroIndex, [&](pugi::xml_node macro) {
        // Checked inside the callback, so that an empty list for a macro that does not exist is
        // still refused instead of passing as no change.
        if (events.empty())
            return Change::None;
        StoreRecords::appendEvents(macro, events);
        return Change::Made;
    });
}

bool CTovrelXML_DeleteEventItem(const char *path, const char *macroIndex, const char *mark)
{
    const std::string pair = StoreChecks::mark(mark);
    if (pair.empty())
        return false;
    return changeMacro(path, macroIndex, [&](pugi::xml_node macro) {
        Change result = Change::None;
        // The search starts again after each removal because a removed node can no longer be used
        // to step to its sibling. Every event with the mark goes, press and release alike, and a
        // mark without events leaves the result at None.
        while (const pugi::xml_node e = N::find(macro, N::event, "mark", pair)) {
            macro.remove_child(e);
            result = Change::Made;
        }
        return result;
    });
}

bool CTovrelXML_UpdateEventItem(const char *path, const char *macroIndex, const char *mark, int which,
                                keyOrMouseEventItem item)
{
    const std::string pair = StoreChecks::mark(mark);
    if (pair.empty())
        return false;
    return changeMacro(path, macroIndex, [&](pugi::xml_node macro) {
        const pugi::xml_node event = findEvent(macro, pair, which);
        if (!event)
            return Change::Refused;
        // Overwrites all attributes including the mark, so an item with a different mark moves the
        // event out of the pair it was found by.
        StoreRecords::writeEvent(event, item);
        return Change::Made;
    });
}

bool CTovrelXML_MacroEventItemUpOrDownOperate(const char *path, const char *macroIndex, const char *mark,
                                              int direction, int which)
{
    const std::string pair = StoreChecks::mark(mark);
    if (pair.empty())
        return false;
    return changeMacro(path, macroIndex, [&](pugi::xml_node macro) {
        const pugi::xml_node event = findEvent(macro, pair, which);
        // Only the one event moves, by one place, and the neighbour may belong to another pair.
        // From A down, B down, A up, moving A's release with direction 1 gives A down, A up, B
        // down. An event already at that end has no neighbour and is refused.
        const pugi::xml_node neighbour = neighbourEvent(event, direction);
        if (!event || !neighbour)
            return Change::Refused;
        if (direction == 1)
            macro.insert_move_before(event, neighbour);
        else
            macro.insert_move_after(event, neighbour);
        return Change::Made;
    });
}
