/*
 * Creates the trigger page's widgets and hands them out through public pointers. The builders for
 * switch types, calibration, report rate and dead zones make a page without a parent, store its
 * widgets in the members and append it to stackedWidget_ALL. That stack must therefore exist
 * before they run, and the order of their calls decides the page indexes. They set no texts, so
 * their labels and buttons stay blank until texts are put on them. Qt's parent-child tree owns the
 * widgets, while the form merely points at them.
 */
#pragma once

#include <QCoreApplication>

// Pointers need no more than forward declarations, so code that calls into one of these widgets
// has to include its header itself.
class CustomButton;
class MySlider;
class QBoxLayout;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The widget tree of the trigger page, built in code: the function column on the left and one page per
// function (travel, switch types, calibration, report rate, dead zones). The page's logic, its style
// sheets and its auto-connected slots find the widgets by these member and object names.
class DTriggerSettingPageForm
{
    // The form's texts belong to the page it builds, as a designer form's do.
    Q_DECLARE_TR_FUNCTIONS(DTriggerSettingPage)

public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    // Null until the builder concerned has run. The class has no destructor that deletes them, and
    // a pointer dangles once Qt has destroyed the page's tree.
    QHBoxLayout *horizontalLayout = nullptr;
    QFrame *frame_004 = nullptr;
    QLabel *label_10 = nullptr;
    CustomButton *toolButton_Travel = nullptr;
    CustomButton *toolButton_Axial = nullptr;
    CustomButton *toolButton_Calibration = nullptr;
    CustomButton *toolButton_Rate = nullptr;
    CustomButton *toolButton_DeadZone = nullptr;
    QStackedWidget *stackedWidget_ALL = nullptr;

    // Travel.
    QWidget *page_TravelKeys = nullptr;
    QFrame *frame_AAA = nullptr;
    QFrame *frame_3 = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QFrame *frame_18 = nullptr;
    QLabel *label_9 = nullptr;
    QLabel *label_8 = nullptr;
    // Beside the travel's and the dead zones' headings while the key shown has values the keyboard has not
    // told yet.
    QLabel *label_TravelUnknown = nullptr;
    QLabel *label_DeadZoneUnknown = nullptr;
    QHBoxLayout *horizontalLayout_31 = nullptr;
    MySlider *horizontalSlider_TriggerTravel = nullptr;
    QWidget *widget_TriggerTravel = nullptr;
    QFrame *frame_Bottom = nullptr;
    QCheckBox *checkBox_QuickTrigger = nullptr;
    QToolButton *toolButton_QuickTriggerExplain = nullptr;
    QLabel *label_QuickExplain = nullptr;
    QCheckBox *checkBox_SecondarySensitivity = nullptr;
    QFrame *frame_SecondExplain = nullptr;
    QLabel *label_SecondExplain = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_SecondClose = nullptr;
    QLabel *label_3 = nullptr;
    QHBoxLayout *horizontalLayout_15 = nullptr;
    MySlider *horizontalSlider_PressReleaseJourney = nullptr;
    QWidget *widget_PressReleaseJourney = nullptr;
    QLabel *label_Journey3 = nullptr;
    QWidget *page_SecondOpen = nullptr;
    QLabel *label_4 = nullptr;
    QHBoxLayout *horizontalLayout_18 = nullptr;
    MySlider *horizontalSlider_PressJourney = nullptr;
    QWidget *widget_PressJourney = nullptr;
    QLabel *label_PressJourneySecond4 = nullptr;
    QLabel *label_5 = nullptr;
    QHBoxLayout *horizontalLayout_21 = nullptr;
    MySlider *horizontalSlider_ReleaseJourney = nullptr;
    QWidget *widget_ReleaseJourney = nullptr;
    QLabel *label_ReleaseJourneySecond5 = nullptr;
    QWidget *page_Other = nullptr;
    QFrame *frame_Top = nullptr;
    QLabel *label = nullptr;
    QFrame *frame_SliderNum = nullptr;
    QLabel *label_AntiShake = nullptr;
    QWidget *widget_TriggerKeyBg = nullptr;
    QFrame *frame_8 = nullptr;
    QToolButton *toolButton_MagneticKeyExplain = nullptr;
    QFrame *frame_0001 = nullptr;
    QWidget *widget_SensitivityShow = nullptr;

