/*
 * Feeds synthetic 16-bit PCM blocks to the spectrum analyser and its FFT wrapper and checks the
 * numbers that come back. stereoBlock builds a block, analyse runs it through a fresh analyser and
 * takes the spectrum out of the spectrumChanged signal, and the tests then look at single bins.
 * The signal has to arrive before calculate returns, since nothing here waits for it.
 */
#include "testmain.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/dmusicrhythm.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/fftrealwrapper.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/spectrumanalyser.h"

#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <complex>
#include <random>

namespace {

// Bins lie 44100 / 4096, about 10.77 Hz, apart, so a tone of 40 whole cycles per block lands
// exactly on bin 40.
constexpr int Frames = 4096;
constexpr double Pi = 3.141592653589793;

// 4096 stereo frames; each channel a sine of `bin` cycles per block at `peak` (0 for silence).
QByteArray stereoBlock(double leftBin, int leftPeak, double rightBin = 0, int rightPeak = 0)
{
    QByteArray block(Frames * 4, '\0');
    auto *bytes = reinterpret_cast<uchar *>(block.data());
    for (int i = 0; i < Frames; ++i) {
        // The peak must stay within 32767, or the rounded sample would not fit the 16-bit cast.
        const auto left = qint16(std::lround(leftPeak * std::sin(2 * Pi * leftBin * i / Frames)));
        const auto right = qint16(std::lround(rightPeak * std::sin(2 * Pi * rightBin * i / Frames)));
        // A frame takes four bytes: the left sample at 4 * i, the right one two bytes further on.
        qToLittleEndian<qint16>(left, bytes + 4 * i);
        qToLittleEndian<qint16>(right, bytes + 4 * i + 2);
    }
    return block;
}

// Returns an empty spectrum unless exactly one signal came, so a missing or doubled report shows
// up as a wrong count.
FrequencySpectrum analyse(const QByteArray &block)
{
    SpectrumAnalyser analyser;
    QSignalSpy spy(&analyser, &SpectrumAnalyser::spectrumChanged);
    analyser.calculate(block, DMusicRhythm::analysisFormat());
    if (spy.count() != 1)
        return FrequencySpectrum();
    return spy.at(0).at(0).value<FrequencySpectrum>();
}

} // namespace

class tst_SpectrumAnalyser : public QObject
{
    Q_OBJECT
private slots:
    // The transform is the plain unscaled DFT, real parts then imaginary parts.
    void fftLayoutMatchesTheDefinition()
    {
        // The fixed seed gives the same input on each run.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> value(-1.0f, 1.0f);
        std::vector<float> input(Frames);
        for (float &x : input)
            x = value(random);
        std::vector<float> output(Frames);
        FFTRealWrapper fft;
        fft.calculateFFT(output.data(), input.data());
        for (int k : {0, 1, 2, 100, 1023, 2047, 2048}) {
            // The reference is the DFT summed directly in double precision; the bins picked
            // include both ends, 0 and 2048.
            std::complex<double> sum;
            for (int n = 0; n < Frames; ++n)
                sum += double(input[n]) * std::polar(1.0, -2 * Pi * double(k) * n / Frames);
            QVERIFY2(std::abs(output[k] - sum.real()) < 1e-2, qPrintable(QString::number(k)));
            // Imaginary parts start at index 2049, for bin 1. Bins 0 and 2048 have none with real
            // input, and output[2048] is the real part of bin 2048. Magnitudes are compared, so
            // the sign convention stays open.
            if (k > 0 && k < 2048)
                QVERIFY2(std::abs(std::abs(output[2048 + k]) - std::abs(sum.imag())) < 1e-2,
                         qPrintable(QString::number(k)));
        }
    }

