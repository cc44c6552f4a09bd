/*
 * Drives four kinds of small widgets and checks what a user would see: a battery gauge, a tab
 * button with its shadow effect, moving text and a radio button that shortens its caption. Gauge
 * and button tests set a state, render the widget into an image and compare pixels at fixed
 * coordinates, so those numbers depend on the size each test gives its widget. Moving-text tests
 * step the widget by hand and read the position of its label. Slots ending in _data supply the
 * rows for the test of the same name. Every test builds its own widgets, so no state passes from
 * one to the next.
 */
#include "eventsseen.h"
#include "testmain.h"
#include "ui/widgets/batteryitem.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/elidingradiobutton.h"
#include "ui/widgets/opaqueshadoweffect.h"
#include "ui/widgets/textmovewidget.h"
#include "widgettesthelpers.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QSet>
#include <QTimer>

namespace {
// grab() renders the widget whether or not it is on screen, so most tests need no show(). The
// fixed format matters where whole images are compared: QImage treats pictures of different
// formats as unequal even if they look alike.
QImage grabbed(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counting pixels instead of testing one spot suits icons and text, whose antialiased edges and
// exact shapes vary. Every caller shares the same last argument, so counts taken before and after
// a state change can be compared.
int countNear(const QImage &image, const QRect &area, const QColor &colour)
{
    return tovrel::test::countColour(image, area, colour, 40);
}

void sendEnter(QWidget &widget)
{
    tovrel::test::sendPointer(&widget, QEvent::Enter);
}

void sendLeave(QWidget &widget)
{
    tovrel::test::sendPointer(&widget, QEvent::Leave);
}

// Calls the step slot by name, so text moves without a running timer or a visible widget. A
// renamed slot still compiles and fails here at run time. QVERIFY returns from this helper alone:
// the failure is recorded, but the calling test runs on.
void tick(TextMoveWidget &widget)
{
    QVERIFY(QMetaObject::invokeMethod(&widget, "updatePos"));
}

// The text is a QLabel child that the widget shifts, so its x, relative to the widget, is the
// scroll position; it is negative once the text has left the left edge.
int labelX(TextMoveWidget &widget)
{
    return widget.findChild<QLabel *>()->x();
}

const QColor kBatteryOutline(136, 205, 12);
const QColor kIconGrey(205, 205, 205);
const QColor kIconOrange(255, 143, 31);
} // namespace

class TestSmallWidgets : public QObject
{
    Q_OBJECT
private slots:
    // The rows sit on both sides of each colour change: 25 and 26, then 50 and 51. The widths
    // match level * 25 / 100 with the fraction dropped: 3 gives 0.75 and so 0, 26 gives 6.5 and so
    // 6, 51 gives 12.75 and so 12.
    void batteryBandsAndFill_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<int>("fillWidth");
        QTest::newRow("empty") << 0 << QColor(255, 60, 0) << 0;
        QTest::newRow("3 %") << 3 << QColor(255, 60, 0) << 0;
        QTest::newRow("25 %") << 25 << QColor(255, 60, 0) << 6;
        QTest::newRow("26 %") << 26 << QColor(200, 140, 0) << 6;
        QTest::newRow("50 %") << 50 << QColor(200, 140, 0) << 12;
        QTest::newRow("51 %") << 51 << QColor(100, 150, 100) << 12;
        QTest::newRow("full") << 100 << QColor(100, 150, 100) << 25;
        // A level below zero belongs to no low band: it takes the normal green and has no width.
        QTest::newRow("negative") << -1 << QColor(100, 150, 100) << 0;
    }

