/*
 * Turns a spectrum into lit key columns and animates them between spectra. The key cells are the
 * shared state: setupRhythmColours writes their colours, applySpectrum their level, intensity and
 * fade, and renderRhythmFrame steps the fades and derives the preview and the column peaks. The
 * expected order is layout, colours, then spectra and frames in any mix. rhythmStateBytes reads
 * the peaks of the last frame, so a new spectrum shows up there only after the next tick.
 */
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/drhythmbars.h"

#include "ui/mainwidget/devicePage/MusicalRhythmAbout/frequencyspectrum.h"
#include "ui/mainwidget/devicePage/lightDeal/lightpreviewconverter.h"

#include <QDebug>

#include <algorithm>

DRhythmBars::DRhythmBars()
{
    m_preview.fill(QColor(0, 0, 0, 128));
    m_columnBar.fill(0);
}

int DRhythmBars::rhythmColumns(int keyCount)
{
    switch (keyCount) {
    case 18:
    case 21:
        return 11;
    case 34:
        return 7;
    case 61:
    case 62:
    case 63:
    case 65:
        return 15;
    case 68:
    case 69:
    case 84:
        return 16;
    case 81:
    case 82:
    case 83:
        return 17;
    case 87:
    case 88:
    case 91:
        return 18;
    case 97:
    case 98:
    case 99:
        return 19;
    default:
        return Columns;
    }
}

// Thresholds are inclusive and must ascend: 0.3 passes 0.1 and 0.25 but not 0.4, giving level 2.
int DRhythmBars::levelOf(double value)
{
    static const double thresholds[MaxLevel] = {0.1, 0.25, 0.4, 0.55, 0.7};
    int level = 0;
    while (level < MaxLevel && value >= thresholds[level])
        ++level;
    return level;
}

int DRhythmBars::stepIntensity(int *value, int step, int direction)
{
    if (direction == Rising) {
        // An end is reported only when the step would overshoot it. Falling from 255 by 25 reaches
        // 5 after ten steps; the eleventh sets 0 and returns Falling.
        if (*value + step > 255) {
            *value = 255;
            return Rising;
        }
        *value += step;
    } else if (direction == Falling) {
        if (step > *value) {
            *value = 0;
            return Falling;
        }
        *value -= step;
    }
    return 0;
}

const std::array<QColor, 11> &DRhythmBars::rainbowBarPalette()
{
    static const std::array<QColor, 11> palette = {
        QColor(255, 0, 0),   QColor(255, 128, 0), QColor(255, 255, 0), QColor(128, 255, 0),
        QColor(0, 255, 0),   QColor(0, 255, 128), QColor(0, 255, 255), QColor(0, 128, 255),
        QColor(0, 0, 255),   QColor(128, 0, 255), QColor(255, 0, 255)};
    return palette;
}

const std::array<QColor, 11> &DRhythmBars::rgbFirstBarPalette()
{
    static const std::array<QColor, 11> palette = {
        QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(0, 0, 255),   QColor(255, 0, 255),
        QColor(255, 128, 0), QColor(255, 255, 0), QColor(128, 255, 0), QColor(0, 255, 128),
        QColor(0, 255, 255), QColor(0, 128, 255), QColor(128, 0, 255)};
    return palette;
}

void DRhythmBars::setupRhythmBars(int keyCount, int barCount, double lowHz, double highHz, bool singleColumn)
{
    // Written as a negation so that a NaN limit is rejected too. With zero bars, barIndex returns
    // -1 for everything and no key is lit.
    if (barCount < 1 || barCount > Columns || !(highHz > lowHz)) {
        qWarning() << "music bars: unusable layout of" << barCount << "bars over" << lowHz << "..." << highHz
                   << "Hz; no bars are drawn";
        barCount = 0;
    }
    m_bars = QVector<rhythmBar>(barCount);
    m_low = lowHz;
    m_high = highHz;
    m_columnsPerBar.clear();
    m_columnBar.fill(0);
    const int columns = rhythmColumns(keyCount);
    const int per = barCount ? columns / barCount : 0;
    const int rem = barCount ? columns % barCount : 0;
    // Left-over columns widen the middle bars. 15 columns for 11 bars give 1 each and 4 over, so
    // bars 3 to 6 get two; 7 columns for 11 bars leave only bars 2 to 8 with a column.
    const int firstWide = barCount / 2 - rem / 2;
    for (int bar = 0; bar < barCount; ++bar) {
        const bool wide = rem != 0 && bar >= firstWide && bar < firstWide + rem;
        m_columnsPerBar << (singleColumn ? 1 : per + (wide ? 1 : 0));
    }
    while (m_columnsPerBar.size() < Columns)
        m_columnsPerBar << 0;
    // Columns to the right of the last bar keep bar 0 in the map; they get its colour, but no
    // level is ever written to them.
    int column = 0;
    for (int bar = 0; bar < barCount; ++bar)
        for (int i = 0; i < m_columnsPerBar[bar] && column < Columns; ++i)
            m_columnBar[column++] = bar;
    // Peaks of the old layout must not be read with the new column counts; rhythmStateBytes
    // returns zeros until the next frame.
    m_peakLevels.clear();
    m_peakIntensities.clear();
}

void DRhythmBars::setupRhythmColours(bool fullColour, bool rgbFirst, const QColor &colour1)
{
    const auto &palette = rgbFirst ? rgbFirstBarPalette() : rainbowBarPalette();
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // The palette repeats after 11 bars: bar 11 has the colour of bar 0.
            const QColor colour = fullColour ? palette[m_columnBar[column] % palette.size()] : colour1;
            lightCellInfo &cell = cellAt(row, column);
            cell = lightCellInfo{};
            cell.values[Red] = colour.red();
            cell.values[Green] = colour.green();
            cell.values[Blue] = colour.blue();
            m_preview[row * Columns + column] = QColor(colour.red(), colour.green(), colour.blue(), 255);
        }
    }
}

