#include "storefile.h"

#include "storeflush.h"
#include "storelog.h"
#include "tovreldatafile.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrel::store {

using tovrel::sdk::DataFile;

bool StoreFile::Identity::operator==(const Identity &other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size &&
           modifiedNs == other.modifiedNs;
}

namespace {

StoreFile::Identity identityOf(const struct stat &info)
{
    StoreFile::Identity identity;
    identity.exists = true;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = info.st_size;
    identity.modifiedNs = std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return identity;
}

} // namespace

StoreFile::Identity StoreFile::identify(const std::string &path)
{
    // Whatever stands there (a pipe too) is told apart from nothing: reading it is what refuses it.
    struct stat info
    {
    };
    return DataFile::examine(path, &info) != DataFile::Kind::Missing ? identityOf(info) : Identity();
}

bool StoreFile::readAll(const std::string &path, std::string &bytes)
{
    return DataFile::readAll(path, bytes);
}

bool StoreFile::writeFully(int fd, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

namespace {
// Per thread: a caller asks why its own change failed, whatever other threads write meanwhile.
thread_local int t_lastWriteError = 0;
} // namespace

int StoreFile::lastWriteError()
{
    return t_lastWriteError;
}

void StoreFile::resetLastWriteError()
{
    t_lastWriteError = 0;
}

void StoreFile::setLastWriteError(int error)
{
    t_lastWriteError = error;
}

bool StoreFile::replace(const std::string &path, const std::string &bytes, Identity &written)
{
    if (!DataFile::isWithinReadBound(path, bytes.size())) {
        t_lastWriteError = errno;
        return false;
    }
    std::string name;
    const int folder = DataFile::openFolderOf(path, name);
    if (folder < 0 || !DataFile::isUsable(path)) {
        t_lastWriteError = errno;
        storeLog("cannot write %s: %s", path.c_str(), DataFile::reasonOf(t_lastWriteError));
        if (folder >= 0)
            ::close(folder);
        return false;
    }
    // The temporary file gets the mode the user would get from any other program: the replaced file's
    // own mode, or the umask's choice for a new file.
    std::string temporary;
    const int fd = DataFile::createTemporary(folder, temporaryPrefix(name) + std::to_string(::getpid()) + "-",
                                             temporary, DataFile::modeFor(path));
    if (fd < 0) {
        t_lastWriteError = errno == EPERM ? DataFile::notPermittedCause(folder, name) : errno;
        storeLog("cannot create a temporary file beside %s: %s", path.c_str(), DataFile::reasonOf(t_lastWriteError));
        ::close(folder);
        return false;
    }
    // The identity is taken from the file we wrote, not from the path after the rename: by then another
    // writer may have put its own file there, which the cache must not take for ours.
    struct stat info
    {
    };
    const bool deferred = StoreFlush::instance().deferFlush(path);
    const bool stored =
        writeFully(fd, bytes) && (deferred || StoreFlush::flushFile(fd, path)) && ::fstat(fd, &info) == 0;
    int error = errno;
    ::close(fd);
    // Something put in the file's place meanwhile is not replaced either.
    const bool usable = !stored || DataFile::isUsable(path);
    if (!usable)
        error = errno;
    if (!stored || !usable || ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
        if (stored && usable)
            error = errno == EPERM ? DataFile::notPermittedCause(folder, name) : errno;
        t_lastWriteError = error;
        storeLog("cannot write %s: %s", path.c_str(), DataFile::reasonOf(t_lastWriteError));
        ::unlinkat(folder, temporary.c_str(), 0);
        ::close(folder);
        return false;
    }
    written = identityOf(info);
    const bool synced = deferred || syncFolder(folder, path);
    ::close(folder);
    return synced;
}

bool StoreFile::syncFolder(int folder, const std::string &path)
{
    const bool synced = StoreFlush::flushFolder(folder, StoreFlush::folderOf(path));
    if (!synced)
        storeLog("cannot flush the rename of %s to the disk: %s", path.c_str(), std::strerror(errno));
    return synced;
}

std::string StoreFile::keepAside(const std::string &path)
{
    const std::string aside = DataFile::keepAside(path);
    if (aside.empty())
        storeLog("cannot keep %s aside: %s", path.c_str(), DataFile::reasonOf(errno));
    return aside;
}

} // namespace tovrel::store

namespace tovrel::store {

std::string StoreFile::temporaryPrefix(const std::string &path)
{
    return path + ".tmp-";
}

void StoreFile::removeStaleTemporaries(const std::string &path)
{
    std::string name;
    const int folder = DataFile::openFolderOf(path, name);
    if (folder < 0)
        return;
    DIR *dir = ::fdopendir(folder);
    if (!dir) {
        ::close(folder);
        return;
    }
    const std::string prefix = temporaryPrefix(name);
    const std::string folderPath = StoreFlush::folderOf(path);
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0)
            continue;
        // The writer's process id follows the prefix; a writer that still runs keeps its file.
        const pid_t writer = static_cast<pid_t>(std::atol(entry->d_name + prefix.size()));
        if (writer > 0 && (::kill(writer, 0) == 0 || errno != ESRCH))
            continue;
        // Only a file a writer of ours could have left: anything else of that name is the user's.
        struct stat info
        {
        };
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0)
            storeLog("removed %s/%s, left behind by an interrupted write", folderPath.c_str(), entry->d_name);
    }
    ::closedir(dir);
}

} // namespace tovrel::store
