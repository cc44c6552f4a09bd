#include "tovreldatafile.h"

#include "tovrellogsink.h"
#include "tovrelstorelimits.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tovrel::sdk {

namespace {

using Kind = DataFile::Kind;

std::mutex &folderLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<std::string> &dataFolders()
{
    static std::vector<std::string> folders;
    return folders;
}

std::atomic<DataFile::RefusalListener> g_listener{nullptr};

// The largest store, profile, settings or held-changes file read: above the largest the program writes.
constexpr off_t kMostBytesRead = off_t(storelimits::mostBytesRead);

// Refusals already logged: each thing in a file's place is logged and told once, not at every look at it.
constexpr std::size_t kMostRemembered = 256;
std::mutex &toldLock()
{
    static std::mutex lock;
    return lock;
}

std::set<std::string> &toldRefusals()
{
    static std::set<std::string> told;
    return told;
}

Kind kindOf(mode_t mode)
{
    return S_ISREG(mode)    ? Kind::Regular
           : S_ISLNK(mode)  ? Kind::Link
           : S_ISDIR(mode)  ? Kind::Folder
           : S_ISFIFO(mode) ? Kind::Pipe
           : S_ISSOCK(mode) ? Kind::Socket
                            : Kind::Device;
}

// Where a path leads: the folder it is in (open), the file's name there, whether it lies below a data
// folder, whether a link the user made was followed on the way (what it leads to must then be the user's),
// and, when the way to the folder is cut, the path and kind of what cuts it.
// A folder kept open for as long as anyone uses it.
struct FolderHandle
{
    int fd;
    explicit FolderHandle(int descriptor)
        : fd(descriptor)
    {
    }
    FolderHandle(const FolderHandle &) = delete;
    FolderHandle &operator=(const FolderHandle &) = delete;
    ~FolderHandle() { ::close(fd); }
};

struct Place
{
    int folder = -1;
    std::string name;
    bool inside = false;
    bool linked = false;
    std::string blockedAt;
    Kind blockedBy = Kind::Missing;
    // The file's status as the way to it found it (no link): not asked for again.
    bool statusKnown = false;
    bool present = false;
    struct stat status
    {
    };
    // Set when `folder` is a kept folder's descriptor, which is not this place's to close.
    std::shared_ptr<FolderHandle> kept;

