/*
 * Lists, adds, changes and removes sibling elements told apart by an integer id, for any record
 * type that brings one function to write it into a node and one to read it back. Listing goes
 * through StoreCache; the changes go through StoreAccess::write, whose callback edits the tree and
 * answers Made or Refused. An object holds just the names and functions it was built with, so
 * every call looks its elements up afresh.
 */
#pragma once

#include "storeaccess.h"

#include <algorithm>
#include <list>
#include <vector>

namespace tovrel::store {

// A store of records keyed by a positive int id (advanced keys, SnapTap pairs): the elements `element`
// under the container `container` of the root (the root itself when `container` is null).
template <typename Record>
class StoreIdRecords
{
public:
    using Write = void (*)(pugi::xml_node, const Record &);
    using Read = Record (*)(pugi::xml_node);
    using Change = StoreCache::Change;

    // Keeps the name pointers without copying the text, so both names have to outlive the object,
    // as string literals do.
    StoreIdRecords(const char *container, const char *element, Write write, Read read)
        : m_container(container)
        , m_element(element)
        , m_write(write)
        , m_read(read)
    {}

    bool selectAll(const char *path, std::list<Record> *records, bool ascending) const
    {
        if (!StoreChecks::present(m_element, {records}))
            return false;
        return StoreCache::instance().read(path, [&](pugi::xml_node root) {
            // Gathered apart, so that sorting cannot reorder entries the caller's list already
            // had; equal ids keep their file order.
            std::vector<Record> found;
            const pugi::xml_node parent = holder(root);
            for (pugi::xml_node n = parent.child(m_element); n; n = n.next_sibling(m_element))
                found.push_back(m_read(n));
            if (ascending)
                std::stable_sort(found.begin(), found.end(),
                                 [](const Record &a, const Record &b) { return a.id < b.id; });
            records->insert(records->end(), found.begin(), found.end());
            return bool(root);
        });
    }

    bool add(const char *path, const Record &record) const
    {
        if (record.id < 1) {
            storeLog("refused a %s with id %d", m_element, record.id);
            return false;
        }
        return StoreAccess::write(path, [&](pugi::xml_node root) {
            // A container that had to be created here is empty, so a refusal for a duplicate id
            // cannot follow its creation.
            pugi::xml_node parent = m_container ? StoreNodes::ensure(root, m_container) : root;
            if (find(parent, record.id)) {
                storeLog("%s already has a %s with id %d", path, m_element, record.id);
                return Change::Refused;
            }
            m_write(parent.append_child(m_element), record);
            return Change::Made;
        });
    }

    bool modify(const char *path, const Record &record) const
    {
        return StoreAccess::write(path, [&](pugi::xml_node root) {
            const pugi::xml_node node = find(holder(root), record.id);
            if (!node)
                return Change::Refused;
            // The add call hands the same function a new element, here it gets a filled one: it
            // must replace values, not append them.
            m_write(node, record);
            return Change::Made;
        });
    }

    bool remove(const char *path, int id) const
    {
        return StoreAccess::write(path, [&](pugi::xml_node root) {
            pugi::xml_node parent = holder(root);
            const pugi::xml_node node = find(parent, id);
            if (!node)
                return Change::Refused;
            parent.remove_child(node);
            return Change::Made;
        });
    }

private:
    pugi::xml_node holder(pugi::xml_node root) const { return m_container ? root.child(m_container) : root; }
    pugi::xml_node find(pugi::xml_node parent, int id) const
    {
        return StoreNodes::find(parent, m_element, "id", std::to_string(id));
    }

    const char *m_container;
    const char *m_element;
    Write m_write;
    Read m_read;
};

} // namespace tovrel::store
