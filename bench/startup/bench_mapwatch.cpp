// Starts a program and reports, on one line, the milliseconds from its start until its first window was
// mapped, until a log text appeared (when asked), and its resident memory a settling time later. Then it
// ends the program with SIGTERM (SIGKILL after 10 s) and waits for it.
//   bench_mapwatch [--log-dir DIR --log-text TEXT] [--settle SECONDS] [--timeout SECONDS] -- PROGRAM [ARGS...]
// Prints: mapped_ms=N listed_ms=N rss_kb=N (listed_ms is -1 without --log-text or when it never came).

#include <X11/Xlib.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ftw.h>
#include <poll.h>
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
    long mappedMs = -1, listedMs = -1;
    const bool wantLog = !logDir.empty() && !g_logText.empty();
    const long timeoutMs = static_cast<long>(timeoutSeconds * 1000);
    pollfd watched{ConnectionNumber(display), POLLIN, 0};
    while ((mappedMs < 0 || (wantLog && listedMs < 0)) && msSince(start) < timeoutMs) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "bench_mapwatch: the program ended early\n");
            return 1;
        }
        poll(&watched, 1, wantLog && listedMs < 0 ? 5 : 50);
        if (mappedMs < 0 && windowMapped(display))
            mappedMs = msSince(start);
        if (wantLog && listedMs < 0 && logContains(logDir))
            listedMs = msSince(start);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<long>(settleSeconds * 1000)));
    const long rss = residentKb(pid);
    endProgram(pid);
    XCloseDisplay(display);
    std::printf("mapped_ms=%ld listed_ms=%ld rss_kb=%ld\n", mappedMs, listedMs, rss);
    return mappedMs < 0 ? 1 : 0;
}
