/*
 * Loads themes through the shared DDataManager and checks the colour texts, the fonts and what Qt
 * makes of both. Most colour tests go through load(), which sets the background flag, loads a
 * theme and returns its colours; the parsing rules are tested directly on DThemeLoader and
 * DThemeColor. The same texts are then put into style sheets, and the palette of a polished widget
 * shows whether Qt understood them. Because the hub keeps its theme and font flag between tests,
 * cleanup() puts both back.
 */
#include "comparelists.h"
#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "app/dthemeloader.h"
#include "testmain.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>

// The five themes as the hub loads them, and the fonts the pages get.
class TestThemes : public QObject
{
    Q_OBJECT
private:
    // The flag is set first because loadTheme takes just the index. Both settings stay in the hub
    // after the return, so a test that calls this changes what later hub calls see.
    static themeColorInfo load(int index, bool bgImage)
    {
        DDataManager *hub = DDataManager::instance();
        hub->setBgImageUsing(bgImage);
        hub->loadTheme(index);
        return hub->getThemeColorInfo();
    }

private slots:
    // Qt Test runs this after each test function and each data row, also after a failed one.
    // Without it, the font flag turned off in fontsFollowTheFlag would reach the tests that
    // follow.
    void cleanup()
    {
        DDataManager::instance()->setUseLocalFont(true);
        load(0, false);
    }

