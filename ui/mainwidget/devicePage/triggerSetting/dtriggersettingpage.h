#pragma once

#include "tovrelxml.h"
#include "ui/widgets/keptpopup.h"

#include <QString>
#include <QWidget>
#include <map>

class DAxialTypeListShowPage;
class DSensitivityShowWidget;
class DTriggerSettingCustomControl;
class DTriggerSettingPageForm;
class MySlider;
class QBoxLayout;
class QButtonGroup;
class QTimer;
class sliderCustomWidget;

// The device page's page for keyboards with magnetic switches: for the keys selected in the picture
// above it, the actuation travel, quick trigger with one or separate press and release sensitivities,
// switch types, calibration, report rate and dead zones. It talks neither to the keyboard nor to the
// profile store: every change leaves as a signal to the device page, which applies it to the selected
// keys, stores it and sends it; the keyboard's answers come back through the data hub.
class DTriggerSettingPage : public QWidget
{
    Q_OBJECT
public:
    explicit DTriggerSettingPage(QWidget *parent = nullptr);
    ~DTriggerSettingPage() override;

    void retranslate();
    void applyTheme();
    // Re-reads the keyboard's travel limits and features and shows the Travel tab with default values.
    void refreshTravelLimits();
    void clearLiveTravel();
    void exitCalibrationMode();
    void resetCalibrationButtons();
    void setDeadZoneValues(int top, int bottom);
    // The trigger values of the key shown, as the keyboard told them or the user chose them.
    void showKeyTravel(const axisTriggerKeyData &values);
    // The key shown has no values the page knows: the keyboard has not told them yet, or (`ownLost`) the
    // profile in use holds none of its own for the key and the keyboard has only another profile's to tell.
    // The tab's entries show a dash and a note says why, until values are shown; the controls stand at the
    // page's starting values and take a change, which gives the key values of its own.
    void showTravelUnknown(bool ownLost = false);
    void showDeadZonesUnknown();
    // Whether the keyboard told the switch type of the key shown; the note says so while it has not. The
    // type buttons follow the types the keyboard told it offers.
    void showSwitchTypeKnown(bool known);
    // Shows the report rate the keyboard has, after a change the user did not confirm.
    void showDeviceRate();

    int currentFunction() const { return currFunctionIndex; }
    // While a change is told (sigMagnetsKeysApplyConfig, sigDeadZoneNumHaveChanged_TopOrBottom): what the
    // page showed before the user made it. A change of a key whose values the page has not learned yet is
    // applied on top of the keyboard's own values: the values the user changed take the user's, the others
    // keep the keyboard's.
    axisTriggerKeyData travelBeforeChange() const { return m_travelBefore; }
    QPair<int, int> deadZonesBeforeChange() const { return m_deadZonesBefore; }
    DSensitivityShowWidget *travelBar() const { return sensitivityShow; }

signals:
    void sigMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R, int strengthNum_QuickTrigger_L,
                                   int strengthNum_QuickTrigger_R);
    void sigMagnetsKeyboardDefaultSensitivity();
    void sigKeyAntiShakeCurrentNum(int KeyAntiShakeNum);
    void sigKeyRateOfReturnCurrentNum(int rateOfReturnNumDel);
    void sigCalibrationMode(int selMode);
    void sigKeyCalibrationStartRuning();
    void sigAllKeysCalibrationMode(int type, int selMode);
    void sigIntensityTrackingListenStatus(bool isOpenTracking);
    void sigDragArea_TriggerSettingPage(int startX, int startY, int endX, int endY);
    void sigTriggerSettingPage_CurrFunction(int currFunctionIndex);
    void sigDeadZoneNumHaveChanged_TopOrBottom(int beadZoneNumTop, int beadZoneNumBottom);

public slots:
    void onScrollSheetSet();
    void onLoadInitData();
    void onCurrentStrengthNumBack(int whereData, int StrengthNum);
    void onTestRuning();
    void onBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum);
    void onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum, int QuickTriggerPressNum,
                                                      int QuickTriggerReleaseNum);
    void onBackCurrentPositionNum_Speed(int KeyAntiShakeNum);
    void onBackCurrentPositionNum_RateOfReturn(int rateOfReturnNum);
    void onExplainShow();
    void theExplainQuickTriggerShow();
    void theExplainMagneticKeyShow();
    void onExplainShow_2();
    void onExplainShow_3();
    void onMouseReleaseOperate();
    void onCurIndexChanged_Function(int selIndex);

