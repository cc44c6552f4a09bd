// The trigger store: one node per profile number with one trigger record per key.

#include "storeaccess.h"
#include "storerecords.h"
#include "tovrelxml.h"

using namespace tovrel::store;
using Change = StoreCache::Change;
using N = StoreNodes;

namespace {

// Finds the node by index alone. The name is used only for a new node; an existing one keeps its
// own.
pugi::xml_node ensureTriggerNode(pugi::xml_node root, const std::string &index, const std::string &name)
{
    pugi::xml_node node = N::find(root, N::triggerData, "index", index);
    if (!node) {
        node = root.append_child(N::triggerData);
        N::set(node, "index", index);
        N::set(node, "name", name);
    }
    return node;
}

// Keeps one trigger per key code: a known key's record is rewritten in place, a new key is
// appended.
void storeTrigger(pugi::xml_node node, const axisTriggerKeyData &item)
{
    const pugi::xml_node old = N::find(node, N::trigger, "keyCode", std::to_string(item.keyCode));
    StoreRecords::writeTrigger(old ? old : node.append_child(N::trigger), item);
}

// Runs `change` on the profile's trigger node and creates that node if it is missing, so the
// callback always gets one. A rejected index stops before the store is opened.
bool changeTriggerNode(const char *path, const char *profileIndex,
                       const std::function<Change(pugi::xml_node node)> &change)
{
    const std::string index = StoreChecks::profileIndex(profileIndex);
    if (index.empty())
        return false;
    return StoreAccess::write(path, [&](pugi::xml_node root) {
        // A node created on the way gets a default name, for example TriggerData3 for index 3.
        return change(ensureTriggerNode(root, index, "TriggerData" + index));
    });
}

} // namespace

bool CTovrelXML_AxisTriggerData_CreateXmlParentNode(const char *path, const char *profileIndex,
                                                    const char *name)
{
    const std::string index = StoreChecks::profileIndex(profileIndex);
    if (index.empty())
        return false;
    // A null or empty name falls back to the same default that changeTriggerNode uses.
    const std::string nodeName = name && *name ? name : "TriggerData" + index;
    return StoreAccess::write(path, [&](pugi::xml_node root) {
        // Looked up here first because ensureTriggerNode does not tell whether it created the
        // node. An existing node keeps its name and triggers.
        if (N::find(root, N::triggerData, "index", index))
            return Change::None;
        ensureTriggerNode(root, index, nodeName);
        return Change::Made;
    });
}

// Stores all items in a single write. If two items share a key code, the later one wins. Keys not
// in the list keep their triggers, so replacing the whole set takes a call to
// CTovrelXML_AxisTriggerData_CleanNode first.
bool CTovrelXML_AxisTriggerData_AddDataInfoItem(const char *path, std::list<axisTriggerKeyData> items,
                                                const char *profileIndex)
{
    return changeTriggerNode(path, profileIndex, [&](pugi::xml_node node) {
        for (const axisTriggerKeyData &item : items)
            storeTrigger(node, item);
        return Change::Made;
    });
}

// Empties the node but keeps it with its index and name. A profile that had no node has an empty
// one afterwards.
bool CTovrelXML_AxisTriggerData_CleanNode(const char *path, const char *profileIndex)
{
    return changeTriggerNode(path, profileIndex, [](pugi::xml_node node) {
        N::removeAll(node, N::trigger);
        return Change::Made;
    });
}

// Adds the trigger if the key has none yet, so it does not fail for an unknown key.
bool CTovrelXML_AxisTriggerData_ModifyNode(const char *path, const char *profileIndex,
                                           axisTriggerKeyData item)
{
    return changeTriggerNode(path, profileIndex, [&](pugi::xml_node node) {
        storeTrigger(node, item);
        return Change::Made;
    });
}

// Appends to the list without clearing it. Reading never creates the node: a missing one gives
// false and adds nothing, while an empty one gives true.
bool CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(const char *path, const char *profileIndex,
                                                      std::list<axisTriggerKeyData> *items)
{
    if (!StoreChecks::present(__func__, {items}))
        return false;
    const std::string index = StoreChecks::profileIndex(profileIndex);
    return StoreCache::instance().read(path, [&](pugi::xml_node root) {
        const pugi::xml_node node = N::find(root, N::triggerData, "index", index);
        for (pugi::xml_node t = node.child(N::trigger); t; t = t.next_sibling(N::trigger))
            items->push_back(StoreRecords::readTrigger(t));
        return bool(node);
    });
}
