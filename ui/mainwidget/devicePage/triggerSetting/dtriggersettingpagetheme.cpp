// The trigger page's colours and fonts from the current theme.

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "ui/mainwidget/devicePage/triggerSetting/dsensitivityshowwidget.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingcustomcontrol.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpageform.h"
#include "ui/mainwidget/devicePage/triggerSetting/triggercss.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/myslider.h"
#include "ui/widgets/slidercustomwidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

namespace {
// Shortens the calls below; what DThemeColor::color makes of the text is handed on unchanged.
QColor opaque(const QString &text)
{
    return DThemeColor::color(text);
}
} // namespace

// Colours the widgets that take their colours through setters instead of a style sheet. The
// sensitivity display and both sliders are used without a null check, so they must exist before
// the first call.
void DTriggerSettingPage::paintTheme()
{
    const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
    sensitivityShow->setColors(opaque(c.AllScrollBgColor), opaque(c.AllThemeColor), opaque(c.DeviceRightBgColor),
                               opaque(c.AllThemeColor), opaque(c.DeviceRightBgColor));
    antiShakeSlider->setHandleColor(opaque(c.DeviceSliderEllipseColor));
    rateSlider->setHandleColor(opaque(c.DeviceSliderEllipseColor));
    // Groove and tick marks share one theme colour, so the scale reads as part of the groove; the
    // handle colour set above stands out from both.
    for (sliderCustomWidget *slider : {antiShakeSlider, rateSlider}) {
        slider->setGrooveColor(opaque(c.DeviceSliderHorizontalVerticalColor));
        slider->setTickColor(opaque(c.DeviceSliderHorizontalVerticalColor));
    }
}