    void batteryBandsAndFill()
    {
        QFETCH(int, level);
        QFETCH(QColor, fill);
        QFETCH(int, fillWidth);
        BatteryItem battery;
        battery.resize(32, 16);
        battery.setText(QStringLiteral("never painted"));
        battery.setLevel(level);
        const QImage image = grabbed(battery);

        QCOMPARE(image.pixelColor(0, 8), kBatteryOutline);
        QCOMPARE(image.pixelColor(29, 3), kBatteryOutline);
        QCOMPARE(image.pixelColor(30, 7), kBatteryOutline); // terminal nub
        // At width 0 there is no fill to look for, and the inclusive loop would still demand one
        // pixel of it at x 2.
        if (fillWidth > 0) {
            // The fill's top edge runs from x 2 to 2 + fill width; the percentage stays below it.
            for (int x = 2; x <= 2 + fillWidth; ++x)
                QCOMPARE(image.pixelColor(x, 2), fill);
        }
        // Pins the right end of the fill. For 25 % the loop covers x 2 to 8 and this looks at x 9;
        // for a full gauge it covers 2 to 27 and this looks at 28.
        QVERIFY(image.pixelColor(2 + fillWidth + 1, 2) != fill);
        QVERIFY(countNear(image, QRect(3, 3, 24, 10), QColor(235, 245, 245)) > 0); // the percentage
    }

    // While the gauge animates charging, its level is a counter: no percentage, and the fill keeps the
    // normal green whatever the counter's band.
    void batteryWithoutPercentage()
    {
        BatteryItem battery;
        battery.resize(32, 16);
        battery.setLevel(12);
        QCOMPARE(battery.percentText(), QStringLiteral("12%"));
        battery.setPercentVisible(false);
        QCOMPARE(battery.percentText(), QString());
        // Changing the level while the percentage is hidden must not bring the text back, yet the
        // new value has to be there once it is shown again, as the later "20%" checks.
        battery.setLevel(20);
        // Right of the 5-pixel fill only the background shows where the percentage would stand.
        const QRect textArea(9, 3, 17, 10);
        // Counts the distinct colours in the area: one means bare background, more means glyphs
        // were drawn. This needs no knowledge of the text colour or font. QRect's right() and
        // bottom() are the last pixels inside, hence the <= in both loops.
        const auto colours = [&battery, textArea] {
            const QImage image = grabbed(battery);
            QSet<QRgb> seen;
            for (int y = textArea.top(); y <= textArea.bottom(); ++y)
                for (int x = textArea.left(); x <= textArea.right(); ++x)
                    seen.insert(image.pixel(x, y));
            return seen.size();
        };
        QCOMPARE(colours(), 1);
        // Level 20 lies in the lowest band, so green here proves that the band is ignored while
        // the percentage is hidden. The last check of this test sees the band colour return.
        QCOMPARE(grabbed(battery).pixelColor(2, 2), QColor(100, 150, 100));
        battery.setPercentVisible(true);
        QCOMPARE(battery.percentText(), QStringLiteral("20%"));
        QVERIFY(colours() > 1);
        QCOMPARE(grabbed(battery).pixelColor(2, 2), QColor(255, 60, 0));
    }

    // A disabled tab fades its icon and caption and takes no hover look; marked, it keeps its background.
    void disabledTabLooksDisabled()
    {
        CustomButton button;
        button.resize(200, 40);
        button.setIconAndText(QStringLiteral(":/images/device/defaultDef.png"), QStringLiteral("Lighting"));
        const QRect icon(10, 8, 16, 16);
        const QRect caption(30, 8, 100, 16);
        // A spot in the lower left, outside both the icon and the caption areas, so it shows the
        // plain face of the button.
        const QPoint background(5, 35);
        const QImage enabled = grabbed(button);
        button.setEnabled(false);
        const QImage disabled = grabbed(button);
        QCOMPARE(disabled.pixelColor(background), QColor(42, 42, 65));
        QVERIFY(countNear(enabled, icon, kIconGrey) > 40);
        QCOMPARE(countNear(disabled, icon, kIconGrey), 0);
        QVERIFY(countNear(enabled, caption, QColor(205, 205, 205)) > 10);
        QCOMPARE(countNear(disabled, caption, QColor(205, 205, 205)), 0);
        // The event is sent straight to the widget, so it arrives although the button is disabled.
        // Comparing the whole image catches any hover change, not just one in the background.
        sendEnter(button);
        QCOMPARE(grabbed(button), disabled);

        // Selection made while disabled changes the background but must not light the icon.
        // Enabling afterwards has to bring the orange icon without a second setSelected call.
        button.setSelected(true);
        QCOMPARE(grabbed(button).pixelColor(background), QColor(52, 52, 86));
        QCOMPARE(countNear(grabbed(button), icon, kIconOrange), 0);
        button.setEnabled(true);
        QVERIFY(countNear(grabbed(button), icon, kIconOrange) > 40);
    }

