#pragma once

#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionsubpage.h"

#include <QMap>

class DKeyCapturePopup;
class DPressModeSelector;
class QLabel;
class QLineEdit;

// The "Remap Key" function: the key sends another key. The target is pressed on the real keyboard or
// clicked on the on-screen keyboard while the pop-up is open, and stored at once.
class DChangeKeyPage : public DKeyFunctionSubPage
{
    Q_OBJECT
public:
    explicit DChangeKeyPage(QWidget *parent = nullptr);

    void retranslate() override;
    void applyTheme() override;
    void loadKeyFunction() override;
    void setPressModeSelectorVisible(bool visible);
    // A target key from the host's key capture or the on-screen keyboard.
    void setTargetKey(int keyCode);

    QLineEdit *targetEdit() const { return m_edit; }
    DKeyCapturePopup *capturePopup() const { return m_capture; }

public slots:
    void onCurIndexChanged_ModeSel(int selIndex);
    void onSoftKeyboardClicked_VirtualKB(int keyDec);

private:
    void saveKeyFunction();

    DPressModeSelector *m_selector = nullptr;
    QLabel *m_title = nullptr;
    QLineEdit *m_edit = nullptr;
    DKeyCapturePopup *m_capture = nullptr;
    int m_targetKeyCode = -1;
    QMap<int, QString> m_decKeyNameMap;
    bool m_pressModeSelectorVisible = true;
    bool m_recordFound = false;
};
