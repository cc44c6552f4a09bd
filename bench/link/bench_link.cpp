// The device link's I/O thread against keyboards on the virtual transport. Run from build/bin:
// ./bench_link
//
// LinkWriteRate: reports per second that one I/O object's thread writes to a virtual keyboard process,
// with the pacing wait after every turn (turns alternate write and read, so at most one report is written
// per two pacing periods).
// InputToGuiSignal: time from a keyboard writing an input report on its socket to the slot on the GUI
// thread that receives the I/O thread's signal.
// InputBurstRate: reports per second that reach the GUI thread while a keyboard sends them as fast as its
// socket takes them.

#include "device/mainhidinterface.h"
#include "testenvironment.h"
#include "tovrelhid.h"
#include "virtualkeyboardprocess.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <sys/socket.h>
#include <thread>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ReportsPerRound = 1000;
constexpr int RoundTimeoutMs = 30000;

// Runs the event loop until `signal` of `sender` fires or the bound passes; false on timeout.
template <typename Sender, typename Signal>
bool waitFor(const Sender *sender, Signal signal)
{
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, &QEventLoop::quit);
    QTimer::singleShot(RoundTimeoutMs, &loop, [&loop] { loop.exit(1); });
    return loop.exec() == 0;
}

void LinkWriteRate(benchmark::State &state)
{
    const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
    qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(folder));
    tovrel::test::VirtualKeyboardProcess keyboard;
    if (!keyboard.start(QStringLiteral("TK75HE"), QStringLiteral("0123456789abcdefABCDEF0123456789"),
                        folder)) {
        state.SkipWithError(qPrintable(keyboard.errorString()));
        return;
    }
    MainHidInterFace io(0, QStringLiteral("TK75HE"));
    if (io.openHidPath(keyboard.devicePath()) != 0) {
        state.SkipWithError("cannot open the virtual keyboard");
        return;
    }
    // The link would free these copies; here nobody else does.
    QObject::connect(&io, &MainHidInterFace::sigHidSnGetOver, &io,
                     [](unsigned char *data, QString) { delete[] data; });
    QObject::connect(&io, &MainHidInterFace::sigHidDataArrived, &io,
                     [](unsigned char *data, int, int) { delete[] data; });
    io.start();
    // Handshakes are never answered, so the keyboard's answers do not compete for read turns; a serial
    // query at the end answers once everything before it has been written.
    const unsigned char handshake[64] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
    for (auto _ : state) {
        for (int i = 0; i < ReportsPerRound; ++i)
            io.hidApi_Write(handshake);
        io.querySerialNumber();
        if (!waitFor(&io, &MainHidInterFace::sigHidSnGetOver)) {
            state.SkipWithError("the keyboard did not answer in time");
            break;
        }
    }
    io.closeHid();
    io.wait();
    state.counters["reports/s"] =
        benchmark::Counter(double(state.iterations()) * (ReportsPerRound + 1), benchmark::Counter::kIsRate);
    if (keyboard.protocolErrors() != 0)
        state.SkipWithError("the keyboard refused reports");
}
BENCHMARK(LinkWriteRate)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// A keyboard of our own on a listening socket, so the moment it writes a report is known exactly.
class socketKeyboard
{
public:
    explicit socketKeyboard(const QString &path)
        : m_path(QFile::encodeName(path))
    {
        m_listener = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_path.constData(), sizeof(address.sun_path) - 1);
        if (bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            listen(m_listener, 1) != 0)
            m_listener = -1;
    }
    ~socketKeyboard()
    {
        if (m_peer >= 0)
            ::close(m_peer);
        if (m_listener >= 0)
            ::close(m_listener);
        unlink(m_path.constData());
    }
    bool accept()
    {
        m_peer = m_listener >= 0 ? ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC) : -1;
        return m_peer >= 0;
    }
    bool send(const unsigned char *report) { return ::send(m_peer, report, 64, MSG_NOSIGNAL) == 64; }

