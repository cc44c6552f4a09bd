/*
 * Drives the trigger page's widgets without showing them: keys, clicks and mouse events go
 * straight to a widget, then its texts, positions and signals are compared with worked values. The
 * helpers at the top find the inner field by object name, build mouse events and set the bar's
 * scale. The stepper and bar tests build fresh widgets and share just the default locale. The list
 * and panel tests go through the one DDataManager instance, whose language and type list outlast a
 * test, so each change there must come before the widget that reads it.
 */
#include "testmain.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/devicePage/triggerSetting/daxialtypelistshowitem.h"
#include "ui/mainwidget/devicePage/triggerSetting/daxialtypelistshowpage.h"
#include "ui/mainwidget/devicePage/triggerSetting/dkeycalibrationexplaindia.h"
#include "ui/mainwidget/devicePage/triggerSetting/dsensitivityshowwidget.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingcustomcontrol.h"
#include "ui/mainwidget/devicePage/triggerSetting/mylineedit.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

namespace {
// Takes the first argument of each caught signal in the order sent, so one comparison checks both
// the values and the number of reports.
QList<int> steps(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &args : spy)
        values << args.at(0).toInt();
    return values;
}

// Sends the text key by key, so the control sees each partial entry on the way: "1.5" arrives as
// "1", "1." and "1.5". The field must exist under this object name.
void typeInto(DTriggerSettingCustomControl &control, const QString &text)
{
    auto *field = control.findChild<MyLineEdit *>(QStringLiteral("LineEdit"));
    field->clear();
    QTest::keyClicks(field, text);
}

