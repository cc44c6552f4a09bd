/*
 * Guards the worker with a small state machine, so that one block is processed at a time and a
 * cancelled result is discarded.
 */
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/spectrumanalyser.h"

#include "ui/mainwidget/devicePage/MusicalRhythmAbout/spectrumanalyserthread.h"

SpectrumAnalyser::SpectrumAnalyser(QObject *parent)
    : QObject(parent)
    , m_thread(new SpectrumAnalyserThread(this))
{
    connect(m_thread, &SpectrumAnalyserThread::calculationComplete, this, &SpectrumAnalyser::calculationComplete);
}

void SpectrumAnalyser::calculate(const QByteArray &buffer, const PcmFormat &format)
{
    if (m_state != Idle)
        return;
    // Must precede the call: calculationComplete runs inside it and returns the state to Idle. Set
    // afterwards, Busy would stick and every later block be dropped.
    m_state = Busy;
    m_thread->calculateSpectrum(buffer, format.sampleRate, format.bytesPerFrame());
}

void SpectrumAnalyser::cancelCalculation()
{
    if (m_state == Busy)
        m_state = Cancelled;
}

void SpectrumAnalyser::setWindowFunction(WindowFunction type)
{
    m_thread->setWindowFunction(type);
}

void SpectrumAnalyser::calculationComplete(const FrequencySpectrum &spectrum)
{
    if (m_state == Busy)
        emit spectrumChanged(spectrum);
    m_state = Idle;
}
