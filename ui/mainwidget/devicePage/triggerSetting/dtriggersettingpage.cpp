/*
 * Builds the trigger page on its form and loads the keyboard's travel range and rates from
 * DDataManager into sliders, numeric entries and the painted bar. The constructor creates and
 * connects the widgets; refreshTravelLimits then turns the travel range and unit into slider
 * limits, entry ranges and drawn lines. A click on a function tab goes through
 * onCurIndexChanged_Function, which clears the tabs, shows the chosen page and signals the change.
 * travelScale links travel steps to drawn lines, and isReady is false while the page itself moves
 * its sliders.
 */
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"

#include "app/ddatamanager.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/triggerSetting/daxialtypelistshowpage.h"
#include "ui/mainwidget/devicePage/triggerSetting/dsensitivityshowwidget.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingcustomcontrol.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpageform.h"
#include "ui/mainwidget/devicePage/triggerSetting/triggertexts.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/myslider.h"
#include "ui/widgets/slidercustomwidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QtDebug>

namespace {
// The edition whose captions read plainly "Trigger" and "Reset".
const char *const kBareCaptionEdition = "TVL-BC1";

// Each id is also the button's id in functionGroup, the index into the local button and page
// arrays and the case label in onCurIndexChanged_Function. A new or moved tab has to change in all
// of these together.
const struct
{
    int id;
    const char *caption;
    const char *icon;
} kTabs[] = {{0, QT_TRANSLATE_NOOP("QObject", "Travel"), ":/images/trigger/TravelDef.png"},
             {1, QT_TRANSLATE_NOOP("QObject", "Axial"), ":/images/trigger/AxialDef.png"},
             {2, QT_TRANSLATE_NOOP("QObject", "Calibration"), ":/images/trigger/CalibrationDef.png"},
             {3, QT_TRANSLATE_NOOP("QObject", "Rate"), ":/images/trigger/RateDef.png"},
             {4, QT_TRANSLATE_NOOP("QObject", "DeadZone"), ":/images/trigger/DeadZoneDef.png"}};
} // namespace

