// The Travel tab of the trigger page: sliders and entries coupled, quick trigger, Apply, and the
// read-back of a clicked key's values and live travel.

#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/devicePage/triggerSetting/dsensitivityshowwidget.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingcustomcontrol.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpageform.h"
#include "ui/widgets/myslider.h"

#include <QCheckBox>
#include <QLabel>
#include <QStackedWidget>
#include <cstdlib>

namespace {
// Counted in travel steps, like the slider values, not in millimetres.
constexpr int kQuickTriggerDefault = 5;

// Turns a number of steps into label text. The travel unit is in hundredths of a millimetre: with
// a unit of 10, 5 steps give 5 * 10 / 100 = 0.5, shown as "0.5mm" with one decimal and "0.50mm"
// with two. QString::number writes a point whatever the locale.
QString millimetres(int steps, int decimals)
{
    const float value = float(steps * DDataManager::instance()->getTravelUnit()) / 100.0f;
    return QString::number(double(value), 'f', decimals) + QStringLiteral("mm");
}

// The page may be asked to show values before its controls exist, so a null control is passed
// over.
void showOn(DTriggerSettingCustomControl *control, int value)
{
    if (control)
        control->setValue(value);
}
} // namespace

// Puts the three quick trigger sensitivities back to their default on labels, sliders, entries and
// stored values without applying anything. The caller decides when to call Apply.
void DTriggerSettingPage::resetQuickTriggerValues()
{
    // The entries follow the sliders; what they report back is the page's own change.
    const bool ready = isReady;
    // The former state is restored at the end instead of setting true, so a call made while the
    // page is already held back does not release it early.
    isReady = false;
    for (QLabel *unit : {ui->label_Journey3, ui->label_PressJourneySecond4, ui->label_ReleaseJourneySecond5})
        unit->setText(millimetres(kQuickTriggerDefault, travelDecimals()));
    for (MySlider *slider : {ui->horizontalSlider_PressReleaseJourney, ui->horizontalSlider_PressJourney,
                             ui->horizontalSlider_ReleaseJourney})
        slider->setValue(kQuickTriggerDefault);
    // A slider already at the default reports no change: the entries are told directly.
    for (DTriggerSettingCustomControl *control : {pressReleaseControl, pressControl, releaseControl})
        showOn(control, kQuickTriggerDefault);
    // Moving a slider from code does not pass through its Released slot, where these values are
    // otherwise stored, so they are set here.
    strengthNum_QuickTrigger = strengthNum_QuickTrigger_L = strengthNum_QuickTrigger_R = kQuickTriggerDefault;
    isReady = ready;
}

// ---- Sliders and entries ------------------------------------------------------------------------------------

void DTriggerSettingPage::onSliderPressReleaseJourneyValue(int Value)
{
    // Runs while the slider moves and touches just the display; the stored strength and the device
    // settings wait for the release.
    showOn(pressReleaseControl, Value);
    ui->label_Journey3->setText(millimetres(Value, travelDecimals()));
}

void DTriggerSettingPage::onSliderPressReleaseJourneyPressed()
{
    // Holds the page back during a drag. The entry follows the slider, and its report would
    // otherwise come back through onPosNumBack_PressRelease and apply each step on the way.
    isReady = false;
}

void DTriggerSettingPage::onSliderPressReleaseJourneyReleased()
{
    // Must come before the Apply call, which returns at once while the page is not ready.
    isReady = true;
    strengthNum_QuickTrigger = ui->horizontalSlider_PressReleaseJourney->value();
    on_pushButton_TriggerApply_clicked();
}

void DTriggerSettingPage::onSliderPressJourneyValue(int Value)
{
    showOn(pressControl, Value);
    ui->label_PressJourneySecond4->setText(millimetres(Value, travelDecimals()));
}

void DTriggerSettingPage::onSliderPressJourneyPressed()
{
    isReady = false;
}

void DTriggerSettingPage::onSliderPressJourneyReleased()
{
    isReady = true;
    // _L holds the press side and _R the release side. shownTravel uses this pair when the
    // separate sensitivity box is ticked, and the single value otherwise.
    strengthNum_QuickTrigger_L = ui->horizontalSlider_PressJourney->value();
    on_pushButton_TriggerApply_clicked();
}

void DTriggerSettingPage::onSliderReleaseJourneyValue(int Value)
{
    showOn(releaseControl, Value);
    ui->label_ReleaseJourneySecond5->setText(millimetres(Value, travelDecimals()));
}

void DTriggerSettingPage::onSliderReleaseJourneyPressed()
{
    isReady = false;
}

void DTriggerSettingPage::onSliderReleaseJourneyReleased()
{
    isReady = true;
    strengthNum_QuickTrigger_R = ui->horizontalSlider_ReleaseJourney->value();
    on_pushButton_TriggerApply_clicked();
}

