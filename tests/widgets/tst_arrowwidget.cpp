/*
 * Checks a balloon pop-up from the outside: its painted shape, its layout and size, its colours in
 * each theme, and the events that end it. The shape and colour tests grab the pop-up into an image
 * without showing it and sample single pixels, while the closing tests send events straight to the
 * pop-up, the page or the application and count the hide signals. Tests with a table pair a slot
 * with its _data slot, which Qt Test runs first to supply the rows. Themes are loaded into a
 * shared data manager and stay loaded afterwards, so a test that depends on theme colours has to
 * load its own.
 */
#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "testmain.h"
#include "ui/widgets/arrowwidget.h"
#include "widgettesthelpers.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>

// QTest::addColumn and QFETCH carry their values through the meta-type system, so the column types
// used below must be known to it.
Q_DECLARE_METATYPE(QList<QPoint>)
Q_DECLARE_METATYPE(QMargins)

namespace {
const QColor kFill(200, 30, 30);

// Renders a pop-up that is never shown. The sample points used on the result are widget
// coordinates, so they hit the intended pixels only at a device pixel ratio of 1.
QImage paintedPopup(int direction, QSize size, int offset)
{
    ArrowWidget popup(direction);
    popup.setPopupSize(size.width(), size.height());
    popup.setArrowOffset(offset);
    popup.setFillColor(kFill.red(), kFill.green(), kFill.blue());
    return popup.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool isFill(const QColor &colour)
{
    return tovrel::test::sameColour(colour, kFill, 2);
}

// The name includes the alpha, so a failure message tells a transparent pixel from a black one.
QString describe(const QImage &image, const QPoint &point)
{
    return QStringLiteral("(%1, %2) is %3")
        .arg(point.x())
        .arg(point.y())
        .arg(image.pixelColor(point).name(QColor::HexArgb));
}
} // namespace

class TestArrowWidget : public QObject
{
    Q_OBJECT
private slots:
    void windowSetUp()
    {
        ArrowWidget popup(0);
        QVERIFY(popup.isHidden());
        QCOMPARE(popup.windowType(), Qt::ToolTip);
        QVERIFY(popup.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(popup.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(popup.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(popup.windowOpacity(), 1.0);
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(popup.graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->blurRadius(), 15.0);
        QCOMPARE(shadow->offset(), QPointF(0, 0));
        QCOMPARE(shadow->color(), QColor(Qt::gray));
        popup.setPopupSize(230, 70);
        QCOMPARE(popup.size(), QSize(230, 70));
        QCOMPARE(popup.minimumSize(), popup.maximumSize());
    }

    // The body lies 15 pixels inside the widget, and the apex is at the offset plus 7: 30 gives x
    // = 37, 123 gives x = 130. An upward arrow takes the 10 rows from 15 to 25 off the body's top;
    // a downward one uses the 15 rows of the bottom margin. The empty points lie beside the arrow,
    // in the strip it stands in, and just outside the body.
    void shapeOfBodyAndArrow_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QList<QPoint>>("filled");
        QTest::addColumn<QList<QPoint>>("empty");

        // Up: apex at (37, 15), body (15, 25)-(215, 55).
        QTest::newRow("up 230x70 at 30")
            << 0 << QSize(230, 70) << 30
            << QList<QPoint>{{37, 20}, {37, 24}, {33, 26}, {42, 26}, {20, 30}, {210, 50}, {120, 40}}
            << QList<QPoint>{{37, 12}, {30, 18}, {45, 18}, {100, 22}, {100, 57}, {217, 40}, {13, 40}};
        // Down: apex touching the bottom edge at (130, 120), body (15, 15)-(245, 105).
        QTest::newRow("down 260x120 at 123")
            << 1 << QSize(260, 120) << 123
            << QList<QPoint>{{130, 107}, {130, 112}, {20, 20}, {240, 100}, {126, 104}}
            << QList<QPoint>{{118, 112}, {142, 112}, {100, 110}, {100, 12}, {248, 60}, {130, 13}};
        // Direction 2 draws no arrow, so the body is (15, 15)-(185, 85). The empty points at x =
        // 57 are where an apex for offset 50 would stand, above and below the body.
        QTest::newRow("no arrow") << 2 << QSize(200, 100) << 50 << QList<QPoint>{{20, 20}, {180, 80}}
                                  << QList<QPoint>{{57, 12}, {57, 90}, {57, 97}, {190, 50}};
    }

    void shapeOfBodyAndArrow()
    {
        QFETCH(int, direction);
        QFETCH(QSize, size);
        QFETCH(int, offset);
        QFETCH(QList<QPoint>, filled);
        QFETCH(QList<QPoint>, empty);
        const QImage image = paintedPopup(direction, size, offset);
        for (const QPoint &point : filled)
            QVERIFY2(isFill(image.pixelColor(point)), qPrintable(describe(image, point)));
        for (const QPoint &point : empty)
            QVERIFY2(!isFill(image.pixelColor(point)), qPrintable(describe(image, point)));
    }

    // The bounds join body and arrow. Up: 230 - 30 = 200 wide and 70 - 30 = 40 high, because the
    // arrow is taken out of the body's share. Down: 120 - 15 = 105 high, because the arrow reaches
    // the bottom edge of the widget.
    void outlineBounds_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QRectF>("bounds");
        QTest::newRow("up") << 0 << QSize(230, 70) << 30 << QRectF(15, 15, 200, 40);
        QTest::newRow("down") << 1 << QSize(260, 120) << 123 << QRectF(15, 15, 230, 105);
        QTest::newRow("none") << 7 << QSize(200, 100) << 50 << QRectF(15, 15, 170, 70);
    }

    void outlineBounds()
    {
        QFETCH(int, direction);
        QFETCH(QSize, size);
        QFETCH(int, offset);
        QFETCH(QRectF, bounds);
        QCOMPARE(ArrowWidget::outline(direction, size, offset).boundingRect(), bounds);
    }

    // The arrow goes where it is asked to point, but never onto the body's rounded corners or past them.
    void pointArrowAtKeepsToTheStraightEdge_data()
    {
        // x is the wanted apex in widget coordinates, and the offset is x - 7 while that is
        // allowed: 127 gives 120. At width 167 the offset is held between 20 and 132, so x = 3
        // (-4) ends at 20 and x = 200 (193) at 132. At width 40 the body is only 10 wide and no
        // range is left; the lower limit then wins.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("offset");
        QTest::newRow("free") << 167 << 127 << 120;
        QTest::newRow("first place") << 167 << 27 << 20;
        QTest::newRow("left of the body") << 167 << 3 << 20;
        QTest::newRow("last place") << 167 << 139 << 132;
        QTest::newRow("right of the body") << 167 << 200 << 132;
        QTest::newRow("too narrow for an arrow") << 40 << 20 << 20;
    }

    void pointArrowAtKeepsToTheStraightEdge()
    {
        QFETCH(int, width);
        QFETCH(int, x);
        QFETCH(int, offset);
        ArrowWidget popup(ArrowWidget::ArrowDown);
        // The size comes first, since the last allowed place depends on the width.
        popup.setPopupSize(width, 180);
        popup.pointArrowAt(x);
        QCOMPARE(popup.arrowOffset(), offset);
    }

    void contentSitsOnTheBody_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QMargins>("margins");
        // Only the upward arrow enlarges a margin, 15 + 10 = 25 at the top. The downward one fits
        // into the ordinary bottom margin, so its row equals the one without an arrow.
        QTest::newRow("up") << 0 << QMargins(15, 25, 15, 15);
        QTest::newRow("down") << 1 << QMargins(15, 15, 15, 15);
        QTest::newRow("none") << 3 << QMargins(15, 15, 15, 15);
    }