// Rebuilds the page's style sheets from the current theme and can be run again after a theme
// change. Most of the work is done at once, but the scroll bar sheet and the value controls follow
// from a timer through onScrollSheetSet. The theme's colour strings are bare component lists,
// which is why the sheets wrap them in rgb() or rgba().
void DTriggerSettingPage::applyTheme()
{
    DDataManager *hub = DDataManager::instance();
    QFont font = hub->getThemeFont(1);
    const themeColorInfo c = hub->getThemeColorInfo();
    paintTheme();
    // The numbers name the arguments, not their order in the text: %2, the background, comes first
    // in the sheet but second in arg(). Passing both in one arg() call replaces them in a single
    // pass.
    triggercss::setSheet(ui->frame_004,
        QStringLiteral("QFrame#frame_AAA{background-color: rgb(%2); border: 0px solid rgb(%1); border-radius:8px;}")
            .arg(c.DeviceBorderColor, c.DeviceRightBgColor));

    const QString labelSheet = QStringLiteral("QLabel{ color: rgb(%1); }").arg(c.TextDefaultColor);
    // One local font serves the whole method. setFont stores a copy, so changing the size further
    // down leaves the labels done here at 10 points.
    font.setPointSize(10);
    for (QLabel *label : {ui->label, ui->label_2, ui->label_3, ui->label_4, ui->label_5, ui->label_QuickExplain,
                          ui->label_SecondExplain, ui->label_6, ui->label_7, ui->label_8, ui->label_9,
                          ui->label_AllKeysCalibration, ui->label_OneKeyCalibration, ui->label_AnyKeysCalibration,
                          ui->label_11, ui->label_12, ui->label_13, ui->label_TravelUnknown,
                          ui->label_DeadZoneUnknown, ui->label_AxialUnknown}) {
        triggercss::setSheet(label, labelSheet);
        label->setFont(font);
    }
    font.setPointSize(12);
    triggercss::setSheet(ui->label_10, labelSheet);
    ui->label_10->setFont(font);
    // Back to 10 points after the single 12-point label; without this the value labels below would
    // come out at 12.
    font.setPointSize(10);
    for (QLabel *label : {ui->label_AntiShake, ui->label_Rate, ui->label_Journey3, ui->label_PressJourneySecond4,
                          ui->label_ReleaseJourneySecond5, ui->label_AxialTypeExplain}) {
        triggercss::setSheet(label, labelSheet);
        label->setFont(font);
    }

    // The order of the rules matters: a disabled box can also be checked, and between rules of
    // equal weight the later one wins, so the :disabled rules have to stay last. %4 stands without
    // rgb() because QColor::name() gives a complete colour such as #808080. The font is named in
    // the sheet itself, so no setFont call follows for these boxes.
    const QString checkSheet =
        QStringLiteral("QCheckBox{color: rgb(%1); font: 75 10pt \"%3\";}"
                       "QCheckBox:unchecked{color: rgb(%1); font: 75 10pt \"%3\";}"
                       "QCheckBox:checked{color: rgb(%2); font: 75 10pt \"%3\";}"
                       "QCheckBox::indicator{width: 13px; height: 13px;}"
                       "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
                       "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}"
                       // Neither ticked nor not: a box that takes no change shows no tick.
                       "QCheckBox:disabled{color: %4;}"
                       "QCheckBox::indicator:disabled{image: none; border: 1px solid %4; border-radius: 2px;}")
            .arg(c.TextDefaultColor, c.TextCheckedColor, c.TextFont, DTriggerSettingCustomControl::dimmedText(c).name());
    // A sheet set on a frame also reaches the check boxes inside it, so two frames cover their
    // children. The casts give the list one common element type, which the braces need.
    for (QWidget *widget : {static_cast<QWidget *>(ui->frame_Bottom), static_cast<QWidget *>(ui->frame_RightBottom),
                            static_cast<QWidget *>(ui->checkBox_IntensityTracking)})
        triggercss::setSheet(widget, checkSheet);

    // %2, %4 and %5 receive the same background, so hovering changes just the border to the
    // checked colour and pressing changes the text as well. The :pressed rule follows :hover
    // because a button under the mouse is usually in both states and the later rule decides.
    const QString buttonSheet =
        QStringLiteral("QPushButton{border-radius: 8px; border: 2px solid rgb(%1); background-color: rgb(%2); "
                       "color: rgb(%3);}"
                       "QPushButton:hover{background-color: rgb(%4); border: 2px solid rgb(%6); border-radius: 8px;}"
                       "QPushButton:pressed{color: rgb(%6); background-color: rgb(%5); border: 2px solid rgb(%6); "
                       "border-radius: 8px;}")
            .arg(c.DeviceBorderColor, c.DeviceRightBgColor, c.TextDefaultColor, c.DeviceRightBgColor,
                 c.DeviceRightBgColor, c.TextCheckedColor);
    font.setPointSize(11);
    for (QPushButton *button : {ui->pushButton_TriggerApply, ui->pushButton_ResetSensitivity, ui->pushButton_KeyCalibration,
                                ui->pushButton_KeyCalibration_AllKeys, ui->pushButton_KeyCalibration_AnyKeys}) {
        triggercss::setSheet(button, buttonSheet);
        button->setFont(font);
    }

    // Pairs the sliders with the colour of their filled part. The top dead zone shares the press
    // colour and the bottom one the release colour. In the sheet below %1 is this fill and %2 the
    // groove; the disabled rule paints the filled part with %2 too, so it merges into the groove.
    const struct
    {
        MySlider *slider;
        QString fill;
    } sliders[] = {{ui->horizontalSlider_PressReleaseJourney, c.QuickTriggerPressAndReleaseColor},
                   {ui->horizontalSlider_PressJourney, c.QuickTriggerPressColor},
                   {ui->horizontalSlider_DeadZone_Top, c.QuickTriggerPressColor},
                   {ui->horizontalSlider_ReleaseJourney, c.QuickTriggerReleaseColor},
                   {ui->horizontalSlider_DeadZone_Bottom, c.QuickTriggerReleaseColor},
                   {ui->horizontalSlider_TriggerTravel, c.TextCheckedColor}};
    for (const auto &entry : sliders)
        triggercss::setSheet(entry.slider,
            QStringLiteral("QSlider::groove:horizontal{height: 6px; left: 0px; right: 0px; border:0px; "
                           "border-radius:3px; background:rgba(%2);}"
                           "QSlider::handle:horizontal{width: 16px; height: 16px; margin-top: -5px; margin-left: 0px; "
                           "margin-bottom: -5px; margin-right: 0px; border-image: url(:/images/DKS/slider.png);}"
                           "QSlider::sub-page:horizontal{border-radius:3px; background:rgba(%1);}"
                           // A slider that takes no change shows no value.
                           "QSlider::sub-page:horizontal:disabled{background:rgba(%2);}"
                           "QSlider::handle:horizontal:disabled{border-image: none; background: transparent;}")
                .arg(entry.fill, c.DeviceBorderColor));

    // The lists show the page's panel through them; a fill of their own would read black in the
    // translucent window when no compositing manager runs.
    const QString clear = QStringLiteral("%1#%2{background:transparent;}");
    // The selector carries the object name so that the transparent background stays with the area
    // and its content widget and does not spread to their children. For an area named scrollArea
    // the sheet reads QScrollArea#scrollArea{background:transparent;}. Both areas must already
    // have their content widget, since widget() is dereferenced here.
    for (QScrollArea *area : {ui->scrollArea, ui->scrollArea_2}) {
        triggercss::setSheet(area, clear.arg(QStringLiteral("QScrollArea"), area->objectName()));
        area->viewport()->setAutoFillBackground(false);
        triggercss::setSheet(area->widget(), clear.arg(QStringLiteral("QWidget"), area->widget()->objectName()));
    }

    // Kept in a member because it is applied later, by onScrollSheetSet.
    scrollStyleSheet = triggercss::fitted(
        QStringLiteral("QScrollBar:vertical{background:transparent; width:4px; margin: 3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background:rgba(%2); min-height: 20px; border-radius: 2px;}"
                       "QScrollBar::handle:vertical:hover{background:rgba(%3);}"
                       "QScrollBar::add-line:vertical{height: 0px; subcontrol-position: bottom; "
                       "subcontrol-origin: margin;}"
                       "QScrollBar::sub-line:vertical{height: 0px; subcontrol-position: top; subcontrol-origin: margin;}"
                       "QScrollBar::add-page:vertical, QScrollBar:sub-page:vertical{background:rgb(%1); "
                       "border-radius:3px;}")
            .arg(c.AllScrollBgColor, c.AllScrollBarColorDef, c.AllScrollBarColorHover));
    // Passing this as context drops the call if the page is destroyed within the 200 ms. When the
    // theme changes twice in that time both timers fire, and both read the member as it then
    // stands, so the newest sheet is the one that stays.
    QTimer::singleShot(200, this, &DTriggerSettingPage::onScrollSheetSet);

    // The values are matched to the fields by position, so their order must follow the declaration
    // of CustomButtonTheme. One object is built and shared by the five tabs.
    const CustomButtonTheme tabs{opaque(c.CustomButtonSelectBgColor), opaque(c.CustomButtonHoverBgColor),
                                 opaque(c.CustomButtonLeaveBgColor),  opaque(c.TextDefaultColor),
                                 opaque(c.TextCheckedColor),          opaque(c.CustomButtonEffectColor),
                                 opaque(c.CustomButtonEffectBorderColor), c.TextFont};
    for (CustomButton *tab : {ui->toolButton_Travel, ui->toolButton_Axial, ui->toolButton_Calibration,
                              ui->toolButton_Rate, ui->toolButton_DeadZone})
        tab->setThemeColors(tabs);

    // Set on the frame and inherited by the radio buttons in it. The checked indicator is drawn as
    // a filled dot in the same colour as the checked text.
    triggercss::setSheet(ui->frame_4,
        QStringLiteral("QRadioButton{color: rgb(%1);font: 75 10pt \"%3\";}"
                       "QRadioButton:unchecked{color: rgb(%1); font: 75 10pt \"%3\";}"
                       "QRadioButton:checked{color: rgb(%2); font: 75 10pt \"%3\";}"
                       "QRadioButton::indicator:checked{background-color: rgb(%2); border-radius:6px; "
                       "border:2px solid white;}")
            .arg(c.TextDefaultColor, c.TextCheckedColor, c.TextFont));
}

// The delayed half of applyTheme. It relies on scrollStyleSheet having been built there, and gives
// the value controls their theme in the same step; controls not created yet are skipped.
void DTriggerSettingPage::onScrollSheetSet()
{
    triggercss::setSheet(ui->frame_3, scrollStyleSheet);
    triggercss::setSheet(ui->widget_4, scrollStyleSheet);
    for (DTriggerSettingCustomControl *control : {pressReleaseControl, pressControl, releaseControl,
                                                  triggerTravelControl, topDeadZoneControl, bottomDeadZoneControl}) {
        if (control)
            control->applyTheme();
    }
}
