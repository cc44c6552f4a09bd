#include "iconcontrast.h"
#include "popupsshown.h"
#include "renderedcolours.h"
#include "testmain.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "app/qtlinguist.h"
#include "ui/mainwidget/devicePage/triggerSetting/daxialtypelistshowpage.h"
#include "ui/mainwidget/devicePage/triggerSetting/dkeycalibrationexplaindia.h"
#include "ui/mainwidget/devicePage/triggerSetting/dsensitivityshowwidget.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingcustomcontrol.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"
#include "ui/mainwidget/devicePage/triggerSetting/mylineedit.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/myslider.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QStackedWidget>
#include <memory>

namespace {
template <typename T>
T *child(QWidget *page, const char *name)
{
    T *widget = page->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no %s", name);
    return widget;
}

MySlider *slider(QWidget *page, const char *name)
{
    return child<MySlider>(page, name);
}

// The entry control in the placeholder beside a slider.
DTriggerSettingCustomControl *entry(QWidget *page, const char *placeholder)
{
    return child<QWidget>(page, placeholder)->findChild<DTriggerSettingCustomControl *>();
}

void type(DTriggerSettingCustomControl *control, const QString &text)
{
    auto *field = control->findChild<MyLineEdit *>(QStringLiteral("LineEdit"));
    field->clear();
    QTest::keyClicks(field, text);
}

// A user's drag of a slider: pressed, moved to `value`, released.
void drag(MySlider *s, int value)
{
    s->setSliderDown(true);
    s->setValue(value);
    s->setSliderDown(false);
}

QList<QList<int>> applies(const QSignalSpy &spy)
{
    QList<QList<int>> calls;
    for (const QList<QVariant> &args : spy) {
        QList<int> values;
        for (const QVariant &v : args)
            values << v.toInt();
        calls << values;
    }
    return calls;
}

void keyboardReports(int maxTravel, int unit, int minTravel, int features)
{
    DDataManager *hub = DDataManager::instance();
    hub->setMagneticAxisParams(maxTravel, unit, 0, minTravel);
    hub->setSupportAxialType(features);
    hub->setSupportRateOfReturn(features);
    hub->setSupportDeadZone(features);
    hub->setStatusFeatureFlag0(features == 1 ? 0 : -1);
    hub->setKeyRateOfReturnNum(2);
    hub->setKeyAntiShakeNum(3);
}

// The gaps left and right of the first line of text a label draws: the topmost band of rows with ink in
// them, ink being whatever stands out from the colour most of the label shows.
QPair<int, int> firstLineInk(QLabel *label)
{
    const QImage image = tovrel::test::rendered(label);
    const QColor ground = tovrel::test::dominantColour(image);
    const auto inked = [&](int x, int y) { return !tovrel::test::sameColour(image.pixelColor(x, y), ground, 30); };
    int left = image.width();
    int right = -1;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        bool rowInked = false;
        for (int x = 0; x < image.width(); ++x) {
            if (inked(x, y)) {
                rowInked = true;
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
        if (inLine && !rowInked)
            break;
        inLine = rowInked;
    }
    return {left, image.width() - 1 - right};
}
// The pop-up that the pointer entering `button` shows; null when none or several show.
ArrowWidget *enter(QWidget *button)
{
    QEvent entered(QEvent::Enter);
    QCoreApplication::sendEvent(button, &entered);
    return tovrel::test::shownPopup();
}

void leave(QWidget *button)
{
    QEvent left(QEvent::Leave);
    QCoreApplication::sendEvent(button, &left);
}
} // namespace

// The trigger page on its own: limits, tabs, the coupling of sliders and entries, quick trigger,
// read-back, calibration, report rate and dead zones, seen through the signals it gives the device page.
class TestTriggerPage : public QObject
{
    Q_OBJECT
private slots:
    void limitsFollowTheKeyboard_data()
    {
        QTest::addColumn<int>("maxTravel");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("minTravel");
        QTest::addColumn<int>("travelMinimum");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<int>("lines");
        QTest::newRow("hundredths") << 400 << 1 << 10 << 10 << "0.01~4.00" << 40;
        QTest::newRow("tenths") << 40 << 10 << 0 << 1 << "0.1~4.0" << 40;
        QTest::newRow("odd maximum") << 35 << 10 << 2 << 2 << "0.1~3.5" << 35;
        QTest::newRow("nothing reported yet") << 0 << 0 << 0 << 1 << "0.1~0.0" << 0;
    }