// setupUi comes first because all the later steps reach into the form's widgets and their layouts.
// The travel entries are created here too, so a later refreshTravelLimits finds them and gives
// them their ranges.
DTriggerSettingPage::DTriggerSettingPage(QWidget *parent)
    : QWidget(parent)
    , ui(new DTriggerSettingPageForm)
{
    ui->setupUi(this);
    setCaptions();
    // The casts give the braced list a single element type; a range-for cannot deduce one from
    // pointers to different widget classes.
    for (QWidget *hidden :
         {static_cast<QWidget *>(ui->toolButton_Explain), static_cast<QWidget *>(ui->toolButton_Explain_2),
          static_cast<QWidget *>(ui->toolButton_Explain_3), static_cast<QWidget *>(ui->frame_Top),
          static_cast<QWidget *>(ui->toolButton_QuickTriggerExplain), static_cast<QWidget *>(ui->pushButton_ResetSensitivity),
          static_cast<QWidget *>(ui->frame_CCC), static_cast<QWidget *>(ui->frame_5),
          static_cast<QWidget *>(ui->checkBox_IntensityTracking), static_cast<QWidget *>(ui->pushButton_TriggerApply),
          static_cast<QWidget *>(ui->frame_BBB)})
        hidden->hide();
    DDataManager *hub = DDataManager::instance();
    connect(hub, &DDataManager::sigBackDynamicDisplaySensitivityNum, this,
            &DTriggerSettingPage::onBackDynamicDisplaySensitivityNum);

    sensitivityShow = new DSensitivityShowWidget(ui->widget_SensitivityShow);
    ui->widget_SensitivityShow->layout()->addWidget(sensitivityShow);
    antiShakeSlider = new sliderCustomWidget(ui->frame_SliderNum);
    rateSlider = new sliderCustomWidget(ui->frame_SliderRateNum);
    ui->frame_SliderNum->layout()->addWidget(antiShakeSlider);
    ui->frame_SliderRateNum->layout()->addWidget(rateSlider);
    connect(antiShakeSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DTriggerSettingPage::onBackCurrentPositionNum_Speed);
    connect(rateSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DTriggerSettingPage::onBackCurrentPositionNum_RateOfReturn);
    for (sliderCustomWidget *slider : {antiShakeSlider, rateSlider}) {
        slider->setSliderSize(220, 35);
        slider->setMarginNum(6);
    }
    antiShakeSlider->setStepNum(7);
    // showDeviceRate moves this slider to positions 0 to 3, one for each entry of its rate table.
    rateSlider->setStepNum(3);
    antiShakeSlider->setCurrentPositionNum(0);
    rateSlider->setCurrentPositionNum(0);

    connectTravelSliders();
    ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
    for (QWidget *watched : {static_cast<QWidget *>(ui->toolButton_Explain), static_cast<QWidget *>(ui->toolButton_QuickTriggerExplain),
                             static_cast<QWidget *>(ui->toolButton_MagneticKeyExplain), static_cast<QWidget *>(ui->toolButton_Explain_2),
                             static_cast<QWidget *>(ui->toolButton_Explain_3), static_cast<QWidget *>(ui->toolButton_LeftIco),
                             static_cast<QWidget *>(ui->toolButton_RightIco)})
        watched->installEventFilter(this);
    // The three labels in this list stay out of sight, yet connectTravelSliders and retranslate
    // still write their text.
    for (QWidget *hidden : {static_cast<QWidget *>(ui->toolButton_LeftIco), static_cast<QWidget *>(ui->toolButton_RightIco),
                            static_cast<QWidget *>(ui->label_Journey3), static_cast<QWidget *>(ui->label_PressJourneySecond4),
                            static_cast<QWidget *>(ui->label_ReleaseJourneySecond5)})
        hidden->hide();

    functionGroup = new QButtonGroup(this);
    const CustomButton *const buttons[] = {ui->toolButton_Travel, ui->toolButton_Axial, ui->toolButton_Calibration,
                                           ui->toolButton_Rate, ui->toolButton_DeadZone};
    // The local array points to const buttons, and addButton needs a pointer it can change, hence
    // the cast.
    for (const auto &tab : kTabs)
        functionGroup->addButton(const_cast<CustomButton *>(buttons[tab.id]), tab.id);
    // buttonClicked comes from a user's click and not from setChecked, so the first tab chosen
    // below does not run the slot. That is why its selection, currFunctionIndex and its page are
    // set by hand.
    connect(functionGroup, SIGNAL(buttonClicked(int)), this, SLOT(onCurIndexChanged_Function(int)));
    setFunctionTabs();
    ui->toolButton_Travel->setSelected(true);
    ui->toolButton_Travel->setChecked(true);
    currFunctionIndex = 0;
    ui->stackedWidget_ALL->setCurrentWidget(ui->page_TravelKeys);
    createTravelControls();

    // The timer is only created and connected at this point; the constructor does not start it.
    testTimer = new QTimer(this);
    connect(testTimer, &QTimer::timeout, this, &DTriggerSettingPage::onTestRuning);
    // The travel picture stays out of sight; the page still keeps it up to date.
    ui->widget_TriggerKeyBg->hide();
    // Up to 930 wide on a desktop screen; on a laptop the rows take what is left beside the function column.
    ui->frame_AAA->setMaximumWidth(930);
    for (QHBoxLayout *row : {ui->horizontalLayout_31, ui->horizontalLayout_15, ui->horizontalLayout_18, ui->horizontalLayout_21})
        row->setContentsMargins(50, 0, 70, 0);
    setupDeadZones();
}

// The form was made with a plain new and no parent, so it is freed here. Objects given the page as
// parent, such as testTimer and functionGroup, are deleted by the Qt base class.
DTriggerSettingPage::~DTriggerSettingPage()
{
    delete ui;
}

