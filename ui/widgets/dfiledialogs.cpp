#include "ui/widgets/dfiledialogs.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

QString DFileDialogs::startFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return !desktop.isEmpty() && QDir(desktop).exists() ? desktop : QDir::homePath();
}

QString DFileDialogs::existingDirectory(QWidget *parent, const QString &caption, const QString &folder)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    return run(&dialog);
}

QString DFileDialogs::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(&dialog);
}

QString DFileDialogs::run(QFileDialog *dialog)
{
    applyTheme(dialog);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

void DFileDialogs::applyTheme(QFileDialog *dialog)
{
    // A widget's own rules win over those it inherits, so every kind of control the dialog holds is
    // named here; the surfaces are opaque because the dialog is a window of its own.
    const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
    const QString window = DThemeColor::opaqueCss(c.AllBgColor);
    const QString field = DThemeColor::opaqueCss(c.SettingsControlDefaultColor);
    const QString text = DThemeColor::opaqueCss(c.TextDefaultColor);
    const QString accent = DThemeColor::opaqueCss(c.TextCheckedColor);
    const QString border = DThemeColor::opaqueCss(c.SettingsControlBorderColor);
    dialog->setStyleSheet(
        QStringLiteral(
            "QFileDialog,QFileDialog QWidget{background-color:%1;color:%3;}"
            "QLineEdit,QComboBox,QListView,QTreeView{background-color:%2;color:%3;border:1px solid %5;"
            "selection-background-color:%4;selection-color:%1;}"
            "QLineEdit:focus,QComboBox:focus{border:1px solid %4;}"
            "QComboBox QAbstractItemView{background-color:%2;color:%3;}"
            "QHeaderView::section{background-color:%1;color:%3;border:none;border-right:1px solid %5;"
            "padding:2px 4px;}"
            "QPushButton,QToolButton{background-color:%2;color:%3;border:1px solid %5;border-radius:4px;"
            "padding:3px 12px;}"
            "QPushButton:hover,QToolButton:hover{border:1px solid %4;}"
            "QPushButton:disabled{color:%5;}")
            .arg(window, field, text, accent, border));
}
