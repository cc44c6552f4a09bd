// The whole process's CPU while the lighting engine streams an animated effect to a virtual keyboard for
// 20 s ("stream"), and while it shows a static effect without streaming ("rest"):
//   bench_lightcpu [stream|rest] [SECONDS]
// Prints CPU time as a share of one core, the context switches of all threads per report the keyboard
// received, resident memory before and after, and each thread's CPU and waits per report; the keyboard
// process is not counted.

#include "device/ddevicekeyboardlink.h"
#include "lightconfig.h"
#include "processusage.h"
#include "testenvironment.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {
// Reports the keyboard received from the program so far, from its trace.
long reportsReceived(const QString &tracePath)
{
    QFile trace(tracePath);
    if (!trace.open(QIODevice::ReadOnly))
        return 0;
    long count = 0;
    for (const QByteArray &line : trace.readAll().split('\n'))
        count += line.startsWith("in ");
    return count;
}
} // namespace

int main(int argc, char **argv)
{
    tovrel::test::isolateEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("stream");
    const int seconds = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 20;

    const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
    qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(folder));
    tovrel::test::VirtualKeyboardProcess keyboard;
    tovrel::test::VirtualKeyboardProcess::Options options;
    options.model = QStringLiteral("TK75HE");
    options.serial = QStringLiteral("BENCHLIGHT000000000000000000CPU0");
    options.folder = folder;
    options.tracePath = tovrel::test::makeScratchDir(QStringLiteral("trace")) + QStringLiteral("/keyboard.trace");
    if (!keyboard.start(options)) {
        std::fprintf(stderr, "virtual keyboard: %s\n", qPrintable(keyboard.errorString()));
        return 1;
    }
    hidStructInfoAll record{};
    std::strncpy(record.hidPath, keyboard.devicePath().toLatin1().constData(), sizeof record.hidPath - 1);
    std::strncpy(record.hidName, "TK75HE", sizeof record.hidName - 1);
    record.isOnline = 1;
    DDeviceKeyboardLink link;
    link.openDevice(0, record);
    if (!tovrel::test::waitUntil([&] { return link.getOpenReplyFlag(); }, 10000)) {
        std::fprintf(stderr, "the keyboard did not answer\n");
        return 1;
    }

    lightDealMain engine;
    engine.setDeviceInfo(record);
    engine.setLightLevels(link.getKeyboardLightSupport(), link.getSideLightSupport());
    engine.setHidInterface(link.getHidInterface());
    const bool stream = mode == QLatin1String("stream");
    engine.setKeyLightConfig(lightConfig(0, stream ? 2 : 0, 1));
    engine.setPreviewEnabled(true);
    engine.setLightEngineRunning(true);
    if (stream)
        engine.setLightSynchronousMode(true);

    // A few frames first, so the measurement starts with the stream running.
    QTimer::singleShot(2000, &app, &QCoreApplication::quit);
    app.exec();
    const long reportsStart = reportsReceived(options.tracePath);
    const QMap<QString, double> threadsStart = ProcessUsage::threadCpu();
    const QMap<QString, long> waitsStart = ProcessUsage::threadWaits();
    const ProcessUsage start = ProcessUsage::now();
    QElapsedTimer wall;
    wall.start();
    // The event loop itself, so the measurement holds no polling of its own.
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const ProcessUsage end = ProcessUsage::now();
    const double elapsed = double(wall.elapsed()) / 1000.0;
    const QMap<QString, double> threadsEnd = ProcessUsage::threadCpu();
    const QMap<QString, long> waitsEnd = ProcessUsage::threadWaits();
    const long reports = reportsReceived(options.tracePath) - reportsStart;
    const long switches = end.contextSwitches - start.contextSwitches;
    std::printf("%s: %.2f s CPU over %.1f s = %.2f %% of one core\n", qPrintable(mode), end.cpuSeconds - start.cpuSeconds,
                elapsed, 100.0 * (end.cpuSeconds - start.cpuSeconds) / elapsed);
    const long waits = end.voluntarySwitches - start.voluntarySwitches;
    std::printf("  reports received by the keyboard: %ld (%.1f/s); context switches: %ld (%.1f/s), %.2f per report"
                " (%.2f of them waits, the rest preemptions)\n",
                reports, double(reports) / elapsed, switches, double(switches) / elapsed,
                reports > 0 ? double(switches) / double(reports) : 0.0, reports > 0 ? double(waits) / double(reports) : 0.0);
    std::printf("  resident memory: %.1f MB at the start, %.1f MB after %.0f s (%+.1f MB)\n", double(start.residentKb) / 1024,
                double(end.residentKb) / 1024, elapsed, double(end.residentKb - start.residentKb) / 1024);
    std::printf("  per thread: CPU in %% of one core, waits (each one a wake-up) per report\n");
    for (auto it = threadsEnd.begin(); it != threadsEnd.end(); ++it) {
        const long threadWaits = waitsEnd.value(it.key()) - waitsStart.value(it.key());
        std::printf("  %-24s %5.2f %%  %.3f\n", qPrintable(it.key()), 100.0 * (it.value() - threadsStart.value(it.key())) / elapsed,
                    reports > 0 ? double(threadWaits) / double(reports) : 0.0);
    }
    engine.setLightSynchronousMode(false);
    engine.setLightEngineRunning(false);
    keyboard.stop();
    return 0;
}