// Gives the four travel sliders a starting range and ties each to its three slots. The slots are
// named by SLOT strings that Qt matches at run time, so renaming one still compiles and only fails
// with a warning when the page is built.
void DTriggerSettingPage::connectTravelSliders()
{
    const struct
    {
        MySlider *slider;
        const char *value;
        const char *released;
        const char *pressed;
    } sliders[] = {
        {ui->horizontalSlider_PressReleaseJourney, SLOT(onSliderPressReleaseJourneyValue(int)),
         SLOT(onSliderPressReleaseJourneyReleased()), SLOT(onSliderPressReleaseJourneyPressed())},
        {ui->horizontalSlider_PressJourney, SLOT(onSliderPressJourneyValue(int)), SLOT(onSliderPressJourneyReleased()),
         SLOT(onSliderPressJourneyPressed())},
        {ui->horizontalSlider_ReleaseJourney, SLOT(onSliderReleaseJourneyValue(int)),
         SLOT(onSliderReleaseJourneyReleased()), SLOT(onSliderReleaseJourneyPressed())},
        {ui->horizontalSlider_TriggerTravel, SLOT(onSliderTriggerTravelValue(int)),
         SLOT(onSliderTriggerTravelReleased()), SLOT(onSliderTriggerTravelPressed())}};
    for (const auto &entry : sliders) {
        // Range and value are set before valueChanged is connected, so this set-up calls none of
        // the slots. refreshTravelLimits later replaces the maximum with one based on the
        // keyboard's travel.
        entry.slider->setMaximum(20);
        entry.slider->setMinimum(1);
        entry.slider->setValue(5);
        connect(entry.slider, SIGNAL(valueChanged(int)), this, entry.value);
        connect(entry.slider, SIGNAL(sliderReleased()), this, entry.released);
        connect(entry.slider, SIGNAL(sliderPressed()), this, entry.pressed);
    }
    // This matches the starting value of 5 when a step is 0.1 mm.
    for (QLabel *unit : {ui->label_Journey3, ui->label_PressJourneySecond4, ui->label_ReleaseJourneySecond5})
        unit->setText(QStringLiteral("0.5mm"));
}

// The table holds the addresses of the member pointers, so the loop can fill each member, place
// the entry in its container's layout and connect its own slot.
void DTriggerSettingPage::createTravelControls()
{
    // The four entries are created together, so the first pointer answers for all of them here and
    // in refreshTravelLimits.
    if (pressReleaseControl)
        return;
    const struct
    {
        DTriggerSettingCustomControl **control;
        QWidget *container;
        const char *slot;
    } controls[] = {{&pressReleaseControl, ui->widget_PressReleaseJourney, SLOT(onPosNumBack_PressRelease(int))},
                    {&pressControl, ui->widget_PressJourney, SLOT(onPosNumBack_Press(int))},
                    {&releaseControl, ui->widget_ReleaseJourney, SLOT(onPosNumBack_Release(int))},
                    {&triggerTravelControl, ui->widget_TriggerTravel, SLOT(onPosNumBack_TriggerTravel(int))}};
    for (const auto &entry : controls) {
        *entry.control = new DTriggerSettingCustomControl(entry.container);
        entry.container->layout()->addWidget(*entry.control);
        connect(*entry.control, SIGNAL(sigPosNumBack(int)), this, entry.slot);
    }
}