    // The three characters before the first dot become "Sel"; with no dot, or fewer than three
    // characters before it, the path comes back unchanged. In "keyDef.v2.png" the first dot
    // follows "Def", giving "keySel.v2.png"; counting from the last dot would replace ".v2"
    // instead.
    void selectedIconPath_data()
    {
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("selected");
        QTest::newRow("resource") << ":/images/device/defaultDef.png"
                                  << ":/images/device/defaultSel.png";
        QTest::newRow("exactly three before the dot") << "Def.png"
                                                      << "Sel.png";
        QTest::newRow("no dot") << ":/images/device/default"
                                << ":/images/device/default";
        QTest::newRow("two before the dot") << "ab.png"
                                            << "ab.png";
        QTest::newRow("first dot counts") << "keyDef.v2.png"
                                          << "keySel.v2.png";
    }

    void selectedIconPath()
    {
        QFETCH(QString, normal);
        QFETCH(QString, selected);
        QCOMPARE(CustomButton::selectedIconPath(normal), selected);
    }

    // Walks one button through normal, selected, hovered while selected, normal again, hovered and
    // left. Each icon check pairs the expected colour with the absence of the other, so a picture
    // drawn over the old one would fail too.
    void buttonIconAndBackgroundFollowTheState()
    {
        CustomButton button;
        button.resize(200, 40);
        button.setIconAndText(QStringLiteral(":/images/device/defaultDef.png"), QStringLiteral("Lighting"));
        const QRect icon(10, 8, 16, 16);
        const QPoint background(5, 35);

        QImage image = grabbed(button);
        QVERIFY(countNear(image, icon, kIconGrey) > 40);
        QCOMPARE(countNear(image, icon, kIconOrange), 0);
        QCOMPARE(image.pixelColor(background), QColor(42, 42, 65));

        button.setSelected(true);
        image = grabbed(button);
        QVERIFY(countNear(image, icon, kIconOrange) > 40);
        QCOMPARE(countNear(image, icon, kIconGrey), 0);
        QCOMPARE(image.pixelColor(background), QColor(52, 52, 86));

        sendEnter(button); // hovering the current tab changes nothing
        QCOMPARE(grabbed(button), image);

        button.setSelected(false);
        image = grabbed(button);
        QVERIFY(countNear(image, icon, kIconGrey) > 40);
        // The earlier Enter came while the tab was selected and had no visible effect, so a new
        // one is sent now that the hover background applies.
        sendEnter(button);
        QCOMPARE(grabbed(button).pixelColor(background), QColor(37, 37, 60));
        sendLeave(button);
        QCOMPARE(grabbed(button).pixelColor(background), QColor(42, 42, 65));
    }

    void hoverGrowsTheShadowOnlyOnOtherTabs()
    {
        CustomButton button;
        // The button installs its own effect on construction, before any theme is set. The pointer
        // stays valid through the test because the effect is not replaced, so each check reads the
        // live blur.
        auto *shadow = qobject_cast<OpaqueShadowEffect *>(button.graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->blurRadius(), 6.0);
        QCOMPARE(shadow->offset(), QPointF(2, 2));
        QCOMPARE(shadow->color(), QColor(76, 76, 96));

        button.setSelected(true);
        sendEnter(button);
        QCOMPARE(shadow->blurRadius(), 6.0);

        button.setSelected(false);
        sendEnter(button);
        // Read before the event loop runs again, so this sees the start of the growth. The wait
        // below lets the animation run on to 10.
        QVERIFY(shadow->blurRadius() < 6.0); // restarts from 0
        QTRY_COMPARE_WITH_TIMEOUT(shadow->blurRadius(), 10.0, 5000);
        sendLeave(button);
        QCOMPARE(shadow->blurRadius(), 10.0); // keeps what it reached

        CustomButtonTheme theme{};
        theme.shadowColor = QColor(1, 2, 3);
        button.setThemeColors(theme);
        QCOMPARE(shadow->color(), QColor(1, 2, 3));
    }

