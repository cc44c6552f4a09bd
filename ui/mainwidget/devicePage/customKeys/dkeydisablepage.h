#pragma once

#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionsubpage.h"

class QLabel;
class QPushButton;

// The "Disable" function: OK turns the key off, Cancel returns to the default page.
class DKeyDisablePage : public DKeyFunctionSubPage
{
    Q_OBJECT
public:
    explicit DKeyDisablePage(QWidget *parent = nullptr);

    void retranslate() override;
    void applyTheme() override;
    void loadKeyFunction() override;

private:
    QLabel *m_title = nullptr;
    QLabel *m_keyChar = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
