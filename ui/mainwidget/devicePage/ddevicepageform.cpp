/*
 * Builds the widget tree of the device page in code: a left panel of fixed width beside a stack
 * that shows either a "not connected" tip or the device page. setupUi() creates the outer layout
 * and calls the setup helpers, which store widgets in members that later helpers use as parents,
 * so the order of the calls matters. The device page is built at once but joins the stack only in
 * showDevicePage(). Its lower part is a stack of empty host pages, each with a layout ready to
 * receive its content. Texts are set last, when the widgets they go to exist.
 */
#include "ui/mainwidget/devicePage/ddevicepageform.h"

#include "ui/widgets/batteryitem.h"
#include "ui/widgets/centredlabelbutton.h"
#include "ui/widgets/formbuilders.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/textmovewidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace formbuilders;

namespace {
// Panels draw no frame of their own: the style sheets give the borders that belong to the design.
QFrame *makeFrame(QWidget *parent, const char *name, QFrame::Shape shape = QFrame::NoFrame)
{
    // The name passed on here matters beyond debugging: the style sheets below address frames by
    // selectors such as #frame_Right, so renaming a frame without its sheet drops its colours and
    // borders.
    QFrame *frame = make<QFrame>(parent, name);
    frame->setFrameShape(shape);
    frame->setFrameShadow(shape == QFrame::NoFrame ? QFrame::Plain : QFrame::Raised);
    return frame;
}

// A plain char string with a font name outside ASCII, which is why its users convert it with
// QString::fromUtf8(); a Latin-1 conversion would garble the family name.
const char *const kLabelSheet = "font: bold 12pt \"微软雅黑\"; color: rgb(255,143,31);";

// Both paths go into one arg() call, which replaces %1 and %2 in a single pass, so a percent sign
// in the first path can't be taken for a place marker. The second image serves both hover and
// pressed.
QString borderImages(const char *def, const char *sel)
{
    return QStringLiteral("QPushButton{border-image:url(%1);background:transparent;}"
                          "QPushButton:hover,QPushButton:pressed{border-image:url(%2);}")
        .arg(QLatin1String(def), QLatin1String(sel));
}

// The size is fixed because the picture comes from the style sheet as a border image, which is
// stretched to the button and gives it no size of its own as an icon would.
QPushButton *makeImageButton(QWidget *parent, const char *name, const char *def, const char *sel, QSize size)
{
    QPushButton *button = make<QPushButton>(parent, name);
    button->setFixedSize(size);
    button->setStyleSheet(borderImages(def, sel));
    return button;
}
} // namespace

// Fills the page and the form's members; it has to run before any other method of the form. The
// outer layout comes first since setupLeftPanel() adds its frame to it, and the right stack must
// exist before the two page helpers, which use it as parent.
void DDevicePageForm::setupUi(QWidget *page)
{
    // A name the caller has already given the page is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("DDevicePage"));
    page->resize(1658, 869);
    horizontalLayout = makeLayout<QHBoxLayout>(page, 0);
    setupLeftPanel(page);

    frame_Right = makeFrame(page, "frame_Right", QFrame::NoFrame);
    frame_Right->setLineWidth(0);
    frame_Right->setMinimumWidth(200);
    frame_Right->setStyleSheet(QStringLiteral("#frame_Right{background-color: rgb(26,27,49);}"));
    auto *rightLayout = makeLayout<QVBoxLayout>(frame_Right, 0);
    stackedWidget_3 = make<QStackedWidget>(frame_Right, "stackedWidget_3");
    rightLayout->addWidget(stackedWidget_3);
    // The right side has the only stretch and so takes all width beyond the fixed left panel: at
    // the initial 1658 pixels, the panel's 225 leave it at most 1433.
    horizontalLayout->addWidget(frame_Right, 1);
    setupDevicePage();
    setupTipPage();

    // Needs the labels and buttons of all helpers, as it uses their pointers without a check.
    retranslateUi(page);
    // Both inner stacks start on their first page: the profile list rather than the name field,
    // and the key-assignment page, which matches the tab checked in setupLeftPanel().
    stackedWidget_2->setCurrentIndex(0);
    stackedWidget->setCurrentIndex(0);
    // Connects slots of the page named on_<object>_<signal> to the children found by object name.
    // It must follow the creation of the widgets, and a changed object name would silently lose
    // its slot. The device page is found too, being a child of the stack though not yet one of its
    // pages.
    QMetaObject::connectSlotsByName(page);
}

