/*
 * Builds the editor's widgets and layouts from the outer background down to the title bar, the
 * main area and the bottom bar. setupUi runs the part builders in a fixed order, because each
 * parents its widgets to a panel made before it. A part builder hands back its top panel, in a
 * member or as a return value, and the caller places that panel in a layout. The small helpers at
 * the top give the widgets the object names that the style sheets and the slot connection go by.
 * Qt's parent ownership frees the widgets, so nothing is deleted here.
 */
#include "ui/mainwidget/snapTap/dsnaptappageform.h"

#include "ui/widgets/editorstyle.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// T needs a constructor that takes just a parent. The name has to match the selectors that use it,
// as frame_Left does in QFrame#frame_Left. With a null parent nobody owns the widget until it is
// placed under another one.
template <typename T>
T *named(const char *name, QWidget *parent)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QFrame *panel(const char *name, QWidget *parent)
{
    QFrame *frame = named<QFrame>(name, parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// Constructing the layout with its owner installs it there at once. A widget holds one layout, so
// a second call for the same owner would leave the new layout uninstalled. The margins come in
// Qt's order: left, top, right, bottom.
template <typename Layout>
Layout *layoutOf(QWidget *owner, int spacing, int left, int top, int right, int bottom)
{
    auto *layout = new Layout(owner);
    layout->setSpacing(spacing);
    layout->setContentsMargins(left, top, right, bottom);
    return layout;
}

// Takes up spare width. 40 is a preferred width that may shrink to nothing, while the height of 20
// is a minimum. The layout it is added to owns it.
QSpacerItem *hSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The upright counterpart: the height gives way in both directions and the width of 20 is the
// minimum.
QSpacerItem *vSpacer(int height = 40)
{
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// translate gets a variable here, which the string extraction tool cannot read. Callers therefore
// wrap the literal in QT_TRANSLATE_NOOP with the same context, DSnapTapPage; a different context
// there would make the lookup miss.
QLabel *formText(const char *name, QWidget *parent, const char *text)
{
    QLabel *label = named<QLabel>(name, parent);
    label->setText(QCoreApplication::translate("DSnapTapPage", text));
    return label;
}

// The contents are resized to the viewport's width, and with no horizontal bar, anything whose
// minimum is wider is cut off at the edge.
QScrollArea *scrollArea(const char *name, QWidget *parent)
{
    QScrollArea *area = named<QScrollArea>(name, parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    return area;
}

// Checkable but not exclusive: checking one of these buttons does not uncheck the other. Equal
// minimum and maximum sizes keep a long key caption from widening the button.
QToolButton *keyButton(const char *name, QWidget *parent)
{
    QToolButton *button = named<QToolButton>(name, parent);
    button->setCheckable(true);
    button->setMinimumSize(120, 40);
    button->setMaximumSize(120, 40);
    return button;
}
} // namespace

// Expects a dialog without a layout. frame_Bg has to exist before setupTitle and setupTipArea,
// which parent their panels to it, and the order of the addWidget calls on bg is the order from
// top to bottom.
void Ui_DSnapTapPage::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("DSnapTapPage"));
    dialog->resize(928, 661);
    auto *outer = layoutOf<QVBoxLayout>(dialog, 0, 0, 0, 0, 0);
    frame_Bg = panel("frame_Bg", dialog);
    outer->addWidget(frame_Bg);
    auto *bg = layoutOf<QVBoxLayout>(frame_Bg, 0, 0, 0, 0, 0);

    setupTitle();
    bg->addWidget(frame_Title);

    frame_MainConfig = panel("frame_MainConfig", frame_Bg);
    frame_MainConfig->setStyleSheet(QStringLiteral(
        "QFrame#frame_MainConfig{border-bottom-left-radius:12px;border-bottom-right-radius:12px;}"));
    auto *main = layoutOf<QHBoxLayout>(frame_MainConfig, 0, 8, 0, 8, 0);
    widget_SeniorKeySetting = panel("widget_SeniorKeySetting", frame_MainConfig);
    // With the margins of 8 on either side this asks for 926 of the 928 pixels the dialog opens
    // with. In height, the title's 45, this 540 and the bottom bar's 60 make 645 of 661.
    widget_SeniorKeySetting->setMinimumSize(910, 540);
    main->addWidget(widget_SeniorKeySetting);
    auto *halves = layoutOf<QHBoxLayout>(widget_SeniorKeySetting, 0, 3, 0, 3, 3);
    setupLeft(widget_SeniorKeySetting);
    setupRight(widget_SeniorKeySetting);
    halves->addWidget(frame_Left);
    halves->addWidget(frame_Right);
    bg->addWidget(frame_MainConfig);

    setupTipArea();
    bg->addWidget(frame_TipArea);
    // Has to stay last, since it looks only at children that exist and hang below the dialog by
    // now. It pairs object name and signal with a slot name: clicked of pushButton_SaveToDevice
    // goes to on_pushButton_SaveToDevice_clicked. Renaming one side still compiles, but the button
    // then loses its slot.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_DSnapTapPage::setupTitle()
{
    frame_Title = panel("frame_Title", frame_Bg);
    frame_Title->setFixedHeight(45);
    // The margins of 6 above and below leave 33 of the fixed 45 pixels, enough for the logo and
    // the close button at 20 each.
    auto *row = layoutOf<QHBoxLayout>(frame_Title, 6, 35, 6, 12, 6);
    frame_LogoSet = panel("frame_LogoSet", frame_Title);
    frame_LogoSet->setFixedSize(20, 20);
    frame_LogoSet->setStyleSheet(QStringLiteral("border-image:url(:/images/tovrelLogo.png);"));
    label_Title = named<QLabel>("label_Title", frame_Title);
    pushButton_Close = named<QPushButton>("pushButton_Close", frame_Title);
    pushButton_Close->setFixedSize(20, 20);
    pushButton_Close->setStyleSheet(QLatin1String(editorstyle::kCloseButtonSheet));
    row->addWidget(frame_LogoSet);
    row->addWidget(label_Title);
    row->addItem(hSpacer());
    row->addWidget(pushButton_Close);
}

void Ui_DSnapTapPage::setupLeft(QWidget *parent)
{
    frame_Left = panel("frame_Left", parent);
    // Only this half has a fixed width, so the right one takes the rest: about 454 pixels when
    // widget_SeniorKeySetting is at its minimum of 910 with margins of 3 on both sides.
    frame_Left->setFixedWidth(450);
    auto *column = layoutOf<QVBoxLayout>(frame_Left, 0, 0, 0, 0, 0);

    frame_TypeSel = panel("frame_TypeSel", frame_Left);
    frame_TypeSel->setMinimumHeight(40);
    auto *typeRow = layoutOf<QHBoxLayout>(frame_TypeSel, 6, 3, 0, 6, 0);
    label = named<QLabel>("label", frame_TypeSel);
    pushButton_SnapTapStatus = named<QPushButton>("pushButton_SnapTapStatus", frame_TypeSel);
    pushButton_SnapTapStatus->setFixedSize(30, 20);
    pushButton_SnapTapStatus->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/images/SnapTap/snapTapOpen.png);}"));
    // Makes a field that shows a key's name and cannot be typed in. The text is translated in
    // here, so the calls below mark their literals for extraction themselves.
    const auto field = [this](const char *name, const char *text) {
        QLineEdit *edit = named<QLineEdit>(name, frame_TypeSel);
        edit->setMinimumHeight(28);
        edit->setAlignment(Qt::AlignCenter);
        edit->setReadOnly(true);
        edit->setText(QCoreApplication::translate("DSnapTapPage", text));
        return edit;
    };
    lineEdit_Key01 = field("lineEdit_Key01", QT_TRANSLATE_NOOP("DSnapTapPage", "FN"));
    pushButton = named<QPushButton>("pushButton", frame_TypeSel);
    pushButton->setFixedSize(22, 22);
    pushButton->setStyleSheet(QStringLiteral("border-image:url(:/images/publicIco/plusSel.png);"));
    lineEdit_Key02 = field("lineEdit_Key02", QT_TRANSLATE_NOOP("DSnapTapPage", "R_Shift"));
    pushButton_NewCreate = named<QPushButton>("pushButton_NewCreate", frame_TypeSel);
    pushButton_NewCreate->setMinimumSize(100, 28);
    typeRow->addWidget(label);
    typeRow->addWidget(pushButton_SnapTapStatus);
    typeRow->addWidget(lineEdit_Key01);
    typeRow->addWidget(pushButton);
    typeRow->addWidget(lineEdit_Key02);
    // The two line edits expand as well. Three spacers claim a larger part of the spare width than
    // one would, which keeps the Create button well apart at the right end.
    for (int i = 0; i < 3; ++i)
        typeRow->addItem(hSpacer());
    typeRow->addWidget(pushButton_NewCreate);
    column->addWidget(frame_TypeSel);

    stackedWidget_Left = named<QStackedWidget>("stackedWidget_Left", frame_Left);
    page_SnapTapOperate = named<QWidget>("page_SnapTapOperate", stackedWidget_Left);
    auto *operate = layoutOf<QVBoxLayout>(page_SnapTapOperate, 0, 0, 0, 0, 0);
    operate->addWidget(setupPairEditor(page_SnapTapOperate));
    setupPairList(page_SnapTapOperate);
    operate->addWidget(frame_SeniorKeyEventList);
    stackedWidget_Left->addWidget(page_SnapTapOperate);

    page_EmptyTipAll = named<QWidget>("page_EmptyTipAll", stackedWidget_Left);
    auto *empty = layoutOf<QVBoxLayout>(page_EmptyTipAll, 6, 11, 11, 11, 11);
    label_TipInfo = named<QLabel>("label_TipInfo", page_EmptyTipAll);
    label_TipInfo->setMinimumHeight(40);
    label_TipInfo->setAlignment(Qt::AlignCenter);
    // The two spacers stretch alike, and their nearly equal heights hold the text in the middle of
    // the page.
    empty->addItem(vSpacer(211));
    empty->addWidget(label_TipInfo);
    empty->addItem(vSpacer(212));
    stackedWidget_Left->addWidget(page_EmptyTipAll);
    // Page 0 is the editor with its list and page 1 the text for an empty list, in the order they
    // were added. The dialog therefore starts on the editor until something switches the page.
    stackedWidget_Left->setCurrentIndex(0);
    column->addWidget(stackedWidget_Left);
}