// Runs from the constructor and again from retranslate, so it has to give the right text in the
// middle of a session as well as at the start. The press and release captions are put together
// first because the labels further down reuse them.
void DTriggerSettingPage::setCaptions()
{
    if (DDataManager::instance()->getEditionCode() == QLatin1String(kBareCaptionEdition)) {
        pressCaption = tr("Trigger");
        releaseCaption = tr("Reset");
    } else {
        // Gives "Press(Trigger)" in English, with each word translated on its own.
        pressCaption = tr("Press") + QStringLiteral("(") + tr("Trigger") + QStringLiteral(")");
        releaseCaption = tr("Release") + QStringLiteral("(") + tr("Reset") + QStringLiteral(")");
    }
    ui->pushButton_TriggerApply->setText(tr("Apply"));
    ui->checkBox_IntensityTracking->setText(tr("Journey tracking"));
    ui->checkBox_SecondarySensitivity->setText(tr("Sensitivity of pressing and releasing"));
    ui->checkBox_QuickTrigger->setText(tr("Quick trigger"));
    ui->pushButton_ResetSensitivity->setText(tr("Reset sensitivity"));
    ui->label->setText(tr("Key anti shake"));
    ui->label_2->setText(tr("Rate return"));
    ui->checkBox_CalibrationMode->setText(tr("Key calibration mode"));
    ui->pushButton_KeyCalibration->setText(tr("Start calibration"));
    // Follows the current state, so a change of language during a calibration keeps the stop
    // caption on both buttons.
    const QString runCaption = calibrationRunning ? tr("Stop calibration") : tr("Start calibration");
    ui->pushButton_KeyCalibration_AllKeys->setText(runCaption);
    ui->pushButton_KeyCalibration_AnyKeys->setText(runCaption);
    ui->label_3->setText(pressCaption + QStringLiteral("/") + releaseCaption);
    ui->label_4->setText(pressCaption);
    ui->label_5->setText(releaseCaption);
    ui->label_QuickExplain->setText(tr("Customize and adjust your trigger stroke and reset stroke based on your "
                                       "intention to press or release the button."));
    ui->label_SecondExplain->setText(tr("You can separately set the stroke values for quick trigger pressing "
                                        "(triggering) and releasing (resetting)."));
    ui->label_6->setText(tr("All keys calibration"));
    ui->label_7->setText(tr("Keys calibration"));
    ui->label_8->setText(tr("Key Trigger Travel"));
    ui->label_9->setText(tr("Please select one or more keys in the keyboard area above, and then adjust the "
                            "trigger of the keys."));
    ui->label_AxialTypeExplain->setText(
        tr("When the switch on the keyboard is replaced with the switch shown below, please select the "
           "corresponding key in the above keyboard area, and then click the button below to switch.") +
        QStringLiteral("\n") +
        tr("The switch will be displayed in the corresponding color after replacement, and a key calibration is "
           "required to avoid the impact of the difference of the different coaxial bodies."));
    ui->label_OneKeyCalibration->setText(triggertexts::oneKeyCalibrationSteps());
    ui->label_AllKeysCalibration->setText(triggertexts::runCalibrationSteps());
    ui->label_AnyKeysCalibration->setText(triggertexts::runCalibrationSteps());
    ui->label_10->setText(tr("Function:"));
    ui->label_13->setText(tr("DeadZone"));
    ui->label_12->setText(tr("Top dead zone"));
    ui->label_11->setText(tr("Bottom dead zone"));
    for (QLabel *unknown : {ui->label_DeadZoneUnknown, ui->label_AxialUnknown})
        unknown->setText(tr("The keyboard has not told this key's values yet"));
    ui->label_TravelUnknown->setText(travelUnknownText());
}

// m_travelOwnLost separates values that were lost from values not told yet. setCaptions asks for
// the sentence again, so it follows a change of language.
QString DTriggerSettingPage::travelUnknownText() const
{
    return m_travelOwnLost ? tr("This profile holds no values of its own for this key: they were lost before "
                                "the keyboard told them. A value set here gives it values of its own again")
                           : tr("The keyboard has not told this key's values yet");
}

// Renews icons and captions and leaves no tab selected. The caller has to select one afterwards,
// as selectFunctionTab does.
void DTriggerSettingPage::setFunctionTabs()
{
    CustomButton *const buttons[] = {ui->toolButton_Travel, ui->toolButton_Axial, ui->toolButton_Calibration,
                                     ui->toolButton_Rate, ui->toolButton_DeadZone};
    for (const auto &tab : kTabs)
        buttons[tab.id]->setIconAndText(QLatin1String(tab.icon), tr(tab.caption));
    for (CustomButton *button : buttons)
        button->setSelected(false);
}

// Depends on travelScale, so refreshTravelLimits sets the scale before it asks for the decimals.
// At a scale of 10 one decimal is used whatever the hub says.
int DTriggerSettingPage::travelDecimals() const
{
    return travelScale == 10 ? 1 : DDataManager::instance()->getTravelDecimals();
}

// Moves a slider on the page's behalf, holding the value inside the slider's range. A directly
// connected valueChanged slot runs within setValue and so sees isReady as false. The flag is
// raised at the end whatever it was before, so a call from inside a longer stretch that keeps it
// low would end that stretch early.
void DTriggerSettingPage::moveSliderTo(MySlider *slider, int value)
{
    isReady = false;
    slider->setValue(qBound(slider->minimum(), value, slider->maximum()));
    isReady = true;
}

