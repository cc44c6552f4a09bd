// The switch-type, calibration, report-rate and dead-zone pages of the trigger page's form.

#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpageform.h"

#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpageformrows.h"
#include "ui/widgets/myslider.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>

using namespace formbuilders;
using triggerform::frame;
using triggerform::questionButton;

namespace {
// A calibration column: heading with its help button, the run button, the step list.
struct CalibrationColumn
{
    // These pointers belong to the widget tree under the column. The struct carries them back to
    // the caller and can be dropped once they are copied into members.
    QFrame *column;
    // Returned empty, because the columns differ here: two get a label and one gets a check box,
    // each followed by a help button.
    QHBoxLayout *heading;
    QPushButton *button;
    QLabel *steps;
};

// Builds one column under the given parent and returns its parts. It doesn't place the column in a
// layout of the parent, so the caller must do that after filling the heading. The five names
// become object names, which style sheets and auto-connected slots depend on, so changing one here
// can silently break a match elsewhere.
CalibrationColumn calibrationColumn(QWidget *parent, const char *columnName, const char *headingName,
                                    const char *buttonName, const char *stepsFrameName, const char *stepsName,
                                    int stepsSpacing)
{
    CalibrationColumn c{};
    c.column = frame(parent, columnName);
    // Equal minimum and maximum widths fix the column at 300 pixels, while the height stays free
    // to grow.
    c.column->setMinimumSize(300, 0);
    c.column->setMaximumSize(300, QWIDGETSIZE_MAX);
    auto *layout = makeLayout<QVBoxLayout>(c.column, 1);
    QFrame *heading = frame(c.column, headingName);
    c.heading = makeLayout<QHBoxLayout>(heading, 0, 2, 0, 0, 0);
    layout->addWidget(heading);
    c.button = make<QPushButton>(c.column, buttonName);
    c.button->setMinimumHeight(35);
    layout->addWidget(c.button);
    QFrame *stepsFrame = frame(c.column, stepsFrameName);
    // Keeps room for the steps even while the label has no text.
    stepsFrame->setMinimumHeight(50);
    auto *stepsLayout = makeLayout<QVBoxLayout>(stepsFrame, stepsSpacing, 0, -1, 0, 0);
    c.steps = make<QLabel>(stepsFrame, stepsName);
    // The column can't widen beyond 300 pixels, so a long step has to wrap to stay readable.
    c.steps->setWordWrap(true);
    stepsLayout->addWidget(c.steps);
    layout->addWidget(stepsFrame);
    // Comes last so that spare height collects under the steps and the heading and button stay at
    // the top.
    layout->addItem(verticalSpacer(40));
    return c;
}
} // namespace