// sendEvent handles the event before it returns, so the event can live on the stack and callers
// can check the result at once. x stays at 10 because the tests vary only the height.
void press(QWidget &widget, int y, QEvent::Type type = QEvent::MouseButtonPress)
{
    QMouseEvent event(type, QPointF(10, y), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// A travel bar of 41 lines over a 400 + 10 high area, as a keyboard with 400 steps of 0.01 mm gives it.
void scaleBar(DSensitivityShowWidget &bar, int height = 410, int stepCount = 41)
{
    bar.resize(100, height);
    bar.setDrawArea(100, height);
    bar.setScale(stepCount, 1, 1, 10);
}
} // namespace

// The trigger page's own widgets: the millimetre stepper, the travel bar, the switch-type list and the
// explanation panel.
class TestTriggerWidgets : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test function and data row, even one that failed halfway, so the German
    // default locale of one test cannot change the decimal separator in the next.
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
    }

    void stepperAcceptsCompleteInRangeWholeSteps_data()
    {
        // A typed value becomes value x 100 / unit steps: "1.5" with unit 10 is 150 / 10 = 15, and
        // "0.10" with unit 5 is 10 / 5 = 2. "0.07" with unit 5 is 7 / 5, not whole, so it stays in
        // the field unreported.
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("reported");
        QTest::addColumn<QString>("shown");
        QTest::newRow("complete entry") << 10 << 1 << "1.5" << QList<int>{15} << "1.5";
        // 2.5 is 25 steps, past the limit of 20. This entry is wiped, whereas an unfinished one or
        // one between two steps is left in the field.
        QTest::newRow("above the range clears") << 10 << 1 << "2.5" << QList<int>{} << "";
        QTest::newRow("not a whole step") << 5 << 2 << "0.07" << QList<int>{} << "0.07";
        QTest::newRow("whole steps of 0.05") << 5 << 2 << "0.10" << QList<int>{2} << "0.10";
        QTest::newRow("incomplete waits") << 10 << 1 << "1." << QList<int>{} << "1.";
        QTest::newRow("zero not allowed") << 10 << 1 << "0.0" << QList<int>{} << "0.0";
        QTest::newRow("letters refused") << 10 << 1 << "a1.2" << QList<int>{12} << "1.2";
    }

    void stepperAcceptsCompleteInRangeWholeSteps()
    {
        QFETCH(int, unit);
        QFETCH(int, decimals);
        QFETCH(QString, typed);
        QFETCH(QList<int>, reported);
        QFETCH(QString, shown);
        DTriggerSettingCustomControl control;
        control.setRange(20, unit, decimals, 100);
        // The spy starts after setRange, so it holds only what the typing caused. A single
        // expected value also shows that the shorter texts on the way reported nothing.
        QSignalSpy spy(&control, &DTriggerSettingCustomControl::sigPosNumBack);
        typeInto(control, typed);
        QCOMPARE(steps(spy), reported);
        QCOMPARE(control.text(), shown);
    }

    void stepperButtonsStepWithinTheRange()
    {
        DTriggerSettingCustomControl control;
        control.setRange(20, 10, 1, 100);
        auto *field = control.findChild<MyLineEdit *>(QStringLiteral("LineEdit"));
        // 20 steps of 10 hundredths end at 2.0 and, without zero, begin at one step, 0.1. The
        // longest entry, "2.0", has three characters, hence the maximum length below.
        QCOMPARE(field->placeholderText(), QStringLiteral("0.1~2.0"));
        QCOMPARE(field->maxLength(), 3);
        QSignalSpy spy(&control, &DTriggerSettingCustomControl::sigPosNumBack);
        auto *minus = control.findChild<QPushButton *>(QStringLiteral("letBut"));
        auto *plus = control.findChild<QPushButton *>(QStringLiteral("rightBut"));

        plus->click(); // an empty field steps to one step
        QCOMPARE(control.text(), QStringLiteral("0.1"));
        minus->click(); // not below one step without zero
        QCOMPARE(control.text(), QStringLiteral("0.1"));
        control.setValue(20);
        plus->click(); // not past the maximum
        QCOMPARE(control.text(), QStringLiteral("2.0"));
        // Four actions but two reports: the clicks refused at either end of the range stay silent.
        QCOMPARE(steps(spy), (QList<int>{1, 20}));

        // setValue reports a new value, not the one already shown.
        spy.clear();
        control.setValue(20);
        control.setValue(7);
        QCOMPARE(steps(spy), QList<int>{7});

        // With zero allowed the minus button reaches 0, reported at once and by the shown "0.0".
        control.setAllowZero(true);
        // Puts the control one step above zero, and the spy is cleared afterwards so that this
        // report of 1 is not counted.
        control.setValue(1);
        spy.clear();
        minus->click();
        QCOMPARE(control.text(), QStringLiteral("0.0"));
        QCOMPARE(steps(spy), (QList<int>{0, 0}));
    }

    void stepperTwoDecimalZeroAndFocusLoss()
    {
        DTriggerSettingCustomControl control;
        // Zero is allowed before the range is set here and after it in the button test, so the
        // setting has to hold in either order.
        control.setAllowZero(true);
        control.setRange(10, 5, 2, 100);
        QSignalSpy spy(&control, &DTriggerSettingCustomControl::sigPosNumBack);
        typeInto(control, QStringLiteral("0.00"));
        QCOMPARE(steps(spy), QList<int>{0}); // once complete: "0.0" may still become 0.05
        typeInto(control, QStringLiteral("0.05"));
        // Emptying the field between the two entries adds no report. "0.05" is 5 / 5 = 1 step.
        QCOMPARE(steps(spy), (QList<int>{0, 1}));

        // A partial entry gives way to the last accepted value when the field loses focus.
        DTriggerSettingCustomControl travel;
        travel.setRange(20, 10, 1, 100);
        // Set before the spy exists, so the 15 expected at the end can come only from the loss of
        // focus.
        travel.setValue(15);
        QSignalSpy travelSpy(&travel, &DTriggerSettingCustomControl::sigPosNumBack);
        typeInto(travel, QStringLiteral("1."));
        // The control is never shown and has no real focus to lose, so the event is sent to the
        // inner field by hand.
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(travel.findChild<MyLineEdit *>(QStringLiteral("LineEdit")), &out);
        QCOMPARE(travel.text(), QStringLiteral("1.5"));
        QCOMPARE(steps(travelSpy), QList<int>{15});
    }

    void stepperTakesTheUsersDecimalSeparator()
    {
        // Must come before the control is built and given its range, so that the placeholder is
        // already written with a comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        DTriggerSettingCustomControl control;
        control.setRange(40, 1, 2, 100);
        auto *field = control.findChild<MyLineEdit *>(QStringLiteral("LineEdit"));
        QCOMPARE(field->placeholderText(), QStringLiteral("0,01~0,40"));
        QSignalSpy spy(&control, &DTriggerSettingCustomControl::sigPosNumBack);
        typeInto(control, QStringLiteral("0,25"));
        typeInto(control, QStringLiteral("0.30"));
        // Both separators are read, 0,25 as 25 steps and 0.30 as 30, but text the control writes
        // itself uses the comma.
        QCOMPARE(steps(spy), (QList<int>{25, 30}));
        control.setValue(12);
        QCOMPARE(control.text(), QStringLiteral("0,12"));
    }

    void travelBarSnapsToTheNearestLine_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pressY");
        QTest::addColumn<int>("line");
        // Pitch 9: lines at 14, 23, ...
        QTest::newRow("nearer the upper line") << 400 << 18 << 1;
        QTest::newRow("nearer the lower line") << 400 << 19 << 2;
        QTest::newRow("above the column") << 400 << -30 << 1;
        // 41 lines give 40 as the last index. At the other end a press above the column gives 1,
        // not 0.
        QTest::newRow("below the column") << 400 << 900 << 40;
        // Pitch 10: lines at 15, 25, ...; a tie goes to the lower line.
        QTest::newRow("tie") << 420 << 20 << 2;
    }

    void travelBarSnapsToTheNearestLine()
    {
        QFETCH(int, height);
        QFETCH(int, pressY);
        QFETCH(int, line);
        DSensitivityShowWidget bar;
        bar.resize(100, height + 10);
        bar.setDrawArea(100, height + 10);
        bar.setScale(41, 1, 1, 10);
        QSignalSpy strength(&bar, &DSensitivityShowWidget::sigCurrentStrengthNumBack);
        QSignalSpy released(&bar, &DSensitivityShowWidget::sigMouseReleaseOperate);
        press(bar, pressY);
        // grab() paints the widget at once although it is not shown, so the index and signals are
        // read after both the press and a full paint.
        bar.grab();
        QCOMPARE(bar.centerIndex(), line);
        QVERIFY(!strength.isEmpty());
        QCOMPARE(strength.last().at(1).toInt(), line * 10);
        press(bar, 0, QEvent::MouseButtonRelease);
        QCOMPARE(released.count(), 1);
    }

    void travelBarHoldsTheMinimumAndLabelsInMillimetres()
    {
        DSensitivityShowWidget bar;
        scaleBar(bar);
        bar.setMinimumPosition(3);
        // Asks for a line above the minimum of 3, and the bar has to settle on 3 instead.
        bar.setCenterPosition(1);
        bar.grab();
        QCOMPARE(bar.centerIndex(), 3);
        QCOMPARE(bar.labelFor(15), QStringLiteral("1.5mm"));
        DSensitivityShowWidget tenths;
        tenths.setScale(41, 10, 1, 1);
        QCOMPARE(tenths.labelFor(15), QStringLiteral("1.5mm"));
    }

    void travelBarPaintsBeforeItsScaleAndWithPositionsOutsideTheLines()
    {
        DSensitivityShowWidget bar;
        bar.resize(60, 140);
        bar.setCenterPosition(5); // no lines yet
        bar.setLiveTravelVisible(true);
        bar.setLiveTravel(4);
        // Painting has to cope with no scale at all while a centre and a live position are already
        // set.
        QVERIFY(!bar.grab().isNull());
        // Two lines leave index 1 as the one valid position, so both -7 and 99 must end there.
        scaleBar(bar, 140, 2);
        bar.setCenterPosition(-7);
        bar.grab();
        QCOMPARE(bar.centerIndex(), 1);
        bar.setCenterPosition(99);
        bar.grab();
        QCOMPARE(bar.centerIndex(), 1); // one line only
    }

    void switchTypeListShowsTheReportedTypesInOrder()
    {
        DDataManager *hub = DDataManager::instance();
        hub->setLanguageIndex(3); // English: every type has the one name
        // Set before loadAxialTypes, which fills the list from the hub. The ids are out of numeric
        // order to show that the list does not sort them, and 99 has no record.
        hub->setAxialTypeIdList({3, 1, 7, 99});
        DAxialTypeListShowPage list;
        list.loadAxialTypes();
        const QList<DAxialTypeListShowItem *> items = list.findChildren<DAxialTypeListShowItem *>();
        // A wrong count ends the test here, which keeps the later at(0) to at(3) within the list.
        QCOMPARE(items.size(), 4);
        QList<int> ids;
        for (DAxialTypeListShowItem *item : items) {
            ids << item->axialType();
            QCOMPARE(item->size(), QSize(210, 67));
            QCOMPARE(item->findChild<QLabel *>(QStringLiteral("label_AxialNameFull"))->text(),
                     QStringLiteral("Magnetic Switch"));
        }
        QCOMPARE(ids, (QList<int>{3, 1, 7, 99}));
        QCOMPARE(items.at(0)->findChild<QLabel *>(QStringLiteral("label_AxialName"))->text(),
                 hub->getAxialTypeInfo(3).typeCode);
        // A type the program has no record of shows the defaults.
        QCOMPARE(items.at(3)->findChild<QLabel *>(QStringLiteral("label_AxialName"))->text(), QStringLiteral("HM1"));
        QCOMPARE(items.at(3)->travel(), 0);
        // In the Chinese interface the first 13 types are numbered.
        hub->setLanguageIndex(1);
        // Item 0 gets the type it already has, so its name is checked after a change of language
        // alone. 14 is the first type past the numbered ones.
        items.at(0)->setAxialType(3);
        items.at(3)->setAxialType(14);
        QCOMPARE(items.at(0)->findChild<QLabel *>(QStringLiteral("label_AxialNameFull"))->text(),
                 QStringLiteral("Magnetic Switch 3"));
        QCOMPARE(items.at(3)->findChild<QLabel *>(QStringLiteral("label_AxialNameFull"))->text(),
                 QStringLiteral("Magnetic Switch"));
        // Later tests use the same hub, and the text for type 0 has five lines in English but one
        // in Japanese.
        hub->setLanguageIndex(3);

        // The spy listens to the hub, not the item: a click has to travel through the hub with the
        // type and that type's travelNum.
        QSignalSpy chosen(hub, &DDataManager::sigMagneticSwitchKeysAxialType);
        QTest::mouseClick(items.at(2), Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 7);
        QCOMPARE(chosen.at(0).at(1).toInt(), hub->getAxialTypeInfo(7).travelNum);
    }

    void explanationPanelShowsItsTypesText_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("lines");
        QTest::newRow("single-key calibration") << 0 << 5;
        QTest::newRow("quick trigger") << 1 << 2;
        QTest::newRow("travel display") << 2 << 1;
        QTest::newRow("all keys") << 3 << 1;
        QTest::newRow("chosen keys") << 4 << 4;
    }

    void explanationPanelShowsItsTypesText()
    {
        QFETCH(int, type);
        QFETCH(int, lines);
        DKeyCalibrationExplainDia panel(type);
        const QString text = panel.shownText();
        // n lines hold n - 1 line breaks. A break at the end would add an empty part to the count,
        // so it is ruled out separately.
        QCOMPARE(text.split(QLatin1Char('\n')).size(), lines);
        QVERIFY(!text.endsWith(QLatin1Char('\n')));
    }

    void explanationOfSingleKeyCalibrationInJapaneseIsOneLine()
    {
        DDataManager *hub = DDataManager::instance();
        // Kept so that the hub's language can be put back after both panels have been checked.
        const int inUse = hub->getLanguageIndex();
        hub->setLanguageIndex(4);
        // Each panel is built after its language is set, and the Japanese one is read before the
        // switch to English.
        DKeyCalibrationExplainDia japanese(0);
        QCOMPARE(japanese.shownText(), QStringLiteral("1.Into key calibration mode first;"));
        hub->setLanguageIndex(3);
        DKeyCalibrationExplainDia english(0);
        QCOMPARE(english.shownText().count(QLatin1Char('\n')), 4);
        hub->setLanguageIndex(inUse);
    }
};

TOVREL_TEST_MAIN(TestTriggerWidgets)
#include "tst_triggerwidgets.moc"
