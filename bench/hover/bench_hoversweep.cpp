// What a pointer move costs the program over each part of its window, against the same moves over a blank
// part of it. The program starts with one virtual keyboard (model MODEL, default TK75HE) in a window of
// 1366 x 768; on each page (Key Custom, Trigger Setting, Light Setting, Performance) the pointer is moved
// on the X server (XTest) every 8 ms, as a 125 Hz mouse reports, STEP pixels at a time (default 6, a hand
// crossing the keyboard picture in about a second), back and forth along: the blank strip under the
// picture, rows of keys of the picture, the page's columns of buttons and the tab column. Needs an X
// server with a window manager:
//   scripts/xvfb-exec --wm openbox build/bin/bench_hoversweep [STEP] [MOVES]
// Prints the program's CPU time (all its threads, the benchmark's own few XTest requests included) per move
// over each part, counted until 1.2 s after the last move (a hover look may go on after the pointer left),
// and its ratio to the blank strip of the same page. Ends with status 2 when a part costs more than three
// times the blank strip.
// Then the buttons that explain themselves in a pop-up (a question mark of Trigger Setting, which the page
// keeps out of sight and the benchmark shows; the lighting page's effect list button; the question marks of
// the Senior Keys and PRCS editors): the pointer crosses each one back and forth, so every crossing shows
// its pop-up and hides it again. Printed: CPU per move and per crossing, the widgets made per crossing and
// the paint passes; a pop-up's window mapped and drawn at every crossing has no blank strip to compare with.

#include "../../tests/input/xtestinjector.h"
#include "../../tests/look/lookroad.h"
#include "../../tests/mainwindow/hoverroad.h"
#include "app/dappllication.h"
#include "paintpasses.h"
#include "pointerpaths.h"
#include "testenvironment.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/widgets/custombutton.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QChildEvent>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int kMoveGapMs = 8;
constexpr int kTailMs = 1200;
constexpr double kAllowedRatio = 3.0;

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

DMainWidget *mainWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<DMainWidget *>(window))
            return main;
    return nullptr;
}

// Moves the pointer through `path` there and back until `moves` moves are made, one every 8 ms.
class PointerSweep
{
public:
    explicit PointerSweep(Display *display)
        : m_display(display)
    {
    }

    void moveTo(const QPoint &p)
    {
        XTestFakeMotionEvent(m_display, -1, p.x(), p.y(), CurrentTime);
        XFlush(m_display);
    }

    // The CPU seconds the process used from the first move until kTailMs after the last.
    double sweep(const QVector<QPoint> &path, int moves)
    {
        QVector<QPoint> round = path;
        for (int i = path.size() - 2; i > 0; --i)
            round << path[i];
        moveTo(round.first());
        runFor(400);
        const double start = processCpuSeconds();
        QEventLoop loop;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        int made = 0;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            moveTo(round[made % round.size()]);
            if (++made == moves) {
                timer.stop();
                QTimer::singleShot(kTailMs, &loop, &QEventLoop::quit);
            }
        });
        timer.start(kMoveGapMs);
        loop.exec();
        return processCpuSeconds() - start;
    }

private:
    Display *m_display;
};

// The classes painted most, with their paints per move.
QString mostPainted(const tovrel::test::PaintPasses &counter, int moves)
{
    QList<QPair<int, QByteArray>> byCount;
    for (auto it = counter.paints.begin(); it != counter.paints.end(); ++it)
        byCount << qMakePair(it.value(), it.key());
    std::sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList shown;
    for (int i = 0; i < byCount.size() && i < 3; ++i)
        shown << QStringLiteral("%1 %2")
                     .arg(QString::fromLatin1(byCount[i].second))
                     .arg(double(byCount[i].first) / moves, 0, 'f', 2);
    return shown.join(QStringLiteral(", "));
}

// While one lives: the widgets made (given a parent) anywhere in the program.
class WidgetsMade : public QObject
{
public:
    WidgetsMade() { qApp->installEventFilter(this); }
    ~WidgetsMade() override { qApp->removeEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent *>(event)->child()->isWidgetType())
            ++count;
        return false;
    }
};