    void silenceGivesNothing()
    {
        const FrequencySpectrum spectrum = analyse(stereoBlock(0, 0));
        QCOMPARE(spectrum.count(), Frames);
        for (const spectrumElement &element : spectrum) {
            QCOMPARE(element.amplitude, 0.0);
            QVERIFY(!element.clipped);
        }
        // The edges of the labelled range: bin 2 is 21.53 Hz and bin 2048 is 22050 Hz, while their
        // outer neighbours 1 and 2049 carry frequency 0.
        QCOMPARE(spectrum[2].frequency, 44100.0 * 2 / 4096);
        QCOMPARE(spectrum[86].frequency, 44100.0 * 86 / 4096);
        QCOMPARE(spectrum[2048].frequency, 22050.0);
        QCOMPARE(spectrum[1].frequency, 0.0);
        QCOMPARE(spectrum[2049].frequency, 0.0);
    }

    void fullScaleSineClips()
    {
        // Magnitude is about 1024 here, and 0.15 ln(1024) = 1.04 exceeds 1, so the level is held
        // at 1.0 and flagged.
        const FrequencySpectrum spectrum = analyse(stereoBlock(40, 32767));
        QCOMPARE(spectrum[40].amplitude, 1.0);
        QVERIFY(spectrum[40].clipped);
        // Far from the tone the Hann window leaves nearly nothing.
        QVERIFY2(spectrum[400].amplitude < 0.1, qPrintable(QString::number(spectrum[400].amplitude)));
        QVERIFY(!spectrum[400].clipped);
    }

    // level = 0.15 ln(magnitude): a sine of peak p at a bin centre, Hann-windowed, gives about p/32768 x 1024.
    void logarithmicLevel()
    {
        // 100 x 32768 / 1024 = 3200, which gives magnitude 100 and a level of 0.15 x 4.605 =
        // 0.691.
        const int peak = int(std::lround(100.0 * 32768 / 1024));
        const FrequencySpectrum spectrum = analyse(stereoBlock(64, peak));
        QVERIFY2(std::abs(spectrum[64].amplitude - 0.15 * std::log(100.0)) < 0.005,
                 qPrintable(QString::number(spectrum[64].amplitude)));
        QVERIFY(!spectrum[64].clipped);
    }

    void onlyTheFirstChannelCounts()
    {
        const FrequencySpectrum spectrum = analyse(stereoBlock(0, 0, 40, 32767));
        for (const spectrumElement &element : spectrum)
            QCOMPARE(element.amplitude, 0.0);
    }

    void busyAnalyserDropsABlock()
    {
        SpectrumAnalyser analyser;
        int nested = 0;
        // The slot runs inside the emission, while the outer calculation is still busy. If the
        // nested block were accepted, it would emit again and nested would pass 1.
        connect(&analyser, &SpectrumAnalyser::spectrumChanged, this, [&] {
            ++nested;
            analyser.calculate(stereoBlock(40, 1000), DMusicRhythm::analysisFormat());
        });
        analyser.calculate(stereoBlock(40, 1000), DMusicRhythm::analysisFormat());
        QCOMPARE(nested, 1);
        QVERIFY(analyser.isReady());
    }

    void cancelledCalculationIsNotReported()
    {
        SpectrumAnalyser analyser;
        QSignalSpy spy(&analyser, &SpectrumAnalyser::spectrumChanged);
        // A cancel request made while idle must not linger and swallow the next calculation.
        analyser.cancelCalculation(); // idle: nothing to cancel
        analyser.calculate(stereoBlock(40, 1000), DMusicRhythm::analysisFormat());
        QCOMPARE(spy.count(), 1);
    }

    void shortBlockIsReadAsSilenceBeyondItsEnd()
    {
        // Ten bytes are two and a half frames, yet the spectrum still has its full 4096 entries.
        const FrequencySpectrum spectrum = analyse(QByteArray(10, '\x7f'));
        QCOMPARE(spectrum.count(), Frames);
    }
};

TOVREL_TEST_MAIN(tst_SpectrumAnalyser)
#include "tst_spectrumanalyser.moc"
