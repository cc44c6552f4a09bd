/*
 * Checks two sliders by sending them mouse and wheel events. sliderCustomWidget has a row of stops
 * worked out from its size, margin and step count; its tests press or drag at given pixels and
 * compare the indexes it emits and where its handle ends. MySlider is a QSlider whose groove and
 * wheel leave the value alone while its handle still drags; its tests put it in a PressWatcher,
 * which counts the press events it reports to its parent. Signal spies are set up after the
 * starting value, so they record what the input under test causes.
 */
#include "testmain.h"
#include "ui/widgets/myslider.h"
#include "ui/widgets/slidercustomwidget.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyleOptionSlider>

namespace {
struct SliderSetup
{
    // A default QSize is -1 x -1 and counts as invalid, which is what configure looks for. A size
    // of 0 x 0 is valid and would be applied.
    QSize size; // empty: keep the default 130 x 30
    int margin;
    int steps;
};

void configure(sliderCustomWidget &slider, const SliderSetup &setup)
{
    if (setup.size.isValid())
        slider.setSliderSize(setup.size.width(), setup.size.height());
    slider.setMarginNum(setup.margin);
    slider.setStepNum(setup.steps);
}

const SliderSetup kLighting{{140, 40}, 6, 5};
const SliderSetup kTravel{{}, 10, 7};
const SliderSetup kMode{{}, 10, 3};

// Returns the first argument of each recorded signal in order, so one comparison covers the
// number, order and values of the emissions.
QList<int> emitted(const QSignalSpy &spy)
{
    QList<int> indexes;
    for (const QList<QVariant> &args : spy)
        indexes.append(args.at(0).toInt());
    return indexes;
}

// Sends a single move with the left button held and no press before it. sendEvent delivers it
// before returning, so the caller can check the result at once.
void drag(QWidget *widget, int x)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(x, widget->height() / 2), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Counts the events a MySlider sends to the widget it sits in.
class PressWatcher : public QWidget
{
public:
    int pressEvents = 0;

protected:
    bool event(QEvent *event) override
    {
        // Counted before the base class sees it, and passed on like the other events.
        if (event->type() == MySlider::PressedEvent)
            ++pressEvents;
        return QWidget::event(event);
    }
};

// initStyleOption is protected in QSlider, so a subclass is needed to ask the style where the
// handle lies. That depends on the style in use, and a fixed pixel could miss the handle.
class ProbeSlider : public MySlider
{
public:
    using MySlider::MySlider;
    QPoint handleCentre() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).center();
    }
};
} // namespace

Q_DECLARE_METATYPE(SliderSetup)

class TestSliders : public QObject
{
    Q_OBJECT
private slots:
    void stopsFollowSizeMarginAndSteps_data()
    {
        QTest::addColumn<SliderSetup>("setup");
        QTest::addColumn<QList<int>>("stops");
        // The distance between stops is a whole number of pixels, rounded down: (140 - 2 * 6) / 5
        // = 25, so the last stop is 6 + 5 * 25 = 131 and the remainder stays at the right. Travel
        // gives 110 / 7 = 15 and mode 110 / 3 = 36.
        QTest::newRow("lighting 140x40, margin 6, 5 steps")
            << kLighting << QList<int>{6, 31, 56, 81, 106, 131};
        QTest::newRow("travel 7 steps") << kTravel << QList<int>{10, 25, 40, 55, 70, 85, 100, 115};
        QTest::newRow("mode 3 steps") << kMode << QList<int>{10, 46, 82, 118};
    }

    void stopsFollowSizeMarginAndSteps()
    {
        QFETCH(SliderSetup, setup);
        QFETCH(QList<int>, stops);
        sliderCustomWidget slider;
        configure(slider, setup);
        QCOMPARE(slider.stopPositions(), stops);
        // A step count of 0 cannot divide the groove; it is ignored and the earlier stops remain.
        slider.setStepNum(0);
        QCOMPARE(slider.stopPositions(), stops);
    }

    void setSliderSizeFixesTheSize()
    {
        sliderCustomWidget slider;
        QCOMPARE(slider.size(), QSize(130, 30));
        slider.setSliderSize(140, 40);
        QCOMPARE(slider.size(), QSize(140, 40));
        // Equal minimum and maximum sizes keep a surrounding layout from resizing the slider,
        // which would move the stops.
        QCOMPARE(slider.minimumSize(), slider.maximumSize());
    }

    // A press within 4 pixels of a stop goes to that stop, however far the handle is. Farther
    // away, the handle moves one stop towards the pointer. With travel's stops 15 apart, index 3
    // is at 55: a press at 29 is 4 from 25 and gives index 1, while one at 30 is 5 away and gives
    // index 2, at 40.
    void pressSnapsOrStepsTowardsThePointer_data()
    {
        QTest::addColumn<SliderSetup>("setup");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("x");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<int>("handleX");
        QTest::newRow("4 px from a stop snaps") << kTravel << 3 << 29 << QList<int>{1} << 25;
        QTest::newRow("4 px right of a stop snaps") << kTravel << 0 << 114 << QList<int>{7} << 115;
        QTest::newRow("5 px away steps one stop left") << kTravel << 3 << 30 << QList<int>{2} << 40;
        QTest::newRow("5 px away steps one stop right") << kTravel << 3 << 95 << QList<int>{4} << 70;
        // The index is emitted even though the handle does not move.
        QTest::newRow("on the stop of the handle") << kTravel << 3 << 55 << QList<int>{3} << 55;
        // The press is 10 pixels from the stop at 115, too far to snap, and there is no further
        // stop to step to, so nothing is emitted.
        QTest::newRow("right of the last stop") << kTravel << 7 << 125 << QList<int>{} << 115;
        QTest::newRow("left of the first stop") << kMode << 0 << 1 << QList<int>{} << 10;
        QTest::newRow("lighting steps right") << kLighting << 2 << 100 << QList<int>{3} << 81;
        // Index 9 puts the handle at 10 + 9 * 15 = 145, past the last stop at 115. A press right
        // on it has no side to step towards.
        QTest::newRow("on a handle off the stops") << kTravel << 9 << 145 << QList<int>{} << 145;
    }

