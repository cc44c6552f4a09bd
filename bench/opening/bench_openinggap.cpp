// How long the window's event loop is held while a magnetic keyboard is opened with the trigger page shown.
// Run from build/bin: ./bench_openinggap [openings] [Travel|Axial|DeadZone]
//
// Two TK75HE keyboards whose keys each hold values of their own answer 150 ms late, as a slow keyboard does.
// The trigger page is shown on the tab named (Travel by default); then each opening is started from the other
// keyboard's row and lasts until the page has read its trigger values, switch types and dead zones. A timer
// on the window's thread ticks every millisecond meanwhile: the longest time between two ticks is the longest
// the window could not answer the user, or take the keyboard's answers. Beside it, from the keyboard's trace:
// how long after the keyboard's switch-type list (0x25) the window asked for the keys' switch types (0x91
// part 2), which the window does as soon as it takes that answer. Printed per opening, with the median over
// all of them. The first opening finds the window's caches cold, as every opening of a new program does.

#include "devicepagefixture.h"
#include "keyvaluesupport.h"
#include "testenvironment.h"
#include "ui/mainwidget/ddevicelistitem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {
constexpr int kSlowAnswerMs = 150;
constexpr int kOpeningBoundMs = 120000;

// The longest time between two turns of the event loop while it runs.
class LoopGap
{
public:
    LoopGap()
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(1);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_tick.start();
    }
    double stopMs()
    {
        m_tick.stop();
        return double(m_longest) / 1e6;
    }

private:
    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};
// Runs the event loop until `done` holds or the bound passes, looking every few milliseconds without ever
// sleeping on the window's thread: a wait that slept would count in the gaps it measures.
bool runUntil(const std::function<bool()> &done, int timeoutMs)
{
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (done())
            loop.exit(0);
    });
    QTimer::singleShot(timeoutMs, &loop, [&loop] { loop.exit(1); });
    look.start(5);
    return done() || loop.exec() == 0;
}

// Milliseconds from the keyboard's last switch-type list to the window's question that follows it; -1 when
// the trace holds no such pair.
double switchTypeAnswerTakenMs(const tovrel::test::VirtualKeyboardProcess *keyboard)
{
    QFile trace(keyboard->property("tracePath").toString());
    if (!trace.open(QIODevice::ReadOnly))
        return -1;
    double listed = -1;
    double taken = -1;
    // One line per report: direction, milliseconds, hex bytes.
    for (const QByteArray &line : trace.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 3)
            continue;
        const QByteArray report = QByteArray::fromHex(fields[2]);
        if (report.size() < 3)
            continue;
        if (fields[0] == "out" && uchar(report[1]) == 0x25 && report[2] == 0) {
            listed = fields[1].toDouble();
            taken = -1;
        } else if (fields[0] == "in" && uchar(report[1]) == 0x91 && report[2] == 2 && listed >= 0 &&
                   taken < 0) {
            taken = fields[1].toDouble();
        }
    }
    return listed >= 0 && taken >= 0 ? taken - listed : -1;
}
} // namespace

int main(int argc, char *argv[])
{
    tovrel::test::isolateEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int openings = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 4;
    const QByteArray tab = "toolButton_" + (argc > 2 ? QByteArray(argv[2]) : QByteArray("Travel"));

    DevicePageFixture fixture;
    tovrel::test::VirtualKeyboardProcess *keyboards[] = {
        fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("gapA"), false,
                              keyvalues::distinctState()),
        fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("gapB"), false,
                              keyvalues::distinctState())};
    if (!keyboards[0] || !keyboards[1])
        return 1;
    DDevicePage *page = fixture.startPage();
    page->resize(1366, 768);
    page->show();
    const auto opened = [&](tovrel::test::VirtualKeyboardProcess *keyboard) {
        return runUntil(
            [&] { return !page->isOpeningKeyboard() && page->currentHidPath() == keyboard->devicePath(); },
            kOpeningBoundMs);
    };
    if (!runUntil([&] { return !page->isOpeningKeyboard(); }, kOpeningBoundMs) ||
        !keyvalues::showTriggerTab(page, tab.constData())) {
        out << "the keyboard was not opened, or showed no trigger page\n";
        return 1;
    }
    for (tovrel::test::VirtualKeyboardProcess *keyboard : keyboards) {
        if (!keyboard->setAnswerDelay(kSlowAnswerMs))
            return 1;
    }
    LoopGap gap;
    QVector<double> gaps;
    QVector<double> times;
    int next = page->currentHidPath() == keyboards[0]->devicePath() ? 1 : 0;
    for (int run = 0; run < openings; ++run, next = 1 - next) {
        tovrel::test::VirtualKeyboardProcess *keyboard = keyboards[next];
        QElapsedTimer clock;
        clock.start();
        gap.start();
        QTest::mouseClick(DevicePageFixture::rowOf(page, keyboard), Qt::LeftButton);
        if (!opened(keyboard)) {
            out << "opening " << run << " did not end\n";
            return 1;
        }
        gaps.append(gap.stopMs());
        times.append(double(clock.elapsed()));
        out << "opening " << run << ": " << QString::number(times.last() / 1000.0, 'f', 1)
            << " s, longest gap of the event loop " << QString::number(gaps.last(), 'f', 1)
            << " ms, switch-type list taken after "
            << QString::number(switchTypeAnswerTakenMs(keyboard), 'f', 0) << " ms\n";
        out.flush();
    }
    std::sort(gaps.begin(), gaps.end());
    out << "median of the longest gaps " << QString::number(gaps[gaps.size() / 2], 'f', 1) << " ms, largest "
        << QString::number(gaps.last(), 'f', 1) << " ms\n";
    out << "protocol errors: " << keyboards[0]->protocolErrors() + keyboards[1]->protocolErrors() << '\n';
    return 0;
}
