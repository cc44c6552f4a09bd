// The keyboard link's I/O at rest without the rest of the program, against keyboards that cost the
// processor next to nothing, as a keyboard on USB does:
//   bench_restio KEYBOARDS
// Starts KEYBOARDS light keyboards (processes of their own, each on a socket in a private folder: a status
// report every second at its own phase, whatever is written to it read and dropped), opens one
// MainHidInterFace per keyboard through the device library, prints "ready" and stays at rest until it is
// ended. measure-io.sh measures it beside the do-nothing loops. The virtual keyboard is a whole Qt
// program whose own wake-ups, on the same processors, make the program's next to them dearer; this tells
// what the program's own I/O costs.

#include "device/mainhidinterface.h"
#include "sdk/hid/virtualdevicefolder.h"
#include "tovrelprotocol.h"

#include <QCoreApplication>
#include <QDir>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace p = tovrel::protocol;

namespace {
constexpr long StatusPeriodMs = 1000;

long msUntil(const timespec &deadline)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (deadline.tv_sec - now.tv_sec) * 1000 + (deadline.tv_nsec - now.tv_nsec) / 1000000;
}

void advanceMs(timespec &deadline, long ms)
{
    deadline.tv_nsec += ms * 1000000L;
    deadline.tv_sec += deadline.tv_nsec / 1000000000L;
    deadline.tv_nsec %= 1000000000L;
}

int listenAt(const std::string &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || listen(socket, 1) != 0)
        return -1;
    return socket;
}

// An unchanged status every second, what the program writes read and dropped; ends with its link or with
// the benchmark.
[[noreturn]] void runLightKeyboard(int listening, long phaseMs)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int link = accept(listening, nullptr, nullptr);
    if (link < 0)
        _exit(1);
    std::array<unsigned char, p::kReportSize> status{};
    status[p::kReportIdByte] = p::kReportId;
    status[p::kCommandByte] = p::in::Status;
    status[p::kLengthByte] = p::len::Status;
    status[p::status::Battery] = 80;
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    advanceMs(deadline, phaseMs);
    std::array<unsigned char, p::kReportSize> written{};
    for (;;) {
        for (long wait = msUntil(deadline); wait > 0; wait = msUntil(deadline)) {
            pollfd readable{link, POLLIN, 0};
            const bool ready = poll(&readable, 1, static_cast<int>(wait)) > 0;
            if (ready && recv(link, written.data(), written.size(), 0) <= 0)
                _exit(0);
        }
        if (send(link, status.data(), status.size(), MSG_NOSIGNAL) < 0)
            _exit(0);
        advanceMs(deadline, StatusPeriodMs);
    }
}

// Forked before the application and its threads exist; each keyboard listens before the program connects.
bool startKeyboards(int count, const std::string &folder, std::vector<std::string> &paths)
{
    for (int k = 0; k < count; ++k) {
        const std::string path = folder + "/kbd-" + std::to_string(k) + ".sock";
        const int listening = listenAt(path);
        if (listening < 0) {
            std::fprintf(stderr, "bench_restio: cannot listen at %s: %s\n", path.c_str(), std::strerror(errno));
            return false;
        }
        const pid_t keyboard = fork();
        if (keyboard < 0)
            return false;
        if (keyboard == 0)
            runLightKeyboard(listening, StatusPeriodMs * k / count);
        close(listening);
        paths.push_back(path);
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 0;
    if (count < 1 || count > 64) {
        std::fprintf(stderr, "usage: bench_restio KEYBOARDS  (1 to 64)\n");
        return 1;
    }
    char folderTemplate[] = "/tmp/bench_restio-XXXXXX";
    const char *folder = mkdtemp(folderTemplate);
    std::vector<std::string> paths;
    if (!folder || !startKeyboards(count, folder, paths))
        return 1;
    QCoreApplication app(argc, argv);
    for (int k = 0; k < count; ++k) {
        auto *link = new MainHidInterFace(k, QStringLiteral("light keyboard %1").arg(k), &app);
        // The receiver owns each report handed on.
        QObject::connect(link, &MainHidInterFace::sigHidDataArrived, [](unsigned char *report, int, int) {
            delete[] report;
        });
        QObject::connect(link, &MainHidInterFace::sigHidSnGetOver, [](unsigned char *report, const QString &) {
            delete[] report;
        });
        const std::string devicePath = tovrel::sdk::VirtualDeviceFolder::devicePathOf(paths[std::size_t(k)]);
        if (link->openHidPath(QString::fromStdString(devicePath)) != 0) {
            std::fprintf(stderr, "bench_restio: cannot open %s\n", devicePath.c_str());
            return 1;
        }
        link->start();
    }
    // The sockets are connected; their names are no longer needed.
    QDir(QString::fromLocal8Bit(folder)).removeRecursively();
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
