// The lighting page's language and theme refresh.

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "ui/mainwidget/devicePage/lightsConfig/dcustomlightlistitem.h"
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpage.h"
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpageform.h"
#include "ui/mainwidget/devicePage/lightsConfig/lighteffecttable.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/dthemedicon.h"
#include "ui/widgets/slidercustomwidget.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace fx = lightEffectTable;

// Sets the texts again in the current language and restores the caption and the selected button
// from the stored effect. The form's own pass runs first, so the labels set here win over it.
void DLightsConfigPage::retranslate()
{
    ui->retranslateUi(this);
    ui->label_LightMode->setText(QObject::tr("Static"));
    // These lookups use the translation context "QObject", whereas the form's tr() uses
    // "DLightsConfigPage", so the two sets of texts need separate catalogue entries.
    ui->label->setText(QObject::tr("Type:"));
    ui->label_24->setText(QObject::tr("Brightness:"));
    ui->label_25->setText(QObject::tr("Speed:"));
    ui->label_26->setText(QObject::tr("Direction:"));
    ui->label_2->setText(QObject::tr("Full color"));
    ui->label_3->setText(QObject::tr("Top color"));
    ui->label_4->setText(QObject::tr("Bottom color"));
    ui->label_23->setText(QObject::tr("Custom light"));
    // Target and effect are both picked by m_keyboardView and must stay paired, since an effect
    // number is looked up in the tables of its own view.
    const fx::Target target = m_keyboardView ? fx::KeyLights : fx::SideLights;
    const int effect = m_keyboardView ? m_keyboardEffect : m_sideEffect;
    effectNameImageTable(target);
    QString caption;
    // These two effects are handled before the table lookup: they get a fixed caption, and no
    // button of the group is selected for them.
    if (m_keyboardView && (effect == fx::SnakeEffect || effect == fx::DpiEffect)) {
        caption = QObject::tr(effect == fx::SnakeEffect ? "Snake" : "DPI");
    } else {
        const int button = m_keyboardView ? fx::keyButtonOfEffect(effect) : fx::sideButtonOfEffect(effect);
        QButtonGroup *group = m_keyboardView ? m_keyGroup : m_sideGroup;
        // A negative button means the effect has none in this view, and Wave stands in. In the
        // keyboard view, a lookup giving -1 makes shown the button of effect 2 and the caption
        // "Wave"; in the side view shown becomes SideWaveButton.
        const int shown = button >= 0 ? button : (m_keyboardView ? fx::keyButtonOfEffect(2) : fx::SideWaveButton);
        caption = QObject::tr(button >= 0 ? fx::captionOf(target, effect) : "Wave");
        // group->button() returns null for an unknown id and qobject_cast passes null on, so a
        // missing button is skipped while the caption is still set.
        if (auto *custom = qobject_cast<CustomButton *>(group->button(shown)))
            custom->setSelected(true);
    }
    ui->label_LightMode->setText(caption);
}