    void limitsFollowTheKeyboard()
    {
        QFETCH(int, maxTravel);
        QFETCH(int, unit);
        QFETCH(int, minTravel);
        QFETCH(int, travelMinimum);
        QFETCH(QString, placeholder);
        QFETCH(int, lines);
        keyboardReports(maxTravel, unit, minTravel, -1);
        DTriggerSettingPage page;
        QSignalSpy applied(&page, &DTriggerSettingPage::sigMagnetsKeysApplyConfig);
        page.refreshTravelLimits();
        MySlider *travel = slider(&page, "horizontalSlider_TriggerTravel");
        QCOMPARE(travel->minimum(), qMin(travelMinimum, maxTravel));
        QCOMPARE(travel->maximum(), maxTravel);
        QCOMPARE(travel->value(), qMax(travel->minimum(), maxTravel / 2));
        QCOMPARE(slider(&page, "horizontalSlider_PressReleaseJourney")->maximum(), maxTravel / 2);
        QCOMPARE(entry(&page, "widget_TriggerTravel")->findChild<MyLineEdit *>()->placeholderText(), placeholder);
        QCOMPARE(page.travelBar()->lineYs().size(), lines);
        QCOMPARE(slider(&page, "horizontalSlider_DeadZone_Top")->maximum(), 10);
        QVERIFY(applied.isEmpty());
    }

    void tabsFollowTheKeyboardsFeatures()
    {
        keyboardReports(400, 1, 10, -1);
        DTriggerSettingPage page;
        page.refreshTravelLimits();
        const char *const optional[] = {"toolButton_Axial", "toolButton_Rate", "toolButton_DeadZone"};
        for (const char *name : optional)
            QVERIFY(!child<CustomButton>(&page, name)->isVisibleTo(&page));
        QVERIFY(child<CustomButton>(&page, "toolButton_Calibration")->isVisibleTo(&page));
        QCOMPARE(child<QStackedWidget>(&page, "stackedWidget_Calibration")->currentWidget()->objectName(),
                 QStringLiteral("page_ModeNew"));

        keyboardReports(400, 1, 10, 1);
        page.refreshTravelLimits();
        for (const char *name : optional)
            QVERIFY(child<CustomButton>(&page, name)->isVisibleTo(&page));
        QCOMPARE(child<QStackedWidget>(&page, "stackedWidget_Calibration")->currentWidget()->objectName(),
                 QStringLiteral("page_ModeOld"));
        QVERIFY(child<QRadioButton>(&page, "radioButton_2K")->isChecked());

        // Each tab change names the tab and clears the selection; Travel reloads the limits first.
        QSignalSpy tabs(&page, &DTriggerSettingPage::sigTriggerSettingPage_CurrFunction);
        QSignalSpy drags(&page, &DTriggerSettingPage::sigDragArea_TriggerSettingPage);
        child<CustomButton>(&page, "toolButton_Rate")->click();
        child<CustomButton>(&page, "toolButton_Travel")->click();
        QCOMPARE(applies(tabs), (QList<QList<int>>{{3}, {0}, {0}}));
        QCOMPARE(applies(drags), (QList<QList<int>>{{0, 0, 0, 0}, {0, 0, 0, 0}}));

        // The switch-type list is built again each time its tab is chosen.
        DDataManager::instance()->setAxialTypeIdList({1, 2});
        child<CustomButton>(&page, "toolButton_Axial")->click();
        child<CustomButton>(&page, "toolButton_Axial")->click();
        QCOMPARE(page.findChildren<DAxialTypeListShowPage *>().size(), 1);
        QCOMPARE(page.currentFunction(), 1);
    }

