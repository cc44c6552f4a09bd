// The whole process's CPU while the lighting engine streams an animated effect to a virtual keyboard for
// 20 s, with the keyboard picture of the lighting page shown as users have it while they choose an effect
// ("stream") or with the page left for another ("stream-left"), and while the page shows a static effect
// without streaming ("rest"):
//   bench_lightcpu [stream|stream-left|rest] [SECONDS]
// Prints CPU time as a share of one core, the context switches of all threads per report the keyboard
// received, the picture's paints per second, resident memory before and after, and each thread's CPU and
// waits per report; the keyboard process is not counted.

#include "device/ddevicekeyboardlink.h"
#include "lightconfig.h"
#include "processusage.h"
#include "testenvironment.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keyselectframe.h"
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

// The lighting page's keyboard picture in a window of its own, its keys showing the light colours.
struct LightingPicture
{
    QWidget window;
    hidDeviceJoinFrame *frame;
    std::array<std::array<keyboardButCustom *, 22>, 6> keys{};

    explicit LightingPicture(const QString &model)
        : frame(new hidDeviceJoinFrame(&window))
    {
        frame->setHidInfo(model);
        window.resize(1366, 768);
        frame->keyLayer()->setSideLightsVisible(true);
        frame->setColorView(true);
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 22; ++column)
                if ((keys[row][column] = frame->keyLayer()->keyAt(row, column)))
                    keys[row][column]->setLightColorEnabled(true);
    }
};

// Paints of any widget, the picture's included.
class PaintCounter : public QObject
{
public:
    long paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};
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

    const bool pageShown = mode != QLatin1String("stream-left");
    LightingPicture picture(QStringLiteral("TK75HE"));
    picture.window.show();
    lightDealMain engine;
    engine.setKeyWidgets(picture.keys);
    engine.setSideWidgets(picture.frame->keyLayer()->getSideLightList());
    engine.setDeviceInfo(record);
    engine.setLightLevels(link.getKeyboardLightSupport(), link.getSideLightSupport());
    engine.setHidInterface(link.getHidInterface());
    const bool stream = mode.startsWith(QLatin1String("stream"));
    engine.setKeyLightConfig(lightConfig(0, stream ? 2 : 0, 1));
    engine.setPreviewEnabled(true);
    engine.setLightEngineRunning(true);
    if (stream)
        engine.setLightSynchronousMode(true);
    if (!pageShown) {
        // As the device page does when another page is chosen: the picture stays, its light colours rest.
        engine.setPreviewShown(false);
        picture.frame->setColorView(false);
        picture.frame->keyLayer()->setSideLightsVisible(false);
    }

    // A few frames first, so the measurement starts with the stream running.
    QTimer::singleShot(2000, &app, &QCoreApplication::quit);
    app.exec();
    const long reportsStart = reportsReceived(options.tracePath);
    const QMap<QString, double> threadsStart = ProcessUsage::threadCpu();
    const QMap<QString, long> waitsStart = ProcessUsage::threadWaits();
    PaintCounter counter;
    app.installEventFilter(&counter);
    const ProcessUsage start = ProcessUsage::now();
    QElapsedTimer wall;
    wall.start();
    // The event loop itself, so the measurement holds no polling of its own.
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const ProcessUsage end = ProcessUsage::now();
    app.removeEventFilter(&counter);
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
    std::printf("  paints: %.1f/s\n", double(counter.paints) / elapsed);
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
