#pragma once

#include "storefile.h"
#include "storeserializer.h"

#include <pugixml.hpp>
#include <string>

namespace tovrel::store {

// One store file parsed in memory, with the identity of the file it was read from.
class StoreDocument
{
public:
    enum class State {
        Missing,      // no file at the path
        Valid,        // a store of ours
        Unreadable,   // there is a file, but it does not parse or is not a store of ours
        Inaccessible, // there is a file we may not read
    };

    static constexpr const char *rootName = "tovrelStore";
    static constexpr const char *formatVersion = "1";

    // Parses the file as it is now; logs why when it is not a store of ours.
    void load(const std::string &path, const StoreFile::Identity &identity);
    // Replaces the content by an empty store (in memory only).
    void makeFresh();
    // The file's bytes, written into `bytes` (reused between saves so a large store needs no new memory).
    void serialize(std::string &bytes);
    // Tells what a change touched, so the next save writes again what changed and keeps the rest: `part` is
    // an element right under the root that the change did not add, move or remove.
    void changedWithin(pugi::xml_node part);
    void changedAnywhere() { m_partTexts.clear(); }

    State state() const { return m_state; }
    // Why an inaccessible file could not be read (its errno).
    int readError() const { return m_readError; }
    const StoreFile::Identity &identity() const { return m_identity; }
    // True when the file on disk already holds exactly these bytes, so saving them would change nothing.
    bool isOnDisk(const std::string &bytes) const;
    // The file now holds `bytes` as written with `identity`; `bytes` gets the previous text's memory back.
    void markSaved(const StoreFile::Identity &identity, std::string &bytes);
    // The file was moved aside: nothing is at the path any more.
    void markKeptAside();
    // A change kept in memory for a batch of writes: the content is the store's own from now on, written
    // when the batch ends. Until then the document is what every call sees, whatever the disk holds.
    void hold();
    // Written (or found on the disk already): the disk holds the content again.
    void release() { m_held = false; }
    bool isHeld() const { return m_held; }
    // The root element of a valid or fresh store; a null node otherwise, on which every lookup finds nothing.
    pugi::xml_node root() const { return m_root; }

    // Parse options that keep attribute values byte for byte (line breaks and tabs included).
    static unsigned parseOptions();

private:
    pugi::xml_document m_document;
    pugi::xml_node m_root;
    State m_state = State::Missing;
    StoreFile::Identity m_identity;
    StoreSerializer::PartTexts m_partTexts;
    // What the file holds while the state is Valid: an unchanged save is told by comparing with it.
    std::string m_fileBytes;
    bool m_held = false;
    int m_readError = 0;
};

} // namespace tovrel::store
