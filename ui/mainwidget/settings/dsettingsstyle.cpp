/*
 * Builds the style sheets of the settings window as plain strings from a theme's colours and font.
 * Nothing is kept between calls, so a sheet set earlier does not follow a theme change:
 * DSettingsDia::applyTheme fetches the colours anew and sets the sheets again. Theme colours pass
 * through DThemeColor::css before they enter a sheet, and bold text goes through one shared
 * helper. Selectors with "#" repeat object names of the form; after a rename there the rule
 * matches nothing, and no error tells of it.
 */
#include "ui/mainwidget/settings/dsettingsstyle.h"

#include "app/dthemecolor.h"

namespace {
// Bold text of the theme's family at the given size, as a style-sheet font declaration. (A numeric weight
// would be read as a CSS weight: 75 comes out thin, not bold.)
QString boldFont(const themeColorInfo &c, int pointSize)
{
    // Size 11 and family Arial give font:bold 11pt "Arial"; with the quotes holding a family name
    // of several words together. The closing semicolon is part of the result: sheets below put the
    // next property straight after the marker, as in "%3spacing:8px".
    return QStringLiteral("font:bold %1pt \"%2\";").arg(pointSize).arg(c.TextFont);
}
} // namespace

// The 12px radius recurs in the top corners of titleBar and the bottom corners of pageArea, which
// fill the same outline; change the three together or a square corner shows past the round one.
QString DSettingsStyle::outerFrame(const themeColorInfo &c)
{
    return QStringLiteral("QFrame#frame_16{border:1px solid %1;background-color:%2;border-radius:12px;}")
        .arg(DThemeColor::css(c.TextCheckedColor), DThemeColor::css(c.SettingsBgColor));
}

QString DSettingsStyle::titleBar(const themeColorInfo &c)
{
    // "border:none" has to come before "border-bottom", as a later declaration overrides an
    // earlier one. The label gets only its colour here, so the font applyTheme gives it with
    // setFont stays in force.
    return QStringLiteral("QFrame#frame_Title{background-color:%1;border:none;border-bottom:3px solid %2;"
                          "border-top-left-radius:12px;border-top-right-radius:12px;}"
                          "QLabel#label_Title{color:%3;}")
        .arg(DThemeColor::css(c.SettingsTitleColorStart), DThemeColor::css(c.SettingsBorderColor),
             DThemeColor::css(c.TextCheckedColor));
}

// Takes no theme colours. The bare QFrame selector also matches frames and labels inside the
// widget the sheet is set on.
QString DSettingsStyle::titleLogo()
{
    return QStringLiteral("QFrame{border-image: url(%1);}").arg(QStringLiteral(":/images/tovrelLogo.png"));
}

QString DSettingsStyle::pageArea(const themeColorInfo &c)
{
    return QStringLiteral("QFrame#frame_Bg{background-color:%1;"
                          "border-bottom-left-radius:12px;border-bottom-right-radius:12px;}")
        .arg(DThemeColor::css(c.SettingsBgColor));
}

// The line has the width and colour of the one under the title bar, so both read as one divider.
QString DSettingsStyle::pageButtonColumn(const themeColorInfo &c)
{
    return QStringLiteral("QFrame#frame_3{border:none;border-right:3px solid %1;}")
        .arg(DThemeColor::css(c.SettingsBorderColor));
}

// Rules of equal weight are settled by order, so "checked" stands last: a chosen button under the
// mouse keeps the selected fill (%6) instead of the hover fill (%4).
QString DSettingsStyle::pageButtons(const themeColorInfo &c)
{
    // No look of their own for the focus: the program's ring shows it once the keyboard moves it, and a
    // frame that the focus alone draws made the button the dialog opened with look chosen beside the
    // chosen one.
    return QStringLiteral("QPushButton{border:2px solid transparent;background-color:%1;color:%2;%3}"
                          "QPushButton:hover{background-color:%4;}"
                          "QPushButton:pressed{color:%5;background-color:%6;}"
                          "QPushButton:!checked{color:%2;%3}"
                          "QPushButton:checked{color:%5;background-color:%6;}")
        .arg(DThemeColor::css(c.SettingsControlDefaultColor), DThemeColor::css(c.TextDefaultColor),
             boldFont(c, 11), DThemeColor::css(c.SettingsControlHoverBgColor),
             DThemeColor::css(c.TextCheckedColor), DThemeColor::css(c.SettingsControlSelectedBgColor));
}

// Set on the whole page, so the label and combo box rules reach the widgets within it. The 40px
// entries rely on the QListView that the DSettingsDia constructor gives each combo box. The
// highlight of the open list is a fixed colour, the same in each theme. The ":on" arrow follows
// the hover one so that it wins while the list is open, and takes its size from the plain arrow
// rule.
QString DSettingsStyle::generalPage(const themeColorInfo &c)
{
    return QStringLiteral(
               "QLabel{color:%1;%2}"
               "QComboBox{background-color:%3;padding-left:5px;border:1px solid %4;%2color:%5;"
               "border-radius:4px;}"
               "QComboBox:hover{border:1px solid %1;}"
               "QComboBox QAbstractItemView{background-color:%3;color:%5;border:1px solid %4;"
               "outline:0px;selection-background-color:rgb(255,35,76);}"
               "QComboBox QAbstractItemView::item{height:40px;padding-left:10px;outline:none;}"
               "QComboBox::down-arrow{border-image:url(:/images/publicIco/"
               "comboxDef.png);width:10px;height:10px;}"
               "QComboBox::down-arrow:hover{border-image:url(:/images/publicIco/comboxDef.png);width:10px;"
               "height:10px;}"
               "QComboBox::down-arrow:on{border-image:url(:/images/publicIco/comboxSel.png);}"
               "QComboBox::drop-down{width:20px;padding-right:3px;background:transparent;border:none;"
               "subcontrol-origin:padding;subcontrol-position:top right;}")
        .arg(DThemeColor::css(c.TextCheckedColor), boldFont(c, 10),
             DThemeColor::css(c.SettingsControlDefaultColor), DThemeColor::css(c.SettingsBorderColor),
             DThemeColor::css(c.TextDefaultColor));
}

