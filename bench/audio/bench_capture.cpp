// Records a tone from a sound server of its own for a while (60 s unless a number of seconds is given)
// with the music mode on, and reports the CPU time of the capture thread and the memory of the process.
#include "pulseserverprocess.h"
#include "testenvironment.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/dmusicrhythm.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

// Clock ticks of user + system time of one thread of this process.
long threadTicks(const QString &tid)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLong() + fields.value(12).toLong(); // utime, stime
}

QStringList threads()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    tovrel::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(5, atoi(argv[1])) : 60;
    tovrel::test::PulseServerProcess server;
    if (!server.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.errorString()));
        return 1;
    }
    server.playTone(440, seconds + 10);
    const QStringList before = threads();
    DMusicRhythm rhythm;
    rhythm.setupRhythmBars(104, 11, 30.0, 930.0);
    rhythm.setRhythmMode(true, true, Qt::white);
    int spectra = 0;
    QObject::connect(&rhythm, &DMusicRhythm::barsChanged, [&] { ++spectra; });
    QTimer tick; // key ticks as the engine gives them
    QObject::connect(&tick, &QTimer::timeout, [&] { rhythm.renderRhythmFrame(nullptr, nullptr); });
    tick.start(30);

    // Warm up until sound arrives, then measure.
    QElapsedTimer clock;
    clock.start();
    while (spectra == 0 && clock.elapsed() < 15000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 100);
    QStringList capture;
    for (const QString &tid : threads())
        if (!before.contains(tid))
            capture << tid;
    auto ticksOf = [&] {
        long sum = 0;
        for (const QString &tid : capture)
            sum += threadTicks(tid);
        return sum;
    };
    const long ticks0 = ticksOf();
    const long main0 = threadTicks(QString::number(getpid()));
    const long rss0 = residentKiB();
    const int spectra0 = spectra;
    long rssPeak = rss0;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] { rssPeak = std::max(rssPeak, residentKiB()); });
    sample.start(1000);
    clock.restart();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const double hz = double(sysconf(_SC_CLK_TCK));
    const double elapsed = clock.elapsed() / 1000.0;
    const double captureCpu = (ticksOf() - ticks0) / hz;
    const double mainCpu = (threadTicks(QString::number(getpid())) - main0) / hz;
    std::printf("seconds %.1f, spectra %d, capture thread CPU %.3f s (%.2f %%), GUI thread CPU %.3f s (%.2f %%)\n",
                elapsed, spectra - spectra0, captureCpu, 100.0 * captureCpu / elapsed, mainCpu,
                100.0 * mainCpu / elapsed);
    std::printf("resident memory: %ld KiB after warm-up, %ld KiB at the end, peak %ld KiB\n", rss0, residentKiB(),
                rssPeak);
    rhythm.setRhythmMode(false, true, Qt::white);
    return 0;
}
