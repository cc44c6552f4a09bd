/*
 * Weights the samples with a precomputed window, transforms them and rewrites the bins of one
 * reused spectrum, which is then emitted. Changing the window function recomputes the weights at
 * once, so the next block uses them. The spectrum has 4096 elements, but only bins 2 to 2048 are
 * ever filled; the others keep frequency and amplitude 0.
 */
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/spectrumanalyserthread.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {
float pcmToReal(qint16 sample)
{
    // Maps the 16-bit range to -1.0 up to just below 1.0.
    return static_cast<float>(sample / 32768.0);
}
} // namespace

SpectrumAnalyserThread::SpectrumAnalyserThread(QObject *parent)
    : QObject(parent)
    , m_fft(std::make_unique<FFTRealWrapper>())
    , m_window(Samples)
    , m_input(Samples)
    , m_output(Samples)
    , m_spectrum(Samples)
{
    calculateWindow();
}

SpectrumAnalyserThread::~SpectrumAnalyserThread() = default;

void SpectrumAnalyserThread::setWindowFunction(WindowFunction type)
{
    m_windowFunction = type;
    calculateWindow();
}

void SpectrumAnalyserThread::calculateWindow()
{
    const double twoPi = 6.283185307179586;
    for (int i = 0; i < Samples; ++i) {
        double weight = 0.0;
        if (m_windowFunction == NoWindow)
            weight = 1.0;
        else if (m_windowFunction == HannWindow)
            weight = 0.5 * (1.0 - std::cos(twoPi * i / (Samples - 1)));
        m_window[i] = static_cast<float>(weight);
    }
}

void SpectrumAnalyserThread::calculateSpectrum(const QByteArray &buffer, int inputFrequency, int bytesPerSample)
{
    // A short block would be read past its end; it is analysed as far as it goes, the rest as silence.
    const auto *bytes = reinterpret_cast<const uchar *>(buffer.constData());
    const float *window = m_window.constData();
    float *input = m_input.data();
    for (int i = 0; i < Samples; ++i) {
        // `bytesPerSample` is the size of a whole frame: with 4 bytes, frame 1 is read from bytes
        // 4 and 5, and the second channel in bytes 6 and 7 is skipped.
        const int offset = i * bytesPerSample;
        const qint16 sample = (bytesPerSample >= 2 && offset + 2 <= buffer.size())
                                  ? qFromLittleEndian<qint16>(bytes + offset)
                                  : qint16(0);
        input[i] = pcmToReal(sample) * window[i];
    }
    m_fft->calculateFFT(m_output.data(), input);
    const float *output = m_output.constData();
    const int half = Samples / 2;
    spectrumElement *elements = m_spectrum.data();
    for (int i = 2; i <= half; ++i) {
        spectrumElement &element = elements[i];
        // At 44100 Hz the bins are about 10.8 Hz apart; bin 41 lies at 441.4 Hz.
        element.frequency = static_cast<double>(qint64(i) * inputFrequency) / Samples;
        const double re = output[i];
        // The last bin of a real transform has no imaginary part, and index `half + half` would
        // lie past the end of the output.
        const double im = i < half ? output[half + i] : 0.0;
        // 0.15 ln(magnitude), taken on the squared magnitude to spare the square root; the single
        // precision logarithm is ample for a 0 ... 1 level and much cheaper.
        const double power = re * re + im * im;
        // Magnitude 100 gives about 0.69, and 1.0 is passed near magnitude 786. Magnitudes below 1
        // come out negative and are raised to 0; zero power is kept away from the logarithm.
        const double level = power > 0.0 ? 0.075 * double(std::log(float(power))) : 0.0;
        element.clipped = level > 1.0;
        element.amplitude = std::min(std::max(level, 0.0), 1.0);
    }
    emit calculationComplete(m_spectrum);
}
