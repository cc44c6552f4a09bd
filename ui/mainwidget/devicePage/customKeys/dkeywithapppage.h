#pragma once

#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionsubpage.h"

#include <QFileInfo>
#include <functional>

class QLabel;
class QPushButton;
class QTextEdit;

// The "Launch Application" function: the user picks an executable file and the key starts it. Linux has
// no executable file suffix, so the chooser lists files with the execute bit, and only an existing
// executable file is stored.
class DKeyWithAppPage : public DKeyFunctionSubPage
{
    Q_OBJECT
public:
    // Returns the chosen path, empty when the user cancelled.
    using FileChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &folder)>;

    explicit DKeyWithAppPage(QWidget *parent = nullptr);

    void retranslate() override;
    void applyTheme() override;
    void loadKeyFunction() override;

    // Replaces the file dialog (tests); without one the dialog asks.
    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    QTextEdit *pathEdit() const { return m_path; }
    static bool isExecutableFile(const QFileInfo &info);

private slots:
    void on_pushButton_selectAppPath_clicked();

private:
    void chooseWithDialog();
    void takeChosen(const QString &chosen);
    void saveKeyFunction();

    QLabel *m_title = nullptr;
    QTextEdit *m_path = nullptr;
    QPushButton *m_select = nullptr;
    QString m_appPath;
    QFileInfo m_appFileInfo;
    FileChooser m_chooser;
};