    void colorsByThemeAndBackground_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("bgImage");
        QTest::addColumn<QString>("deviceBorder");
        QTest::addColumn<QString>("mainWidgetBg");
        QTest::addColumn<QString>("sliderEllipse");
        QTest::newRow("black") << 0 << false << "70,70,70"
                               << "46,46,46"
                               << "255,221,27";
        // A background image lets an alpha through but adds none: the border has 128 here, while
        // the main background keeps its three numbers in both black rows.
        QTest::newRow("black with background image") << 0 << true << "70,70,70,128"
                                                     << "46,46,46"
                                                     << "255,221,27";
        QTest::newRow("light drops alpha") << 1 << false << "196,196,196"
                                           << "240,240,240"
                                           << "255,143,31";
        QTest::newRow("light keeps alpha") << 1 << true << "196,196,196,128"
                                           << "240,240,240,128"
                                           << "255,143,31";
        QTest::newRow("blue") << 2 << false << "65,105,225"
                              << "100,149,237"
                              << "0,50,255";
        QTest::newRow("pink") << 3 << false << "240,65,240"
                              << "255,80,255"
                              << "205,20,205";
        QTest::newRow("other built in") << 4 << false << "52,52,86"
                                        << "34,34,58"
                                        << "255,143,31";
        // An index outside the themes, here 7 and below -1, gives the same colours as black at
        // index 0 instead of empty texts.
        QTest::newRow("index past the end") << 7 << false << "70,70,70"
                                            << "46,46,46"
                                            << "255,221,27";
        QTest::newRow("negative index") << -1 << false << "70,70,70"
                                        << "46,46,46"
                                        << "255,221,27";
    }

    void colorsByThemeAndBackground()
    {
        QFETCH(int, index);
        QFETCH(bool, bgImage);
        QFETCH(QString, deviceBorder);
        QFETCH(QString, mainWidgetBg);
        QFETCH(QString, sliderEllipse);
        const themeColorInfo colors = load(index, bgImage);
        QCOMPARE(colors.DeviceBorderColor, deviceBorder);
        QCOMPARE(colors.MainWidgetBgColor, mainWidgetBg);
        QCOMPARE(colors.DeviceSliderEllipseColor, sliderEllipse);
        QCOMPARE(colors.TextFont, QStringLiteral("Microsoft YaHei"));
        // without background images no colour keeps an alpha
        const QStringList texts = colors.texts();
        for (int i = 0; i < themeColorInfo::colorCount; ++i) {
            // Splitting an empty text gives one empty part, not none, so empty is counted as 0 by
            // hand. It has to pass because theme 4 leaves some colours out.
            const int parts = texts[i].isEmpty() ? 0 : texts[i].split(QLatin1Char(',')).size();
            QVERIFY2(parts == 0 || parts == 3 || (parts == 4 && bgImage), qPrintable(texts[i]));
        }
    }

    void onlyTheBuiltInOtherThemeLacksTheLastElevenColors_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("present");
        QTest::newRow("black") << 0 << true;
        QTest::newRow("light") << 1 << true;
        QTest::newRow("blue") << 2 << true;
        QTest::newRow("pink") << 3 << true;
        QTest::newRow("other") << 4 << false;
    }

    void onlyTheBuiltInOtherThemeLacksTheLastElevenColors()
    {
        QFETCH(int, index);
        QFETCH(bool, present);
        const QStringList texts = load(index, false).texts();
        // Of the 52 texts, those at 0 to 39 must be filled in each theme, and the eleven at 40 to
        // 50 are empty in theme 4 alone. The last one, at 51, is not looked at here.
        QCOMPARE(texts.size(), 52);
        for (int i = 0; i < 40; ++i)
            QVERIFY2(!texts[i].isEmpty(), qPrintable(QString::number(i)));
        for (int i = 40; i < 51; ++i)
            QCOMPARE(texts[i].isEmpty(), !present);
    }

    // Every colour of a selectable theme, put into a style sheet the way the pages do, is the colour the
    // widget then shows: an empty or malformed text would leave an invalid "rgb()" that Qt ignores.
    void selectableThemesGiveValidStyleSheets_data()
    {
        // Theme 4 has no row: its empty colours would fail the check for three or four numbers.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("bgImage");
        QTest::newRow("black") << 0 << false;
        QTest::newRow("light with background image") << 1 << true;
        QTest::newRow("blue") << 2 << false;
        QTest::newRow("blue with background image") << 2 << true;
        QTest::newRow("pink") << 3 << false;
        QTest::newRow("pink with background image") << 3 << true;
    }

    void selectableThemesGiveValidStyleSheets()
    {
        QFETCH(int, index);
        QFETCH(bool, bgImage);
        const QStringList texts = load(index, bgImage).texts();
        for (int i = 0; i < themeColorInfo::colorCount; ++i) {
            const QStringList parts = texts[i].split(QLatin1Char(','));
            // This check has to come before the colour is built, since parts is indexed up to 2,
            // or up to 3 with an alpha. It returns from the test when it fails.
            QVERIFY2(parts.size() == 3 || parts.size() == 4, qPrintable(QString::number(i)));
            const QColor expected(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(),
                                  parts.size() == 4 ? parts[3].toInt() : 255);
            QLabel label;
            // The text goes in unchanged, so a colour with alpha becomes rgb(196,196,196,128). The
            // test expects Qt to read that fourth number as alpha even though the term is not
            // written rgba().
            label.setStyleSheet(QStringLiteral("QLabel{color: rgb(%1);}").arg(texts[i]));
            // The label is never shown, and a style sheet reaches the palette only when the widget
            // is polished, so polishing is forced before the palette is read.
            label.ensurePolished();
            QCOMPARE(label.palette().color(QPalette::WindowText), expected);
        }
    }

    void missingThemeFileGivesEmptyTexts()
    {
        // This goes past the hub, so the theme loaded there is left alone. A file that cannot be
        // found must give the same value as a default-constructed themeColorInfo.
        const themeColorInfo colors =
            DThemeLoader::load(QStringLiteral("/nonexistent/OtherThemeConfig.ini"), false);
        QCOMPARE(colors, themeColorInfo());
        QCOMPARE(DThemeLoader::themeFile(4, true, QStringLiteral("/opt/x")),
                 QStringLiteral("/opt/x/configDir/OtherThemeConfig.ini"));
    }

    void normalizeKeepsOddShapes_data()
    {
        // In these rows an alpha is cut only from a text of four numbers without a background
        // image: 70,70,70,128 becomes 70,70,70. Texts with two, three or five numbers come back as
        // they were, with nothing filled in or cut off.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bgImage");
        QTest::addColumn<QString>("expected");
        QTest::newRow("alpha dropped") << "70,70,70,128" << false << "70,70,70";
        QTest::newRow("alpha kept") << "70,70,70,128" << true << "70,70,70,128";
        QTest::newRow("three") << "1,2,3" << false << "1,2,3";
        QTest::newRow("two") << "1,2" << false << "1,2";
        QTest::newRow("five") << "1,2,3,4,5" << false << "1,2,3,4,5";
        QTest::newRow("empty") << "" << false << "";
    }

    void normalizeKeepsOddShapes()
    {
        QFETCH(QString, text);
        QFETCH(bool, bgImage);
        QFETCH(QString, expected);
        QCOMPARE(DThemeLoader::normalizeColor(text, bgImage), expected);
    }

    // A theme colour text as a painting colour: three numbers, missing or unreadable ones read as 0.
    void themeColourText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("css");
        QTest::newRow("three numbers") << "45,85,205" << QColor(45, 85, 205) << "rgb(45,85,205)";
        QTest::newRow("blanks") << "42, 42, 70" << QColor(42, 42, 70) << "rgb(42,42,70)";
        // color() ignores the alpha in the text and gives an opaque 37,37,37, while css() keeps
        // the 100 and therefore writes rgba().
        QTest::newRow("with alpha") << "37,37,37,100" << QColor(37, 37, 37) << "rgba(37,37,37,100)";
        QTest::newRow("two numbers") << "1,2" << QColor(1, 2, 0) << "rgb(1,2,0)";
        QTest::newRow("unreadable") << "x,5,6" << QColor(0, 5, 6) << "rgb(0,5,6)";
        // Each number is clamped to 0 to 255 on its own: 300 becomes 255, -4 becomes 0 and 6
        // stays.
        QTest::newRow("out of range") << "300,-4,6" << QColor(255, 0, 6) << "rgb(255,0,6)";
        QTest::newRow("empty") << "" << QColor(0, 0, 0) << "rgb(0,0,0)";
    }

    void themeColourText()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(QString, css);
        QCOMPARE(DThemeColor::color(text), colour);
        // An alpha passed as an argument takes the place of the one in the text: 37,37,37,100 with
        // 200 gives alpha 200.
        QCOMPARE(DThemeColor::color(text, 200), QColor(colour.red(), colour.green(), colour.blue(), 200));
        QCOMPARE(DThemeColor::css(text), css);
        // opaqueCss() leaves the alpha out altogether, so 37,37,37,100 gives rgb(37,37,37) here,
        // unlike css() above.
        QCOMPARE(DThemeColor::opaqueCss(text),
                 QStringLiteral("rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
    }

    // Every colour of every theme, with and without a background image, is a term Qt's style sheets take
    // without a complaint, and paints the colour it names.
    void everyThemeColourIsAValidStyleSheetTerm()
    {
        // The list is static because a Qt message handler is a plain function pointer, so the
        // lambda cannot capture a local. A static list outlives the call, hence the clear.
        static QStringList complaints;
        complaints.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
                // Messages without either word are swallowed while this handler is installed; they
                // are not passed on to the previous one.
                if (m.contains(QLatin1String("QCss")) || m.contains(QLatin1String("alpha")))
                    complaints << m;
            });
        // Theme 4 can take part here, unlike in selectableThemesGiveValidStyleSheets, because
        // css() turns its empty texts into rgb(0,0,0).
        for (int index = 0; index < 5; ++index) {
            for (bool bgImage : {false, true}) {
                const themeColorInfo colors = load(index, bgImage);
                for (const QString &text : colors.texts().mid(0, themeColorInfo::colorCount)) {
                    QWidget widget;
                    widget.setStyleSheet(
                        QStringLiteral("QWidget{background-color:%1;}").arg(DThemeColor::css(text)));
                    widget.ensurePolished();
                    const QColor painted = widget.palette().color(QPalette::Window);
                    // color() is opaque unless told otherwise, so it is given the painted alpha
                    // and the comparison rests on red, green and blue. The alpha is checked in
                    // styleSheetAlphaIsPaintedAsNamed.
                    const QColor named = DThemeColor::color(text, painted.alpha());
                    QCOMPARE(painted.rgba(), named.rgba());
                }
            }
        }
        // The handler goes back before the comparison, so that it is in place whatever the
        // comparison finds.
        qInstallMessageHandler(previous);
        TOVREL_COMPARE_LISTS(complaints, QStringList());
    }

    // Qt takes an rgba() alpha of 0 or 1 as a fraction of one: a nearly clear colour must not come out opaque
    // (it drew the trigger page's settings box black).
    void styleSheetAlphaIsPaintedAsNamed()
    {
        // The values sit around the two ends of the range. An alpha of 1 read as a fraction would
        // be painted as 255, while 2 is already past that reading.
        for (int alpha : {0, 1, 2, 100, 254, 255}) {
            QWidget widget;
            widget.setStyleSheet(QStringLiteral("QWidget{background-color:%1;}").arg(DThemeColor::css(QStringLiteral("0,0,0"), alpha)));
            widget.ensurePolished();
            QCOMPARE(widget.palette().color(QPalette::Window).alpha(), alpha);
        }
    }

    void fontsFollowTheFlag()
    {
        DDataManager *hub = DDataManager::instance();
        load(1, false);
        const QFont bold = hub->getThemeFont(0);
        QCOMPARE(bold.family(), QStringLiteral("Microsoft YaHei"));
        QCOMPARE(bold.pointSize(), 10);
        QCOMPARE(bold.weight(), int(QFont::Bold));
        QCOMPARE(hub->getThemeFont(1).weight(), int(QFont::Normal));
        QCOMPARE(hub->getThemeFont(1).pointSize(), 10);
        QCOMPARE(hub->getThemeFont(2).family(), QStringLiteral("Microsoft YaHei"));

        // With the flag on, fonts 0 and 1 are the bold and the normal face at 10 points; with it
        // off, both must equal font 2, which is kept here for the comparison.
        const QFont defaultFont = hub->getThemeFont(2);
        hub->setUseLocalFont(false);
        QCOMPARE(hub->getThemeFont(0), defaultFont);
        QCOMPARE(hub->getThemeFont(1), defaultFont);
        // Without this, the two comparisons above would also pass if the flag changed nothing and
        // the fonts had been equal all along.
        QVERIFY(hub->getThemeFont(0) != bold);
    }

    // The forms and style sheets name the family in English and in Chinese.
    void themeFamilyRendersWithAnInstalledFont_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("English name") << QStringLiteral("Microsoft YaHei");
        QTest::newRow("Chinese name") << QStringLiteral("微软雅黑");
    }
    void themeFamilyRendersWithAnInstalledFont()
    {
        QFETCH(QString, family);
        // Called for its effect alone: the hub has to exist before the family is looked up and its
        // substitutes are read.
        DDataManager::instance();
        // QFont would just repeat the family asked for; QFontInfo tells the one really used, which
        // must be among the installed families.
        const QFontInfo info(QFont(family, 10));
        QVERIFY2(QFontDatabase().families().contains(info.family()), qPrintable(info.family()));
        QCOMPARE(QFont::substitutes(family), QFont::substitutes(QStringLiteral("Microsoft YaHei")));
        // Two empty lists would satisfy the comparison above, so the list must also hold
        // something.
        QVERIFY(!QFont::substitutes(family).isEmpty());
    }
};

TOVREL_TEST_MAIN(TestThemes)
#include "tst_themes.moc"