void DTriggerSettingPage::onSliderTriggerTravelValue(int Value)
{
    showOn(triggerTravelControl, Value);
}

void DTriggerSettingPage::onSliderTriggerTravelPressed()
{
    isReady = false;
}

void DTriggerSettingPage::onSliderTriggerTravelReleased()
{
    isReady = true;
    // One slider serves press and release travel, so the three values are set together. Differing
    // press and release values from a read-back therefore become equal once this slider is
    // released.
    strengthNum_Center = strengthNum_L = strengthNum_R = ui->horizontalSlider_TriggerTravel->value();
    on_pushButton_TriggerApply_clicked();
}

// The way back from an entry: the slider is moved to the typed value and the Released slot then
// stores and applies it, as if the user had let go. The stored value is what the slider holds
// after the move, not Value itself. Reports that arrive while the page is not ready are echoes of
// its own changes and stop here.
void DTriggerSettingPage::onPosNumBack_PressRelease(int Value)
{
    if (!isReady)
        return;
    moveSliderTo(ui->horizontalSlider_PressReleaseJourney, Value);
    onSliderPressReleaseJourneyReleased();
}

void DTriggerSettingPage::onPosNumBack_Press(int Value)
{
    if (!isReady)
        return;
    moveSliderTo(ui->horizontalSlider_PressJourney, Value);
    onSliderPressJourneyReleased();
}

void DTriggerSettingPage::onPosNumBack_Release(int Value)
{
    if (!isReady)
        return;
    moveSliderTo(ui->horizontalSlider_ReleaseJourney, Value);
    onSliderReleaseJourneyReleased();
}

void DTriggerSettingPage::onPosNumBack_TriggerTravel(int Value)
{
    if (!isReady)
        return;
    moveSliderTo(ui->horizontalSlider_TriggerTravel, Value);
    onSliderTriggerTravelReleased();
}

// ---- Apply, quick trigger ------------------------------------------------------------------------------------

axisTriggerKeyData DTriggerSettingPage::shownTravel() const
{
    const bool separate = ui->checkBox_SecondarySensitivity->isChecked();
    const bool quick = ui->checkBox_QuickTrigger->isChecked();
    axisTriggerKeyData shown{};
    // The mode combines two boxes: neither gives 0, separate values alone 1, quick trigger alone
    // 12, both 13. The read-back decodes the same numbers, so the two places must change together.
    shown.selMode = quick ? (separate ? 13 : 12) : (separate ? 1 : 0);
    // Without separate values both sides get the common one: a centre of 20 is handed on as 20 and
    // 20, whatever the left and right fields still hold.
    shown.strengthNum_L = separate ? strengthNum_L : strengthNum_Center;
    shown.strengthNum_R = separate ? strengthNum_R : strengthNum_Center;
    shown.strengthNum_QuickTrigger_L = separate ? strengthNum_QuickTrigger_L : strengthNum_QuickTrigger;
    shown.strengthNum_QuickTrigger_R = separate ? strengthNum_QuickTrigger_R : strengthNum_QuickTrigger;
    return shown;
}

void DTriggerSettingPage::on_pushButton_TriggerApply_clicked()
{
    if (!isReady)
        return;
    // The previous state has to be saved before the next line overwrites it.
    m_travelBefore = m_travelShown;
    m_travelShown = shownTravel();
    emit sigMagnetsKeysApplyConfig(m_travelShown.selMode, m_travelShown.strengthNum_L, m_travelShown.strengthNum_R,
                                   m_travelShown.strengthNum_QuickTrigger_L, m_travelShown.strengthNum_QuickTrigger_R);
}

void DTriggerSettingPage::on_pushButton_ResetSensitivity_clicked()
{
    emit sigMagnetsKeyboardDefaultSensitivity();
}

void DTriggerSettingPage::on_checkBox_QuickTrigger_clicked()
{
    // The sensitivities start again at their default, which the sliders show; the trigger travel stays
    // what the user set and the slider shows, so switching the mode never moves the actuation point.
    resetQuickTriggerValues();
    const bool on = ui->checkBox_QuickTrigger->isChecked();
    showQuickTriggerWidgets(on);
    // setChecked does not emit clicked, so the slot of that box does not run and the settings are
    // applied once, at the end. The mode sent is then 12 or 0.
    ui->checkBox_SecondarySensitivity->setChecked(false);
    ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
    sensitivityShow->setQuickTriggerLinked(on);
    sensitivityShow->setShowMode(0);
    showTravelMarkers(strengthNum_Center, strengthNum_Center);
    sensitivityShow->update();
    on_pushButton_TriggerApply_clicked();
}