// Puts the page back to its starting state for the connected keyboard: limits first, then the
// values within them, then the Travel tab. It also runs on each click on the Travel tab, so that
// click resets sliders, check boxes and markers too.
void DTriggerSettingPage::refreshTravelLimits()
{
    // No key is shown yet: the tab's own starting values are there to be chosen.
    setTravelKnown(true);
    DDataManager *hub = DDataManager::instance();
    const int maxTravel = hub->getMaxTravel();
    // A travel of 0 is no usable actuation point, so the lower limit is at least one step.
    const int minTravel = qMax(1, hub->getMinTravel());
    const int unit = hub->getTravelUnit();
    isReady = false;
    // With a fine unit of 2 or less, ten travel steps share one drawn line; with a coarser unit
    // each step has its own.
    travelScale = unit <= 2 ? 10 : 1;
    const int decimals = travelDecimals();
    // This is maxTravel / travelScale + 1 in whole numbers. A maximum of 400 at scale 10 gives 410
    // / 10 = 41, the same as a maximum of 40 at scale 1.
    const int stepCount = (maxTravel + travelScale) / travelScale;
    // The three press and release distances reach only half the travel, while the actuation point
    // can use all of it: 20 against 40 steps for a maximum of 40.
    for (MySlider *slider : {ui->horizontalSlider_PressReleaseJourney, ui->horizontalSlider_PressJourney,
                             ui->horizontalSlider_ReleaseJourney})
        slider->setMaximum(maxTravel / 2);
    ui->horizontalSlider_TriggerTravel->setMinimum(minTravel);
    ui->horizontalSlider_TriggerTravel->setMaximum(maxTravel);
    ui->horizontalSlider_TriggerTravel->setValue(maxTravel / 2);

    sensitivityShow->setDrawArea(ui->widget_SensitivityShow->width(), ui->widget_SensitivityShow->height());
    sensitivityShow->setScale(stepCount, unit, decimals, travelScale);
    sensitivityShow->setBarWidth(38);
    sensitivityShow->setQuickTriggerLinked(false);
    sensitivityShow->setMinimumPosition(minTravel / travelScale);
    for (MySlider *slider : {ui->horizontalSlider_DeadZone_Top, ui->horizontalSlider_DeadZone_Bottom}) {
        slider->setMaximum(10);
        slider->setValue(5);
    }
    // A unit of 0 would make the entries show zero for every count and turn their buttons off, so
    // 10 stands in for it. That means 0.1 mm a step and one decimal; other units get two decimals.
    const int entryUnit = unit == 0 ? 10 : unit;
    const int entryDecimals = entryUnit == 10 ? 1 : 2;
    if (pressReleaseControl) {
        // The range has to go in before any setValue, which works out its text from the unit and
        // decimals stored by setRange.
        for (DTriggerSettingCustomControl *control : {pressReleaseControl, pressControl, releaseControl})
            control->setRange(maxTravel / 2, entryUnit, entryDecimals, 100);
        triggerTravelControl->setRange(maxTravel, entryUnit, entryDecimals, 100);
        triggerTravelControl->setValue(maxTravel / 2);
    }
    if (topDeadZoneControl) {
        for (DTriggerSettingCustomControl *control : {topDeadZoneControl, bottomDeadZoneControl}) {
            // A dead zone may be 0, unlike the travel distances, so minus is allowed to go below
            // one step here.
            control->setAllowZero(true);
            control->setRange(10, entryUnit, entryDecimals, 100);
            control->setValue(5);
        }
    }
    showDeviceRate();

    // The stored travel is what the trigger-travel slider shows; nothing is applied until the user acts.
    const int travel = ui->horizontalSlider_TriggerTravel->value();
    ui->checkBox_IntensityTracking->setChecked(false);
    ui->checkBox_SecondarySensitivity->setChecked(false);
    sensitivityShow->setShowMode(0);
    sensitivityShow->setLiveTravelVisible(false);
    // travel was read back from the slider, which holds a value within its limits: if half the
    // maximum lies under the minimum, the markers start at the minimum.
    strengthNum_Center = strengthNum_L = strengthNum_R = travel;
    showTravelMarkers(travel, travel);
    showQuickTriggerWidgets(false);
    ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
    resetQuickTriggerValues();
    paintTheme();
    ui->checkBox_QuickTrigger->setChecked(false);
    calibrationRunning = false;
    // A feature flag of 0 selects the old calibration page and any other value the new one.
    ui->stackedWidget_Calibration->setCurrentWidget(hub->getStatusFeatureFlag0() == 0 ? ui->page_ModeOld
                                                                                          : ui->page_ModeNew);
    showTabs();
    // showTabs may just have hidden the tab that was open, so the page goes back to Travel, which
    // is never hidden there.
    currFunctionIndex = -1;
    setFunctionTabs();
    ui->toolButton_Travel->setSelected(true);
    ui->toolButton_Travel->setChecked(true);
    currFunctionIndex = 0;
    // On a click on the Travel tab this is the first of two signals with 0;
    // onCurIndexChanged_Function sends the other when it ends.
    emit sigTriggerSettingPage_CurrFunction(0);
    ui->stackedWidget_ALL->setCurrentWidget(ui->page_TravelKeys);
    // These records are taken last, once the sliders have their final values, so that they match
    // what is on screen.
    m_travelShown = shownTravel();
    m_deadZonesShown = {ui->horizontalSlider_DeadZone_Top->value(), ui->horizontalSlider_DeadZone_Bottom->value()};
    isReady = true;
}

