/*
 * Gives the macro editor one place to hold pointers to its widgets, so that DMacroPage can reach
 * them through its ui member. The pointers start null, and the editor's code dereferences them
 * without checking, so setupUi has to run before theming, event filtering or recording. Recording
 * then switches frames, labels and fields through them, while theming also reads the widgets'
 * object names to build style sheet selectors. Renaming a widget therefore means changing its
 * object name and the selectors that spell it out, such as QFrame#frame_Record.
 */
#pragma once

class DCaptureIdleNote;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class QDialog;

// The widget tree of the macro editor, built in code: title bar, the macro list with the delay settings
// and the record button, the event list, the insert and property panels, and the tip line. The editor
// finds the widgets by these member (and object) names.
class DMacroPageForm
{
public:
    // Call this before DMacroPage::applyTheme or any recording, since both use the pointers below
    // straight away. The class declares no destructor, so it does not delete the widgets itself.
    void setupUi(QDialog *dialog);

    QFrame *frame_Bg = nullptr;
    QFrame *frame_Title = nullptr;
    QFrame *frame_LogoSet = nullptr;
    QLabel *label_Title = nullptr;
    QPushButton *pushButton_Close = nullptr;
    QFrame *frame_Left = nullptr;
    // Disabled during a recording, together with frame_34, frame_Center and frame_Right. A control
    // placed outside these four stays usable while events are being recorded.
    QFrame *frame_29 = nullptr;
    QLabel *label_MacroGroup = nullptr;
    QPushButton *pushButton_Import = nullptr;
    QPushButton *pushButton_Add = nullptr;
    QFrame *frame_3 = nullptr;
    QWidget *widget_4 = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    QVBoxLayout *verticalLayout_17 = nullptr;
    QFrame *frame_24 = nullptr;
    QLabel *label_10 = nullptr;
    QFrame *frame_34 = nullptr;
    // Decides which delay a recorded event gets: 0 here, the number in lineEdit_DefaultDelayNum
    // for the default choice, and otherwise the measured time.
    QRadioButton *radioButton_NoDelay = nullptr;
    QRadioButton *radioButton_RecordDelay = nullptr;
    QRadioButton *radioButton_DefaultDelay = nullptr;
    QLineEdit *lineEdit_DefaultDelayNum = nullptr;
    DCaptureIdleNote *label_RecordIdleNote = nullptr;
    // A plain frame acting as a button: it has no clicked signal, so DMacroPage::eventFilter
    // watches its mouse press and release.
    QFrame *frame_Record = nullptr;
    QFrame *frame_RecordIco = nullptr;
    QLabel *label = nullptr;
    QFrame *frame_Center = nullptr;
    QLabel *label_12 = nullptr;
    QPushButton *pushButton_ClearMacroLst = nullptr;
    QPushButton *pushButton_MoveUp = nullptr;
    QPushButton *pushButton_MoveDown = nullptr;
    QFrame *frame_5 = nullptr;
    QStackedWidget *stackedWidget_2 = nullptr;
    QWidget *page_catchList = nullptr;
    QWidget *page_isEmpty = nullptr;
    QWidget *widget_5 = nullptr;
    QScrollArea *scrollArea_3 = nullptr;
    QWidget *scrollAreaWidgetContents_3 = nullptr;
    QVBoxLayout *verticalLayout_20 = nullptr;
    QLabel *label_14 = nullptr;
    QPushButton *pushButton_2 = nullptr;
    QLabel *label_TotalTime = nullptr;
    // The unit beside each delay field.
    QLabel *label_11 = nullptr;
    QLabel *label_8 = nullptr;
    QLabel *label_9 = nullptr;
    QFrame *frame_Right = nullptr;
    QFrame *frame_6 = nullptr;
    QLabel *label_InsertMacro = nullptr;
    QFrame *frame_8 = nullptr;
    QLabel *label_5 = nullptr;
    QRadioButton *radioButton_InsertAfter = nullptr;
    QRadioButton *radioButton_InsertBefore = nullptr;
    QLabel *label_6 = nullptr;
    QRadioButton *radioButton_Key = nullptr;
    QRadioButton *radioButton_Mouse = nullptr;
    QRadioButton *radioButton_Delay = nullptr;
    QLabel *label_7 = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_Key = nullptr;
    QWidget *page_Mouse = nullptr;
    QWidget *page_Delay = nullptr;
    // Filled from the keyboard hook while it has the focus, not by typing. The same goes for
    // lineEdit_PressKey.
    QLineEdit *lineEdit_EnterKey = nullptr;
    DCaptureIdleNote *label_EnterKeyIdleNote = nullptr;
    QRadioButton *radioButton_MouseLeft = nullptr;
    QRadioButton *radioButton_MouseCenter = nullptr;
    QRadioButton *radioButton_MouseRight = nullptr;
    QLineEdit *lineEdit_EnterDelayNum = nullptr;
    QPushButton *pushButton_InsertMacro = nullptr;
    QFrame *frame_9 = nullptr;
    QLabel *label_Property = nullptr;
    QFrame *frame_13 = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *lineEdit_DelayNum = nullptr;
    QLabel *label_4 = nullptr;
    QRadioButton *radioButton_KeyboardEvent = nullptr;
    QRadioButton *radioButton_MouseEvent = nullptr;
    QStackedWidget *stackedWidget_Property = nullptr;
    QWidget *page_1 = nullptr;
    QWidget *page_2 = nullptr;
    QLabel *label_3 = nullptr;
    QLineEdit *lineEdit_PressKey = nullptr;
    DCaptureIdleNote *label_PressKeyIdleNote = nullptr;
    QLabel *label_13 = nullptr;
    QRadioButton *radioButton_1left = nullptr;
    QRadioButton *radioButton_2center = nullptr;
    QRadioButton *radioButton_3right = nullptr;
    QPushButton *pushButton_ModifyMacro = nullptr;
    QFrame *frame_TipArea = nullptr;
    QLabel *label_SmallTip = nullptr;

private:
    // Each builder takes the parent widget and hands back the frame of one region.
    QFrame *buildTitle(QWidget *parent);
    QFrame *buildLeft(QWidget *parent);
    QFrame *buildCenter(QWidget *parent);
    QFrame *buildRight(QWidget *parent);
    QFrame *buildInsertPanel(QWidget *parent);
    QFrame *buildPropertyPanel(QWidget *parent);
};