    void contentSitsOnTheBody()
    {
        QFETCH(int, direction);
        QFETCH(QMargins, margins);
        ArrowWidget popup(direction);
        popup.setPopupSize(260, 120);
        // Created without a parent: setContentWidget makes the pop-up its parent, as checked at
        // the end, and the pop-up then deletes it.
        auto *content = new QWidget;
        content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        popup.setContentWidget(content);
        QCOMPARE(popup.layout()->contentsMargins(), margins);
        QCOMPARE(popup.layout()->spacing(), 0);
        // The pop-up is never shown, so the layout has to be made to place the content now. With
        // the arrow up, 260x120 leaves the content at (15, 25), 230 wide and 80 high.
        popup.layout()->activate();
        QCOMPARE(content->geometry(), QRect(QPoint(0, 0), popup.size()).marginsRemoved(margins));
        QCOMPARE(content->parentWidget(), &popup);
    }

    // A balloon is as tall as its text at the width the host gives it, whatever height the host guessed: a
    // long text (a longer translation) is never cut at the bottom, a short one leaves no empty band, and the
    // arrow's tip stays where the host put it. A text taller than the screen scrolls.
    void heightFollowsTheText_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("guessedHeight");
        QTest::addColumn<int>("lines");
        QTest::newRow("long text, arrow down") << int(ArrowWidget::ArrowDown) << 60 << 12;
        QTest::newRow("long text, arrow up") << int(ArrowWidget::ArrowUp) << 60 << 12;
        QTest::newRow("short text, arrow down") << int(ArrowWidget::ArrowDown) << 320 << 2;
        QTest::newRow("short text, arrow up") << int(ArrowWidget::ArrowUp) << 320 << 2;
        QTest::newRow("taller than the screen") << int(ArrowWidget::ArrowDown) << 60 << 400;
    }
    // The host's guess still fixes the tip. With the arrow down, y = 600 and a guess of 60, the
    // bottom edge must stay at 660, so a taller balloon has to move its top upwards; with the
    // arrow up the top stays at 600 and the balloon grows or shrinks at the bottom.
    void heightFollowsTheText()
    {
        QFETCH(int, direction);
        QFETCH(int, guessedHeight);
        QFETCH(int, lines);
        ArrowWidget popup(direction);
        popup.setPopupSize(300, guessedHeight);
        auto *text = new QLabel(
            QStringLiteral("A line of explanation that wraps once it meets the edge.\n").repeated(lines));
        text->setWordWrap(true);
        popup.setContentWidget(text);
        const QPoint hostPlace(100, 600);
        popup.move(hostPlace);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        const int screenHeight = popup.screen()->availableGeometry().height();
        // Includes the layout's margins, so it can be compared with the height of the whole
        // pop-up.
        const int need = popup.layout()->totalHeightForWidth(300);
        QCOMPARE(popup.width(), 300);
        // Separates the 400-line row, which must be capped at the screen, from the rows that must
        // fit their text exactly.
        if (lines < 100) {
            QCOMPARE(popup.height(), need);
            QVERIFY(text->height() >= text->heightForWidth(text->width()));
        } else {
            QCOMPARE(popup.height(), screenHeight);
            // A widget inside a scroll area is a child of the viewport, so the scroll area is the
            // text's grandparent.
            QVERIFY(text->parentWidget() && text->parentWidget()->parentWidget() &&
                    qobject_cast<QScrollArea *>(text->parentWidget()->parentWidget()));
        }
        // The tip: the bottom edge for an arrow pointing down, the top edge for one pointing up.
        const int tip = direction == ArrowWidget::ArrowDown ? popup.y() + popup.height() : popup.y();
        // Checked for the scrolling row too: capping the height must not move the tip either.
        QCOMPARE(tip, direction == ArrowWidget::ArrowDown ? hostPlace.y() + guessedHeight : hostPlace.y());
    }