// Puts the device page into the stack on the first call and just switches to it on later ones. The
// insertion must come first, because setCurrentWidget() accepts only a widget the stack already
// holds.
void DDevicePageForm::showDevicePage()
{
    if (stackedWidget_3->indexOf(page_HaveDevice) < 0)
        stackedWidget_3->addWidget(page_HaveDevice);
    stackedWidget_3->setCurrentWidget(page_HaveDevice);
}

// Stacks the title, the device list, the tab buttons and the link line from top to bottom. Only
// the list has a stretch, so it takes the height the other three leave.
void DDevicePageForm::setupLeftPanel(QWidget *page)
{
    frame_left = makeFrame(page, "frame_left", QFrame::NoFrame);
    frame_left->setLineWidth(0);
    frame_left->setFixedWidth(225);
    auto *leftLayout = makeLayout<QVBoxLayout>(frame_left, 0);

    frame = makeFrame(frame_left, "frame");
    frame->setMinimumHeight(45);
    frame->setStyleSheet(QStringLiteral("#frame{background-color: rgb(34,34,58);}"));
    auto *titleLayout = makeLayout<QHBoxLayout>(frame, 6, 0, -1, 0, -1);
    label = make<QLabel>(frame, "label");
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font: bold 12pt \"微软雅黑\"; color: rgb(158,158,158);"));
    titleLayout->addWidget(label);
    leftLayout->addWidget(frame);

    widget_4 = make<QWidget>(frame_left, "widget_4");
    // Set on the container, the sheet reaches the scroll area inside it. Zero-height line buttons
    // remove the arrows, leaving a handle 4 pixels wide that is never shorter than 20.
    widget_4->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{width:4px;background:transparent;margin-top:3px;margin-bottom:3px;}"
        "QScrollBar::handle:vertical{background:rgb(75,75,111);min-height:20px;border-radius:2px;}"
        "QScrollBar::handle:vertical:hover{background:rgb(255,143,31);}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(52,52,86);border-radius:2px;}"));
    auto *listLayout = makeLayout<QVBoxLayout>(widget_4, 0);
    scrollArea_2 = make<QScrollArea>(widget_4, "scrollArea_2");
    scrollArea_2->setFocusPolicy(Qt::WheelFocus);
    scrollArea_2->setAutoFillBackground(false);
    scrollArea_2->setFrameShape(QFrame::NoFrame);
    scrollArea_2->setLineWidth(0);
    scrollArea_2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea_2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_2->setWidgetResizable(true);
    // Created without a parent because setWidget() below makes it a child of the scroll area,
    // which then owns it.
    scrollAreaWidgetContents_2 = make<QWidget>(nullptr, "scrollAreaWidgetContents_2");
    // Only a starting size: with setWidgetResizable(true) the scroll area fits the contents to its
    // viewport.
    scrollAreaWidgetContents_2->setGeometry(0, 0, 225, 499);
    scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents_2{background-color: rgb(34,34,58);}"));
    verticalLayout_17 = makeLayout<QVBoxLayout>(scrollAreaWidgetContents_2, 0);
    // The spacer takes the free height, so entries have to be inserted before it to stay together
    // at the top.
    verticalLayout_17->addItem(verticalSpacer(337));
    // The contents need their layout before this call; a layout set afterwards would leave them
    // invisible in the scroll area.
    scrollArea_2->setWidget(scrollAreaWidgetContents_2);
    listLayout->addWidget(scrollArea_2);
    leftLayout->addWidget(widget_4, 1);

    frame_11 = makeFrame(frame_left, "frame_11");
    frame_11->setMinimumHeight(295);
    frame_11->setStyleSheet(QStringLiteral("#frame_11{border:none;border-top:3px solid rgb(52,52,86);}"));
    // Seven tabs of 34 pixels with 8 between them fit the shorter height the panel can get (295).
    auto *tabLayout = makeLayout<QVBoxLayout>(frame_11, 8, 3, -1, 0, -1);
    // Each row holds the address of a form member, so the loop can create the button and store it
    // there in one step. The order of the rows is the order on the screen. The four checkable tabs
    // have a host page in setupHostedPages(); the other three have none.
    const struct
    {
        CustomButton **button;
        const char *name;
        bool checkable;
    } tabs[] = {{&toolButton_CustomKey, "toolButton_CustomKey", true},
                {&toolButton_TriggerSetting, "toolButton_TriggerSetting", true},
                {&toolButton_LightConfig, "toolButton_LightConfig", true},
                {&toolButton_Performance, "toolButton_Performance", true},
                {&toolButton_SeniorKey, "toolButton_SeniorKey", false},
                {&toolButton_SnapTap, "toolButton_SnapTap", false},
                {&toolButton_MacroDialog, "toolButton_MacroDialog", false}};
    // The fixed height of 34 replaces the minimum of 30 set just before it, so only the minimum
    // width of 210 remains from that call. Seven buttons and six gaps of 8 take 238 + 48 = 286
    // pixels.
    for (const auto &tab : tabs) {
        *tab.button = make<CustomButton>(frame_11, tab.name);
        (*tab.button)->setMinimumSize(210, 30);
        (*tab.button)->setFixedHeight(34);
        (*tab.button)->setCheckable(tab.checkable);
        tabLayout->addWidget(*tab.button);
    }
    // Hidden tabs leave their room at the bottom instead of spreading the others apart.
    tabLayout->addStretch();
    toolButton_CustomKey->setChecked(true);
    toolButton_CustomKey->setToolButtonStyle(Qt::ToolButtonIconOnly);
    leftLayout->addWidget(frame_11);

    frame_Url = makeFrame(frame_left, "frame_Url");
    frame_Url->setFixedHeight(30);
    frame_Url->setStyleSheet(QStringLiteral(
        "#frame_Url{background-color: rgb(34,34,58);border:none;border-top:3px solid rgb(52,52,86);}"));
    auto *urlLayout = makeLayout<QHBoxLayout>(frame_Url, 6, 0, 2, 0, 2);
    // Starts empty, since retranslateUi() gives this label no text.
    label_Url = make<QLabel>(frame_Url, "label_Url");
    label_Url->setAlignment(Qt::AlignCenter);
    label_Url->setStyleSheet(QStringLiteral("font: bold 10pt \"微软雅黑\"; color: rgb(255,143,31);"));
    urlLayout->addWidget(label_Url);
    leftLayout->addWidget(frame_Url);
    horizontalLayout->addWidget(frame_left);
}