void sweepExplanations(DMainWidget *window, PointerSweep &pointer, int step, int moves)
{
    std::printf("Explanations (each crossing of the button shows its pop-up and hides it)\n");
    XTestInjector injector;
    looktest::LookRoad road(window);
    hovertest::HoverRoad hover(window, &road, &injector);
    for (const hovertest::Explanation &explanation : hovertest::explanations()) {
        QPointer<QWidget> editor;
        QWidget *button = hover.reach(explanation, editor);
        if (!button) {
            hover.leave(editor);
            continue;
        }
        const QVector<QPoint> path =
            tovrel::test::pointsAlong(tovrel::test::pathAcross(QString(), button).corners, step);
        pointer.sweep(path, std::min(moves, 2 * int(path.size()))); // the first showing makes what it makes
        WidgetsMade made;
        tovrel::test::PaintPasses counter;
        const double cpu = 1000.0 * pointer.sweep(path, moves);
        // A round trip is twice the way less its two ends, and crosses the button twice.
        const double crossings = 2.0 * moves / (2 * (path.size() - 1));
        std::printf("  %-36s %6.3f ms/move  %6.3f ms/crossing   widgets made %.2f/crossing   paint passes %.2f/move\n",
                    explanation.name, cpu / moves, cpu / crossings, made.count / crossings,
                    double(counter.passes) / moves);
        hover.leave(editor);
    }
}

} // namespace

int main(int argc, char **argv)
{
    tovrel::test::isolateEnvironment();
    const int step = argc > 1 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 6;
    const int moves = argc > 2 ? std::max(50, QString::fromLatin1(argv[2]).toInt()) : 400;
    const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
    qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(folder));
    // As the program's main starts it.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);
    DAppllication app(QStringLiteral("BENCH_HOVERSWEEP"), argc, argv);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    tovrel::test::VirtualKeyboardProcess keyboard;
    tovrel::test::VirtualKeyboardProcess::Options options;
    options.model = qEnvironmentVariableIsSet("MODEL") ? qEnvironmentVariable("MODEL") : QStringLiteral("TK75HE");
    options.serial = QStringLiteral("BENCHHOVERSWEEP00000000000000001");
    options.folder = folder;
    if (!keyboard.start(options)) {
        std::fprintf(stderr, "virtual keyboard: %s\n", qPrintable(keyboard.errorString()));
        return 1;
    }
    DMainWidget *window = nullptr;
    DDevicePage *page = nullptr;
    const bool ready = tovrel::test::waitUntil(
        [&] {
            window = mainWindow();
            page = window ? window->devicePage() : nullptr;
            return page && window->isVisible() && !page->currentHidPath().isEmpty() &&
                   !page->isUpdatingHidDeviceList() && !page->isOpeningKeyboard();
        },
        30000);
    if (!ready) {
        std::fprintf(stderr, "the keyboard was not opened\n");
        return 1;
    }
    window->showNormal();
    window->setGeometry(QRect(QPoint(0, 0), QSize(1366, 768)));
    runFor(1500);

    PointerSweep pointer(display);
    bool withinAim = true;
    std::printf("%d moves per part, %d px apart, one every %d ms; CPU per move (ratio to the page's blank strip)\n",
                moves, step, kMoveGapMs);
    for (const char *tab : {"toolButton_CustomKey", "toolButton_TriggerSetting", "toolButton_LightConfig",
                            "toolButton_Performance"}) {
        auto *button = page->findChild<QAbstractButton *>(QLatin1String(tab));
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        button->click();
        runFor(1500);
        const auto *tabButton = qobject_cast<CustomButton *>(button);
        std::printf("%s\n", qPrintable(tabButton ? tabButton->caption() : QString::fromLatin1(tab)));
        double blank = 0;
        for (const tovrel::test::PointerPath &area : tovrel::test::devicePagePaths(page)) {
            if (area.corners.size() < 2)
                continue;
            const QVector<QPoint> path = tovrel::test::pointsAlong(area.corners, step);
            pointer.sweep(path, std::min(moves, 2 * int(path.size()))); // the first pass builds what it builds
            tovrel::test::PaintPasses counter;
            const double perMove = 1000.0 * pointer.sweep(path, moves) / moves;
            if (blank == 0)
                blank = perMove;
            const double ratio = perMove / blank;
            withinAim = withinAim && ratio <= kAllowedRatio;
            std::printf("  %-36s %6.3f ms/move  (x%.1f)   paint passes %.2f/move; paints/move: %s\n",
                        qPrintable(area.name), perMove, ratio, double(counter.passes) / moves,
                        qPrintable(mostPainted(counter, moves)));
        }
    }
    sweepExplanations(window, pointer, step, moves);
    XCloseDisplay(display);
    keyboard.stop();
    if (!withinAim)
        std::fprintf(stderr, "a part costs more than %.0f times the blank strip\n", kAllowedRatio);
    return withinAim ? 0 : 2;
}
