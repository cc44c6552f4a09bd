// The Calibration, Rate and DeadZone tabs of the trigger page, anti-shake, journey tracking and the
// explanation pop-ups.

#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/devicePage/triggerSetting/dkeycalibrationexplaindia.h"
#include "ui/mainwidget/devicePage/triggerSetting/dsensitivityshowwidget.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingcustomcontrol.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpageform.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/dtooltipexplain.h"
#include "ui/widgets/myslider.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QToolButton>

// ---- Calibration -------------------------------------------------------------------------------------------

void DTriggerSettingPage::on_checkBox_CalibrationMode_clicked()
{
    // The slot hangs on clicked, which setChecked does not raise, so exitCalibrationMode can clear
    // the box without a second 0 being sent from here.
    emit sigCalibrationMode(ui->checkBox_CalibrationMode->isChecked() ? 1 : 0);
}

void DTriggerSettingPage::on_pushButton_KeyCalibration_clicked()
{
    // No running state is kept for this button: each click sends the same start request and the
    // caption stays as it is.
    emit sigKeyCalibrationStartRuning();
}

void DTriggerSettingPage::on_pushButton_KeyCalibration_AllKeys_clicked()
{
    // The flag flips first because both the caption and the signal are derived from it. From idle,
    // one click shows Stop calibration and sends (0, 1); the next shows Start calibration and
    // sends (0, 0).
    calibrationRunning = !calibrationRunning;
    ui->pushButton_KeyCalibration_AllKeys->setText(calibrationRunning ? tr("Stop calibration")
                                                                      : tr("Start calibration"));
    emit sigAllKeysCalibrationMode(0, calibrationRunning ? 1 : 0);
}

void DTriggerSettingPage::on_pushButton_KeyCalibration_AnyKeys_clicked()
{
    calibrationRunning = !calibrationRunning;
    ui->pushButton_KeyCalibration_AnyKeys->setText(calibrationRunning ? tr("Stop calibration")
                                                                      : tr("Start calibration"));
    // The first argument tells the two kinds of run apart: 1 from this button, 0 from the all-keys
    // button. The second is the new running state.
    emit sigAllKeysCalibrationMode(1, calibrationRunning ? 1 : 0);
}

// Leaves the mode from code instead of by a click: the data manager's flag is cleared directly and
// the box follows, with no sigCalibrationMode raised.
void DTriggerSettingPage::exitCalibrationMode()
{
    DDataManager::instance()->setCalibrationMode(false);
    ui->checkBox_CalibrationMode->setChecked(false);
}

// Puts both captions and the flag back to idle together, because a click reads only the flag: if
// it stayed true, the next click would send 0 under a caption that offered a start. It emits
// nothing, so a run still going is not told to stop from here.
void DTriggerSettingPage::resetCalibrationButtons()
{
    ui->pushButton_KeyCalibration_AllKeys->setText(tr("Start calibration"));
    ui->pushButton_KeyCalibration_AnyKeys->setText(tr("Start calibration"));
    calibrationRunning = false;
}

// ---- Report rate, anti-shake, tracking ---------------------------------------------------------------------

void DTriggerSettingPage::on_radioButton_1K_clicked()
{
    // The radio buttons pass an index, not a rate; the called method turns 0 to 3 into 1, 2, 4 and
    // 8.
    onBackCurrentPositionNum_RateOfReturn(0);
}

void DTriggerSettingPage::on_radioButton_2K_clicked()
{
    onBackCurrentPositionNum_RateOfReturn(1);
}

void DTriggerSettingPage::on_radioButton_4K_clicked()
{
    onBackCurrentPositionNum_RateOfReturn(2);
}

void DTriggerSettingPage::on_radioButton_8K_clicked()
{
    onBackCurrentPositionNum_RateOfReturn(3);
}

