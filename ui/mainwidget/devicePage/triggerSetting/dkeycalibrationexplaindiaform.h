#pragma once

#include <QCoreApplication>

class QFrame;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

// The widget tree of the explanation panel, built in code: five pages of which each explanation type
// shows one.
class DKeyCalibrationExplainDiaForm
{
    // The form's texts belong to the page it builds, as a designer form's do.
    Q_DECLARE_TR_FUNCTIONS(DKeyCalibrationExplainDia)

public:
    void setupUi(QWidget *panel);
    void retranslateUi(QWidget *panel);

    QVBoxLayout *verticalLayout = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_1 = nullptr;
    QFrame *frame = nullptr;
    QLabel *label_1 = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_5 = nullptr;
    QWidget *page_2 = nullptr;
    QLabel *label_6 = nullptr;
    QWidget *page_3 = nullptr;
    QLabel *label_7 = nullptr;
    QWidget *page_4 = nullptr;
    QLabel *label_8 = nullptr;
    QWidget *page_5 = nullptr;
    QLabel *label_9 = nullptr;
};
