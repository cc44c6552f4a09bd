/*
 * Renders single key buttons onto transparent images and compares the pixels with the colours
 * expected for each state. Most rows carry a keySetup function, which lets one test body put a
 * fresh key from makeKey() into many different states before rendering it. The first tests sample
 * a few fixed points of the face, while the later ones switch on the trigger setting mode, where
 * the key also reports its painted texts through faceTexts(). Those reports are checked against
 * the expected words, the geometry and the rendered pixels, and finally for contrast in the
 * shipped themes, which are loaded through the DDataManager singleton.
 */
#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "app/dthemeloader.h"
#include "testmain.h"
#include "tests/look/lookinspector.h"
#include "ui/keyboard/keyboardbutcustom.h"

#include <QFontMetrics>
#include <QImage>
#include <functional>
#include <memory>

using keySetup = std::function<void(keyboardButCustom &)>;
// QTest stores column values as QVariants, so std::function has to be declared as a metatype
// before addColumn and QFETCH use it. The macro must stand at global scope, outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(keySetup)

namespace {

// Alpha 0 stands for "nothing painted here". near() compares just the alpha when this is the
// expected colour.
const QColor none(0, 0, 0, 0);

// The key alone on a transparent image, as it lies over the photo.
QImage render(keyboardButCustom &key)
{
    // The image has the key's exact size, so pixel coordinates in the tests equal widget
    // coordinates.
    QImage image(key.size(), QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels. Without this fill, the checks for alpha 0 would read
    // garbage.
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out DrawWindowBackground, which render() includes by
    // default. With it, the palette's background could fill the image and hide where the key
    // paints nothing.
    key.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Compares with a tolerance, since blending a translucent colour rounds it. At alpha 50 a
// premultiplied channel has 51 levels, so one step is about 5 once scaled back to 0..255, which
// the tolerance of 8 covers.
bool near(const QColor &actual, const QColor &expected)
{
    // The colour of a fully transparent pixel has no meaning, so red, green and blue are left out
    // here, and the alpha must be exactly 0.
    if (expected.alpha() == 0)
        return actual.alpha() == 0;
    // Alpha is held tighter than the colour channels, so a face at alpha 50 cannot pass for one at
    // alpha 100.
    return qAbs(actual.alpha() - expected.alpha()) <= 4 && qAbs(actual.red() - expected.red()) <= 8 &&
           qAbs(actual.green() - expected.green()) <= 8 && qAbs(actual.blue() - expected.blue()) <= 8;
}

// A pixel of a letter rather than of what lies behind it.
bool standsOut(const QColor &pixel, const QColor &behind)
{
    // The three channel differences are added up and must exceed 90. A pixel 30 away in each
    // channel sums to exactly 90 and still counts as background, so the faintest antialiased edges
    // are ignored.
    return qAbs(pixel.red() - behind.red()) + qAbs(pixel.green() - behind.green()) +
               qAbs(pixel.blue() - behind.blue()) > 90;
}

QString describe(const QColor &c)
{
    // The alpha is printed too, because QColor::name() leaves it out by default and a failure may
    // lie in the alpha alone.
    return QString("(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// Gives a 40 x 40 key with the caption "K" and no theme colours, so a test starts from the
// button's own defaults. Tests that need another size or caption call the setters again
// afterwards. The caller owns the key, which has no parent.
std::unique_ptr<keyboardButCustom> makeKey(int code, const QString &model = QStringLiteral("TK104"))
{
    auto key = std::make_unique<keyboardButCustom>();
    key->setKeySize(40, 40);
    key->setModelName(model);
    key->setKeyInfo(code, "K");
    return key;
}

} // namespace

// What a key draws over the photo in each of its states, read back pixel by pixel.
class TestKeyButtonPaint : public QObject
{
    Q_OBJECT

private slots:
    // Each row names a key code, the calls that bring a fresh key into a state, and the colours
    // expected in the middle and on the left edge. The order of the calls inside a setup is part
    // of the case.
    void faces_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<keySetup>("setup");
        QTest::addColumn<QColor>("centre");
        QTest::addColumn<QColor>("border");
        // Apart from blue, which rows pass in as a light colour, these are the colours a key is
        // expected to use on its own: orange for selection, red for hover, mark for keys that
        // cannot be remapped and green for calibration.
        const QColor orange(255, 128, 0), red(255, 49, 53), mark(200, 0, 0), green(0, 255, 50),
            blue(0, 0, 255);
        // The colour is taken by value, so the shared constants above keep their full alpha for
        // the border column.
        auto alpha = [](QColor c, int a) {
            c.setAlpha(a);
            return c;
        };
        QTest::newRow("plain: the photo shows") << 4 << keySetup([](keyboardButCustom &) {}) << none << none;
        // The face is a tint at alpha 50 that lets the photo through, with an opaque border in the
        // same colour.
        QTest::newRow("selected") << 4 << keySetup([](keyboardButCustom &k) { k.setSelected(true, true); })
                                  << alpha(orange, 50) << orange;
        QTest::newRow("hovered") << 4 << keySetup([](keyboardButCustom &k) { k.setHovered(true); })
                                 << alpha(red, 50) << red;
        // Both states are set at once, so the row settles which one is painted: hover replaces the
        // selection colour rather than blending with it.
        QTest::newRow("selected and hovered shows hover") << 4 << keySetup([](keyboardButCustom &k) {
            k.setSelected(true, true);
            k.setHovered(true);
        }) << alpha(red, 50) << red;
        // The hover flag is set after the key was made unselectable, and nothing may be painted
        // even so.
        QTest::newRow("hovered but not selectable") << 4 << keySetup([](keyboardButCustom &k) {
            k.setSelectable(false);
            k.setHovered(true);
        }) << none << none;
        QTest::newRow("not remappable")
            << 4 << keySetup([](keyboardButCustom &k) { k.setRemappable(false); }) << alpha(mark, 50) << mark;
        // The key is still not remappable here. Selection takes the place of the mark, both in the
        // tint and in the border.
        QTest::newRow("selected never shows the red mark") << 4 << keySetup([](keyboardButCustom &k) {
            k.setRemappable(false);
            k.setSelected(true, true);
        }) << alpha(orange, 50) << orange;
        QTest::newRow("custom mark") << 4 << keySetup([](keyboardButCustom &k) { k.setCustomMark(true); })
                                     << alpha(red, 50) << red;
        // Hover takes the second colour passed to setThemeColors, used at alpha 50 for the face
        // and opaque for the border. The first colour must not show up in this state.
        QTest::newRow("theme colours") << 4 << keySetup([](keyboardButCustom &k) {
            k.setThemeColors(QColor(220, 40, 45), QColor(0, 50, 255));
            k.setHovered(true);
        }) << QColor(0, 50, 255, 50) << QColor(0, 50, 255);
        // In the colour view the light colour fills the key up to its edge, so the centre and the
        // border expect the same opaque blue.
        QTest::newRow("colour view: light colour") << 4 << keySetup([](keyboardButCustom &k) {
            k.setLightColorEnabled(true);
            k.setLightColor(Qt::blue);
            k.setColorView(true);
        }) << blue << blue;
        // Alpha 180 must come back within 4, so a key that forced its light colour opaque would
        // fail here.
        QTest::newRow("colour view: preview colour keeps its alpha") << 4 << keySetup([](keyboardButCustom &k) {
            k.setLightColorEnabled(true);
            k.setLightColor(QColor(30, 200, 90, 180));
            k.setColorView(true);
        }) << QColor(30, 200, 90, 180) << QColor(30, 200, 90, 180);
        // Black counts as no light: the centre stays transparent instead of turning black, and
        // just the hover outline is drawn.
        QTest::newRow("colour view: black key hovered shows the outline")
            << 4 << keySetup([](keyboardButCustom &k) {
                   k.setLightColorEnabled(true);
                   k.setLightColor(Qt::black);
                   k.setColorView(true);
                   k.setHovered(true);
               })
            << none << red;
        QTest::newRow("colour view: black key alone shows nothing")
            << 4 << keySetup([](keyboardButCustom &k) {
                   k.setLightColorEnabled(true);
                   k.setLightColor(Qt::black);
                   k.setColorView(true);
               })
            << none << none;
        // The outline comes from the drag selection without any hover, and the centre keeps the
        // light colour untinted.
        QTest::newRow("colour view: drag-selected key outlined") << 4 << keySetup([](keyboardButCustom &k) {
            k.setLightColorEnabled(true);
            k.setLightColor(Qt::blue);
            k.setColorView(true);
            k.setDragSelected(true);
        }) << blue << red;
        // The colour is set before colouring is enabled, the reverse of the other rows. A colour
        // given while it is disabled is dropped, and enabling it later does not bring it back, so
        // the key stays empty.
        QTest::newRow("colour disabled: stays transparent") << 4 << keySetup([](keyboardButCustom &k) {
            k.setLightColor(Qt::blue);
            k.setLightColorEnabled(true);
            k.setColorView(true);
        }) << none << none;
        // The same view as in the next row, but with code 800: this code disappears when the key
        // is not selectable, while code 4 keeps its light colour.
        QTest::newRow("colour view, not selectable: wheel hidden")
            << 800 << keySetup([](keyboardButCustom &k) {
                   k.setLightColorEnabled(true);
                   k.setLightColor(Qt::blue);
                   k.setSelectable(false);
                   k.setColorView(true);
               })
            << none << none;
        // Hover is set as well, so a blue border also proves that an unselectable key gets no red
        // outline in the colour view.
        QTest::newRow("colour view, not selectable: key in its colour")
            << 4 << keySetup([](keyboardButCustom &k) {
                   k.setLightColorEnabled(true);
                   k.setLightColor(Qt::blue);
                   k.setSelectable(false);
                   k.setColorView(true);
                   k.setHovered(true);
               })
            << blue << blue;
        QTest::newRow("calibration: selected key") << 4 << keySetup([](keyboardButCustom &k) {
            k.setSelected(true, true);
            k.setCalibrationView(true);
        }) << alpha(green, 100) << green;
        // The key would carry the red mark for not being remappable; the calibration view
        // suppresses it.
        QTest::newRow("calibration: other keys blank") << 4 << keySetup([](keyboardButCustom &k) {
            k.setRemappable(false);
            k.setCalibrationView(true);
        }) << none << none;
        // Everything the colour view needs is set up first, then calibration is switched on. The
        // key is hovered and not selected, so hover alone is enough for the green face.
        QTest::newRow("calibration wins over colour view") << 4 << keySetup([](keyboardButCustom &k) {
            k.setLightColorEnabled(true);
            k.setLightColor(Qt::blue);
            k.setColorView(true);
            k.setHovered(true);
            k.setCalibrationView(true);
        }) << alpha(green, 100) << green;
    }
    void faces()
    {
        QFETCH(int, code);
        QFETCH(keySetup, setup);
        QFETCH(QColor, centre);
        QFETCH(QColor, border);
        auto key = makeKey(code);
        setup(*key);
        const QImage image = render(*key);
        // On a 40 x 40 key, (20, 20) is the middle of the face and (0, 20) the left edge at half
        // height, away from corners that may be rounded.
        QVERIFY2(near(image.pixelColor(20, 20), centre), qPrintable(describe(image.pixelColor(20, 20))));
        QVERIFY2(near(image.pixelColor(0, 20), border), qPrintable(describe(image.pixelColor(0, 20))));
    }

    void roundKeycapsLeaveTheCornersFree()
    {
        auto square = makeKey(4);
        auto round = makeKey(4, "TK68HE");
        for (keyboardButCustom *k : {square.get(), round.get()})
            k->setSelected(true, true);
        // (3, 3) lies inside a square face but outside the rounded corner expected for TK68HE. The
        // last check looks at the middle of the round key, so that a key painting nothing at all
        // cannot pass.
        QVERIFY(render(*square).pixelColor(3, 3).alpha() > 0);
        QCOMPARE(render(*round).pixelColor(3, 3).alpha(), 0);
        QVERIFY(render(*round).pixelColor(20, 20).alpha() > 0);
    }

    void lShapedEnter_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("shape 1") << 1 << true;
        QTest::newRow("any other shape draws nothing") << 0 << false;
    }
    void lShapedEnter()
    {
        QFETCH(int, shape);
        QFETCH(bool, drawn);
        auto key = makeKey(40);
        key->setKeySize(50, 64);
        key->setSpecialEnter(true);
        key->setSpecialEnterShape(shape);
        // The notch takes the lower left part of the 50 x 64 key, 10 px wide and starting 30 px
        // down. The point (4, 55) checked below lies inside it, since 4 < 10 and 55 > 30, while
        // (25, 12) and (30, 50) lie on the two parts of the key.
        key->setEnterNotch(10, 30);
        key->setSelected(true, true);
        const QImage image = render(*key);
        QCOMPARE(image.pixelColor(25, 12).alpha() > 0, drawn); // top part
        QCOMPARE(image.pixelColor(30, 50).alpha() > 0, drawn); // lower part
        QCOMPARE(image.pixelColor(4, 55).alpha(), 0);          // the notch stays free
    }

    void triggerStrip_data()
    {
        // Taken from a default keyTriggerTheme, because triggerStrip() gives its key no theme of
        // its own.
        const QColor panel = keyTriggerFace::panelFor(keyTriggerTheme());
        QTest::addColumn<keySetup>("setup");
        QTest::addColumn<QColor>("strip");
        QTest::newRow("travel numbers on the panel")
            << keySetup([](keyboardButCustom &k) { k.setTravelInfo(13, 10, 2, 150, 0, 0, 40, 60, true); }) << panel;
        // The strip takes the colour handed to setAxialTypeInfo instead of the panel colour.
        QTest::newRow("switch type in its colour") << keySetup([](keyboardButCustom &k) {
            k.setAxialTypeInfo(2, 40, "MX", QColor(10, 200, 90));
            k.setShowAxialType(true);
        }) << QColor(10, 200, 90);
        QTest::newRow("dead zones") << keySetup([](keyboardButCustom &k) {
            k.setDeadZoneNum(10, 20);
            k.setShowDeadZone(true);
        }) << panel;
    }
    void triggerStrip()
    {
        QFETCH(keySetup, setup);
        QFETCH(QColor, strip);
        auto key = makeKey(4);
        // On the 80 x 40 key the sampled pixel (77, 37) lies close to the bottom right corner,
        // within the strip.
        key->setKeySize(80, 40);
        setup(*key);
        // The setup alone must change nothing. Strip and texts appear once the trigger setting
        // mode is on, so the same pixel is read before and after the switch.
        QCOMPARE(render(*key).pixelColor(77, 37).alpha(), 0);
        QVERIFY(key->faceTexts().isEmpty());
        key->setTriggerSettingMode(true);
        const QImage image = render(*key);
        QVERIFY2(near(image.pixelColor(77, 37), strip), qPrintable(describe(image.pixelColor(77, 37))));
        // The key covers the photo's legend and carries its own.
        QCOMPARE(image.pixelColor(3, 10).alpha(), 255);
        QCOMPARE(key->faceTexts().first().text, QStringLiteral("K"));
    }

    // On the trigger page a key shows its legend, the actuation travel and the strip's values, each whole in
    // its own part of the key, its figures at least 8 px high: on the smallest and the largest keys of the
    // magnetic keyboards, the wide ones and the L-shaped Enter, with the widest figures and legends whose
    // brackets or descenders reach past their figures, and the minus key, whose dash and underscore sit lower
    // on their line than figures. Two figures too wide to sit side by side go one under the other, as do the
    // words of a long switch name; a key too low for four readable rows leaves out its legend.
    void triggerTextsStayWholeAndApart_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("specialEnter");
        QTest::addColumn<QString>("legend");
        QTest::addColumn<keySetup>("setup");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("family");
        // Values are given in hundredths: 400 is shown as "4.00" and 388 as "3.88". With 12 as the
        // first argument, the sixth one appears as the single value beside the travel.
        const keySetup quick = [](keyboardButCustom &k) { k.setTravelInfo(12, 1, 2, 400, 0, 388, 0, 0, true); };
        // With 13 as the first argument, the seventh and eighth are shown instead, here as "3.88"
        // and "3.99".
        const keySetup split = [](keyboardButCustom &k) { k.setTravelInfo(13, 1, 2, 400, 0, 0, 388, 399, true); };
        // The name "HM1" is absent from the expected texts, because without setShowAxialType(true)
        // the switch type shows up as a dot and not as a word.
        const keySetup dotted = [](keyboardButCustom &k) {
            k.setTravelInfo(13, 1, 2, 200, 0, 0, 30, 40, true);
            k.setAxialTypeInfo(1, 0, "HM1", QColor(0, 120, 255));
        };
        const keySetup travelOnly = [](keyboardButCustom &k) {
            k.setTravelInfo(0, 1, 2, 200, 0, 0, 0, 0, true);
            k.setAxialTypeInfo(1, 0, "HM1", QColor(0, 120, 255));
        };
        // The travel of 200 is set but not expected among the texts, since the dead zones take the
        // place of the travel value.
        const keySetup zones = [](keyboardButCustom &k) {
            k.setTravelInfo(0, 1, 2, 200, 0, 0, 0, 0, true);
            k.setDeadZoneNum(388, 399);
            k.setShowDeadZone(true);
        };
        const keySetup axial = [](keyboardButCustom &k) {
            k.setAxialTypeInfo(1, 0, "HM1 Pro", QColor(255, 143, 31));
            k.setShowAxialType(true);
        };
        // What the keyboard has not told shows a dash, not a value it may not have.
        const keySetup axialNotTold = [](keyboardButCustom &k) { k.setShowAxialType(true); };
        // setDeadZoneNum is deliberately not called, which must give two dashes, one for each
        // zone.
        const keySetup zonesNotTold = [](keyboardButCustom &k) {
            k.setTravelInfo(0, 1, 2, 200, 0, 0, 0, 0, true);
            k.setShowDeadZone(true);
        };
        const QString dash(QChar(0x2013));
        // One entry per key size and legend. The two room flags decide whether the legend is
        // expected in the rows where space is short; the other kinds of strip expect it at every
        // size listed.
        const struct
        {
            const char *name;
            QSize size;
            bool enter;
            const char *legend;
            bool fourRows; // room for the legend above travel, press and release
            bool besideDot; // room for the legend beside the switch-type dot
            bool programFont; // in the font the program's themes end up with on this system
        } keys[] = {{"smallest", {30, 30}, false, "PrtSc", false, false, false},
                    {"laptop", {33, 33}, false, "Q", false, true, false},
                    {"picture at 1366x768", {36, 36}, false, "Home", true, true, false},
                    {"bracket legend", {36, 36}, false, "9(", false, true, false},
                    {"descender legend", {36, 36}, false, "PgDn", false, true, false},
                    {"slash legend", {33, 33}, false, "\\|", false, true, false},
                    // Its dash and underscore are lower marks than letters or figures.
                    {"minus key, 75 % keyboard", {33, 33}, false, "-_", false, true, true},
                    {"minus key, 75 % keyboard at 1366x768", {36, 36}, false, "-_", false, true, true},
                    {"minus key, compact keyboard at 1366x768", {42, 42}, false, "-_", true, true, true},
                    {"largest", {46, 46}, false, "PgUp", true, true, false},
                    {"space bar", {227, 33}, false, "Space", true, true, false},
                    {"L-shaped Enter", {60, 64}, true, "Enter", true, true, false}};
        // Each of the 12 keys is combined with 8 kinds of strip, which gives 96 rows.
        for (const auto &key : keys) {
            // value(0) gives an empty string when there are no substitutes, and the test body then
            // leaves the key's default font in place.
            const QString family = key.programFont ? DThemeLoader::fontSubstitutes().value(0) : QString();
            // An empty list drops the legend from the expected texts. The 30 x 30 key expects
            // "4.00 3.88 3.99" for press and release, while the 36 x 36 "Home" key expects "Home
            // 4.00 3.88 3.99".
            const QStringList legend = key.fourRows ? QStringList{key.legend} : QStringList();
            const QStringList besideDot = key.besideDot ? QStringList{key.legend} : QStringList();
            QTest::addRow("%s: one quick-trigger value", key.name)
                << key.size << key.enter << key.legend << quick << QStringList{key.legend, "4.00", "3.88"} << family;
            QTest::addRow("%s: press and release", key.name)
                << key.size << key.enter << key.legend << split << legend + QStringList{"4.00", "3.88", "3.99"} << family;
            QTest::addRow("%s: switch-type dot", key.name)
                << key.size << key.enter << key.legend << dotted << legend + QStringList{"2.00", "0.30", "0.40"} << family;
            QTest::addRow("%s: travel alone", key.name)
                << key.size << key.enter << key.legend << travelOnly << besideDot + QStringList{"2.00"} << family;
            QTest::addRow("%s: dead zones", key.name)
                << key.size << key.enter << key.legend << zones << QStringList{key.legend, "3.88", "3.99"} << family;
            QTest::addRow("%s: switch name", key.name)
                << key.size << key.enter << key.legend << axial << QStringList{key.legend, "HM1 Pro"} << family;
            QTest::addRow("%s: switch type not told", key.name)
                << key.size << key.enter << key.legend << axialNotTold << QStringList{key.legend, dash} << family;
            QTest::addRow("%s: dead zones not told", key.name)
                << key.size << key.enter << key.legend << zonesNotTold << QStringList{key.legend, dash, dash} << family;
        }
    }
    void triggerTextsStayWholeAndApart()
    {
        QFETCH(QSize, size);
        QFETCH(bool, specialEnter);
        QFETCH(QString, legend);
        QFETCH(keySetup, setup);
        QFETCH(QStringList, texts);
        QFETCH(QString, family);
        auto key = makeKey(4, QStringLiteral("TK75HE"));
        if (!family.isEmpty()) {
            // A default theme with just the font family changed, so the colours stay as in the
            // rows without a family.
            keyTriggerTheme theme;
            theme.fontFamily = family;
            key->setTriggerThemeColors(theme);
        }
        // Size, caption and shape replace what makeKey() set. The code stays 4 even in the Enter
        // row, where setSpecialEnter alone asks for the L shape.
        key->setKeySize(size.width(), size.height());
        key->setKeyInfo(4, legend);
        key->setSpecialEnter(specialEnter);
        setup(*key);
        key->setTriggerSettingMode(true);
        const QVector<keyFaceText> painted = key->faceTexts();
        QStringList shown;
        for (const keyFaceText &text : painted)
            shown << text.text;
        // A name of several words may take a line a word.
        QCOMPARE(shown.join(QLatin1Char(' ')), texts.join(QLatin1Char(' ')));
        // Three rectangles are nested for each text: the ink within its room, and the room within
        // the key.
        for (int i = 0; i < painted.size(); ++i) {
            const keyFaceText &text = painted.at(i);
            QVERIFY2(key->rect().contains(text.room) && text.room.contains(text.ink),
                     qPrintable(QString("%1 in %2,%3 %4x%5").arg(text.text).arg(text.ink.x()).arg(text.ink.y())
                                    .arg(text.ink.width()).arg(text.ink.height())));
            // Brackets and descenders make a text's ink taller than its figures, which are what must read.
            const int figures = QFontMetrics(text.font).tightBoundingRect(QStringLiteral("0")).height();
            QVERIFY2(figures >= 8, qPrintable(QString("%1 has figures %2 px high").arg(text.text).arg(figures)));
            // Starting at i + 1 checks each pair once. Rooms that do not overlap also let the
            // pixel scan below assign a pixel to a single text.
            for (int j = i + 1; j < painted.size(); ++j)
                QVERIFY2(!text.room.intersects(painted.at(j).room), qPrintable(text.text + " / " + painted.at(j).text));
        }
        // The letters land where the key says: in each text's part of the key, the pixels that stand out from
        // what lies behind it lie on that text's letters, and every text has such pixels.
        const QImage image = render(*key);
        for (const keyFaceText &text : painted) {
            int inked = 0;
            for (int y = text.room.top(); y <= text.room.bottom(); ++y) {
                for (int x = text.room.left(); x <= text.room.right(); ++x) {
                    if (!standsOut(image.pixelColor(x, y), text.backdrop))
                        continue;
                    ++inked;
                    // The margin of 1 px allows for antialiased edges just outside the reported
                    // ink.
                    QVERIFY2(text.ink.adjusted(-1, -1, 1, 1).contains(x, y),
                             qPrintable(QString("%1 at %2,%3").arg(text.text).arg(x).arg(y)));
                }
            }
            // Without this, a text that was reported but not painted would pass, as the loop above
            // would find no pixel to object to.
            QVERIFY2(inked > 0, qPrintable(text.text));
        }
    }

    // Every text a key paints on the trigger page reads at 4.5:1 or better on what lies behind it, in each
    // theme the program ships, for every kind of strip.
    void triggerTextsAreReadable_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<keySetup>("setup");
        const struct
        {
            const char *name;
            keySetup setup;
        } strips[] = {
            {"press and release", [](keyboardButCustom &k) { k.setTravelInfo(13, 1, 2, 200, 0, 0, 30, 40, true); }},
            {"one quick-trigger value", [](keyboardButCustom &k) { k.setTravelInfo(12, 1, 2, 200, 0, 30, 0, 0, true); }},
            {"dead zones",
             [](keyboardButCustom &k) {
                 k.setDeadZoneNum(10, 20);
                 k.setShowDeadZone(true);
             }},
        };
        // These names just label the rows. The index is what goes to loadTheme(), so the order
        // here has to follow its numbering.
        const char *const themes[] = {"dark", "light", "blue", "pink", "other"};
        for (int theme = 0; theme < 5; ++theme)
            for (const auto &strip : strips)
                QTest::addRow("%s: %s", themes[theme], strip.name) << theme << strip.setup;
    }
    void triggerTextsAreReadable()
    {
        QFETCH(int, theme);
        QFETCH(keySetup, setup);
        // This changes the theme in the shared singleton. Each row loads its own theme first, so
        // no row depends on the one before, and the colours must be read after the call.
        DDataManager::instance()->loadTheme(theme);
        const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
        // The colours as the device page gives them to its keys.
        const keyTriggerTheme colours = keyTriggerTheme::fromTheme(c);
        auto key = makeKey(4);
        key->setTriggerThemeColors(colours);
        setup(*key);
        key->setTriggerSettingMode(true);
        for (const keyFaceText &text : key->faceTexts()) {
            // The ratio is taken against the backdrop the key reports for that text, so each text
            // is judged on its own background.
            const double ratio = looktest::contrastRatio(text.colour.rgb(), text.backdrop.rgb());
            QVERIFY2(ratio >= 4.5, qPrintable(QString("%1 %2 on %3: %4").arg(text.text, text.colour.name(),
                                                                             text.backdrop.name()).arg(ratio)));
        }
    }
};

// The Q_OBJECT class lives in a .cpp, so its generated .moc has to be included after the class for
// the slots to link.
TOVREL_TEST_MAIN(TestKeyButtonPaint)
#include "tst_keybuttonpaint.moc"
