// Preview colours from engine cells, brightness darkening, speed tables, and the reports the lighting
// engine builds: light-synchronous switch, colour frames split by each keyboard's side-LED count, the
// receiver's light state and live custom table.

#include "app/ddatamanager.h"
#include "device/devicemodeltable.h"
#include "lightconfig.h"
#include "linkfixture.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdarkener.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/lightDeal/lightframebuilder.h"
#include "ui/mainwidget/devicePage/lightDeal/lightpreviewconverter.h"

#include <QtTest>
#include <cstring>

namespace {
// One row of the colour table: which converter to call, the configuration to run it with, and the
// colour it must give for the fixed cell in previewColourTable().
struct PreviewCase
{
    // 0 selects the key converter, any other value the side-light converter.
    int target;
    int effect;
    int fullColour;
    const char *black; // "none", "c1" or "c2": which colour of the configuration is black
    int marker;
    // Red, green, blue and alpha, in the order the QColor constructor takes them.
    int expected[4];
};

const PreviewCase kPreviewCases[] = {
#include "lightpreview_table.inc"
};

// Fixes brightness at 5 and speed at 1 so that tests start from known values. black zeroes all
// three channels of the first colour for "c1" or of the second for "c2"; any other text, such as
// "none", leaves both as lightConfig() set them.
colorInfoData config(int target, int effect, int fullColour, const QByteArray &black = "none")
{
    colorInfoData c = lightConfig(target, effect, fullColour);
    c.brightness = 5;
    c.speed = 1;
    if (black == "c1")
        c.colorR1 = c.colorG1 = c.colorB1 = 0;
    if (black == "c2")
        c.colorR2 = c.colorG2 = c.colorB2 = 0;
    return c;
}

hidStructInfoAll record(const char *model, int is24G)
{
    hidStructInfoAll r{};
    // At most size minus one characters are copied into a zeroed record, so the name stays
    // terminated even when the model fills the field.
    std::strncpy(r.hidName, model, sizeof r.hidName - 1);
    r.is24G = is24G;
    r.isOnline = 1;
    return r;
}

// Describes a keyboard's light abilities. An empty mode list stands for a keyboard without those
// lights, which is how the tests below switch side lights off.
lightModeSupportInfo levels(int speedSteps, int brightnessSteps, QList<int> modes = {0, 1, 2})
{
    lightModeSupportInfo info;
    info.lightModes = modes;
    info.speedSteps = speedSteps;
    info.brightnessSteps = brightnessSteps;
    return info;
}

// Byte 1 of a report is its command. Matching reports keep their sending order, so callers can
// index the result by packet position, and unrelated reports in the same drain are ignored.
QList<QByteArray> withCommand(const std::vector<QByteArray> &reports, uint8_t command)
{
    QList<QByteArray> out;
    for (const QByteArray &r : reports)
        if (static_cast<uint8_t>(r[1]) == command)
            out << r;
    return out;
}
} // namespace