    // Switch types.
    QWidget *page_Axial = nullptr;
    QLabel *label_AxialTypeExplain = nullptr;
    QLabel *label_AxialUnknown = nullptr;
    // Index 0 is page_AxialTypeList and index 1 is page_NoHave, from the order in which
    // setupAxialPage adds them.
    QStackedWidget *stackedWidget_2 = nullptr;
    QWidget *page_AxialTypeList = nullptr;
    QWidget *widget_4 = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    // Holds a single spacer after setup. Rows have to be inserted before it to stay at the top of
    // the list.
    QVBoxLayout *verticalLayout_27 = nullptr;
    QWidget *page_NoHave = nullptr;
    QLabel *label_Tip = nullptr;

    // Calibration.
    QWidget *page_CalibrationKeys = nullptr;
    // Index 0 is page_ModeOld with two columns, index 1 is page_ModeNew with one.
    QStackedWidget *stackedWidget_Calibration = nullptr;
    QWidget *page_ModeOld = nullptr;
    QLabel *label_6 = nullptr;
    QToolButton *toolButton_Explain_2 = nullptr;
    QPushButton *pushButton_KeyCalibration_AllKeys = nullptr;
    QLabel *label_AllKeysCalibration = nullptr;
    // The column for pushButton_KeyCalibration; the frames of the other two calibration columns
    // are reachable by object name but have no member.
    QFrame *frame_RightBottom = nullptr;
    QCheckBox *checkBox_CalibrationMode = nullptr;
    QToolButton *toolButton_Explain = nullptr;
    QPushButton *pushButton_KeyCalibration = nullptr;
    QLabel *label_OneKeyCalibration = nullptr;
    QWidget *page_ModeNew = nullptr;
    QLabel *label_7 = nullptr;
    QToolButton *toolButton_Explain_3 = nullptr;
    QPushButton *pushButton_KeyCalibration_AnyKeys = nullptr;
    QLabel *label_AnyKeysCalibration = nullptr;
    // Stands beside stackedWidget_Calibration, not inside it, so it stays in view whichever
    // calibration mode is shown.
    QFrame *frame_CCC = nullptr;
    QToolButton *toolButton_LeftIco = nullptr;
    QToolButton *toolButton_RightIco = nullptr;
    QPushButton *pushButton_ResetSensitivity = nullptr;

    // Report rate.
    QWidget *page_RateReturn = nullptr;
    QLabel *label_2 = nullptr;
    QFrame *frame_5 = nullptr;
    // Built with an empty layout, ready to take a widget.
    QFrame *frame_SliderRateNum = nullptr;
    QLabel *label_Rate = nullptr;
    QFrame *frame_4 = nullptr;
    // The four buttons share frame_4 as parent, which makes them exclude one another without a
    // QButtonGroup. 1K is checked at setup.
    QRadioButton *radioButton_1K = nullptr;
    QRadioButton *radioButton_2K = nullptr;
    QRadioButton *radioButton_4K = nullptr;
    QRadioButton *radioButton_8K = nullptr;
    QFrame *frame_BBB = nullptr;
    QPushButton *pushButton_TriggerApply = nullptr;
    QCheckBox *checkBox_IntensityTracking = nullptr;

    // Dead zones.
    QWidget *page_DeadZone = nullptr;
    // Carries the slider style sheet for both dead-zone rows.
    QFrame *frame_26 = nullptr;
    QLabel *label_13 = nullptr;
    QLabel *label_12 = nullptr;
    MySlider *horizontalSlider_DeadZone_Top = nullptr;
    QWidget *widget_DeadZone_Top = nullptr;
    QLabel *label_11 = nullptr;
    MySlider *horizontalSlider_DeadZone_Bottom = nullptr;
    QWidget *widget_DeadZone_Bottom = nullptr;

private:
    void setupFunctionColumn(QWidget *page);
    void setupTravelPage();
    void setupTravelRows(QWidget *contents);
    void setupSensitivityPages(QWidget *contents);
    void setupAxialPage();
    void setupCalibrationPage();
    // Called by setupCalibrationPage once stackedWidget_Calibration exists, since it adds both
    // mode pages to that stack.
    void setupCalibrationColumns();
    void setupRatePage();
    void setupDeadZonePage();
};
