/*
 * Collects captured packets in a byte buffer, hands a block to the analyser and passes the
 * resulting spectrum to the bars, all within the call that delivers the packet. Drawing runs
 * separately: a key tick calls renderRhythmFrame, which fades whatever the last spectrum left in
 * the bars. The layout has to be set before the mode is switched on, because the colours are
 * chosen through the column-to-bar map, and the model traits before both.
 */
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/dmusicrhythm.h"

#include "platform/audio/dsoundcardaudiocapture.h"

#include <algorithm>
#include <cstdio>

DMusicRhythm::DMusicRhythm(QObject *parent)
    : DMusicRhythm(std::make_unique<DSoundCardAudioCapture>(), parent)
{
}

DMusicRhythm::DMusicRhythm(std::unique_ptr<DSoundCardAudioCapture> capture, QObject *parent)
    : QObject(parent)
    , m_capture(std::move(capture))
    , m_format(analysisFormat())
{
    connect(m_capture.get(), &DSoundCardAudioCapture::sigSendCaptureAudioData, this,
            &DMusicRhythm::onSendCaptureAudioData);
    connect(m_capture.get(), &DSoundCardAudioCapture::captureProblem, this, &DMusicRhythm::captureProblem);
    connect(&m_analyser, &SpectrumAnalyser::spectrumChanged, this, &DMusicRhythm::onSpectrumChanged);
}

DMusicRhythm::~DMusicRhythm()
{
    // Stopped here while all members still exist: the bars, analyser and sample buffer are
    // destroyed before the capture, so a packet arriving later would reach dead members.
    m_capture->stopCapture();
}

PcmFormat DMusicRhythm::analysisFormat()
{
    // Four bytes per frame, so a 16384-byte block is exactly the 4096 frames one transform takes,
    // about 93 ms of sound.
    return PcmFormat{44100, 2, 16};
}

void DMusicRhythm::setModelTraits(bool singleColumnBars, bool rgbFirstPalette)
{
    // Only stored; they take effect at the next setupRhythmBars and setRhythmMode.
    m_singleColumnBars = singleColumnBars;
    m_rgbFirstPalette = rgbFirstPalette;
}

void DMusicRhythm::setupRhythmBars(int keyCount, int barCount, double lowHz, double highHz)
{
    m_bars.setupRhythmBars(keyCount, barCount, lowHz, highHz, m_singleColumnBars);
}

void DMusicRhythm::setRhythmMode(bool on, bool fullColour, const QColor &colour1)
{
    // Done even while a recording runs, so calling again with `on` changes the colours without
    // restarting the capture. It also resets the key cells, leaving the bars dark until the next
    // spectrum.
    if (on)
        m_bars.setupRhythmColours(fullColour, m_rgbFirstPalette, colour1);
    // Set before the capture starts or stops: packets delivered during the start are accepted,
    // those delivered during the stop are dropped.
    m_musicOn = on;
    if (on && !m_capture->isCapturing()) {
        m_bars.dimPreview();
        m_analyser.cancelCalculation();
        m_samples.clear();
        // Zero makes the first buffer that exceeds one block be analysed at once.
        m_packetCounter = 0;
        m_capture->startCapture();
    } else if (!on && m_capture->isCapturing()) {
        m_capture->stopCapture();
        m_analyser.cancelCalculation();
        m_bars.dimPreview();
    }
}

// `colours` must have room for 132 entries. These are the base colours, whatever the current level
// or fade.
void DMusicRhythm::rhythmColours(QColor *colours) const
{
    for (int i = 0; i < DRhythmBars::Cells; ++i) {
        const lightCellInfo &cell = m_bars.cells()[static_cast<std::size_t>(i)];
        colours[i] = QColor(cell.values[DRhythmBars::Red], cell.values[DRhythmBars::Green], cell.values[DRhythmBars::Blue]);
    }
}

void DMusicRhythm::renderRhythmFrame(lightCellInfo *cells, QColor *preview)
{
    // Every call advances the fades by one step, even with both pointers null, so a second call
    // within a tick doubles the fading speed.
    m_bars.renderRhythmFrame(m_colour2);
    if (cells)
        std::copy(m_bars.cells().begin(), m_bars.cells().end(), cells);
    if (preview)
        std::copy(m_bars.preview().begin(), m_bars.preview().end(), preview);
}

void DMusicRhythm::onSendCaptureAudioData(const QByteArray &data)
{
    if (!m_musicOn)
        return;
    m_samples.append(data);
    // Packets that stop here do not advance the counter. With 4096-byte packets the fifth triggers
    // the first analysis; after the clear, four stop here and nine more move the counter from 1
    // back to 0, so the fourteenth triggers the next.
    if (m_samples.size() <= BlockBytes)
        return;
    // Between analyses the buffer keeps growing; the analysis takes its oldest block. At most
    // PacketsPerAnalysis packets collect, so the buffer stays bounded.
    if (m_packetCounter == 0) {
        const QByteArray block = m_samples.left(BlockBytes);
        m_samples.clear();
        m_analyser.calculate(block, m_format);
        std::fputs("-------------------------*** onSendCaptureAudioData [Runing Deal] ***-------------------------\n",
                   stdout);
    }
    m_packetCounter = (m_packetCounter + 1) % PacketsPerAnalysis;
}

void DMusicRhythm::onSpectrumChanged(const FrequencySpectrum &spectrum)
{
    if (!m_musicOn)
        return;
    m_bars.applySpectrum(spectrum);
    emit barsChanged();
}
