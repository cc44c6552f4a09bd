/*
 * Turns a fatal signal into a report file, then lets the signal end the process by its default
 * action. What a handler may not do is done beforehand: install() registers the handler, loads the
 * unwinder and notes the time offset, and setDumpFolder() copies the path into a fixed buffer. The
 * handler writes the report straight to a file descriptor, then a marker naming it. Later
 * takeNewReport() reads and removes that marker and returns the report's path. Atomics tell the
 * handler whether the folder is usable and whether a report was already begun.
 */
#include "platform/crash/crashreporter.h"

#include "platform/input/globalinputsource.h"
#include "tovreldatafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kAltStackSize = 128 * 1024;
constexpr int kMaxFrames = 128;
const char kMarkerName[] = ".unreported";

// Everything the handler needs is prepared here beforehand: it may not allocate or take locks.
char g_folder[PATH_MAX];
std::atomic<bool> g_folderSet{false};
// Seconds to add to UTC, worked out ahead because localtime_r() may take locks and so has no place
// in the handler.
std::atomic<long> g_utcOffset{0};
std::atomic<bool> g_handling{false};

// --- async-signal-safe text output ---

class FdWriter
{
public:
    explicit FdWriter(int fd)
        : m_fd(fd)
    {}
    FdWriter &text(const char *s) { return raw(s, std::strlen(s)); }
    FdWriter &raw(const char *s, std::size_t n)
    {
        // write() may take only part of the data or be interrupted, so the loop goes on from where
        // it stopped. Other errors end it quietly; a crash handler has nowhere to report them.
        while (n > 0) {
            const ssize_t done = ::write(m_fd, s, n);
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0)
                return *this;
            s += done;
            n -= static_cast<std::size_t>(done);
        }
        return *this;
    }
    FdWriter &number(unsigned long long value, unsigned base = 10)
    {
        char digits[24];
        std::size_t n = 0;
        // Digits come lowest first and are turned round below: 305 is stored as 5, 0, 3. The
        // do-while gives zero its one digit, and 24 places are enough for the 20 decimal digits of
        // a 64-bit value.
        do {
            const unsigned d = static_cast<unsigned>(value % base);
            digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
            value /= base;
        } while (value != 0 && n < sizeof digits);
        char out[24];
        for (std::size_t i = 0; i < n; ++i)
            out[i] = digits[n - 1 - i];
        return raw(out, n);
    }

private:
    int m_fd;
};

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV (invalid memory access)";
    case SIGBUS:
        return "SIGBUS (bus error)";
    case SIGFPE:
        return "SIGFPE (arithmetic error)";
    case SIGILL:
        return "SIGILL (illegal instruction)";
    case SIGABRT:
        return "SIGABRT (aborted)";
    default:
        return "unknown signal";
    }
}

void copyFile(const char *path, FdWriter &out)
{
    const int in = ::open(path, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return;
    char buffer[4096];
    // Reads until the end instead of asking for the size, which files under /proc give as zero.
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        out.raw(buffer, static_cast<std::size_t>(n));
    }
    ::close(in);
}

void writeReport(int sig, const siginfo_t *info)
{
    if (!g_folderSet.load())
        return;
    ::mkdir(g_folder, 0700);

    const long long local = static_cast<long long>(::time(nullptr)) + g_utcOffset.load();
    char name[32];
    CrashReporter::formatReportName(local, name, sizeof name);
    // A file of the data folder: never through a link, never into a pipe that would hold the crash.
    const int fd = tovrel::sdk::DataFile::openInSignalHandler(g_folder, name, 0600);
    if (fd < 0)
        return;
    FdWriter out(fd);
    out.text("Tovrel Keyboard crash report\nSignal: ")
        .number(static_cast<unsigned>(sig))
        .text(" ")
        .text(signalName(sig));
    // Only the kernel's own signals carry a fault address; raise() and kill() carry the sender.
    if (info && info->si_code > 0)
        out.text("\nFault address: 0x").number(reinterpret_cast<unsigned long long>(info->si_addr), 16);
    else if (info)
        out.text("\nSent by process: ").number(static_cast<unsigned long long>(info->si_pid));
    out.text("\nProcess: ").number(static_cast<unsigned long long>(::getpid()));
    out.text("  thread: ").number(static_cast<unsigned long long>(::syscall(SYS_gettid)));
    out.text("\n\nBacktrace:\n");
    void *frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    ::backtrace_symbols_fd(frames, count, fd);
    out.text("\nMemory map:\n");
    copyFile("/proc/self/maps", out);
    ::fsync(fd);
    ::close(fd);

    // The marker is written last, so the next start never reports a half-written file.
    const int marker = tovrel::sdk::DataFile::openInSignalHandler(g_folder, kMarkerName, 0600);
    if (marker >= 0) {
        FdWriter(marker).text(name);
        ::close(marker);
    }
}

