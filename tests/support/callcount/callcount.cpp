#include "callcount.h"

#include <QFileInfo>
#include <atomic>
#include <dlfcn.h>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <vector>

namespace {

struct Counting
{
    std::atomic<bool> on{false};
    std::thread::id thread;
    int xConnections = 0;
    std::vector<std::string> files;
    std::mutex lock;
};

Counting &counting()
{
    static Counting state;
    return state;
}

// Whether the calling thread is the one counted; its calls are recorded then.
bool counted()
{
    Counting &state = counting();
    return state.on && state.thread == std::this_thread::get_id();
}

// Set by any look-up that reaches a stand-in.
std::atomic<bool> reached{false};

void file(const char *path)
{
    // Set before the thread is tested, so isInPlace() gets its answer even when no CallCount
    // lives.
    reached = true;
    if (!counted())
        return;
    std::lock_guard<std::mutex> guard(counting().lock);
    // A std::string cannot be made from a null pointer, so a null path is noted as "(null)"; the
    // real function still receives the null.
    counting().files.emplace_back(path ? path : "(null)");
}

// The C library's own function of that name.
template <typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

namespace tovrel::test {

CallCount::CallCount()
{
    Counting &state = counting();
    std::lock_guard<std::mutex> guard(state.lock);
    state.thread = std::this_thread::get_id();
    state.xConnections = 0;
    state.files.clear();
    // Switched on last, once the thread's id is stored and the old records are gone.
    state.on = true;
}

CallCount::~CallCount()
{
    // The records stay as they are; the next constructor empties them.
    counting().on = false;
}

int CallCount::xConnections() const
{
    std::lock_guard<std::mutex> guard(counting().lock);
    return counting().xConnections;
}

QStringList CallCount::files() const
{
    std::lock_guard<std::mutex> guard(counting().lock);
    QStringList list;
    for (const std::string &path : counting().files)
        list << QString::fromStdString(path);
    return list;
}

bool CallCount::isInPlace()
{
    // A look-up made by a library (Qt) has to reach a stand-in.
    reached = false;
    // When a counter lives on this thread, this look-up is itself added to files(), so ask before
    // counting starts or allow for the extra entry.
    QFileInfo::exists(QStringLiteral("/"));
    return reached;
}

} // namespace tovrel::test

// ---- the stand-ins ------------------------------------------------------------------------------------

extern "C" {

int connect(int fd, const struct sockaddr *address, socklen_t length)
{
    // Only local sockets are looked at, so an X server reached over TCP is not counted. The count
    // goes up before the real call, so an attempt that fails counts too.
    if (counted() && address && address->sa_family == AF_UNIX) {
        const auto *unixAddress = reinterpret_cast<const sockaddr_un *>(address);
        // An abstract socket's name starts with a zero byte.
        const std::string path(unixAddress->sun_path + (unixAddress->sun_path[0] == '\0' ? 1 : 0));
        // Display 0 usually listens at /tmp/.X11-unix/X0, as a file or as an abstract name. With
        // the leading zero byte skipped, both forms contain this piece; unskipped, the abstract
        // one would read as an empty string.
        if (path.find(".X11-unix/") != std::string::npos) {
            std::lock_guard<std::mutex> guard(counting().lock);
            ++counting().xConnections;
        }
    }
    // Looked up once, at the first call, and kept; the language makes this initialisation safe
    // between threads.
    static const auto real = next<int (*)(int, const struct sockaddr *, socklen_t)>("connect");
    return real(fd, address, length);
}

int stat(const char *path, struct stat *info)
{
    file(path);
    static const auto real = next<int (*)(const char *, struct stat *)>("stat");
    return real(path, info);
}

int stat64(const char *path, struct stat64 *info)
{
    file(path);
    static const auto real = next<int (*)(const char *, struct stat64 *)>("stat64");
    return real(path, info);
}

int lstat(const char *path, struct stat *info)
{
    file(path);
    static const auto real = next<int (*)(const char *, struct stat *)>("lstat");
    return real(path, info);
}

int lstat64(const char *path, struct stat64 *info)
{
    file(path);
    static const auto real = next<int (*)(const char *, struct stat64 *)>("lstat64");
    return real(path, info);
}

// The path is noted as given: one relative to `folder` is not resolved, so "a.txt" stays "a.txt".
int fstatat(int folder, const char *path, struct stat *info, int flags)
{
    file(path);
    static const auto real = next<int (*)(int, const char *, struct stat *, int)>("fstatat");
    return real(folder, path, info, flags);
}

int fstatat64(int folder, const char *path, struct stat64 *info, int flags)
{
    file(path);
    static const auto real = next<int (*)(int, const char *, struct stat64 *, int)>("fstatat64");
    return real(folder, path, info, flags);
}

int statx(int folder, const char *path, int flags, unsigned int mask, struct statx *info)
{
    file(path);
    static const auto real = next<int (*)(int, const char *, int, unsigned int, struct statx *)>("statx");
    return real(folder, path, flags, mask,
                                                                                         info);
}

int access(const char *path, int mode)
{
    file(path);
    static const auto real = next<int (*)(const char *, int)>("access");
    return real(path, mode);
}

// `mode` matters only when the flags may create a file; it is handed on as received.
int open(const char *path, int flags, mode_t mode)
{
    file(path);
    static const auto real = next<int (*)(const char *, int, mode_t)>("open");
    return real(path, flags, mode);
}

int open64(const char *path, int flags, mode_t mode)
{
    file(path);
    static const auto real = next<int (*)(const char *, int, mode_t)>("open64");
    return real(path, flags, mode);
}

int openat(int folder, const char *path, int flags, mode_t mode)
{
    file(path);
    static const auto real = next<int (*)(int, const char *, int, mode_t)>("openat");
    return real(folder, path, flags, mode);
}

int openat64(int folder, const char *path, int flags, mode_t mode)
{
    file(path);
    static const auto real = next<int (*)(int, const char *, int, mode_t)>("openat64");
    return real(folder, path, flags, mode);
}

// There is no path argument to note, so a fixed text stands for the call; its suffix tells it from
// a direct open of the same file.
void tzset()
{
    // Where no TZ names the zone, each call looks up /etc/localtime.
    file("/etc/localtime (tzset)");
    static const auto real = next<void (*)()>("tzset");
    real();
}

} // extern "C"
