// The floor of a wake-up: a program that wakes RATE times a second and does nothing else, for SECONDS
// (default: until it is ended). measure-rest.sh runs it beside the program at the program's own rate of
// wake-ups, so that the program's cost at rest reads as a multiple of what waking alone costs on the same
// machine at the same moment.
//   bench_restloop RATE [SECONDS] [--footprint KB]
// (with --footprint it prints "ready" once its memory is in place)
// Each wake-up is one system call: a sleep until an absolute deadline, so the rate holds however late a
// single wake-up comes. With --footprint the loop first maps and touches KB of memory in small pages and
// never looks at it again: on a machine whose hypervisor charges a wake-up by the size of the sleeping
// process's page tables (a virtual machine with shadow page tables), only a loop as large as the program
// tells what waking that program costs before it does anything.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/mman.h>

namespace {
void advance(timespec &deadline, long nanoseconds)
{
    deadline.tv_nsec += nanoseconds;
    while (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_nsec -= 1000000000L;
        ++deadline.tv_sec;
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
} // namespace

int main(int argc, char **argv)
{
    double rate = 0.0;
    double seconds = 0.0;
    long footprintKb = 0;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--footprint") == 0 && i + 1 < argc)
            footprintKb = std::atol(argv[++i]);
        else if (positional++ == 0)
            rate = std::atof(argv[i]);
        else
            seconds = std::atof(argv[i]);
    }
    if (rate <= 0.0 || rate > 100000.0 || footprintKb < 0) {
        std::fprintf(stderr, "usage: bench_restloop RATE [SECONDS] [--footprint KB]  (RATE wake-ups per second, above 0)\n");
        return 1;
    }
    if (footprintKb > 0) {
        if (!mapFootprint(footprintKb))
            return 1;
        // Whoever measures the loop starts once the mapping's page faults are behind it.
        std::printf("ready\n");
        std::fflush(stdout);
    }
    const long period = static_cast<long>(1e9 / rate);
    const long wakeUps = seconds > 0.0 ? static_cast<long>(seconds * rate) : -1;
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    for (long n = 0; wakeUps < 0 || n < wakeUps; ++n) {
        advance(deadline, period);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
        }
    }
    return 0;
}
