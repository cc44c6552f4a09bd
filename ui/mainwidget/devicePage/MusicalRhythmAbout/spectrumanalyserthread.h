#pragma once

#include "ui/mainwidget/devicePage/MusicalRhythmAbout/fftrealwrapper.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/frequencyspectrum.h"

#include <QByteArray>
#include <QObject>
#include <QVector>

#include <memory>

// Turns one block of 4096 frames into a spectrum: the first channel, Hann-windowed, transformed, each
// bin's magnitude put on a logarithmic 0 ... 1 scale. Lives on the thread of its analyser; the buffers
// and the transform are made once and reused.
class SpectrumAnalyserThread : public QObject
{
    Q_OBJECT
public:
    static constexpr int Samples = FFTRealWrapper::Points;

    explicit SpectrumAnalyserThread(QObject *parent = nullptr);
    ~SpectrumAnalyserThread() override;

public slots:
    void setWindowFunction(WindowFunction type);
    // `buffer` holds at least Samples frames of `bytesPerSample` bytes each, signed 16-bit first.
    void calculateSpectrum(const QByteArray &buffer, int inputFrequency, int bytesPerSample);

signals:
    void calculationComplete(const FrequencySpectrum &spectrum);

private:
    void calculateWindow();

    std::unique_ptr<FFTRealWrapper> m_fft;
    WindowFunction m_windowFunction = HannWindow;
    QVector<float> m_window;
    QVector<float> m_input;
    QVector<float> m_output;
    FrequencySpectrum m_spectrum;
};
