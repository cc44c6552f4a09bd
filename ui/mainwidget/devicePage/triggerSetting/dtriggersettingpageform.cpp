/*
 * Builds the widget tree of the trigger page in code: a column of function buttons on the left
 * and, beside it, a stack with one page per function. setupUi creates the frame and the stack
 * first, lets one builder after another fill them, then writes the texts and connects the slots.
 * The builders store the widgets in members, which the page class reads and retranslateUi writes
 * to, so none of these may be used before setupUi has run. Object names matter as much as the
 * pointers: the style sheets select by them and the on_..._clicked slots are found by them.
 */
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpageform.h"

#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpageformrows.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/myslider.h"

#include <QCheckBox>
#include <QCoreApplication>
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
// Set on frame_004 and inherited by everything inside it. The labels are picked by object name, so
// a new or renamed label keeps the default look until its name is listed here. The pressed rule
// must stay after the hover rule: a button under the mouse matches both, and between equally
// specific rules the later one wins.
const char *const kMainSheet =
    "QFrame#frame_AAA{border:0px solid rgb(52, 52, 86);border-radius:8px;}"
    "QLabel#label,QLabel#label_2,QLabel#label_3,QLabel#label_4,QLabel#label_5,QLabel#label_6,QLabel#label_7,"
    "QLabel#label_8,QLabel#label_9,QLabel#label_10,QLabel#label_11,QLabel#label_12,QLabel#label_13,"
    "QLabel#label_TravelUnknown,QLabel#label_DeadZoneUnknown,QLabel#label_AxialUnknown,"
    "QLabel#label_QuickExplain,QLabel#label_SecondExplain,QLabel#label_AxialTypeExplain,"
    "QLabel#label_AllKeysCalibration,QLabel#label_OneKeyCalibration,QLabel#label_AnyKeysCalibration"
    "{color:rgb(158, 158, 158);font:75 10pt \"微软雅黑\";}"
    "QLabel#label_AntiShake,QLabel#label_Rate,QLabel#label_Journey3,QLabel#label_PressJourneySecond4,"
    "QLabel#label_ReleaseJourneySecond5{color:rgb(255, 143, 31);font:75 10pt \"微软雅黑\";}"
    "QCheckBox{color:rgb(158, 158, 158);font:75 10pt \"微软雅黑\";}"
    "QCheckBox:unchecked{color:rgb(158, 158, 158);}"
    "QCheckBox:checked{color:rgb(255, 143, 31);}"
    "QCheckBox::indicator{width:13px;height:13px;}"
    "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
    "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}"
    "QPushButton{color:rgb(205, 205, 205);font:75 11pt \"微软雅黑\";border:2px solid rgb(52, 52, 86);"
    "border-radius:8px;}"
    "QPushButton:hover{border:2px solid rgb(255, 143, 31);}"
    "QPushButton:pressed{color:rgb(255, 143, 31);border:2px solid rgb(255, 143, 31);}";

} // namespace