int DRhythmBars::barIndex(double frequency) const
{
    if (m_bars.isEmpty() || !(frequency >= m_low && frequency < m_high))
        return -1;
    // With 11 bars over 30 to 930 Hz each is about 81.8 Hz wide, so 440 Hz falls into bar 5. The
    // limit below catches a quotient rounded up to the bar count just under the upper frequency.
    const int index = static_cast<int>((frequency - m_low) / ((m_high - m_low) / m_bars.size()));
    return std::min(index, m_bars.size() - 1);
}

void DRhythmBars::applySpectrum(const FrequencySpectrum &spectrum)
{
    // Bars keep a maximum, so without this reset they could never drop again.
    for (rhythmBar &bar : m_bars)
        bar = rhythmBar();
    for (const spectrumElement &element : spectrum) {
        const int index = barIndex(element.frequency);
        if (index < 0)
            continue;
        rhythmBar &bar = m_bars[index];
        bar.value = std::max(bar.value, element.amplitude);
        bar.clipped = bar.clipped || element.clipped;
    }
    updateRhythmLevels();
}

void DRhythmBars::updateRhythmLevels()
{
    int first = 0;
    for (int bar = 0; bar < m_bars.size(); ++bar) {
        const int count = m_columnsPerBar.value(bar);
        if (count > 0)
            fillRhythmColumn(levelOf(m_bars[bar].value), first, count);
        first += count;
    }
}

void DRhythmBars::fillRhythmColumn(int level, int firstColumn, int columnCount)
{
    const int last = std::min(firstColumn + columnCount, int(Columns));
    for (int i = 0; i < Rows; ++i) {
        for (int column = std::max(firstColumn, 0); column < last; ++column) {
            lightCellInfo &cell = cellAt(Rows - 1 - i, column);
            // `i` counts from the bottom row. Level 3 lights four keys, the fourth of them
            // falling; level 5 lights all six rows. Level 0 still sets the bottom key's intensity,
            // but renderCell gives it no weight because its level is 0.
            const bool lit = i <= level;
            cell.values[Intensity] = lit ? 255 : 0;
            cell.values[Level] = lit ? level : 0;
            cell.values[Fade] = lit && i == level ? Falling : Steady;
        }
    }
}

QColor DRhythmBars::renderCell(lightCellInfo &cell, const QColor &colour2) const
{
    const int a = cell.values[Level] > 0 ? cell.values[Intensity] : 0;
    const QColor own(cell.values[Red], cell.values[Green], cell.values[Blue]);
    using converter = lightPreviewConverter;
    QColor colour = converter::mix(own, colour2, a);
    // Over a bottom colour every key is opaque; over black the alpha follows the intensity, and a
    // key that comes out black is transparent.
    if (!converter::isBlack(colour2))
        colour.setAlpha(converter::KeyFullAlpha);
    else
        colour.setAlpha(converter::isBlack(colour) ? 0 : converter::cap(std::max(cell.values[Intensity], 0)));
    return colour;
}

void DRhythmBars::renderRhythmFrame(const QColor &colour2)
{
    m_peakLevels.clear();
    m_peakIntensities.clear();
    for (int column = 0; column < Columns; ++column) {
        bool found = false;
        for (int row = 0; row < Rows; ++row) {
            lightCellInfo &cell = cellAt(row, column);
            // When the top key has gone out, the one below starts to fall. Rows run downwards, so
            // it takes its first step in the same tick: without a new spectrum the first key goes
            // out at tick 11, the next at 21, and a level 3 column is dark at 41.
            if (stepIntensity(&cell.values[Intensity], FadeStep, cell.values[Fade]) != 0) {
                cell.values[Fade] = Steady;
                if (row < Rows - 1)
                    cellAt(row + 1, column).values[Fade] = Falling;
            }
            // Fading leaves the level untouched, so the peak stays with the original top key: its
            // level is still reported after its intensity has reached 0, while lower keys fade.
            if (cell.values[Level] > 0 && !found) {
                found = true;
                m_peakLevels << cell.values[Level];
                m_peakIntensities << cell.values[Intensity];
            } else if (row == Rows - 1 && !found) {
                m_peakLevels << 0;
                m_peakIntensities << 0;
            }
            m_preview[row * Columns + column] = renderCell(cell, colour2);
        }
    }
}

QByteArray DRhythmBars::rhythmStateBytes() const
{
    QByteArray bytes(2 * StateBars, '\0');
    if (m_peakLevels.size() < Columns)
        return bytes;
    int end = 0;
    for (int bar = 0; bar < std::min(m_bars.size(), int(StateBars)); ++bar) {
        const int count = m_columnsPerBar.value(bar);
        end += count;
        // A bar without key columns (few columns, many bars) has no peak: its bytes stay 0.
        if (count <= 0)
            continue;
        // All columns of a bar carry the same values, so its last one stands for it: a bar on
        // columns 3 and 4 has `end` 5 and reads entry 4.
        bytes[bar] = char(m_peakLevels[end - 1]);
        bytes[StateBars + bar] = char(m_peakIntensities[end - 1]);
    }
    return bytes;
}

void DRhythmBars::dimPreview()
{
    // Touches only the preview; the cells keep their state and the next frame overwrites this.
    m_preview.fill(QColor(0, 0, 0, 128));
}