void DTriggerSettingPage::on_checkBox_SecondarySensitivity_clicked()
{
    // The quick trigger box keeps its state, so this click switches between modes 0 and 1 or
    // between 12 and 13, with the sensitivities back at their default.
    resetQuickTriggerValues();
    sensitivityShow->setShowMode(0);
    ui->stackedWidget->setCurrentWidget(ui->checkBox_SecondarySensitivity->isChecked() ? ui->page_SecondOpen
                                                                                          : ui->page_SecondClose);
    on_pushButton_TriggerApply_clicked();
}

void DTriggerSettingPage::onMouseReleaseOperate()
{
    on_pushButton_TriggerApply_clicked();
}

// ---- Read-back ---------------------------------------------------------------------------------------------

void DTriggerSettingPage::onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum,
                                                                      int QuickTriggerPressNum,
                                                                      int QuickTriggerReleaseNum)
{
    // Values that arrive while another tab is open are dropped, and the stored strengths stay as
    // they were.
    if (currFunctionIndex != 0)
        return;
    isReady = false;
    // Moving to 1 first makes the later setValue count as a change even when the slider already
    // stood at that value: 20 goes to 1 and back to 20, so the entry and label are refreshed.
    // Sliders the mode does not use remain at 1.
    for (MySlider *slider : {ui->horizontalSlider_PressReleaseJourney, ui->horizontalSlider_PressJourney,
                             ui->horizontalSlider_ReleaseJourney, ui->horizontalSlider_TriggerTravel})
        slider->setValue(1);
    const bool separate = type == 1 || type == 13;
    ui->checkBox_SecondarySensitivity->setChecked(separate);
    ui->stackedWidget->setCurrentWidget(separate ? ui->page_SecondOpen : ui->page_SecondClose);
    sensitivityShow->setShowMode(0);
    const bool quick = type == 12 || type == 13;
    showQuickTriggerWidgets(quick);
    ui->checkBox_QuickTrigger->setChecked(quick);
    sensitivityShow->setQuickTriggerLinked(quick);
    if (type == 12) {
        ui->horizontalSlider_PressReleaseJourney->setValue(QuickTriggerPressNum);
    } else if (type == 13) {
        ui->horizontalSlider_PressJourney->setValue(QuickTriggerPressNum);
        ui->horizontalSlider_ReleaseJourney->setValue(QuickTriggerReleaseNum);
    }
    showTravelMarkers(pressNum, releaseNum);
    // The single travel slider shows the press value; a differing release value appears on the
    // markers and is kept in strengthNum_R.
    ui->horizontalSlider_TriggerTravel->setValue(pressNum);
    strengthNum_Center = strengthNum_L = pressNum;
    strengthNum_R = releaseNum;
    strengthNum_QuickTrigger = strengthNum_QuickTrigger_L = QuickTriggerPressNum;
    strengthNum_QuickTrigger_R = QuickTriggerReleaseNum;
    sensitivityShow->update();
    // Taken after the boxes and strengths are set, since shownTravel reads them. The next Apply
    // then keeps these values as the state before the change.
    m_travelShown = shownTravel();
    isReady = true;
}

void DTriggerSettingPage::showKeyTravel(const axisTriggerKeyData &values)
{
    setTravelKnown(true);
    onQueryDynamicDisplaySensitivityNum_BackInfo(values.selMode, values.strengthNum_L, values.strengthNum_R,
                                                 values.strengthNum_QuickTrigger_L, values.strengthNum_QuickTrigger_R);
}

void DTriggerSettingPage::showTravelUnknown(bool ownLost)
{
    m_travelOwnLost = ownLost;
    // The key can still be set: the controls stand at the page's starting values, from which the user's
    // value is taken whole. The entries show that the key holds none yet.
    const int travel = DDataManager::instance()->getMaxTravel() / 2;
    // Half the maximum travel is rounded down, so 41 gives 20. This call also fills the entries
    // with numbers, so showUnknown has to come after it or its display would be overwritten.
    onQueryDynamicDisplaySensitivityNum_BackInfo(0, travel, travel, kQuickTriggerDefault, kQuickTriggerDefault);
    ui->label_TravelUnknown->setText(travelUnknownText());
    setTravelKnown(false);
    for (DTriggerSettingCustomControl *control : {triggerTravelControl, pressReleaseControl, pressControl, releaseControl})
        if (control)
            control->showUnknown();
}

void DTriggerSettingPage::setTravelKnown(bool known)
{
    ui->label_TravelUnknown->setVisible(!known);
}

void DTriggerSettingPage::onBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum)
{
    // The display shows one live travel value, so the key's position is not needed.
    Q_UNUSED(indexX)
    Q_UNUSED(indexY)
    sensitivityShow->setLiveTravel(sensitivityNum);
}

void DTriggerSettingPage::clearLiveTravel()
{
    sensitivityShow->setLiveTravel(0);
}

void DTriggerSettingPage::onTestRuning()
{
    // Feeds the display a made-up travel from 0 to 9.
    sensitivityShow->setLiveTravel(std::rand() % 10);
}
