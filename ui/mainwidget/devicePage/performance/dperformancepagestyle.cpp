// Theme colours and fonts of the performance page.

#include "ui/mainwidget/devicePage/performance/dperformancepage.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "ui/widgets/dthemedicon.h"
#include "ui_dperformancepage.h"

namespace {
// The two-argument arg() puts the border colour in %1 and the background in %2, although %2 stands
// first in the text. The selectors go by object name, so one string serves all three frames and
// gives no border to the widgets inside them.
QString frameRule(const themeColorInfo &c)
{
    return QStringLiteral("QFrame#frame_Left, QFrame#frame_Center, QFrame#frame_GamePad{background-color:rgb(%2);"
                          "border:3px solid rgb(%1);border-radius:8px;}")
        .arg(c.DeviceBorderColor, c.DeviceRightBgColor);
}

// The same rules for check boxes and radio buttons: grey, accent colour when checked.
QString toggleRules(const char *kind, const themeColorInfo &c)
{
    // All four values go in with one arg() call, so text put in for one placeholder is never
    // searched for the next. With kind "QCheckBox" the first selector becomes "QCheckBox,
    // QCheckBox:unchecked". Indicator rules are left to the caller, as they differ between the two
    // kinds.
    return QStringLiteral("%1, %1:unchecked{color:rgb(%2);font:75 10pt \"%4\";}"
                          "%1:checked{color:rgb(%3);font:75 10pt \"%4\";}")
        .arg(QLatin1String(kind), c.TextDefaultColor, c.TextCheckedColor, c.TextFont);
}
} // namespace

// styleFrames() has to run before styleControls(): both set the sheet of frame_GamePad, and the
// later one replaces the earlier, so the other order would lose the radio button rules. The theme
// is read afresh on each call, so the page can be restyled at run time.
void DPerformancePage::applyTheme()
{
    styleFrames();
    styleControls();
    setFonts();
}

void DPerformancePage::styleFrames()
{
    const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
    ui->frame_Bg03->setStyleSheet(QStringLiteral("QFrame#frame_Bg03{background-color:rgb(%1);border-radius:0px;}")
                                      .arg(c.DeviceRightBottomBgColor));
    ui->frame_Right->setStyleSheet(QStringLiteral("QFrame#frame_Right{background-color:rgb(%1);border-radius:0px;}")
                                       .arg(c.DeviceRightBottomBgColor));
    ui->frame_Left->setStyleSheet(frameRule(c));
    ui->frame_Center->setStyleSheet(frameRule(c));
    ui->frame_GamePad->setStyleSheet(frameRule(c));
    // These rules select by type, so set on a frame they reach the check boxes inside it.
    const QString checkBoxSheet =
        toggleRules("QCheckBox", c) +
        QStringLiteral("QCheckBox::indicator{width:13px;height:13px;}"
                       "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                       "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}");
    ui->frame_4->setStyleSheet(checkBoxSheet);
    // The prohibit-sleep box looks like the lock boxes rather than like a bare system check box.
    ui->frame_ProhibitSleep->setStyleSheet(checkBoxSheet);
}

void DPerformancePage::styleControls()
{
    const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
    for (QLabel *label : {ui->label, ui->label_2, ui->label_5, ui->label_6, ui->label_3, ui->label_4})
        label->setStyleSheet(QStringLiteral(" QLabel{ color: rgb(%1); }").arg(c.TextDefaultColor));
    // The numbers follow the argument list, not the text: %1 is the background, %2 the text, %3
    // the hover border, %4 the font and %5 the normal border.
    const QString lineEditSheet =
        QStringLiteral("QLineEdit{color:rgb(%2);font:75 8pt \"%4\";background-color:rgb(%1);"
                       "border:1px solid rgb(%5);border-radius:4px;}"
                       "QLineEdit:hover, QLineEdit:pressed{border:1px solid rgb(%3);}")
            .arg(c.DeviceRightBgColor, c.TextDefaultColor, c.TextCheckedColor, c.TextFont, c.DeviceBorderColor);
    ui->lineEdit_LightSleep->setStyleSheet(lineEditSheet);
    ui->lineEdit_KeyboardSleep->setStyleSheet(lineEditSheet);
    // %2, %4 and %5 all receive the same background colour, so hovering changes only the border,
    // and pressing changes the border and the text to the accent colour.
    const QString buttonSheet =
        QStringLiteral("QPushButton{border-radius:8px;border:2px solid rgb(%1);background-color:rgb(%2);color:rgb(%3);}"
                       "QPushButton:hover{background-color:rgb(%4);border:2px solid rgb(%6);border-radius:8px;}"
                       "QPushButton:pressed{color:rgb(%6);background-color:rgb(%5);border:2px solid rgb(%6);"
                       "border-radius:8px;}")
            .arg(c.DeviceBorderColor, c.DeviceRightBgColor, c.TextDefaultColor, c.DeviceRightBgColor,
                 c.DeviceRightBgColor, c.TextCheckedColor);
    for (QPushButton *button : {ui->pushButton_SubmitSleepTime, ui->pushButton_Restore, ui->pushButton_keyboardProperties})
        button->setStyleSheet(buttonSheet);
    // The icon gets the same background and text colours as buttonSheet; change them together.
    DThemedIcon::setReadableIcon(ui->pushButton_keyboardProperties, QStringLiteral(":/images/capabilitySel.png"),
                                 DThemeColor::color(c.DeviceRightBgColor), DThemeColor::color(c.TextDefaultColor));
    // This replaces the sheet from styleFrames(), so frameRule() is repeated here to keep the
    // frame's border and background.
    ui->frame_GamePad->setStyleSheet(
        frameRule(c) + toggleRules("QRadioButton", c) +
        QStringLiteral("QRadioButton::indicator:checked{background-color:rgb(%1);border-radius:6px;"
                       "border:2px solid white;}")
            .arg(c.TextCheckedColor));
}

// Labels and buttons get their fonts here because their sheets set only colours and borders. The
// line edits and toggles name a font in their sheets, which would win over setFont().
void DPerformancePage::setFonts()
{
    DDataManager *data = DDataManager::instance();
    // Each call works on its own copy of the theme font, so a size chosen for one widget does not
    // carry over to another.
    const auto themedFont = [data](int points) {
        QFont font = data->getThemeFont(1);
        font.setPointSize(points);
        return font;
    };
    for (QLabel *caption : {ui->label, ui->label_2, ui->label_5, ui->label_6})
        caption->setFont(themedFont(11));
    ui->label_3->setFont(themedFont(10));
    ui->label_4->setFont(themedFont(10));
    for (QPushButton *button : {ui->pushButton_SubmitSleepTime, ui->pushButton_Restore, ui->pushButton_keyboardProperties})
        button->setFont(themedFont(11));
}