// Stacks three lines in one column: the explanation, the notice for an unknown type, and
// stackedWidget_2 with either the list of types or a tip. Needs stackedWidget_ALL to exist, as the
// finished page is appended to it.
void DTriggerSettingPageForm::setupAxialPage()
{
    // Has no parent until the last line of this method, where stackedWidget_ALL adopts the page
    // and with it the duty to delete it.
    page_Axial = make<QWidget>(nullptr, "page_Axial");
    auto *pageLayout = makeLayout<QHBoxLayout>(page_Axial, 6, 11, 11, 11, 11);
    QFrame *column = frame(page_Axial, "frame_31");
    auto *columnLayout = makeLayout<QVBoxLayout>(column, 3, 0, 0, -1, 0);
    QFrame *explainLine = frame(column, "frame_33");
    auto *explainLayout = makeLayout<QHBoxLayout>(explainLine, 6, -1, 0, -1, 0);
    label_AxialTypeExplain = make<QLabel>(explainLine, "label_AxialTypeExplain");
    label_AxialTypeExplain->setWordWrap(true);
    explainLayout->addWidget(label_AxialTypeExplain);
    columnLayout->addWidget(explainLine);
    // Under the explanation and in line with it.
    QFrame *unknownLine = frame(column, "frame_AxialUnknown");
    auto *unknownLayout = makeLayout<QHBoxLayout>(unknownLine, 6, -1, 0, -1, 0);
    label_AxialUnknown = make<QLabel>(unknownLine, "label_AxialUnknown");
    label_AxialUnknown->setWordWrap(true);
    // An explicit hide survives the page being shown, so the label appears only after its own show
    // or setVisible(true). Its surrounding frame is not hidden and remains an item of the column.
    label_AxialUnknown->hide();
    unknownLayout->addWidget(label_AxialUnknown);
    columnLayout->addWidget(unknownLine);
    QFrame *listLine = frame(column, "frame_32");
    auto *listLayout = makeLayout<QHBoxLayout>(listLine, 6, 5, 0, 5, 0);
    stackedWidget_2 = make<QStackedWidget>(listLine, "stackedWidget_2");
    page_AxialTypeList = make<QWidget>(nullptr, "page_AxialTypeList");
    auto *typeListLayout = makeLayout<QHBoxLayout>(page_AxialTypeList, 6);
    widget_4 = make<QWidget>(page_AxialTypeList, "widget_4");
    // Set on the wrapper because style sheets pass down to child widgets, and so reach the scroll
    // bars of scrollArea_2 created below.
    widget_4->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{background:transparent;width:4px;margin:3px 0px 3px 0px;}"
        "QScrollBar::handle:vertical{background:rgba(250,250,250,20%);min-height:20px;border-radius:1px;}"
        "QScrollBar::handle:vertical:hover{background:rgba(250,250,250,30%);}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
        "QScrollBar::add-page:vertical,QScrollBar:sub-page:vertical{background:rgb(35,35,35);border-radius:4px;}"));
    auto *scrollLayout = makeLayout<QHBoxLayout>(widget_4, 0);
    scrollArea_2 = make<QScrollArea>(widget_4, "scrollArea_2");
    scrollArea_2->setFrameShape(QFrame::NoFrame);
    scrollArea_2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // There is no bar to reach a row wider than the viewport, so the rows have to fit its width.
    scrollArea_2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the contents widget follow the viewport's width and grow with its layout. Without it
    // the widget would keep its own size and added rows would not extend the scroll range.
    scrollArea_2->setWidgetResizable(true);
    scrollAreaWidgetContents_2 = make<QWidget>(nullptr, "scrollAreaWidgetContents_2");
    // Just a starting size; the resizable scroll area replaces it when it lays out its contents.
    scrollAreaWidgetContents_2->setGeometry(0, 0, 982, 292);
    scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{background-color:rgb(250,250,250);}"));
    // Kept as a member so that rows can be added later. The spacer is the only item at this point,
    // so a first row inserted at index 0 moves it to index 1, and a second row goes in at index 1,
    // again before the spacer. A plain addWidget would put the row underneath it.
    verticalLayout_27 = makeLayout<QVBoxLayout>(scrollAreaWidgetContents_2, 0);
    verticalLayout_27->addItem(verticalSpacer(40));
    // Done after the layout is installed, so the area can take its size from that layout. The
    // scroll area owns the contents widget from here on.
    scrollArea_2->setWidget(scrollAreaWidgetContents_2);
    scrollLayout->addWidget(scrollArea_2);
    typeListLayout->addWidget(widget_4);
    // The first page added to a stack becomes the current one, so the type list shows until the
    // index is changed.
    stackedWidget_2->addWidget(page_AxialTypeList);
    page_NoHave = make<QWidget>(nullptr, "page_NoHave");
    // The selector QWidget also matches the label inside, since a QLabel is a QWidget. label_Tip
    // therefore takes its dark background and rounded corners from here, and its own sheet adds
    // colour and font.
    page_NoHave->setStyleSheet(QStringLiteral("QWidget{border-radius:8px;background-color:rgb(25,25,25);}"));
    auto *noHaveLayout = makeLayout<QHBoxLayout>(page_NoHave, 6, 11, 11, 11, 11);
    label_Tip = make<QLabel>(page_NoHave, "label_Tip");
    label_Tip->setAlignment(Qt::AlignCenter);
    label_Tip->setStyleSheet(QStringLiteral("QLabel#label_Tip{color:rgb(255, 49, 53);font:75 16pt;}"));
    noHaveLayout->addWidget(label_Tip);
    stackedWidget_2->addWidget(page_NoHave);
    listLayout->addWidget(stackedWidget_2);
    columnLayout->addWidget(listLine);
    pageLayout->addWidget(column);
    // Takes the next free index of stackedWidget_ALL. Moving this call relative to the other page
    // builders would shift the indexes that select the pages.
    stackedWidget_ALL->addWidget(page_Axial);
}

