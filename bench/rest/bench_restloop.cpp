// The floor of a wake-up: a program that wakes RATE times a second and does nothing else, for SECONDS
// (default: until it is ended). measure-rest.sh runs it beside the program at the program's own rate of
// wake-ups, so that the program's cost at rest reads as a multiple of what waking alone costs on the same
// machine at the same moment.
//   bench_restloop RATE [SECONDS] [--footprint KB] [--threads N] [--peer [--answer]]
// (with --footprint it prints "ready" once its memory is in place)
// Each wake-up is one system call: a sleep until an absolute deadline, so the rate holds however late a
// single wake-up comes. With --footprint the loop first maps and touches KB of memory in small pages and
// never looks at it again: on a machine whose hypervisor charges a wake-up by the sleeping process's
// resident size (a virtual machine with shadow page tables), only a loop as large as the program tells
// what waking that program costs before it does anything. With --threads the wake-ups are shared by
// N threads, each woken RATE / N times a second at its own phase, as a program whose threads each wait for
// their own device. With --peer each thread is woken not by a timer but by a process of its own writing a
// byte to it, as each keyboard wakes the program: on such a machine a wake-up that follows another process
// on the processor costs more than one that follows the processor's idle time. The thread's one system call is
// then the blocking read. With --answer each wake-up also does what the program's does for the keyboard's
// status: it writes a byte back (the handshake), which the peer reads, and waits in a poll on two
// descriptors (the socket, and a wake-up descriptor nobody writes to) instead of the blocking read.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <csignal>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
void advance(timespec &deadline, long nanoseconds)
{
    deadline.tv_nsec += nanoseconds;
    while (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_nsec -= 1000000000L;
        ++deadline.tv_sec;
    }
}

// The next deadline, one period on; a sleep that a signal cuts short goes on to the same deadline.
void sleepOnePeriod(timespec &deadline, long period)
{
    advance(deadline, period);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

bool mapFootprint(long kilobytes)
{
    const size_t bytes = static_cast<size_t>(kilobytes) * 1024;
    void *memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        std::fprintf(stderr, "bench_restloop: cannot map %ld KB: %s\n", kilobytes, std::strerror(errno));
        return false;
    }
    // Small pages like most of the program's: a huge page would stand for 512 of them.
    madvise(memory, bytes, MADV_NOHUGEPAGE);
    auto *bytesOf = static_cast<volatile char *>(memory);
    for (size_t offset = 0; offset < bytes; offset += 4096)
        bytesOf[offset] = 1;
    return true;
}

// Sleeps from one absolute deadline to the next; the first one lies `phase` into the first period.
void wakeLoop(long period, long phase, long wakeUps)
{
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    advance(deadline, phase);
    for (long n = 0; wakeUps < 0 || n < wakeUps; ++n)
        sleepOnePeriod(deadline, period);
}
void peerLoop(int socket, long wakeUps)
{
    char byte = 0;
    for (long n = 0; wakeUps < 0 || n < wakeUps; ++n) {
        if (recv(socket, &byte, 1, 0) <= 0)
            return;
    }
}

// The program's I/O thread at rest: its wait covers the keyboard and a wake-up descriptor; each status read
// is answered by the handshake in the same wake-up.
void answeringLoop(int socket, long wakeUps)
{
    const int wakeDescriptor = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    char byte = 0;
    for (long n = 0; wakeUps < 0 || n < wakeUps; ++n) {
        pollfd watched[2] = {{wakeDescriptor, POLLIN, 0}, {socket, POLLIN, 0}};
        if (poll(watched, 2, -1) < 0 && errno != EINTR)
            break;
        const ssize_t received = recv(socket, &byte, 1, MSG_DONTWAIT);
        if (received == 0 || (received > 0 && send(socket, &byte, 1, MSG_NOSIGNAL) < 0))
            break; // the peer is gone
    }
    close(wakeDescriptor);
}

// A process that wakes one of the loop's threads: it writes a byte on its own deadlines and ends with the
// loop (its socket closes, or the loop process dies). One per thread, as each keyboard is a device of its own.
[[noreturn]] void runPeer(int socket, long period, long phase, bool readsAnswer)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    advance(deadline, phase);
    const char byte = 1;
    for (;;) {
        sleepOnePeriod(deadline, period);
        char answer = 0;
        if (send(socket, &byte, 1, MSG_NOSIGNAL) <= 0 || (readsAnswer && recv(socket, &answer, 1, 0) <= 0))
            _exit(0);
    }
}

// One socket pair and one peer process per thread; the peers are forked before the footprint is mapped,
// so they share none of it.
bool startPeers(int threads, long period, bool answered, std::vector<int> &loopEnds)
{
    for (int t = 0; t < threads; ++t) {
        int pair[2];
        if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
            std::fprintf(stderr, "bench_restloop: no socket pair: %s\n", std::strerror(errno));
            return false;
        }
        const pid_t peer = fork();
        if (peer < 0) {
            std::fprintf(stderr, "bench_restloop: cannot start a peer: %s\n", std::strerror(errno));
            return false;
        }
        if (peer == 0) {
            close(pair[0]);
            for (int end : loopEnds)
                close(end);
            runPeer(pair[1], period, period / threads * t, answered);
        }
        close(pair[1]);
        loopEnds.push_back(pair[0]);
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    double rate = 0.0;
    double seconds = 0.0;
    long footprintKb = 0;
    int threads = 1;
    bool peer = false;
    bool answer = false;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--footprint") == 0 && i + 1 < argc)
            footprintKb = std::atol(argv[++i]);
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            threads = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--peer") == 0)
            peer = true;
        else if (std::strcmp(argv[i], "--answer") == 0)
            answer = true;
        else if (positional++ == 0)
            rate = std::atof(argv[i]);
        else
            seconds = std::atof(argv[i]);
    }
    const bool valid = rate > 0.0 && rate <= 100000.0 && footprintKb >= 0 && threads >= 1 && threads <= 256;
    if (!valid || (answer && !peer)) {
        std::fprintf(stderr, "usage: bench_restloop RATE [SECONDS] [--footprint KB] [--threads N] "
                             "[--peer [--answer]]  (RATE wake-ups per second, above 0; N from 1 to 256)\n");
        return 1;
    }
    const long period = static_cast<long>(1e9 * threads / rate);
    const long wakeUps = seconds > 0.0 ? static_cast<long>(seconds * rate / threads) : -1;
    std::vector<int> sockets;
    if (peer && !startPeers(threads, period, answer, sockets))
        return 1;
    if (footprintKb > 0) {
        if (!mapFootprint(footprintKb))
            return 1;
        // Whoever measures the loop starts once the mapping's page faults are behind it.
        std::printf("ready\n");
        std::fflush(stdout);
    }
    const auto woken = answer ? answeringLoop : peerLoop;
    std::vector<std::thread> others;
    for (int t = 1; t < threads; ++t) {
        if (peer)
            others.emplace_back(woken, sockets[static_cast<std::size_t>(t)], wakeUps);
        else
            others.emplace_back(wakeLoop, period, period / threads * t, wakeUps);
    }
    if (peer)
        woken(sockets[0], wakeUps);
    else
        wakeLoop(period, 0, wakeUps);
    for (std::thread &other : others)
        other.join();
    return 0;
}
