/*
 * Checks the arithmetic that turns a spectrum into lit keys, without sound or a keyboard. A layout
 * is set first, then colours where they matter; a spectrum or a direct column fill sets the cell
 * intensities, and each rendered frame moves the fade on by one tick and refreshes the preview and
 * the state bytes. The cases share no state: those that need a DRhythmBars build their own.
 * Functions ending in _data supply the rows for the test of the same name.
 */
#include "testmain.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/drhythmbars.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/frequencyspectrum.h"

#include <QTest>

namespace {

QList<int> firstColumns(const DRhythmBars &bars, int count)
{
    return bars.columnsPerBar().mid(0, count).toList();
}

// A spectrum with one element per frequency given, each at its amplitude.
FrequencySpectrum spectrumOf(const QList<QPair<double, double>> &elements)
{
    FrequencySpectrum spectrum(elements.size());
    for (int i = 0; i < elements.size(); ++i) {
        spectrum[i].frequency = elements[i].first;
        spectrum[i].amplitude = elements[i].second;
    }
    return spectrum;
}

// Lists the column from the top row down, so the last of the six values is the bottom key, the one
// a bar grows from.
QList<int> columnIntensities(const DRhythmBars &bars, int column)
{
    QList<int> values;
    for (int row = 0; row < DRhythmBars::Rows; ++row)
        values << bars.cell(row, column).values[DRhythmBars::Intensity];
    return values;
}

} // namespace