// Lays out a row with the mode stack on the left and the fixed column with the arrows and the
// reset button on the right. The contents of the mode stack come from setupCalibrationColumns.
void DTriggerSettingPageForm::setupCalibrationPage()
{
    page_CalibrationKeys = make<QWidget>(nullptr, "page_CalibrationKeys");
    auto *pageLayout = makeLayout<QHBoxLayout>(page_CalibrationKeys, 0, 0, 2, 0, 0);
    QFrame *row = frame(page_CalibrationKeys, "frame_24");
    auto *rowLayout = makeLayout<QHBoxLayout>(row, 6, 18, -1, -1, -1);
    stackedWidget_Calibration = make<QStackedWidget>(row, "stackedWidget_Calibration");
    // Just wide enough for the two columns of page_ModeOld and the gap between them: 300 + 20 +
    // 300 = 620. A change to the column width or the gap needs a new value here.
    stackedWidget_Calibration->setMaximumSize(620, QWIDGETSIZE_MAX);
    // Has to follow the creation of stackedWidget_Calibration, which the call dereferences.
    setupCalibrationColumns();
    rowLayout->addWidget(stackedWidget_Calibration);
    rowLayout->addItem(horizontalSpacer(40));

    frame_CCC = frame(row, "frame_CCC");
    frame_CCC->setMinimumSize(250, 0);
    frame_CCC->setMaximumSize(250, QWIDGETSIZE_MAX);
    auto *resetLayout = makeLayout<QVBoxLayout>(frame_CCC, 5, 3, 0, -1, 0);
    QFrame *arrows = frame(frame_CCC, "frame_16");
    auto *arrowLayout = makeLayout<QHBoxLayout>(arrows, 6, 3, 3, 3, 3);
    toolButton_LeftIco = make<QToolButton>(arrows, "toolButton_LeftIco");
    toolButton_LeftIco->setMinimumSize(35, 25);
    // A path starting with a colon is looked up in the compiled-in Qt resources. If the image
    // isn't there, the button comes up without an icon and no error is raised.
    toolButton_LeftIco->setIcon(QIcon(QStringLiteral(":/images/DKS/Down02Sel.png")));
    toolButton_RightIco = make<QToolButton>(arrows, "toolButton_RightIco");
    toolButton_RightIco->setMinimumSize(35, 25);
    toolButton_RightIco->setIcon(QIcon(QStringLiteral(":/images/DKS/Up02Sel.png")));
    // One spacer before, between and after the buttons shares the free width out around them.
    arrowLayout->addItem(horizontalSpacer());
    arrowLayout->addWidget(toolButton_LeftIco);
    arrowLayout->addItem(horizontalSpacer());
    arrowLayout->addWidget(toolButton_RightIco);
    arrowLayout->addItem(horizontalSpacer());
    resetLayout->addWidget(arrows);
    pushButton_ResetSensitivity = make<QPushButton>(frame_CCC, "pushButton_ResetSensitivity");
    pushButton_ResetSensitivity->setMinimumHeight(35);
    pushButton_ResetSensitivity->setIcon(QIcon(QStringLiteral(":/images/Reset.png")));
    pushButton_ResetSensitivity->setIconSize(QSize(20, 20));
    resetLayout->addWidget(pushButton_ResetSensitivity);
    resetLayout->addItem(verticalSpacer(40));
    rowLayout->addWidget(frame_CCC);
    pageLayout->addWidget(row);
    stackedWidget_ALL->addWidget(page_CalibrationKeys);
}