void restoreDefaultAndRaise(int sig)
{
    struct sigaction dfl
    {
    };
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    // Still blocked inside the handler: delivered with the default action as the handler returns. A
    // fault re-executes its instruction and ends the process the same way.
    ::raise(sig);
}

void fatalSignalHandler(int sig, siginfo_t *info, void *)
{
    const int savedErrno = errno;
    // A keyboard grab must not outlive the process: the user would be left without a keyboard.
    GlobalInputSource::releaseKeyboardForCrash();
    // The exchange lets only the first arrival write a report; a further fatal signal goes
    // straight to the default action.
    if (!g_handling.exchange(true))
        writeReport(sig, info);
    restoreDefaultAndRaise(sig);
    errno = savedErrno;
}

// Releases the thread's alternate stack when the thread ends.
struct ThreadAltStack
{
    void *memory = nullptr;

    void allocate()
    {
        if (memory)
            return;
        void *stack =
            ::mmap(nullptr, kAltStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (stack == MAP_FAILED)
            return;
        stack_t ss{};
        ss.ss_sp = stack;
        ss.ss_size = kAltStackSize;
        // The member is set only once the kernel has accepted the stack, so the destructor never
        // releases one that was not in use. On failure the thread goes on without an alternate
        // stack.
        if (::sigaltstack(&ss, nullptr) != 0) {
            ::munmap(stack, kAltStackSize);
            return;
        }
        memory = stack;
    }

    ~ThreadAltStack()
    {
        if (!memory)
            return;
        // The kernel must stop using the stack before it is unmapped, or a later signal on this
        // thread would run on missing memory.
        stack_t ss{};
        ss.ss_flags = SS_DISABLE;
        ::sigaltstack(&ss, nullptr);
        ::munmap(memory, kAltStackSize);
    }
};

thread_local ThreadAltStack t_altStack;

// Deep enough to exhaust any thread's stack; the limit only keeps the compiler from seeing an endless loop.
volatile unsigned long g_overflowLimit = ~0UL;

unsigned long overflowStack(unsigned long depth)
{
    // The volatile array and the addition after the recursive call make each level keep its frame;
    // as a tail call the recursion could become a loop that never overflows.
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (depth >= g_overflowLimit)
        return frame[0];
    return overflowStack(depth + 1) + static_cast<unsigned long>(frame[0]);
}

long currentUtcOffset()
{
    const time_t now = ::time(nullptr);
    struct tm local
    {
    };
    ::localtime_r(&now, &local);
    return local.tm_gmtoff;
}

} // namespace

void CrashReporter::install()
{
    g_utcOffset.store(currentUtcOffset());
    // The first backtrace() loads its unwinder; do it now rather than inside a crash.
    void *frame[1];
    ::backtrace(frame, 1);
    prepareCurrentThread();

    struct sigaction action
    {
    };
    // SA_ONSTACK makes a stack overflow reportable, since the thread's normal stack then has no
    // room for the handler. The mask holds back the other fatal signals while it runs.
    action.sa_sigaction = fatalSignalHandler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int sig : kFatalSignals)
        sigaddset(&action.sa_mask, sig);
    for (int sig : kFatalSignals)
        ::sigaction(sig, &action, nullptr);
}