private slots:
    void on_checkBox_IntensityTracking_clicked();
    void on_checkBox_SecondarySensitivity_clicked();
    void on_pushButton_TriggerApply_clicked();
    void on_pushButton_ResetSensitivity_clicked();
    void on_checkBox_CalibrationMode_clicked();
    void on_pushButton_KeyCalibration_clicked();
    void on_pushButton_KeyCalibration_AllKeys_clicked();
    void on_checkBox_QuickTrigger_clicked();
    void on_pushButton_KeyCalibration_AnyKeys_clicked();
    void onSliderPressReleaseJourneyValue(int Value);
    void onSliderPressReleaseJourneyReleased();
    void onSliderPressReleaseJourneyPressed();
    void onSliderPressJourneyValue(int Value);
    void onSliderPressJourneyReleased();
    void onSliderPressJourneyPressed();
    void onSliderReleaseJourneyValue(int Value);
    void onSliderReleaseJourneyReleased();
    void onSliderReleaseJourneyPressed();
    void onSliderTriggerTravelValue(int Value);
    void onSliderTriggerTravelReleased();
    void onSliderTriggerTravelPressed();
    void onPosNumBack_PressRelease(int Value);
    void onPosNumBack_Press(int Value);
    void onPosNumBack_Release(int Value);
    void onPosNumBack_TriggerTravel(int Value);
    void on_radioButton_1K_clicked();
    void on_radioButton_2K_clicked();
    void on_radioButton_4K_clicked();
    void on_radioButton_8K_clicked();
    void onSliderTriggerValue_TopDeadZone(int Value);
    void onSliderTriggerReleased_TopDeadZone();
    void onSliderTriggerPressed_TopDeadZone();
    void onSliderTriggerValue_BottomDeadZone(int Value);
    void onSliderTriggerReleased_BottomDeadZone();
    void onSliderTriggerPressed_BottomDeadZone();
    void onPosNumBack_TopDeadZone(int Value);
    void onPosNumBack_BottomDeadZone(int Value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setCaptions();
    void setFunctionTabs();
    void connectTravelSliders();
    void createTravelControls();
    void setupDeadZones();
    void showTabs();
    void selectFunctionTab(int index);
    void rebuildAxialList();
    void resetQuickTriggerValues();
    void showTravelMarkers(int press, int release);
    void showQuickTriggerWidgets(bool shown);
    void paintTheme();
    void showPressReleaseHint(int type);
    void showExplanation(QWidget *anchor, int type, int width, int height, int arrowOffset);
    // The slider at `value` (held in its range); the entry that follows it is the page's own update, not
    // the user's.
    void moveSliderTo(MySlider *slider, int value);
    int travelDecimals() const;
    // The trigger values the Travel tab shows, as its apply sends them.
    axisTriggerKeyData shownTravel() const;
    void emitDeadZones(int top, int bottom);
    // The note that the key shown holds no values the page knows.
    void setTravelKnown(bool known);
    QString travelUnknownText() const;
    void setDeadZonesKnown(bool known);

    DTriggerSettingPageForm *ui;
    DSensitivityShowWidget *sensitivityShow = nullptr;
    QButtonGroup *functionGroup = nullptr;
    QTimer *testTimer = nullptr;
    QString scrollStyleSheet;
    int strengthNum_Center = 0;
    int strengthNum_L = 0;
    int strengthNum_R = 0;
    int strengthNum_QuickTrigger = 0;
    int strengthNum_QuickTrigger_L = 0;
    int strengthNum_QuickTrigger_R = 0;
    sliderCustomWidget *antiShakeSlider = nullptr;
    sliderCustomWidget *rateSlider = nullptr;
    // The explanation of each question-mark button and the hint of each press and release arrow, kept for its
    // button.
    std::map<const QObject *, KeptPopup> explanations;
    bool calibrationRunning = false;
    int travelScale = 1;
    DTriggerSettingCustomControl *pressReleaseControl = nullptr;
    DTriggerSettingCustomControl *pressControl = nullptr;
    DTriggerSettingCustomControl *releaseControl = nullptr;
    DTriggerSettingCustomControl *triggerTravelControl = nullptr;
    bool isReady = true;
    int currFunctionIndex = -1;
    DAxialTypeListShowPage *axialTypeListPage = nullptr;
    QList<int> m_axialTypesListed;
    QBoxLayout *axialTypeLayout = nullptr;
    DTriggerSettingCustomControl *topDeadZoneControl = nullptr;
    DTriggerSettingCustomControl *bottomDeadZoneControl = nullptr;
    QString pressCaption;
    QString releaseCaption;
    axisTriggerKeyData m_travelShown{};
    bool m_travelOwnLost = false;
    axisTriggerKeyData m_travelBefore{};
    QPair<int, int> m_deadZonesShown{5, 5};
    QPair<int, int> m_deadZonesBefore{5, 5};
};
