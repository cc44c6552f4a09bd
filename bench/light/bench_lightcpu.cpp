// The whole process's CPU while the lighting engine streams an animated effect to a virtual keyboard for
// 20 s ("stream"), and while it shows a static effect without streaming ("rest"). Prints CPU time as a
// share of one core; the keyboard process is not counted.

#include "device/ddevicekeyboardlink.h"
#include "lightconfig.h"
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
#include <sys/resource.h>
#include <unistd.h>

namespace {
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU seconds per thread name (Qt names its threads after their classes), from /proc.
QMap<QString, double> threadCpu()
{
    QMap<QString, double> cpu;
    const double tick = double(sysconf(_SC_CLK_TCK));
    for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const int open = line.indexOf('('), close = line.lastIndexOf(')');
        const QString name = QString::fromLatin1(line.mid(open + 1, close - open - 1));
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() > 12)
            cpu[name] += (fields[11].toDouble() + fields[12].toDouble()) / tick;
    }
    return cpu;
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
    if (!keyboard.start(QStringLiteral("TK75HE"), QStringLiteral("BENCHLIGHT000000000000000000CPU0"), folder)) {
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

    const QMap<QString, double> threadsStart = threadCpu();
    const double cpuStart = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // The event loop itself, so the measurement holds no polling of its own.
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const double cpu = cpuSeconds() - cpuStart;
    const double elapsed = double(wall.elapsed()) / 1000.0;
    std::printf("%s: %.2f s CPU over %.1f s = %.2f %% of one core\n", qPrintable(mode), cpu, elapsed,
                100.0 * cpu / elapsed);
    const QMap<QString, double> threadsEnd = threadCpu();
    for (auto it = threadsEnd.begin(); it != threadsEnd.end(); ++it)
        std::printf("  %-24s %.2f %%\n", qPrintable(it.key()), 100.0 * (it.value() - threadsStart.value(it.key())) / elapsed);
    engine.setLightSynchronousMode(false);
    engine.setLightEngineRunning(false);
    keyboard.stop();
    return 0;
}
