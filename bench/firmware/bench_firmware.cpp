// Time to write a whole firmware image into a virtual keyboard in bootloader mode through the device
// library (check, 56-byte packets each acknowledged, final check), for both image layouts.
//
// ./bench_firmware [ROUNDS]

#include "firmwaretestsupport.h"
#include "testenvironment.h"
#include "tovrelfirmware.h"
#include "tovrelhid.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>

namespace fw = tovrel::sdk::firmware;

namespace {
// Starts a fresh virtual keyboard for each model and repeats one cycle on it: write an image file,
// switch the keyboard to its bootloader, time the upgrade call, then wait until normal mode is
// back. The folder variable is set before the keyboard starts. The first failing step ends the run
// without figures for that model, and main then skips any model still to come.
void ignoreProgress(int, int) {}

// Polls for up to 10 seconds. A missing field reads as false, so an empty reply would match wanted
// == false; the plugged test rejects it.
bool inBootloader(tovrel::test::VirtualKeyboardProcess &keyboard, bool wanted)
{
    return tovrel::test::waitUntil(
        [&] {
            const QJsonObject info = keyboard.info();
            return info.value(QStringLiteral("bootloader")).toBool() == wanted &&
                   info.value(QStringLiteral("plugged")).toBool();
        },
        10000);
}

bool run(const QString &model, const fw::Layout &layout, const std::string &identity, int rounds)
{
    const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
    qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(folder));
    const QString path = tovrel::test::makeScratchDir(QStringLiteral("images")) + QStringLiteral("/image.bin");
    tovrel::test::VirtualKeyboardProcess keyboard;
    if (!keyboard.start(model, QString(), folder))
        return false;
    QVector<double> ms;
    // Five rounds write versions V1.10 to V1.14.
    for (int i = 0; i < rounds; ++i) {
        // A new version each round, so every round writes a real upgrade.
        const std::string text = identity + std::to_string(10 + i);
        if (!tovrel::test::writeFile(path, tovrel::test::firmwareImage(layout, text)) ||
            !keyboard.commandOk(QStringLiteral("bootloader")) || !inBootloader(keyboard, true))
            return false;
        // The path is asked for again in each round, after the bootloader has come up, rather than
        // kept from before the switch.
        const QString device = keyboard.info().value(QStringLiteral("devicePath")).toString();
        const int handle = CTovrelHid_OpenPath(device.toLatin1().constData());
        QElapsedTimer clock;
        clock.start();
        // Only this call is timed; opening, closing and both mode changes stay outside the clock.
        const int result = CTovrelHid_FirmwareUpgrade(handle, QFile::encodeName(path).constData(),
                                                      static_cast<int>(layout.size), 0, 0, &ignoreProgress);
        ms.append(clock.nsecsElapsed() / 1e6);
        CTovrelHid_Close(handle);
        // Waiting for normal mode also lets the next round begin from the same state.
        if (result != TOVREL_FW_OK || !inBootloader(keyboard, false))
            return false;
    }
    std::sort(ms.begin(), ms.end());
    // Five rounds pick index 2, the true middle; four also pick index 2, the upper of the two
    // middle values. At least one round is needed, which main ensures.
    const double median = ms.at(ms.size() / 2);
    QTextStream(stdout) << model << ": " << layout.size / 1024 << " KB image, median " << median << " ms ("
                        << layout.size / 1024.0 / (median / 1000.0) << " KB/s), best " << ms.first()
                        << " ms, worst " << ms.last() << " ms over " << rounds << " rounds\n";
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    tovrel::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    // Text that is not a number becomes 0 in atoi and is raised to one round.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const bool ok = run(QStringLiteral("TK104"), fw::kLayout512, "TVL32,0104,KB,TOVREL,TK104,V1.", rounds) &&
                    run(QStringLiteral("TK68HE"), fw::kLayout256, "TVL32,0068,KB,TOVREL,TK68HE,V1.", rounds);
    if (!ok)
        QTextStream(stderr) << "bench_firmware: a round failed\n";
    return ok ? 0 : 1;
}
