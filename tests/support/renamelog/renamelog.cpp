#include "renamelog.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

std::atomic<TovrelRenameSeen> g_seen{nullptr};
int g_log = -1;

// Opened as the library loads, before the program's own threads: they only write to it. Made here, the
// file also tells the test that the program ran with the library in it.
__attribute__((constructor)) void openLog()
{
    const char *path = std::getenv("TOVREL_TEST_RENAME_LOG");
    if (path && *path)
        g_log = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

template <typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// The folder `folder` names (a descriptor, or the working folder), as the kernel resolves it.
std::string folderPath(int folder)
{
    char path[PATH_MAX] = {};
    if (folder == AT_FDCWD)
        return ::getcwd(path, sizeof path) ? std::string(path) : std::string();
    const std::string link = "/proc/self/fd/" + std::to_string(folder);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
    return length > 0 ? std::string(path, std::size_t(length)) : std::string();
}

// The target's absolute path, its folder without symbolic links, so that it compares with the test's folder
// however either was named.
std::string absoluteTarget(int folder, const char *target)
{
    std::string path = target[0] == '/' ? std::string(target) : folderPath(folder) + '/' + target;
    const std::size_t slash = path.rfind('/');
    char resolved[PATH_MAX] = {};
    const std::string parent = slash == 0 ? std::string("/") : path.substr(0, slash);
    if (::realpath(parent.c_str(), resolved))
        path = std::string(resolved) + path.substr(slash);
    return path;
}

void tell(int folder, const char *target)
{
    const TovrelRenameSeen seen = g_seen.load();
    if (!seen && g_log < 0)
        return;
    const int saved = errno;
    const std::string path = absoluteTarget(folder, target);
    if (seen)
        seen(path.c_str());
    if (g_log >= 0) {
        // One write per line: the lines of the program's threads and processes do not mix.
        const std::string line = path + '\n';
        [[maybe_unused]] const ssize_t written = ::write(g_log, line.data(), line.size());
    }
    errno = saved;
}

} // namespace

extern "C" {

void tovrelTestOnRename(TovrelRenameSeen seen)
{
    g_seen.store(seen);
}

int rename(const char *from, const char *to) noexcept
{
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    const int result = real(from, to);
    if (result == 0)
        tell(AT_FDCWD, to);
    return result;
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to) noexcept
{
    static const auto real = next<int (*)(int, const char *, int, const char *)>("renameat");
    const int result = real(fromFolder, from, toFolder, to);
    if (result == 0)
        tell(toFolder, to);
    return result;
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags) noexcept
{
    static const auto real = next<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    const int result = real(fromFolder, from, toFolder, to, flags);
    if (result == 0)
        tell(toFolder, to);
    // An exchange puts a file in each place.
    if (result == 0 && (flags & RENAME_EXCHANGE))
        tell(fromFolder, from);
    return result;
}

} // extern "C"
