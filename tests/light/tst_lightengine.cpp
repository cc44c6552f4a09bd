// The device library's effect engine: every effect animates as its name says and is deterministic for a
// seed and a number of steps (golden frame hashes), presses reach the effects that answer them, and the
// side engine keeps to its segments.

#include "lightconfig.h"
#include "testmain.h"
#include "tovrelsdk.h"

#include <QtTest>
#include <array>
#include <cstring>
#include <list>
#include <vector>

namespace {
// Six rows of 22 columns; the cell of a key is at row * 22 + column.
constexpr int kKeyCells = 132;
// A side frame has this many cells however many segments are in use; the tests here use 33, 40 and
// 45.
constexpr int kSideCells = 60;

// The last frame received. The callbacks get only the cells and no context, so they leave them
// here. Key and side frames overwrite each other, so a test that needs an earlier frame must keep
// a copy.
std::vector<lightCellInfo> g_frame;

// Copies the cells so that the tests can read them after the step has returned.
void keepKeyFrame(const lightCellInfo *cells)
{
    g_frame.assign(cells, cells + kKeyCells);
}

void keepSideFrame(const lightCellInfo *cells)
{
    g_frame.assign(cells, cells + kSideCells);
}

// FNV-1a over all values of all cells: exclusive-or with a byte, then multiply by the 64-bit FNV
// prime. The running hash goes in and out, so several frames can be chained and their order
// matters.
quint64 fnv(quint64 hash, const std::vector<lightCellInfo> &frame)
{
    for (const lightCellInfo &cell : frame)
        for (int32_t v : cell.values)
            for (int b = 0; b < 4; ++b) {
                // Bytes are taken by shifting, lowest first, so the hash does not depend on the
                // machine's byte order: 258 feeds in 2, 1, 0, 0. The cast to unsigned makes the
                // shift well defined for negative values.
                hash ^= static_cast<quint8>(static_cast<uint32_t>(v) >> (8 * b));
                hash *= 1099511628211ull;
            }
    return hash;
}


// Step 1 comes before any press, 17 after the first press, 64 and 150 after both. Changing a
// number here makes every golden hash invalid.
const int kHashedSteps[] = {1, 17, 64, 150};

// Runs 150 steps of the key effect with two presses and hashes the frames at the chosen steps.
quint64 keyEffectHash(const colorInfoData &c)
{
    CTovrelHid_SetKeyboardColorInfoDataStu(c, 0, "TK75HE", 1);
    // Seeded on every run, so the random effects repeat as well.
    CTovrelLight_SetSeed(12345);
    quint64 hash = 1469598103934665603ull;
    for (int step = 1; step <= 150; ++step) {
        // The press goes in before the step runs, so frame 3 is the first that can show it.
        if (step == 3)
            CTovrelHid_keyClickedSendXY(2, 5);
        if (step == 20)
            CTovrelHid_keyClickedSendXY(4, 15);
        CTovrelHid_keyboardLightColorRuning(keepKeyFrame);
        if (std::find(std::begin(kHashedSteps), std::end(kHashedSteps), step) != std::end(kHashedSteps))
            hash = fnv(hash, g_frame);
    }
    return hash;
}

// Entry 7 exists only when count is above 7; a shorter list has every segment fitted.
std::list<int> segments(int count)
{
    std::list<int> status;
    for (int i = 0; i < count; ++i)
        status.push_back(i == 7 ? 0 : 1); // one segment not fitted
    return status;
}

// Like keyEffectHash(), but for 45 side segments and without presses.
quint64 sideEffectHash(const colorInfoData &c)
{
    CTovrelHid_SetSideColorInfoDataStu(c, 45, segments(45));
    CTovrelLight_SetSeed(12345);
    quint64 hash = 1469598103934665603ull;
    for (int step = 1; step <= 150; ++step) {
        CTovrelHid_sideLightColorRuning(keepSideFrame);
        if (std::find(std::begin(kHashedSteps), std::end(kHashedSteps), step) != std::end(kHashedSteps))
            hash = fnv(hash, g_frame);
    }
    return hash;
}

// Setting the configuration starts the effect anew, so two calls with different step counts can be
// compared from the same start. The seed is left to the caller. With no steps it would return
// whatever frame was there before. The engine stays set up, and a test may go on stepping from
// here.
std::vector<lightCellInfo> keyFrameAfter(const colorInfoData &c, int steps)
{
    CTovrelHid_SetKeyboardColorInfoDataStu(c, 0, "TK75HE", 1);
    for (int i = 0; i < steps; ++i)
        CTovrelHid_keyboardLightColorRuning(keepKeyFrame);
    return g_frame;
}

// Row 0 to 5 and column 0 to 21, not checked here. Row 3, column 8 reads cell 74.
int intensity(const std::vector<lightCellInfo> &frame, int row, int column)
{
    return frame[static_cast<std::size_t>(row * 22 + column)].values[lightCellIntensity];
}

// The fields are in the order that goldenRow() prints, so a printed row can stand in the included
// tables as it is.
struct GoldenRow
{
    int effect;
    int full;
    quint64 hash;
};

const GoldenRow kKeyGolden[] = {
#include "lightengine_golden_keys.inc"
};

const GoldenRow kSideGolden[] = {
#include "lightengine_golden_side.inc"
};

// Takes the array by reference so that its length is known to the loop. Effect and setting go into
// the row name, as in "effect 4 full 1", which tells failing rows apart.
template <std::size_t N>
void addGoldenRows(const GoldenRow (&rows)[N], const char *what)
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("fullColour");
    QTest::addColumn<quint64>("hash");
    for (const GoldenRow &r : rows)
        QTest::addRow("%s %d full %d", what, r.effect, r.full) << r.effect << r.full << r.hash;
}

