#pragma once

#include <QLineEdit>

// The text field of a trigger value stepper: it accepts a typed distance in millimetres only when it is
// complete, inside the range and a whole number of travel steps. The user's own decimal separator is
// accepted beside the point; texts handed on always carry a point.
class MyLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit MyLineEdit(QWidget *parent = nullptr);

    void setRange(int maxNum, int sensitivityEveryNum, int decimals, int dealNum);
    void setAllowZero(bool allow);

    // A text with the locale's separator (or a point) as a text with a point.
    static QString normalised(const QString &text);
    // A value with `decimals` fixed decimals and the locale's separator, as the field shows it.
    static QString display(double millimetres, int decimals);
    // A text with a point read as a number; 0 when it is none.
    static double valueOf(const QString &text);

signals:
    void sigBackLineditData(QString text, int dealNum, int sensitivityEveryNum);

public slots:
    void slotClearEdit(QString text);

private:
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    int m_sensitivityEveryNum = 0;
    int m_dealNum = 1;
    double m_stepMm = 0.01;
    bool m_allowZero = false;
};
