/*
 * Builds the widgets of the macro dialog in code: a title bar, three columns for the macros, the
 * events and the editing panels, and a line for tips. setupUi makes the outer frame and calls the
 * build methods, each of which fills members of the form and returns its panel for the caller to
 * place. The helpers above them create named widgets and ready-set layouts. Object names are part
 * of the behaviour: the style sheet and the automatic connection of slots both go by them. Qt
 * parents own the widgets, so the members are plain pointers to them.
 */
#include "dmacropageform.h"

#include "ui/widgets/dcaptureidlenote.h"
#include "ui/widgets/elidingradiobutton.h"
#include "ui/widgets/flowlayout.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Set on the dialog, these rules reach all widgets inside it. The first takes the border off every
// frame, labels included, since QLabel is a QFrame; the rule with the object name is more specific
// and gives frame_Bg its border back. Renaming that frame would lose its background and outline.
const char *const kDialogSheet =
    "QFrame{border: none;}"
    "QFrame#frame_Bg{background-color: rgb(34, 34, 58); border: 1px solid rgb(255, 143, 31); border-radius: 12px;}"
    "QLabel, QRadioButton{color: rgb(175, 175, 175); font: 10pt \"Microsoft YaHei\";}"
    "QRadioButton:checked{color: rgb(255, 143, 31);}"
    "QLineEdit{color: rgb(175, 175, 175); border: 1px solid rgb(90, 90, 90); border-radius: 4px;"
    " background: transparent;}"
    "QLineEdit:hover{border: 1px solid rgb(255, 143, 31);}"
    "QScrollArea{background: transparent;}"
    "QScrollBar:vertical{width: 4px; background: rgb(52, 52, 86);}"
    "QScrollBar::handle:vertical{background: rgb(75, 75, 111); border-radius: 2px;}"
    "QScrollBar::handle:vertical:hover{background: rgb(255, 143, 31);}"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}";

// Creates a widget that belongs to its parent and carries an object name. The text is used for
// labels and buttons only and is ignored for other types; a line edit gets its text from the
// caller. The test has to be made at compile time because types such as QStackedWidget have no
// setText.
template <typename T>
T *make(QWidget *parent, const char *name, const QString &text = QString())
{
    T *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    if constexpr (std::is_base_of_v<QLabel, T> || std::is_base_of_v<QAbstractButton, T>)
        if (!text.isEmpty())
            widget->setText(text);
    return widget;
}

// A page joins its stack before anything is put on it: a widget made on a page outside the window keeps the
// window's form colours when a panel's theme sheet comes later.
QWidget *stackPage(QStackedWidget *stack, const char *name)
{
    auto *page = make<QWidget>(stack, name);
    // The first page added to a stack becomes the current one, so the order of the stackPage calls
    // decides what is shown at the start.
    stack->addWidget(page);
    return page;
}

// The kinds of event side by side in a panel of fixed width: a longer translation is cut with an ellipsis
// and shown whole as the tool tip.
QRadioButton *elidingRadio(QWidget *parent, const char *name, const QString &text)
{
    // No text is passed to make, which would set it with setText; the whole caption has to go in
    // through setFullText.
    auto *button = make<ElidingRadioButton>(parent, name);
    button->setFullText(text);
    return button;
}

// The kinds of event side by side while the panel holds them whole; a caption too long for that (a longer
// translation) puts the next kind on a line of its own rather than cutting one while the other keeps all.
FlowLayout *choiceRow(QWidget *row)
{
    return new FlowLayout(row, 0, 15, 4);
}

QFrame *frame(QWidget *parent, const char *name)
{
    auto *f = make<QFrame>(parent, name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

// The layout installs itself on the widget given to it, so this works once for each widget, and
// callers may drop the result and reach it through layout(). The margins come in the order left,
// top, right, bottom.
QVBoxLayout *vbox(QWidget *w, int spacing, int l, int t, int r, int b)
{
    auto *layout = new QVBoxLayout(w);
    layout->setSpacing(spacing);
    layout->setContentsMargins(l, t, r, b);
    return layout;
}

// The horizontal twin of vbox, with the same order of margins and the same limit of one layout for
// a widget.
QHBoxLayout *hbox(QWidget *w, int spacing, int l, int t, int r, int b)
{
    auto *layout = new QHBoxLayout(w);
    layout->setSpacing(spacing);
    layout->setContentsMargins(l, t, r, b);
    return layout;
}

QPushButton *imageButton(QWidget *parent, const char *name, const QString &picture, int size)
{
    auto *button = make<QPushButton>(parent, name);
    button->setFixedSize(size, size);
    button->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1Def.png);}"
                                         "QPushButton:hover,QPushButton:pressed{border-image:url(%1Sel.png);}")
                              .arg(picture));
    return button;
}

