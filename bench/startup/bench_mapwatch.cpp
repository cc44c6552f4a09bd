// Starts a program and reports, on one line, the milliseconds from its start until its first window was
// mapped, until a log text appeared (when asked), its resident memory a settling time later, and, when
// its window was mapped, how many shared libraries it had loaded, the CPU time its main thread had used
// and the page faults it had taken (on a busy machine steadier figures than the wall time). Then it ends
// the program with SIGTERM (SIGKILL after 10 s) and waits for it.
//   bench_mapwatch [--log-dir DIR --log-text TEXT] [--settle SECONDS] [--timeout SECONDS] -- PROGRAM [ARGS...]
// Prints: mapped_ms=N listed_ms=N rss_kb=N libs=N cpu_ms=N faults=N (listed_ms is -1 without --log-text
// or when it never came).

#include <X11/Xlib.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ftw.h>
#include <iterator>
#include <poll.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;

std::string g_logText;
bool g_logFound = false;

long msSince(Clock::time_point start)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

int visitLogFile(const char *path, const struct stat *, int type, struct FTW *)
{
    if (type != FTW_F)
        return 0;
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    g_logFound = text.str().find(g_logText) != std::string::npos;
    return g_logFound ? 1 : 0;
}

bool logContains(const std::string &dir)
{
    g_logFound = false;
    nftw(dir.c_str(), visitLogFile, 16, FTW_PHYS);
    return g_logFound;
}

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// Shared libraries in the process's memory map (the program itself and the loader's own files counted
// like any other library).
long loadedLibraries(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> files;
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", line.rfind('/')) != std::string::npos)
            files.insert(line.substr(slash));
    }
    return static_cast<long>(files.size());
}

// Page faults the process has taken (minor and major): each costs a kernel entry, and in a virtual
// machine far more; a figure that load on the machine does not change.
long pageFaults(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long minor = -1, major = -1;
    // After the name: state(3) ... minflt(10) cminflt(11) majflt(12).
    for (int index = 3; index <= 12 && fields >> field; ++index) {
        if (index == 10)
            minor = std::atol(field.c_str());
        else if (index == 12)
            major = std::atol(field.c_str());
    }
    return minor < 0 || major < 0 ? -1 : minor + major;
}

// Time the process's main thread has run on a CPU, from the scheduler's own account.
long mainThreadCpuMs(pid_t pid)
{
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    unsigned long long ranNs = 0;
    return schedstat >> ranNs ? static_cast<long>(ranNs / 1000000) : -1;
}

// True once a top-level window of a useful size (not a tool tip or a menu) has been mapped.
bool windowMapped(Display *display)
{
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify)
            continue;
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, event.xmap.window, &attributes) && !attributes.override_redirect
            && attributes.width >= 200 && attributes.height >= 200)
            return true;
    }
    return false;
}

void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    const Clock::time_point asked = Clock::now();
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (msSince(asked) > 10000) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
} // namespace

int main(int argc, char **argv)
{
    std::string logDir;
    double settleSeconds = 0;
    double timeoutSeconds = 60;
    int first = 1;
    for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first) {
        const std::string option = argv[first];
        if (first + 1 >= argc)
            break;
        if (option == "--log-dir")
            logDir = argv[++first];
        else if (option == "--log-text")
            g_logText = argv[++first];
        else if (option == "--settle")
            settleSeconds = std::atof(argv[++first]);
        else if (option == "--timeout")
            timeoutSeconds = std::atof(argv[++first]);
    }
    if (first + 1 >= argc) {
        std::fprintf(stderr, "usage: bench_mapwatch [--log-dir DIR --log-text TEXT] [--settle S] [--timeout S] -- PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_mapwatch: no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first + 1], argv + first + 1);
        std::fprintf(stderr, "bench_mapwatch: cannot start %s: %s\n", argv[first + 1], std::strerror(errno));
        _exit(127);
    }
    long mappedMs = -1, listedMs = -1, libraries = -1, cpuMs = -1, faults = -1;
    const bool wantLog = !logDir.empty() && !g_logText.empty();
    const long timeoutMs = static_cast<long>(timeoutSeconds * 1000);
    pollfd watched{ConnectionNumber(display), POLLIN, 0};
    while ((mappedMs < 0 || (wantLog && listedMs < 0)) && msSince(start) < timeoutMs) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "bench_mapwatch: the program ended early\n");
            return 1;
        }
        poll(&watched, 1, wantLog && listedMs < 0 ? 5 : 50);
        if (mappedMs < 0 && windowMapped(display)) {
            mappedMs = msSince(start);
            cpuMs = mainThreadCpuMs(pid);
            faults = pageFaults(pid);
            libraries = loadedLibraries(pid);
        }
        if (wantLog && listedMs < 0 && logContains(logDir))
            listedMs = msSince(start);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<long>(settleSeconds * 1000)));
    const long rss = residentKb(pid);
    endProgram(pid);
    XCloseDisplay(display);
    std::printf("mapped_ms=%ld listed_ms=%ld rss_kb=%ld libs=%ld cpu_ms=%ld faults=%ld\n", mappedMs, listedMs, rss,
                libraries, cpuMs, faults);
    return mappedMs < 0 ? 1 : 0;
}
