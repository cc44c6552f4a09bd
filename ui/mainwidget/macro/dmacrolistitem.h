#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class ArrowWidget;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// One row of the macro list: the macro's name, a menu (export, delete, rename) and renaming in place.
// Renaming is the only store write a row makes.
class DMacroListItem : public QWidget
{
    Q_OBJECT

public:
    explicit DMacroListItem(QWidget *parent = nullptr);

    void setXmlPath(const char *path);
    void setMacroInfo(QString index, QString name);
    void setSelected(bool selected);

    QString macroIndex() const { return m_macroIndex; }
    QString macroName() const { return m_macroName; }

    QStackedWidget *stackedWidget = nullptr;
    QLabel *label_MacroName = nullptr;
    QPushButton *pushButton_MacroOperate = nullptr;
    QLineEdit *lineEdit_MacroName = nullptr;
    QPushButton *pushButton_Save = nullptr;
    QPushButton *pushButton_Cancel = nullptr;

signals:
    void sigMacroItemMouseClicked(QString, QString);
    void sigModifyMacroItemNameIsEmpty();
    void sigModifyMacroItemNameSuccess();
    // Sent right after the store could not keep the new name; the editor stays open with it.
    void sigModifyMacroItemNameFailed();
    void sigExportMacroChildList(QString, QString);
    void sigDeleteMacro(QString, QString);

private slots:
    void onCloseMenuWidow();
    void onMacroExport();
    void onMacroDelete();
    void onMacroModifyNanme();
    void on_pushButton_MacroOperate_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void buildForm();

    char m_xmlPath[256] = {};
    QString m_macroName;
    QString m_macroIndex = QStringLiteral("-1");
    QPointer<ArrowWidget> m_popup;
    QString m_borderColor, m_selectedColor, m_hoverColor;
    QFrame *frame_5 = nullptr;
};