// A tab shows only when the hub answers exactly 1. Travel and Calibration are not optional and are
// left alone.
void DTriggerSettingPage::showTabs()
{
    DDataManager *hub = DDataManager::instance();
    ui->toolButton_Axial->setVisible(hub->isSupportAxialType() == 1);
    ui->toolButton_Rate->setVisible(hub->isSupportRateOfReturn() == 1);
    ui->toolButton_DeadZone->setVisible(hub->isSupportDeadZone() == 1);
}

// Shows the hub's rates on sliders, radio buttons and labels. The place of a rate in the table is
// its slider position, so a rate of 4 checks the 4K button, moves the slider to 2 and writes "4K".
// A rate outside the table leaves the slider at 0 and no button checked, while the label still
// shows the number itself.
void DTriggerSettingPage::showDeviceRate()
{
    DDataManager *hub = DDataManager::instance();
    const int antiShake = hub->getKeyAntiShakeNum();
    const int rate = hub->getKeyRateOfReturnNum();
    antiShakeSlider->setCurrentPositionNum(antiShake);
    const struct
    {
        int rate;
        QRadioButton *button;
    } rates[] = {{1, ui->radioButton_1K}, {2, ui->radioButton_2K}, {4, ui->radioButton_4K}, {8, ui->radioButton_8K}};
    int position = 0;
    bool known = false;
    for (int i = 0; i < 4; ++i) {
        if (rates[i].rate == rate) {
            rates[i].button->setChecked(true);
            position = i;
            known = true;
        }
    }
    if (!known) {
        // An exclusive group keeps one button checked unless exclusivity is lifted for the moment.
        for (const auto &entry : rates) {
            entry.button->setAutoExclusive(false);
            entry.button->setChecked(false);
            entry.button->setAutoExclusive(true);
        }
    }
    rateSlider->setCurrentPositionNum(position);
    ui->label_AntiShake->setText(QString::number(antiShake));
    ui->label_Rate->setText(QString::number(rate) + QStringLiteral("K"));
}

void DTriggerSettingPage::showQuickTriggerWidgets(bool shown)
{
    ui->checkBox_SecondarySensitivity->setVisible(shown);
    ui->frame_SecondExplain->setVisible(shown);
    ui->stackedWidget->setVisible(shown);
}

void DTriggerSettingPage::showTravelMarkers(int press, int release)
{
    sensitivityShow->setCenterPosition(press / travelScale);
    sensitivityShow->setPressPosition(press / travelScale);
    sensitivityShow->setReleasePosition(release / travelScale);
}

// Expects an index from 0 to 4 and does not check it; callers pass fixed cases or test the range
// first. It does not clear the other tabs, so setFunctionTabs has to run before it, and it sends
// no signal.
void DTriggerSettingPage::selectFunctionTab(int index)
{
    CustomButton *const buttons[] = {ui->toolButton_Travel, ui->toolButton_Axial, ui->toolButton_Calibration,
                                     ui->toolButton_Rate, ui->toolButton_DeadZone};
    QWidget *const pages[] = {ui->page_TravelKeys, ui->page_Axial, ui->page_CalibrationKeys, ui->page_RateReturn,
                              ui->page_DeadZone};
    buttons[index]->setSelected(true);
    currFunctionIndex = index;
    buttons[index]->setChecked(true);
    ui->stackedWidget_ALL->setCurrentWidget(pages[index]);
}