// The converter and darkener are tested directly, the engine through its getters. Tests of sent
// reports give the engine a fake link, then drain its queue and pick out one command.
class tst_lightpreview : public QObject
{
    Q_OBJECT

private slots:
    void previewColourTable_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kPreviewCases)); ++i) {
            const PreviewCase &c = kPreviewCases[i];
            // The row name spells out the whole case, for example "key effect 2 full 1 black none
            // marker 0", so a failure can be found in the table without counting rows.
            QTest::addRow("%s effect %d full %d black %s marker %d", c.target ? "side" : "key", c.effect,
                          c.fullColour, c.black, c.marker)
                << i;
        }
    }

    void previewColourTable()
    {
        QFETCH(int, index);
        const PreviewCase &c = kPreviewCases[index];
        // Both cell colours and the mix passed below differ in all channels, so a converter that
        // reads the wrong source or swaps two channels gives a visibly different result.
        lightCellInfo cell{};
        cell.values[lightCellRed] = 100;
        cell.values[lightCellGreen] = 150;
        cell.values[lightCellBlue] = 200;
        cell.values[lightCellRed2] = 10;
        cell.values[lightCellGreen2] = 20;
        cell.values[lightCellBlue2] = 30;
        cell.values[lightCellIntensity] = 230;
        cell.values[lightCellMarker] = c.marker;
        const lightRunConfig run = lightRunConfig::fromColorInfo(config(c.target, c.effect, c.fullColour, c.black));
        QColor out;
        // Only the key converter takes an engine mix; the side converter works from the cell and
        // the configuration alone.
        const bool converted = c.target == 0
                                   ? lightPreviewConverter::convertKeyCell(cell, run, QColor(50, 60, 70), &out)
                                   : lightPreviewConverter::convertSideCell(cell, run, &out);
        QVERIFY(converted);
        QCOMPARE(out, QColor(c.expected[0], c.expected[1], c.expected[2], c.expected[3]));
    }

    // The engine's mix is asked for only by the effects said to use it: every other effect's colour must not
    // depend on it.
    void onlyEffectsThatUseTheEngineMixDependOnIt()
    {
        lightCellInfo cell{};
        cell.values[lightCellRed] = 100;
        cell.values[lightCellGreen] = 150;
        cell.values[lightCellBlue] = 200;
        cell.values[lightCellIntensity] = 230;
        // Covers 17 effects, two colour modes and three black settings: 102 combinations.
        for (int effect = 0; effect <= 16; ++effect) {
            for (const int full : {0, 1}) {
                for (const char *black : {"none", "c1", "c2"}) {
                    const lightRunConfig run = lightRunConfig::fromColorInfo(config(0, effect, full, black));
                    QColor withMix, withOther;
                    // An effect without a key converter gives no colour to compare, so it is
                    // skipped.
                    if (!lightPreviewConverter::convertKeyCell(cell, run, QColor(50, 60, 70), &withMix))
                        continue;
                    // This mix differs from the first in red, green and blue, so a dependence on
                    // any one channel can show.
                    lightPreviewConverter::convertKeyCell(cell, run, QColor(240, 10, 90), &withOther);
                    // The check runs one way: an effect that usesEngineMix() reports as using the
                    // mix is not required to change with it.
                    if (!lightPreviewConverter::usesEngineMix(effect))
                        QCOMPARE(withMix, withOther);
                }
            }
        }
    }

    // A converter that returns false must not write to its output. The colour 1, 2, 3 is set
    // beforehand so that even a reset to black or to an invalid colour would be noticed.
    void effectsWithoutConverterLeaveThePreview()
    {
        QColor out(1, 2, 3);
        const lightCellInfo cell{};
        QVERIFY(!lightPreviewConverter::convertKeyCell(cell, lightRunConfig::fromColorInfo(config(0, 13, 0)), QColor(), &out));
        QVERIFY(!lightPreviewConverter::convertSideCell(cell, lightRunConfig::fromColorInfo(config(1, 9, 0)), &out));
        QCOMPARE(out, QColor(1, 2, 3));
    }

    void darkeningFollowsTheBrightnessAndClampsOutsideIt()
    {
        lightDealMain engine;
        // The first argument is for the keys, the second for the side lights. The side lights get
        // zero brightness steps here, so taking the wrong set would give a two-entry map instead
        // of five.
        engine.setLightLevels(levels(4, 4), levels(4, 0));
        const QMap<int, int> map = engine.keyBrightnessLevelMap();
        // Four steps make five brightness values, mapped in reverse: the brightest, 5, has level 1
        // and the dimmest, 1, has level 5.
        QCOMPARE(map, (QMap<int, int>{{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}}));
        QCOMPARE(engine.keyPreviewDarkenStep(), 40);
        const QColor c(100, 150, 200, 180);
        QCOMPARE(lightPreviewConverter::darken(c, 5, map, 40), c);
        // Level 1 leaves the colour alone, and each further level adds one step to the factor.
        // Brightness 1 is level 5, so the factor is 100 + 4 × 40 = 260.
        QCOMPARE(lightPreviewConverter::darken(c, 1, map, 40), c.darker(260));
        // Alpha carries the effect's intensity over the key, so darkening must leave it untouched.
        QCOMPARE(lightPreviewConverter::darken(c, 1, map, 40).alpha(), 180);
        // Outside the table: the nearest end, never a lighter colour or an undefined level.
        QCOMPARE(lightPreviewConverter::darken(c, 9, map, 40), c);
        QCOMPARE(lightPreviewConverter::darken(c, 0, map, 40), c.darker(260));
        QCOMPARE(lightPreviewConverter::darken(c, -3, map, 40), c.darker(260));
    }

    // The frame's colours, darkened as each key alone would be, while brightness and its levels change:
    // many keys share a colour, others collide in the darkener's memory, and none may keep an earlier
    // darkening. The streamed frame is made of these colours.
    void frameColoursAreDarkenedAsEachKeyAloneWouldBe()
    {
        lightDealMain engine;
        // One cell for each position of the 6 by 22 key grid.
        std::array<lightCellInfo, 132> grid{};
        for (int i = 0; i < int(grid.size()); ++i) {
            // The first 66 cells cycle through 0, 50, 100, 150 and 200. The rest all differ from
            // one another because 37 is odd: cell 66 gets 2442 % 256 = 138, which makes its colour
            // 138, 117, 198.
            const int shade = i < 66 ? (i % 5) * 50 : i * 37 % 256; // a few shared colours, then many
            grid[std::size_t(i)].values[lightCellRed] = shade;
            grid[std::size_t(i)].values[lightCellGreen] = 255 - shade;
            grid[std::size_t(i)].values[lightCellBlue] = shade * 7 % 256;
            grid[std::size_t(i)].values[lightCellIntensity] = 200;
        }
        // Each change alone: the brightness of the configuration, or the keyboard's brightness levels.
        const struct
        {
            int brightness; // 0: unchanged
            int brightnessSteps; // -1: unchanged
        } changes[] = {{1, 4}, {0, -1}, {3, -1}, {5, -1}, {1, -1}, {0, 9}, {0, 0}, {2, -1}};
        // The changes build up on one engine. At four steps, brightness 1, 3 and 5 mean levels 5,
        // 3 and 1; the second entry changes nothing, so the same frame is converted again under
        // the same settings. With zero steps, brightness 1 becomes level 2, and the last entry
        // moves to level 1.
        for (const auto &change : changes) {
            if (change.brightnessSteps >= 0)
                engine.setLightLevels(levels(4, change.brightnessSteps), levels(4, 4));
            if (change.brightness > 0) {
                colorInfoData c = config(0, 2, 1);
                c.brightness = change.brightness;
                engine.setKeyLightConfig(c);
            }
            // previewColor() reads what this call stored, so the frame has to be converted again
            // after every change.
            engine.convertKeyFrame(grid.data());
            // The configuration is read back from the engine, so the expected colour uses the
            // brightness in force even when this change touched only the levels.
            const lightRunConfig run = engine.keyRunConfig();
            for (int i = 0; i < int(grid.size()); ++i) {
                QColor converted;
                QVERIFY(lightPreviewConverter::convertKeyCell(grid[std::size_t(i)], run, QColor(), &converted));
                QCOMPARE(engine.previewColor(i),
                         lightPreviewConverter::darken(converted, run.brightness, engine.keyBrightnessLevelMap(),
                                                       engine.keyPreviewDarkenStep()));
            }
        }

        // Colours of other kinds are darkened as darker() does them, remembered or not.
        lightDarkener darkener;
        darkener.setFactor(260);
        // RGB with alpha, HSV, HSL, CMYK and an invalid colour. QCOMPARE on QColor also compares
        // the colour model, so a result converted to RGB would fail even if it looked the same.
        const QColor kinds[] = {QColor(10, 200, 30, 180), QColor::fromHsv(120, 200, 90), QColor::fromHsl(300, 90, 60),
                                QColor::fromCmyk(20, 40, 60, 10), QColor()};
        // The second round repeats colours the darkener has already seen, so a remembered answer
        // must equal a freshly computed one.
        for (int round = 0; round < 2; ++round)
            for (const QColor &kind : kinds)
                QCOMPARE(darkener.darken(kind), kind.darker(260));
        // Factor 0 means no darkening. The same colour was darkened with 260 just before, so an
        // answer remembered under the old factor would be caught here.
        darkener.setFactor(0);
        QCOMPARE(darkener.darken(kinds[0]), kinds[0]);
    }

    // A keyboard that reports no brightness steps gets the table of one step: two brightness
    // values, with 2 at level 1 and 1 at level 2. The single step is 160, as much as the four
    // steps of 40 add up to, so the dimmest setting is equally dark.
    void brightnessStepsZeroActAsOne()
    {
        lightDealMain engine;
        engine.setLightLevels(levels(4, 0), levels(4, 0));
        QCOMPARE(engine.keyBrightnessLevelMap(), (QMap<int, int>{{1, 2}, {2, 1}}));
        QCOMPARE(engine.keyPreviewDarkenStep(), 160);
    }

    // The number of speed steps picks the table, separately for keys and side lights: 4 takes the
    // five-entry one and 9 the ten-entry one. For a count of 2 the fallbacks differ, the keys
    // using five entries and the side lights ten.
    void tickPeriodsFollowTheSpeedTables_data()
    {
        QTest::addColumn<int>("keySteps");
        QTest::addColumn<int>("sideSteps");
        QTest::addColumn<QList<int>>("keyPeriods");
        QTest::addColumn<QList<int>>("sidePeriods");
        const QList<int> five{28, 24, 16, 12, 8};
        const QList<int> ten{28, 26, 24, 22, 20, 17, 14, 12, 10, 8};
        QTest::newRow("nine steps: ten-step table") << 9 << 4 << ten << five;
        QTest::newRow("four steps: five-step table") << 4 << 9 << five << ten;
        QTest::newRow("two steps: keys five, side ten") << 2 << 2 << five << ten;
    }

    void tickPeriodsFollowTheSpeedTables()
    {
        QFETCH(int, keySteps);
        QFETCH(int, sideSteps);
        QFETCH(QList<int>, keyPeriods);
        QFETCH(QList<int>, sidePeriods);
        lightDealMain engine;
        engine.setLightLevels(levels(keySteps, 4), levels(sideSteps, 4));
        // Speeds count from 1 and list entries from 0. With nine steps, speed 6 reads entry 5 of
        // the ten-entry table, a period of 17. Higher speeds give shorter periods.
        for (int speed = 1; speed <= keyPeriods.size(); ++speed) {
            colorInfoData c = config(0, 2, 1);
            c.speed = speed;
            engine.setKeyLightConfig(c);
            QCOMPARE(engine.keyTickPeriod(), keyPeriods[speed - 1]);
        }
        for (int speed = 1; speed <= sidePeriods.size(); ++speed) {
            colorInfoData c = config(1, 2, 1);
            c.speed = speed;
            engine.setSideLightConfig(c);
            QCOMPARE(engine.sideTickPeriod(), sidePeriods[speed - 1]);
        }
        // A speed outside the table takes its nearest end.
        colorInfoData fast = config(0, 2, 1);
        // Both tables run from 28 down to 8, so speed 40 gives 8 and speed -3 gives 28 in every
        // row.
        fast.speed = 40;
        engine.setKeyLightConfig(fast);
        QCOMPARE(engine.keyTickPeriod(), keyPeriods.last());
        fast.speed = -3;
        engine.setKeyLightConfig(fast);
        QCOMPARE(engine.keyTickPeriod(), keyPeriods.first());
    }

    // With an empty list of side modes, a side configuration is accepted but not applied: the mode
    // stays 0 although effect 2 was set. The period is 15, a value found in neither speed table,
    // where speed 1 would have given 28.
    void withoutSideLightsNoSideConfigurationApplies()
    {
        lightDealMain engine;
        engine.setLightLevels(levels(4, 4), levels(4, 4, {}));
        colorInfoData c = config(1, 2, 1);
        c.speed = 1;
        engine.setSideLightConfig(c);
        QCOMPARE(engine.sideTickPeriod(), 15);
        QCOMPARE(engine.sideRunConfig().mode, 0);
    }

    // Directions 6 and 7 are folded onto 0 and 1 when the run configuration is made; 3 passes
    // through unchanged.
    void directionsClockwiseBecomeRightAndLeft()
    {
        colorInfoData c = config(0, 4, 1);
        c.direction = 6;
        QCOMPARE(lightRunConfig::fromColorInfo(c).direction, 0);
        c.direction = 7;
        QCOMPARE(lightRunConfig::fromColorInfo(c).direction, 1);
        c.direction = 3;
        QCOMPARE(lightRunConfig::fromColorInfo(c).direction, 3);
    }

    // A packet carries up to 54 channel bytes, which is 18 LEDs of three channels. For 41 LEDs
    // that is 123 bytes: two full packets and one of 15.
    void sidePacketSplits_data()
    {
        QTest::addColumn<int>("leds");
        QTest::addColumn<QList<int>>("lengths");
        QTest::newRow("33") << 33 << QList<int>{54, 45};
        QTest::newRow("41") << 41 << QList<int>{54, 54, 15};
        QTest::newRow("45") << 45 << QList<int>{54, 54, 27};
        QTest::newRow("51") << 51 << QList<int>{54, 54, 45};
    }

    void sidePacketSplits()
    {
        QFETCH(int, leds);
        QFETCH(QList<int>, lengths);
        QList<int> values;
        // Each value equals its own position, so a packet's first and last bytes show exactly
        // which slice it holds. For 51 LEDs, packet 2 runs from 108 to 152.
        for (int i = 0; i < 3 * leds; ++i)
            values << i % 256;
        const QList<QList<int>> packets = lightFrameBuilder::splitLeds(values);
        QCOMPARE(packets.size(), lengths.size());
        // The eight packets added are those of the keys: 132 keys at 18 a packet fill seven and
        // leave 6 keys for an eighth.
        QCOMPARE(lightFrameBuilder::framePackets(leds), 8 + lengths.size());
        for (int p = 0; p < packets.size(); ++p) {
            // Byte 2 holds the block (1 for the side lights), byte 4 the packet's index, byte 5
            // the payload length, and the payload starts at byte 6.
            const lightFrameBuilder::Report r = lightFrameBuilder::colourPacket(0x0E, 1, static_cast<uint8_t>(p), packets[p]);
            QCOMPARE(int(r[0]), 1);
            QCOMPARE(int(r[1]), 0x0E);
            QCOMPARE(int(r[2]), 1);
            QCOMPARE(int(r[4]), p);
            QCOMPARE(int(r[5]), lengths[p]);
            QCOMPARE(int(r[6]), (p * 54) % 256);
            QCOMPARE(int(r[6 + lengths[p] - 1]), (p * 54 + lengths[p] - 1) % 256);
            // The byte after the payload must be zero. Even a full packet ends at byte 59, so this
            // index stays inside the 64-byte report.
            QCOMPARE(int(r[6 + lengths[p]]), 0);
        }
    }

    // A streamed packet straight from the LEDs' colours holds what the list of their channels would: 8-bit
    // red, green, blue whatever kind of colour the picture keeps, no alpha, and zeros after the last LED.
    void colourPacketFromColoursHoldsTheirChannels()
    {
        QColor leds[lightFrameBuilder::LedsPerPacket];
        // The channels follow different multipliers, so swapped or shifted channels show up. Alpha
        // varies as well, although it must not reach the packet.
        for (int i = 0; i < lightFrameBuilder::LedsPerPacket; ++i)
            leds[i] = QColor(i * 14, 255 - i * 9, (i * 53) % 256, i * 10);
        leds[3] = QColor::fromHsv(200, 120, 90, 40);
        leds[4] = QColor::fromHsl(15, 250, 100);
        leds[5] = QColor(0, 0, 0).darker(300);
        // A full packet and a short one. The HSV, HSL and darkened colours sit at positions 3 to
        // 5, so both counts include them.
        for (const int count : {lightFrameBuilder::LedsPerPacket, 7}) {
            QList<int> channels;
            for (int i = 0; i < count; ++i)
                channels << leds[i].red() << leds[i].green() << leds[i].blue();
            QCOMPARE(lightFrameBuilder::colourPacket(0x0E, 1, 2, leds, count),
                     lightFrameBuilder::colourPacket(0x0E, 1, 2, channels));
        }
    }

    // The frame the engine sends and the light queue's frame size come from one count per model.
    void frameSizeAgreesWithTheLightQueue_data()
    {
        // Eight packets are for the keys, the others for the side block. A model without side
        // lights still sends two side packets, making ten; with side lights there are three. An
        // unknown model that reports side lights is sized like the known ones.
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("sideLights");
        QTest::addColumn<int>("packets");
        QTest::newRow("TK104") << "TK104" << false << 10;
        QTest::newRow("TK75HE with side lights") << "TK75HE" << true << 11;
        QTest::newRow("TK68HE") << "TK68HE" << false << 10;
        QTest::newRow("TK68HE answering side lights") << "TK68HE" << true << 11;
        QTest::newRow("unknown model with side lights") << "NOPE" << true << 11;
    }

    void frameSizeAgreesWithTheLightQueue()
    {
        QFETCH(QString, model);
        QFETCH(bool, sideLights);
        QFETCH(int, packets);
        // The hub's flag is the last answering keyboard's: here another keyboard, which the stream must not
        // follow. The engine takes the side lights from the answers of the keyboard it streams to.
        DDataManager::instance()->setHaveSideLight(!sideLights);
        fakeLinkFixture f(model);
        // The queue is told the frame size from the model table, while the engine works out its
        // own from the device record and levels. The test passes only if the two agree.
        f.io->setLightFramePackets(deviceModelTable::lightFramePackets(model, sideLights));
        lightDealMain engine;
        engine.setDeviceInfo(record(model.toLatin1().constData(), 0));
        engine.setLightLevels(levels(4, 4), levels(4, 4, sideLights ? QList<int>{0, 1, 2} : QList<int>{}));
        engine.setHidInterface(f.io.get());
        engine.setKeyLightConfig(config(0, 10, 0));
        // Switching the mode on also queues a 0x16 report, which withCommand() leaves out of the
        // count.
        engine.setLightSynchronousMode(true);
        // Each frame passes the queue whole: the queue takes a frame only when its last one has gone, and
        // a frame of another size would be cut or merged with the next.
        engine.sendKeyboardColorFrame();
        // Draining empties the queue, which lets it take the second frame.
        QList<QByteArray> frames = withCommand(f.drain(), 0x0E);
        engine.sendKeyboardColorFrame();
        frames += withCommand(f.drain(), 0x0E);
        QCOMPARE(frames.size(), 2 * packets);
        // Packet 7 is the last of the keys: 132 - 7 × 18 = 6 keys, or 18 bytes. The packet after
        // it opens block 1, the side lights.
        QCOMPARE(int(uint8_t(frames[7][4])), 7);
        QCOMPARE(int(uint8_t(frames[7][5])), 18);
        QCOMPARE(int(uint8_t(frames[8][2])), 1);
        engine.setLightSynchronousMode(false);
    }

    // Five calls after the first switch-on repeat or reverse it, yet only two switch reports may
    // leave: asking for the state already in force sends nothing.
    void streamingSwitchesOnceAndOffOnce()
    {
        fakeLinkFixture f(QStringLiteral("TK104"));
        lightDealMain engine;
        engine.setDeviceInfo(record("TK104", 0));
        engine.setHidInterface(f.io.get());
        engine.setKeyLightConfig(config(0, 10, 0));
        engine.setLightSynchronousMode(true);
        engine.setLightSynchronousMode(true); // the custom effect chosen twice
        engine.setKeyLightConfig(config(0, 0, 0));
        engine.setLightSynchronousMode(false);
        engine.setLightSynchronousMode(false);
        const QList<QByteArray> sync = withCommand(f.drain(), 0x16);
        QCOMPARE(sync.size(), 2);
        // Byte 6 is the switch itself: 1 turns streaming on, 0 turns it off.
        QCOMPARE(sync[0].left(7).toHex(), QByteArray("01160000000101"));
        QCOMPARE(sync[1].left(7).toHex(), QByteArray("01160000000100"));
        QVERIFY(!engine.isStreaming());
    }

    // Asking for synchronous mode is not enough: with no device record and no link set, the engine
    // must not report that it is streaming.
    void withoutKeyboardNothingStreams()
    {
        lightDealMain engine;
        engine.setLightSynchronousMode(true);
        QVERIFY(!engine.isStreaming());
    }

    void receiverLightStateBytes()
    {
        DDataManager::instance()->setHaveSideLight(true);
        fakeLinkFixture f(QStringLiteral("TK75HE"));
        lightDealMain engine;
        engine.setDeviceInfo(record("TK75HE", 1));
        engine.setLightLevels(levels(4, 4), levels(4, 4));
        engine.setHidInterface(f.io.get());
        engine.setKeyLightConfig(config(0, 8, 0));
        engine.setSideLightConfig(config(1, 3, 0));
        // The point stays pending until the next state report takes it, so the two sends below
        // show both the report that carries it and the one after.
        engine.setRipplePoint(7, 2);
        engine.sendKeyboardLightState();
        engine.sendKeyboardLightState();
        const QList<QByteArray> states = withCommand(f.drain(), 0x28);
        QCOMPARE(states.size(), 2);
        QCOMPARE(int(uint8_t(states[0][4])), 8);
        // The pending ripple point goes out once, with the colour of the ripple it starts.
        QCOMPARE(states[0].mid(5, 5).toHex(), QByteArray("0702c8280a"));
        QCOMPARE(states[1].mid(5, 5).toHex(), QByteArray("0000000000"));
        QCOMPARE(int(uint8_t(states[0][34])), 3);
        // Byte 34 is the side effect. From byte 40 to the end of the 64-byte report there are 24
        // bytes, all of them zero.
        QVERIFY(states[0].mid(40).count('\0') == 24);
    }

    // A side configuration with brightness 5 is set, but the keyboard lists no side modes, so all
    // six side bytes, 34 to 39, must stay zero.
    void receiverWithoutSideLightsLeavesTheSideBytesEmpty()
    {
        DDataManager::instance()->setHaveSideLight(false);
        fakeLinkFixture f(QStringLiteral("TK98BT"));
        lightDealMain engine;
        engine.setDeviceInfo(record("TK98BT", 1));
        engine.setLightLevels(levels(4, 4), levels(0, 0, {}));
        engine.setHidInterface(f.io.get());
        engine.setKeyLightConfig(config(0, 0, 0));
        engine.setSideLightConfig(config(1, 0, 0));
        engine.sendKeyboardLightState();
        const QList<QByteArray> states = withCommand(f.drain(), 0x28);
        QCOMPARE(states.size(), 1);
        QCOMPARE(states[0].mid(34, 6), QByteArray(6, '\0'));
    }

    // Change kind 0 is a loaded scheme and 1 is keys being coloured; flag index -1 means no scheme
    // is loaded. Through the receiver, the table goes out for a loaded scheme or when there is no
    // scheme yet. Colouring keys inside a scheme sends nothing, and neither does a wired keyboard.
    void liveCustomTableGoesToTheReceiverOnlyForWholeTables_data()
    {
        QTest::addColumn<int>("is24G");
        QTest::addColumn<int>("changeKind");
        QTest::addColumn<int>("flagIndex");
        QTest::addColumn<int>("packets");
        QTest::newRow("receiver, scheme loaded") << 1 << 0 << 2 << 8;
        QTest::newRow("receiver, keys coloured before any scheme") << 1 << 1 << -1 << 8;
        QTest::newRow("receiver, keys coloured in a scheme") << 1 << 1 << 2 << 0;
        QTest::newRow("wired") << 0 << 0 << 2 << 0;
    }

    void liveCustomTableGoesToTheReceiverOnlyForWholeTables()
    {
        QFETCH(int, is24G);
        QFETCH(int, changeKind);
        QFETCH(int, flagIndex);
        QFETCH(int, packets);
        fakeLinkFixture f(QStringLiteral("TK75HE"));
        lightDealMain engine;
        engine.setDeviceInfo(record("TK75HE", is24G));
        engine.setHidInterface(f.io.get());
        engine.writeCustomLedTable(changeKind, flagIndex);
        const QList<QByteArray> table = withCommand(f.drain(), 0x08);
        QCOMPARE(table.size(), packets);
        // Rows that expect no packets have an empty list, which must not be indexed.
        if (packets) {
            // Byte 2 is 2 for this table. Its last packet, index 7, holds 18 bytes for the 6 keys
            // left after seven full packets.
            QCOMPARE(int(uint8_t(table[7][2])), 2);
            QCOMPARE(int(uint8_t(table[7][4])), 7);
            QCOMPARE(int(uint8_t(table[7][5])), 18);
        }
    }

    void lightSyncAndStateBuilders()
    {
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(lightFrameBuilder::lightSyncReport(true).data()), 64),
                 QByteArray::fromHex("01160000000101") + QByteArray(57, '\0'));
        lightFrameBuilder::LightState s;
        // Only the low 16 bits of the time are sent, high byte first: 0x12345678ABCD leaves 0xAB
        // in byte 2 and 0xCD in byte 3.
        s.nowMs = 0x12345678ABCDll;
        s.keyEffect = 100;
        s.keyBytes = QByteArray(30, '\x05'); // longer than its field: cut at byte 26
        const lightFrameBuilder::Report r = lightFrameBuilder::lightStateReport(s);
        QCOMPARE(int(r[2]), 0xAB);
        QCOMPARE(int(r[3]), 0xCD);
        QCOMPARE(int(r[4]), 100);
        QCOMPARE(int(r[26]), 5);
        // The first byte past the field stays zero, so an overlong value is cut and does not spill
        // towards the side effect at byte 34.
        QCOMPARE(int(r[27]), 0);
        QCOMPARE(int(r[34]), 0);
    }
};

TOVREL_TEST_MAIN(tst_lightpreview)
#include "tst_lightpreview.moc"