// A list: the scroll-bar carrier, its scroll area and the contents whose layout ends with a spacer.
QWidget *listArea(QWidget *parent, const char *carrier, const char *area, const char *contents,
                  QScrollArea *&scroll, QWidget *&inner, QVBoxLayout *&layout)
{
    // The holder is returned for the caller to place, while the scroll area, the contents and
    // their layout are handed back through the reference parameters.
    auto *holder = make<QWidget>(parent, carrier);
    holder->setMinimumWidth(300);
    auto *holderLayout = vbox(holder, 0, 0, 0, 0, 0);
    scroll = make<QScrollArea>(holder, area);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setLineWidth(0);
    scroll->setAutoFillBackground(false);
    scroll->setFocusPolicy(Qt::WheelFocus);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The contents are resized to the width of the view, so there is no sideways scrolling; what
    // is too high scrolls vertically.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    // Made without a parent because setWidget below hands it to the scroll area, which owns it
    // from then on.
    inner = make<QWidget>(nullptr, contents);
    layout = vbox(inner, 0, 0, 0, 0, 0);
    // The spacer takes the height left over and so keeps the rows at the top. Rows have to be
    // inserted before it, and code that counts them has to leave it out, as eventRowCount does.
    layout->addItem(new QSpacerItem(20, 337, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The layout must already be on the contents at this point; Qt asks for it before setWidget.
    scroll->setWidget(inner);
    holderLayout->addWidget(scroll);
    return holder;
}

// A heading bar of fixed height. The label is handed back through the reference so that the form
// can keep it.
QFrame *headingRow(QWidget *parent, const char *name, QLabel *&label, const char *labelName, const QString &text)
{
    QFrame *row = frame(parent, name);
    row->setFixedHeight(35);
    auto *layout = hbox(row, 10, 10, 0, 10, 0);
    label = make<QLabel>(row, labelName, text);
    layout->addWidget(label);
    // The stretch comes last here, so buttons that a caller adds to the row afterwards end up at
    // its right edge.
    layout->addStretch(1);
    return row;
}

} // namespace

// Has to run before any member of the form is used. The order inside matters too: parents come
// before their children, and the slots are connected last.
void DMacroPageForm::setupUi(QDialog *dialog)
{
    // A name given by the caller is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DMacroPage"));
    dialog->resize(1050, 701);
    dialog->setStyleSheet(QLatin1String(kDialogSheet));
    vbox(dialog, 0, 0, 0, 0, 0);
    frame_Bg = frame(dialog, "frame_Bg");
    dialog->layout()->addWidget(frame_Bg);
    auto *bgLayout = vbox(frame_Bg, 0, 0, 0, 0, 0);
    bgLayout->addWidget(buildTitle(frame_Bg));
    QFrame *frame_2 = frame(frame_Bg, "frame_2");
    auto *columns = hbox(frame_2, 10, 9, 0, 9, 9);
    columns->addWidget(buildLeft(frame_2));
    columns->addWidget(buildCenter(frame_2));
    columns->addWidget(buildRight(frame_2));
    // Only the columns have a stretch factor, so they take the extra height when the dialog grows.
    bgLayout->addWidget(frame_2, 1);
    frame_TipArea = frame(frame_Bg, "frame_TipArea");
    frame_TipArea->setMinimumHeight(60);
    auto *tipLayout = hbox(frame_TipArea, 6, 3, 0, 3, 0);
    label_SmallTip = make<QLabel>(frame_TipArea, "label_SmallTip");
    label_SmallTip->setAlignment(Qt::AlignCenter);
    // Long tips wrap, and since the frame has a minimum and not a fixed height, it can grow with
    // them.
    label_SmallTip->setWordWrap(true);
    tipLayout->addWidget(label_SmallTip);
    bgLayout->addWidget(frame_TipArea);
    // Over the panels, below their key fields, which have no room to grow.
    label_EnterKeyIdleNote = make<DCaptureIdleNote>(frame_Bg, "label_EnterKeyIdleNote");
    label_PressKeyIdleNote = make<DCaptureIdleNote>(frame_Bg, "label_PressKeyIdleNote");
    // Links the signals of named children to slots of the dialog, for example pushButton_MoveUp to
    // on_pushButton_MoveUp_clicked. It finds only widgets that exist by now, so it stays last, and
    // a widget renamed without its slot loses the connection.
    QMetaObject::connectSlotsByName(dialog);
}

// The stretches on both sides keep the logo and title in the middle, with the close button at the
// right edge. The wide left margin of 35 roughly makes up for the button (20) and the margin (12)
// on the right.
QFrame *DMacroPageForm::buildTitle(QWidget *parent)
{
    frame_Title = frame(parent, "frame_Title");
    frame_Title->setFixedHeight(45);
    auto *layout = hbox(frame_Title, 6, 35, 6, 12, 6);
    layout->addStretch(1);
    frame_LogoSet = frame(frame_Title, "frame_LogoSet");
    frame_LogoSet->setFixedSize(20, 20);
    frame_LogoSet->setStyleSheet(QStringLiteral("border-image:url(:/images/tovrelLogo.png);"));
    layout->addWidget(frame_LogoSet);
    // The captions in this form are set without tr(), so a translation has to be put on the
    // widgets after setupUi.
    label_Title = make<QLabel>(frame_Title, "label_Title", QStringLiteral("Macro Record"));
    layout->addWidget(label_Title);
    layout->addStretch(1);
    pushButton_Close = imageButton(frame_Title, "pushButton_Close", QStringLiteral(":/images/mainpage/closeWindow"), 20);
    layout->addWidget(pushButton_Close);
    return frame_Title;
}

// The left column: the list of macros, which takes all spare height, then the idle note, then the
// delay settings with the record button.
QFrame *DMacroPageForm::buildLeft(QWidget *parent)
{
    frame_Left = make<QFrame>(parent, "frame_Left");
    auto *layout = vbox(frame_Left, 15, 0, 0, 0, 0);
    frame_29 = frame(frame_Left, "frame_29");
    auto *groupLayout = vbox(frame_29, 0, 0, 0, 0, 0);
    QFrame *heading = headingRow(frame_29, "frame", label_MacroGroup, "label_MacroGroup", QStringLiteral("Macro Group"));
    pushButton_Import = imageButton(heading, "pushButton_Import", QStringLiteral(":/images/macro/download"), 20);
    pushButton_Add = imageButton(heading, "pushButton_Add", QStringLiteral(":/images/macro/add"), 20);
    // The stretch of the heading stands before these, so both sit at the right, import first and
    // add after it.
    heading->layout()->addWidget(pushButton_Import);
    heading->layout()->addWidget(pushButton_Add);
    groupLayout->addWidget(heading);
    frame_3 = frame(frame_29, "frame_3");
    // listArea fills three members through its references, and its result is kept in widget_4
    // while it is passed on to the layout.
    vbox(frame_3, 6, 3, 3, 3, 3)->addWidget(
        widget_4 = listArea(frame_3, "widget_4", "scrollArea_2", "scrollAreaWidgetContents_2", scrollArea_2,
                            scrollAreaWidgetContents_2, verticalLayout_17));
    groupLayout->addWidget(frame_3, 1);
    layout->addWidget(frame_29, 1);
    // Over the record button, which a recording that let the keyboard go says so on.
    label_RecordIdleNote = make<DCaptureIdleNote>(frame_Left, "label_RecordIdleNote");
    // In line with the headings of the column.
    label_RecordIdleNote->setContentsMargins(9, 0, 9, 0);
    layout->addWidget(label_RecordIdleNote);

    frame_24 = frame(frame_Left, "frame_24");
    // The fixed height has to hold all three parts: 220 less the heading (35), the modes (95) and
    // two gaps of 6 leaves 78 for the record frame, which needs at least 70. Another line in here
    // needs a larger number.
    frame_24->setFixedHeight(220);
    auto *delayLayout = vbox(frame_24, 6, 0, 0, 0, 0);
    // headingRow writes the new label into this variable, which only carries it on to label_10.
    QLabel *unused = nullptr;
    QFrame *delayHeading = headingRow(frame_24, "frame_26", unused, "label_10", QStringLiteral("Delay Setting"));
    label_10 = unused;
    delayLayout->addWidget(delayHeading);
    frame_34 = frame(frame_24, "frame_34");
    frame_34->setFixedHeight(95);
    auto *modes = vbox(frame_34, 5, 9, 3, 9, 3);
    radioButton_NoDelay = make<QRadioButton>(frame_34, "radioButton_NoDelay", QStringLiteral("No delay"));
    radioButton_RecordDelay = make<QRadioButton>(frame_34, "radioButton_RecordDelay", QStringLiteral("Recording delay"));
    // Recorded delays are the choice at the start.
    radioButton_RecordDelay->setChecked(true);
    modes->addWidget(radioButton_NoDelay);
    modes->addWidget(radioButton_RecordDelay);
    QFrame *frame_28 = frame(frame_34, "frame_28");
    auto *fixed = hbox(frame_28, 6, 0, 0, 0, 0);
    radioButton_DefaultDelay = make<QRadioButton>(frame_28, "radioButton_DefaultDelay", QStringLiteral("Default delay"));
    lineEdit_DefaultDelayNum = make<QLineEdit>(frame_28, "lineEdit_DefaultDelayNum");
    lineEdit_DefaultDelayNum->setText(QStringLiteral("100"));
    lineEdit_DefaultDelayNum->setMaximumSize(45, 18);
    fixed->addWidget(radioButton_DefaultDelay);
    fixed->addWidget(lineEdit_DefaultDelayNum);
    label_11 = make<QLabel>(frame_28, "label_11", QStringLiteral("MS"));
    fixed->addWidget(label_11);
    fixed->addStretch(1);
    modes->addWidget(frame_28);
    delayLayout->addWidget(frame_34);
    frame_Record = frame(frame_24, "frame_Record");
    frame_Record->setMinimumHeight(70);
    auto *record = hbox(frame_Record, 20, 0, 0, 0, 0);
    // Together with the stretch at the end this centers the icon and the caption as one group.
    record->addStretch(1);
    frame_RecordIco = frame(frame_Record, "frame_RecordIco");
    frame_RecordIco->setFixedSize(22, 22);
    record->addWidget(frame_RecordIco);
    label = make<QLabel>(frame_Record, "label", QStringLiteral("Record"));
    // The minimum width keeps the icon in place when the caption changes to another short one.
    label->setMinimumWidth(70);
    label->setAlignment(Qt::AlignCenter);
    record->addWidget(label);
    record->addStretch(1);
    delayLayout->addWidget(frame_Record);
    layout->addWidget(frame_24);
    return frame_Left;
}

// The middle column: a heading with the buttons that act on the events, the stack that shows
// either the event rows or the note that there are none, and the total time below.
QFrame *DMacroPageForm::buildCenter(QWidget *parent)
{
    frame_Center = frame(parent, "frame_Center");
    auto *layout = vbox(frame_Center, 0, 0, 0, 0, 1);
    QFrame *heading = headingRow(frame_Center, "frame_4", label_12, "label_12", QStringLiteral("Event List"));
    pushButton_ClearMacroLst = imageButton(heading, "pushButton_ClearMacroLst", QStringLiteral(":/images/macro/clearMacro"), 20);
    pushButton_MoveUp = imageButton(heading, "pushButton_MoveUp", QStringLiteral(":/images/macro/moveUp"), 20);
    pushButton_MoveDown = imageButton(heading, "pushButton_MoveDown", QStringLiteral(":/images/macro/moveDown"), 20);
    for (QWidget *w : {pushButton_ClearMacroLst, pushButton_MoveUp, pushButton_MoveDown})
        heading->layout()->addWidget(w);
    layout->addWidget(heading);
    frame_5 = frame(frame_Center, "frame_5");
    auto *panel = vbox(frame_5, 0, 3, 2, 3, 0);
    stackedWidget_2 = make<QStackedWidget>(frame_5, "stackedWidget_2");
    // This page is added first and is therefore the current one until showEventsPage chooses
    // another.
    page_catchList = stackPage(stackedWidget_2, "page_catchList");
    vbox(page_catchList, 6, 0, 0, 0, 0)->addWidget(
        widget_5 = listArea(page_catchList, "widget_5", "scrollArea_3", "scrollAreaWidgetContents_3", scrollArea_3,
                            scrollAreaWidgetContents_3, verticalLayout_20));
    page_isEmpty = stackPage(stackedWidget_2, "page_isEmpty");
    auto *empty = vbox(page_isEmpty, 6, 11, 11, 11, 11);
    // One stretch above and one below hold the text in the middle of the page.
    empty->addStretch(1);
    label_14 = make<QLabel>(page_isEmpty, "label_14", QStringLiteral("Record is empty"));
    label_14->setAlignment(Qt::AlignCenter);
    empty->addWidget(label_14);
    empty->addStretch(1);
    panel->addWidget(stackedWidget_2, 1);
    QFrame *frame_12 = frame(frame_5, "frame_12");
    frame_12->setMaximumHeight(40);
    auto *total = hbox(frame_12, 15, 11, 4, 11, 4);
    total->addStretch(1);
    pushButton_2 = imageButton(frame_12, "pushButton_2", QStringLiteral(":/images/macro/time"), 18);
    // This button only shows its picture beside the total time, so it takes no clicks.
    pushButton_2->setEnabled(false);
    label_TotalTime = make<QLabel>(frame_12, "label_TotalTime", QStringLiteral("0 MS"));
    total->addWidget(pushButton_2);
    total->addWidget(label_TotalTime);
    panel->addWidget(frame_12);
    layout->addWidget(frame_5, 1);
    return frame_Center;
}

// The right column: the panel for inserting new events above the panel that shows and changes the
// selected one.
QFrame *DMacroPageForm::buildRight(QWidget *parent)
{
    frame_Right = frame(parent, "frame_Right");
    frame_Right->setLineWidth(0);
    auto *layout = vbox(frame_Right, 15, 0, 0, 0, 0);
    layout->addWidget(buildInsertPanel(frame_Right));
    layout->addWidget(buildPropertyPanel(frame_Right));
    return frame_Right;
}

// Builds the choices that on_pushButton_InsertMacro_clicked reads: the place, the kind of event,
// and the key or mouse button. The stack has one page for each kind; nothing in this method ties
// the radio buttons to the pages.
QFrame *DMacroPageForm::buildInsertPanel(QWidget *parent)
{
    frame_6 = frame(parent, "frame_6");
    auto *layout = vbox(frame_6, 0, 0, 0, 0, 0);
    layout->addWidget(headingRow(frame_6, "frame_7", label_InsertMacro, "label_InsertMacro", QStringLiteral("Insert Event")));
    frame_8 = frame(frame_6, "frame_8");
    auto *panel = vbox(frame_8, 8, 9, 6, 9, 6);
    label_5 = make<QLabel>(frame_8, "label_5", QStringLiteral("Position"));
    panel->addWidget(label_5);
    // Radio buttons exclude each other among the children of one parent. The places and the kinds
    // therefore need a frame each; in a shared one, choosing a mouse event would uncheck the
    // place.
    QFrame *frame_20 = frame(frame_8, "frame_20");
    auto *position = vbox(frame_20, 4, 0, 0, 0, 0);
    radioButton_InsertAfter = make<QRadioButton>(frame_20, "radioButton_InsertAfter", QStringLiteral("Insert event after"));
    // Inserting tests only this button; whenever it is not checked, the event goes before the
    // selected row.
    radioButton_InsertAfter->setChecked(true);
    radioButton_InsertBefore = make<QRadioButton>(frame_20, "radioButton_InsertBefore", QStringLiteral("Insert event before"));
    position->addWidget(radioButton_InsertAfter);
    position->addWidget(radioButton_InsertBefore);
    panel->addWidget(frame_20);
    label_6 = make<QLabel>(frame_8, "label_6", QStringLiteral("Event"));
    panel->addWidget(label_6);
    QFrame *frame_21 = frame(frame_8, "frame_21");
    auto *kinds = choiceRow(frame_21);
    radioButton_Key = elidingRadio(frame_21, "radioButton_Key", QStringLiteral("Keyboard Event"));
    radioButton_Key->setChecked(true);
    radioButton_Mouse = elidingRadio(frame_21, "radioButton_Mouse", QStringLiteral("Mouse Event"));
    radioButton_Delay = make<QRadioButton>(frame_21, "radioButton_Delay", QStringLiteral("Delay"));
    for (QWidget *w : {radioButton_Key, radioButton_Mouse, radioButton_Delay})
        kinds->addWidget(w);
    panel->addWidget(frame_21);
    label_7 = make<QLabel>(frame_8, "label_7", QStringLiteral("Operate"));
    panel->addWidget(label_7);
    stackedWidget = make<QStackedWidget>(frame_8, "stackedWidget");
    stackedWidget->setMinimumHeight(26);
    page_Key = stackPage(stackedWidget, "page_Key");
    // page_Key comes first in the stack and the keyboard button is checked above, so page and
    // choice agree at the start.
    lineEdit_EnterKey = make<QLineEdit>(page_Key, "lineEdit_EnterKey");
    lineEdit_EnterKey->setMinimumHeight(26);
    lineEdit_EnterKey->setMaxLength(128);
    hbox(page_Key, 6, 0, 0, 0, 0)->addWidget(lineEdit_EnterKey);
    page_Mouse = stackPage(stackedWidget, "page_Mouse");
    auto *buttons = hbox(page_Mouse, 0, 0, 0, 0, 0);
    radioButton_MouseLeft = make<QRadioButton>(page_Mouse, "radioButton_MouseLeft", QStringLiteral("Left Click"));
    // This matches the insert code, which falls back on the left button when neither of the others
    // is checked.
    radioButton_MouseLeft->setChecked(true);
    radioButton_MouseCenter = make<QRadioButton>(page_Mouse, "radioButton_MouseCenter", QStringLiteral("Center Click"));
    radioButton_MouseRight = make<QRadioButton>(page_Mouse, "radioButton_MouseRight", QStringLiteral("Right Click"));
    buttons->addWidget(radioButton_MouseLeft);
    // With a spacing of 0, the two stretches alone spread the three buttons, the first at the left
    // edge and the last at the right.
    buttons->addStretch(1);
    buttons->addWidget(radioButton_MouseCenter);
    buttons->addStretch(1);
    buttons->addWidget(radioButton_MouseRight);
    page_Delay = stackPage(stackedWidget, "page_Delay");
    lineEdit_EnterDelayNum = make<QLineEdit>(page_Delay, "lineEdit_EnterDelayNum");
    lineEdit_EnterDelayNum->setMinimumHeight(26);
    auto *delayRow = hbox(page_Delay, 6, 0, 0, 0, 0);
    delayRow->addWidget(lineEdit_EnterDelayNum);
    label_8 = make<QLabel>(page_Delay, "label_8", QStringLiteral("MS"));
    delayRow->addWidget(label_8);
    panel->addWidget(stackedWidget);
    pushButton_InsertMacro = make<QPushButton>(frame_8, "pushButton_InsertMacro", QStringLiteral("Insert"));
    pushButton_InsertMacro->setMinimumHeight(33);
    panel->addWidget(pushButton_InsertMacro);
    layout->addWidget(frame_8);
    return frame_6;
}

// Builds the fields that a click on an event row fills and that on_pushButton_ModifyMacro_clicked
// reads back. page_1 serves key events and page_2 mouse events; onKeyOrMouseEventClick and the
// slots of the two radio buttons switch between them.
QFrame *DMacroPageForm::buildPropertyPanel(QWidget *parent)
{
    frame_9 = frame(parent, "frame_9");
    frame_9->setLineWidth(0);
    auto *layout = vbox(frame_9, 0, 0, 0, 0, 0);
    layout->addWidget(headingRow(frame_9, "frame_10", label_Property, "label_Property", QStringLiteral("Property")));
    frame_13 = frame(frame_9, "frame_13");
    auto *panel = vbox(frame_13, 8, 9, 6, 9, 6);
    label_2 = make<QLabel>(frame_13, "label_2", QStringLiteral("Delay"));
    panel->addWidget(label_2);
    QFrame *frame_22 = frame(frame_13, "frame_22");
    auto *delayRow = hbox(frame_22, 6, 0, 0, 0, 0);
    lineEdit_DelayNum = make<QLineEdit>(frame_22, "lineEdit_DelayNum");
    lineEdit_DelayNum->setMinimumHeight(26);
    // The 0 shows what an empty field means: Modify reads it as no delay.
    lineEdit_DelayNum->setPlaceholderText(QStringLiteral("0"));
    delayRow->addWidget(lineEdit_DelayNum);
    label_9 = make<QLabel>(frame_22, "label_9", QStringLiteral("MS"));
    delayRow->addWidget(label_9);
    panel->addWidget(frame_22);
    label_4 = make<QLabel>(frame_13, "label_4", QStringLiteral("Event"));
    panel->addWidget(label_4);
    QFrame *frame_30 = frame(frame_13, "frame_30");
    auto *kinds = choiceRow(frame_30);
    radioButton_KeyboardEvent = elidingRadio(frame_30, "radioButton_KeyboardEvent", QStringLiteral("Keyboard Event"));
    // Fits page_1, the first page of the stack below, so both show the keyboard side before any
    // event is selected.
    radioButton_KeyboardEvent->setChecked(true);
    radioButton_MouseEvent = elidingRadio(frame_30, "radioButton_MouseEvent", QStringLiteral("Mouse Event"));
    kinds->addWidget(radioButton_KeyboardEvent);
    kinds->addWidget(radioButton_MouseEvent);
    panel->addWidget(frame_30);
    stackedWidget_Property = make<QStackedWidget>(frame_13, "stackedWidget_Property");
    page_1 = stackPage(stackedWidget_Property, "page_1");
    auto *keyPage = vbox(page_1, 4, 0, 0, 0, 4);
    label_3 = make<QLabel>(page_1, "label_3", QStringLiteral("Press Key"));
    // No length limit is set here; onKeyOrMouseEventClick fits it to the name of the key each
    // time.
    lineEdit_PressKey = make<QLineEdit>(page_1, "lineEdit_PressKey");
    lineEdit_PressKey->setMinimumHeight(26);
    keyPage->addWidget(label_3);
    keyPage->addWidget(lineEdit_PressKey);
    page_2 = stackPage(stackedWidget_Property, "page_2");
    auto *mousePage = vbox(page_2, 0, 0, 0, 0, 4);
    label_13 = make<QLabel>(page_2, "label_13", QStringLiteral("Mouse"));
    mousePage->addWidget(label_13);
    QFrame *frame_32 = frame(page_2, "frame_32");
    frame_32->setMinimumHeight(30);
    auto *buttons = hbox(frame_32, 0, 0, 0, 0, 0);
    // None of the three is checked at the start, unlike in the insert panel. A click on a mouse
    // event or on the mouse radio button checks one, and Modify allows for none being checked.
    radioButton_1left = make<QRadioButton>(frame_32, "radioButton_1left", QStringLiteral("Left Click"));
    radioButton_2center = make<QRadioButton>(frame_32, "radioButton_2center", QStringLiteral("Center Click"));
    radioButton_3right = make<QRadioButton>(frame_32, "radioButton_3right", QStringLiteral("Right Click"));
    buttons->addWidget(radioButton_1left);
    buttons->addStretch(1);
    buttons->addWidget(radioButton_2center);
    buttons->addStretch(1);
    buttons->addWidget(radioButton_3right);
    mousePage->addWidget(frame_32);
    panel->addWidget(stackedWidget_Property);
    pushButton_ModifyMacro = make<QPushButton>(frame_13, "pushButton_ModifyMacro", QStringLiteral("Modify"));
    pushButton_ModifyMacro->setMinimumHeight(33);
    panel->addWidget(pushButton_ModifyMacro);
    // Spare height gathers below the Modify button, so the fields above stay close together when
    // the column grows.
    panel->addStretch(1);
    layout->addWidget(frame_13, 1);
    return frame_9;
}
