/*
 * A row widget for one saved lighting scheme, used by the lighting page's custom list. The row
 * keeps its own copies of the scheme's index, name, status and flag index, and the getters read
 * those fields rather than the child widgets. The page reads the flag index, index and name from
 * its selected row when it announces the custom effect.
 */
#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// One row of the custom light list: the "in use" check box and the scheme's name. A press reports the
// row, a double click opens the name for editing, and Save renames the scheme in the profile store.
class DCustomLightListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomLightListItem(QWidget *parent = nullptr);

    void setItemData(QString index, QString name, QString status, int usingFlagIndex);
    void applyTheme();
    void setItemSelected(bool selected);
    void setUsingChecked(bool checked);
    void setUsingStatus(QString status);
    void setUsingFlagIndex(int index);

    // Returned by value, so a caller's copy stays valid after the row is refilled or deleted.
    QString getCustomLightIndex() const { return m_index; }
    QString getCustomLightName() const { return m_name; }
    QString getUsingStatus() const { return m_usingStatus; }
    int getUsingFlagIndex() const { return m_usingFlagIndex; }
    bool isItemSelected() const { return m_selected; }
    bool isEditingName() const;

signals:
    void sigCustomLightItemMouseClicked(QString, QString);
    void sigModifyCustomLightItemNameIsEmpty();
    void sigModifyCustomLightItemNameSuccess();
    void sigModifyCustomLightItemNameFailed();
    void sigCustomLightUsingStatus(bool);

private slots:
    // These names follow Qt's on_object_signal pattern; where connectSlotsByName makes the
    // connection, renaming the slot or the child's object name breaks it silently.
    void on_checkBox_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void setupUi();
    void retranslateUi();

    QFrame *frame_5 = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_Default = nullptr;
    QCheckBox *checkBox = nullptr;
    QLabel *label_CustomItemName = nullptr;
    QPushButton *pushButton_CustomOperate = nullptr;
    QWidget *page_ModifyName = nullptr;
    QLineEdit *lineEdit_CustomItemName = nullptr;
    QPushButton *pushButton_Save = nullptr;
    QPushButton *pushButton_Cancel = nullptr;

    bool m_selected = false;
    // The index is text, so an unset row reports the string "-1", while m_usingFlagIndex reports
    // the number -1.
    QString m_index = QStringLiteral("-1");
    QString m_name;
    QString m_usingStatus;
    int m_usingFlagIndex = -1;
    QString m_selectedBackground = QStringLiteral("42,42,65");
    QString m_hoverBackground = QStringLiteral("37,37,60");
    QString m_normalBackground;
    QString m_textColor;
    QString m_selectedTextColor;
    QString m_fontName;
};
