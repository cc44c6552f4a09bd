#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

struct themeColorInfo;

class MyLineEdit;
class QFrame;
class QLabel;
class QPushButton;

// The small numeric entry beside a trigger slider: minus, a distance in millimetres, plus. The keyboard
// counts trigger distances in whole travel steps; the entry shows a step count in millimetres and
// reports every accepted value as a step count.
class DTriggerSettingCustomControl : public QWidget
{
    Q_OBJECT
public:
    explicit DTriggerSettingCustomControl(QWidget *parent = nullptr);

    // Millimetres from one step to maxNum steps, one step being sensitivityEveryNum / dealNum mm.
    void setRange(int maxNum, int sensitivityEveryNum, int decimals, int dealNum);
    void setValue(int posNum);
    // No value is known: the field shows a dash until setValue gives it one; "-" and "+" step from the last
    // value it was given.
    void showUnknown();
    void setAllowZero(bool allow);
    void applyTheme();
    // The colour of a text that is shown but takes no change, in theme `c`: dimmed, and still read.
    static QColor dimmedText(const themeColorInfo &c);

    // The text the field shows, for the page's tests and tools.
    QString text() const;

signals:
    void sigPosNumBack(int posNum);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onButLeftClicked();
    void onButRightClicked();
    void onBackLineditData(QString text, int dealNum, int sensitivityEveryNum);

private:
    // The step count the field shows now (text that is no number reads 0).
    int shownSteps() const;
    void showSteps(int steps);
    // The last accepted text completed to the full form of the field's length.
    QString paddedLastText() const;

    QFrame *bgFrame = nullptr;
    QFrame *bgFrameCent = nullptr;
    QPushButton *letBut = nullptr;
    MyLineEdit *lineEdit = nullptr;
    QLabel *UnitLabel = nullptr;
    QPushButton *rightBut = nullptr;
    QString lastText;
    int valueSteps = 0;
    int maxNum = 0;
    int sensitivityEveryNum = 0;
    int decimals = 1;
    int dealNum = 100;
    bool allowZero = false;
};