// Builds the device page from top to bottom: keyboard picture, test row, operate row and host
// pages. The last three have fixed heights of 33, 40 and 325, so at the initial height of 869 the
// picture gets at most 471 pixels and is the part that grows with the window.
void DDevicePageForm::setupDevicePage()
{
    page_HaveDevice = make<QWidget>(stackedWidget_3, "page_HaveDevice");
    // The page is a child of the stack but not yet one of its pages, so the stack doesn't manage
    // its visibility. Without this call it would appear together with the stack, on top of the tip
    // page.
    page_HaveDevice->hide();
    auto *pageLayout = makeLayout<QVBoxLayout>(page_HaveDevice, 0);
    frame_RightTop = makeFrame(page_HaveDevice, "frame_RightTop");
    auto *topLayout = makeLayout<QVBoxLayout>(frame_RightTop, 0);

    auto *widgetDevice = make<QWidget>(frame_RightTop, "widget_Device");
    auto *deviceLayout = makeLayout<QHBoxLayout>(widgetDevice, 0);
    auto *deviceStack = make<QStackedWidget>(widgetDevice, "stackedWidget_DeviceChang");
    auto *deviceShow = make<QWidget>(deviceStack, "page_deviceShow");
    // Pages join their stacks while still empty: a stack shows its first page as it gets it, and showing
    // a filled page polishes and lays out all of it long before the window is shown.
    deviceStack->addWidget(deviceShow);
    auto *showLayout = makeLayout<QHBoxLayout>(deviceShow, 0);
    QFrame *frame32 = makeFrame(deviceShow, "frame_32");
    frame32->setMinimumWidth(30);
    auto *frame32Layout = makeLayout<QVBoxLayout>(frame32, 0);
    // Left empty here, with only its layout prepared; the minimum size keeps room for the keyboard
    // picture.
    hidDeviceShowFrame = make<QWidget>(frame32, "hidDeviceShowFrame");
    hidDeviceShowFrame->setMinimumSize(500, 200);
    horizontalLayout_17 = makeLayout<QHBoxLayout>(hidDeviceShowFrame, 0);
    horizontalLayout_17->setObjectName(QStringLiteral("horizontalLayout_17"));
    frame32Layout->addWidget(hidDeviceShowFrame);
    showLayout->addWidget(frame32);
    deviceLayout->addWidget(deviceStack);
    topLayout->addWidget(widgetDevice, 1);

    frame_9 = makeFrame(frame_RightTop, "frame_9");
    frame_9->setFixedHeight(33);
    auto *testLayout = makeLayout<QHBoxLayout>(frame_9, 6, 190, 0, -1, 0);
    // Together with the spacer at the end of the row, this keeps the test and zoom controls in the
    // middle, also when some of them are hidden.
    testLayout->addItem(horizontalSpacer());
    pushButton_Test = make<QPushButton>(frame_9, "pushButton_Test");
    pushButton_ChangModeTest = make<QPushButton>(frame_9, "pushButton_ChangModeTest");
    label_ChangModeTest = make<QLabel>(frame_9, "label_ChangModeTest");
    label_ChangModeTest->setMinimumWidth(75);
    label_ChangModeTest->setStyleSheet(QStringLiteral("font: bold 12pt \"微软雅黑\"; color: rgb(62,214,51);"));
    QFrame *testOperate = makeFrame(frame_9, "frame_TestOperate");
    testOperate->setMinimumWidth(100);
    auto *zoomLayout = makeLayout<QHBoxLayout>(testOperate, 10, 0, 2, 0, 0);
    pushButton_MoreSmall = makeImageButton(testOperate, "pushButton_MoreSmall", ":/images/MultipleMoreSmallDef.png",
                                           ":/images/MultipleMoreSmallSel.png", QSize(28, 28));
    pushButton_MoreBig = makeImageButton(testOperate, "pushButton_MoreBig", ":/images/MultipleMoreBigDef.png",
                                         ":/images/MultipleMoreBigSel.png", QSize(28, 28));
    label_Multiple = make<QLabel>(testOperate, "label_Multiple");
    label_Multiple->setMinimumWidth(30);
    label_Multiple->setStyleSheet(QString::fromUtf8(kLabelSheet));
    zoomLayout->addWidget(pushButton_MoreSmall);
    zoomLayout->addWidget(pushButton_MoreBig);
    zoomLayout->addWidget(label_Multiple);
    testLayout->addWidget(pushButton_Test);
    testLayout->addWidget(pushButton_ChangModeTest);
    testLayout->addWidget(label_ChangModeTest);
    testLayout->addWidget(testOperate);
    testLayout->addItem(horizontalSpacer());
    topLayout->addWidget(frame_9);

    frame_Operate = makeFrame(frame_RightTop, "frame_Operate");
    frame_Operate->setFixedHeight(40);
    frame_Operate->setStyleSheet(QStringLiteral("#frame_Operate{border:none;border-top:0px;}"));
    // The helper adds the frame to topLayout itself, so it must not be added here a second time.
    setupOperateRow(frame_Operate, topLayout);
    pageLayout->addWidget(frame_RightTop, 1);
    setupHostedPages(pageLayout);
}

