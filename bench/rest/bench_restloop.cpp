// The floor of a wake-up: a program that wakes RATE times a second and does nothing else, for SECONDS
// (default: until it is ended). measure-rest.sh runs it beside the program at the program's own rate of
// wake-ups, so that the program's cost at rest reads as a multiple of what waking alone costs on the same
// machine at the same moment.
//   bench_restloop RATE [SECONDS]
// Each wake-up is one system call: a sleep until an absolute deadline, so the rate holds however late a
// single wake-up comes.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
void advance(timespec &deadline, long nanoseconds)
{
    deadline.tv_nsec += nanoseconds;
    while (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_nsec -= 1000000000L;
        ++deadline.tv_sec;
    }
}
} // namespace

int main(int argc, char **argv)
{
    const double rate = argc > 1 ? std::atof(argv[1]) : 0.0;
    const double seconds = argc > 2 ? std::atof(argv[2]) : 0.0;
    if (rate <= 0.0 || rate > 100000.0) {
        std::fprintf(stderr, "usage: bench_restloop RATE [SECONDS]  (RATE wake-ups per second, above 0)\n");
        return 1;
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