// Builds the upper part of the left half, where the two keys of a pair are chosen. The stack has
// no member of its own, so it is returned for the caller to place.
QWidget *Ui_DSnapTapPage::setupPairEditor(QWidget *page)
{
    auto *stack = named<QStackedWidget>("stackedWidget_2", page);
    // The fixed height gives any extra height of the window to the pair list below.
    stack->setFixedHeight(230);
    auto *pageSnapTap = named<QWidget>("page_SnapTap", stack);
    auto *pageLayout = layoutOf<QVBoxLayout>(pageSnapTap, 6, 11, 11, 11, 11);
    frame_13 = panel("frame_13", pageSnapTap);
    pageLayout->addWidget(frame_13);
    stack->addWidget(pageSnapTap);

    auto *column = layoutOf<QVBoxLayout>(frame_13, 0, 9, 0, 9, 0);
    column->addItem(vSpacer());
    QFrame *explainFrame = panel("frame_2", frame_13);
    auto *explain = layoutOf<QVBoxLayout>(explainFrame, 6, 0, 0, 0, 3);
    label_Explain = named<QLabel>("label_Explain", explainFrame);
    label_Explain->setAlignment(Qt::AlignCenter);
    label_Explain->setWordWrap(true);
    explain->addWidget(label_Explain);
    column->addWidget(explainFrame);

    QFrame *keys = panel("frame_14", frame_13);
    auto *keysRow = layoutOf<QHBoxLayout>(keys, 0, 9, 0, 9, 0);
    keysRow->addItem(hSpacer());
    // caption and button are references to the members named in the call, so the assignments
    // inside fill label_9 and toolButton_Key01 on the first call and label_10 and toolButton_Key02
    // on the second.
    const auto keyColumn = [keys, keysRow](const char *frameName, const char *labelName, const char *buttonName,
                                           QLabel *&caption, QToolButton *&button) {
        QFrame *frame = panel(frameName, keys);
        auto *inner = layoutOf<QVBoxLayout>(frame, 6, 9, 6, 9, 6);
        caption = named<QLabel>(labelName, frame);
        caption->setAlignment(Qt::AlignCenter);
        inner->addWidget(caption);
        // Made without an owner because frame already has inner as its layout; addLayout makes it
        // a child of inner.
        auto *buttonRow = new QHBoxLayout;
        buttonRow->setSpacing(6);
        buttonRow->setContentsMargins(6, 9, 6, 9);
        button = keyButton(buttonName, frame);
        buttonRow->addWidget(button);
        inner->addLayout(buttonRow);
        keysRow->addWidget(frame);
    };
    keyColumn("frame_15", "label_9", "toolButton_Key01", label_9, toolButton_Key01);
    keyColumn("frame_17", "label_10", "toolButton_Key02", label_10, toolButton_Key02);
    // Agrees with the dialog's m_selKeyIndex, which starts at 1. Changing one of them alone would
    // highlight a key other than the one counted as selected.
    toolButton_Key01->setChecked(true);
    keysRow->addItem(hSpacer());
    column->addWidget(keys);
    column->addItem(vSpacer());
    return stack;
}

