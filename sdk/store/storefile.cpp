#include "storefile.h"

#include "storeflush.h"
#include "storelog.h"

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
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 ? identityOf(info) : Identity();
}

bool StoreFile::readAll(const std::string &path, std::string &bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bytes.clear();
    char block[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, block, sizeof block)) != 0) {
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return false;
        }
        bytes.append(block, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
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

bool StoreFile::replace(const std::string &path, const std::string &bytes, Identity &written)
{
    std::string temporary = temporaryPrefix(path) + std::to_string(::getpid()) + "-XXXXXX";
    const int fd = ::mkostemp(&temporary[0], O_CLOEXEC);
    if (fd < 0) {
        t_lastWriteError = errno;
        storeLog("cannot create a temporary file beside %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    // mkstemp gives 0600 whatever the umask; the file gets the mode the user would get from any other
    // program instead: the replaced file's own mode, or the umask's choice for a new file.
    ::fchmod(fd, modeFor(path));
    // The identity is taken from the file we wrote, not from the path after the rename: by then another
    // writer may have put its own file there, which the cache must not take for ours.
    struct stat info
    {
    };
    const bool deferred = StoreFlush::instance().deferFlush(path);
    const bool stored =
        writeFully(fd, bytes) && (deferred || StoreFlush::flushFile(fd, temporary)) && ::fstat(fd, &info) == 0;
    const int savedErrno = errno;
    ::close(fd);
    if (!stored || ::rename(temporary.c_str(), path.c_str()) != 0) {
        t_lastWriteError = stored ? errno : savedErrno;
        storeLog("cannot write %s: %s", path.c_str(), std::strerror(t_lastWriteError));
        ::unlink(temporary.c_str());
        return false;
    }
    written = identityOf(info);
    return deferred || syncFolder(path);
}

mode_t StoreFile::processUmask()
{
    // Reading the umask through umask() changes it for a moment, which other threads creating files at
    // that moment would get; the kernel reports it without that.
    if (FILE *status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned int mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return static_cast<mode_t>(mask & 0777);
    }
    static std::mutex maskLock;
    std::lock_guard<std::mutex> guard(maskLock);
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return mask;
}

mode_t StoreFile::modeFor(const std::string &path)
{
    struct stat existing
    {
    };
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    return 0666 & ~processUmask();
}

bool StoreFile::syncFolder(const std::string &path)
{
    const std::string folder = StoreFlush::folderOf(path);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // A folder we may write in but not read: the rename is as lasting as the file system makes it.
        storeLog("cannot open %s to flush the rename of %s: %s", folder.c_str(), path.c_str(),
                 std::strerror(errno));
        return true;
    }
    const bool synced = StoreFlush::flushFolder(fd, folder);
    const int savedErrno = errno;
    ::close(fd);
    if (!synced)
        storeLog("cannot flush the rename of %s to the disk: %s", path.c_str(), std::strerror(savedErrno));
    return synced;
}

std::string StoreFile::keepAside(const std::string &path)
{
    std::string aside = path + ".corrupt";
    for (int n = 2; ::access(aside.c_str(), F_OK) == 0; ++n)
        aside = path + ".corrupt." + std::to_string(n);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        storeLog("cannot keep %s aside as %s: %s", path.c_str(), aside.c_str(), std::strerror(errno));
        return {};
    }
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
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
    const std::string prefix = temporaryPrefix(path.substr(slash == std::string::npos ? 0 : slash + 1));
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0)
            continue;
        // The writer's process id follows the prefix; a writer that still runs keeps its file.
        const pid_t writer = static_cast<pid_t>(std::atol(entry->d_name + prefix.size()));
        if (writer > 0 && (::kill(writer, 0) == 0 || errno != ESRCH))
            continue;
        const std::string stale = folder + entry->d_name;
        if (::unlink(stale.c_str()) == 0)
            storeLog("removed %s, left behind by an interrupted write", stale.c_str());
    }
    ::closedir(dir);
}

} // namespace tovrel::store
