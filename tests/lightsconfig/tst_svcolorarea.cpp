// The colour area on a real X display: the eyedropper reads the screen under the cursor, and the knob
// follows presses and drags on the ring.

#include "testmain.h"
#include "ui/mainwidget/devicePage/lightsConfig/svcolorarea.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {
// Delivers a left-button move straight to the widget and returns once it is handled, so the caller
// can check the knob on the next line. The real cursor stays where it is.
void drag(QWidget *widget, const QPoint &to)
{
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}
} // namespace

// Each test builds its own area, so no knob position or signal count carries over from one to the
// next.
class TestSVColorArea : public QObject
{
    Q_OBJECT
private slots:
    void pressInTheWheelReadsTheScreenPixel()
    {
        SVColorArea area;
        area.move(100, 100);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // Grabbed before the first press, as the reference for the expected colours. The points
        // index this image directly, so widget and image pixels must correspond one to one.
        const QImage shown = area.grab().toImage();
        QSignalSpy rgb(&area, &SVColorArea::sigGetRGB);
        QSignalSpy hex(&area, &SVColorArea::sigGetHexRGB);
        QSignalSpy press(&area, &SVColorArea::sigMouseIsPress);
        for (const QPoint at : {QPoint(60, 30), QPoint(35, 70), QPoint(85, 60), QPoint(60, 60)}) {
            rgb.clear();
            QCursor::setPos(area.mapToGlobal(at));
            // The X server moves the cursor asynchronously. Pressing before it arrives could
            // sample the pixel of the previous point.
            QTRY_COMPARE(QCursor::pos(), area.mapToGlobal(at));
            QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, at);
            QCOMPARE(rgb.size(), 1);
            const QColor expected(shown.pixel(at));
            QCOMPARE(QColor(rgb.at(0).at(0).toInt(), rgb.at(0).at(1).toInt(), rgb.at(0).at(2).toInt()), expected);
            QCOMPARE(hex.last().at(0).toString(), expected.name().toUpper());
        }
        // Four points with a press and a release each give eight signals, alternating true and
        // false. This spy is not cleared in the loop, unlike the colour spy, which must show one
        // sample per point.
        QCOMPARE(press.size(), 8);
        QCOMPARE(press.at(0).at(0).toBool(), true);
        QCOMPARE(press.at(1).at(0).toBool(), false);
        QCOMPARE(area.knobValue(), 0.0);
    }

    void anUnreadablePixelReportsWhite()
    {
        SVColorArea area;
        // An invalid QColor plays the part of a failed read, so the white fallback is tested
        // without a window.
        area.setPixelReader([](const QPoint &) { return QColor(); });
        QSignalSpy rgb(&area, &SVColorArea::sigGetRGB);
        QSignalSpy hex(&area, &SVColorArea::sigGetHexRGB);
        area.print2();
        QCOMPARE(rgb.at(0), (QList<QVariant>{255, 255, 255}));
        QCOMPARE(hex.at(0).at(0).toString(), QStringLiteral("#FFFFFF"));
        QCOMPARE(SVColorArea::hexText(0, 10, 255), QStringLiteral("#000AFF"));
        QCOMPARE(SVColorArea::hexText(255, 49, 53), QStringLiteral("#FF3135"));
    }

    void theRingTurnsTheKnob_data()
    {
        // The value grows counter-clockwise from the top, 3.6 degrees to a unit, measured about
        // (59, 59). For (2, 118) the offset is 57 left and 59 down, about 44 degrees short of
        // straight down, so 50 - 44 / 3.6 gives 37.77.
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<double>("knob");
        QTest::newRow("below the centre") << QPoint(59, 112) << 50.0;
        QTest::newRow("right") << QPoint(112, 59) << 75.0;
        QTest::newRow("left") << QPoint(5, 59) << 25.0;
        QTest::newRow("above the centre") << QPoint(59, 5) << 100.0;
        QTest::newRow("a corner outside the ring") << QPoint(2, 118) << 37.77;
        QTest::newRow("distance exactly 40") << QPoint(60, 100) << 50.39;
    }

    void theRingTurnsTheKnob()
    {
        QFETCH(QPoint, press);
        QFETCH(double, knob);
        SVColorArea area;
        QSignalSpy rgb(&area, &SVColorArea::sigGetRGB);
        QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, press);
        QVERIFY(qAbs(area.knobValue() - knob) < 0.1);
        QCOMPARE(rgb.size(), 0); // the ring never samples
        QSignalSpy moving(&area, &SVColorArea::sigMoveingStatus);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        area.repaint();
        QVERIFY(!moving.isEmpty());
        // The signal carries a whole number, cut rather than rounded: 37.77 is reported as 37.
        QCOMPARE(moving.last().at(0).toInt(), int(area.knobValue()));
    }

    void aDragFromTheWheelNeverTurnsTheKnob()
    {
        SVColorArea area;
        area.setPixelReader([](const QPoint &) { return QColor(1, 2, 3); });
        QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        // A press at this point would set 75, so a knob still at 0 shows that the place of the
        // press decides what a drag does.
        drag(&area, QPoint(112, 59));
        QCOMPARE(area.knobValue(), 0.0);
        QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(112, 59));
        // A drag from the ring moves it, even across the wheel.
        QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(59, 112));
        drag(&area, QPoint(40, 59));
        QVERIFY(qAbs(area.knobValue() - 25.0) < 0.1);
    }
};

TOVREL_TEST_MAIN(TestSVColorArea)
#include "tst_svcolorarea.moc"
