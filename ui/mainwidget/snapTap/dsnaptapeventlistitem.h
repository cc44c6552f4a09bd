#pragma once

#include "tovrelxml.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

// One row of the SnapTap pair list: the row's position, the two key captions and the mode. The row only
// reports what the user does with it; the dialog does all storing.
class DSnapTapEventListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DSnapTapEventListItem(int rowNumber, QWidget *parent = nullptr);

    void setSnapTapInfo(snapTapNodeInfo info);
    void setItemSelected(bool selected);

    // Read by the dialog's tests and screenshots.
    QComboBox *modeBox() const { return comboBox_ModeSel; }
    QLabel *nameLabel() const { return label_Name; }
    QLabel *key1Label() const { return label_Key01; }
    QLabel *key2Label() const { return label_Key02; }
    QPushButton *deleteButton() const { return pushButton_DeleteEvent; }

signals:
    void sigDeleteSnapTapEventItem(int bindingIndex);
    void sigSnapTapEventItemClick(int bindingIndex);
    void sigSnapTapEventItemChangModle(int bindingIndex, int modeIndex);

public slots:
    void on_pushButton_DeleteEvent_clicked();
    void onComboxActivated(int index);
    void on_pushButton_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupUi();
    void applyThemeStyle();
    void fillModeBox();

    int m_rowNumber = -1;
    snapTapNodeInfo m_nodeInfo{};

    QFrame *frame_BgABC01 = nullptr;
    QFrame *frame_Left = nullptr;
    QFrame *frame_Center = nullptr;
    QFrame *frame_Right = nullptr;
    QLabel *label_Name = nullptr;
    QLabel *label_Key01 = nullptr;
    QLabel *label_Key02 = nullptr;
    QPushButton *pushButton = nullptr;
    QPushButton *pushButton_DeleteEvent = nullptr;
    QComboBox *comboBox_ModeSel = nullptr;
};
