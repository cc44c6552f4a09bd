// The whole onboard download against a virtual keyboard paced as a full-speed USB endpoint (one report per
// millisecond each way). Run from build/bin: ./bench_download [runs]
//
// A full configuration (both layers, ten macro keys, forty advanced keys, three SnapTap pairs) goes down
// `runs` times. Each run is timed from the start request to the result on the GUI thread and set against
// what the wire alone needs: one millisecond per report to the keyboard, one per acknowledgement back
// (50 macro reports, 2 SnapTap packets) and the two 400 ms pauses of the run. What the virtual keyboard
// itself adds to an awaited answer (its own work, its state file written behind, a late timer: each answer
// may leave in the frame after its report came) is read from its trace and set apart, so the ratio is the
// program's time to the wire's; counted as the program's, it made the program look some 6 % slower.

#include "app/ddatamanager.h"
#include "devicepagefixture.h"
#include "downloadstorefixture.h"
#include "reporttrace.h"
#include "testenvironment.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "wait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTextStream>
#include <algorithm>

namespace {
constexpr int kPauseMs = 2 * 400;
constexpr int kRunBoundMs = 60000;
// The reports whose answer the download waits for before it sends the next: a macro report and its
// acknowledgement, a SnapTap packet and its acknowledgement (report id 1, command byte).
const QList<QPair<int, int>> kAwaitedAnswers{{0x18, 0x19}, {0x90, 0x24}};

// The milliseconds the keyboard held the awaited answers of `trace` longer than the one frame the wire
// needs: for each awaited report the program sent, the first answer of its kind that left after it.
qint64 keyboardDelayMs(const QList<tovrel::test::TracedReport> &trace)
{
    qint64 delay = 0;
    for (int i = 0; i < trace.size(); ++i) {
        const tovrel::test::TracedReport &sent = trace[i];
        for (const auto &awaited : kAwaitedAnswers) {
            if (!sent.fromProgram || sent.reportId() != 1 || sent.command() != awaited.first)
                continue;
            for (int j = i + 1; j < trace.size(); ++j) {
                const tovrel::test::TracedReport &answer = trace[j];
                if (!answer.fromProgram && answer.reportId() == 1 && answer.command() == awaited.second) {
                    delay += qMax<qint64>(0, answer.ms - sent.ms - 1);
                    break;
                }
            }
        }
    }
    return delay;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool fillStore(downloadStoreFixture &store, const QList<int> &keys)
{
    for (int i = 0; i < 10; ++i)
        store.bindMacro(i < 5 ? onboardReports::DefaultLayerCode : onboardReports::FnLayerCode, keys[i], 100 + i,
                        downloadStoreFixture::taps(keys[i], 20));
    for (int i = 0; i < 40; ++i) {
        store.addSeniorKey(downloadStoreFixture::modTap(i + 1, keys[i], keys[i + 1], 200));
        store.setKey(i < 20 ? onboardReports::DefaultLayerCode : onboardReports::FnLayerCode, keys[10 + i], 40,
                     QByteArray::number(i + 1));
    }
    for (int i = 0; i < 3; ++i)
        store.addSnapTapPair(i + 1, i, keys[2 * i], keys[2 * i + 1]);
    return store.ok();
}
} // namespace

int main(int argc, char *argv[])
{
    tovrel::test::isolateEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 5;

    // The advanced-key store is the main window's, shared by every keyboard.
    const QByteArray seniorKeys =
        QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("senior")) + QStringLiteral("/SeniorKeyConfig.xml"));
    if (!CTovrelXML_SeniorKey_CreateXMLFile(seniorKeys.constData()))
        return 1;
    DDataManager::instance()->setSeniorKeyXmlPath(seniorKeys.constData());
    DevicePageFixture fixture;
    tovrel::test::VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("bench"));
    if (!keyboard)
        return 1;
    DDevicePage *page = fixture.startPage();
    if (!tovrel::test::waitUntil([page] { return !page->currentDeviceFolder().isEmpty(); }, 20000)) {
        out << "the keyboard was not opened\n";
        return 1;
    }
    QList<int> keys;
    for (const keyboardButCustom *key : DDataManager::instance()->getKeyButtonList()) {
        if (key->getKeyCode() > 0 && key->getKeyCode() < 255 && !keys.contains(key->getKeyCode()))
            keys.append(key->getKeyCode());
    }
    char senior[256] = {};
    char snapTap[256] = {};
    DDataManager::instance()->getSeniorKeyXmlPath(senior, sizeof senior);
    DDataManager::instance()->getSnapTapXmlPath(snapTap, sizeof snapTap);
    downloadStoreFixture store(page->currentDeviceFolder(), senior, snapTap);
    if (keys.size() < 51 || !fillStore(store, keys)) {
        out << "the store could not be filled\n";
        return 1;
    }
    if (!keyboard->commandOk(QStringLiteral("pace 1"))) {
        out << "the keyboard takes no pacing\n";
        return 1;
    }

    QSignalSpy result(page, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
    const QString tracePath = keyboard->property("tracePath").toString();
    QVector<double> times;
    QVector<double> keyboardDelays;
    QVector<double> programTimes;
    int reports = 0;
    for (int run = 0; run < runs; ++run) {
        const int before = DevicePageFixture::receivedReports(keyboard).size();
        const int traced = tovrel::test::ReportTrace::read(tracePath).size();
        result.clear();
        QElapsedTimer clock;
        clock.start();
        page->startDownloadThread(0);
        if (!result.wait(kRunBoundMs) || result.first().first().toInt() != 1) {
            out << "run " << run << " failed\n";
            return 1;
        }
        const double elapsed = clock.nsecsElapsed() / 1e6;
        tovrel::test::waitUntil(
            [&] { return DevicePageFixture::receivedReports(keyboard).size() - before >= 112; }, 5000);
        reports = DevicePageFixture::receivedReports(keyboard).size() - before;
        const double delay = keyboardDelayMs(tovrel::test::ReportTrace::read(tracePath).mid(traced));
        times.append(elapsed);
        keyboardDelays.append(delay);
        programTimes.append(elapsed - delay);
    }
    const int acknowledgements = 50 + 2;
    const double wire = reports + acknowledgements + kPauseMs;
    const auto list = [](const QVector<double> &values) {
        QString text;
        for (double value : values)
            text += QLatin1Char(' ') + QString::number(value, 'f', 1);
        return text;
    };
    out << "reports per run: " << reports << ", acknowledgements: " << acknowledgements << ", pauses: " << kPauseMs
        << " ms\n";
    out << "wire time (1 ms per report each way + pauses): " << wire << " ms\n";
    out << "run times (ms):" << list(times) << '\n';
    out << "the virtual keyboard's own delay of the awaited answers (ms):" << list(keyboardDelays) << '\n';
    out << "run times without it (ms):" << list(programTimes) << '\n';
    out << "median " << QString::number(median(programTimes), 'f', 1) << " ms, ratio to the wire time "
        << QString::number(median(programTimes) / wire, 'f', 3) << " (with the keyboard's own delay: median "
        << QString::number(median(times), 'f', 1) << " ms, ratio " << QString::number(median(times) / wire, 'f', 3)
        << ")\n";
    out << "protocol errors: " << keyboard->protocolErrors() << '\n';
    return 0;
}
