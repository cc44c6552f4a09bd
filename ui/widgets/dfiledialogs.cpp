/*
 * Builds file dialogs, colours them and hands the chosen path to a callback. existingDirectory()
 * and openFileName() only configure a new dialog; both end in open(), which settles its lifetime,
 * applies the theme, connects the result and shows it without blocking. The colours are read when
 * applyTheme() runs, so a dialog already open keeps its own until that is called again.
 */
#include "ui/widgets/dfiledialogs.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

QString DFileDialogs::startFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The empty path is ruled out first because QDir takes it for the working directory, which
    // would pass the test for existence.
    return !desktop.isEmpty() && QDir(desktop).exists() ? desktop : QDir::homePath();
}

void DFileDialogs::existingDirectory(QWidget *parent, const QString &caption, const QString &folder, Chosen chosen)
{
    auto *dialog = new QFileDialog(parent, caption, folder);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    open(dialog, std::move(chosen));
}

void DFileDialogs::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                const QString &filter, Chosen chosen)
{
    auto *dialog = new QFileDialog(parent, caption, folder, filter);
    dialog->setFileMode(QFileDialog::ExistingFile);
    open(dialog, std::move(chosen));
}

void DFileDialogs::open(QFileDialog *dialog, Chosen chosen)
{
    // Closing deletes the dialog through the event loop, not on the spot, so the finished handler
    // below can still read its selection.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    applyTheme(dialog);
    // The dialog is the receiver: deleted with its parent, it chooses nothing.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, chosen = std::move(chosen)](int result) {
        // Cancelling, or accepting with nothing selected, passes on an empty path; where a
        // caller's dialog allows several files, only the first is passed on.
        const QStringList files = dialog->selectedFiles();
        if (chosen)
            chosen(result == QDialog::Accepted && !files.isEmpty() ? files.constFirst() : QString());
    });
    dialog->open();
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
    // The placeholders follow the order of arg(): %1 window, %2 field, %3 text, %4 accent, %5
    // border. Selected text is drawn in the window colour on the accent, and disabled buttons
    // borrow the border colour for their text.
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