// Makes the three calibration columns through the same helper and copies the returned pointers
// into the members. Two columns go side by side on page_ModeOld and one on page_ModeNew.
void DTriggerSettingPageForm::setupCalibrationColumns()
{
    page_ModeOld = make<QWidget>(nullptr, "page_ModeOld");
    auto *oldLayout = makeLayout<QHBoxLayout>(page_ModeOld, 20);
    const CalibrationColumn all =
        calibrationColumn(page_ModeOld, "frame_RightBottom_2", "frame_34", "pushButton_KeyCalibration_AllKeys",
                          "frame_37", "label_AllKeysCalibration", 6);
    // The column is just a temporary parent: adding the label to the heading's layout moves it
    // into the heading frame. The help button beside it, and the headings of the other two
    // columns, work the same way.
    label_6 = make<QLabel>(all.column, "label_6");
    toolButton_Explain_2 = questionButton(all.column, "toolButton_Explain_2");
    all.heading->addWidget(label_6);
    all.heading->addWidget(toolButton_Explain_2);
    pushButton_KeyCalibration_AllKeys = all.button;
    label_AllKeysCalibration = all.steps;
    oldLayout->addWidget(all.column);
    const CalibrationColumn one = calibrationColumn(page_ModeOld, "frame_RightBottom", "frame_19",
                                                    "pushButton_KeyCalibration", "frame_35", "label_OneKeyCalibration", 0);
    // The check box heads this column in place of a label, and this is the one column whose frame
    // is kept in a member.
    frame_RightBottom = one.column;
    checkBox_CalibrationMode = make<QCheckBox>(one.column, "checkBox_CalibrationMode");
    toolButton_Explain = questionButton(one.column, "toolButton_Explain");
    one.heading->addWidget(checkBox_CalibrationMode);
    one.heading->addWidget(toolButton_Explain);
    pushButton_KeyCalibration = one.button;
    label_OneKeyCalibration = one.steps;
    oldLayout->addWidget(one.column);
    stackedWidget_Calibration->addWidget(page_ModeOld);

    page_ModeNew = make<QWidget>(nullptr, "page_ModeNew");
    auto *newLayout = makeLayout<QHBoxLayout>(page_ModeNew, 6);
    const CalibrationColumn any = calibrationColumn(page_ModeNew, "frame_RightBottom_3", "frame_20",
                                                    "pushButton_KeyCalibration_AnyKeys", "frame_36",
                                                    "label_AnyKeysCalibration", 0);
    label_7 = make<QLabel>(any.column, "label_7");
    toolButton_Explain_3 = questionButton(any.column, "toolButton_Explain_3");
    any.heading->addWidget(label_7);
    any.heading->addWidget(toolButton_Explain_3);
    pushButton_KeyCalibration_AnyKeys = any.button;
    label_AnyKeysCalibration = any.steps;
    newLayout->addWidget(any.column);
    // The stack may be 620 wide but this page has a single column of 300, so the spacer takes the
    // remainder and holds the column to the left.
    newLayout->addItem(horizontalSpacer(40));
    // Becomes index 1, after page_ModeOld at 0; code that picks the mode by index relies on this
    // order.
    stackedWidget_Calibration->addWidget(page_ModeNew);
}

