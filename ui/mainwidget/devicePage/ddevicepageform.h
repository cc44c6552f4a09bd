#pragma once

#include <QCoreApplication>

class BatteryItem;
class CustomButton;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class TextMoveWidget;

// The widget tree of the device page, built in code: the device list and the tab buttons on the left,
// the keyboard picture with its status row and the hosted pages on the right, and the page shown while
// no keyboard is in use. Other code finds the widgets by these member (and object) names.
class DDevicePageForm
{
    // The form's texts belong to the page it builds, as a designer form's do.
    Q_DECLARE_TR_FUNCTIONS(DDevicePage)

public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
    // Makes the keyboard's page the shown one. It joins its stack only then: a stack lays out (and loads
    // the fonts of) every page it holds, and until a keyboard is opened the page is never seen.
    void showDevicePage();

    QHBoxLayout *horizontalLayout = nullptr;
    QFrame *frame_left = nullptr;
    QFrame *frame = nullptr;
    QLabel *label = nullptr;
    QWidget *widget_4 = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    QVBoxLayout *verticalLayout_17 = nullptr;
    QFrame *frame_11 = nullptr;
    CustomButton *toolButton_CustomKey = nullptr;
    CustomButton *toolButton_TriggerSetting = nullptr;
    CustomButton *toolButton_LightConfig = nullptr;
    CustomButton *toolButton_Performance = nullptr;
    CustomButton *toolButton_SeniorKey = nullptr;
    CustomButton *toolButton_SnapTap = nullptr;
    CustomButton *toolButton_MacroDialog = nullptr;
    QFrame *frame_Url = nullptr;
    QLabel *label_Url = nullptr;

    QFrame *frame_Right = nullptr;
    QStackedWidget *stackedWidget_3 = nullptr;
    QWidget *page_HaveDevice = nullptr;
    QFrame *frame_RightTop = nullptr;
    QWidget *hidDeviceShowFrame = nullptr;
    QHBoxLayout *horizontalLayout_17 = nullptr;
    QFrame *frame_9 = nullptr;
    QPushButton *pushButton_Test = nullptr;
    QPushButton *pushButton_ChangModeTest = nullptr;
    QLabel *label_ChangModeTest = nullptr;
    QPushButton *pushButton_MoreSmall = nullptr;
    QPushButton *pushButton_MoreBig = nullptr;
    QLabel *label_Multiple = nullptr;
    QFrame *frame_Operate = nullptr;
    QFrame *frame_7 = nullptr;
    QPushButton *pushButton_Reset = nullptr;
    QFrame *frame_2 = nullptr;
    TextMoveWidget *widget_MoveTip = nullptr;
    QFrame *frame_10 = nullptr;
    QLabel *label_GamePadMode = nullptr;
    QFrame *frame_8 = nullptr;
    QLabel *label_Mode = nullptr;
    QFrame *frame_6 = nullptr;
    QLabel *label_Charging = nullptr;
    QFrame *frame_Battery = nullptr;
    BatteryItem *label_ElectricityNum = nullptr;
    QFrame *frame_4 = nullptr;
    QStackedWidget *stackedWidget_2 = nullptr;
    QWidget *page_ProfileList = nullptr;
    QComboBox *comboBox_profileList = nullptr;
    QWidget *page_ModifyName = nullptr;
    QLineEdit *lineEdit_profileName = nullptr;
    QPushButton *pushButton_Save = nullptr;
    QPushButton *pushButton_Cancel = nullptr;
    QFrame *frame_5 = nullptr;
    QPushButton *pushButton_ProfileOperate = nullptr;
    QWidget *widget_RightBottom = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_CustomKeys = nullptr;
    QWidget *page_LightsConfig = nullptr;
    QWidget *page_Performance = nullptr;
    QWidget *page_TriggerSetting = nullptr;

    QWidget *page_TipShow = nullptr;
    QFrame *frame_30 = nullptr;
    QLabel *label_Tip = nullptr;

private:
    void setupLeftPanel(QWidget *page);
    void setupDevicePage();
    void setupOperateRow(QFrame *parent, QVBoxLayout *layout);
    void setupStatusFrames(QHBoxLayout *row);
    void setupProfileFrames(QHBoxLayout *row);
    void setupHostedPages(QVBoxLayout *layout);
    void setupTipPage();
};
