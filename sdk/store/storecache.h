#pragma once

#include "storedocument.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace tovrel::store {

// Every store file the program touches stays parsed in memory, keyed by its path and checked against the
// file's size, modification time and inode on each call, so a burst of reads parses a file once and a
// change made by anyone else is still seen. All calls are serialised by one lock. A change made while the
// writing thread has a batch open (tovrelstoreflush.h) stays in memory until the batch ends, when the file
// is written once with all of them.
class StoreCache
{
public:
    // What a change function did: refused (and touched nothing), found nothing to change, changed, or
    // changed nothing but attributes of the root element (so every element under it keeps its saved text).
    enum class Change { Refused, None, Made, MadeOnRootOnly };
    using ChangeFunction = std::function<Change(pugi::xml_node root)>;
    // Finds the element under the root a confined change works on (a null node refuses the change).
    using PartFunction = std::function<pugi::xml_node(pugi::xml_node root)>;
    using PartChange = std::function<Change(pugi::xml_node part)>;

    static StoreCache &instance();

    // Runs `look` on the file's root element; a missing or unreadable file gives a null node.
    template <typename Look>
    auto read(const char *path, Look &&look) -> decltype(look(pugi::xml_node()))
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!validPath(path))
            return look(pugi::xml_node());
        return look(current(path).root());
    }

    // Runs `change` on the file's root element (a fresh store when the file is missing or unreadable) and
    // saves the file atomically when it changed something. A file that was unreadable is kept aside first.
    bool write(const char *path, const ChangeFunction &change);
    // Like write, for a change confined to the inside of one element under the root (a profile): it may
    // change that element's attributes and descendants but not add, remove or move elements under the root,
    // nor touch anything outside its element. Only that element is written out again.
    bool writePart(const char *path, const PartFunction &findPart, const PartChange &change);
    // Replaces the file by an empty store.
    bool recreate(const char *path);

    // Forgets every parsed file that holds no change of a batch (the next call reads the disk again).
    void clear();
    // See tovrelstorechanges.h.
    std::uint64_t changeCount() const { return m_changes.load(); }

    // Writes the files of `paths` whose changes a batch held (StoreFlush::holdWrite), each once; false when
    // one of them could not be written (the store logged why; `firstError`, when given, gets the system's
    // error number of the first, -1 when unknown).
    bool writeHeld(const std::vector<std::string> &paths, int *firstError = nullptr);
    // Writes every file a batch of any thread holds, as the program ends.
    bool writeAllHeld();
    // True when the file is on the disk or a batch holds it, to be written when it ends.
    bool exists(const char *path);
    // Why the file could not be read (its errno), 0 when it was read, is not there or does not parse.
    int readError(const char *path);

private:
    StoreDocument &current(const std::string &path);
    bool write(const char *path, const ChangeFunction &change, const pugi::xml_node *part);
    bool save(const std::string &path, StoreDocument &document);
    bool writeOut(const std::string &path, StoreDocument &document);
    void forgetUnheld();
    static bool validPath(const char *path);

    std::mutex m_lock;
    std::atomic<std::uint64_t> m_changes{0};
    std::unordered_map<std::string, std::unique_ptr<StoreDocument>> m_documents;
    std::string m_saveBuffer;
};

} // namespace tovrel::store