// Builds the counter row and the scrolling list beneath it, and leaves the whole in
// frame_SeniorKeyEventList for setupLeft to place.
void Ui_DSnapTapPage::setupPairList(QWidget *page)
{
    frame_SeniorKeyEventList = panel("frame_SeniorKeyEventList", page);
    auto *column = layoutOf<QVBoxLayout>(frame_SeniorKeyEventList, 3, 9, 0, 9, 6);
    QFrame *counterRow = panel("frame_16", frame_SeniorKeyEventList);
    auto *counter = layoutOf<QHBoxLayout>(counterRow, 6, 0, 3, 0, 3);
    // The 20 is part of a literal and does not follow DSnapTapPage::kMaxPairs, so a new limit has
    // to be entered here too.
    label_EventTotalNum = formText("label_EventTotalNum", counterRow, QT_TRANSLATE_NOOP("DSnapTapPage", "0/20"));
    label_EventTotalNum->setMinimumHeight(25);
    toolButton_ExplainInfo = named<QToolButton>("toolButton_ExplainInfo", counterRow);
    toolButton_ExplainInfo->setFixedSize(16, 16);
    toolButton_ExplainInfo->setStyleSheet(QStringLiteral("border-image:url(:/images/publicIco/question.png);"));
    counter->addWidget(label_EventTotalNum);
    counter->addWidget(toolButton_ExplainInfo);
    column->addWidget(counterRow);

    auto *stack = named<QStackedWidget>("stackedWidget_3", frame_SeniorKeyEventList);
    auto *listPage = named<QWidget>("page_EventList", stack);
    auto *listLayout = layoutOf<QVBoxLayout>(listPage, 6, 0, 0, 0, 0);
    // A holder around the scroll area: it carries the sheet for the scroll bars while the scroll
    // area has a sheet of its own. setStyleSheet replaces a widget's whole sheet, so putting both
    // on one widget would lose the first.
    widget_5 = named<QWidget>("widget_5", listPage);
    auto *areaRow = layoutOf<QHBoxLayout>(widget_5, 0, 0, 0, 0, 0);
    scrollArea_2 = scrollArea("scrollArea_2", widget_5);
    // Starts without a parent; setWidget below takes ownership. The layout has to be in place
    // before that call, or widgets added to a later layout may not show.
    scrollAreaWidgetContents_2 = named<QWidget>("scrollAreaWidgetContents_2", nullptr);
    // Just a starting size, as the resizable scroll area fits the contents to its viewport.
    scrollAreaWidgetContents_2->setGeometry(0, 0, 430, 237);
    verticalLayout_11 = layoutOf<QVBoxLayout>(scrollAreaWidgetContents_2, 6, 6, 0, 6, 0);
    // Holds the rows together at the top as long as they are inserted before it. A row appended
    // after this spacer would be pushed to the bottom of a short list.
    verticalLayout_11->addItem(vSpacer());
    scrollArea_2->setWidget(scrollAreaWidgetContents_2);
    areaRow->addWidget(scrollArea_2);
    listLayout->addWidget(widget_5);
    stack->addWidget(listPage);
    stack->addWidget(named<QWidget>("page_00002", stack));
    stack->setCurrentIndex(0);
    column->addWidget(stack);
}