// Runs once on a fresh page; the order of the steps below matters.
void DTriggerSettingPageForm::setupUi(QWidget *page)
{
    // A name the caller has already given is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("DTriggerSettingPage"));
    page->resize(1269, 340);
    horizontalLayout = makeLayout<QHBoxLayout>(page, 0);
    frame_004 = frame(page, "frame_004");
    // Decoded as UTF-8 because the font name in the sheet is not Latin text; QLatin1String would
    // garble it.
    frame_004->setStyleSheet(QString::fromUtf8(kMainSheet));
    // The layout must exist before setupFunctionColumn, which adds its column through layout().
    // Adding the column before the stack puts it on the left.
    auto *mainLayout = makeLayout<QHBoxLayout>(frame_004, 6, -1, 0, -1, 0);
    setupFunctionColumn(frame_004);
    // Created ahead of the page builders, because they add their pages to it.
    stackedWidget_ALL = make<QStackedWidget>(frame_004, "stackedWidget_ALL");
    mainLayout->addWidget(stackedWidget_ALL);
    horizontalLayout->addWidget(frame_004);
    // The travel page goes in first and so gets index 0, the one selected below and the one whose
    // button starts checked.
    setupTravelPage();
    setupAxialPage();
    setupCalibrationPage();
    setupRatePage();
    setupDeadZonePage();

    // Comes after all builders, since it writes through the member pointers they fill.
    retranslateUi(page);
    // Each stack opens on its first page; for stackedWidget that is the single press and release
    // slider.
    stackedWidget_ALL->setCurrentIndex(0);
    stackedWidget->setCurrentIndex(0);
    stackedWidget_2->setCurrentIndex(0);
    stackedWidget_Calibration->setCurrentIndex(0);
    // Searches the children of the page by object name and connects slots such as
    // on_checkBox_QuickTrigger_clicked. It must run last: pages created without a parent become
    // children only when added to a stack. Renaming a widget cuts its slot off with no compile
    // error, and an extra connect by hand would make the slot run twice.
    QMetaObject::connectSlotsByName(page);
}

// The argument is the frame that holds the column, not the whole page, and it must already have a
// layout.
void DTriggerSettingPageForm::setupFunctionColumn(QWidget *page)
{
    QFrame *column = frame(page, "frame_28");
    auto *columnLayout = makeLayout<QVBoxLayout>(column, 0);
    QFrame *heading = frame(column, "frame_29");
    heading->setMinimumHeight(30);
    auto *headingLayout = makeLayout<QHBoxLayout>(heading, 0);
    label_10 = make<QLabel>(heading, "label_10");
    // A sheet set on the widget itself wins over the inherited one, which also names label_10 but
    // with 10pt.
    label_10->setStyleSheet(QString::fromUtf8("color:rgb(158, 158, 158);font:75 12pt \"微软雅黑\";"));
    headingLayout->addWidget(label_10);
    columnLayout->addWidget(heading);
    QFrame *tabs = frame(column, "frame_30");
    auto *tabLayout = makeLayout<QVBoxLayout>(tabs, 6, 10, 1, 6, -1);
    // Pairs the address of each member with its object name, so the loop can create the button and
    // store it in the member. The row order is the order on screen from top to bottom.
    const struct
    {
        CustomButton **button;
        const char *name;
    } buttons[] = {{&toolButton_Travel, "toolButton_Travel"},
                   {&toolButton_Axial, "toolButton_Axial"},
                   {&toolButton_Calibration, "toolButton_Calibration"},
                   {&toolButton_Rate, "toolButton_Rate"},
                   {&toolButton_DeadZone, "toolButton_DeadZone"}};
    for (const auto &entry : buttons) {
        *entry.button = make<CustomButton>(tabs, entry.name);
        (*entry.button)->setMinimumSize(200, 30);
        (*entry.button)->setCheckable(true);
        tabLayout->addWidget(*entry.button);
    }
    // Agrees with index 0 of the page stack chosen in setupUi; change both if another tab is to
    // open first.
    toolButton_Travel->setChecked(true);
    columnLayout->addWidget(tabs);
    columnLayout->addItem(verticalSpacer(40));
    page->layout()->addWidget(column);
}

