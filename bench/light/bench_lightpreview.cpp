// The whole program's CPU while the Light Setting page shows an effect on the keyboard picture, reached as
// a user reaches it: the program starts with one virtual keyboard (model MODEL, default TK75HE), opens it,
// and the Light Setting tab and the buttons named are clicked in turn (default the Wave effect). Needs an X
// server (run it through scripts/xvfb-exec):
//   bench_lightpreview [SECONDS] [BUTTON...]
// e.g. "toolButton_Static toolButton_LightSelectTypeChanged toolButton_SideStatic" for a still picture
// (keys and side lights static), "toolButton_CustomLed" for the colours streamed.
// Prints CPU time as a share of one core, context switches per second, paint passes and widget paints
// per second, and CPU per thread. The keyboard traces what it receives: the benchmark ends with status 2
// unless, through the whole timed window, the keyboard received the 1 s handshake and, when colours are
// streamed (toolButton_CustomLed), colour frames, with no gap longer than MaxGapMs. The program's event
// loop runs in loops of the benchmark's own: a second run of the application's loop would come after its
// end, when the program closes its keyboards.

#include "app/dappllication.h"
#include "paintpasses.h"
#include "processusage.h"
#include "reporttrace.h"
#include "testenvironment.h"
#include "tovrelprotocol.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {
DDevicePage *devicePage()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *page = window->findChild<DDevicePage *>())
            return page;
    return nullptr;
}

bool click(QWidget *root, const char *name)
{
    auto *button = root->findChild<QAbstractButton *>(QLatin1String(name));
    if (!button || !button->isVisible())
        return false;
    button->click();
    return true;
}

constexpr qint64 MaxGapMs = 1500;

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The keyboard's clock now: its last traced report (it sends its status every second).
qint64 keyboardNow(const QString &trace)
{
    const QList<tovrel::test::TracedReport> reports = tovrel::test::ReportTrace::read(trace);
    return reports.isEmpty() ? -1 : reports.last().ms;
}

// Whether the keyboard received `what` through [fromMs, toMs] of its clock, without a longer gap than
// MaxGapMs; prints the longest gap.
bool receivedThroughout(const QString &trace, const char *what, qint64 fromMs, qint64 toMs,
                        const std::function<bool(const tovrel::test::TracedReport &)> &test)
{
    using tovrel::test::ReportTrace;
    const auto reports = ReportTrace::matching(ReportTrace::fromProgram(ReportTrace::read(trace)), test);
    const qint64 gap = ReportTrace::longestGap(reports, fromMs, toMs);
    std::printf("  keyboard received %s: longest gap %lld ms over %lld ms\n", what, static_cast<long long>(gap),
                static_cast<long long>(toMs - fromMs));
    return fromMs >= 0 && toMs > fromMs && gap <= MaxGapMs;
}
} // namespace

int main(int argc, char **argv)
{
    tovrel::test::isolateEnvironment();
    const int seconds = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 20;
    QList<QByteArray> clicks;
    for (int i = 2; i < argc; ++i)
        clicks << QByteArray(argv[i]);
    if (clicks.isEmpty())
        clicks << "toolButton_Wave";
    const QByteArray effect = clicks.join(' ');
    const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
    qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(folder));
    // As the program's main starts it.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);
    DAppllication app(QStringLiteral("BENCH_LIGHTPREVIEW"), argc, argv);
    tovrel::test::VirtualKeyboardProcess keyboard;
    tovrel::test::VirtualKeyboardProcess::Options options;
    options.model = qEnvironmentVariableIsSet("MODEL") ? qEnvironmentVariable("MODEL") : QStringLiteral("TK75HE");
    options.serial = QStringLiteral("BENCHPREVIEW00000000000000000001");
    options.folder = folder;
    options.tracePath = tovrel::test::makeScratchDir(QStringLiteral("trace")) + QStringLiteral("/keyboard.trace");
    if (!keyboard.start(options)) {
        std::fprintf(stderr, "virtual keyboard: %s\n", qPrintable(keyboard.errorString()));
        return 1;
    }
    DDevicePage *page = nullptr;
    // The keyboard is open once the tabs answer a click: the Light Setting tab then shows its effects.
    const bool ready = tovrel::test::waitUntil(
        [&] {
            page = devicePage();
            return page && !page->currentHidPath().isEmpty() && !page->isUpdatingHidDeviceList() &&
                   !page->isOpeningKeyboard()
                   && click(page, "toolButton_LightConfig") && click(page, clicks.first().constData());
        },
        30000);
    if (!ready) {
        std::fprintf(stderr, "the keyboard was not opened or the Light Setting page not reached\n");
        return 1;
    }
    for (const QByteArray &button : clicks.mid(1)) {
        runFor(300);
        if (!click(page, button.constData()))
            std::fprintf(stderr, "%s could not be clicked\n", button.constData());
    }
    runFor(3000); // the page settles and the wave runs

    tovrel::test::PaintPasses counter;
    const QMap<QString, double> threadsStart = ProcessUsage::threadCpu();
    const ProcessUsage start = ProcessUsage::now();
    QElapsedTimer wall;
    wall.start();
    const qint64 windowStart = keyboardNow(options.tracePath);
    runFor(seconds * 1000);
    const qint64 windowEnd = keyboardNow(options.tracePath);
    const ProcessUsage end = ProcessUsage::now();
    const double elapsed = double(wall.elapsed()) / 1000.0;
    const QMap<QString, double> threadsEnd = ProcessUsage::threadCpu();
    std::printf("%s (after the Light Setting tab): %.2f s CPU over %.1f s = %.2f %% of one core\n", effect.constData(),
                end.cpuSeconds - start.cpuSeconds, elapsed, 100.0 * (end.cpuSeconds - start.cpuSeconds) / elapsed);
    std::printf("  context switches: %.1f/s; resident memory %.1f MB\n",
                double(end.contextSwitches - start.contextSwitches) / elapsed, double(end.residentKb) / 1024);
    std::printf("  paint passes: %.1f/s; widgets painted per second:", double(counter.passes) / elapsed);
    for (auto it = counter.paints.begin(); it != counter.paints.end(); ++it)
        std::printf(" %s %.0f", it.key().constData(), double(it.value()) / elapsed);
    std::printf("\n");
    for (auto it = threadsEnd.begin(); it != threadsEnd.end(); ++it)
        std::printf("  %-24s %.2f %%\n", qPrintable(it.key()), 100.0 * (it.value() - threadsStart.value(it.key())) / elapsed);
    bool streamed = receivedThroughout(options.tracePath, "handshakes", windowStart, windowEnd,
                                       [](const tovrel::test::TracedReport &r) { return r.isHandshake(); });
    if (clicks.contains("toolButton_CustomLed"))
        streamed = receivedThroughout(options.tracePath, "colour frames", windowStart, windowEnd,
                                      [](const tovrel::test::TracedReport &r) { return r.command() == tovrel::protocol::out::ColourPacket; })
                   && streamed;
    keyboard.stop();
    if (!streamed)
        std::fprintf(stderr, "the keyboard was not streamed to for the whole window\n");
    return streamed ? 0 : 2;
}