// Lays out the reset button at the left and, in the remaining width, the moving tip, the status
// indicators and the profile controls. The frame is fully built before its last line adds it to
// the given layout.
void DDevicePageForm::setupOperateRow(QFrame *parent, QVBoxLayout *layout)
{
    auto *row = makeLayout<QHBoxLayout>(parent, 0, 0, 0, 9, 4);
    frame_7 = makeFrame(parent, "frame_7");
    frame_7->setFixedWidth(200);
    auto *resetLayout = makeLayout<QHBoxLayout>(frame_7, 6, 9, 0, 0, 0);
    pushButton_Reset = make<CentredLabelButton>(frame_7, "pushButton_Reset");
    pushButton_Reset->setMinimumSize(180, 30);
    pushButton_Reset->setIcon(QIcon(QStringLiteral(":/images/Reset.png")));
    pushButton_Reset->setIconSize(QSize(18, 18));
    pushButton_Reset->setStyleSheet(QStringLiteral(
        "QPushButton{color:rgb(205,205,205);font:bold 11pt;border:2px solid rgb(52,52,86);border-radius:8px;}"
        "QPushButton:hover{border-color:rgb(255,143,31);}"));
    resetLayout->addWidget(pushButton_Reset);
    row->addWidget(frame_7);

    // Must exist before the two helpers called below, which create their frames as its children.
    frame_2 = makeFrame(parent, "frame_2");
    frame_2->setMinimumWidth(40);
    auto *statusRow = makeLayout<QHBoxLayout>(frame_2, 0);
    statusRow->addItem(horizontalSpacer());
    // Carries the progress text of a calibration run, which shows and hides it. The spacers on
    // both sides absorb the width when it is hidden, so the status indicators stay at the right
    // end.
    widget_MoveTip = make<TextMoveWidget>(frame_2, "widget_MoveTip");
    widget_MoveTip->setMinimumWidth(750);
    statusRow->addWidget(widget_MoveTip);
    statusRow->addItem(horizontalSpacer());
    // The order of these two calls puts the status indicators before the profile controls.
    setupStatusFrames(statusRow);
    setupProfileFrames(statusRow);
    row->addWidget(frame_2, 1);
    layout->addWidget(parent);
}