// Lays out the travel page: the scrolling rows on the left, the key picture with the travel
// display on the right.
void DTriggerSettingPageForm::setupTravelPage()
{
    // Created without a parent; the stack takes ownership when the page is added at the end of
    // this method.
    page_TravelKeys = make<QWidget>(nullptr, "page_TravelKeys");
    auto *pageLayout = makeLayout<QHBoxLayout>(page_TravelKeys, 0);
    QFrame *outer = frame(page_TravelKeys, "frame_004A");
    auto *outerLayout = makeLayout<QHBoxLayout>(outer, 15, 9, 9, 0, -1);
    frame_AAA = frame(outer, "frame_AAA");
    // As wide as the rows want on a desktop screen, narrower (the rows scroll) where a laptop has less room.
    frame_AAA->setMaximumWidth(695);
    auto *aaaLayout = makeLayout<QHBoxLayout>(frame_AAA, 30, 4, 2, 5, 1);
    frame_3 = frame(frame_AAA, "frame_3");
    // Set on the frame around the scroll area, so it styles that area's bar alone. Zero height for
    // add-line and sub-line removes the arrow buttons at the ends.
    frame_3->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{background:transparent;width:4px;margin:3px 0px 3px 0px;}"
        "QScrollBar::handle:vertical{background:rgb(75,75,111);min-height:20px;border-radius:2px;}"
        "QScrollBar::handle:vertical:hover{background:rgb(255,143,31);}"
        "QScrollBar::add-line:vertical{height:0px;subcontrol-position:bottom;subcontrol-origin:margin;}"
        "QScrollBar::sub-line:vertical{height:0px;subcontrol-position:top;subcontrol-origin:margin;}"
        "QScrollBar::add-page:vertical,QScrollBar:sub-page:vertical{background:rgb(52,52,86);border-radius:2px;}"));
    auto *scrollLayout = makeLayout<QVBoxLayout>(frame_3, 2, 3, 0, 6, 0);
    scrollArea = make<QScrollArea>(frame_3, "scrollArea");
    scrollArea->setFrameShape(QFrame::NoFrame);
    // Lets the area resize its contents to the viewport, so the rows use the full width and scroll
    // only when their minimum does not fit.
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = make<QWidget>(nullptr, "scrollAreaWidgetContents");
    // Only a starting size; the resizable scroll area replaces it.
    scrollAreaWidgetContents->setGeometry(0, 0, 467, 323);
    // Selecting by name keeps the background off the child widgets, which a plain rule would reach
    // as well.
    scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{background-color:rgba(26, 27, 49, 1);}"));
    // The rows and their layout have to be in place before setWidget; QScrollArea does not show
    // contents whose layout is added later.
    setupTravelRows(scrollAreaWidgetContents);
    scrollArea->setWidget(scrollAreaWidgetContents);
    scrollLayout->addWidget(scrollArea);
    aaaLayout->addWidget(frame_3);

    widget_TriggerKeyBg = make<QWidget>(frame_AAA, "widget_TriggerKeyBg");
    // Fixed in both directions because border-image stretches the picture to the widget, and
    // another size would distort it.
    widget_TriggerKeyBg->setFixedSize(174, 220);
    widget_TriggerKeyBg->setStyleSheet(
        QStringLiteral("QWidget#widget_TriggerKeyBg{border-image:url(:/images/triggerBg.png);}"));
    auto *keyBgLayout = makeLayout<QVBoxLayout>(widget_TriggerKeyBg, 0, 3, 0, 3, 15);
    frame_8 = frame(widget_TriggerKeyBg, "frame_8");
    frame_8->setStyleSheet(QStringLiteral("QToolButton{border:0px solid rgb(185, 185, 185);border-radius:6px;}"));
    auto *frame8Layout = makeLayout<QVBoxLayout>(frame_8, 0);
    QFrame *helpLine = frame(frame_8, "frame_17");
    auto *helpLayout = makeLayout<QHBoxLayout>(helpLine, 6);
    // The expanding spacer pushes the question button to the right edge.
    helpLayout->addItem(new QSpacerItem(139, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    toolButton_MagneticKeyExplain = questionButton(helpLine, "toolButton_MagneticKeyExplain");
    helpLayout->addWidget(toolButton_MagneticKeyExplain);
    frame8Layout->addWidget(helpLine);
    frame8Layout->addItem(verticalSpacer(40));
    keyBgLayout->addWidget(frame_8);
    frame_0001 = frame(widget_TriggerKeyBg, "frame_0001");
    frame_0001->setMinimumHeight(20);
    frame_0001->setStyleSheet(QStringLiteral("QFrame#frame_0001{border:0px solid rgb(0, 255, 255);border-radius:0px;}"));
    auto *showLayout = makeLayout<QHBoxLayout>(frame_0001, 0);
    widget_SensitivityShow = make<QWidget>(frame_0001, "widget_SensitivityShow");
    // Minimum and maximum are equal, which fixes the height at 140 while the width still follows
    // the frame.
    widget_SensitivityShow->setMinimumHeight(140);
    widget_SensitivityShow->setMaximumHeight(140);
    // The widget stays empty here, but it gets its layout now so that a child can be added through
    // layout().
    makeLayout<QVBoxLayout>(widget_SensitivityShow, 0);
    showLayout->addWidget(widget_SensitivityShow);
    keyBgLayout->addWidget(frame_0001);
    aaaLayout->addWidget(widget_TriggerKeyBg);
    // With stretch 1 this frame takes the free width first, up to its maximum of 695.
    outerLayout->addWidget(frame_AAA, 1);
    // Takes only what the rows leave past their widest; a wider spacer squeezed them on a laptop screen.
    outerLayout->addItem(horizontalSpacer(0));
    pageLayout->addWidget(outer);
    stackedWidget_ALL->addWidget(page_TravelKeys);
}

// Fills the scrolling part from top to bottom: trigger travel, the quick trigger boxes with their
// explanations, then the stack of sensitivity sliders.
void DTriggerSettingPageForm::setupTravelRows(QWidget *contents)
{
    auto *contentsLayout = makeLayout<QVBoxLayout>(contents, 3);
    frame_18 = frame(contents, "frame_18");
    // This sheet reaches only the widgets inside frame_18. The sensitivity stack is a sibling, so
    // it is given the same sheet separately.
    frame_18->setStyleSheet(QLatin1String(triggerform::kSliderSheet));
    auto *travelLayout = makeLayout<QVBoxLayout>(frame_18, 0);
    label_9 = make<QLabel>(frame_18, "label_9");
    label_9->setMaximumHeight(38);
    label_9->setWordWrap(true);
    travelLayout->addWidget(label_9);
    QFrame *headingLine = frame(frame_18, "frame_22");
    auto *headingLayout = makeLayout<QHBoxLayout>(headingLine, 6);
    label_8 = make<QLabel>(headingLine, "label_8");
    headingLayout->addWidget(label_8);
    label_TravelUnknown = make<QLabel>(headingLine, "label_TravelUnknown");
    label_TravelUnknown->setWordWrap(true);
    // Starts hidden and then takes no room in the line. Once shown, its stretch gives it all the
    // width beside the heading. retranslateUi sets no text for it, so the page has to supply the
    // wording.
    label_TravelUnknown->hide();
    headingLayout->addWidget(label_TravelUnknown, 1);
    travelLayout->addWidget(headingLine);
    QFrame *sliderLine = frame(frame_18, "frame_21");
    sliderLine->setMinimumHeight(30);
    horizontalLayout_31 = makeLayout<QHBoxLayout>(sliderLine, 9);
    QFrame *sliderFrame = frame(sliderLine, "frame_23");
    auto *sliderLayout = makeLayout<QHBoxLayout>(sliderFrame, 0, 10, 0, 0, 0);
    horizontalSlider_TriggerTravel = make<MySlider>(sliderFrame, "horizontalSlider_TriggerTravel");
    horizontalSlider_TriggerTravel->setOrientation(Qt::Horizontal);
    horizontalSlider_TriggerTravel->setValue(10);
    sliderLayout->addWidget(horizontalSlider_TriggerTravel);
    horizontalLayout_31->addWidget(sliderFrame);
    widget_TriggerTravel = make<QWidget>(sliderLine, "widget_TriggerTravel");
    widget_TriggerTravel->setMinimumWidth(135);
    // Another empty placeholder with a ready layout, beside the slider, wide enough at 135 for a
    // number control.
    makeLayout<QHBoxLayout>(widget_TriggerTravel, 0);
    horizontalLayout_31->addWidget(widget_TriggerTravel);
    travelLayout->addWidget(sliderLine);
    contentsLayout->addWidget(frame_18);

    frame_Bottom = frame(contents, "frame_Bottom");
    auto *bottomLayout = makeLayout<QVBoxLayout>(frame_Bottom, 0, 2, 0, 0, 0);
    QFrame *quickLine = frame(frame_Bottom, "frame");
    auto *quickLayout = makeLayout<QHBoxLayout>(quickLine, 6);
    checkBox_QuickTrigger = make<QCheckBox>(quickLine, "checkBox_QuickTrigger");
    // The page's event filter compares against this pointer to decide which explanation to show.
    toolButton_QuickTriggerExplain = questionButton(quickLine, "toolButton_QuickTriggerExplain");
    quickLayout->addWidget(checkBox_QuickTrigger);
    quickLayout->addWidget(toolButton_QuickTriggerExplain);
    bottomLayout->addWidget(quickLine);
    QFrame *quickExplain = frame(frame_Bottom, "frame_15");
    // Caps the wrapped explanation at about two lines, so a long translation cannot push the
    // sliders down.
    quickExplain->setMaximumHeight(40);
    auto *quickExplainLayout = makeLayout<QHBoxLayout>(quickExplain, 6, 10, 0, 0, 2);
    label_QuickExplain = make<QLabel>(quickExplain, "label_QuickExplain");
    label_QuickExplain->setWordWrap(true);
    quickExplainLayout->addWidget(label_QuickExplain);
    bottomLayout->addWidget(quickExplain);
    checkBox_SecondarySensitivity = make<QCheckBox>(frame_Bottom, "checkBox_SecondarySensitivity");
    bottomLayout->addWidget(checkBox_SecondarySensitivity);
    frame_SecondExplain = frame(frame_Bottom, "frame_SecondExplain");
    frame_SecondExplain->setMaximumHeight(38);
    auto *secondLayout = makeLayout<QHBoxLayout>(frame_SecondExplain, 6, 10, 0, 0, 0);
    label_SecondExplain = make<QLabel>(frame_SecondExplain, "label_SecondExplain");
    label_SecondExplain->setWordWrap(true);
    secondLayout->addWidget(label_SecondExplain);
    bottomLayout->addWidget(frame_SecondExplain);
    contentsLayout->addWidget(frame_Bottom);

    // Creates stackedWidget, so it has to come before the line that adds the stack to the layout.
    setupSensitivityPages(contents);
    contentsLayout->addWidget(stackedWidget);
    contentsLayout->addItem(verticalSpacer(0));
}

// Builds three pages, and the order of adding fixes their index: 0 for one common press and
// release slider, 1 for separate sliders, 2 for anti-shake. Code that switches the stack by number
// depends on this order.
void DTriggerSettingPageForm::setupSensitivityPages(QWidget *contents)
{
    using triggerform::addSliderRow;
    stackedWidget = make<QStackedWidget>(contents, "stackedWidget");
    // A stack asks for the height of its tallest page whichever one is showing; the cap keeps that
    // from stretching the column.
    stackedWidget->setMaximumHeight(105);
    stackedWidget->setStyleSheet(QLatin1String(triggerform::kSliderSheet));

    page_SecondClose = make<QWidget>(nullptr, "page_SecondClose");
    auto *closeLayout = makeLayout<QVBoxLayout>(page_SecondClose, 0);
    // The names go in by position, so their order must match the row's fields. They also have to
    // agree with the style sheet, which colours label_3 and label_Journey3 by name.
    const triggerform::SliderRow common = addSliderRow(
        page_SecondClose, closeLayout,
        {"frame_Top_2", "frame_9", "label_3", "frame_10", "frame_SliderNum_2", "horizontalSlider_PressReleaseJourney",
         "widget_PressReleaseJourney", "label_Journey3"},
        10);
    // The helper returns the pointers of the row it built; copying them into members is what lets
    // retranslateUi and the page reach them.
    label_3 = common.caption;
    horizontalLayout_15 = common.layout;
    horizontalSlider_PressReleaseJourney = common.slider;
    widget_PressReleaseJourney = common.placeholder;
    label_Journey3 = common.unit;
    closeLayout->addItem(verticalSpacer(0));
    stackedWidget->addWidget(page_SecondClose);

    page_SecondOpen = make<QWidget>(nullptr, "page_SecondOpen");
    auto *openLayout = makeLayout<QVBoxLayout>(page_SecondOpen, 0);
    // Two rows from the same helper on one page, press above release, each with its own names so
    // that sheets and lookups can tell them apart.
    const triggerform::SliderRow press = addSliderRow(
        page_SecondOpen, openLayout,
        {"frame_Top_3", "frame_11", "label_4", "frame_12", "frame_SliderNum_3", "horizontalSlider_PressJourney",
         "widget_PressJourney", "label_PressJourneySecond4"},
        10);
    label_4 = press.caption;
    horizontalLayout_18 = press.layout;
    horizontalSlider_PressJourney = press.slider;
    horizontalSlider_PressJourney->setSingleStep(1);
    widget_PressJourney = press.placeholder;
    label_PressJourneySecond4 = press.unit;
    const triggerform::SliderRow release = addSliderRow(
        page_SecondOpen, openLayout,
        {"frame_Top_4", "frame_13", "label_5", "frame_14", "frame_SliderNum_4", "horizontalSlider_ReleaseJourney",
         "widget_ReleaseJourney", "label_ReleaseJourneySecond5"},
        20);
    label_5 = release.caption;
    horizontalLayout_21 = release.layout;
    horizontalSlider_ReleaseJourney = release.slider;
    // While tracking is on, which is the QSlider default, setting the position sets the value as
    // well.
    horizontalSlider_ReleaseJourney->setSliderPosition(20);
    widget_ReleaseJourney = release.placeholder;
    label_ReleaseJourneySecond5 = release.unit;
    openLayout->addItem(verticalSpacer(40));
    stackedWidget->addWidget(page_SecondOpen);

    // Built by hand instead of with addSliderRow, as its number stands in a plain label and not in
    // an entry control.
    page_Other = make<QWidget>(nullptr, "page_Other");
    auto *otherLayout = makeLayout<QVBoxLayout>(page_Other, 0);
    frame_Top = frame(page_Other, "frame_Top");
    auto *topLayout = makeLayout<QVBoxLayout>(frame_Top, 0);
    QFrame *captionLine = frame(frame_Top, "frame_2");
    auto *captionLayout = makeLayout<QHBoxLayout>(captionLine, 6);
    label = make<QLabel>(captionLine, "label");
    captionLayout->addWidget(label);
    captionLayout->addItem(horizontalSpacer(115));
    topLayout->addWidget(captionLine);
    QFrame *valueLine = frame(frame_Top, "frame_7");
    auto *valueLayout = makeLayout<QHBoxLayout>(valueLine, 3);
    frame_SliderNum = frame(valueLine, "frame_SliderNum");
    frame_SliderNum->setMinimumHeight(40);
    // Only the layout is made here; the slider itself is not created by this form.
    makeLayout<QHBoxLayout>(frame_SliderNum, 6);
    label_AntiShake = make<QLabel>(valueLine, "label_AntiShake");
    // Kept narrow because the label shows just the number written by
    // onBackCurrentPositionNum_Speed.
    label_AntiShake->setMaximumWidth(25);
    label_AntiShake->setAlignment(Qt::AlignCenter);
    valueLayout->addWidget(frame_SliderNum);
    valueLayout->addWidget(label_AntiShake);
    topLayout->addWidget(valueLine);
    otherLayout->addWidget(frame_Top);
    otherLayout->addItem(verticalSpacer(0));
    stackedWidget->addWidget(page_Other);
}

// Writes every fixed text, and can be run again after a language change. It also resets labels
// that show state: the rate goes back to "1K", anti-shake to "0" and the calibration buttons to
// Start calibration. A caller that repeats it later has to put the current values back. The
// English strings are the lookup keys, so changing one loses its translation.
void DTriggerSettingPageForm::retranslateUi(QWidget *page)
{
    page->setWindowTitle(tr("DTriggerSettingPage"));
    label_10->setText(tr("Function:"));
    toolButton_Travel->setText(tr("Travel"));
    toolButton_Axial->setText(tr("Axial"));
    toolButton_Calibration->setText(tr("Calibration"));
    toolButton_Rate->setText(tr("Rate"));
    toolButton_DeadZone->setText(tr("DeadZone"));
    label_9->setText(
        tr("Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys."));
    label_8->setText(tr("Key Trigger Travel"));
    checkBox_QuickTrigger->setText(tr("Quick trigger"));
    toolButton_QuickTriggerExplain->setText(QString());
    label_QuickExplain->setText(tr("Customize and adjust your trigger stroke and reset stroke based on your "
                                   "intention to press or release the button."));
    checkBox_SecondarySensitivity->setText(tr("Secondary sensitivity"));
    label_SecondExplain->setText(tr("You can separately set the stroke values for quick trigger pressing "
                                    "(triggering) and releasing (resetting)."));
    label_3->setText(tr("Press/Release"));
    // The same source string serves all three unit labels and so shares one translation entry.
    label_Journey3->setText(tr("0.1mm"));
    label_4->setText(tr("Press"));
    label_PressJourneySecond4->setText(tr("0.1mm"));
    label_5->setText(tr("Release"));
    label_ReleaseJourneySecond5->setText(tr("0.1mm"));
    label->setText(tr("Key anti shake"));
    label_AntiShake->setText(tr("0"));
    toolButton_MagneticKeyExplain->setText(QString());
    label_AxialTypeExplain->setText(tr("Axial Type Explain"));
    label_Tip->setText(tr("No custom features added"));
    label_6->setText(tr("All keys calibration"));
    toolButton_Explain_2->setText(QString());
    pushButton_KeyCalibration_AllKeys->setText(tr("Start calibration"));
    label_AllKeysCalibration->setText(tr("Explain"));
    checkBox_CalibrationMode->setText(tr("Into calibration mode"));
    toolButton_Explain->setText(QString());
    pushButton_KeyCalibration->setText(tr("Start calibration"));
    label_OneKeyCalibration->setText(tr("Explain"));
    label_7->setText(tr("Keys calibration"));
    toolButton_Explain_3->setText(QString());
    pushButton_KeyCalibration_AnyKeys->setText(tr("Start calibration"));
    label_AnyKeysCalibration->setText(tr("Explain"));
    toolButton_LeftIco->setText(QString());
    toolButton_RightIco->setText(QString());
    pushButton_ResetSensitivity->setText(tr("Reset sensitivity"));
    label_2->setText(tr("Rate return"));
    // Same form as onBackCurrentPositionNum_RateOfReturn writes, a number followed by K, and equal
    // to what it shows for index 0.
    label_Rate->setText(tr("1K"));
    // These captions must keep step with the rates the click slots choose: 1, 2, 4 and 8 in this
    // order.
    radioButton_1K->setText(tr("1K"));
    radioButton_2K->setText(tr("2K"));
    radioButton_4K->setText(tr("4K"));
    radioButton_8K->setText(tr("8K"));
    pushButton_TriggerApply->setText(tr("Apply"));
    checkBox_IntensityTracking->setText(tr("Intensity tracking"));
    label_13->setText(tr("Dead zone"));
    label_12->setText(tr("Top dead zone"));
    label_11->setText(tr("Bottom dead zone"));
}