// The text lives in a static buffer because the caller needs a plain pointer that outlasts this
// call. The next call overwrites it. The hash is padded to 16 hex digits.
const char *goldenRow(int effect, int fullColour, quint64 hash)
{
    static QByteArray text;
    text = QStringLiteral("{%1, %2, 0x%3ull},").arg(effect).arg(fullColour).arg(hash, 16, 16, QLatin1Char('0')).toLatin1();
    return text.constData();
}

// The sizes are compared first, so memcmp() never reads past the shorter frame. Any value that
// differs counts, not just the intensity.
bool sameFrames(const std::vector<lightCellInfo> &a, const std::vector<lightCellInfo> &b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(lightCellInfo)) == 0;
}
} // namespace

// The engine is reached through free functions and keeps its state between tests, and there is no
// init() to reset it. Each test that looks at frames therefore sets the seed and the configuration
// itself before it steps.
class tst_lightengine : public QObject
{
    Q_OBJECT

private slots:
    // One hash per effect and full-colour setting over frames at chosen steps; a mismatch prints the row
    // the frames give now.
    void keyEffectGoldenHashes_data() { addGoldenRows(kKeyGolden, "effect"); }

    void keyEffectGoldenHashes()
    {
        QFETCH(int, effect);
        QFETCH(int, fullColour);
        QFETCH(quint64, hash);
        // Effect 4 is hashed with direction 6 and all others with 0; the golden rows hold for
        // these directions only.
        const quint64 actual = keyEffectHash(lightConfig(0, effect, fullColour, effect == 4 ? 6 : 0));
        QVERIFY2(actual == hash, goldenRow(effect, fullColour, actual));
        // The same seed and steps give the same frames again.
        QCOMPARE(keyEffectHash(lightConfig(0, effect, fullColour, effect == 4 ? 6 : 0)), actual);
    }

    void sideEffectGoldenHashes_data() { addGoldenRows(kSideGolden, "side effect"); }

    void sideEffectGoldenHashes()
    {
        QFETCH(int, effect);
        QFETCH(int, fullColour);
        QFETCH(quint64, hash);
        const quint64 actual = sideEffectHash(lightConfig(1, effect, fullColour));
        QVERIFY2(actual == hash, goldenRow(effect, fullColour, actual));
    }

