#pragma once

#include "platform/audio/pcmformat.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/drhythmbars.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/frequencyspectrum.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/spectrumanalyser.h"
#include "ui/mainwidget/devicePage/lightDeal/lightrhythmfeed.h"

#include <QByteArray>
#include <QColor>
#include <QObject>

#include <memory>

class DSoundCardAudioCapture;

// The music mode between the sound output and the key lights: records what plays while the mode is on,
// analyses a block of it every tenth packet and keeps the bars. Each key tick draws one frame into the
// given key cells and preview colours; the receiver's light-state report takes its bar bytes from here.
// Runs on the GUI thread.
class DMusicRhythm : public QObject, public lightRhythmFeed
{
    Q_OBJECT
public:
    static constexpr int BlockBytes = 16384; // 4096 frames of 2 x 16 bits
    static constexpr int PacketsPerAnalysis = 10;

    // Records the session's sound output.
    explicit DMusicRhythm(QObject *parent = nullptr);
    // Records through `capture` (tests give one over a fake source).
    explicit DMusicRhythm(std::unique_ptr<DSoundCardAudioCapture> capture, QObject *parent = nullptr);
    ~DMusicRhythm() override;

    // Model traits: every bar one key column; full-colour bars in the RGB-first palette.
    void setModelTraits(bool singleColumnBars, bool rgbFirstPalette);
    void setupRhythmBars(int keyCount, int barCount, double lowHz, double highHz) override;
    void setRhythmMode(bool on, bool fullColour, const QColor &colour1) override;
    // Colour 2 of the configuration: what a dark key shows (black: transparent).
    void setBottomColour(const QColor &colour2) override { m_colour2 = colour2; }
    QColor bottomColour() const { return m_colour2; }
    void rhythmColours(QColor *colours) const override;
    bool isRhythmOn() const { return m_musicOn; }
    // One key tick: the 132 key cells (row-major) and preview colours, brightness not yet applied.
    // Either pointer may be null.
    void renderRhythmFrame(lightCellInfo *cells, QColor *preview) override;
    QByteArray rhythmStateBytes() const override { return m_bars.rhythmStateBytes(); }

    const DRhythmBars &bars() const { return m_bars; }
    DSoundCardAudioCapture *capture() const { return m_capture.get(); }
    static PcmFormat analysisFormat();

public slots:
    void onSendCaptureAudioData(const QByteArray &data);
    void onSpectrumChanged(const FrequencySpectrum &spectrum);

signals:
    // A spectrum refilled the bars.
    void barsChanged();
    // The recording failed; a text for the user.
    void captureProblem(QString message);

private:
    std::unique_ptr<DSoundCardAudioCapture> m_capture;
    SpectrumAnalyser m_analyser;
    DRhythmBars m_bars;
    QByteArray m_samples;
    PcmFormat m_format;
    int m_packetCounter = 0;
    bool m_musicOn = false;
    bool m_singleColumnBars = false;
    bool m_rgbFirstPalette = false;
    QColor m_colour2 = Qt::black;
};
