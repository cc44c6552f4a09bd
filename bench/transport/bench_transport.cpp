// Report round trips through the virtual transport, raw and paced the way the program's I/O thread paces
// its turns. A full-speed USB interrupt endpoint carries at most 1000 reports per second each way; the
// "times_usb_limit" counters show how far above that the transport stays.
//
// Run: build/bin/bench_transport

#include "sim/virtualkeyboarddevice.h"
#include "tovrelprotocol.h"
#include "tovrelsdk.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>

namespace p = tovrel::protocol;

namespace {
constexpr int kPacingUs = 100; // what the I/O thread passes to the pacing wait

// One virtual keyboard answering on its own thread for the whole run.
class KeyboardThread
{
public:
    KeyboardThread()
    {
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(m_folder.path()));
        std::atomic<bool> ready{false};
        QObject::connect(&m_thread, &QThread::started, [this, &ready] {
            m_device = new VirtualKeyboardDevice;
            VirtualKeyboardOptions options;
            options.modelId = QStringLiteral("TK75HE");
            options.folder = m_folder.path();
            options.tag = QStringLiteral("bench");
            QString error;
            if (!m_device->start(options, &error))
                qFatal("virtual keyboard: %s", qPrintable(error));
            m_path = m_device->devicePath().toStdString();
            ready = true;
        });
        m_thread.start();
        while (!ready)
            QThread::yieldCurrentThread();
    }

    ~KeyboardThread()
    {
        QMetaObject::invokeMethod(
            m_device, [this] { delete m_device; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    const std::string &path() const { return m_path; }

private:
    QTemporaryDir m_folder;
    QThread m_thread;
    VirtualKeyboardDevice *m_device = nullptr;
    std::string m_path;
};

KeyboardThread *g_keyboard = nullptr;

unsigned char g_query[TOVREL_HID_REPORT_SIZE];

bool isAnswer(const unsigned char *report)
{
    return report[p::kCommandByte] == p::in::KeyModeList;
}

// Round trips per second, and that rate as a multiple of the 1000 reports/s of a full-speed endpoint.
void setCounters(benchmark::State &state, std::chrono::steady_clock::time_point start)
{
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double rate = static_cast<double>(state.iterations()) / seconds;
    state.counters["round_trips_per_s"] = rate;
    state.counters["times_usb_limit"] = rate / 1000.0;
}

// Write one query, wait for its answer with a blocking read: the transport and the keyboard alone.
void BM_VirtualRoundTrip(benchmark::State &state)
{
    const int handle = CTovrelHid_OpenPath(g_keyboard->path().c_str());
    unsigned char buffer[TOVREL_HID_REPORT_SIZE];
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        CTovrelHid_HidWriteBuff(handle, g_query, "bench");
        while (CTovrelHid_HidReadBuff(handle, buffer) == TOVREL_HID_REPORT_SIZE && !isAnswer(buffer)) {
        }
    }
    CTovrelHid_Close(handle);
    setCounters(state, start);
}
BENCHMARK(BM_VirtualRoundTrip)->UseRealTime()->MinTime(2.0);

// The I/O thread's loop: a write turn, the pacing wait, non-blocking read turns with the pacing wait
// after each, until the answer is in. The argument is the pacing period in microseconds; the program
// passes 100, the longer ones show what a calmer pace would still carry.
void BM_PacedRoundTrip(benchmark::State &state)
{
    const int pacingUs = static_cast<int>(state.range(0));
    const int handle = CTovrelHid_OpenPath(g_keyboard->path().c_str());
    CTovrelHid_SetNonblocking(handle, 1);
    highPrecisionTimerStu timer{};
    CTovrelHid_highPrecisionTimerInit(&timer);
    CTovrelHid_highPrecisionTimerStart(timer);
    unsigned char buffer[TOVREL_HID_REPORT_SIZE];
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        CTovrelHid_HidWriteBuff(handle, g_query, "bench");
        CTovrelHid_highPrecisionTimerRuning(pacingUs, timer);
        for (;;) {
            const bool answered =
                CTovrelHid_HidReadBuff(handle, buffer) == TOVREL_HID_REPORT_SIZE && isAnswer(buffer);
            CTovrelHid_highPrecisionTimerRuning(pacingUs, timer);
            if (answered)
                break;
        }
    }
    CTovrelHid_highPrecisionTimerStop(timer);
    CTovrelHid_Close(handle);
    setCounters(state, start);
}
BENCHMARK(BM_PacedRoundTrip)->Arg(kPacingUs)->Arg(250)->Arg(500)->UseRealTime()->MinTime(2.0);

// One pacing wait alone: the upper bound of turns per second.
void BM_PacingTurn(benchmark::State &state)
{
    highPrecisionTimerStu timer{};
    CTovrelHid_highPrecisionTimerInit(&timer);
    CTovrelHid_highPrecisionTimerStart(timer);
    for (auto _ : state)
        CTovrelHid_highPrecisionTimerRuning(kPacingUs, timer);
    CTovrelHid_highPrecisionTimerStop(timer);
    state.counters["turns_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PacingTurn)->UseRealTime()->MinTime(1.0);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (CTovrelHid_Init() != 0)
        return 1;
    std::memset(g_query, 0, sizeof g_query);
    g_query[p::kReportIdByte] = p::kReportId;
    g_query[p::kCommandByte] = p::out::KeyModeQuery;
    KeyboardThread keyboard;
    g_keyboard = &keyboard;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