// Builds the half with the keyboard's keys: a caption bar and, below it, an empty scroll area. Its
// contents are added later through verticalLayout_16.
void Ui_DSnapTapPage::setupRight(QWidget *parent)
{
    frame_Right = named<QFrame>("frame_Right", parent);
    frame_Right->setFrameShape(QFrame::NoFrame);
    auto *column = layoutOf<QVBoxLayout>(frame_Right, 0, 0, 0, 0, 0);
    frame_11 = panel("frame_11", frame_Right);
    frame_11->setMinimumHeight(40);
    auto *tipRow = layoutOf<QHBoxLayout>(frame_11, 6, 9, 0, 9, 0);
    tipRow->addItem(hSpacer());
    label_ExplainTip = formText("label_ExplainTip", frame_11,
                                QT_TRANSLATE_NOOP("DSnapTapPage", "All keys on the current keyboard"));
    tipRow->addWidget(label_ExplainTip);
    column->addWidget(frame_11);

    auto *allKeys = named<QWidget>("widget_AllKeys", frame_Right);
    allKeys->setMinimumHeight(420);
    auto *keysColumn = layoutOf<QVBoxLayout>(allKeys, 6, 6, 0, 6, 3);
    widget_6 = named<QWidget>("widget_6", allKeys);
    auto *areaColumn = layoutOf<QVBoxLayout>(widget_6, 0, 0, 0, 0, 0);
    scrollArea_3 = scrollArea("scrollArea_3", widget_6);
    scrollAreaWidgetContents_3 = named<QWidget>("scrollAreaWidgetContents_3", nullptr);
    scrollAreaWidgetContents_3->setGeometry(0, 0, 442, 508);
    // Unlike the pair list, this layout has no spacer at its end, so what is put in may use the
    // full height.
    verticalLayout_16 = layoutOf<QVBoxLayout>(scrollAreaWidgetContents_3, 6, 6, 0, 6, 0);
    scrollArea_3->setWidget(scrollAreaWidgetContents_3);
    areaColumn->addWidget(scrollArea_3);
    keysColumn->addWidget(widget_6);
    column->addWidget(allKeys);
}

