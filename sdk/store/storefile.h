#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace tovrel::store {

// A store file on disk: what it is now (to tell a cached copy from a changed file), its bytes, and the two
// ways it is replaced: atomically by new content, or kept aside when it cannot be read as a store.
class StoreFile
{
public:
    struct Identity
    {
        bool exists = false;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedNs = 0;
        bool operator==(const Identity &other) const;
        bool operator!=(const Identity &other) const { return !(*this == other); }
    };

    static Identity identify(const std::string &path);
    static bool readAll(const std::string &path, std::string &bytes);
    // Writes the bytes to a temporary file in the same folder, flushes it to the disk and renames it over
    // the path, so that a reader or a crash sees either the old or the new complete file; then flushes the
    // folder, so that the new file is the one found after a power cut once this returns true. A file new in
    // a flush batch of the calling thread is flushed later, in the background (StoreFlush). Bytes more than
    // a read takes are not written (DataFile::isWithinReadBound).
    static bool replace(const std::string &path, const std::string &bytes, Identity &written);
    // Renames the file to path + ".corrupt" (".corrupt.2", ".corrupt.3" ... when taken); returns the new
    // name.
    static std::string keepAside(const std::string &path);
    // Removes the temporary files that writers of this path left behind when they were killed mid-write.
    static void removeStaleTemporaries(const std::string &path);
    // The error number of the calling thread's last failed replace (0 after a successful one or a reset).
    static int lastWriteError();
    static void resetLastWriteError();
    // A change refused before any write: the caller hears why as from a failed write.
    static void setLastWriteError(int error);

private:
    static bool writeFully(int fd, const std::string &bytes);
    static bool syncFolder(int folder, const std::string &path);
    static std::string temporaryPrefix(const std::string &path);
};

} // namespace tovrel::store