    void slidersAndEntriesApplyOnlyWhatTheUserSettles()
    {
        keyboardReports(400, 1, 10, 1);
        DTriggerSettingPage page;
        page.refreshTravelLimits();
        QSignalSpy applied(&page, &DTriggerSettingPage::sigMagnetsKeysApplyConfig);
        MySlider *travel = slider(&page, "horizontalSlider_TriggerTravel");
        DTriggerSettingCustomControl *travelEntry = entry(&page, "widget_TriggerTravel");

        drag(travel, 150);
        QCOMPARE(travelEntry->text(), QStringLiteral("1.50"));
        // Typing while the slider is held changes nothing; the release applies the slider's value.
        travel->setSliderDown(true);
        type(travelEntry, QStringLiteral("3.00"));
        travel->setSliderDown(false);
        // An entry below the minimum travel is held at the minimum by the slider.
        type(travelEntry, QStringLiteral("0.05"));
        type(travelEntry, QStringLiteral("2.20"));
        QCOMPARE(applies(applied),
                 (QList<QList<int>>{{0, 150, 150, 5, 5}, {0, 150, 150, 5, 5}, {0, 10, 10, 5, 5}, {0, 220, 220, 5, 5}}));
        QCOMPARE(travel->value(), 220);
    }

    void quickTriggerModesKeepTheTravel()
    {
        keyboardReports(400, 1, 10, 1);
        DTriggerSettingPage page;
        page.refreshTravelLimits();
        drag(slider(&page, "horizontalSlider_TriggerTravel"), 120);
        QSignalSpy applied(&page, &DTriggerSettingPage::sigMagnetsKeysApplyConfig);
        auto *quick = child<QCheckBox>(&page, "checkBox_QuickTrigger");
        auto *separate = child<QCheckBox>(&page, "checkBox_SecondarySensitivity");
        QVERIFY(!separate->isVisibleTo(&page));
        quick->click();
        QVERIFY(separate->isVisibleTo(&page));
        drag(slider(&page, "horizontalSlider_PressReleaseJourney"), 8);
        separate->click();
        QCOMPARE(child<QStackedWidget>(&page, "stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("page_SecondOpen"));
        drag(slider(&page, "horizontalSlider_PressJourney"), 3);
        type(entry(&page, "widget_ReleaseJourney"), QStringLiteral("0.07"));
        quick->click();
        QVERIFY(!separate->isChecked());
        QCOMPARE(applies(applied), (QList<QList<int>>{{12, 120, 120, 5, 5},
                                                      {12, 120, 120, 8, 8},
                                                      {13, 120, 120, 5, 5},
                                                      {13, 120, 120, 3, 5},
                                                      {13, 120, 120, 3, 7},
                                                      {0, 120, 120, 5, 5}}));
    }

    void aClickedKeysValuesAreShownWithoutBeingApplied()
    {
        keyboardReports(400, 1, 10, 1);
        DTriggerSettingPage page;
        page.refreshTravelLimits();
        QSignalSpy applied(&page, &DTriggerSettingPage::sigMagnetsKeysApplyConfig);
        page.showKeyTravel({0, 0, 0, 13, 300, 256, 7, 9});
        QVERIFY(child<QCheckBox>(&page, "checkBox_QuickTrigger")->isChecked());
        QVERIFY(child<QCheckBox>(&page, "checkBox_SecondarySensitivity")->isChecked());
        QCOMPARE(slider(&page, "horizontalSlider_TriggerTravel")->value(), 300);
        QCOMPARE(slider(&page, "horizontalSlider_PressJourney")->value(), 7);
        QCOMPARE(entry(&page, "widget_ReleaseJourney")->text(), QStringLiteral("0.09"));
        QVERIFY(applied.isEmpty());
        // The next change carries the key's own press and release points.
        drag(slider(&page, "horizontalSlider_ReleaseJourney"), 4);
        QCOMPARE(applies(applied), (QList<QList<int>>{{13, 300, 256, 7, 4}}));

        // A read-back arriving on another tab is dropped.
        child<CustomButton>(&page, "toolButton_DeadZone")->click();
        page.showKeyTravel({0, 0, 0, 0, 100, 100, 1, 1});
        QCOMPARE(slider(&page, "horizontalSlider_TriggerTravel")->value(), 300);
    }

    void calibrationButtonsFollowTheRun()
    {
        keyboardReports(400, 1, 10, 1);
        DTriggerSettingPage page;
        page.refreshTravelLimits();
        QSignalSpy runs(&page, &DTriggerSettingPage::sigAllKeysCalibrationMode);
        QSignalSpy mode(&page, &DTriggerSettingPage::sigCalibrationMode);
        QSignalSpy start(&page, &DTriggerSettingPage::sigKeyCalibrationStartRuning);
        auto *all = child<QPushButton>(&page, "pushButton_KeyCalibration_AllKeys");
        all->click();
        QCOMPARE(all->text(), QStringLiteral("Stop calibration"));
        all->click();
        QCOMPARE(all->text(), QStringLiteral("Start calibration"));
        all->click();
        page.resetCalibrationButtons(); // the keyboard ended the run
        QCOMPARE(all->text(), QStringLiteral("Start calibration"));
        child<QPushButton>(&page, "pushButton_KeyCalibration_AnyKeys")->click();
        QCOMPARE(applies(runs), (QList<QList<int>>{{0, 1}, {0, 0}, {0, 1}, {1, 1}}));

        auto *modeBox = child<QCheckBox>(&page, "checkBox_CalibrationMode");
        modeBox->click();
        child<QPushButton>(&page, "pushButton_KeyCalibration")->click();
        child<QPushButton>(&page, "pushButton_KeyCalibration")->click();
        DDataManager::instance()->setCalibrationMode(true);
        page.exitCalibrationMode();
        QVERIFY(!modeBox->isChecked());
        QVERIFY(!DDataManager::instance()->isCalibrationMode());
        QCOMPARE(applies(mode), QList<QList<int>>{{1}});
        QCOMPARE(start.count(), 2);
    }

    // Each numbered step starts at the edge its language reads from: the left one, or the right one in Arabic.
    // (Like any Qt label, a line stands where its own text reads from: an untranslated English line would
    // stand at the left in a right-to-left window too.)
    void calibrationStepsStandAtTheReadingEdge_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("features");
        QTest::newRow("left to right") << 0 << Qt::LeftToRight << 1;
        QTest::newRow("left to right, any keys") << 0 << Qt::LeftToRight << -1;
        QTest::newRow("Arabic") << int(QtLinguist::Arabic) << Qt::RightToLeft << 1;
        QTest::newRow("Arabic, any keys") << int(QtLinguist::Arabic) << Qt::RightToLeft << -1;
    }
    void calibrationStepsStandAtTheReadingEdge()
    {
        QFETCH(int, language);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, features);
        const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
        std::unique_ptr<QtLinguist> linguist;
        if (language) {
            linguist = std::make_unique<QtLinguist>(qEnvironmentVariable("TOVREL_BIN_DIR") + QStringLiteral("/translation"));
            QVERIFY(linguist->setLanguage(language));
        } else {
            QApplication::setLayoutDirection(direction);
        }
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::layoutDirection(), direction, 10000);
        keyboardReports(400, 1, 10, features);
        DTriggerSettingPage page;
        page.refreshTravelLimits();
        page.resize(1126, 340);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        child<CustomButton>(&page, "toolButton_Calibration")->click();
        int seen = 0;
        for (QLabel *steps : page.findChildren<QLabel *>(QRegularExpression(QStringLiteral("^label_\\w+Calibration$")))) {
            if (!steps->isVisible())
                continue;
            ++seen;
            QTRY_VERIFY_WITH_TIMEOUT(steps->width() > 200, 10000);
            const QPair<int, int> gaps = firstLineInk(steps); // from the left edge, from the right edge
            const int near = direction == Qt::RightToLeft ? gaps.second : gaps.first;
            const int far = direction == Qt::RightToLeft ? gaps.first : gaps.second;
            QVERIFY2(near <= 3 && far > 20, qPrintable(QStringLiteral("%1 %2 wide: %3 left, %4 right of the first line")
                                                           .arg(steps->objectName())
                                                           .arg(steps->width())
                                                           .arg(gaps.first)
                                                           .arg(gaps.second)));
        }
        QCOMPARE(seen, features == 1 ? 2 : 1);
    }