// Turns the index into the rate in thousands, writes it on the label and tells it on. The signal
// carries the rate, not the index: the 4K button passes 2, the label reads "4K" and the signal
// carries 4. An index outside 0 to 3 gives "0K" and a signal of 0.
void DTriggerSettingPage::onBackCurrentPositionNum_RateOfReturn(int rateOfReturnNum)
{
    static const int kRates[] = {1, 2, 4, 8};
    const int rate = (rateOfReturnNum >= 0 && rateOfReturnNum <= 3) ? kRates[rateOfReturnNum] : 0;
    ui->label_Rate->setText(QString::number(rate) + QStringLiteral("K"));
    emit sigKeyRateOfReturnCurrentNum(rate);
}

void DTriggerSettingPage::onBackCurrentPositionNum_Speed(int KeyAntiShakeNum)
{
    ui->label_AntiShake->setText(QString::number(KeyAntiShakeNum));
    emit sigKeyAntiShakeCurrentNum(KeyAntiShakeNum);
}

void DTriggerSettingPage::on_checkBox_IntensityTracking_clicked()
{
    const bool on = ui->checkBox_IntensityTracking->isChecked();
    // The bar is switched before the signal goes out, so it is already visible when the listener
    // begins to deliver travel.
    sensitivityShow->setLiveTravelVisible(on);
    emit sigIntensityTrackingListenStatus(on);
}

// ---- Dead zones ----------------------------------------------------------------------------------------------

void DTriggerSettingPage::setupDeadZones()
{
    // One row per slider, with its three slots as strings so that both can be wired in one loop. A
    // misspelt slot name here compiles and fails only at run time, with a warning from connect.
    const struct
    {
        MySlider *slider;
        const char *value;
        const char *released;
        const char *pressed;
    } sliders[] = {{ui->horizontalSlider_DeadZone_Top, SLOT(onSliderTriggerValue_TopDeadZone(int)),
                    SLOT(onSliderTriggerReleased_TopDeadZone()), SLOT(onSliderTriggerPressed_TopDeadZone())},
                   {ui->horizontalSlider_DeadZone_Bottom, SLOT(onSliderTriggerValue_BottomDeadZone(int)),
                    SLOT(onSliderTriggerReleased_BottomDeadZone()), SLOT(onSliderTriggerPressed_BottomDeadZone())}};
    for (const auto &entry : sliders) {
        entry.slider->setMaximum(20);
        entry.slider->setMinimum(0);
        // Range and value are set before the connects, so this start does not reach the slots. The
        // 5 matches the {5, 5} that m_deadZonesShown begins with; change them together.
        entry.slider->setValue(5);
        connect(entry.slider, SIGNAL(valueChanged(int)), this, entry.value);
        connect(entry.slider, SIGNAL(sliderReleased()), this, entry.released);
        connect(entry.slider, SIGNAL(sliderPressed()), this, entry.pressed);
    }
    // The placeholders must already carry a layout from the form, since the control is added
    // through layout().
    topDeadZoneControl = new DTriggerSettingCustomControl(ui->widget_DeadZone_Top);
    ui->widget_DeadZone_Top->layout()->addWidget(topDeadZoneControl);
    bottomDeadZoneControl = new DTriggerSettingCustomControl(ui->widget_DeadZone_Bottom);
    ui->widget_DeadZone_Bottom->layout()->addWidget(bottomDeadZoneControl);
    connect(topDeadZoneControl, &DTriggerSettingCustomControl::sigPosNumBack, this,
            &DTriggerSettingPage::onPosNumBack_TopDeadZone);
    connect(bottomDeadZoneControl, &DTriggerSettingCustomControl::sigPosNumBack, this,
            &DTriggerSettingPage::onPosNumBack_BottomDeadZone);
}

// Disables the sliders and entries as well as marking the values unknown, so no change can be made
// until setDeadZoneValues brings real numbers and enables them again.
void DTriggerSettingPage::showDeadZonesUnknown()
{
    setDeadZonesKnown(false);
    for (DTriggerSettingCustomControl *control : {topDeadZoneControl, bottomDeadZoneControl})
        control->showUnknown();
}

