#pragma once

#include "tovrelxml.h"

#include <QMap>
#include <QWidget>

class ElidingLabel;
class QFrame;
class QLabel;
class QPushButton;

// One row of the advanced-key list: the key's name and the display texts of the key fields its type
// uses, and a delete button. A click selects the key; the row itself writes nothing.
class DSeniorKeyEventListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DSeniorKeyEventListItem(QWidget *parent = nullptr);

    void setKeyNameMap(QMap<int, QString> keyNames);
    void setSeniorKeyInfo(seniorKeyInfoItem record);
    void setSelected(bool selected);
    QString keyText(const QString &keyField) const;

    seniorKeyInfoItem seniorKeyInfo() const { return m_record; }
    // Read by tests.
    QLabel *typeLabel() const { return label_Type; }
    ElidingLabel *keyLabel(int index) const { return index >= 0 && index < 4 ? m_keyLabels[index] : nullptr; }
    QPushButton *deleteButton() const { return pushButton_DeleteEvent; }

signals:
    void sigDeleteSeniorKeyEventItem(int keyType, int bindingIndex);
    void sigSeniorKeyEventItemClick(int bindingIndex);

private slots:
    void on_pushButton_DeleteEvent_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void setupUi();
    QString keyLabelStyle() const;

    QFrame *frame_BgABC01 = nullptr;
    QFrame *frame_Left = nullptr;
    QFrame *frame_Center = nullptr;
    QFrame *frame_Right = nullptr;
    QLabel *label_Type = nullptr;
    ElidingLabel *m_keyLabels[4] = {};
    QPushButton *pushButton_DeleteEvent = nullptr;
    QMap<int, QString> m_keyNames;
    seniorKeyInfoItem m_record{};
};