    void reportRateChoicesAndTheKeyboardsRate()
    {
        keyboardReports(400, 1, 10, 1);
        DTriggerSettingPage page;
        page.refreshTravelLimits();
        QSignalSpy rates(&page, &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum);
        child<QRadioButton>(&page, "radioButton_8K")->click();
        child<QRadioButton>(&page, "radioButton_8K")->click();
        child<QRadioButton>(&page, "radioButton_1K")->click();
        page.onBackCurrentPositionNum_RateOfReturn(9);
        QCOMPARE(applies(rates), (QList<QList<int>>{{8}, {8}, {1}, {0}}));
        // A change the user did not confirm: the keyboard's own rate is shown again.
        page.showDeviceRate();
        QVERIFY(child<QRadioButton>(&page, "radioButton_2K")->isChecked());
        DDataManager::instance()->setKeyRateOfReturnNum(0);
        page.showDeviceRate();
        for (const char *name : {"radioButton_1K", "radioButton_2K", "radioButton_4K", "radioButton_8K"})
            QVERIFY(!child<QRadioButton>(&page, name)->isChecked());
    }

    // The travel rows grow with the room the window leaves them, up to their widest; nothing beside them
    // takes width while they are narrower than that.
    void travelRowsTakeTheWidthLeftThem_data()
    {
        QTest::addColumn<int>("pageWidth");
        QTest::newRow("laptop") << 1126;
        QTest::newRow("desktop") << 1680;
    }
    void travelRowsTakeTheWidthLeftThem()
    {
        QFETCH(int, pageWidth);
        keyboardReports(400, 1, 10, 1);
        DTriggerSettingPage page;
        page.resize(pageWidth, 340);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QWidget *rows = child<QWidget>(&page, "frame_AAA");
        QLayout *beside = rows->parentWidget()->layout();
        const int left = rows->parentWidget()->rect().marginsRemoved(beside->contentsMargins()).right() -
                         rows->geometry().right();
        QVERIFY2(rows->width() == rows->maximumWidth() || left <= beside->spacing(),
                 qPrintable(QStringLiteral("rows %1 wide, %2 left beside them").arg(rows->width()).arg(left)));
        QVERIFY(rows->width() > 600);
    }

