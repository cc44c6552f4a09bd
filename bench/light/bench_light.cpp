// One engine step, one preview conversion of 192 cells and one wired colour frame built into reports.

#include "lightconfig.h"
#include "tovrelsdk.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/lightDeal/lightframebuilder.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <list>
#include <vector>

namespace {
// Times three stages of the lighting path separately with Google Benchmark: the library's engine
// step, the conversion of captured frames for the preview, and the packing of colours into
// packets. The library hands frames to plain callbacks without a context argument, so the captured
// cells live in these file-wide vectors. Setup stays ahead of each timed loop.
std::vector<lightCellInfo> g_keys(132);
std::vector<lightCellInfo> g_side(60);

// The callback receives no length, so the pointer must cover 132 cells, the exact size of the
// destination.
void keepKeys(const lightCellInfo *cells)
{
    std::copy(cells, cells + 132, g_keys.begin());
}

void keepSide(const lightCellInfo *cells)
{
    std::copy(cells, cells + 60, g_side.begin());
}

// Copies nothing, so the step is timed without the cost of keeping its frame.
void discard(const lightCellInfo *) {}


void BM_EngineStep(benchmark::State &state)
{
    CTovrelHid_SetKeyboardColorInfoDataStu(lightConfig(0, static_cast<int>(state.range(0)), 1), 0, "TK75HE", 1);
    for (auto _ : state)
        CTovrelHid_keyboardLightColorRuning(discard);
}
// Each Arg makes a separate run, with its value as the second argument of lightConfig.
BENCHMARK(BM_EngineStep)->Arg(2)->Arg(7)->Arg(8)->Arg(9);

void BM_PreviewConversion192(benchmark::State &state)
{
    lightModeSupportInfo keys;
    keys.lightModes = {0, 2};
    keys.speedSteps = 4;
    keys.brightnessSteps = 4;
    lightDealMain engine;
    engine.setLightLevels(keys, keys);
    const int id = static_cast<int>(state.range(0));
    engine.setKeyLightConfig(lightConfig(0, id, 0));
    engine.setSideLightConfig(lightConfig(1, 2, 0));
    CTovrelHid_SetSideColorInfoDataStu(lightConfig(1, 2, 0), 60, std::list<int>(60, 1));
    // Fills both vectors once before timing; otherwise the first run would convert the default
    // cells they were created with.
    CTovrelHid_keyboardLightColorRuning(keepKeys);
    CTovrelHid_sideLightColorRuning(keepSide);
    for (auto _ : state) {
        engine.convertKeyFrame(g_keys.data());
        engine.convertSideFrame(g_side.data());
    }
}
BENCHMARK(BM_PreviewConversion192)->Arg(2)->Arg(8);

void BM_FrameBuild(benchmark::State &state)
{
    // Keys take indexes 0 to 131 and side lights start at 132, so a side count above 60 would read
    // past the end. The largest used, 51, ends at index 182.
    std::vector<QColor> preview(192, QColor(120, 30, 200, 180));
    const int sideLeds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QList<int> keys;
        // Three values per key, 396 in all; alpha is not sent.
        keys.reserve(3 * 132);
        for (int i = 0; i < 132; ++i)
            keys << preview[static_cast<std::size_t>(i)].red() << preview[static_cast<std::size_t>(i)].green()
                 << preview[static_cast<std::size_t>(i)].blue();
        QList<int> side;
        for (int i = 0; i < sideLeds; ++i)
            side << preview[static_cast<std::size_t>(132 + i)].red() << preview[static_cast<std::size_t>(132 + i)].green()
                 << preview[static_cast<std::size_t>(132 + i)].blue();
        int packet = 0;
        for (const QList<int> &values : lightFrameBuilder::splitLeds(keys))
            benchmark::DoNotOptimize(lightFrameBuilder::colourPacket(0x0E, 0, static_cast<uint8_t>(packet++), values));
        // Packet numbers start again at 0 for the side lights, which differ from the keys in the
        // second argument.
        packet = 0;
        for (const QList<int> &values : lightFrameBuilder::splitLeds(side))
            benchmark::DoNotOptimize(lightFrameBuilder::colourPacket(0x0E, 1, static_cast<uint8_t>(packet++), values));
    }
}
BENCHMARK(BM_FrameBuild)->Arg(33)->Arg(51);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
