// The advanced-key store and the SnapTap store: records keyed by id.

#include "storeidrecords.h"
#include "storerecords.h"
#include "tovrelxml.h"

using namespace tovrel::store;
using Change = StoreCache::Change;

namespace {

// The function-local static is built on the first call, so it does not depend on the order in
// which static objects of different source files are initialized. The write and read functions
// given here must stay a pair, or records would not come back as they were stored.
const StoreIdRecords<seniorKeyInfoItem> &seniorKeys()
{
    static const StoreIdRecords<seniorKeyInfoItem> records(StoreNodes::seniorKeys, StoreNodes::seniorKey,
                                                           StoreRecords::writeSeniorKey,
                                                           StoreRecords::readSeniorKey);
    return records;
}

// Built like seniorKeys(), but with a null first argument where the advanced keys name their
// enclosing element.
const StoreIdRecords<snapTapNodeInfo> &snapTapPairs()
{
    static const StoreIdRecords<snapTapNodeInfo> records(
        nullptr, StoreNodes::snapTapPair, StoreRecords::writeSnapTap, StoreRecords::readSnapTap);
    return records;
}

} // namespace

bool CTovrelXML_SeniorKey_CreateXMLFile(const char *path)
{
    return StoreCache::instance().recreate(path);
}

// Adds the element that encloses the advanced keys. If it is already there nothing changes, so a
// repeated call keeps the stored records.
bool CTovrelXML_SeniorKey_CreateProFileXmlParentNode(const char *path)
{
    return StoreAccess::write(path, [](pugi::xml_node root) {
        if (root.child(StoreNodes::seniorKeys))
            return Change::None;
        root.append_child(StoreNodes::seniorKeys);
        return Change::Made;
    });
}

bool CTovrelXML_SeniorKey_SelectAllInfoItem(const char *path, std::list<seniorKeyInfoItem> *items)
{
    return seniorKeys().selectAll(path, items, false);
}

// The unnamed int is ignored here and in the modify and delete functions; the path alone selects
// the store.
bool CTovrelXML_SeniorKey_AddInfoItem(const char *path, int, seniorKeyInfoItem item)
{
    return seniorKeys().add(path, item);
}

bool CTovrelXML_SeniorKey_ModifyInfoItem(const char *path, int, seniorKeyInfoItem item)
{
    return seniorKeys().modify(path, item);
}

// The id is the last argument. The int before it has no effect, so swapping the two would compile
// and remove the wrong record.
bool CTovrelXML_SeniorKey_DeleteInfoItem(const char *path, int, int id)
{
    return seniorKeys().remove(path, id);
}

bool CTovrelXML_SnapTap_CreateXMLFile(const char *path)
{
    return StoreCache::instance().recreate(path);
}

// Passes true as the last argument where the advanced keys pass false, so the two calls are not
// interchangeable.
bool CTovrelXML_SnapTap_SelectAllNodes(const char *path, std::list<snapTapNodeInfo> *pairs)
{
    return snapTapPairs().selectAll(path, pairs, true);
}

bool CTovrelXML_SnapTap_CreateNode(const char *path, snapTapNodeInfo pair)
{
    return snapTapPairs().add(path, pair);
}

bool CTovrelXML_SnapTap_ModifyNode(const char *path, snapTapNodeInfo pair)
{
    return snapTapPairs().modify(path, pair);
}

bool CTovrelXML_SnapTap_DeleteNode(const char *path, int id)
{
    return snapTapPairs().remove(path, id);
}
