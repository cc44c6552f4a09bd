// Language and theme refresh of the key-assignment page.

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspageform.h"
#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionsubpage.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"
#include "ui/widgets/custombutton.h"

#include <QLabel>
#include <QPushButton>

// The form's texts are written first and the button marks last, so the later steps can replace
// what retranslateUi wrote.
void DCustomKeysPage::retranslate()
{
    // The key box names the chosen key (or none), not a text of the form: a language switch keeps it.
    const QString keyCaption = ui->label_KeyChar->text();
    ui->retranslateUi(this);
    ui->label_KeyChar->setText(keyCaption);
    setPageTexts();
    // Has to follow retranslateUi, because setText on label_Loading clears a movie set on that
    // label before.
    setLoadingMovie();
    for (const Function &entry : qAsConst(m_functions))
        entry.subPage->retranslate();
    // After the reset the button of the current function has to be selected again. An id of -1
    // means that there is no current function, and one without a CustomButton is skipped.
    resetFunctionButtons();
    if (m_currentFunctionId != -1) {
        if (CustomButton *button = functionButton(m_currentFunctionId))
            button->setSelected(true);
    }
}

// Can run again at a theme change: setStyleSheet replaces the whole sheet of a widget, including
// the one from setupUi, so rules do not pile up.
void DCustomKeysPage::applyTheme()
{
    const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
    ui->frame_Bg01->setStyleSheet(QStringLiteral("#frame_Bg01{background:%1;border-radius:0px;}")
                                      .arg(DThemeColor::css(c.DeviceRightBottomBgColor)));
    ui->frame_4->setStyleSheet(
        QStringLiteral("#frame_4{background:%1;border:3px solid %2;border-radius:8px;}")
            .arg(DThemeColor::css(c.DeviceRightBgColor), DThemeColor::css(c.DeviceBorderColor)));
    // The new sheet of frame_Bg01 has no rules for these labels, so each gets its own. A font in a
    // sheet would override setFont; these sheets name none, so the theme font takes effect.
    for (QLabel *label : {ui->label, ui->label_2, ui->label_3}) {
        label->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(DThemeColor::css(c.TextDefaultColor)));
        label->setFont(subpagestyle::themeFont(12));
    }
    // The chosen layer is underlined, not only written in another shade: a shade alone is lost in themes
    // whose accent lies near the page's colour.
    const QString layerFrame = DThemeColor::readableOn(DThemeColor::color(c.TextCheckedColor),
                                                       DThemeColor::color(c.DeviceRightBgColor))
                                   .name();
    for (QPushButton *layer : {ui->pushButton_DefaultLayer, ui->pushButton_FnLayer}) {
        // The unchecked button has the same 3-pixel bottom border, but transparent, so the text
        // does not move when the layer changes; %3 colours the line of the checked one.
        layer->setStyleSheet(
            QStringLiteral("QPushButton{border:none;border-bottom:3px solid transparent;color:%1;}"
                           "QPushButton:!checked{color:%1;}"
                           "QPushButton:hover,QPushButton:pressed,QPushButton:checked{color:%2;}"
                           "QPushButton:checked{border-bottom-color:%3;}")
                .arg(DThemeColor::css(c.TextDefaultColor), DThemeColor::css(c.TextCheckedColor), layerFrame));
        layer->setFont(subpagestyle::themeFont(10));
    }
    ui->label_KeyChar->setStyleSheet(
        QStringLiteral("QLabel{color:%1;border:3px solid %2;border-radius:8px;}")
            .arg(DThemeColor::css(c.TextCheckedColor), DThemeColor::css(c.DeviceBorderColor)));
    ui->label_KeyChar->setFont(subpagestyle::themeFont(12));
    // A button pressed with the mouse is hovered too, and of two equally specific rules the later
    // one wins, so :pressed stays last. Hovering changes the border to %4; pressing changes the
    // text as well.
    ui->pushButton_Download->setStyleSheet(
        QStringLiteral("QPushButton{border-radius:8px;border:2px solid %1;background:%2;color:%3;}"
                       "QPushButton:hover{background:%2;border:2px solid %4;}"
                       "QPushButton:pressed{color:%4;background:%2;border:2px solid %4;}")
            .arg(DThemeColor::css(c.DeviceBorderColor), DThemeColor::css(c.DeviceRightBgColor),
                 DThemeColor::css(c.TextDefaultColor), DThemeColor::css(c.TextCheckedColor)));
    ui->pushButton_Download->setFont(subpagestyle::themeFont(12));
    for (const Function &entry : qAsConst(m_functions))
        entry.subPage->applyTheme();
    const CustomButtonTheme theme = CustomButtonTheme::fromTheme(c);
    for (const Function &entry : qAsConst(m_functions)) {
        // The pointer can be null: the form's Switch Profile and Disable buttons are not
        // CustomButton fields.
        if (entry.button)
            entry.button->setThemeColors(theme);
    }
}
