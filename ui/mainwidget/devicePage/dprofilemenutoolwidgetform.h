#pragma once

#include <QCoreApplication>

class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;

// The widget tree of the profile menu, built in code: one framed column of five captions.
class DProfileMenuToolWidgetForm
{
    // The form's texts belong to the page it builds, as a designer form's do.
    Q_DECLARE_TR_FUNCTIONS(DProfileMenuToolWidget)

public:
    void setupUi(QWidget *menu);
    void retranslateUi(QWidget *menu);

    QVBoxLayout *verticalLayout = nullptr;
    QFrame *frame_Normal = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QLabel *label_CreateNew = nullptr;
    QLabel *label_Delete = nullptr;
    QLabel *label_Export = nullptr;
    QLabel *label_Import = nullptr;
    QLabel *label_ModifyNanme = nullptr;
};