class tst_RhythmBars : public QObject
{
    Q_OBJECT
private slots:
    void levelThresholds_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("level");
        // Each threshold belongs to the higher level: 0.1, 0.25, 0.4, 0.55 and 0.7 start levels 1
        // to 5. Negative values count as level 0.
        const QList<QPair<double, int>> rows = {{-1.0, 0}, {0.0, 0},  {0.0999, 0}, {0.1, 1},  {0.2499, 1},
                                                 {0.25, 2}, {0.4, 3},  {0.55, 4},    {0.6999, 4}, {0.7, 5},
                                                 {1.0, 5}};
        for (const auto &row : rows)
            QTest::newRow(qPrintable(QString::number(row.first))) << row.first << row.second;
    }
    void levelThresholds()
    {
        QFETCH(double, value);
        QFETCH(int, level);
        QCOMPARE(DRhythmBars::levelOf(value), level);
    }

    void columnLayout_data()
    {
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QList<int>>("perBar");
        // Columns that do not divide evenly go to the middle bars: 16 is 11 plus 5, and the extra
        // five go to bars 3 to 7. With only 7 columns, bars 2 to 8 get one each and the two bars
        // at either end get none.
        QTest::newRow("68 keys: 16 over 11") << 68 << false << QList<int>{1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1};
        QTest::newRow("104 keys: 22 over 11") << 104 << false << QList<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
        QTest::newRow("21 keys: 11 over 11") << 21 << false << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("34 keys: 7 over 11") << 34 << false << QList<int>{0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0};
        QTest::newRow("87 keys: 18 over 11") << 87 << false << QList<int>{1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1};
        QTest::newRow("single-column model") << 104 << true << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    }
    void columnLayout()
    {
        QFETCH(int, keyCount);
        QFETCH(bool, single);
        QFETCH(QList<int>, perBar);
        DRhythmBars bars;
        bars.setupRhythmBars(keyCount, 11, 30.0, 930.0, single);
        QCOMPARE(bars.columnsPerBar().size(), DRhythmBars::Columns);
        QCOMPARE(firstColumns(bars, 11), perBar);
        QCOMPARE(bars.columnsPerBar().mid(11), QVector<int>(11, 0));
        // Columns are numbered bar by bar; the ones left over belong to bar 0 and stay dark.
        int column = 0;
        for (int bar = 0; bar < 11; ++bar)
            for (int i = 0; i < perBar[bar]; ++i)
                QCOMPARE(bars.barOfColumn(column++), bar);
        // With 68 keys this starts at column 16. Since bar 0 is also the answer for an unused
        // column, barOfColumn() alone cannot tell whether a column is in use; the counts per bar
        // can.
        for (; column < DRhythmBars::Columns; ++column)
            QCOMPARE(bars.barOfColumn(column), 0);
    }

    void unusedColumnsStayDark()
    {
        DRhythmBars bars;
        bars.setupRhythmBars(68, 11, 30.0, 930.0);
        bars.setupRhythmColours(true, false, Qt::white);
        QList<QPair<double, double>> all;
        // Steps of 10 Hz are finer than a bar's 81.8 Hz, so every bar gets full amplitude. That
        // includes bar 0, to which the unused columns nominally belong, so they would light up if
        // the fill relied on barOfColumn() alone.
        for (double f = 30.0; f < 930.0; f += 10.0)
            all << qMakePair(f, 1.0);
        bars.applySpectrum(spectrumOf(all));
        for (int column = 0; column < DRhythmBars::Columns; ++column)
            QCOMPARE(bars.cell(DRhythmBars::Rows - 1, column).values[DRhythmBars::Intensity], column < 16 ? 255 : 0);
    }

    void frequencyToBar_data()
    {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<int>("bar");
        // The band includes 30 Hz and excludes 930 Hz, and -1 means outside it. Bars are 900 / 11
        // = 81.818 Hz wide, so bar 1 starts at 111.818 Hz, between the two rows that test this
        // edge.
        QTest::newRow("below the band") << 29.99 << -1;
        QTest::newRow("30 Hz") << 30.0 << 0;
        QTest::newRow("end of bar 0") << 111.81 << 0;
        QTest::newRow("start of bar 1") << 111.82 << 1;
        QTest::newRow("100 Hz") << 100.0 << 0;
        QTest::newRow("500 Hz") << 500.0 << 5;
        QTest::newRow("just below 930 Hz") << 929.99 << 10;
        QTest::newRow("930 Hz") << 930.0 << -1;
    }
    void frequencyToBar()
    {
        QFETCH(double, frequency);
        QFETCH(int, bar);
        DRhythmBars bars;
        bars.setupRhythmBars(104, 11, 30.0, 930.0);
        QCOMPARE(bars.barIndex(frequency), bar);
    }

    void spectrumFillsBarsWithinTheBand()
    {
        DRhythmBars bars;
        bars.setupRhythmBars(104, 11, 30.0, 930.0);
        // Two elements fall in bar 0, and the larger must win: a sum would give 0.5, the last one
        // 0.2. The full-amplitude elements at 29.9 and 930 Hz lie just outside the band and must
        // not reach the end bars.
        bars.applySpectrum(spectrumOf({{29.9, 1.0}, {30.0, 0.3}, {35.0, 0.2}, {929.9, 0.7}, {930.0, 1.0}}));
        QCOMPARE(bars.bars()[0].value, 0.3);
        QCOMPARE(bars.bars()[10].value, 0.7);
        for (int bar = 1; bar < 10; ++bar)
            QCOMPARE(bars.bars()[bar].value, 0.0);
        // Bar 0 (columns 0, 1) at level 2: the bottom three rows, the top of them falling.
        QCOMPARE(columnIntensities(bars, 1), (QList<int>{0, 0, 0, 255, 255, 255}));
        QCOMPARE(bars.cell(3, 0).values[DRhythmBars::Fade], int(DRhythmBars::Falling));
        QCOMPARE(bars.cell(4, 0).values[DRhythmBars::Fade], int(DRhythmBars::Steady));
        // A bar at level n lights n + 1 rows, so level 5, reached at 0.7, fills all six.
        QCOMPARE(columnIntensities(bars, 21), (QList<int>{255, 255, 255, 255, 255, 255}));
    }

    void stepIntensity_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("result");
        // The result is non-zero only when the step would pass a limit, and then repeats the
        // direction: 230 + 25 lands on 255 and returns 0, while 231 + 25 is cut to 255 and returns
        // 1. Reaching a limit exactly therefore takes one more tick to be noticed.
        QTest::newRow("rising") << 100 << 1 << 125 << 0;
        QTest::newRow("rising to exactly 255") << 230 << 1 << 255 << 0;
        QTest::newRow("rising past 255") << 231 << 1 << 255 << 1;
        QTest::newRow("falling") << 255 << 2 << 230 << 0;
        QTest::newRow("falling to exactly 0") << 25 << 2 << 0 << 0;
        QTest::newRow("falling below 0") << 5 << 2 << 0 << 2;
        QTest::newRow("steady") << 77 << 0 << 77 << 0;
        QTest::newRow("unknown direction") << 77 << 9 << 77 << 0;
    }
    void stepIntensity()
    {
        QFETCH(int, value);
        QFETCH(int, direction);
        QFETCH(int, after);
        QFETCH(int, result);
        QCOMPARE(DRhythmBars::stepIntensity(&value, 25, direction), result);
        QCOMPARE(value, after);
    }

    // The top key of a bar fades out in eleven ticks; in the pass where it goes out the key below starts
    // to fall.
    void fadeSequence()
    {
        DRhythmBars bars;
        bars.setupRhythmBars(104, 11, 30.0, 930.0);
        bars.setupRhythmColours(false, false, QColor(0, 0, 255));
        bars.fillRhythmColumn(2, 0, 2);
        QList<int> top;
        for (int tick = 0; tick < 12; ++tick) {
            bars.renderRhythmFrame(Qt::black);
            top << bars.cell(3, 0).values[DRhythmBars::Intensity];
        }
        // Ten steps of 25 take 255 down to 5. The eleventh would give -20, so it is cut to 0 and
        // hands the fade on to the key below.
        QCOMPARE(top, (QList<int>{230, 205, 180, 155, 130, 105, 80, 55, 30, 5, 0, 0}));
        // Tick 11 took the top out and already stepped the key below; tick 12 stepped it again.
        QCOMPARE(bars.cell(4, 0).values[DRhythmBars::Intensity], 205);
        // The bottom key keeps full intensity until the key above it has faded out in turn.
        QCOMPARE(bars.cell(5, 0).values[DRhythmBars::Intensity], 255);
        // A refill drops the rows above the new level at once.
        bars.fillRhythmColumn(0, 0, 2);
        QCOMPARE(columnIntensities(bars, 0), (QList<int>{0, 0, 0, 0, 0, 255}));
    }

    void previewColours()
    {
        DRhythmBars bars;
        bars.setupRhythmBars(104, 11, 30.0, 930.0);
        bars.setupRhythmColours(true, false, Qt::white);
        // The colours can be read before any frame is rendered. They run from red to magenta
        // across the columns, and the white passed in does not show.
        QCOMPARE(bars.preview()[0], QColor(255, 0, 0));
        QCOMPARE(bars.preview()[21], QColor(255, 0, 255));
        bars.fillRhythmColumn(1, 0, 2);  // bar 0: red, bottom two rows
        bars.fillRhythmColumn(0, 20, 2); // bar 10 at level 0
        bars.renderRhythmFrame(Qt::black);
        const auto &preview = bars.preview();
        // Steady bottom key: full red; the falling top key one step down. Over a black colour 2 no key is
        // more opaque than 200.
        QCOMPARE(preview[5 * 22 + 0], QColor(254, 0, 0, 200));
        // The numbers fit channel * intensity / 256, rounded down: 255 * 255 / 256 gives 254 for
        // the steady key, and 255 * 230 / 256 gives 229 for the one that has fallen one step.
        QCOMPARE(preview[4 * 22 + 0], QColor(229, 0, 0, 200));
        QCOMPARE(preview[3 * 22 + 0].alpha(), 0);
        // Level 0 lights its bottom key with colour 2: transparent when that is black.
        QCOMPARE(preview[5 * 22 + 20].alpha(), 0);
        bars.renderRhythmFrame(QColor(0, 0, 64));
        QCOMPARE(bars.preview()[5 * 22 + 20], QColor(0, 0, 63, 180));
    }

    void stateBytes()
    {
        DRhythmBars bars;
        bars.setupRhythmBars(68, 11, 30.0, 930.0);
        bars.setupRhythmColours(true, false, Qt::white);
        QCOMPARE(bars.rhythmStateBytes(), QByteArray(22, '\0'));
        bars.applySpectrum(spectrumOf({{40.0, 0.75}, {300.0, 0.3}, {925.0, 0.1}}));
        // A new spectrum changes the cells at once but not these bytes; they follow with the next
        // rendered frame.
        QCOMPARE(bars.rhythmStateBytes(), QByteArray(22, '\0'));
        bars.renderRhythmFrame(Qt::black);
        // 16 columns: bar 3 (300 Hz) covers columns 3 and 4 and reports column 4.
        QByteArray expected(22, '\0');
        // The first eleven bytes are levels, one per bar: 0.75 gives 5, 0.3 gives 2, 0.1 gives 1.
        // The next eleven are the intensities of each bar's top key, here 255 - 25 = 230 after one
        // tick.
        expected[0] = 5;
        expected[3] = 2;
        expected[10] = 1;
        expected[11 + 0] = char(230);
        expected[11 + 3] = char(230);
        expected[11 + 10] = char(230);
        QCOMPARE(bars.rhythmStateBytes(), expected);
    }

    void stateBytesSkipBarsWithoutColumns()
    {
        DRhythmBars bars;
        bars.setupRhythmBars(34, 11, 30.0, 930.0); // bars 0, 1, 9, 10 have no column
        bars.setupRhythmColours(true, false, Qt::white);
        bars.applySpectrum(spectrumOf({{40.0, 0.9}, {200.0, 0.9}}));
        bars.renderRhythmFrame(Qt::black);
        const QByteArray bytes = bars.rhythmStateBytes();
        // Bar 0 has a value of 0.9 but no column to show it, so it reports 0. Column 0 belongs to
        // bar 2; mixing up column and bar numbers would put the 5 in this byte.
        QCOMPARE(int(bytes[0]), 0);
        QCOMPARE(int(bytes[2]), 5); // 200 Hz is bar 2, drawn in column 0
        QCOMPARE(int(bytes[3]), 0);
        QCOMPARE(bars.cell(0, 0).values[DRhythmBars::Intensity], 230);
    }

    void unusableLayoutDrawsNothing()
    {
        DRhythmBars bars;
        // With zero bars there is no bar width to divide by. Every frequency has to count as
        // outside the band, and the state must still be 22 bytes long, because the light-state
        // report has fixed positions for them.
        bars.setupRhythmBars(104, 0, 30.0, 930.0);
        QVERIFY(bars.bars().isEmpty());
        QCOMPARE(bars.barIndex(100.0), -1);
        bars.applySpectrum(spectrumOf({{100.0, 1.0}}));
        bars.renderRhythmFrame(Qt::black);
        QCOMPARE(bars.rhythmStateBytes(), QByteArray(22, '\0'));
    }
};

TOVREL_TEST_MAIN(tst_RhythmBars)
#include "tst_rhythmbars.moc"
