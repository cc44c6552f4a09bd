/*
 * Holds one store file as a parsed tree beside the bytes last known to be on the disk. load sorts
 * the file into missing, inaccessible, unreadable or valid, and only a valid one gives a root;
 * makeFresh builds an empty store in place of a missing or unreadable one. After a change,
 * serialize produces the new bytes, isOnDisk tells whether they differ from the file, and
 * markSaved or hold records the outcome.
 */
#include "storedocument.h"

#include "storelog.h"
#include "storeserializer.h"
#include "tovreldatafile.h"

#include <cstring>

namespace tovrel::store {

unsigned StoreDocument::parseOptions()
{
    // The declaration stays in the tree so that it is written out again. Without the two
    // conversions, line breaks and tabs inside attribute values and CR LF pairs arrive as stored.
    return (pugi::parse_default | pugi::parse_declaration) & ~pugi::parse_wconv_attribute & ~pugi::parse_eol;
}

void StoreDocument::load(const std::string &path, const StoreFile::Identity &identity)
{
    changedAnywhere();
    m_held = false;
    m_document.reset();
    m_root = pugi::xml_node();
    m_fileBytes.clear();
    m_identity = identity;
    if (!identity.exists) {
        m_state = State::Missing;
        return;
    }
    std::string bytes;
    if (!StoreFile::readAll(path, bytes)) {
        m_state = State::Inaccessible;
        // Taken before the log call, which could overwrite errno.
        m_readError = errno;
        // A refused file was logged with what it is where it was refused.
        storeLog("cannot read %s: %s; it is read as an empty store and not changed", path.c_str(),
                 tovrel::sdk::DataFile::reasonOf(m_readError));
        return;
    }
    const pugi::xml_parse_result parsed =
        m_document.load_buffer(bytes.data(), bytes.size(), parseOptions(), pugi::encoding_utf8);
    const pugi::xml_node element = m_document.document_element();
    if (!parsed) {
        m_state = State::Unreadable;
        storeLog(
            "%s does not parse (%s at byte %lld); it is read as an empty store and kept aside on the next "
            "change",
            path.c_str(), parsed.description(), static_cast<long long>(parsed.offset));
    } else if (std::strcmp(element.name(), rootName) != 0 ||
               std::strcmp(element.attribute("format").as_string(), formatVersion) != 0) {
        m_state = State::Unreadable;
        storeLog("%s is not a store file of ours (root <%s format=\"%s\">); it is read as an empty store",
                 path.c_str(), element.name(), element.attribute("format").value());
    } else {
        m_state = State::Valid;
        m_root = element;
        m_fileBytes = std::move(bytes);
        return;
    }
    // Comes after the log lines, which still read the root element's name from this tree.
    m_document.reset();
}

// Leaves m_state alone: the cache must still see Unreadable when saving, to keep the old file
// aside first.
void StoreDocument::makeFresh()
{
    changedAnywhere();
    m_fileBytes.clear();
    m_document.reset();
    pugi::xml_node declaration = m_document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    m_root = m_document.append_child(rootName);
    m_root.append_attribute("format") = formatVersion;
}

void StoreDocument::serialize(std::string &bytes)
{
    StoreSerializer::write(m_document, m_partTexts, bytes);
}

void StoreDocument::changedWithin(pugi::xml_node part)
{
    // Saved texts are keyed by the node's address; emptying one affects that element alone.
    const auto found = m_partTexts.find(part.internal_object());
    if (found != m_partTexts.end())
        found->second.clear();
}

bool StoreDocument::isOnDisk(const std::string &bytes) const
{
    return m_state == State::Valid && bytes == m_fileBytes;
}

void StoreDocument::markSaved(const StoreFile::Identity &identity, std::string &bytes)
{
    m_state = State::Valid;
    m_held = false;
    m_identity = identity;
    // The swap hands the old buffer back to the caller, so its contents are stale afterwards.
    m_fileBytes.swap(bytes);
}

void StoreDocument::markKeptAside()
{
    m_identity = StoreFile::Identity();
    m_fileBytes.clear();
}

void StoreDocument::hold()
{
    // Valid (with the bytes the disk holds, none for a new file), so that the next change of the batch
    // builds on this one instead of starting a fresh store.
    m_state = State::Valid;
    m_held = true;
}

} // namespace tovrel::store