void DTriggerSettingPage::setDeadZonesKnown(bool known)
{
    ui->label_DeadZoneUnknown->setVisible(!known);
    // The list type is spelled out because sliders and controls are pointers to different classes,
    // from which a plain braced list could not deduce one type.
    for (QWidget *control : std::initializer_list<QWidget *>{ui->horizontalSlider_DeadZone_Top,
                                                             ui->horizontalSlider_DeadZone_Bottom,
                                                             topDeadZoneControl, bottomDeadZoneControl})
        control->setEnabled(known);
}

// Shows values that come from outside, without telling them back as a user's change.
void DTriggerSettingPage::setDeadZoneValues(int top, int bottom)
{
    setDeadZonesKnown(true);
    // While this is false, an entry that reports its new value is dropped by the onPosNumBack
    // slots; otherwise showing a key's values would send them out again.
    isReady = false;
    ui->horizontalSlider_DeadZone_Top->setValue(top);
    ui->horizontalSlider_DeadZone_Bottom->setValue(bottom);
    // The entries are set directly too, because a slider already at the value raises no
    // valueChanged. After showDeadZonesUnknown with the slider at 5, a told 5 would otherwise
    // leave the entry marked unknown.
    topDeadZoneControl->setValue(top);
    bottomDeadZoneControl->setValue(bottom);
    m_deadZonesShown = {top, bottom};
    isReady = true;
}

// Both pairs are updated before the signal, so a directly connected receiver can already read
// deadZonesBeforeChange(). With {5, 5} shown and the top moved to 8, it finds {5, 5} there and
// gets (8, 5).
void DTriggerSettingPage::emitDeadZones(int top, int bottom)
{
    m_deadZonesBefore = m_deadZonesShown;
    m_deadZonesShown = {top, bottom};
    emit sigDeadZoneNumHaveChanged_TopOrBottom(top, bottom);
}

void DTriggerSettingPage::onSliderTriggerValue_TopDeadZone(int Value)
{
    // The entry follows the slider during a drag; nothing is sent until the release. The check
    // covers the time in setupDeadZones when the slider is connected but the control does not
    // exist yet.
    if (topDeadZoneControl)
        topDeadZoneControl->setValue(Value);
}

void DTriggerSettingPage::onSliderTriggerPressed_TopDeadZone()
{
    // Held false for the length of the drag, so that the entry following the slider is not taken
    // for typed input, which would send every step.
    isReady = false;
}

void DTriggerSettingPage::onSliderTriggerReleased_TopDeadZone()
{
    isReady = true;
    // Both values are read from the sliders because the signal always carries the pair, whichever
    // end was moved.
    emitDeadZones(ui->horizontalSlider_DeadZone_Top->value(), ui->horizontalSlider_DeadZone_Bottom->value());
}

void DTriggerSettingPage::onSliderTriggerValue_BottomDeadZone(int Value)
{
    if (bottomDeadZoneControl)
        bottomDeadZoneControl->setValue(Value);
}

void DTriggerSettingPage::onSliderTriggerPressed_BottomDeadZone()
{
    isReady = false;
}

void DTriggerSettingPage::onSliderTriggerReleased_BottomDeadZone()
{
    // Sending is the same for either end, so one handler serves both.
    onSliderTriggerReleased_TopDeadZone();
}

void DTriggerSettingPage::onPosNumBack_TopDeadZone(int Value)
{
    // The entry changed because the page set it or a drag is going on, not because the user typed.
    if (!isReady)
        return;
    // The value sent is read back from the slider, which holds it in its range: an entry of 25
    // goes out as 20.
    moveSliderTo(ui->horizontalSlider_DeadZone_Top, Value);
    onSliderTriggerReleased_TopDeadZone();
}

void DTriggerSettingPage::onPosNumBack_BottomDeadZone(int Value)
{
    if (!isReady)
        return;
    moveSliderTo(ui->horizontalSlider_DeadZone_Bottom, Value);
    onSliderTriggerReleased_BottomDeadZone();
}