    // While the key shown has dead zones the keyboard has not told, the entries take no change and look it:
    // the "-" and "+" dimmer than when they take one, the slider without its handle and fill, and the note
    // shown.
    void entriesOfAnUnknownKeyLookDisabled()
    {
        keyboardReports(400, 1, 10, 1);
        DTriggerSettingPage page;
        page.refreshTravelLimits();
        page.applyTheme();
        page.resize(1126, 340);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        child<CustomButton>(&page, "toolButton_DeadZone")->click();
        DTriggerSettingCustomControl *zoneEntry = entry(&page, "widget_DeadZone_Top");
        // The page themes its entries once it settled.
        zoneEntry->applyTheme();
        MySlider *zone = slider(&page, "horizontalSlider_DeadZone_Top");
        auto *note = child<QLabel>(&page, "label_DeadZoneUnknown");
        page.setDeadZoneValues(5, 5);
        QTRY_VERIFY(zone->isVisible());
        const QImage knownTrack = zone->grab().toImage();
        QVERIFY(zone->isEnabled() && zoneEntry->isEnabled());
        QVERIFY(!note->isVisibleTo(&page));
        page.showDeadZonesUnknown();
        const QImage unknownTrack = zone->grab().toImage();
        QVERIFY(!zone->isEnabled() && !zoneEntry->isEnabled());
        QVERIFY(note->isVisibleTo(&page));

        // The icons as the buttons draw them on the entry's ground, taking a change and not.
        const QColor ground = DThemeColor::color(DDataManager::instance()->getThemeColorInfo().DeviceRightBgColor);
        const auto contrastOf = [&ground](const QAbstractButton *button, QIcon::Mode mode) {
            QImage drawn(button->iconSize(), QImage::Format_ARGB32);
            drawn.fill(ground);
            QPainter painter(&drawn);
            button->icon().paint(&painter, drawn.rect(), Qt::AlignCenter, mode);
            painter.end();
            return tovrel::test::contrast(tovrel::test::inkOn(drawn, ground), ground);
        };
        for (const char *name : {"letBut", "rightBut"}) {
            const auto *button = child<QAbstractButton>(zoneEntry, name);
            const double enabled = contrastOf(button, QIcon::Normal);
            const double disabled = contrastOf(button, QIcon::Disabled);
            QVERIFY2(enabled >= tovrel::test::kIconContrast && disabled >= tovrel::test::kDisabledIconContrast &&
                         enabled >= disabled * tovrel::test::kDisabledDimming,
                     qPrintable(QStringLiteral("%1: %2:1 taking a change, %3:1 not")
                                    .arg(QLatin1String(name)).arg(enabled, 0, 'f', 2).arg(disabled, 0, 'f', 2)));
        }
        // The fill, in the zone's colour at the start of the track, is gone.
        const QColor fill = QColor::fromRgb(knownTrack.pixel(4 * knownTrack.devicePixelRatio(), knownTrack.height() / 2));
        const auto pixelsOf = [&fill](const QImage &image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += tovrel::test::sameColour(QColor::fromRgb(image.pixel(x, y)), fill, 24);
            return count;
        };
        QVERIFY2(pixelsOf(knownTrack) > 50 && pixelsOf(unknownTrack) == 0,
                 qPrintable(QStringLiteral("%1: %2 pixels taking a change, %3 not")
                                .arg(fill.name()).arg(pixelsOf(knownTrack)).arg(pixelsOf(unknownTrack))));
        page.setDeadZoneValues(5, 5);
        QVERIFY(zone->isEnabled() && zoneEntry->isEnabled());
        QVERIFY(!note->isVisibleTo(&page));
    }