    void fillFollowsTheTheme_data()
    {
        QTest::addColumn<int>("theme");
        for (int theme = 0; theme < 5; ++theme)
            QTest::addRow("theme %d", theme) << theme;
    }

    void fillFollowsTheTheme()
    {
        QFETCH(int, theme);
        DDataManager::instance()->loadTheme(theme);
        const QStringList parts =
            DDataManager::instance()->getThemeColorInfo().AllBgColor.split(QLatin1Char(','));
        // The colour is stored as "r,g,b" text. A part that is not a number becomes 0, so the
        // check against black below catches a colour that could not be read at all.
        QCOMPARE(parts.size(), 3);
        const QColor expected(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt());
        QVERIFY(expected != QColor(Qt::black));

        // No setFillColor here: the fill must come from the loaded theme. The sampled point (50,
        // 40) is the middle of the body.
        ArrowWidget popup(1);
        popup.setPopupSize(100, 80);
        const QImage image = popup.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.pixelColor(50, 40), expected);
    }

    // In every theme the balloon is opaque and has an edge that shows against its own fill, which is the
    // colour of most pages around it: its text never seems to float over what lies beneath.
    void balloonHasAVisibleEdge_data() { fillFollowsTheTheme_data(); }
    void balloonHasAVisibleEdge()
    {
        QFETCH(int, theme);
        DDataManager::instance()->loadTheme(theme);
        ArrowWidget popup(1);
        popup.setPopupSize(200, 100);
        popup.setArrowOffset(60);
        QCOMPARE(popup.windowOpacity(), 1.0);
        const QImage image = popup.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QColor fill = image.pixelColor(100, 50);
        QCOMPARE(fill.alpha(), 255);
        // The outermost body pixels of a 200x100 pop-up: columns 15 and 184, rows 15 and 84. The
        // bottom is sampled at x = 40 to stay clear of the arrow, whose apex is at 60 + 7 = 67.
        for (const QPoint &edge : {QPoint(15, 50), QPoint(184, 50), QPoint(100, 15), QPoint(40, 84)}) {
            const QColor pixel = image.pixelColor(edge);
            QVERIFY2(pixel.alpha() == 255 && DThemeColor::contrast(pixel, fill) >= 1.8,
                     qPrintable(describe(image, edge) + QStringLiteral(" on ") + fill.name()));
        }
    }

    void deactivationHidesOnce()
    {
        ArrowWidget popup(0);
        popup.setPopupSize(230, 70);
        popup.show();
        QSignalSpy hidden(&popup, &ArrowWidget::sigArrowWidgetHide);

        // An activation event, despite the variable's name: it must leave the pop-up open.
        QEvent focusOut(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&popup, &focusOut);
        QVERIFY(popup.isVisible());

        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&popup, &deactivate);
        QVERIFY(!popup.isVisible());
        QCOMPARE(hidden.count(), 1);

        // The pop-up is already hidden, so a second deactivation must not report another hide; a
        // host may count on one signal for each showing.
        QEvent again(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&popup, &again);
        QCOMPARE(hidden.count(), 1);
    }

    void pressElsewhereHidesAndStillArrives()
    {
        QWidget page;
        page.resize(300, 200);
        page.show();
        // The pop-up is on the stack and has a parent, so it must be declared after the page: it
        // is then destroyed first, and the page never deletes it. The same holds for the menu and
        // the content below.
        ArrowWidget popup(1, &page);
        popup.setPopupSize(260, 120);
        auto *content = new QWidget;
        popup.setContentWidget(content);
        popup.show();
        QSignalSpy hidden(&popup, &ArrowWidget::sigArrowWidgetHide);

        QTest::mousePress(content, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(popup.isVisible());
        // The menu is a window of its own, but its parent chain leads to the pop-up, so a press in
        // it counts as inside.
        QWidget menu(content, Qt::Popup); // a window the content opens
        menu.resize(50, 50);
        menu.show();
        QTest::mousePress(&menu, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        menu.hide();
        QVERIFY(popup.isVisible());
        QCOMPARE(hidden.count(), 0);

        // The page is the pop-up's parent, yet a press on it counts as elsewhere.
        QTest::mousePress(&page, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QVERIFY(!popup.isVisible());
        QCOMPARE(hidden.count(), 1);

        // Hidden, it no longer watches the application.
        QTest::mousePress(&page, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        QCOMPARE(hidden.count(), 1);
        // Showing it again must start the watch anew, so the next press outside brings the count
        // to 2.
        popup.show();
        QTest::mousePress(&page, Qt::LeftButton, Qt::NoModifier, QPoint(70, 70));
        QCOMPARE(hidden.count(), 2);
    }

    void programLosingTheFocusHides()
    {
        ArrowWidget popup(0);
        popup.setPopupSize(230, 70);
        popup.show();
        QSignalSpy hidden(&popup, &ArrowWidget::sigArrowWidgetHide);
        QApplicationStateChangeEvent active(Qt::ApplicationActive);
        // Sent to the application object, not to the pop-up, which has to notice the change from
        // there.
        QCoreApplication::sendEvent(qApp, &active);
        QVERIFY(popup.isVisible());
        QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
        QCoreApplication::sendEvent(qApp, &inactive);
        QVERIFY(!popup.isVisible());
        QCOMPARE(hidden.count(), 1);
    }

    // The signal stands for the pop-up ending itself. A host that calls hide() gets none, not even
    // from a deactivation that arrives afterwards.
    void hostHideIsNotReported()
    {
        ArrowWidget popup(0);
        popup.show();
        QSignalSpy hidden(&popup, &ArrowWidget::sigArrowWidgetHide);
        popup.hide();
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&popup, &deactivate);
        QCOMPARE(hidden.count(), 0);
    }

    void pointerEnterAndLeave()
    {
        ArrowWidget popup(0);
        QSignalSpy entered(&popup, &ArrowWidget::sigArrowWidgetMouseEnter);
        QSignalSpy left(&popup, &ArrowWidget::sigArrowWidgetMouseLeave);
        tovrel::test::sendPointer(&popup, QEvent::Enter);
        tovrel::test::sendPointer(&popup, QEvent::Leave);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 1);
    }
};

TOVREL_TEST_MAIN(TestArrowWidget)
#include "tst_arrowwidget.moc"