    void pressSnapsOrStepsTowardsThePointer()
    {
        QFETCH(SliderSetup, setup);
        QFETCH(int, start);
        QFETCH(int, x);
        QFETCH(QList<int>, indexes);
        QFETCH(int, handleX);
        sliderCustomWidget slider;
        configure(slider, setup);
        slider.setCurrentPositionNum(start);
        QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, slider.height() / 2));
        QCOMPARE(emitted(spy), indexes);
        QCOMPARE(slider.handleX(), handleX);
    }

    void setCurrentPositionEmitsNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("handleX");
        QTest::newRow("first") << 0 << 10;
        QTest::newRow("middle") << 4 << 70;
        // The index is not limited to the stops: 9 gives 10 + 9 * 15 = 145.
        QTest::newRow("beyond the groove") << 9 << 145;
    }

    void setCurrentPositionEmitsNothing()
    {
        QFETCH(int, index);
        QFETCH(int, handleX);
        sliderCustomWidget slider;
        configure(slider, kTravel);
        QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
        slider.setCurrentPositionNum(index);
        QCOMPARE(slider.handleX(), handleX);
        QCOMPARE(spy.count(), 0);
    }

    void dragEmitsAtEveryMoveNearAStop()
    {
        sliderCustomWidget slider;
        configure(slider, kTravel);
        slider.setCurrentPositionNum(0);
        QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
        // Stops are at 10, 25 and 40 here. 33 is 8 and 7 pixels from its neighbours, so it emits
        // nothing; the other five moves are within 4 of a stop and emit its index, repeats
        // included. The last move, to 41, leaves the handle on the stop at 40.
        for (int x : {12, 14, 26, 33, 38, 41})
            drag(&slider, x);
        QCOMPARE(emitted(spy), (QList<int>{0, 0, 1, 2, 2}));
        QCOMPARE(slider.handleX(), 40);
    }

    // At value 50 of 100 the handle is near the middle of the 200 pixels, so these points lie on
    // the groove, where a plain QSlider may page or jump.
    void mySliderClickOnTheGrooveKeepsTheValue_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("x");
        QTest::newRow("left of the handle") << int(Qt::LeftButton) << 10;
        QTest::newRow("right of the handle") << int(Qt::LeftButton) << 190;
        QTest::newRow("middle button") << int(Qt::MiddleButton) << 30;
    }

    void mySliderClickOnTheGrooveKeepsTheValue()
    {
        QFETCH(int, button);
        QFETCH(int, x);
        PressWatcher owner;
        auto *slider = new MySlider(&owner);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setValue(50);
        slider->setGeometry(0, 0, 200, 24);
        QSignalSpy changes(slider, &QSlider::valueChanged);
        QTest::mouseClick(slider, Qt::MouseButton(button), Qt::NoModifier, QPoint(x, 12));
        QCOMPARE(slider->value(), 50);
        QCOMPARE(changes.count(), 0);
        // The parent still hears of the press, once for the whole click, although the value stays.
        QCOMPARE(owner.pressEvents, 1);
    }

    void mySliderHandleStillDrags()
    {
        PressWatcher owner;
        auto *slider = new ProbeSlider(&owner);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setValue(50);
        slider->setGeometry(0, 0, 200, 24);
        QSignalSpy pressed(slider, &QSlider::sliderPressed);
        QSignalSpy changes(slider, &QSlider::valueChanged);
        // Asked for after range, value and geometry are set, as the handle's place follows from
        // all three.
        const QPoint handle = slider->handleCentre();
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle);
        QCOMPARE(slider->value(), 50);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(owner.pressEvents, 1);
        drag(slider, handle.x() + 60);
        // 60 of 200 pixels are at least 30 of the 100 values, so about 80 or more is expected. The
        // looser bound leaves room for the handle width of different styles.
        QVERIFY(slider->value() > 70);
        QCOMPARE(changes.count(), 1);
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(handle.x() + 60, handle.y()));
    }

    void mySliderSwallowsTheWheel()
    {
        PressWatcher owner;
        auto *slider = new MySlider(&owner);
        slider->setRange(0, 100);
        slider->setValue(50);
        slider->setGeometry(0, 0, 24, 200);
        QWheelEvent wheel(QPointF(12, 100), slider->mapToGlobal(QPoint(12, 100)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(slider, &wheel);
        // An accepted wheel event goes no further, so a scrolling parent would not move either.
        // The delta of 120 is one notch of a common wheel.
        QVERIFY(wheel.isAccepted());
        QCOMPARE(slider->value(), 50);
    }
};

TOVREL_TEST_MAIN(TestSliders)
#include "tst_sliders.moc"