// Works both on a frame holding check boxes and on a single box, since a type selector matches the
// widget itself and its descendants.
QString DSettingsStyle::checkBoxes(const themeColorInfo &c)
{
    return QStringLiteral("QCheckBox{color:%1;%3spacing:8px;border:1px solid transparent;border-radius:3px;}"
                          "QCheckBox:unchecked{color:%1;}"
                          "QCheckBox:checked{color:%2;}"
                          "QCheckBox::indicator{width:13px;height:13px;}"
                          "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                          "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}")
        .arg(DThemeColor::css(c.TextDefaultColor), DThemeColor::css(c.TextCheckedColor), boldFont(c, 10));
}

// The name must be that of the label receiving the sheet. "label_APP" with 12 gives
// QLabel#label_APP{...} with a bold 12pt font.
QString DSettingsStyle::aboutLabel(const themeColorInfo &c, const char *objectName, int pointSize)
{
    return QStringLiteral("QLabel#%1{color:%2;%3}")
        .arg(QLatin1String(objectName), DThemeColor::css(c.TextCheckedColor), boldFont(c, pointSize));
}

// Sets no font: applyTheme sets that with setFont, and a font declared in the sheet would override
// it.
QString DSettingsStyle::versionLabel(const themeColorInfo &c)
{
    return QStringLiteral("QLabel#label_AppVersion{color:%1;}").arg(DThemeColor::css(c.TextCheckedColor));
}

// The disabled rule names no background, so the normal fill remains while the text (alpha 150)
// and, more strongly, the outline (alpha 90) fade.
QString DSettingsStyle::actionButtons(const themeColorInfo &c)
{
    // Under the mouse the button keeps only its outline: the fill is the hover colour at alpha 0. A button at
    // work (a check under way tells its progress on it) is faded, its text still readable.
    return QStringLiteral("QPushButton{border-radius:8px;border:2px solid %1;background-color:%2;"
                          "color:%3;%4}"
                          "QPushButton:hover{background-color:%5;border:2px solid %6;}"
                          "QPushButton:pressed{color:%6;background-color:%5;"
                          "border:2px solid %6;}"
                          "QPushButton:disabled{color:%7;border:2px solid %8;}")
        .arg(DThemeColor::css(c.SettingsControlBorderColor), DThemeColor::css(c.SettingsControlDefaultColor),
             DThemeColor::css(c.TextDefaultColor), boldFont(c, 10),
             DThemeColor::css(c.SettingsControlHoverBgColor, 0), DThemeColor::css(c.TextCheckedColor),
             DThemeColor::css(c.TextDefaultColor, 150), DThemeColor::css(c.SettingsControlBorderColor, 90));
}

// Selecting by name keeps this background off the widgets inside the help contents.
QString DSettingsStyle::helpContents(const themeColorInfo &c)
{
    return QStringLiteral("QWidget#scrollAreaWidgetContents_2{background-color:%1;}")
        .arg(DThemeColor::css(c.DeviceLeftBgColor));
}

QString DSettingsStyle::helpScrollBar(const themeColorInfo &c)
{
    // Zero-height line buttons remove the arrows and leave their room to the track. The handle's
    // 2px radius is half the 4px width, which rounds its ends, and min-height stops it shrinking
    // below 20px on long contents. Horizontal bars are not touched.
    return QStringLiteral("QScrollBar:vertical{background:transparent;width:4px;margin:3px 0px 3px 0px;}"
                          "QScrollBar::handle:vertical{background:%1;min-height:20px;border-radius:2px;}"
                          "QScrollBar::handle:vertical:hover{background:%2;}"
                          "QScrollBar::add-line:vertical{height:0px;subcontrol-position:bottom;"
                          "subcontrol-origin:margin;}"
                          "QScrollBar::sub-line:vertical{height:0px;subcontrol-position:top;"
                          "subcontrol-origin:margin;}"
                          "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:%3;"
                          "border-radius:3px;}")
        .arg(DThemeColor::css(c.AllScrollBarColorDef), DThemeColor::css(c.AllScrollBarColorHover),
             DThemeColor::css(c.AllScrollBgColor));
}

// Track and chunk share the 6px radius, so a full bar does not poke out of the track's corners.
QString DSettingsStyle::progressBar(const themeColorInfo &c)
{
    // The done part in the text colour: the theme's two bar colours lie too close together (the lower one
    // even darker than the track), so a finished bar looked empty.
    return QStringLiteral("QProgressBar{background-color:%1;border:none;border-radius:6px;}"
                          "QProgressBar::chunk{background-color:%2;border-radius:6px;}")
        .arg(DThemeColor::css(c.UpgradeProgressBarTopColor), DThemeColor::css(c.TextDefaultColor));
}