void CrashReporter::prepareCurrentThread()
{
    t_altStack.allocate();
}

void CrashReporter::setDumpFolder(const QString &folder)
{
    QDir().mkpath(folder);
    const QByteArray encoded = QFile::encodeName(QDir::cleanPath(folder));
    // The path must fit with its terminating zero, so at most PATH_MAX - 1 bytes are accepted; an
    // empty or longer one switches reports off.
    if (encoded.isEmpty() || static_cast<std::size_t>(encoded.size()) >= sizeof g_folder) {
        g_folderSet.store(false);
        return;
    }
    // The flag is off while the bytes change, so a crash in between skips the report instead of
    // using a half-copied path.
    g_folderSet.store(false);
    std::memcpy(g_folder, encoded.constData(), static_cast<std::size_t>(encoded.size()) + 1);
    g_utcOffset.store(currentUtcOffset());
    g_folderSet.store(true);
}

QString CrashReporter::dumpFolder()
{
    return g_folderSet.load() ? QFile::decodeName(g_folder) : QString();
}

void CrashReporter::crashForTesting(const QString &kind)
{
    if (kind == QLatin1String("abort"))
        std::abort();
    else if (kind == QLatin1String("overflow"))
        g_overflowLimit = overflowStack(0);
    else
        ::raise(SIGSEGV);
    // A store after the call keeps this frame in the backtrace.
    g_overflowLimit = 0;
}

QString CrashReporter::markerFileName()
{
    return QString::fromLatin1(kMarkerName);
}

QString CrashReporter::takeNewReport()
{
    const QString folder = dumpFolder();
    if (folder.isEmpty())
        return QString();
    const std::string markerPath = QFile::encodeName(folder + QLatin1Char('/') + markerFileName()).toStdString();
    std::string text;
    if (!tovrel::sdk::DataFile::readAll(markerPath, text))
        return QString();
    // Report names have 23 characters, so 64 is ample and bounds what a damaged marker can bring
    // in. The marker is removed before the name is checked, so a bad one is not met again.
    const QString name = QString::fromLatin1(text.substr(0, 64).c_str()).trimmed();
    tovrel::sdk::DataFile::remove(markerPath);
    // The marker holds a bare file name; anything else is not ours to hand out.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || !name.endsWith(QLatin1String(".dmp")))
        return QString();
    const QString path = folder + QLatin1Char('/') + name;
    return QFileInfo::exists(path) ? path : QString();
}

std::size_t CrashReporter::formatReportName(long long localSeconds, char *out, std::size_t size)
{
    // The name needs 24 bytes with its terminating zero; a buffer below the documented 32 is left
    // untouched.
    if (size < 32)
        return 0;
    long long days = localSeconds / 86400;
    long long rest = localSeconds % 86400;
    // Division rounds towards zero, so times before 1970 need a borrow: -1 gives day 0 and rest
    // -1, corrected to day -1 and rest 86399, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
    days += 719468;
    // The shift counts days from 1 March of year 0, which puts the leap day at the end of its
    // year; 146097 days make 400 years. Time 0 gives days 719468, era 4, dayOfEra 135080 and
    // yearOfEra 369.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March: mp 0 is March, mp 10 is January. Time 0 has dayOfYear 306, so mp is
    // 10, day 1 and month 1. January and February belong to the next civil year, hence 369 + 1600
    // + 1 = 1970.
    const long long mp = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    const long long fields[] = {year, month, day, rest / 3600, rest / 60 % 60, rest % 60};
    std::size_t n = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        const int width = i == 0 ? 4 : 2;
        long long v = fields[i];
        char digits[4];
        // Filling from the right pads with zeros: 7 becomes 07.
        for (int d = width - 1; d >= 0; --d) {
            digits[d] = static_cast<char>('0' + v % 10);
            v /= 10;
        }
        for (int d = 0; d < width; ++d)
            out[n++] = digits[d];
        out[n++] = i < 5 ? '_' : '.';
    }
    for (const char c : {'d', 'm', 'p'})
        out[n++] = c;
    out[n] = '\0';
    return n;
}
