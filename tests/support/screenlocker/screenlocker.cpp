// tovrel-test-screenlocker: another X client that asks for the keyboard as a screen locker does, for the
// tests of the program's key captures. Commands come one a line on standard input:
//
//   lock     asks for the keyboard every --every milliseconds (250) until the server grants it, then holds
//            it, and the pointer too, as a locker holds them while the screen is locked;
//   unlock   lets both go;
//   quit     (or the end of the input) ends the program.
//
// It answers on standard output, one line each: "ready" once the display is open; "locked <ms> <refused>"
// when the keyboard was granted, with the time on the system's monotonic clock in milliseconds (the clock
// of QElapsedTimer) and the number of requests refused before; "unlocked".
#include <X11/Xlib.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {

long long monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

struct Locker
{
    Display *display = nullptr;
    bool asking = false;
    bool locked = false;
    int refused = 0;

    void ask()
    {
        const Window root = DefaultRootWindow(display);
        const int status = XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
        if (status != GrabSuccess) {
            ++refused;
            return;
        }
        const long long at = monotonicMs();
        XGrabPointer(display, root, False, ButtonPressMask | ButtonReleaseMask, GrabModeAsync, GrabModeAsync,
                     None, None, CurrentTime);
        XSync(display, False);
        asking = false;
        locked = true;
        std::printf("locked %lld %d\n", at, refused);
        std::fflush(stdout);
    }

    void unlock()
    {
        XUngrabPointer(display, CurrentTime);
        XUngrabKeyboard(display, CurrentTime);
        XSync(display, False);
        asking = false;
        locked = false;
        std::printf("unlocked\n");
        std::fflush(stdout);
    }
};

// Reads what standard input holds now into `pending`; false at its end.
bool readInput(std::string *pending)
{
    char buffer[256];
    ssize_t got;
    do
        got = read(STDIN_FILENO, buffer, sizeof buffer);
    while (got < 0 && errno == EINTR);
    if (got <= 0)
        return false;
    pending->append(buffer, static_cast<std::size_t>(got));
    return true;
}

// The next whole command line in `pending`, taken out of it.
bool takeCommand(std::string *pending, std::string *command)
{
    const std::size_t end = pending->find('\n');
    if (end == std::string::npos)
        return false;
    *command = pending->substr(0, end);
    pending->erase(0, end + 1);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int everyMs = 250;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--every") == 0)
            everyMs = std::atoi(argv[i + 1]);
    }
    Locker locker;
    locker.display = XOpenDisplay(nullptr);
    if (!locker.display) {
        std::fprintf(stderr, "tovrel-test-screenlocker: cannot open the display\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    std::string pending;
    long long nextAsk = 0;
    for (;;) {
        int waitMs = -1;
        if (locker.asking)
            waitMs = static_cast<int>(std::max(0LL, nextAsk - monotonicMs()));
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = poll(&input, 1, waitMs);
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0 && !readInput(&pending))
            break;
        std::string command;
        bool quit = false;
        while (!quit && takeCommand(&pending, &command)) {
            if (command == "quit") {
                quit = true;
            } else if (command == "lock" && !locker.locked) {
                locker.asking = true;
                locker.refused = 0;
                nextAsk = monotonicMs();
            } else if (command == "unlock") {
                locker.unlock();
            }
        }
        if (quit)
            break;
        if (locker.asking && monotonicMs() >= nextAsk) {
            locker.ask();
            nextAsk = monotonicMs() + everyMs;
        }
    }
    XCloseDisplay(locker.display);
    return 0;
}