// Restyles the whole page from one copy of the theme colours, so every part matches. The form's
// widgets and both sliders must exist by now, as they are used without a null check.
void DLightsConfigPage::applyTheme()
{
    DDataManager *data = DDataManager::instance();
    const themeColorInfo c = data->getThemeColorInfo();
    m_borderColour = c.DeviceBorderColor;
    m_highlightColour = c.TextCheckedColor;
    // Theme colours are bare component lists put inside rgb(): "40,40,40" becomes rgb(40,40,40).
    // The #frame_3 selector keeps the border rule from spreading to child frames.
    ui->frame_3->setStyleSheet(
        QStringLiteral("QFrame#frame_3{\tborder: 0px solid rgb(%1);\tborder-radius: 8px;}").arg(c.DeviceBorderColor));
    themeLabels(c);
    buildColorSwatches();
    // The five values are filled in by position in a single pass, so their order must follow %1 to
    // %5. Hover and focus change only the border's colour; the width stays 1px, so the field does
    // not shift.
    const QString edit = QStringLiteral("QLineEdit{\tcolor: rgb(%1);\tfont: 75 8pt \"%2\";\tbackground-color: rgb(%3);"
                                        "\tborder: 1px solid rgb(%4);\tborder-radius: 4px;}"
                                        "QLineEdit:hover, QLineEdit:focus{\tborder: 1px solid rgb(%5);}")
                             .arg(c.TextDefaultColor, c.TextFont, c.DeviceRightBgColor, c.DeviceBorderColor,
                                  c.TextCheckedColor);
    for (QLineEdit *e : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        e->setStyleSheet(edit);
    // qAsConst keeps the loop from detaching the shared list. Only rows already in m_rows are
    // reached.
    for (DCustomLightListItem *row : qAsConst(m_rows))
        row->applyTheme();
    ui->scrollAreaWidgetContents_3->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_3{\tbackground-color: rgb(%1); }").arg(c.DeviceRightBottomBgColor));
    // Kept in a member because it is needed after this function has returned. These colours go
    // through DThemeColor::css() and so stand in the sheet without an rgb() wrapper. The
    // zero-height line parts remove the arrow buttons, and min-height keeps the handle large
    // enough to grab in a long list.
    m_scrollSheet =
        QStringLiteral(
            "QScrollBar:vertical{\tbackground: transparent;\twidth: 4px;\tmargin: 3px 0px 3px 0px;}"
            "QScrollBar::handle:vertical{\tbackground: %1;\tmin-height: 20px;\tborder-radius: 2px;}"
            "QScrollBar::handle:vertical:hover{\tbackground: %2;}"
            "QScrollBar::add-line:vertical{\theight: 0px;\tsubcontrol-origin: margin;"
            "\tsubcontrol-position: bottom;}"
            "QScrollBar::sub-line:vertical{\theight: 0px;\tsubcontrol-origin: margin;"
            "\tsubcontrol-position: top;}"
            "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical"
            "{\tbackground: %3;\tborder-radius: 3px;}")
            .arg(DThemeColor::css(c.AllScrollBarColorDef), DThemeColor::css(c.AllScrollBarColorHover),
                 DThemeColor::css(c.AllScrollBgColor));
    // Runs 200 ms later from the event loop. With this as context object, the call is dropped if
    // the page is destroyed first.
    QTimer::singleShot(200, this, &DLightsConfigPage::onScrollSheetSet);
    for (sliderCustomWidget *slider : {m_brightnessSlider, m_speedSlider}) {
        slider->setHandleColor(DThemeColor::color(c.DeviceSliderEllipseColor));
        slider->setGrooveColor(DThemeColor::color(c.DeviceSliderHorizontalVerticalColor));
        slider->setTickColor(DThemeColor::color(c.DeviceSliderHorizontalVerticalColor));
    }
    themeEffectButtons(c);
    // The page is built when a keyboard first opens, after the window's own theme step: its icons (the
    // side-light switch, Snake, DPI, the directions) are drawn for the band it stands on here.
    DThemedIcon::themeImageButtons(this, c.DeviceRightBottomBgColor);
}

// One QFont is reused for the three groups by changing its size between them. That works because
// setFont() stores its own copy, so titles set at 12 points keep that size when the font drops to
// 8. The label sheets set no font, which would otherwise override setFont().
void DLightsConfigPage::themeLabels(const themeColorInfo &c)
{
    const QString sheet = QStringLiteral(" QLabel{ color: rgb(%1); }\t").arg(c.TextDefaultColor);
    QFont font = DDataManager::instance()->getThemeFont(1);
    font.setPointSize(12);
    for (QLabel *title : {ui->label, ui->label_24, ui->label_25, ui->label_26, ui->label_23}) {
        title->setStyleSheet(sheet);
        title->setFont(font);
    }
    font.setPointSize(8);
    for (QLabel *caption : {ui->label_2, ui->label_3, ui->label_4, ui->label_R, ui->label_G, ui->label_B}) {
        caption->setStyleSheet(sheet);
        caption->setFont(font);
    }
    // The caption takes the checked-text colour and a border, which sets it apart from the plain
    // labels above.
    ui->label_LightMode->setStyleSheet(QStringLiteral("QLabel#label_LightMode{\tcolor: rgb(%1);\tborder: 3px solid rgb(%2);"
                                                      "\tborder-radius: 8px;}")
                                           .arg(c.TextCheckedColor, c.DeviceBorderColor));
    // The font is still at 8 points from the small captions, so it has to be raised again here.
    font.setPointSize(12);
    ui->label_LightMode->setFont(font);
}

// Builds the button colours once and hands the same set to the buttons of both stacked pages. The
// page not on show is covered too, so switching to it needs no further recolouring.
void DLightsConfigPage::themeEffectButtons(const themeColorInfo &c)
{
    const CustomButtonTheme theme = CustomButtonTheme::fromTheme(c);
    for (CustomButton *b : {ui->toolButton_Static, ui->toolButton_Neon, ui->toolButton_Breath, ui->toolButton_Wave,
                            ui->toolButton_Twinkle, ui->toolButton_Radar, ui->toolButton_AutoRipple,
                            ui->toolButton_Striation, ui->toolButton_Aurora, ui->toolButton_Ripple,
                            ui->toolButton_Reactive, ui->toolButton_Cross, ui->toolButton_Fireworks,
                            ui->toolButton_SpeedRespond, ui->toolButton_MusicalRhythm, ui->toolButton_CustomLed,
                            ui->toolButton_SideStatic, ui->toolButton_SideNeon, ui->toolButton_SideBreath,
                            ui->toolButton_SideWave, ui->toolButton_SideCollision, ui->toolButton_SideClose})
        b->setThemeColors(theme);
}
