// What the performance page costs the GUI thread: loading the page from a full profile file, one click on a
// lock option (stored in the profile file, which is written safely to disk), and the click on "Keyboard
// properties" (the settings program starts on a worker thread). Run from build/bin with a display or
// QT_QPA_PLATFORM=offscreen: ./bench_performancepage

#include "app/ddatamanager.h"
#include "platform/desktop/keyboardsettingslauncher.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/performance/dperformancepage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <benchmark/benchmark.h>

namespace {

constexpr int kProfiles = 10;
constexpr int kKeys = 132;

// A Default layer file with ten profiles, every key bound and lights stored, as a used keyboard has.
QByteArray fullProfileFile(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/appProfile_Default.xml"));
    CTovrelXML_CreateXMLFile(path.constData());
    for (int p = 1; p <= kProfiles; ++p) {
        const QByteArray index = QByteArray::number(p);
        CTovrelXML_CreateProFileXmlParentNode(path.constData(), index.constData(), ("Profile" + index).constData(), 0);
        for (int k = 0; k < kKeys; ++k) {
            const QByteArray code = QByteArray::number(4 + k);
            CTovrelXML_AddProFileMacroWithKeyInfoItem(path.constData(), index.constData(), code.constData(), "Key", "6",
                                                      "1", "1", code.constData());
        }
        CTovrelXML_AddProFileFunctionInfo(path.constData(), index.constData(), "0", "1", "0", "1");
        CTovrelXML_SetProFileIntoSleepTimeInfo(path.constData(), index.constData(), 600, 1800);
    }
    CTovrelXML_ModifyXMLFileProfileIndex(path.constData(), 1);
    return path;
}

// A settings program that ends at once, alone on PATH while it exists.
struct SettingsProgram
{
    QTemporaryDir bin;
    QByteArray path = qgetenv("PATH");

    SettingsProgram()
    {
        QFile program(bin.path() + QStringLiteral("/xfce4-keyboard-settings"));
        program.open(QIODevice::WriteOnly);
        program.write("#!/bin/sh\nexit 0\n");
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(bin.path()));
    }
    ~SettingsProgram() { qputenv("PATH", path); }
};

struct Page
{
    QTemporaryDir folder;
    QByteArray path;
    DPerformancePage page;

    Page()
        : path(fullProfileFile(folder.path()))
    {
        DDataManager::instance()->setCurrentHidName(QStringLiteral("TK98BT"));
        page.setProfileXmlPath(path.constData());
        page.setProfileIndex(5);
    }
};

void BM_LoadFunctionSettings(benchmark::State &state)
{
    Page p;
    for (auto _ : state)
        p.page.loadFunctionSettings();
}
BENCHMARK(BM_LoadFunctionSettings)->Unit(benchmark::kMillisecond);

void BM_LockOptionClick(benchmark::State &state)
{
    Page p;
    auto *box = p.page.findChild<QCheckBox *>(QStringLiteral("checkBox_disableALT_TAB"));
    for (auto _ : state)
        box->click();
}
BENCHMARK(BM_LockOptionClick)->Unit(benchmark::kMillisecond);

void BM_KeyboardPropertiesClick(benchmark::State &state)
{
    SettingsProgram program;
    Page p;
    auto *button = p.page.findChild<QPushButton *>(QStringLiteral("pushButton_keyboardProperties"));
    for (auto _ : state) {
        button->click();
        state.PauseTiming();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KeyboardPropertiesClick)->Unit(benchmark::kMicrosecond);

void BM_LaunchOnWorker(benchmark::State &state)
{
    SettingsProgram program;
    for (auto _ : state)
        benchmark::DoNotOptimize(KeyboardSettingsLauncher::launch());
}
BENCHMARK(BM_LaunchOnWorker)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    CTovrelXML_Init();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
