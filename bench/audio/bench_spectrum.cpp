/*
 * Times three growing stretches of the music mode's sound analysis: the bare transform, the
 * analysis of one block, and that analysis carried on into the bars with a frame rendered. The
 * last two build the same synthetic block before their timed loops, so neither the sines nor the
 * setup of the objects counts. Their objects live through the whole loop and keep their state
 * between iterations.
 */
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/dmusicrhythm.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/fftrealwrapper.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/spectrumanalyser.h"

#include <QtEndian>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

QByteArray musicBlock()
{
    QByteArray block(DMusicRhythm::BlockBytes, '\0');
    auto *bytes = reinterpret_cast<uchar *>(block.data());
    for (int i = 0; i < DMusicRhythm::BlockBytes / 4; ++i) {
        const double t = i / 44100.0;
        // The amplitudes add up to 0.6, so a sample stays within about 19660 either way and the
        // casts to qint16 cannot overflow.
        const double s = 0.3 * std::sin(2 * M_PI * 100 * t) + 0.2 * std::sin(2 * M_PI * 523 * t)
                         + 0.1 * std::sin(2 * M_PI * 3000 * t);
        // Both 16-bit halves of a four-byte frame get the same sample: for i = 1, bytes 4-5 and
        // 6-7.
        qToLittleEndian<qint16>(qint16(s * 32767), bytes + 4 * i);
        qToLittleEndian<qint16>(qint16(s * 32767), bytes + 4 * i + 2);
    }
    return block;
}

// The transform alone.
void BM_Transform(benchmark::State &state)
{
    FFTRealWrapper fft;
    std::vector<float> input(FFTRealWrapper::Points, 0.25f), output(FFTRealWrapper::Points);
    for (auto _ : state) {
        fft.calculateFFT(output.data(), input.data());
        // Makes the result count as used, so the compiler cannot drop the transform.
        benchmark::DoNotOptimize(output.data());
    }
}
BENCHMARK(BM_Transform)->Unit(benchmark::kMicrosecond);

// One analysed block: window, transform, levels and the spectrum signal.
void BM_SpectrumFrame(benchmark::State &state)
{
    SpectrumAnalyser analyser;
    const QByteArray block = musicBlock();
    const PcmFormat format = DMusicRhythm::analysisFormat();
    for (auto _ : state)
        analyser.calculate(block, format);
}
BENCHMARK(BM_SpectrumFrame)->Unit(benchmark::kMicrosecond);

// One analysed block through the music mode up to the bars in the key cells, then one key tick.
void BM_SpectrumToBars(benchmark::State &state)
{
    SpectrumAnalyser analyser;
    DRhythmBars bars;
    bars.setupRhythmBars(104, 11, 30.0, 930.0);
    bars.setupRhythmColours(true, false, Qt::white);
    // Connected without a context object, the lambda runs directly inside the emit: no event loop
    // is needed.
    QObject::connect(&analyser, &SpectrumAnalyser::spectrumChanged,
                     [&](const FrequencySpectrum &spectrum) { bars.applySpectrum(spectrum); });
    const QByteArray block = musicBlock();
    const PcmFormat format = DMusicRhythm::analysisFormat();
    for (auto _ : state) {
        analyser.calculate(block, format);
        bars.renderRhythmFrame(Qt::black);
    }
}
BENCHMARK(BM_SpectrumToBars)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