    // Every effect that promises movement changes its frame between steps; static ones do not.
    void animatedEffectsMoveAndStaticOnesStay_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<bool>("moves");
        // Effects 8, 11, 12 and 16 are left to the press test below.
        for (int effect : {1, 2, 3, 4, 5, 7, 9, 14, 15})
            QTest::addRow("effect %d", effect) << effect << true;
        QTest::addRow("static") << 0 << false;
        QTest::addRow("custom") << 10 << false;
        QTest::addRow("reactive without presses") << 6 << false;
    }

    void animatedEffectsMoveAndStaticOnesStay()
    {
        QFETCH(int, effect);
        QFETCH(bool, moves);
        CTovrelLight_SetSeed(7);
        // A copy of frame 45. The two steps after it overwrite g_frame, so the comparison is
        // between frames 45 and 47 of one run.
        const auto first = keyFrameAfter(lightConfig(0, effect, 0), 45);
        CTovrelHid_keyboardLightColorRuning(keepKeyFrame);
        CTovrelHid_keyboardLightColorRuning(keepKeyFrame);
        QCOMPARE(!sameFrames(first, g_frame), moves);
    }

    // Effect 9 draws on the random numbers and effect 2 does not. Both seeds go through the same
    // calls in the same order, so the seed is the only difference between the A and B frames.
    void aSeedChangesOnlyTheRandomEffects()
    {
        CTovrelLight_SetSeed(1);
        const auto twinkleA = keyFrameAfter(lightConfig(0, 9, 1), 40);
        const auto waveA = keyFrameAfter(lightConfig(0, 2, 1), 40);
        CTovrelLight_SetSeed(2);
        const auto twinkleB = keyFrameAfter(lightConfig(0, 9, 1), 40);
        const auto waveB = keyFrameAfter(lightConfig(0, 2, 1), 40);
        QVERIFY(!sameFrames(twinkleA, twinkleB));
        QVERIFY(sameFrames(waveA, waveB));
    }

    void wavesFollowTheirDirection()
    {
        // A wave to the right reaches a column one step after the column left of it has been there.
        CTovrelLight_SetSeed(1);
        // Both calls start the wave from the beginning, and four engine steps move it by one cell:
        // after 34 steps column 10 has the intensity that column 9 had after 30.
        const auto right = keyFrameAfter(lightConfig(0, 2, 0, 0), 30);
        const auto rightLater = keyFrameAfter(lightConfig(0, 2, 0, 0), 34);
        QCOMPARE(intensity(rightLater, 2, 10), intensity(right, 2, 9));
        // Direction 1 is the mirror image, so column 9 later shows what column 10 showed.
        const auto left = keyFrameAfter(lightConfig(0, 2, 0, 1), 30);
        const auto leftLater = keyFrameAfter(lightConfig(0, 2, 0, 1), 34);
        QCOMPARE(intensity(leftLater, 2, 9), intensity(left, 2, 10));
        // Direction 2 runs towards lower row numbers: row 2 takes over from row 3.
        const auto up = keyFrameAfter(lightConfig(0, 2, 0, 2), 30);
        const auto upLater = keyFrameAfter(lightConfig(0, 2, 0, 2), 34);
        QCOMPARE(intensity(upLater, 2, 4), intensity(up, 3, 4));
    }

    void pressesLightTheReactiveEffects_data()
    {
        QTest::addColumn<int>("effect");
        for (int effect : {6, 8, 11, 12, 16})
            QTest::addRow("effect %d", effect) << effect;
    }

    void pressesLightTheReactiveEffects()
    {
        QFETCH(int, effect);
        CTovrelLight_SetSeed(3);
        // Shows that the key is dark beforehand, so the light found later comes from the press.
        const auto idle = keyFrameAfter(lightConfig(0, effect, 0), 5);
        QCOMPARE(intensity(idle, 3, 8), 0);
        // 0 means the press was accepted; the next test shows -1 for a refused one.
        QCOMPARE(CTovrelHid_keyClickedSendXY(3, 8), 0);
        for (int i = 0; i < 3; ++i)
            CTovrelHid_keyboardLightColorRuning(keepKeyFrame);
        // Counts over the whole frame, so the test does not depend on which keys an effect lights
        // for a press.
        int lit = 0;
        for (const lightCellInfo &cell : g_frame)
            lit += cell.values[lightCellIntensity] > 0;
        QVERIFY2(lit > 0, "a press lights keys");
        // Long after the press everything has faded again.
        for (int i = 0; i < 300; ++i)
            CTovrelHid_keyboardLightColorRuning(keepKeyFrame);
        for (const lightCellInfo &cell : g_frame)
            QCOMPARE(cell.values[lightCellIntensity], 0);
    }

    void pressesOutsideTheMatrixAreRefused()
    {
        // 6 and 22 are the first row and column past the end, as rows run from 0 to 5 and columns
        // from 0 to 21.
        QCOMPARE(CTovrelHid_keyClickedSendXY(6, 0), -1);
        QCOMPARE(CTovrelHid_keyClickedSendXY(0, 22), -1);
        QCOMPARE(CTovrelHid_keyClickedSendXY(-1, 3), -1);
        QCOMPARE(CTovrelHid_keyboardLightColorRuning(nullptr), -1);
        // A cell outside the matrix gives black instead of an error code.
        const rgbColorStu outside = CTovrelHid_lightColorMix(9, 40);
        QCOMPARE(outside.red + outside.green + outside.blue, 0);
    }

    void engineMixIsTheCellOverColourTwo()
    {
        CTovrelLight_SetSeed(1);
        const auto frame = keyFrameAfter(lightConfig(0, 2, 0), 10);
        // The same cell that the mix below asks for, row 5 and column 3.
        const lightCellInfo &cell = frame[5 * 22 + 3];
        const int a = cell.values[lightCellIntensity];
        const rgbColorStu mixed = CTovrelHid_lightColorMix(5, 3);
        // Intensity a weights colour 1, and 255 - a weights colour 2. With a = 128 red is 200 *
        // 128 / 256 = 100 and blue is (1280 + 10160) / 256, cut to 44. Colour 2 has no red, so red
        // needs no second term. Dividing by 256 keeps full intensity just short of the colour: 200
        // comes out as 199.
        QCOMPARE(mixed.red, (200 * a) / 256);
        QCOMPARE(mixed.blue, (10 * a + (255 - a) * 80) / 256);
    }

    void autoRippleStartsItsOwnRipplesAndFlagsThem()
    {
        CTovrelLight_SetSeed(5);
        // Stepped here and not through keyFrameAfter(), because the flag has to be looked at after
        // every single step.
        CTovrelHid_SetKeyboardColorInfoDataStu(lightConfig(0, 14, 0), 0, "TK75HE", 1);
        int flagged = 0;
        for (int step = 0; step < 120; ++step) {
            CTovrelHid_keyboardLightColorRuning(keepKeyFrame);
            if (g_frame[0].values[lightCellStateFlag] == 1) {
                ++flagged;
                // Read in the very step that raised the flag, so it describes the ripple just
                // started: a column, a row, and 200, which equals the red of colour 1 in
                // lightConfig().
                const autoRippleLightConfigStu ripple = CTovrelHid_GetCurrentAutoRippleLightConfig();
                QVERIFY(ripple.values[0] >= 0 && ripple.values[0] < 22);
                QVERIFY(ripple.values[1] >= 0 && ripple.values[1] < 6);
                QCOMPARE(ripple.values[2], 200);
            }
        }
        // A new ripple comes every 40 steps, and the loop ends before step 120 could bring a
        // fourth.
        QCOMPARE(flagged, 3); // steps 0, 40 and 80
    }

    void sideFramesKeepToTheirSegments()
    {
        CTovrelLight_SetSeed(1);
        // The count of 33 is smaller than the list of 45, and the count wins: cells 33 to 59 stay
        // dark, and so does 7, which is not fitted.
        CTovrelHid_SetSideColorInfoDataStu(lightConfig(1, 0, 0), 33, segments(45));
        CTovrelHid_sideLightColorRuning(keepSideFrame);
        for (int i = 0; i < kSideCells; ++i) {
            const bool lit = g_frame[static_cast<std::size_t>(i)].values[lightCellIntensity] > 0;
            QCOMPARE(lit, i < 33 && i != 7);
        }
        // Close leaves every segment dark although steps go on.
        CTovrelHid_SetSideColorInfoDataStu(lightConfig(1, 5, 0), 45, segments(45));
        CTovrelHid_sideLightColorRuning(keepSideFrame);
        for (const lightCellInfo &cell : g_frame)
            QCOMPARE(cell.values[lightCellIntensity], 0);
    }

    void sideCollisionMeetsInTheMiddle()
    {
        CTovrelLight_SetSeed(1);
        // With 40 segments the middle pair is 19 and 20. Moving one segment per step from 0 and
        // from 39, the two lights stand there after 20 steps.
        CTovrelHid_SetSideColorInfoDataStu(lightConfig(1, 3, 0), 40, segments(40));
        for (int i = 0; i < 20; ++i)
            CTovrelHid_sideLightColorRuning(keepSideFrame);
        const sideCollisionLightConfigStu meeting = CTovrelHid_GetSideCollisionLightRuningConfig();
        QCOMPARE(int(meeting.values[0]), 19);
        QCOMPARE(int(meeting.values[1]), 20);
        // One step past the meeting, the third value turns to 1.
        CTovrelHid_sideLightColorRuning(keepSideFrame);
        QCOMPARE(int(CTovrelHid_GetSideCollisionLightRuningConfig().values[2]), 1); // the flash
    }
};

TOVREL_TEST_MAIN(tst_lightengine)
#include "tst_lightengine.moc"
