/*
 * Builds the widgets of the advanced-keys editor in code and gives them their first texts. setupUi
 * creates the background and calls the other setup methods from the outside in, each one filling
 * public members that its caller then places in a layout. The left side holds the type choice, a
 * stack with one editing page per key type and the list of keys; the right side holds the key
 * picker. Texts are set only once the whole tree stands, and slots are connected by name at the
 * very end. The small helpers at the top keep frames, slot buttons and scroll areas alike.
 */
#include "ui/mainwidget/seniorKeys/dseniorkeyspageform.h"

#include "ui/widgets/dthemedicon.h"
#include "ui/widgets/dwindowheading.h"
#include "ui/widgets/editorstyle.h"
#include "ui/widgets/formbuilders.h"
#include "ui/widgets/myslider.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace formbuilders;

namespace {
const char kQuestionStyle[] = "QToolButton{border-image:url(:/images/publicIco/question.png);}";

// Frames get an object name because the style sheets below select by it, as in QFrame#frame_Bg.
QFrame *panel(QWidget *parent, const char *name)
{
    QFrame *frame = make<QFrame>(parent, name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QToolButton *questionButton(QWidget *parent, const char *name)
{
    QToolButton *button = make<QToolButton>(parent, name);
    button->setFixedSize(16, 16);
    button->setStyleSheet(QLatin1String(kQuestionStyle));
    return button;
}

// Makes a checkable button for one key slot. The width is pinned in both cases; when fixed is
// false the height is only a minimum, so the layout may make the button taller. The DKS slots use
// that form, the hold, click and toggle slots the fixed one.
QToolButton *slotButton(QWidget *parent, const char *name, int width, int height, bool fixed)
{
    QToolButton *button = make<QToolButton>(parent, name);
    button->setCheckable(true);
    if (fixed) {
        button->setFixedSize(width, height);
    } else {
        button->setMinimumSize(width, height);
        button->setMaximumWidth(width);
    }
    return button;
}

// The content is resized to the visible width and there is no horizontal bar, so content whose
// minimum width is larger is cut off at the side.
QScrollArea *scrollArea(QWidget *parent, const char *name)
{
    QScrollArea *area = make<QScrollArea>(parent, name);
    area->setFrameShape(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    return area;
}

} // namespace

// Must run before any member is used, since they are all null until then. The order inside matters
// too: each setup method uses a parent created before it.
void Ui_DSeniorKeysPage::setupUi(QDialog *dialog)
{
    // A name the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DSeniorKeysPage"));
    dialog->resize(930, 650);
    auto *outer = makeLayout<QVBoxLayout>(dialog, 0);
    frame_Bg = panel(dialog, "frame_Bg");
    // The selector limits background and border to this frame; without it the frames inside would
    // take on the same border.
    frame_Bg->setStyleSheet(QStringLiteral(
        "QFrame#frame_Bg{background:rgb(34,34,58);border:1px solid rgb(255,143,31);border-radius:12px;}"));
    outer->addWidget(frame_Bg);
    auto *bg = makeLayout<QVBoxLayout>(frame_Bg, 0);
    // Needs frame_Bg as parent and sets frame_Title, which the next line adds.
    setupTitle();
    bg->addWidget(frame_Title);

    frame_MainConfig = panel(frame_Bg, "frame_MainConfig");
    frame_MainConfig->setStyleSheet(QStringLiteral(
        "QFrame#frame_MainConfig{border-bottom-left-radius:12px;border-bottom-right-radius:12px;}"));
    auto *main = makeLayout<QHBoxLayout>(frame_MainConfig, 0, 8, 0, 8, 0);
    widget_SeniorKeySetting = panel(frame_MainConfig, "widget_SeniorKeySetting");
    widget_SeniorKeySetting->setMinimumSize(910, 540);
    main->addWidget(widget_SeniorKeySetting);
    auto *columns = makeLayout<QHBoxLayout>(widget_SeniorKeySetting, 0, 3, 0, 3, 3);
    // Both calls come before the addWidget lines below, which would otherwise pass null frames.
    setupLeft(widget_SeniorKeySetting);
    setupRight(widget_SeniorKeySetting);
    columns->addWidget(frame_Left);
    columns->addWidget(frame_Right);
    bg->addWidget(frame_MainConfig);

    frame_TipArea = panel(frame_Bg, "frame_TipArea");
    frame_TipArea->setMinimumHeight(60);
    auto *tip = makeLayout<QHBoxLayout>(frame_TipArea, 6, 3, 0, 3, 0);
    label_SmallTip = make<QLabel>(frame_TipArea, "label_SmallTip");
    label_SmallTip->setAlignment(Qt::AlignCenter);
    label_SmallTip->setWordWrap(true);
    tip->addWidget(label_SmallTip);
    bg->addWidget(frame_TipArea);

    // Writes to labels and buttons from all the setup methods, so it cannot run before the last of
    // them is built.
    retranslateUi(dialog);
    // Each stack starts on its first page: the editor rather than the empty message, the DKS page,
    // which matches the DKS button checked in setupLeft, and the key list.
    stackedWidget_Left->setCurrentIndex(0);
    stackedWidget_2->setCurrentIndex(0);
    stackedWidget_3->setCurrentIndex(0);
    // Finds slots named on_<object name>_<signal> on the dialog and connects them to the children
    // with those names. It has to come last, since a widget created or named afterwards would not
    // be connected.
    QMetaObject::connectSlotsByName(dialog);
}

// The spacers on both sides of logo and title share the free width, which keeps the two together
// in the middle while the close button stays at the right edge.
void Ui_DSeniorKeysPage::setupTitle()
{
    frame_Title = panel(frame_Bg, "frame_Title");
    frame_Title->setFixedHeight(45);
    auto *row = makeLayout<QHBoxLayout>(frame_Title, 6, 35, 6, 12, 6);
    row->addItem(horizontalSpacer());
    frame_LogoSet = panel(frame_Title, "frame_LogoSet");
    frame_LogoSet->setFixedSize(20, 20);
    frame_LogoSet->setStyleSheet(QStringLiteral("border-image:url(:/images/tovrelLogo.png);"));
    makeLayout<QHBoxLayout>(frame_LogoSet, 6, 11, 11, 11, 11);
    label_Title = make<QLabel>(frame_Title, "label_Title");
    pushButton_Close = make<QPushButton>(frame_Title, "pushButton_Close");
    pushButton_Close->setFixedSize(20, 20);
    pushButton_Close->setStyleSheet(QLatin1String(editorstyle::kCloseButtonSheet));
    row->addWidget(frame_LogoSet);
    row->addWidget(label_Title);
    row->addItem(horizontalSpacer());
    row->addWidget(pushButton_Close);
}

// Has a fixed width, so any extra width of the window goes to the right side.
void Ui_DSeniorKeysPage::setupLeft(QWidget *parent)
{
    frame_Left = panel(parent, "frame_Left");
    frame_Left->setFixedWidth(450);
    auto *column = makeLayout<QVBoxLayout>(frame_Left, 0);

    frame_TypeSel = panel(frame_Left, "frame_TypeSel");
    frame_TypeSel->setMinimumHeight(40);
    auto *typeRow = makeLayout<QHBoxLayout>(frame_TypeSel, 6, 9, 0, 9, 0);
    // The arrays hold the addresses of the members, so one loop can create the buttons and still
    // fill each named member. The same pattern is used for the DKS slots, labels and icons; the
    // name array must keep the same order as the member array.
    QRadioButton **types[] = {&radioButton_DKS, &radioButton_MT, &radioButton_TGL};
    const char *typeNames[] = {"radioButton_DKS", "radioButton_MT", "radioButton_TGL"};
    for (int i = 0; i < 3; ++i) {
        *types[i] = make<QRadioButton>(frame_TypeSel, typeNames[i]);
        (*types[i])->setMinimumSize(55, 18);
        typeRow->addWidget(*types[i]);
    }
    // Radio buttons with the same parent exclude one another, so checking this one is enough to
    // set the group.
    radioButton_DKS->setChecked(true);
    toolButton_ExplainInfo02 = questionButton(frame_TypeSel, "toolButton_ExplainInfo02");
    typeRow->addWidget(toolButton_ExplainInfo02);
    typeRow->addItem(horizontalSpacer());
    pushButton_NewCreate = make<QPushButton>(frame_TypeSel, "pushButton_NewCreate");
    pushButton_NewCreate->setMinimumSize(100, 28);
    typeRow->addWidget(pushButton_NewCreate);
    column->addWidget(frame_TypeSel);

    stackedWidget_Left = make<QStackedWidget>(frame_Left, "stackedWidget_Left");
    page_SeniorKesOperate = make<QWidget>(stackedWidget_Left, "page_SeniorKesOperate");
    auto *operate = makeLayout<QVBoxLayout>(page_SeniorKesOperate, 0);
    stackedWidget_2 = make<QStackedWidget>(page_SeniorKesOperate, "stackedWidget_2");
    stackedWidget_2->setFixedHeight(230);
    // The order gives the page numbers: DKS 0, MT 1, TGL 2, the same as the radio buttons above.
    // Code that switches pages by number depends on it.
    stackedWidget_2->addWidget(setupDksPage(stackedWidget_2));
    stackedWidget_2->addWidget(setupMtPage(stackedWidget_2));
    stackedWidget_2->addWidget(setupTglPage(stackedWidget_2));
    operate->addWidget(stackedWidget_2);
    // Sets frame_SeniorKeyEventList, which the next line needs.
    setupList(page_SeniorKesOperate);
    operate->addWidget(frame_SeniorKeyEventList);
    stackedWidget_Left->addWidget(page_SeniorKesOperate);

    // The second page replaces the whole editing area and the list with a message, while
    // page_00002 in setupList replaces the list alone.
    page_EmptyTipAll = make<QWidget>(stackedWidget_Left, "page_EmptyTipAll");
    auto *empty = makeLayout<QVBoxLayout>(page_EmptyTipAll, 6, 11, 11, 11, 11);
    label_TipInfo = make<QLabel>(page_EmptyTipAll, "label_TipInfo");
    label_TipInfo->setMinimumHeight(40);
    label_TipInfo->setAlignment(Qt::AlignCenter);
    // The nearly equal spacers above and below keep the message at mid-height.
    empty->addItem(verticalSpacer(211));
    empty->addWidget(label_TipInfo);
    empty->addItem(verticalSpacer(212));
    stackedWidget_Left->addWidget(page_EmptyTipAll);
    column->addWidget(stackedWidget_Left);
}

// Builds the DKS page from two columns: the four key slots on the left, and on the right a header
// with trigger points and icons above the drawing area. Returns the page so that setupLeft can add
// it to the stack.
QWidget *Ui_DSeniorKeysPage::setupDksPage(QWidget *stack)
{
    page_DKS = make<QWidget>(stack, "page_DKS");
    auto *pageLayout = makeLayout<QHBoxLayout>(page_DKS, 6);
    widget_DksSetting = make<QWidget>(page_DKS, "widget_DksSetting");
    // Takes the column's width (at most its drawn size), so it never runs past the column's edge.
    widget_DksSetting->setFixedHeight(230);
    widget_DksSetting->setMaximumWidth(450);
    pageLayout->addWidget(widget_DksSetting);
    auto *setting = makeLayout<QHBoxLayout>(widget_DksSetting, 0);

    // Frames that nothing else needs stay local variables; their parent keeps them alive, and they
    // can be reached later only by object name.
    QFrame *slotColumn = panel(widget_DksSetting, "frame_9");
    slotColumn->setFixedWidth(90);
    auto *slotLayout = makeLayout<QVBoxLayout>(slotColumn, 0, 0, 52, 0, 0);
    frame_8 = panel(slotColumn, "frame_8");
    auto *keySlots = makeLayout<QVBoxLayout>(frame_8, 6, 15, -1, 4, 6);
    QToolButton **keys[] = {&toolButton_SeniorKey01, &toolButton_SeniorKey02, &toolButton_SeniorKey03,
                            &toolButton_SeniorKey04};
    const char *keyNames[] = {"toolButton_SeniorKey01", "toolButton_SeniorKey02", "toolButton_SeniorKey03",
                              "toolButton_SeniorKey04"};
    for (int i = 0; i < 4; ++i) {
        // Spacers go between the buttons only, three for four slots, so the first and last button
        // sit at the ends of the column.
        if (i > 0)
            keySlots->addItem(verticalSpacer());
        *keys[i] = slotButton(frame_8, keyNames[i], 60, 30, false);
        keySlots->addWidget(*keys[i]);
    }
    // Matches slot 1 of onSksSelKeyChanged. This only sets the starting look: the code here makes
    // the slots checkable but not exclusive, and it selects no slot in the page.
    toolButton_SeniorKey01->setChecked(true);
    slotLayout->addWidget(frame_8);
    setting->addWidget(slotColumn);

    QFrame *canvasColumn = panel(widget_DksSetting, "frame_7");
    auto *canvasLayout = makeLayout<QVBoxLayout>(canvasColumn, 0);
    QFrame *header = panel(canvasColumn, "frame_6");
    header->setFixedHeight(60);
    auto *headerLayout = makeLayout<QVBoxLayout>(header, 0, 0, 0, 3, 0);
    QFrame *strokes = panel(header, "frame_10");
    auto *strokeRow = makeLayout<QHBoxLayout>(strokes, 6);
    QLabel **strokeLabels[] = {&label_Stroke01, &label_Stroke02, &label_Stroke03, &label_Stroke04};
    const char *strokeNames[] = {"label_Stroke01", "label_Stroke02", "label_Stroke03", "label_Stroke04"};
    frame_UpDown = panel(header, "frame_UpDown");
    frame_UpDown->setStyleSheet(QStringLiteral("QToolButton{border:1px solid rgb(185,185,185);border-radius:6px;}"));
    auto *iconRow = makeLayout<QHBoxLayout>(frame_UpDown, 6, 1, 0, 0, 0);
    QToolButton **icons[] = {&toolButton_StrokeTip01, &toolButton_StrokeTip02, &toolButton_StrokeTip03,
                             &toolButton_StrokeTip04};
    const char *iconNames[] = {"toolButton_StrokeTip01", "toolButton_StrokeTip02", "toolButton_StrokeTip03",
                               "toolButton_StrokeTip04"};
    const char *iconFiles[] = {":/images/DKS/Down02Def.png", ":/images/DKS/Down01Def.png", ":/images/DKS/Up02Def.png",
                               ":/images/DKS/Up01Def.png"};
    // One pass fills two rows, the labels and the icons below them. Both get a spacer after each
    // entry, so label i and icon i stay roughly in line; a change to one row should be made to the
    // other as well. The label order is also the order of the record's stroke values in
    // showStrokes.
    for (int i = 0; i < 4; ++i) {
        *strokeLabels[i] = make<QLabel>(strokes, strokeNames[i]);
        strokeRow->addWidget(*strokeLabels[i]);
        strokeRow->addItem(horizontalSpacer());
        *icons[i] = make<QToolButton>(frame_UpDown, iconNames[i]);
        (*icons[i])->setMinimumSize(35, 25);
        (*icons[i])->setIconSize(QSize(18, 18));
        DThemedIcon::setPictureIcon(*icons[i], QLatin1String(iconFiles[i]));
        iconRow->addWidget(*icons[i]);
        iconRow->addItem(horizontalSpacer());
    }
    headerLayout->addWidget(strokes);
    headerLayout->addWidget(frame_UpDown);
    canvasLayout->addWidget(header);
    // Stays empty here. Its layout is kept in the public member horizontalLayout_8, so that the
    // drawing widget can be added after setupUi.
    widget_DksDrawPage = make<QWidget>(canvasColumn, "widget_DksDrawPage");
    widget_DksDrawPage->setStyleSheet(QStringLiteral("QWidget#widget_DksDrawPage{border:none;}"));
    horizontalLayout_8 = makeLayout<QHBoxLayout>(widget_DksDrawPage, 6, 0, 6, 9, 6);
    canvasLayout->addWidget(widget_DksDrawPage);
    setting->addWidget(canvasColumn);
    return page_DKS;
}

// Builds the page for a key with separate hold and click functions: an explanation, the two slots
// side by side, and the hold duration with its slider. The spacers at top and bottom keep the
// block in the middle of the page.
QWidget *Ui_DSeniorKeysPage::setupMtPage(QWidget *stack)
{
    page_MT = make<QWidget>(stack, "page_MT");
    auto *pageLayout = makeLayout<QVBoxLayout>(page_MT, 6, 11, 11, 11, 11);
    frame_13 = panel(page_MT, "frame_13");
    pageLayout->addWidget(frame_13);
    auto *column = makeLayout<QVBoxLayout>(frame_13, 0, -1, 0, -1, 0);
    column->addItem(verticalSpacer());
    QFrame *explain = panel(frame_13, "frame_2");
    auto *explainLayout = makeLayout<QVBoxLayout>(explain, 6, 0, 0, 0, 3);
    label_MT_Explain = make<QLabel>(explain, "label_MT_Explain");
    label_MT_Explain->setAlignment(Qt::AlignCenter);
    label_MT_Explain->setWordWrap(true);
    explainLayout->addWidget(label_MT_Explain);
    column->addWidget(explain);

    QFrame *keys = panel(frame_13, "frame_14");
    auto *keyRow = makeLayout<QHBoxLayout>(keys, 0, -1, 0, -1, 0);
    keyRow->addItem(horizontalSpacer());
    // Builds one slot with its caption above it and hands both widgets back through the pointer
    // arguments. It captures local variables by reference, so it must not be kept beyond this
    // method.
    const auto keyColumn = [&](const char *frameName, const char *labelName, QLabel **label, const char *buttonName,
                               QToolButton **button) {
        QFrame *frame = panel(keys, frameName);
        auto *layout = makeLayout<QVBoxLayout>(frame, 6, -1, 6, -1, 6);
        *label = make<QLabel>(frame, labelName);
        (*label)->setAlignment(Qt::AlignCenter);
        layout->addWidget(*label);
        // Created without a parent; addLayout below makes it part of the column, which then owns
        // it.
        auto *buttonRow = new QHBoxLayout;
        buttonRow->setSpacing(6);
        // Changes only the left and right margins to 6 and passes the present top and bottom
        // margins back unchanged.
        buttonRow->setContentsMargins(6, buttonRow->contentsMargins().top(), 6, buttonRow->contentsMargins().bottom());
        *button = slotButton(frame, buttonName, 90, 40, true);
        buttonRow->addWidget(*button);
        layout->addLayout(buttonRow);
        keyRow->addWidget(frame);
    };
    keyColumn("frame_15", "label_9", &label_9, "toolButton_HoldKey", &toolButton_HoldKey);
    keyColumn("frame_17", "label_10", &label_10, "toolButton_ClickKey", &toolButton_ClickKey);
    // The hold key is slot 1 in onMtSelKeyChanged, so it is the one marked at the start.
    toolButton_HoldKey->setChecked(true);
    keyRow->addItem(horizontalSpacer());
    column->addWidget(keys);

    QFrame *durationTitle = panel(frame_13, "frame_19");
    auto *titleRow = makeLayout<QHBoxLayout>(durationTitle, 6, -1, 6, 9, 0);
    label_13 = make<QLabel>(durationTitle, "label_13");
    titleRow->addWidget(label_13);
    titleRow->addItem(horizontalSpacer(294));
    column->addWidget(durationTitle);
    QFrame *durationRow = panel(frame_13, "frame_18");
    auto *sliderRow = makeLayout<QHBoxLayout>(durationRow, 6);
    horizontalSlider_HoldDuration = make<MySlider>(durationRow, "horizontalSlider_HoldDuration");
    horizontalSlider_HoldDuration->setOrientation(Qt::Horizontal);
    horizontalSlider_HoldDuration->setFixedWidth(340);
    // Counted in steps of kHoldStepMs, not in milliseconds; the page multiplies when it stores and
    // divides when it shows. Values outside the range are clamped: a stored duration of 10 steps
    // puts the slider at 15, and the next release would store 15 steps.
    horizontalSlider_HoldDuration->setRange(15, 100);
    horizontalSlider_HoldDuration->setValue(15);
    label_HoldDuration = make<QLabel>(durationRow, "label_HoldDuration");
    // Leaves room for the text to grow and shrink while the slider moves.
    label_HoldDuration->setMinimumWidth(60);
    sliderRow->addWidget(horizontalSlider_HoldDuration);
    sliderRow->addWidget(label_HoldDuration);
    column->addWidget(durationRow);
    column->addItem(verticalSpacer());
    return page_MT;
}

// A toggle key has a single slot, so it is checked from the start and no selection is needed;
// writeKeyField puts its key in field 0 whatever slot number is selected.
QWidget *Ui_DSeniorKeysPage::setupTglPage(QWidget *stack)
{
    page_TGL = make<QWidget>(stack, "page_TGL");
    auto *pageLayout = makeLayout<QVBoxLayout>(page_TGL, 6, 11, 11, 11, 11);
    frame_20 = panel(page_TGL, "frame_20");
    pageLayout->addWidget(frame_20);
    auto *column = makeLayout<QVBoxLayout>(frame_20, 6, -1, 0, -1, 0);
    column->addItem(verticalSpacer());
    label_TGL_Explain = make<QLabel>(frame_20, "label_TGL_Explain");
    label_TGL_Explain->setAlignment(Qt::AlignCenter);
    label_TGL_Explain->setWordWrap(true);
    column->addWidget(label_TGL_Explain);
    QFrame *keyRow = panel(frame_20, "frame");
    auto *row = makeLayout<QHBoxLayout>(keyRow, 6, -1, -1, -1, 0);
    // Equal spacers on both sides centre the button.
    row->addItem(horizontalSpacer(141));
    toolButton_TglKey = slotButton(keyRow, "toolButton_TglKey", 90, 40, true);
    toolButton_TglKey->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolButton_TglKey->setChecked(true);
    row->addWidget(toolButton_TglKey);
    row->addItem(horizontalSpacer(141));
    column->addWidget(keyRow);
    column->addItem(verticalSpacer());
    return page_TGL;
}

// Builds the lower left part: a line with the number of keys, and below it a stack that shows
// either the scrolling list or a message for an empty list.
void Ui_DSeniorKeysPage::setupList(QWidget *page)
{
    frame_SeniorKeyEventList = panel(page, "frame_SeniorKeyEventList");
    auto *column = makeLayout<QVBoxLayout>(frame_SeniorKeyEventList, 3, 9, 0, 9, 6);
    QFrame *countRow = panel(frame_SeniorKeyEventList, "frame_16");
    auto *countLayout = makeLayout<QHBoxLayout>(countRow, 6, 0, 3, 0, 3);
    label_EventTotalNum = make<QLabel>(countRow, "label_EventTotalNum");
    label_EventTotalNum->setMinimumHeight(25);
    countLayout->addWidget(label_EventTotalNum);
    column->addWidget(countRow);

    stackedWidget_3 = make<QStackedWidget>(frame_SeniorKeyEventList, "stackedWidget_3");
    page_EventList = make<QWidget>(stackedWidget_3, "page_EventList");
    auto *listPage = makeLayout<QVBoxLayout>(page_EventList, 6);
    widget_5 = make<QWidget>(page_EventList, "widget_5");
    auto *scrollHolder = makeLayout<QHBoxLayout>(widget_5, 0);
    scrollArea_2 = scrollArea(widget_5, "scrollArea_2");
    // Has no parent at first; setWidget below hands it to the scroll area, which owns it from then
    // on and makes it part of the dialog's tree.
    scrollAreaWidgetContents_2 = make<QWidget>(nullptr, "scrollAreaWidgetContents_2");
    // Only a starting size, since the scroll area resizes its content.
    scrollAreaWidgetContents_2->setGeometry(0, 0, 430, 226);
    verticalLayout_11 = makeLayout<QVBoxLayout>(scrollAreaWidgetContents_2, 6, 6, 0, 6, 0);
    // Takes up the free height below the rows. Rows have to be inserted before this last item; one
    // appended after it would be pushed to the bottom.
    verticalLayout_11->addItem(verticalSpacer());
    // Called after the content has its layout, because a layout added later may leave the content
    // without a visible size.
    scrollArea_2->setWidget(scrollAreaWidgetContents_2);
    scrollHolder->addWidget(scrollArea_2);
    listPage->addWidget(widget_5);
    stackedWidget_3->addWidget(page_EventList);

    // Page 1 of stackedWidget_3, for an empty list. It stays hidden until the stack is switched,
    // since setupUi selects page 0.
    page_00002 = make<QWidget>(stackedWidget_3, "page_00002");
    auto *emptyPage = makeLayout<QVBoxLayout>(page_00002, 0);
    label_8 = make<QLabel>(page_00002, "label_8");
    label_8->setAlignment(Qt::AlignCenter);
    label_8->setStyleSheet(QStringLiteral("QLabel{color:rgb(175,175,175);font:75 14pt;}"));
    emptyPage->addItem(verticalSpacer(99));
    emptyPage->addWidget(label_8);
    emptyPage->addItem(verticalSpacer(98));
    stackedWidget_3->addWidget(page_00002);
    column->addWidget(stackedWidget_3);
}

// Builds the key picker: the choice between a single key and a combination on top, and the
// scrolling area for the keys below.
void Ui_DSeniorKeysPage::setupRight(QWidget *parent)
{
    frame_Right = make<QFrame>(parent, "frame_Right");
    auto *column = makeLayout<QVBoxLayout>(frame_Right, 0);
    frame_11 = panel(frame_Right, "frame_11");
    frame_11->setMinimumHeight(40);
    auto *modeRow = makeLayout<QHBoxLayout>(frame_11, 6, -1, 0, -1, 0);
    // These two exclude each other through their parent frame_11. The type buttons have
    // frame_TypeSel as parent, so neither group unchecks the other.
    radioButton_SingleKey = make<QRadioButton>(frame_11, "radioButton_SingleKey");
    radioButton_SingleKey->setMinimumSize(100, 18);
    // Single key is the starting mode; onKeyListClicked collects a combination only while the
    // other button is checked.
    radioButton_SingleKey->setChecked(true);
    radioButton_CombinationKeys = make<QRadioButton>(frame_11, "radioButton_CombinationKeys");
    toolButton_ExplainInfo = questionButton(frame_11, "toolButton_ExplainInfo");
    modeRow->addWidget(radioButton_SingleKey);
    modeRow->addWidget(radioButton_CombinationKeys);
    modeRow->addItem(horizontalSpacer());
    modeRow->addWidget(toolButton_ExplainInfo);
    column->addWidget(frame_11);

    widget_AllKeys = make<QWidget>(frame_Right, "widget_AllKeys");
    widget_AllKeys->setMinimumHeight(420);
    auto *keysLayout = makeLayout<QVBoxLayout>(widget_AllKeys, 6, 6, 0, 6, 3);
    widget_6 = make<QWidget>(widget_AllKeys, "widget_6");
    auto *scrollHolder = makeLayout<QVBoxLayout>(widget_6, 0);
    scrollArea_3 = scrollArea(widget_6, "scrollArea_3");
    scrollAreaWidgetContents_3 = make<QWidget>(nullptr, "scrollAreaWidgetContents_3");
    scrollAreaWidgetContents_3->setGeometry(0, 0, 444, 497);
    // Left empty here and without a closing spacer, unlike the list on the left. The member lets
    // the key widgets be added later.
    verticalLayout_16 = makeLayout<QVBoxLayout>(scrollAreaWidgetContents_3, 6, 6, 0, 6, 0);
    scrollArea_3->setWidget(scrollAreaWidgetContents_3);
    scrollHolder->addWidget(scrollArea_3);
    keysLayout->addWidget(widget_6);
    column->addWidget(widget_AllKeys);
}

// Sets every fixed text of the form and may run again, for example after a change of language. It
// also puts sample texts on widgets that show data, such as the slots, trigger points, hold
// duration and key count. After a later call the page must show its record again, or a slot
// holding a key would read "A".
void Ui_DSeniorKeysPage::retranslateUi(QDialog *dialog)
{
    DWindowHeading::set(dialog, label_Title, tr("Senior Keys"));
    radioButton_DKS->setText(tr("DKS"));
    radioButton_MT->setText(tr("MT"));
    radioButton_TGL->setText(tr("TGL"));
    pushButton_NewCreate->setText(tr("Create"));
    // QT_TR_NOOP only marks the texts so that the translation tools find them; the lookup happens
    // in the tr call in the loop, which the tools could not resolve from a variable.
    const char *slotTexts[] = {QT_TR_NOOP("A"), QT_TR_NOOP("B"), QT_TR_NOOP("C"), QT_TR_NOOP("D")};
    QToolButton *slotButtons[] = {toolButton_SeniorKey01, toolButton_SeniorKey02, toolButton_SeniorKey03,
                                  toolButton_SeniorKey04};
    for (int i = 0; i < 4; ++i)
        slotButtons[i]->setText(tr(slotTexts[i]));
    // Plain sample texts; showStrokes replaces them with the record's values and turns the first
    // and last into links.
    const char *strokeTexts[] = {QT_TR_NOOP("1.0mm"), QT_TR_NOOP("2.0mm"), QT_TR_NOOP("3.0mm"),
                                 QT_TR_NOOP("4.0mm")};
    QLabel *strokeLabels[] = {label_Stroke01, label_Stroke02, label_Stroke03, label_Stroke04};
    for (int i = 0; i < 4; ++i)
        strokeLabels[i]->setText(tr(strokeTexts[i]));
    label_MT_Explain->setText(tr("The key have two functions: holding down the key is one type, and clicking the "
                                       "key is one type."));
    label_9->setText(tr("Hold"));
    label_10->setText(tr("Click"));
    toolButton_HoldKey->setText(tr("A"));
    toolButton_ClickKey->setText(tr("B"));
    label_13->setText(tr("Hold Duration"));
    // A sample that does not follow the slider's starting value; showTypePage and
    // onSliderHoldDurationValue write the real one.
    label_HoldDuration->setText(tr("1000MS"));
    label_TGL_Explain->setText(tr("Click this key to switch continuous triggering on or off."));
    toolButton_TglKey->setText(tr("A"));
    label_EventTotalNum->setText(tr("10/40"));
    label_8->setText(tr("Senior keys is empty"));
    label_TipInfo->setText(tr("Senior keys is empty"));
    radioButton_SingleKey->setText(tr("Single Key"));
    radioButton_CombinationKeys->setText(tr("Key Combination"));
    label_SmallTip->setText(tr("After the advanced key configuration is completed, please move to "
                                     "\"XXXXX->XXXXX\" complete binding operation."));
}