    Place() = default;
    Place(const Place &) = delete;
    Place &operator=(const Place &) = delete;
    ~Place() { release(); }
    void release()
    {
        if (folder >= 0 && !kept)
            ::close(folder);
        kept.reset();
        folder = -1;
    }
    void moveTo(int fd)
    {
        release();
        folder = fd;
    }
    // A descriptor of the folder for the caller to keep and close.
    int takeFolder()
    {
        const int fd = kept ? ::fcntl(folder, F_DUPFD_CLOEXEC, 0) : folder;
        kept.reset();
        folder = -1;
        return fd;
    }
};

// The data folder `path` lies below and the names on the way from it to the file.
bool splitBelowDataFolder(const std::string &path, std::string &root, std::vector<std::string> &names)
{
    std::lock_guard<std::mutex> guard(folderLock());
    for (const std::string &folder : dataFolders()) {
        if (path.size() <= folder.size() + 1 || path.compare(0, folder.size(), folder) != 0 ||
            path[folder.size()] != '/')
            continue;
        root = folder;
        names.clear();
        std::size_t start = folder.size() + 1;
        while (start <= path.size()) {
            const std::size_t end = path.find('/', start);
            const std::string part = path.substr(start, end == std::string::npos ? end : end - start);
            if (!part.empty() && part != ".")
                names.push_back(part);
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return true;
    }
    return false;
}

int openPlainFolder(const std::string &path, std::string &name)
{
    const std::size_t slash = path.rfind('/');
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool isOwn(const struct stat &info)
{
    return info.st_uid == ::geteuid();
}

// The folders below the data folders already looked at, each kept open: a file's folder is walked to once,
// and afterwards only asked whether its path still leads to the same folder (one stat, no open). A folder
// moved, removed or put behind another link since is walked to again.
struct LookedFolder
{
    std::shared_ptr<FolderHandle> handle;
    dev_t device = 0;
    ino_t inode = 0;
    bool linked = false;
};
constexpr std::size_t kMostFoldersKept = 32;

std::mutex &lookedLock()
{
    static std::mutex lock;
    return lock;
}

std::map<std::string, LookedFolder> &lookedFolders()
{
    static std::map<std::string, LookedFolder> looked;
    return looked;
}

void forgetLookedFolders()
{
    std::lock_guard<std::mutex> guard(lookedLock());
    lookedFolders().clear();
}

// The folder `path` as it was looked at, when the path still leads to it; none otherwise.
std::shared_ptr<FolderHandle> lookedFolder(const std::string &path, bool &linked)
{
    std::lock_guard<std::mutex> guard(lookedLock());
    const auto found = lookedFolders().find(path);
    if (found == lookedFolders().end())
        return nullptr;
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0 || info.st_dev != found->second.device ||
        info.st_ino != found->second.inode) {
        lookedFolders().erase(found);
        return nullptr;
    }
    linked = found->second.linked;
    return found->second.handle;
}

// Keeps the folder `fd` (which it takes) as the one `path` leads to.
std::shared_ptr<FolderHandle> keepLookedFolder(const std::string &path, int fd, bool linked)
{
    auto handle = std::make_shared<FolderHandle>(fd);
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        return handle;
    std::lock_guard<std::mutex> guard(lookedLock());
    std::map<std::string, LookedFolder> &looked = lookedFolders();
    if (looked.find(path) == looked.end() && looked.size() >= kMostFoldersKept)
        looked.erase(looked.begin());
    looked[path] = LookedFolder{handle, info.st_dev, info.st_ino, linked};
    return handle;
}

// Opens the folder `part` in `fd`. A link there is the user's choice and is followed when it leads to a
// folder of the user's; what cuts the way is put in `place`.
int openFolderBelow(int fd, const std::string &part, const std::string &reached, bool &linked, Place &place)
{
    // O_DIRECTORY fails on anything but a folder before it is opened: a pipe there is not waited on.
    const int next = ::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info
    {
    };
    if (next >= 0) {
        if (!linked || (::fstat(next, &info) == 0 && isOwn(info)))
            return next;
        ::close(next);
        place.blockedAt = reached;
        place.blockedBy = Kind::Foreign;
        return -1;
    }
    const int error = errno;
    if (error == ENOENT || ::fstatat(fd, part.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        errno = error;
        return -1;
    }
    if (!S_ISLNK(info.st_mode)) {
        place.blockedAt = reached;
        place.blockedBy = kindOf(info.st_mode);
        errno = error;
        return -1;
    }
    const int followed = ::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (followed >= 0 && ::fstat(followed, &info) == 0 && isOwn(info)) {
        linked = true;
        return followed;
    }
    if (followed >= 0)
        ::close(followed);
    place.blockedAt = reached;
    place.blockedBy = followed >= 0 ? Kind::Foreign : Kind::Link;
    return -1;
}

// Walks from the data folder `root` to the folder holding the last of `names`, a name at a time.
int walkToFolder(const std::string &root, const std::vector<std::string> &names, bool &linked, Place &place)
{
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::string reached = root;
    for (std::size_t i = 0; fd >= 0 && i + 1 < names.size(); ++i) {
        reached += '/' + names[i];
        const int next = openFolderBelow(fd, names[i], reached, linked, place);
        const int error = errno;
        ::close(fd);
        fd = next;
        errno = error;
    }
    return fd;
}

// Follows a link in the file's place to what it leads to: the place becomes the target's folder and name,
// so that a write replaces the target and leaves the link a link.
void followLinkedFile(Place &place, const std::string &path)
{
    constexpr int kMostHops = 40;
    for (int hop = 0; hop < kMostHops; ++hop) {
        struct stat &info = place.status;
        place.present = ::fstatat(place.folder, place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
        place.statusKnown = true;
        if (!place.present || !S_ISLNK(info.st_mode))
            return;
        place.statusKnown = false;
        char target[4096];
        const ssize_t size = ::readlinkat(place.folder, place.name.c_str(), target, sizeof target);
        if (size <= 0 || std::size_t(size) >= sizeof target)
            break;
        const std::string to(target, std::size_t(size));
        const std::size_t slash = to.rfind('/');
        const std::string name = slash == std::string::npos ? to : to.substr(slash + 1);
        const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : to.substr(0, slash);
        if (name.empty() || name == "." || name == "..")
            break;
        const int next = ::openat(place.folder, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (next < 0)
            break;
        place.moveTo(next);
        place.name = name;
        place.linked = true;
    }
    // A link that leads nowhere a file can be (a loop, a folder that is not there) is left as it is.
    place.release();
    place.blockedAt = path;
    place.blockedBy = Kind::Link;
    errno = ELOOP;
}

// Opens the folder of `path`. Below a data folder it goes a name at a time: a link the user made there is
// followed to a folder or a regular file of the user's, never to anything else, and a file reached through
// one is written by replacing the link's target.
void locate(const std::string &path, Place &place)
{
    std::string root;
    std::vector<std::string> names;
    place.inside = splitBelowDataFolder(path, root, names);
    if (!place.inside) {
        place.folder = openPlainFolder(path, place.name);
        return;
    }
    if (names.empty()) {
        errno = EISDIR;
        return;
    }
    std::string folderPath = root;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "..") {
            // A way back up leaves the folder it was checked against.
            place.blockedAt = folderPath + "/..";
            place.blockedBy = Kind::Link;
            errno = ELOOP;
            return;
        }
        if (i + 1 < names.size())
            folderPath += '/' + names[i];
    }
    bool linked = false;
    std::shared_ptr<FolderHandle> folder = lookedFolder(folderPath, linked);
    if (!folder) {
        const int fd = walkToFolder(root, names, linked, place);
        if (fd < 0) {
            if (place.blockedBy == Kind::Link)
                errno = ELOOP;
            return;
        }
        folder = keepLookedFolder(folderPath, fd, linked);
    }
    place.folder = folder->fd;
    place.kept = std::move(folder);
    place.linked = linked;
    place.name = names.back();
    followLinkedFile(place, path);
}

Kind kindAt(const Place &place, struct stat &info)
{
    if (place.folder < 0)
        return place.blockedBy == Kind::Link || place.blockedBy == Kind::Foreign ? place.blockedBy : Kind::Missing;
    const bool present = place.statusKnown
                             ? (info = place.status, place.present)
                             : ::fstatat(place.folder, place.name.c_str(), &info, place.inside ? AT_SYMLINK_NOFOLLOW : 0) == 0;
    if (!present) {
        // A file new behind a link is made in the target's folder, which must be the user's too.
        struct stat folder
        {
        };
        return place.linked && ::fstat(place.folder, &folder) == 0 && !isOwn(folder) ? Kind::Foreign
                                                                                    : Kind::Missing;
    }
    const Kind kind = kindOf(info.st_mode);
    return kind == Kind::Regular && place.linked && !isOwn(info) ? Kind::Foreign : kind;
}

// The path of the open folder `fd`, as the kernel knows it.
std::string folderPathOf(int fd)
{
    char path[4096];
    const ssize_t size = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    return size > 0 && std::size_t(size) < sizeof path ? std::string(path, std::size_t(size)) : std::string(".");
}

// A file of the data folders far larger than any the program writes is none of its own: it is neither read
// nor replaced.
bool isOversized(const Place &place, Kind kind, const struct stat &info)
{
    return place.inside && kind == Kind::Regular && info.st_size > kMostBytesRead;
}

// The path to name in a refusal: the link on the way when there is one.
const std::string &refusedPath(const std::string &path, const Place &place)
{
    return place.blockedAt.empty() ? path : place.blockedAt;
}

void logLine(const char *format, const std::string &path, const char *what)
{
    char line[1024];
    std::snprintf(line, sizeof line, format, path.c_str(), what);
    writeLogLine("tovrel data", line);
}

std::string randomTail()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 generator(static_cast<unsigned>(
        std::random_device{}() ^ std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<int> pick(0, int(sizeof letters) - 2);
    std::string tail(6, 'X');
    for (char &c : tail)
        c = letters[pick(generator)];
    return tail;
}

// Opens the regular file of `place` with `flags` (and O_NONBLOCK, so that nothing that took its place since
// it was looked at can hold the open); the descriptor's reads and writes wait again once it is known.
int openRegular(const std::string &path, const Place &place, int flags, mode_t mode, bool quiet)
{
    const int fd = ::openat(place.folder, place.name.c_str(),
                            flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (place.inside ? O_NOFOLLOW : 0), mode);
    if (fd < 0) {
        if (errno == ELOOP && place.inside && !quiet)
            DataFile::refuse(path, Kind::Link);
        return -1;
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || (place.linked && !isOwn(info))) {
        ::close(fd);
        const Kind kind = S_ISREG(info.st_mode) ? Kind::Foreign : kindOf(info.st_mode);
        if (quiet)
            errno = DataFile::errorOf(kind);
        else
            DataFile::refuse(path, kind);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

void DataFile::setFolders(const std::vector<std::string> &folders)
{
    std::vector<std::string> cleaned;
    for (std::string folder : folders) {
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        if (!folder.empty())
            cleaned.push_back(folder);
    }
    {
        std::lock_guard<std::mutex> guard(folderLock());
        dataFolders() = cleaned;
    }
    forgetLookedFolders();
}

bool DataFile::isInDataFolder(const std::string &path)
{
    std::string root;
    std::vector<std::string> names;
    return splitBelowDataFolder(path, root, names);
}

DataFile::Kind DataFile::examine(const std::string &path, struct stat *info)
{
    Place place;
    locate(path, place);
    struct stat found
    {
    };
    const Kind kind = kindAt(place, found);
    if (info && kind != Kind::Missing)
        *info = found;
    return kind;
}

bool DataFile::isUsable(const std::string &path)
{
    Place place;
    locate(path, place);
    struct stat info
    {
    };
    const Kind kind = kindAt(place, info);
    if (isOversized(place, kind, info))
        return refuse(path, Kind::Oversized);
    return kind == Kind::Missing || kind == Kind::Regular || refuse(refusedPath(path, place), kind);
}

int DataFile::openForReading(const std::string &path)
{
    Place place;
    locate(path, place);
    struct stat info
    {
    };
    const Kind kind = kindAt(place, info);
    if (kind == Kind::Missing) {
        errno = ENOENT;
        return -1;
    }
    if (kind != Kind::Regular) {
        refuse(refusedPath(path, place), kind);
        return -1;
    }
    return openRegular(path, place, O_RDONLY, 0, false);
}

bool DataFile::readAll(const std::string &path, std::string &bytes)
{
    const int fd = openForReading(path);
    if (fd < 0)
        return false;
    bytes.clear();
    // Something far larger than any file of ours is not read whole into memory to find out it is not one.
    struct stat info
    {
    };
    if (::fstat(fd, &info) == 0 && info.st_size > kMostBytesRead) {
        ::close(fd);
        return refuse(path, Kind::Oversized);
    }
    bytes.reserve(std::size_t(info.st_size));
    char block[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, block, sizeof block)) != 0) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        bytes.append(block, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

namespace {
int openWritable(const std::string &path, int flags, mode_t mode, bool quiet)
{
    Place place;
    locate(path, place);
    struct stat info
    {
    };
    const Kind kind = kindAt(place, info);
    if (place.folder < 0 || (kind != Kind::Missing && kind != Kind::Regular)) {
        if (kind == Kind::Missing)
            return -1;
        if (quiet)
            errno = DataFile::errorOf(kind);
        else
            DataFile::refuse(refusedPath(path, place), kind);
        return -1;
    }
    return openRegular(path, place, flags | O_WRONLY | O_CREAT, mode, quiet);
}
} // namespace

int DataFile::openForAppending(const std::string &path, mode_t mode, bool quiet)
{
    return openWritable(path, O_APPEND, mode, quiet);
}

int DataFile::openForWriting(const std::string &path, mode_t mode)
{
    return openWritable(path, O_TRUNC, mode, false);
}

int DataFile::openFolderOf(const std::string &path, std::string &name)
{
    Place place;
    locate(path, place);
    if (place.folder < 0) {
        if (!place.blockedAt.empty() && (place.blockedBy == Kind::Link || place.blockedBy == Kind::Foreign))
            refuse(place.blockedAt, place.blockedBy);
        return -1;
    }
    name = place.name;
    return place.takeFolder();
}

int DataFile::createTemporary(int folder, const std::string &prefix, std::string &name, mode_t mode)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix + randomTail();
        const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            // The umask may have taken bits the caller asked for.
            ::fchmod(fd, mode);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

mode_t DataFile::modeFor(const std::string &path)
{
    struct stat existing
    {
    };
    if (examine(path, &existing) == Kind::Regular)
        return existing.st_mode & 07777;
    // Reading the umask through umask() changes it for a moment, which other threads creating files at
    // that moment would get; the kernel reports it without that.
    mode_t mask = 022;
    if (FILE *status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned int found = 0;
        bool known = false;
        while (!known && std::fgets(line, sizeof line, status))
            known = std::sscanf(line, "Umask: %o", &found) == 1;
        std::fclose(status);
        if (known)
            mask = static_cast<mode_t>(found & 0777);
    }
    return 0666 & ~mask;
}

bool DataFile::isWithinReadBound(const std::string &path, std::size_t bytes)
{
    if (bytes <= std::size_t(kMostBytesRead))
        return true;
    char line[1024];
    std::snprintf(line, sizeof line,
                  "%s is not written: its new content of %zu bytes is larger than any data file the program reads "
                  "(%lld bytes); the file is left as it was",
                  path.c_str(), bytes, static_cast<long long>(kMostBytesRead));
    writeLogLine("tovrel data", line);
    errno = tooLarge;
    return false;
}

bool DataFile::replace(const std::string &path, const std::string &bytes)
{
    if (!isWithinReadBound(path, bytes.size()))
        return false;
    const mode_t mode = modeFor(path);
    Place place;
    locate(path, place);
    struct stat info
    {
    };
    const Kind kind = kindAt(place, info);
    if (place.folder < 0)
        return kind == Kind::Link ? refuse(refusedPath(path, place), kind) : false;
    if (kind != Kind::Missing && kind != Kind::Regular)
        return refuse(path, kind);
    if (isOversized(place, kind, info))
        return refuse(path, Kind::Oversized);
    std::string temporary;
    const int fd =
        createTemporary(place.folder, place.name + ".tmp-" + std::to_string(::getpid()) + '-', temporary, mode);
    if (fd < 0) {
        if (errno == EPERM)
            errno = notPermittedCause(place.folder, place.name);
        return false;
    }
    bool written = DataFile::writeFully(fd, bytes) && ::fdatasync(fd) == 0;
    int error = errno;
    ::close(fd);
    // The name may have been taken by something else since it was looked at: a rename never writes through
    // it, but it would remove it.
    place.statusKnown = false;
    const Kind now = written ? kindAt(place, info) : Kind::Missing;
    if (now != Kind::Missing && now != Kind::Regular) {
        ::unlinkat(place.folder, temporary.c_str(), 0);
        return refuse(path, now);
    }
    if (written && ::renameat(place.folder, temporary.c_str(), place.folder, place.name.c_str()) != 0) {
        written = false;
        error = errno == EPERM ? notPermittedCause(place.folder, place.name) : errno;
    }
    if (!written) {
        ::unlinkat(place.folder, temporary.c_str(), 0);
        errno = error;
        return false;
    }
    return ::fsync(place.folder) == 0 || errno == EINVAL;
}

bool DataFile::remove(const std::string &path)
{
    Place place;
    locate(path, place);
    struct stat info
    {
    };
    const Kind kind = kindAt(place, info);
    if (kind == Kind::Missing)
        return true;
    if (kind != Kind::Regular)
        return refuse(refusedPath(path, place), kind);
    if (isOversized(place, kind, info))
        return refuse(path, Kind::Oversized);
    return ::unlinkat(place.folder, place.name.c_str(), 0) == 0 || errno == ENOENT;
}

std::string DataFile::keepAside(const std::string &path)
{
    Place place;
    locate(path, place);
    struct stat info
    {
    };
    const Kind kind = kindAt(place, info);
    if (kind != Kind::Regular) {
        if (kind != Kind::Missing)
            refuse(refusedPath(path, place), kind);
        return {};
    }
    std::string suffix = ".corrupt";
    for (int n = 2; ::fstatat(place.folder, (place.name + suffix).c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0; ++n)
        suffix = ".corrupt." + std::to_string(n);
    if (::renameat(place.folder, place.name.c_str(), place.folder, (place.name + suffix).c_str()) != 0)
        return {};
    // Behind a link the target was set aside, in the target's own folder.
    return place.linked ? folderPathOf(place.folder) + '/' + place.name + suffix : path + suffix;
}

int DataFile::openInSignalHandler(const char *folder, const char *name, mode_t mode)
{
    // Only calls that are safe in a signal handler: open, openat, fstat, close.
    const int dir = ::open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return -1;
    const int fd =
        ::openat(dir, name, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    ::close(dir);
    struct stat info
    {
    };
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

const char *DataFile::describe(Kind kind)
{
    switch (kind) {
    case Kind::Missing:
        return "nothing";
    case Kind::Regular:
        return "a regular file";
    case Kind::Link:
        return "a link";
    case Kind::Folder:
        return "a folder";
    case Kind::Pipe:
        return "a named pipe";
    case Kind::Device:
        return "a device";
    case Kind::Socket:
        return "a socket";
    case Kind::Foreign:
        return "a file of another user";
    case Kind::Oversized:
        return "a file larger than any the program writes";
    }
    return "something else";
}

int DataFile::errorOf(Kind kind)
{
    switch (kind) {
    case Kind::Missing:
        return ENOENT;
    case Kind::Regular:
        return 0;
    case Kind::Link:
        return ELOOP;
    case Kind::Folder:
        return EISDIR;
    case Kind::Pipe:
    case Kind::Device:
    case Kind::Socket:
        break;
    case Kind::Foreign:
        return EPERM;
    case Kind::Oversized:
        return EOVERFLOW;
    }
    return ENODEV;
}

int DataFile::notPermittedCause(bool foreignOwner, unsigned int flags)
{
    if (foreignOwner)
        return EPERM;
    return (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0 ? unchangeable : EACCES;
}

int DataFile::notPermittedCause(int folder, const std::string &name)
{
    // The file first: it is what the user changed (chattr +i on a profile store), and its owner decides
    // whether it is another user's at all. Then the folder, which may be what may not change.
    const auto flagsOf = [](int fd) {
        unsigned int flags = 0;
        return fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 ? flags : 0U;
    };
    struct stat info
    {
    };
    unsigned int flags = 0;
    bool foreign = false;
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
        foreign = info.st_uid != ::geteuid();
        // Opened without following a link and without waiting: only the regular file just looked at.
        const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        flags = flagsOf(fd);
        if (fd >= 0)
            ::close(fd);
    }
    if (!foreign)
        flags |= flagsOf(folder);
    return notPermittedCause(foreign, flags);
}

bool DataFile::isRefusal(int error)
{
    return error == ELOOP || error == EISDIR || error == ENODEV || error == EPERM || error == EOVERFLOW;
}

bool DataFile::writeFully(int fd, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

const char *DataFile::reasonOf(int error)
{
    switch (error) {
    case EOVERFLOW:
        return "it is larger than any file the program writes";
    case EPERM:
        return "it belongs to another user";
    case tooLarge:
        return "its new content is larger than any file the program reads";
    case unchangeable:
        return "it may not be changed (it is immutable or append-only)";
    default:
        return isRefusal(error) ? "it is not a regular file of its folder" : std::strerror(error);
    }
}

void DataFile::setRefusalListener(RefusalListener listener)
{
    g_listener.store(listener);
}

bool DataFile::refuse(const std::string &path, Kind kind)
{
    bool first = false;
    {
        std::lock_guard<std::mutex> guard(toldLock());
        std::set<std::string> &told = toldRefusals();
        // Another thing put in the file's place is told again.
        struct stat info
        {
        };
        const bool there = ::lstat(path.c_str(), &info) == 0;
        const std::string key = std::to_string(int(kind)) + ':' + std::to_string(there ? info.st_dev : 0) + ':' +
                                std::to_string(there ? info.st_ino : 0) + ':' +
                                std::to_string(there ? info.st_ctim.tv_sec : 0) + '.' +
                                std::to_string(there ? info.st_ctim.tv_nsec : 0) + ':' + path;
        first = told.count(key) == 0;
        if (first && told.size() < kMostRemembered)
            told.insert(key);
    }
    if (first) {
        logLine(kind == Kind::Link && isInDataFolder(path)
                    ? "%s is %s that leads to no file or folder of the user's: the link is left as it is, and "
                      "nothing is read or written through it"
                : kind == Kind::Foreign || kind == Kind::Oversized
                    ? "%s is (or leads to) %s: it is left as it is, and nothing is read from it or written to it"
                    : "%s is (or leads to) %s, not a regular file: it is left as it is, and nothing is read from "
                      "it or written to it",
                path, describe(kind));
        if (const RefusalListener listener = g_listener.load())
            listener(path.c_str(), kind);
    }
    errno = errorOf(kind);
    return false;
}

} // namespace tovrel::sdk