// Builds a 300 pixel column with heading, slider line and radio buttons on the left, and a 250
// pixel column with the apply button and a check box on the right. The slider line gets no slider
// here, only the empty frame_SliderRateNum and the label next to it.
void DTriggerSettingPageForm::setupRatePage()
{
    page_RateReturn = make<QWidget>(nullptr, "page_RateReturn");
    auto *pageLayout = makeLayout<QHBoxLayout>(page_RateReturn, 0);
    QFrame *row = frame(page_RateReturn, "frame_25");
    auto *rowLayout = makeLayout<QHBoxLayout>(row, 6, 18, -1, -1, -1);
    QFrame *centre = frame(row, "frame_Center");
    centre->setMinimumSize(300, 0);
    centre->setMaximumSize(300, QWIDGETSIZE_MAX);
    auto *centreLayout = makeLayout<QVBoxLayout>(centre, 0, 0, 0, 0, 20);
    QFrame *heading = frame(centre, "frame_6");
    auto *headingLayout = makeLayout<QHBoxLayout>(heading, 6);
    label_2 = make<QLabel>(heading, "label_2");
    headingLayout->addWidget(label_2);
    headingLayout->addItem(horizontalSpacer(134));
    centreLayout->addWidget(heading);
    frame_5 = frame(centre, "frame_5");
    auto *sliderLayout = makeLayout<QHBoxLayout>(frame_5, 3);
    frame_SliderRateNum = frame(frame_5, "frame_SliderRateNum");
    frame_SliderRateNum->setMinimumHeight(35);
    // The returned layout is not stored because the frame owns it; it can be reached later through
    // frame_SliderRateNum->layout().
    makeLayout<QHBoxLayout>(frame_SliderRateNum, 6);
    label_Rate = make<QLabel>(frame_5, "label_Rate");
    // Leaves room for a very short text; a longer one would be cut off.
    label_Rate->setMaximumWidth(25);
    label_Rate->setAlignment(Qt::AlignCenter);
    sliderLayout->addWidget(frame_SliderRateNum);
    sliderLayout->addWidget(label_Rate);
    centreLayout->addWidget(frame_5);
    frame_4 = frame(centre, "frame_4");
    auto *radioLayout = makeLayout<QVBoxLayout>(frame_4, 6, 11, 11, 11, 11);
    // Each entry pairs the address of a member pointer with an object name, so the loop can assign
    // the member itself. The first pass, for instance, creates the button named radioButton_1K and
    // stores it in radioButton_1K. Taking the addresses is fine while the members are still null.
    const struct
    {
        QRadioButton **button;
        const char *name;
    } radios[] = {{&radioButton_1K, "radioButton_1K"},
                  {&radioButton_2K, "radioButton_2K"},
                  {&radioButton_4K, "radioButton_4K"},
                  {&radioButton_8K, "radioButton_8K"}};
    for (const auto &radio : radios) {
        *radio.button = make<QRadioButton>(frame_4, radio.name);
        radioLayout->addWidget(*radio.button);
    }
    // Radio buttons with the same parent exclude one another, and a click can't clear the checked
    // one. Checking one here means the group starts with a choice and keeps one.
    radioButton_1K->setChecked(true);
    centreLayout->addWidget(frame_4);
    centreLayout->addItem(verticalSpacer(40));
    rowLayout->addWidget(centre);
    rowLayout->addItem(horizontalSpacer(959));

    frame_BBB = frame(row, "frame_BBB");
    frame_BBB->setMinimumSize(250, 0);
    frame_BBB->setMaximumSize(250, QWIDGETSIZE_MAX);
    auto *applyLayout = makeLayout<QVBoxLayout>(frame_BBB, 3, 3, 0, -1, 6);
    pushButton_TriggerApply = make<QPushButton>(frame_BBB, "pushButton_TriggerApply");
    pushButton_TriggerApply->setMinimumHeight(35);
    pushButton_TriggerApply->setIcon(QIcon(QStringLiteral(":/images/ApplySel.png")));
    pushButton_TriggerApply->setIconSize(QSize(20, 20));
    applyLayout->addWidget(pushButton_TriggerApply);
    // These lie between the apply button and the check box, pushing the two apart so that the
    // check box ends up at the bottom.
    for (int i = 0; i < 3; ++i)
        applyLayout->addItem(verticalSpacer(40));
    checkBox_IntensityTracking = make<QCheckBox>(frame_BBB, "checkBox_IntensityTracking");
    applyLayout->addWidget(checkBox_IntensityTracking);
    rowLayout->addWidget(frame_BBB);
    pageLayout->addWidget(row);
    stackedWidget_ALL->addWidget(page_RateReturn);
}