private:
    QByteArray m_path;
    int m_listener = -1;
    int m_peer = -1;
};

// Opens the I/O object on the keyboard's socket and starts its thread; false, with the benchmark skipped,
// when that fails.
bool startLink(const QString &path, socketKeyboard &keyboard, MainHidInterFace &io, benchmark::State &state)
{
    if (io.openHidPath(QStringLiteral("virtual:") + path) != 0 || !keyboard.accept()) {
        state.SkipWithError("cannot connect to the test keyboard");
        return false;
    }
    io.start();
    return true;
}

void InputToGuiSignal(benchmark::State &state)
{
    const QString path = tovrel::test::makeScratchDir(QStringLiteral("peer")) + QStringLiteral("/kbd.sock");
    socketKeyboard keyboard(path);
    MainHidInterFace io(0, QStringLiteral("TK104"));
    if (!startLink(path, keyboard, io, state))
        return;
    // Connected before the wait's own connection, so it has run when the wait ends.
    Clock::time_point arrived;
    QObject::connect(
        &io, &MainHidInterFace::sigHidDataArrived, &io,
        [&arrived](unsigned char *data, int, int) {
            arrived = Clock::now();
            delete[] data;
        });
    // A status report: any input report takes the same way. Each one differs in its last byte: a status
    // that repeats the one before is kept back after its second delivery.
    unsigned char report[64] = {0x01, 0x01, 0x00, 0x00, 0x00, 0x0d, 0x00, 0x00, 0x00, 0x00, 0x64};
    double totalUs = 0;
    for (auto _ : state) {
        ++report[63];
        const Clock::time_point sent = Clock::now();
        if (!keyboard.send(report) || !waitFor(&io, &MainHidInterFace::sigHidDataArrived)) {
            state.SkipWithError("the report did not arrive");
            break;
        }
        const double us = std::chrono::duration<double, std::micro>(arrived - sent).count();
        totalUs += us;
        state.SetIterationTime(us / 1e6);
    }
    io.closeHid();
    io.wait();
    state.counters["mean_us"] = state.iterations() ? totalUs / double(state.iterations()) : 0;
}
BENCHMARK(InputToGuiSignal)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(2000);

void InputBurstRate(benchmark::State &state)
{
    const QString path = tovrel::test::makeScratchDir(QStringLiteral("burst")) + QStringLiteral("/kbd.sock");
    socketKeyboard keyboard(path);
    MainHidInterFace io(0, QStringLiteral("TK104"));
    if (!startLink(path, keyboard, io, state))
        return;
    int received = 0;
    QEventLoop loop;
    QObject::connect(&io, &MainHidInterFace::sigHidDataArrived, &io, [&](unsigned char *data, int, int) {
        delete[] data;
        if (++received == ReportsPerRound)
            loop.quit();
    });
    unsigned char report[64] = {0x01, 0x01, 0x00, 0x00, 0x00, 0x0d, 0x00, 0x00, 0x00, 0x00, 0x64};
    for (auto _ : state) {
        received = 0;
        // The keyboard writes from its own thread, as a real one sends on its own; no two reports in a row
        // are the same status, which would be kept back.
        std::thread sender([&] {
            for (int i = 0; i < ReportsPerRound; ++i) {
                ++report[63];
                keyboard.send(report);
            }
        });
        QTimer::singleShot(RoundTimeoutMs, &loop, [&loop] { loop.exit(1); });
        const bool complete = loop.exec() == 0;
        sender.join();
        if (!complete) {
            state.SkipWithError("the burst did not arrive");
            break;
        }
    }
    io.closeHid();
    io.wait();
    state.counters["reports/s"] =
        benchmark::Counter(double(state.iterations()) * ReportsPerRound, benchmark::Counter::kIsRate);
    state.counters["dropped"] = double(io.droppedInputReports());
}
BENCHMARK(InputBurstRate)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    tovrel::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    CTovrelHid_Init();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