// Builds the bottom bar as a stack of two pages, an empty one and the one with the save button.
void Ui_DSnapTapPage::setupTipArea()
{
    frame_TipArea = panel("frame_TipArea", frame_Bg);
    frame_TipArea->setFixedHeight(60);
    auto *row = layoutOf<QHBoxLayout>(frame_TipArea, 6, 3, 0, 3, 0);
    auto *stack = named<QStackedWidget>("stackedWidget", frame_TipArea);
    stack->addWidget(named<QWidget>("page_Tip", stack));
    auto *savePage = named<QWidget>("page_SaveToKB", stack);
    auto *saveRow = layoutOf<QHBoxLayout>(savePage, 6, 9, 0, 9, 0);
    pushButton_SaveToDevice = named<QPushButton>("pushButton_SaveToDevice", savePage);
    pushButton_SaveToDevice->setMinimumSize(250, 40);
    // Equal spacers on both sides centre the button. With its 250 they would like 934 pixels, more
    // than the dialog's 928, and simply shrink.
    saveRow->addItem(new QSpacerItem(342, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    saveRow->addWidget(pushButton_SaveToDevice);
    saveRow->addItem(new QSpacerItem(342, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    stack->addWidget(savePage);
    // Page 1 holds the save button; page 0 would leave the bar blank.
    stack->setCurrentIndex(1);
    row->addWidget(stack);
}
