#pragma once

#include "ui/mainwidget/devicePage/customKeys/dkeycapturesubpage.h"

// The "Remap Key" function: the key sends another key. The target is pressed on the real keyboard or
// clicked on the on-screen keyboard while the pop-up is open, and stored at once.
class DChangeKeyPage : public DKeyCaptureSubPage
{
    Q_OBJECT
public:
    explicit DChangeKeyPage(QWidget *parent = nullptr);

    void retranslate() override;
    // A target key from the host's key capture or the on-screen keyboard.
    void setTargetKey(int keyCode);

    QLineEdit *targetEdit() const { return captureEdit(); }

public slots:
    void onCurIndexChanged_ModeSel(int selIndex) override;
    void onSoftKeyboardClicked_VirtualKB(int keyDec) override;

private:
    void saveKeyFunction();

    int m_targetKeyCode = -1;
};
