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
    , m_chooser(&DKeyWithAppPage::chooseWithDialog)
{
    setObjectName(QStringLiteral("DKeyWithAppPage"));
    auto *outer = makeLayout<QVBoxLayout>(this, 9, 3, 3, 3, 3);
    outer->addItem(verticalSpacer(10));
    QFrame *panel = makePanel(this, "frame_12");
    auto *column = makeLayout<QVBoxLayout>(panel, 6);
    m_title = make<QLabel>(panel, "label_10");
    m_path = make<QTextEdit>(panel, "textEdit_appPath");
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
    takeKeyFromHub();
    m_path->clear();
    keyOperateInfo record;
    if (readOwnRecord(&record))
        m_path->setPlainText(KEY_FIELD_TEXT(record, value));
}

bool DKeyWithAppPage::isExecutableFile(const QFileInfo &info)
{
    return info.exists() && info.isFile() && info.isExecutable() && info.isAbsolute();
}

QString DKeyWithAppPage::chooseWithDialog(QWidget *parent, const QString &caption, const QString &folder)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Only Qt's own dialog can list by permission: executables and the folders that lead to them.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
    DFileDialogs::applyTheme(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    const QString chosen = m_chooser(this, tr("Select App"), DFileDialogs::startFolder());
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    if (!isExecutableFile(info)) {
        qWarning() << "[CustomKeys] Launch Application refused, not an executable file:" << chosen;
        emit sigCustomKeyInfoSaveFailed(operateType(), NotAnApplication);
        return;
    }
    m_appPath = info.absoluteFilePath();
    m_appFileInfo = info;
    saveKeyFunction();
}

void DKeyWithAppPage::saveKeyFunction()
{
    m_appFileInfo.refresh();
    if (!isExecutableFile(m_appFileInfo)) {
        qWarning() << "[CustomKeys] Launch Application refused, the file is gone:" << m_appPath;
        emit sigCustomKeyInfoSaveFailed(operateType(), NotAnApplication);
        return;
    }
    if (saveRecord("1", "1", m_appPath.toUtf8()))
        m_path->setPlainText(QDir::toNativeSeparators(m_appPath));
}
