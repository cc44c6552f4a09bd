/*
 * Feeds synthetic mouse events to the drag overlay without showing it, and checks the signals it
 * emits and the pixels it paints. Each test or data row builds its own fixture, which ties one spy
 * to each of the three signals, so counts start at zero. An enabled overlay either reports a
 * dragged rectangle or, in its one-key mode, reports presses and releases instead.
 */
#include "testmain.h"
#include "ui/keyboard/dragshowarea.h"

#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>

// The rubber-band overlay: what it reports for each mouse gesture, and the band it draws.
class TestDragShowArea : public QObject
{
    Q_OBJECT

    struct fixture
    {
        // Must stay ahead of the spies: members are built in declaration order, and each spy
        // connects to the area when it is built.
        dragShowArea area;
        QSignalSpy rects{&area, &dragShowArea::sigDragArea};
        QSignalSpy moves{&area, &dragShowArea::sigDragShowAreaMouseMovePoint};
        QSignalSpy presses{&area, &dragShowArea::sigDragAreaMousePressOrRelease};

        explicit fixture(bool enabled)
        {
            // This size is the limit that the clamping rows count on.
            area.resize(300, 200);
            area.setDragEnabled(enabled);
        }
        // Moves go straight to the widget: the overlay needs no window and no real cursor.
        void move(QPoint to, Qt::MouseButtons held = Qt::NoButton)
        {
            // A move has no button of its own, so the third argument is NoButton and the held
            // buttons go in the fourth.
            QMouseEvent event(QEvent::MouseMove, to, Qt::NoButton, held, Qt::NoModifier);
            // Delivered before the call returns, so the spies can be read straight after it.
            QApplication::sendEvent(&area, &event);
        }
        void drag(QPoint from, QPoint to)
        {
            QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, from);
            move(to, Qt::LeftButton);
            QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, to);
        }
        // The overlay alone on a transparent image, as it lies over the picture.
        QImage render()
        {
            QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            // DrawChildren without DrawWindowBackground leaves the background out, so pixels the
            // overlay does not paint keep alpha 0.
            area.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        }
    };

private slots:
    void dragReportsItsRectangle_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QList<QVariant>>("reported");
        QTest::newRow("forward") << QPoint(10, 20) << QPoint(100, 80) << QList<QVariant>{10, 20, 100, 80};
        // The corners come in press and release order and are not sorted, so a receiver must
        // accept x1 greater than x2.
        QTest::newRow("reverse drag as it is")
            << QPoint(100, 80) << QPoint(10, 20) << QList<QVariant>{100, 80, 10, 20};
        // The end is held to the width and height themselves: (400, 260) becomes (300, 200), one
        // past the last pixel.
        QTest::newRow("end clamped right and below")
            << QPoint(50, 50) << QPoint(400, 260) << QList<QVariant>{50, 50, 300, 200};
        QTest::newRow("end clamped left and above")
            << QPoint(50, 50) << QPoint(-30, -5) << QList<QVariant>{50, 50, 0, 0};
        // A press and release on one spot still reports once, as a rectangle without size.
        QTest::newRow("click without movement")
            << QPoint(40, 40) << QPoint(40, 40) << QList<QVariant>{40, 40, 40, 40};
    }
    void dragReportsItsRectangle()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QList<QVariant>, reported);
        fixture f(true);
        f.drag(from, to);
        QCOMPARE(f.rects.count(), 1);
        QCOMPARE(f.rects.first(), reported);
        // A band drag must not also count as a press on a key.
        QVERIFY(f.presses.isEmpty());
        QVERIFY(!f.area.isDragging());
    }

    void rightPressClears()
    {
        fixture f(true);
        QTest::mousePress(&f.area, Qt::RightButton, Qt::NoModifier, QPoint(30, 30));
        QCOMPARE(f.rects.count(), 1);
        // Four zeros stand for clearing; the keyboard picture's selectKeysInArea empties its
        // selection on the same values.
        QCOMPARE(f.rects.first(), (QList<QVariant>{0, 0, 0, 0}));
    }

    void disabledOverlayIsSilent()
    {
        fixture f(false);
        f.drag(QPoint(10, 10), QPoint(50, 50));
        QTest::mousePress(&f.area, Qt::RightButton, Qt::NoModifier, QPoint(30, 30));
        // Even a plain move with no button held must go unreported while the overlay is disabled.
        f.move(QPoint(60, 60));
        QVERIFY(f.rects.isEmpty());
        QVERIFY(f.moves.isEmpty());
        QVERIFY(f.presses.isEmpty());
    }

    void pressOnOneKeyIsNoBand()
    {
        fixture f(true);
        // With no button held, a move reports the bare point, which is how a receiver learns what
        // lies under the pointer.
        f.move(QPoint(20, 25));
        QCOMPARE(f.moves.count(), 1);
        QCOMPARE(f.moves.first(), (QList<QVariant>{20, 25}));
        // From here a left press starts no band: press and release each emit the press signal,
        // with true and then false.
        f.area.setMoveOneKey(true);
        QTest::mousePress(&f.area, Qt::LeftButton, Qt::NoModifier, QPoint(20, 25));
        QVERIFY(!f.area.isDragging());
        QTest::mouseRelease(&f.area, Qt::LeftButton, Qt::NoModifier, QPoint(22, 26));
        QCOMPARE(f.presses.count(), 2);
        QCOMPARE(f.presses.at(0).first().toBool(), true);
        QCOMPARE(f.presses.at(1).first().toBool(), false);
        // The test sends no move to (22, 26), so this point must have been reported because of the
        // release.
        QCOMPARE(f.moves.last(), (QList<QVariant>{22, 26}));
        QVERIFY(f.rects.isEmpty());
    }

    void bandIsDrawnWhileDragging()
    {
        fixture f(true);
        f.area.setRubberBandColor(0, 0, 255);
        QTest::mousePress(&f.area, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        f.move(QPoint(40, 60), Qt::LeftButton); // up and to the left
        const QImage band = f.render();
        // Filled inside with the band colour at alpha 100, outlined at full strength.
        const QColor inside = band.pixelColor(70, 80);
        QVERIFY2(inside.blue() > 0 && inside.red() == 0, qPrintable(inside.name(QColor::HexArgb)));
        QCOMPARE(band.pixelColor(10, 10).alpha(), 0);
        QTest::mouseRelease(&f.area, Qt::LeftButton, Qt::NoModifier, QPoint(40, 60));
        const QImage after = f.render();
        // The release must also take the band off the picture, not just end the drag.
        QCOMPARE(after.pixelColor(70, 80).alpha(), 0);
    }
};

TOVREL_TEST_MAIN(TestDragShowArea)
#include "tst_dragshowarea.moc"
