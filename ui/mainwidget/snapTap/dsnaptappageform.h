/*
 * Holds plain pointers into a widget tree that belongs to the dialog given to setupUi. They are
 * null until setupUi has run, and it calls the private builders itself, each after the panel it
 * builds on. Nothing resets the pointers when the dialog is destroyed, so they must not be used
 * after that, and a copy of this object points to the same widgets.
 */
#pragma once

class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The widget tree of the SnapTap editor, built in code. The dialog finds the widgets by these member
// (and object) names; the buttons' slots are connected by object name.
class Ui_DSnapTapPage
{
public:
    // Call it once per dialog, before any member is read.
    void setupUi(QDialog *dialog);

    QFrame *frame_Bg = nullptr;
    QFrame *frame_Title = nullptr;
    QFrame *frame_LogoSet = nullptr;
    QLabel *label_Title = nullptr;
    QPushButton *pushButton_Close = nullptr;
    QFrame *frame_MainConfig = nullptr;
    QFrame *widget_SeniorKeySetting = nullptr;
    QFrame *frame_Left = nullptr;
    QFrame *frame_TypeSel = nullptr;
    QLabel *label = nullptr;
    QPushButton *pushButton_SnapTapStatus = nullptr;
    QLineEdit *lineEdit_Key01 = nullptr;
    QPushButton *pushButton = nullptr;
    QLineEdit *lineEdit_Key02 = nullptr;
    QPushButton *pushButton_NewCreate = nullptr;
    // Index 0 is page_SnapTapOperate, index 1 page_EmptyTipAll.
    QStackedWidget *stackedWidget_Left = nullptr;
    QWidget *page_SnapTapOperate = nullptr;
    QFrame *frame_13 = nullptr;
    QLabel *label_Explain = nullptr;
    QLabel *label_9 = nullptr;
    QLabel *label_10 = nullptr;
    QToolButton *toolButton_Key01 = nullptr;
    QToolButton *toolButton_Key02 = nullptr;
    QFrame *frame_SeniorKeyEventList = nullptr;
    QLabel *label_EventTotalNum = nullptr;
    QToolButton *toolButton_ExplainInfo = nullptr;
    QWidget *widget_5 = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    // Ends with a stretching spacer, so the last item is not a row.
    QVBoxLayout *verticalLayout_11 = nullptr;
    QWidget *page_EmptyTipAll = nullptr;
    QLabel *label_TipInfo = nullptr;
    QFrame *frame_Right = nullptr;
    QFrame *frame_11 = nullptr;
    QLabel *label_ExplainTip = nullptr;
    QWidget *widget_6 = nullptr;
    QScrollArea *scrollArea_3 = nullptr;
    QWidget *scrollAreaWidgetContents_3 = nullptr;
    QVBoxLayout *verticalLayout_16 = nullptr;
    QFrame *frame_TipArea = nullptr;
    QPushButton *pushButton_SaveToDevice = nullptr;

private:
    void setupTitle();
    void setupLeft(QWidget *parent);
    // The returned widget still has to be added to a layout.
    QWidget *setupPairEditor(QWidget *page);
    void setupPairList(QWidget *page);
    void setupRight(QWidget *parent);
    void setupTipArea();
};