// Handles a click on a function tab: all tabs are cleared, then the chosen one is selected and its
// content prepared. An id without a case leaves currFunctionIndex and the page on view unchanged.
void DTriggerSettingPage::onCurIndexChanged_Function(int selIndex)
{
    setFunctionTabs();
    switch (selIndex) {
    case 0:
        selectFunctionTab(0);
        refreshTravelLimits();
        break;
    case 1:
        selectFunctionTab(1);
        rebuildAxialList();
        break;
    case 2:
    case 3:
        selectFunctionTab(selIndex);
        break;
    case 4:
        // The dead zones start from 5 and 5 each time the tab is opened, and they are set before
        // the page comes into view.
        setDeadZoneValues(5, 5);
        selectFunctionTab(4);
        break;
    default:
        break;
    }
    emit sigTriggerSettingPage_CurrFunction(currFunctionIndex);
    emit sigDragArea_TriggerSettingPage(0, 0, 0, 0);
    // Each key gets both calls on every change, so the marks of the tab just left are switched off
    // in the same pass that switches the new ones on.
    for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList()) {
        key->setShowAxialType(selIndex == 1);
        key->setShowDeadZone(selIndex == 4);
    }
    qDebug() << "Operate changed [TriggerSetting->NextItem]:" << selIndex;
}

// The axial list is rebuilt only when the hub's ids differ from those it was built from, so an
// unchanged list page is not thrown away on each call.
void DTriggerSettingPage::showSwitchTypeKnown(bool known)
{
    ui->label_AxialUnknown->setVisible(!known);
    // The keyboard may have told the types it offers since the list was built.
    if (m_axialTypesListed != DDataManager::instance()->getAxialTypeIdList())
        rebuildAxialList();
}

// Replaces the list page with a fresh one. The last item of the layout is kept throughout, and the
// new page goes in just ahead of it.
void DTriggerSettingPage::rebuildAxialList()
{
    axialTypeLayout = ui->verticalLayout_27;
    while (axialTypeLayout->count() > 1) {
        QLayoutItem *item = axialTypeLayout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->setParent(nullptr);
            // The member is cleared before its widget is deleted, otherwise the delete after the
            // loop would free the same page twice.
            if (widget == axialTypeListPage)
                axialTypeListPage = nullptr;
            delete widget;
        }
        // takeAt hands the item over to the caller, and deleting a layout item does not delete its
        // widget, so each is deleted separately.
        delete item;
    }
    // Covers a page that was no longer in the layout; if the loop removed it, the pointer is null
    // and this does nothing.
    delete axialTypeListPage;
    axialTypeListPage = new DAxialTypeListShowPage(ui->scrollAreaWidgetContents_2);
    // With one item left the index is 0, so the page comes before it. With an empty layout it is
    // -1, which Qt takes as adding at the end.
    axialTypeLayout->insertWidget(axialTypeLayout->count() - 1, axialTypeListPage);
    axialTypeListPage->loadAxialTypes();
    m_axialTypesListed = DDataManager::instance()->getAxialTypeIdList();
}

// Renews the texts without touching slider values or sending a tab signal. The form's own texts go
// in first because setCaptions replaces many of them, and setFunctionTabs clears the selection, so
// the current tab is selected again.
void DTriggerSettingPage::retranslate()
{
    ui->retranslateUi(this);
    setCaptions();
    setFunctionTabs();
    if (currFunctionIndex >= 0 && currFunctionIndex <= 4)
        selectFunctionTab(currFunctionIndex);
    DDataManager *hub = DDataManager::instance();
    ui->label_AntiShake->setText(QString::number(hub->getKeyAntiShakeNum()));
    ui->label_Rate->setText(QString::number(hub->getKeyRateOfReturnNum()) + QStringLiteral("K"));
    const int unit = hub->getTravelUnit();
    const struct
    {
        QLabel *label;
        int steps;
    } units[] = {{ui->label_Journey3, strengthNum_QuickTrigger},
                 {ui->label_PressJourneySecond4, strengthNum_QuickTrigger_L},
                 {ui->label_ReleaseJourneySecond5, strengthNum_QuickTrigger_R}};
    // Steps times unit are hundredths of a millimetre: 5 steps at a unit of 10 give 50 / 100,
    // written as "0.5mm" with one decimal.
    for (const auto &entry : units)
        entry.label->setText(QString::number(double(float(entry.steps * unit) / 100.0f), 'f', travelDecimals()) +
                             QStringLiteral("mm"));
}

void DTriggerSettingPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

void DTriggerSettingPage::onLoadInitData() {}

void DTriggerSettingPage::onCurrentStrengthNumBack(int, int) {}
