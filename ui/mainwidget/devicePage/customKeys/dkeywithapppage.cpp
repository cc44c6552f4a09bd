/*
 * Lets the user pick an application and stores its absolute path as the key's value. The button
 * asks m_chooser if one is set, which answers at once, or else opens a dialog that answers later
 * through a callback. Both ways lead to takeChosen(), which checks the file and leaves it in
 * m_appPath and m_appFileInfo for saveKeyFunction(). The file is checked again there, and a
 * refusal at either point emits NotAnApplication and leaves the stored record as it was.
 */
#include "ui/mainwidget/devicePage/customKeys/dkeywithapppage.h"

#include "ui/mainwidget/devicePage/customKeys/customkeysformkit.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"
#include "ui/widgets/dfiledialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtDebug>

using namespace customkeysform;

DKeyWithAppPage::DKeyWithAppPage(QWidget *parent)
    : DKeyFunctionSubPage(8, parent)
{
    setObjectName(QStringLiteral("DKeyWithAppPage"));
    auto *outer = makeLayout<QVBoxLayout>(this, 9, 3, 3, 3, 3);
    outer->addItem(verticalSpacer(10));
    QFrame *panel = makePanel(this, "frame_12");
    auto *column = makeLayout<QVBoxLayout>(panel, 6);
    m_title = make<QLabel>(panel, "label_10");
    m_path = make<QTextEdit>(panel, "textEdit_appPath");
    // The path comes from the chooser alone, so text that skipped the file checks cannot be
    // entered here.
    m_path->setReadOnly(true);
    m_path->setMaximumHeight(60);
    column->addWidget(m_title);
    column->addWidget(m_path);
    QFrame *buttons = make<QFrame>(panel, "frame");
    auto *row = makeLayout<QHBoxLayout>(buttons, 6, -1, 3, -1, 0);
    m_select = make<QPushButton>(buttons, "pushButton_selectAppPath");
    m_select->setMinimumSize(250, 30);
    row->addItem(horizontalSpacer());
    row->addWidget(m_select);
    row->addItem(horizontalSpacer());
    column->addWidget(buttons);
    outer->addWidget(panel);
    outer->addItem(verticalSpacer(10));
    connect(m_select, &QPushButton::clicked, this, &DKeyWithAppPage::on_pushButton_selectAppPath_clicked);
    retranslate();
}

void DKeyWithAppPage::retranslate()
{
    m_title->setText(tr("Select App"));
    m_path->setPlaceholderText(tr("Please select the path where your app is located"));
    m_select->setText(tr("Select application"));
}

void DKeyWithAppPage::applyTheme()
{
    subpagestyle::applyTitleLabel(m_title);
    subpagestyle::applyPushButtonRule(m_select);
    m_path->setStyleSheet(subpagestyle::textEditRule());
}

void DKeyWithAppPage::loadKeyFunction()
{
    // Must come before readOwnRecord(), which reads with the key, profile and path taken here.
    takeKeyFromHub();
    // Without this, a key that has no application would go on showing the path of the key before
    // it.
    m_path->clear();
    keyOperateInfo record;
    if (readOwnRecord(&record))
        m_path->setPlainText(KEY_FIELD_TEXT(record, value));
}

bool DKeyWithAppPage::isExecutableFile(const QFileInfo &info)
{
    // isFile() is needed besides isExecutable(), because folders can carry the execute permission
    // too. A relative path such as "tools/app" is refused, since its meaning depends on the
    // working directory.
    return info.exists() && info.isFile() && info.isExecutable() && info.isAbsolute();
}

void DKeyWithAppPage::chooseWithDialog()
{
    auto *dialog = new QFileDialog(this, tr("Select App"), DFileDialogs::startFolder());
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Only Qt's own dialog can list by permission: executables and the folders that lead to them.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
    // The application is for the key and profile the dialog was opened for: shown for another meanwhile, the
    // page stores it for none.
    const int key = m_keyCode;
    const int profile = m_profileIndex;
    const QByteArray file = m_xmlProfilePath;
    DFileDialogs::open(dialog, [this, key, profile, file](const QString &chosen) {
        // All three are compared because any of them can change alone: opened for key 4 in profile
        // 1, the dialog's answer is dropped if the page has since loaded key 4 in profile 2.
        if (m_keyCode != key || m_profileIndex != profile || m_xmlProfilePath != file) {
            qWarning() << "[CustomKeys] Launch Application chosen for key" << key << "in profile" << profile
                       << "after the page moved on; nothing is stored";
            return;
        }
        takeChosen(chosen);
    });
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    if (m_chooser)
        takeChosen(m_chooser(this, tr("Select App"), DFileDialogs::startFolder()));
    else
        chooseWithDialog();
}

void DKeyWithAppPage::takeChosen(const QString &chosen)
{
    // An empty answer means nothing was chosen, so it ends quietly without a failure signal.
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    if (!isExecutableFile(info)) {
        qWarning() << "[CustomKeys] Launch Application refused, not an executable file:" << chosen;
        emit sigCustomKeyInfoSaveFailed(operateType(), NotAnApplication);
        return;
    }
    // Set only after the check, so a refused choice leaves the previously accepted one in place.
    m_appPath = info.absoluteFilePath();
    m_appFileInfo = info;
    saveKeyFunction();
}

void DKeyWithAppPage::saveKeyFunction()
{
    // QFileInfo caches what it read, so without the refresh the second check could repeat the
    // earlier answer for a file deleted in between.
    m_appFileInfo.refresh();
    if (!isExecutableFile(m_appFileInfo)) {
        qWarning() << "[CustomKeys] Launch Application refused, the file is gone:" << m_appPath;
        emit sigCustomKeyInfoSaveFailed(operateType(), NotAnApplication);
        return;
    }
    // The store gets the path with Qt's forward slashes, while the page shows the platform's
    // separators. On failure the text is left alone, because saveRecord has already had the page
    // reloaded from the store.
    if (saveRecord("1", "1", m_appPath.toUtf8()))
        m_path->setPlainText(QDir::toNativeSeparators(m_appPath));
}