// Gives each indicator a frame of its own: a layout skips hidden widgets, so hiding one frame
// closes its gap without moving the others out of order.
void DDevicePageForm::setupStatusFrames(QHBoxLayout *row)
{
    frame_10 = makeFrame(frame_2, "frame_10");
    frame_10->setMinimumWidth(20);
    label_GamePadMode = make<QLabel>(frame_10, "label_GamePadMode");
    label_GamePadMode->setStyleSheet(QString::fromUtf8(kLabelSheet));
    makeLayout<QVBoxLayout>(frame_10, 0, 0, 12, 6, 0)->addWidget(label_GamePadMode);

    frame_8 = makeFrame(frame_2, "frame_8");
    label_Mode = make<QLabel>(frame_8, "label_Mode");
    label_Mode->setMinimumWidth(25);
    label_Mode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_Mode->setStyleSheet(QString::fromUtf8(kLabelSheet));
    makeLayout<QVBoxLayout>(frame_8, 6, 0, 12, 0, 0)->addWidget(label_Mode);

    frame_6 = makeFrame(frame_2, "frame_6");
    label_Charging = make<QLabel>(frame_6, "label_Charging");
    label_Charging->setFixedSize(12, 22);
    label_Charging->setPixmap(QPixmap(QStringLiteral(":/images/publicIco/Charging.png")));
    makeLayout<QVBoxLayout>(frame_6, 0, -1, -1, 4, 0)->addWidget(label_Charging);

    frame_Battery = makeFrame(frame_2, "frame_Battery");
    frame_Battery->setMinimumWidth(25);
    label_ElectricityNum = make<BatteryItem>(frame_Battery, "label_ElectricityNum");
    label_ElectricityNum->setMinimumWidth(28);
    makeLayout<QVBoxLayout>(frame_Battery, 6, 0, 13, 9, 0)->addWidget(label_ElectricityNum);

    // The list sets the order in the row: game-pad mode, connection, charging sign, battery.
    for (QFrame *status : {frame_10, frame_8, frame_6, frame_Battery})
        row->addWidget(status);
}