// Builds a heading and two slider rows, top before bottom, in one column. The rows come from
// addSliderRow, and the parts that the page needs later are copied from its result into the
// members.
void DTriggerSettingPageForm::setupDeadZonePage()
{
    using triggerform::addSliderRow;
    page_DeadZone = make<QWidget>(nullptr, "page_DeadZone");
    auto *pageLayout = makeLayout<QHBoxLayout>(page_DeadZone, 0);
    frame_26 = frame(page_DeadZone, "frame_26");
    // Set on the frame around both rows so that it passes down to both sliders. The sheet is read
    // as Latin-1, so it must not contain characters outside that set.
    frame_26->setStyleSheet(QLatin1String(triggerform::kSliderSheet));
    auto *rowLayout = makeLayout<QHBoxLayout>(frame_26, 6, 11, 11, 11, 11);
    QFrame *column = frame(frame_26, "frame_41");
    auto *columnLayout = makeLayout<QVBoxLayout>(column, 6, -1, 0, -1, -1);
    QFrame *heading = frame(column, "frame_42");
    auto *headingLayout = makeLayout<QHBoxLayout>(heading, 6);
    label_13 = make<QLabel>(heading, "label_13");
    headingLayout->addWidget(label_13);
    label_DeadZoneUnknown = make<QLabel>(heading, "label_DeadZoneUnknown");
    label_DeadZoneUnknown->setWordWrap(true);
    label_DeadZoneUnknown->hide();
    // The stretch of 1 gives the notice the spare width ahead of the spacer, so its text wraps as
    // late as possible. While it is hidden the layout skips it and the spacer fills the line.
    headingLayout->addWidget(label_DeadZoneUnknown, 1);
    headingLayout->addItem(horizontalSpacer(40));
    columnLayout->addWidget(heading);
    // The helper receives columnLayout together with the parent, and no later line here adds the
    // row to the column. The names must keep this order, as they are matched by position. The row
    // frames are numbered against their order on the page: frame_Top_6 is the upper row and
    // frame_Top_5 the lower.
    const triggerform::SliderRow top =
        addSliderRow(column, columnLayout,
                     {"frame_Top_6", "frame_39", "label_12", "frame_40", "frame_SliderNum_6",
                      "horizontalSlider_DeadZone_Top", "widget_DeadZone_Top", nullptr},
                     10);
    label_12 = top.caption;
    horizontalSlider_DeadZone_Top = top.slider;
    horizontalSlider_DeadZone_Top->setSingleStep(1);
    widget_DeadZone_Top = top.placeholder;
    const triggerform::SliderRow bottom =
        addSliderRow(column, columnLayout,
                     {"frame_Top_5", "frame_27", "label_11", "frame_38", "frame_SliderNum_5",
                      "horizontalSlider_DeadZone_Bottom", "widget_DeadZone_Bottom", nullptr},
                     20);
    label_11 = bottom.caption;
    horizontalSlider_DeadZone_Bottom = bottom.slider;
    // Qt limits the position to the slider's range, so it reaches 20 only if the range includes
    // it.
    horizontalSlider_DeadZone_Bottom->setSliderPosition(20);
    widget_DeadZone_Bottom = bottom.placeholder;
    columnLayout->addItem(verticalSpacer(40));
    rowLayout->addWidget(column);
    rowLayout->addItem(horizontalSpacer(40));
    pageLayout->addWidget(frame_26);
    stackedWidget_ALL->addWidget(page_DeadZone);
}