    // A key shown without travel values (not told, or lost under the profile) takes a change all the same:
    // the entries show a dash and the note says why, and "+" steps from the page's starting values, which the
    // key takes whole. Values shown again hide the note.
    void aKeyWithoutTravelValuesTakesAChange_data()
    {
        QTest::addColumn<bool>("lost");
        QTest::newRow("not told") << false;
        QTest::newRow("lost") << true;
    }
    void aKeyWithoutTravelValuesTakesAChange()
    {
        QFETCH(bool, lost);
        keyboardReports(400, 1, 10, 1);
        DTriggerSettingPage page;
        page.refreshTravelLimits();
        page.resize(1126, 340);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        DTriggerSettingCustomControl *travelEntry = entry(&page, "widget_TriggerTravel");
        MySlider *travel = slider(&page, "horizontalSlider_TriggerTravel");
        auto *note = child<QLabel>(&page, "label_TravelUnknown");
        // Another key's values were shown before.
        page.showKeyTravel({0, 0, 0, 13, 90, 70, 3, 4});
        page.showTravelUnknown(lost);
        QVERIFY(travel->isEnabled() && travelEntry->isEnabled());
        QCOMPARE(travelEntry->text(), QString(QChar(0x2013)));
        QVERIFY(note->isVisibleTo(&page));
        QCOMPARE(note->text().contains(QLatin1String("A value set here gives it values of its own again")), lost);
        QCOMPARE(travel->value(), 200);
        QSignalSpy applied(&page, &DTriggerSettingPage::sigMagnetsKeysApplyConfig);
        QTest::mouseClick(child<QAbstractButton>(travelEntry, "rightBut"), Qt::LeftButton);
        QCOMPARE(applied.size(), 1);
        QCOMPARE(applied.first(), (QList<QVariant>{0, 201, 201, 5, 5}));
        page.showKeyTravel({0, 0, 0, 0, 201, 201, 5, 5});
        QVERIFY(!note->isVisibleTo(&page));
        QVERIFY(travelEntry->text() != QString(QChar(0x2013)));
    }

    void deadZonesSendBothValues()
    {
        keyboardReports(400, 1, 10, 1);
        DTriggerSettingPage page;
        page.refreshTravelLimits();
        QSignalSpy zones(&page, &DTriggerSettingPage::sigDeadZoneNumHaveChanged_TopOrBottom);
        page.setDeadZoneValues(2, 8);
        child<CustomButton>(&page, "toolButton_DeadZone")->click();
        QCOMPARE(slider(&page, "horizontalSlider_DeadZone_Top")->value(), 5);
        QCOMPARE(entry(&page, "widget_DeadZone_Bottom")->text(), QStringLiteral("0.05"));
        QVERIFY(zones.isEmpty());
        drag(slider(&page, "horizontalSlider_DeadZone_Bottom"), 7);
        type(entry(&page, "widget_DeadZone_Top"), QStringLiteral("0.00"));
        // Values shown for a clicked key while a slider is held leave the page ready for the release.
        MySlider *top = slider(&page, "horizontalSlider_DeadZone_Top");
        top->setSliderDown(true);
        page.setDeadZoneValues(3, 4);
        type(entry(&page, "widget_DeadZone_Bottom"), QStringLiteral("0.09"));
        top->setSliderDown(false);
        QCOMPARE(applies(zones), (QList<QList<int>>{{5, 7}, {0, 7}, {3, 9}, {3, 9}}));
    }

    void explanationsAreKeptForTheirButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("type"); // of the explanation; -1 and -2: the hints of pressing and releasing
        QTest::addColumn<int>("gap");  // between the arrow's point and the button's top
        QTest::newRow("single-key calibration") << "toolButton_Explain" << 0 << 2;
        QTest::newRow("quick trigger") << "toolButton_QuickTriggerExplain" << 1 << 2;
        QTest::newRow("travel display") << "toolButton_MagneticKeyExplain" << 2 << 2;
        QTest::newRow("all keys") << "toolButton_Explain_2" << 3 << 2;
        QTest::newRow("chosen keys") << "toolButton_Explain_3" << 4 << 2;
        QTest::newRow("pressing") << "toolButton_LeftIco" << -1 << 4;
        QTest::newRow("releasing") << "toolButton_RightIco" << -2 << 4;
    }

    // The pointer over a question mark (or an arrow of the press and release hints) again and again: its
    // explanation is made at the first entry and only shown, hidden and moved after that; it points at the
    // middle of its button and says what the panel of its type says. Each button has its own.
    void explanationsAreKeptForTheirButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, type);
        QFETCH(int, gap);
        keyboardReports(400, 1, 10, 1);
        DTriggerSettingPage page;
        page.refreshTravelLimits();
        page.resize(1126, 340);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *anchor = child<QWidget>(&page, button.toLatin1().constData());
        const QString said = type >= 0 ? DKeyCalibrationExplainDia(type).shownText()
                                       : type == -1 ? DTriggerSettingPage::tr("Press") : DTriggerSettingPage::tr("Release");
        QPointer<ArrowWidget> first;
        for (const QPoint &at : {QPoint(300, 400), QPoint(320, 380), QPoint(300, 400)}) {
            // Wherever the page stands now.
            page.move(at);
            ArrowWidget *shown = enter(anchor);
            QVERIFY(shown);
            if (!first)
                first = shown;
            QCOMPARE(shown, first.data());
            QCOMPARE(tovrel::test::shownText(shown), said);
            const QPoint point(shown->x() + shown->arrowOffset() + 7, shown->geometry().bottom() + 1);
            QCOMPARE(point, anchor->mapToGlobal(QPoint(anchor->width() / 2, -gap)));
            leave(anchor);
            QVERIFY(!shown->isVisible());
        }
        QCOMPARE(tovrel::test::allPopups().size(), 1);
    }

    // A kept explanation takes a theme and a language chosen after it was made, at its next showing.
    void keptExplanationsFollowThemeAndLanguage()
    {
        DDataManager *hub = DDataManager::instance();
        const auto restore = qScopeGuard([hub] { hub->loadTheme(0); });
        keyboardReports(400, 1, 10, 1);
        DTriggerSettingPage page;
        page.refreshTravelLimits();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *anchor = child<QWidget>(&page, "toolButton_QuickTriggerExplain");
        const auto fill = [](ArrowWidget *popup) {
            const QImage image = popup->grab().toImage();
            return image.pixelColor(popup->arrowOffset() + 7, image.height() - 8);
        };
        const auto themeFill = [hub] { return DThemeColor::color(hub->getThemeColorInfo().AllBgColor); };
        hub->loadTheme(0);
        ArrowWidget *shown = enter(anchor);
        QVERIFY(shown);
        QCOMPARE(fill(shown), themeFill());
        const QString english = tovrel::test::shownText(shown);
        leave(anchor);

        hub->loadTheme(1);
        QVERIFY(themeFill() != fill(shown));
        shown = enter(anchor);
        QVERIFY(shown);
        QCOMPARE(fill(shown), themeFill());
        QCOMPARE(tovrel::test::shownText(shown), english);
        leave(anchor);

        QtLinguist linguist(qEnvironmentVariable("TOVREL_BIN_DIR") + QStringLiteral("/translation"));
        QVERIFY(linguist.setLanguage(QtLinguist::German));
        QCoreApplication::processEvents();
        shown = enter(anchor);
        QVERIFY(shown);
        QCOMPARE(tovrel::test::shownText(shown), DKeyCalibrationExplainDia(1).shownText());
        QVERIFY(tovrel::test::shownText(shown) != english);
        QCOMPARE(fill(shown), themeFill());
        leave(anchor);
        QCOMPARE(tovrel::test::allPopups().size(), 1);
    }
};

TOVREL_TEST_MAIN(TestTriggerPage)
#include "tst_triggerpage.moc"