// Builds the profile list and the field for renaming as two pages of one small stack, so that they
// share the same place of at most 145 pixels and only one shows at a time. The operate button
// stands outside the stack and stays visible with either page.
void DDevicePageForm::setupProfileFrames(QHBoxLayout *row)
{
    frame_4 = makeFrame(frame_2, "frame_4");
    frame_4->setMaximumWidth(145);
    auto *profileLayout = makeLayout<QHBoxLayout>(frame_4, 6, 0, 9, 0, 0);
    stackedWidget_2 = make<QStackedWidget>(frame_4, "stackedWidget_2");
    page_ProfileList = make<QWidget>(stackedWidget_2, "page_ProfileList");
    stackedWidget_2->addWidget(page_ProfileList);
    comboBox_profileList = make<QComboBox>(page_ProfileList, "comboBox_profileList");
    comboBox_profileList->setStyleSheet(QStringLiteral(
        "QComboBox{background-color:rgb(26,27,49);border:1px solid rgb(52,52,86);color:rgb(175,175,175);"
        "font-size:10pt;border-radius:8px;}QComboBox:hover{border-color:rgb(255,143,31);}"));
    makeLayout<QHBoxLayout>(page_ProfileList, 6)->addWidget(comboBox_profileList);
    page_ModifyName = make<QWidget>(stackedWidget_2, "page_ModifyName");
    stackedWidget_2->addWidget(page_ModifyName);
    auto *nameLayout = makeLayout<QHBoxLayout>(page_ModifyName, 0);
    lineEdit_profileName = make<QLineEdit>(page_ModifyName, "lineEdit_profileName");
    lineEdit_profileName->setMinimumHeight(23);
    lineEdit_profileName->setStyleSheet(QStringLiteral(
        "QLineEdit{color:rgb(175,175,175);font-size:12pt;background-color:rgb(26,27,49);"
        "border:1px solid rgb(175,175,175);border-radius:8px;}"
        "QLineEdit:hover,QLineEdit:focus{border-color:rgb(255,143,31);}"));
    // Save and cancel sit on the same page as the name field and so appear and vanish with it.
    QFrame *frame3 = makeFrame(page_ModifyName, "frame_3");
    auto *saveLayout = makeLayout<QHBoxLayout>(frame3, 3, 4, 0, 0, 0);
    pushButton_Save = makeImageButton(frame3, "pushButton_Save", ":/images/macro/sureDef.png",
                                      ":/images/macro/sureSel.png", QSize(18, 18));
    pushButton_Cancel = makeImageButton(frame3, "pushButton_Cancel", ":/images/macro/cancelDef.png",
                                        ":/images/macro/cancelSel.png", QSize(18, 18));
    saveLayout->addWidget(pushButton_Save);
    saveLayout->addWidget(pushButton_Cancel);
    nameLayout->addWidget(lineEdit_profileName);
    nameLayout->addWidget(frame3);
    profileLayout->addWidget(stackedWidget_2);

    frame_5 = makeFrame(frame_2, "frame_5");
    frame_5->setMinimumWidth(23);
    pushButton_ProfileOperate = makeImageButton(frame_5, "pushButton_ProfileOperate",
                                                ":/images/publicIco/dianDef.png", ":/images/publicIco/dianSel.png",
                                                QSize(22, 20));
    makeLayout<QVBoxLayout>(frame_5, 6, 3, 14, 0, 0)->addWidget(pushButton_ProfileOperate);
    // A gap keeps the profile list and the name field off the connection caption before them (a spacing of
    // the row, not a margin of the frame, so that it stays on that side right to left as well).
    row->addSpacing(6);
    row->addWidget(frame_4);
    row->addWidget(frame_5);
}

