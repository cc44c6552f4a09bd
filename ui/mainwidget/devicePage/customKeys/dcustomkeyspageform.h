/*
 * Holds the pointers through which the page reaches its widgets: setupUi creates the widgets and
 * fills the fields, and the page then reads and changes them directly. The fields are null until
 * setupUi has run, and retranslateUi uses them unchecked, so setupUi comes first. The class
 * deletes nothing; the widgets have Qt parents below the page and go with it.
 */
#pragma once

#include <QCoreApplication>

class CustomButton;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QWidget;

// The widget tree of the key-assignment page, built in code: the two columns of function buttons, the
// stacked area of the function pages, the key caption, the layer buttons and the download button.
class DCustomKeysPageForm
{
    // The form's texts belong to the page it builds, as a designer form's do.
    Q_DECLARE_TR_FUNCTIONS(DCustomKeysPage)

public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QFrame *frame_Bg01 = nullptr;
    QFrame *frame_BottomLeftArea = nullptr;
    QLabel *label = nullptr;
    // These two are declared as QToolButton, unlike the CustomButton fields below, so they cannot
    // be passed as they are to code that takes a CustomButton.
    QToolButton *toolButton_SwitchProfile = nullptr;
    QToolButton *toolButton_Disable = nullptr;
    CustomButton *toolButton_Default = nullptr;
    CustomButton *toolButton_RemapKey = nullptr;
    CustomButton *toolButton_CombinationKey = nullptr;
    CustomButton *toolButton_Macro = nullptr;
    CustomButton *toolButton_Mouse = nullptr;
    CustomButton *toolButton_Multimedia = nullptr;
    CustomButton *toolButton_Shortcuts = nullptr;
    CustomButton *toolButton_SeniorKeys = nullptr;
    CustomButton *toolButton_GamePad = nullptr;
    CustomButton *toolButton_Text = nullptr;
    CustomButton *toolButton_OpenApp = nullptr;
    CustomButton *toolButton_KBLightAbout = nullptr;
    CustomButton *toolButton_SideLightAbout = nullptr;
    CustomButton *toolButton_KeyConfigFunction = nullptr;
    QFrame *frame_Bottom = nullptr;
    QLabel *label_2 = nullptr;
    QFrame *frame_Line = nullptr;
    QFrame *frame_4 = nullptr;
    // Its sixteen pages are the page_ fields below, in the stack order set by setupStack, which
    // differs from the FunctionId values.
    QStackedWidget *stackedWidget_Customize = nullptr;
    QWidget *page_Default = nullptr;
    QWidget *page_Macro = nullptr;
    QWidget *page_RemapKey = nullptr;
    QWidget *page_Mouse = nullptr;
    QWidget *page_Text = nullptr;
    QWidget *page_Disable = nullptr;
    QWidget *page_Multimedia = nullptr;
    QWidget *page_CombinationKey = nullptr;
    QWidget *page_Shortcuts = nullptr;
    QWidget *page_SwitchProfile = nullptr;
    QWidget *page_OpenApp = nullptr;
    QWidget *page_KeyboardLightAbout = nullptr;
    QWidget *page_SideLightAbout = nullptr;
    QWidget *page_KeyConfigFunctionAbout = nullptr;
    QWidget *page_SeniorKeysBind = nullptr;
    QWidget *page_GamePad = nullptr;
    QFrame *frame_5 = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_KeyChar = nullptr;
    QFrame *frame_8 = nullptr;
    QPushButton *pushButton_DefaultLayer = nullptr;
    QPushButton *pushButton_FnLayer = nullptr;
    QLabel *label_Loading = nullptr;
    QPushButton *pushButton_Download = nullptr;

private:
    // Steps of setupUi, not for use alone: setupStack must run before setupKeyColumn, since it
    // creates the layout of row that the second one adds to.
    void setupButtonColumns(QFrame *leftArea);
    void setupStack(QFrame *row);
    void setupKeyColumn(QFrame *row);
};
