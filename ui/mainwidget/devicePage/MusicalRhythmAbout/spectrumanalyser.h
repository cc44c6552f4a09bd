#pragma once

#include "platform/audio/pcmformat.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/frequencyspectrum.h"

#include <QByteArray>
#include <QObject>

class SpectrumAnalyserThread;

// Front end of the spectrum calculation. The worker runs on the caller's thread, so spectrumChanged
// is emitted before calculate() returns; a block offered while a calculation runs is dropped.
class SpectrumAnalyser : public QObject
{
    Q_OBJECT
public:
    enum State { Idle = 0, Busy = 1, Cancelled = 2 };

    explicit SpectrumAnalyser(QObject *parent = nullptr);

    void calculate(const QByteArray &buffer, const PcmFormat &format);
    bool isReady() const { return m_state == Idle; }
    void cancelCalculation();
    void setWindowFunction(WindowFunction type);

signals:
    void spectrumChanged(const FrequencySpectrum &spectrum);

private slots:
    void calculationComplete(const FrequencySpectrum &spectrum);

private:
    SpectrumAnalyserThread *m_thread;
    State m_state = Idle;
};