// Creates the lower area with one empty page per checkable tab. The content comes later:
// createCustomKeysPage(), for one, adds its widget to the layout of page_CustomKeys when that page
// is first asked for.
void DDevicePageForm::setupHostedPages(QVBoxLayout *layout)
{
    widget_RightBottom = make<QWidget>(page_HaveDevice, "widget_RightBottom");
    widget_RightBottom->setFixedHeight(325);
    widget_RightBottom->setStyleSheet(
        QStringLiteral("#widget_RightBottom{border:none;border-top:3px solid rgb(52,52,86);}"));
    auto *bottomLayout = makeLayout<QHBoxLayout>(widget_RightBottom, 0, 0, 3, 12, 0);
    stackedWidget = make<QStackedWidget>(widget_RightBottom, "stackedWidget");
    // As with the tabs, each row names the member that receives the page. The margin is the only
    // other difference between the pages.
    const struct
    {
        QWidget **page;
        const char *name;
        int margin;
    } pages[] = {{&page_CustomKeys, "page_CustomKeys", 1},
                 {&page_LightsConfig, "page_LightsConfig", 0},
                 {&page_Performance, "page_Performance", 1},
                 {&page_TriggerSetting, "page_TriggerSetting", 0}};
    for (const auto &hosted : pages) {
        *hosted.page = make<QWidget>(stackedWidget, hosted.name);
        // Must not be dropped although the page is still empty: the code that fills a page calls
        // addWidget() on page->layout(), which would be null without it.
        makeLayout<QHBoxLayout>(*hosted.page, 0, hosted.margin, hosted.margin, 0, 0);
        stackedWidget->addWidget(*hosted.page);
    }
    bottomLayout->addWidget(stackedWidget);
    layout->addWidget(widget_RightBottom);
}

// Builds the page for the time without a keyboard. It is the only one setupUi() adds to the outer
// stack and therefore the one shown until showDevicePage() is called.
void DDevicePageForm::setupTipPage()
{
    page_TipShow = make<QWidget>(stackedWidget_3, "page_TipShow");
    stackedWidget_3->addWidget(page_TipShow);
    auto *tipLayout = makeLayout<QHBoxLayout>(page_TipShow, 6, -1, -1, -1, -1);
    QFrame *frame28 = makeFrame(page_TipShow, "frame_28");
    auto *column = makeLayout<QVBoxLayout>(frame28, 6, -1, -1, -1, -1);
    // This spacer and the one after the label share the free height, which keeps the picture and
    // its caption in the vertical middle.
    column->addItem(verticalSpacer());
    QFrame *frame29 = makeFrame(frame28, "frame_29");
    auto *pictureRow = makeLayout<QHBoxLayout>(frame29, 6, -1, -1, -1, 15);
    frame_30 = makeFrame(frame29, "frame_30");
    // The border image has no size of its own and is stretched to the frame, so this sets the size
    // of the picture.
    frame_30->setFixedSize(160, 160);
    frame_30->setStyleSheet(QStringLiteral("#frame_30{border-image:url(:/images/NoConnect.png);}"));
    pictureRow->addWidget(frame_30);
    column->addWidget(frame29);
    label_Tip = make<QLabel>(frame28, "label_Tip");
    label_Tip->setAlignment(Qt::AlignCenter);
    label_Tip->setStyleSheet(QStringLiteral("font: bold 20pt \"微软雅黑\"; color: rgb(255,143,31);"));
    column->addWidget(label_Tip);
    column->addItem(verticalSpacer());
    tipLayout->addWidget(frame28);
}

// Sets the captions in the current language. Some of them are live values with a starting text, so
// a second call, for instance after a change of language, puts the zoom back to "1.0", the
// connection to "USB" and the game-pad mode to its first caption until they are set again.
void DDevicePageForm::retranslateUi(QWidget *page)
{
    page->setWindowTitle(tr("DDevicePage"));
    label->setText(tr("Device List"));
    toolButton_CustomKey->setText(tr("Key Custom"));
    toolButton_TriggerSetting->setText(tr("Trigger Setting"));
    toolButton_LightConfig->setText(tr("Light Setting"));
    toolButton_Performance->setText(tr("Performance"));
    toolButton_SeniorKey->setText(tr("Senior Keys"));
    toolButton_SnapTap->setText(tr("Snap Tap"));
    toolButton_MacroDialog->setText(tr("Macro"));
    pushButton_Test->setText(tr("Test key"));
    pushButton_ChangModeTest->setText(tr("Switch main mode"));
    label_ChangModeTest->setText(tr("Keyboard"));
    label_Multiple->setText(QStringLiteral("1.0"));
    pushButton_Reset->setText(tr("Reset"));
    label_GamePadMode->setText(tr("Xbox360"));
    label_Mode->setText(QStringLiteral("USB"));
    label_Tip->setText(tr("Device not connected"));
}
