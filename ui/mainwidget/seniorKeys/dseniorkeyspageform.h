/*
 * Declares the class that builds and exposes the widgets of the advanced-keys editor. The dialog
 * calls setupUi once on itself and then works directly on the public pointers; retranslateUi can
 * be called again whenever the texts have to be set anew. The private methods each build one part
 * of the tree and run only as steps of setupUi, since they depend on parents made earlier.
 */
#pragma once

#include <QCoreApplication>

// The members are pointers, so the names are enough here. A source file that uses a widget has to
// include its class header itself.
class MySlider;
class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;
class QWidget;

// The widget tree of the advanced-keys editor, built in code. The dialog finds the widgets by these member
// (and object) names; the close and create buttons' slots are connected by object name.
class Ui_DSeniorKeysPage
{
    // The form's texts belong to the page it builds, as a designer form's do.
    Q_DECLARE_TR_FUNCTIONS(DSeniorKeysPage)

public:
    // Expects a dialog without a layout and fills all the pointers below. A second call on the
    // same object would overwrite them with new widgets.
    void setupUi(QDialog *dialog);
    // Needs the widgets, so it may be called only after setupUi, which already calls it once.
    void retranslateUi(QDialog *dialog);

    // The pointers do not own anything: the widgets belong to their Qt parents and go when the
    // dialog is destroyed, after which the pointers must not be used.
    QFrame *frame_Bg = nullptr;
    QFrame *frame_Title = nullptr;
    QFrame *frame_LogoSet = nullptr;
    QLabel *label_Title = nullptr;
    QPushButton *pushButton_Close = nullptr;
    QFrame *frame_MainConfig = nullptr;
    QFrame *widget_SeniorKeySetting = nullptr;
    QFrame *frame_Left = nullptr;
    QFrame *frame_TypeSel = nullptr;
    QRadioButton *radioButton_DKS = nullptr;
    QRadioButton *radioButton_MT = nullptr;
    QRadioButton *radioButton_TGL = nullptr;
    QToolButton *toolButton_ExplainInfo02 = nullptr;
    QPushButton *pushButton_NewCreate = nullptr;
    QStackedWidget *stackedWidget_Left = nullptr;
    QWidget *page_SeniorKesOperate = nullptr;
    QStackedWidget *stackedWidget_2 = nullptr;
    QWidget *page_DKS = nullptr;
    QWidget *widget_DksSetting = nullptr;
    QFrame *frame_8 = nullptr;
    QToolButton *toolButton_SeniorKey01 = nullptr;
    QToolButton *toolButton_SeniorKey02 = nullptr;
    QToolButton *toolButton_SeniorKey03 = nullptr;
    QToolButton *toolButton_SeniorKey04 = nullptr;
    QLabel *label_Stroke01 = nullptr;
    QLabel *label_Stroke02 = nullptr;
    QLabel *label_Stroke03 = nullptr;
    QLabel *label_Stroke04 = nullptr;
    QFrame *frame_UpDown = nullptr;
    QToolButton *toolButton_StrokeTip01 = nullptr;
    QToolButton *toolButton_StrokeTip02 = nullptr;
    QToolButton *toolButton_StrokeTip03 = nullptr;
    QToolButton *toolButton_StrokeTip04 = nullptr;
    QWidget *widget_DksDrawPage = nullptr;
    // Layouts kept as members, like this one, are those the page can add widgets to after setupUi.
    QHBoxLayout *horizontalLayout_8 = nullptr;
    QWidget *page_MT = nullptr;
    QFrame *frame_13 = nullptr;
    QLabel *label_MT_Explain = nullptr;
    QLabel *label_9 = nullptr;
    QLabel *label_10 = nullptr;
    QToolButton *toolButton_HoldKey = nullptr;
    QToolButton *toolButton_ClickKey = nullptr;
    QLabel *label_13 = nullptr;
    MySlider *horizontalSlider_HoldDuration = nullptr;
    QLabel *label_HoldDuration = nullptr;
    QWidget *page_TGL = nullptr;
    QFrame *frame_20 = nullptr;
    QLabel *label_TGL_Explain = nullptr;
    QToolButton *toolButton_TglKey = nullptr;
    QFrame *frame_SeniorKeyEventList = nullptr;
    QLabel *label_EventTotalNum = nullptr;
    QStackedWidget *stackedWidget_3 = nullptr;
    QWidget *page_EventList = nullptr;
    QWidget *widget_5 = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    // Ends with a spacer, so list rows have to be inserted before its last item.
    QVBoxLayout *verticalLayout_11 = nullptr;
    QWidget *page_00002 = nullptr;
    QLabel *label_8 = nullptr;
    QWidget *page_EmptyTipAll = nullptr;
    QLabel *label_TipInfo = nullptr;
    QFrame *frame_Right = nullptr;
    QFrame *frame_11 = nullptr;
    QRadioButton *radioButton_SingleKey = nullptr;
    QRadioButton *radioButton_CombinationKeys = nullptr;
    QToolButton *toolButton_ExplainInfo = nullptr;
    QWidget *widget_AllKeys = nullptr;
    QWidget *widget_6 = nullptr;
    QScrollArea *scrollArea_3 = nullptr;
    QWidget *scrollAreaWidgetContents_3 = nullptr;
    QVBoxLayout *verticalLayout_16 = nullptr;
    QFrame *frame_TipArea = nullptr;
    QLabel *label_SmallTip = nullptr;

private:
    void setupTitle();
    void setupLeft(QWidget *parent);
    // The three page builders take the stack as parent and return the page, but do not add it;
    // setupLeft does that and so fixes the page order.
    QWidget *setupDksPage(QWidget *stack);
    QWidget *setupMtPage(QWidget *stack);
    QWidget *setupTglPage(QWidget *stack);
    // Returns nothing; the finished part is left in frame_SeniorKeyEventList for the caller to
    // place.
    void setupList(QWidget *page);
    void setupRight(QWidget *parent);
};
