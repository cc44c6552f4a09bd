#include "ui/mainwidget/devicePage/MusicalRhythmAbout/spectrumanalyserthread.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {
float pcmToReal(qint16 sample)
{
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
    for (int i = 0; i < Samples; ++i) {
        const int offset = i * bytesPerSample;
        const qint16 sample = (bytesPerSample >= 2 && offset + 2 <= buffer.size())
                                  ? qFromLittleEndian<qint16>(bytes + offset)
                                  : qint16(0);
        m_input[i] = pcmToReal(sample) * m_window[i];
    }
    m_fft->calculateFFT(m_output.data(), m_input.constData());
    const int half = Samples / 2;
    for (int i = 2; i <= half; ++i) {
        spectrumElement &element = m_spectrum[i];
        element.frequency = static_cast<double>(qint64(i) * inputFrequency) / Samples;
        const double re = m_output[i];
        const double im = i < half ? m_output[half + i] : 0.0;
        const double magnitude = std::sqrt(re * re + im * im);
        const double level = magnitude > 0.0 ? 0.15 * std::log(magnitude) : 0.0;
        element.clipped = level > 1.0;
        element.amplitude = std::min(std::max(level, 0.0), 1.0);
    }
    emit calculationComplete(m_spectrum);
}
