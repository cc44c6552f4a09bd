#include "ui/widgets/dthemedmessagebox.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"

void DThemedMessageBox::applyTheme(QMessageBox *box)
{
    // The box is a window of its own: its surfaces are opaque, and its own rules outweigh inherited ones.
    const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
    box->setStyleSheet(
        QStringLiteral(
            "QMessageBox{background-color:%1;}"
            "QMessageBox QLabel{color:%2;background:transparent;font-size:10pt;}"
            "QMessageBox QPushButton{background-color:%3;color:%2;border:2px solid %4;border-radius:6px;"
            "min-width:70px;padding:4px 12px;}"
            "QMessageBox QPushButton:hover,QMessageBox QPushButton:focus{border:2px solid %5;}"
            "QMessageBox QPushButton:pressed{color:%5;}")
            .arg(DThemeColor::opaqueCss(c.AllBgColor), DThemeColor::opaqueCss(c.TextDefaultColor),
                 DThemeColor::opaqueCss(c.SettingsControlDefaultColor),
                 DThemeColor::opaqueCss(c.SettingsControlBorderColor),
                 DThemeColor::opaqueCss(c.TextCheckedColor)));
}

QMessageBox::StandardButton DThemedMessageBox::question(QWidget *parent, const QString &title,
                                                        const QString &text,
                                                        QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton)
{
    return ask(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton DThemedMessageBox::warning(QWidget *parent, const QString &title,
                                                       const QString &text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton)
{
    return ask(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton DThemedMessageBox::ask(QMessageBox::Icon icon, QWidget *parent,
                                                   const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    applyTheme(&box);
    box.exec();
    return box.standardButton(box.clickedButton());
}
