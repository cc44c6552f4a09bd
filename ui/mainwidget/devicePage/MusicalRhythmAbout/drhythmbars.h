#pragma once

#include "tovrelrecords.h"

#include <QByteArray>
#include <QColor>
#include <QVector>

#include <array>

class FrequencySpectrum;

struct rhythmBar
{
    double value = 0.0;
    bool clipped = false;
};

// The music mode's bars on the 6 x 22 key matrix: the spectrum between two frequencies sorted into
// bars, each bar's strength as a level 0 ... 5, drawn as a column of lit keys rising from the bottom
// row whose top key fades out tick by tick. Keeps its own key cells; hands out preview colours (before
// brightness) and the bar bytes of the receiver's light-state report.
class DRhythmBars
{
public:
    static constexpr int Rows = 6;
    static constexpr int Columns = 22;
    static constexpr int Cells = Rows * Columns;
    static constexpr int MaxLevel = 5;
    static constexpr int FadeStep = 25;
    static constexpr int StateBars = 11;
    // Fields of lightCellInfo::values used here.
    enum CellField { Red = 0, Green = 1, Blue = 2, Intensity = 6, Fade = 7, Level = 9 };
    enum FadeState { Steady = 0, Rising = 1, Falling = 2 };

    DRhythmBars();

    // Key columns the bars use on a keyboard with `keyCount` keys.
    static int rhythmColumns(int keyCount);
    // Level 0 ... 5 of a bar value.
    static int levelOf(double value);
    // One fade step of `*value` in `direction`; 1 when rising hit 255, 2 when falling hit 0, else 0.
    static int stepIntensity(int *value, int step, int direction);
    static const std::array<QColor, 11> &rainbowBarPalette();
    static const std::array<QColor, 11> &rgbFirstBarPalette();

    void setupRhythmBars(int keyCount, int barCount, double lowHz, double highHz, bool singleColumn = false);
    void setupRhythmColours(bool fullColour, bool rgbFirst, const QColor &colour1);
    // Bar of a frequency; -1 outside [low, high).
    int barIndex(double frequency) const;
    void applySpectrum(const FrequencySpectrum &spectrum);
    void updateRhythmLevels();
    void fillRhythmColumn(int level, int firstColumn, int columnCount);
    // One key tick: fades, column peaks and the 132 preview colours over `colour2`.
    void renderRhythmFrame(const QColor &colour2);
    // Bytes 5 ... 26 of the light-state report: bar levels, then bar intensities; zero before a frame.
    QByteArray rhythmStateBytes() const;

    const QVector<rhythmBar> &bars() const { return m_bars; }
    const QVector<int> &columnsPerBar() const { return m_columnsPerBar; }
    int barOfColumn(int column) const { return m_columnBar[column]; }
    const lightCellInfo &cell(int row, int column) const { return m_cells[row * Columns + column]; }
    const std::array<lightCellInfo, Cells> &cells() const { return m_cells; }
    const std::array<QColor, Cells> &preview() const { return m_preview; }
    void dimPreview();
    const QVector<int> &columnPeakLevels() const { return m_peakLevels; }
    const QVector<int> &columnPeakIntensities() const { return m_peakIntensities; }

private:
    lightCellInfo &cellAt(int row, int column) { return m_cells[row * Columns + column]; }
    QColor renderCell(lightCellInfo &cell, const QColor &colour2) const;

    QVector<rhythmBar> m_bars;
    double m_low = 30.0;
    double m_high = 930.0;
    QVector<int> m_columnsPerBar;
    std::array<int, Columns> m_columnBar{};
    std::array<lightCellInfo, Cells> m_cells{};
    std::array<QColor, Cells> m_preview;
    QVector<int> m_peakLevels;
    QVector<int> m_peakIntensities;
};