    // The kept shadow of a tab button is what Qt's own effect draws, at every blur the hover look passes
    // through, over the button's neighbours too; a button that is not opaque keeps Qt's drawing.
    void buttonShadowLooksAsQtDrawsIt_data()
    {
        // "kept" is whether the effect should regard the button as opaque. The blurs include 6,
        // the resting value, and 10, where the hover growth ends.
        QTest::addColumn<int>("blur");
        QTest::addColumn<int>("backgroundAlpha");
        QTest::addColumn<bool>("kept");
        for (int blur : {0, 3, 6, 10})
            QTest::addRow("blur %d", blur) << blur << 255 << true;
        QTest::newRow("see-through background") << 6 << 128 << false;
    }

    void buttonShadowLooksAsQtDrawsIt()
    {
        QFETCH(int, blur);
        QFETCH(int, backgroundAlpha);
        QFETCH(bool, kept);
        // Builds the same scene twice, differing in nothing but the effect on the upper button.
        // That button ends at y 59 and its neighbour starts at 66, so a wide blur with its offset
        // of 2 spills over the neighbour and the comparison covers that overlap.
        const auto picture = [&](bool ownEffect) {
            QWidget parent;
            parent.resize(260, 120);
            parent.setAutoFillBackground(true);
            QPalette palette = parent.palette();
            palette.setColor(QPalette::Window, QColor(30, 30, 40));
            parent.setPalette(palette);
            auto *button = new CustomButton(&parent);
            button->setGeometry(40, 30, 180, 30);
            CustomButtonTheme theme{QColor(52, 52, 86), QColor(37, 37, 60), QColor(42, 42, 65, backgroundAlpha),
                                    kIconGrey,          kIconOrange,       QColor(76, 76, 96),
                                    QColor(66, 66, 89), QStringLiteral("DejaVu Sans")};
            button->setThemeColors(theme);
            button->setIconAndText(QStringLiteral(":/images/customMadeDef.png"), QStringLiteral("Key Custom"));
            auto *below = new CustomButton(&parent);
            below->setGeometry(40, 66, 180, 30);
            below->setThemeColors(theme);
            auto *shadow = qobject_cast<OpaqueShadowEffect *>(button->graphicsEffect());
            shadow->setBlurRadius(blur);
            if (!ownEffect) {
                // setGraphicsEffect() deletes the effect it replaces, so colour, offset and blur
                // are copied first; "shadow" must not be used after that call.
                auto *qtShadow = new QGraphicsDropShadowEffect;
                qtShadow->setColor(shadow->color());
                qtShadow->setOffset(shadow->offset());
                qtShadow->setBlurRadius(shadow->blurRadius());
                button->setGraphicsEffect(qtShadow);
            }
            return grabbed(parent);
        };
        // Checks the opacity decision by itself. An opaque button taken for see-through would fall
        // back to Qt's drawing, and the pictures would then match without testing the kept shadow
        // at all.
        CustomButton probe;
        probe.setThemeColors({QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9, backgroundAlpha), {}, {}, {}, {}, {}});
        auto *effect = qobject_cast<OpaqueShadowEffect *>(probe.graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->isSourceOpaque(), kept);
        const QImage own = picture(true);
        const QImage qt = picture(false);
        QCOMPARE(own.size(), qt.size());
        // Qt's drawing of a see-through button goes through another rounding: one step per channel.
        int differing = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x)
                differing += !tovrel::test::sameColour(own.pixelColor(x, y), qt.pixelColor(x, y), 1);
        QCOMPARE(differing, 0);
    }

    // A step of a button's growing shadow repaints what the shadow covers: the button and the edges of its
    // neighbours, not the whole column of buttons around it; a fraction of a pixel repaints nothing.
    void shadowStepRepaintsOnlyItsArea_data()
    {
        QTest::addColumn<qreal>("blur");
        QTest::addColumn<QList<int>>("painted");
        // Button 3 covers y 118 to 147, button 2 ends at 111 and button 4 starts at 154. A blur of
        // 9 bridges those 6-pixel gaps, while buttons 1 and 5 lie more than 40 pixels away.
        QTest::newRow("a whole pixel") << 9.0 << QList<int>{2, 3, 4};
        // The step is from the resting blur of 6 to 6.3, less than a whole pixel.
        QTest::newRow("a fraction") << 6.3 << QList<int>{};
    }

    void shadowStepRepaintsOnlyItsArea()
    {
        QFETCH(qreal, blur);
        QFETCH(QList<int>, painted);
        QWidget column;
        column.resize(260, 300);
        QList<CustomButton *> buttons;
        for (int i = 0; i < 7; ++i) {
            buttons << new CustomButton(&column);
            buttons.last()->setGeometry(20, 10 + 36 * i, 210, 30);
        }
        auto *probe = new QWidget(&column); // far from every shadow
        probe->setGeometry(250, 290, 5, 5);
        QList<QObject *> watched;
        for (QWidget *widget : column.findChildren<QWidget *>())
            watched << widget;
        tovrel::test::EventsSeen seen(QEvent::Paint, watched);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        // The paints of the first showing must be over before the list is cleared, or they would
        // count as caused by the blur step.
        QTRY_VERIFY(seen.receivers.contains(probe));
        seen.receivers.clear();

        qobject_cast<OpaqueShadowEffect *>(buttons[3]->graphicsEffect())->setBlurRadius(blur);
        probe->update(); // the pass that paints it paints whatever the step asked for
        // Waiting for the probe gives the test a definite end even when no button should repaint;
        // an empty list alone could just mean that nothing had been painted yet.
        QTRY_VERIFY(seen.receivers.contains(probe));
        // Collected by index, so the result is in ascending order whatever order the paint events
        // came in.
        QList<int> buttonsPainted;
        for (int i = 0; i < buttons.size(); ++i)
            if (seen.receivers.contains(buttons[i]))
                buttonsPainted << i;
        QCOMPARE(buttonsPainted, painted);
    }

    void buttonThemeColours()
    {
        CustomButton button;
        button.resize(200, 40);
        button.setThemeColors({QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9), QColor(10, 11, 12),
                               QColor(13, 14, 15), QColor(16, 17, 18), QColor(200, 0, 0),
                               QStringLiteral("DejaVu Sans")});
        QImage image = grabbed(button);
        QCOMPARE(image.pixelColor(5, 35), QColor(7, 8, 9));
        // The frame is mixed with the background, so its colour is checked by range. Half coverage
        // of (200, 0, 0) over (7, 8, 9) gives about (103, 4, 4), while background alone would have
        // a red of 7.
        const QColor frame = image.pixelColor(0, 20); // the antialiased 1 px frame
        QVERIFY(frame.red() > 80 && frame.green() < 10 && frame.blue() < 10);
        button.setSelected(true);
        QCOMPARE(grabbed(button).pixelColor(5, 35), QColor(1, 2, 3));
    }

    // The checks follow each call without a turn of the event loop, so the timer has to start and
    // stop inside the call itself. The cases cover visibility, hovering, text that fits and the
    // move style.
    void timerRunsOnlyWhileTextMovesOnScreen()
    {
        TextMoveWidget widget;
        widget.resize(100, 30);
        widget.setTextFont(QStringLiteral("DejaVu Sans"), 10);
        const auto *timer = widget.findChild<QTimer *>();
        QVERIFY(timer);
        widget.setText(QStringLiteral("Firmware 1.2.3 is ready to install on your keyboard"));
        QVERIFY(!timer->isActive()); // not shown yet
        widget.show();
        QVERIFY(timer->isActive());
        widget.setMouseHoverStop(true);
        tovrel::test::sendPointer(&widget, QEvent::Enter);
        QVERIFY(!timer->isActive());
        tovrel::test::sendPointer(&widget, QEvent::Leave);
        QVERIFY(timer->isActive());
        // Text that fits needs no swinging in the default style: the timer stops and the label
        // goes back to the left edge instead of staying where it was.
        widget.setText(QStringLiteral("Fits"));
        QVERIFY(!timer->isActive());
        QCOMPARE(labelX(widget), 0);
        widget.setMoveStyle(TextMoveWidget::MoveLeft);
        QVERIFY(timer->isActive()); // running text always moves
        widget.hide();
        QVERIFY(!timer->isActive());
    }

    void wideTextSwingsBetweenTheEdges()
    {
        TextMoveWidget widget;
        widget.resize(100, 30);
        widget.setTextFont(QStringLiteral("DejaVu Sans"), 10);
        const QString text = QStringLiteral("Firmware 1.2.3 is ready to install on your keyboard");
        widget.setText(text);
        const int textWidth = widget.fontMetrics().horizontalAdvance(text);
        QVERIFY(textWidth > widget.width());
        // The text turns 10 pixels after its end has come into view. A text 320 wide in this
        // widget of 100 turns at 100 - 320 - 10 = -230.
        const int leftTurn = widget.width() - textWidth - 10;

        QList<int> xs;
        // 200 steps of 2 pixels suffice for one full swing: 5 steps reach the right turn at 10,
        // and the other 195 can go as far left as -380.
        for (int i = 0; i < 200; ++i) {
            tick(widget);
            xs.append(labelX(widget));
        }
        QCOMPARE(xs.mid(0, 6), (QList<int>{2, 4, 6, 8, 10, 8}));
        const int lowest = *std::min_element(xs.begin(), xs.end());
        // Positions are even, so an odd turning point is overshot by one: with -231 the lowest x
        // is -232. Two or more pixels beyond would mean a late turn.
        QVERIFY(lowest <= leftTurn && lowest > leftTurn - 2);
        QCOMPARE(*std::max_element(xs.begin(), xs.end()), 10);
        // Equal steps throughout mean that the text neither pauses nor jumps where it turns.
        for (int i = 1; i < xs.size(); ++i)
            QCOMPARE(qAbs(xs.at(i) - xs.at(i - 1)), 2);
        QCOMPARE(widget.findChild<QLabel *>()->width(), textWidth);
    }

    void narrowTextBouncesInside()
    {
        TextMoveWidget widget;
        widget.resize(200, 30);
        widget.setText(QStringLiteral("Ready"));
        const int textWidth = widget.fontMetrics().horizontalAdvance(QStringLiteral("Ready"));
        QList<int> xs;
        for (int i = 0; i < 300; ++i) {
            tick(widget);
            xs.append(labelX(widget));
        }
        QCOMPARE(*std::min_element(xs.begin(), xs.end()), 0);
        const int highest = *std::max_element(xs.begin(), xs.end());
        // The turn comes with the first step that takes the text past the right edge. A text 40
        // wide in 200 still fits at x 160 and turns at 162, where 162 + 40 = 202 is the most
        // allowed.
        QVERIFY(highest + textWidth > widget.width() && highest + textWidth <= widget.width() + 2);
    }

    void wrappingStylesRunThrough_data()
    {
        // The style numbers are cast to TextMoveWidget::MoveStyle, so renumbering that enum breaks
        // these rows. The direction is the sign of each step.
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("direction");
        QTest::newRow("rightwards") << 1 << 1;
        QTest::newRow("leftwards") << 2 << -1;
    }

    void wrappingStylesRunThrough()
    {
        QFETCH(int, style);
        QFETCH(int, direction);
        TextMoveWidget widget;
        widget.resize(120, 30);
        widget.setMoveStyle(static_cast<TextMoveWidget::MoveStyle>(style));
        widget.setText(QStringLiteral("News"));
        const int textWidth = widget.fontMetrics().horizontalAdvance(QStringLiteral("News"));
        int wraps = 0;
        // One step is taken before the first position is noted, so the starting place is not
        // mistaken for a wrap.
        tick(widget);
        int previous = labelX(widget);
        for (int i = 0; i < 300; ++i) {
            tick(widget);
            const int x = labelX(widget);
            // Any change other than a plain step of 2 in the row's direction counts as a jump to
            // the other side.
            if (x - previous != 2 * direction)
                ++wraps;
            if (wraps > 0) // from the first wrap on the text runs between the edges
                QVERIFY2(x >= -textWidth - 2 && x <= widget.width() + 2, qPrintable(QString::number(x)));
            previous = x;
        }
        // 300 steps cover 600 pixels. With a text 35 wide, one lap is about 120 + 35 = 155 pixels,
        // so at least two wraps fit in.
        QVERIFY(wraps >= 2);
    }

    void hoverStopFreezesAndUnderlines()
    {
        TextMoveWidget widget;
        widget.resize(200, 30);
        widget.setTextFont(QStringLiteral("DejaVu Sans"), 10);
        widget.setText(QStringLiteral("Ready"));
        widget.setMouseHoverStop(true);
        auto *label = widget.findChild<QLabel *>();
        tick(widget);
        tick(widget);
        const int frozenAt = labelX(widget);

        sendEnter(widget);
        // The step slot is called directly here, so an unchanged x shows that the step itself
        // holds still while hovered; a stopped timer would not be enough.
        tick(widget);
        tick(widget);
        QCOMPARE(labelX(widget), frozenAt);
        QVERIFY(label->font().underline());
        QCOMPARE(widget.cursor().shape(), Qt::PointingHandCursor);

        sendLeave(widget);
        QVERIFY(!label->font().underline());
        QCOMPARE(widget.cursor().shape(), Qt::ArrowCursor);
        tick(widget);
        // Movement resumes from the frozen place in the same direction, not from the start.
        QCOMPARE(labelX(widget), frozenAt + 2);
    }

    void textMovesOnItsOwnTimer()
    {
        TextMoveWidget widget;
        widget.resize(60, 30);
        widget.setText(QStringLiteral("Ready to install on your keyboard"));
        widget.show();
        // No manual steps here: the widget's own timer has to fire while the wait runs the event
        // loop. An x of 6 takes three steps of 2, so a single timeout is not enough.
        QTRY_VERIFY_WITH_TIMEOUT(labelX(widget) >= 6, 5000);
    }

    // A caption longer than the room ends in an ellipsis with the whole caption as tool tip; given room
    // again (a wider window, a shorter translation) it shows whole and the tip goes.
    void radioCaptionElidesWithWholeTextAsTip()
    {
        const QString caption = QStringLiteral("Заблокировать компьютер");
        const QString shortCaption = QStringLiteral("Copy");
        ElidingRadioButton button;
        button.setFullText(shortCaption);
        const QSize shortRoom = button.sizeHint();
        button.resize(shortRoom);
        // Qt holds back the resize event of a hidden widget until it is shown, so the button must
        // be visible for the later resize() calls to act at once.
        button.show();
        button.setFullText(caption);
        // The minimum hint must be smaller than this room, or a layout would refuse to squeeze the
        // button far enough to shorten the caption.
        QVERIFY(button.minimumSizeHint().width() < shortRoom.width());
        QVERIFY(button.text().endsWith(QChar(0x2026)));
        QCOMPARE(button.toolTip(), caption);
        QCOMPARE(button.fullText(), caption);

        // The size hint has to be that of the whole caption even while a shortened one is
        // displayed; otherwise the button could not grow back to full text.
        button.resize(button.sizeHint());
        QCOMPARE(button.text(), caption);
        QVERIFY(button.toolTip().isEmpty());

        button.resize(shortRoom);
        QCOMPARE(button.toolTip(), caption);
        // A shorter caption must drop the ellipsis and the tip by itself, with no resize to
        // trigger it.
        button.setFullText(shortCaption);
        QCOMPARE(button.text(), shortCaption);
        QVERIFY(button.toolTip().isEmpty());
    }
};

TOVREL_TEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
