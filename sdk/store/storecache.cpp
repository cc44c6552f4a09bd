#include "storecache.h"

#include "storeflush.h"
#include "storelog.h"
#include "tovrelstorechanges.h"

#include <cstring>

namespace tovrel::store {

namespace {
// The program keeps about a dozen store files open; files read once (imports) must not pile up.
constexpr std::size_t maxCachedFiles = 32;
} // namespace

StoreCache &StoreCache::instance()
{
    static StoreCache cache;
    return cache;
}

bool StoreCache::validPath(const char *path)
{
    if (path && *path)
        return true;
    storeLog("a store call without a file path was refused");
    return false;
}

StoreDocument &StoreCache::current(const std::string &path)
{
    auto found = m_documents.find(path);
    // A held change is the newest content of the file; reading the disk again would lose it. (Another
    // program that replaces the file during the short batch loses its change instead, as it would to a
    // write of ours just after its own.)
    if (found != m_documents.end() && found->second->isHeld())
        return *found->second;
    const StoreFile::Identity identity = StoreFile::identify(path);
    if (found != m_documents.end() && found->second->identity() == identity)
        return *found->second;
    if (found == m_documents.end()) {
        if (m_documents.size() >= maxCachedFiles)
            forgetUnheld();
        found = m_documents.emplace(path, std::make_unique<StoreDocument>()).first;
        StoreFile::removeStaleTemporaries(path);
    }
    found->second->load(path, identity);
    ++m_changes;
    return *found->second;
}

bool StoreCache::write(const char *path, const ChangeFunction &change)
{
    return write(path, change, nullptr);
}

bool StoreCache::writePart(const char *path, const PartFunction &findPart, const PartChange &change)
{
    pugi::xml_node part;
    const auto changePart = [&](pugi::xml_node root) {
        part = findPart(root);
        return part ? change(part) : Change::Refused;
    };
    return write(path, changePart, &part);
}

bool StoreCache::write(const char *path, const ChangeFunction &change, const pugi::xml_node *part)
{
    StoreFile::resetLastWriteError();
    std::lock_guard<std::mutex> guard(m_lock);
    if (!validPath(path))
        return false;
    StoreDocument &document = current(path);
    if (document.state() == StoreDocument::State::Inaccessible) {
        StoreFile::setLastWriteError(document.readError());
        storeLog("%s cannot be read, so it is not changed", path);
        return false;
    }
    const bool fresh = document.state() != StoreDocument::State::Valid;
    if (fresh)
        document.makeFresh();
    const Change result = change(document.root());
    if (result == Change::Made || result == Change::MadeOnRootOnly) {
        ++m_changes;
        // A fresh document has no saved texts yet, whatever the change says.
        if (result == Change::Made && part)
            document.changedWithin(*part);
        else if (result == Change::Made)
            document.changedAnywhere();
        return save(path, document);
    }
    if (fresh)
        m_documents.erase(path); // nothing was written: the disk still holds what it held
    return result == Change::None;
}

bool StoreCache::recreate(const char *path)
{
    return write(path, [](pugi::xml_node root) {
        root.remove_children();
        for (pugi::xml_attribute a = root.first_attribute(); a;) {
            const pugi::xml_attribute next = a.next_attribute();
            if (std::strcmp(a.name(), "format") != 0)
                root.remove_attribute(a);
            a = next;
        }
        return Change::Made;
    });
}

bool StoreCache::save(const std::string &path, StoreDocument &document)
{
    if (document.state() == StoreDocument::State::Unreadable) {
        const std::string aside = StoreFile::keepAside(path);
        if (aside.empty()) {
            m_documents.erase(path);
            return false;
        }
        document.markKeptAside();
        storeLog("%s was kept aside as %s; a fresh store replaces it", path.c_str(), aside.c_str());
    }
    // A batch writes the file once when it ends, however many changes it made: a new keyboard's defaults
    // are dozens of calls on the same few files.
    if (StoreFlush::instance().holdWrite(path)) {
        document.hold();
        return true;
    }
    return writeOut(path, document);
}

bool StoreCache::writeOut(const std::string &path, StoreDocument &document)
{
    document.serialize(m_saveBuffer);
    // A change that puts back what the file holds (a default stored again at every start) costs no write
    // and no wait for the disk.
    if (document.isOnDisk(m_saveBuffer)) {
        document.release();
        return true;
    }
    StoreFile::Identity written;
    if (!StoreFile::replace(path, m_saveBuffer, written)) {
        m_documents.erase(path);
        return false;
    }
    document.markSaved(written, m_saveBuffer);
    return true;
}

bool StoreCache::writeHeld(const std::vector<std::string> &paths, int *firstError)
{
    std::lock_guard<std::mutex> guard(m_lock);
    bool written = true;
    for (const std::string &path : paths) {
        const auto found = m_documents.find(path);
        // Gone from the list when another thread's write or the end of the program wrote it already; no
        // longer held when a change made while the batch was paused wrote it.
        if (found == m_documents.end() || !found->second->isHeld())
            continue;
        StoreFile::resetLastWriteError();
        if (writeOut(path, *found->second))
            continue;
        storeLog("the changes held for %s were lost: the file could not be written", path.c_str());
        if (written && firstError)
            *firstError = StoreFile::lastWriteError() != 0 ? StoreFile::lastWriteError() : -1;
        written = false;
    }
    return written;
}

bool StoreCache::writeAllHeld()
{
    std::vector<std::string> held;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (const auto &document : m_documents) {
            if (document.second->isHeld())
                held.push_back(document.first);
        }
    }
    return writeHeld(held);
}

bool StoreCache::exists(const char *path)
{
    if (!validPath(path))
        return false;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        const auto found = m_documents.find(path);
        if (found != m_documents.end() && found->second->isHeld())
            return true;
    }
    return StoreFile::identify(path).exists;
}

int StoreCache::readError(const char *path)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!validPath(path))
        return 0;
    const StoreDocument &document = current(path);
    return document.state() == StoreDocument::State::Inaccessible ? document.readError() : 0;
}

void StoreCache::forgetUnheld()
{
    for (auto document = m_documents.begin(); document != m_documents.end();) {
        if (document->second->isHeld())
            ++document;
        else
            document = m_documents.erase(document);
    }
}

void StoreCache::clear()
{
    std::lock_guard<std::mutex> guard(m_lock);
    forgetUnheld();
    ++m_changes;
}

} // namespace tovrel::store

std::uint64_t tovrel::storeChangeCount()
{
    return store::StoreCache::instance().changeCount();
}