// ---- Pop-ups -----------------------------------------------------------------------------------------------

bool DTriggerSettingPage::eventFilter(QObject *watched, QEvent *event)
{
    // Shows a button's pop-up on Enter and hides it on Leave. It works only for objects that have
    // this page installed as their event filter.
    if (event->type() == QEvent::Enter) {
        if (watched == ui->toolButton_Explain)
            onExplainShow();
        else if (watched == ui->toolButton_QuickTriggerExplain)
            theExplainQuickTriggerShow();
        else if (watched == ui->toolButton_MagneticKeyExplain)
            theExplainMagneticKeyShow();
        else if (watched == ui->toolButton_Explain_2)
            onExplainShow_2();
        else if (watched == ui->toolButton_Explain_3)
            onExplainShow_3();
        else if (watched == ui->toolButton_LeftIco)
            showPressReleaseHint(1);
        else if (watched == ui->toolButton_RightIco)
            showPressReleaseHint(2);
    } else if (event->type() == QEvent::Leave) {
        // Looked up with find, since operator[] would add an empty entry for every watched object
        // the pointer leaves.
        const auto kept = explanations.find(watched);
        if (kept != explanations.end())
            kept->second.hide();
    }
    // The event is passed on, never swallowed, so the buttons still get their own hover handling.
    return QWidget::eventFilter(watched, event);
}

void DTriggerSettingPage::showExplanation(QWidget *anchor, int type, int width, int height, int arrowOffset)
{
    // The map is keyed by the button, the same pointer eventFilter receives as watched, which is
    // how Leave finds the pop-up again. The lambda copies its arguments and builds the window when
    // the keeper asks for one.
    ArrowWidget *popup = explanations[anchor].get([=] {
        auto *made = new ArrowWidget(ArrowWidget::ArrowDown);
        made->setPopupSize(width, height);
        made->setArrowOffset(arrowOffset);
        made->setContentWidget(new DKeyCalibrationExplainDia(type));
        return made;
    });
    // Above the button, the arrow's point over its middle.
    popup->pointAt(anchor->mapToGlobal(QPoint(anchor->width() / 2, -2)));
    popup->show();
}

void DTriggerSettingPage::onExplainShow()
{
    showExplanation(ui->toolButton_Explain, 0, 360, 203, 240);
}

void DTriggerSettingPage::theExplainQuickTriggerShow()
{
    showExplanation(ui->toolButton_QuickTriggerExplain, 1, 310, 173, 30);
}

void DTriggerSettingPage::theExplainMagneticKeyShow()
{
    showExplanation(ui->toolButton_MagneticKeyExplain, 2, 310, 130, 30);
}

void DTriggerSettingPage::onExplainShow_2()
{
    showExplanation(ui->toolButton_Explain_2, 3, 360, 173, 240);
}

void DTriggerSettingPage::onExplainShow_3()
{
    showExplanation(ui->toolButton_Explain_3, 4, 360, 223, 240);
}

void DTriggerSettingPage::showPressReleaseHint(int type)
{
    // Any type other than 1 is treated as release, both for the button here and for the text
    // below.
    QToolButton *anchor = type == 1 ? ui->toolButton_LeftIco : ui->toolButton_RightIco;
    ArrowWidget *popup = explanations[anchor].get([type] {
        auto *hint = new DToolTipExplain;
        hint->setText(type == 1 ? tr("Press") : tr("Release"));
        hint->applyThemeTextColour();
        auto *made = new ArrowWidget(ArrowWidget::ArrowDown);
        made->setPopupSize(230, 70);
        made->setArrowOffset(30);
        made->setContentWidget(hint);
        return made;
    });
    // The negative y puts the arrow's point 4 pixels above the button's top edge. The position is
    // worked out on each call because the window may have moved since the last one.
    popup->pointAt(anchor->mapToGlobal(QPoint(anchor->width() / 2, -4)));
    popup->show();
}
