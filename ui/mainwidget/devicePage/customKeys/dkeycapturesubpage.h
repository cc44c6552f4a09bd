#pragma once

#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionsubpage.h"

#include <QMap>

class DKeyCapturePopup;
class DPressModeSelector;
class QLabel;
class QLineEdit;

// A function page whose keys are captured: a heading, a line edit that opens the on-screen keyboard
// pop-up (and with it the capture of the real keyboard), and the press-mode selector.
class DKeyCaptureSubPage : public DKeyFunctionSubPage
{
    Q_OBJECT
public:
    struct FormNames
    {
        const char *page;
        const char *title;
        const char *editFrame;
        const char *edit;
    };

    void applyTheme() override;
    void loadKeyFunction() override;
    // Heavy-press functions are not offered: the selector stays hidden whatever the host asks.
    void setPressModeSelectorVisible(bool visible);

    QLineEdit *captureEdit() const { return m_edit; }
    DKeyCapturePopup *capturePopup() const { return m_capture; }

public slots:
    // Chooses the store of the press mode and shows the key's stored function from it.
    virtual void onCurIndexChanged_ModeSel(int selIndex) = 0;
    virtual void onSoftKeyboardClicked_VirtualKB(int keyDec) = 0;

protected:
    // inputMode 0 picks single keys, 1 builds combinations.
    DKeyCaptureSubPage(int operateType, int inputMode, const FormNames &names, QWidget *parent);
    void retranslateCommon(const QString &title, const QString &placeholder);
    // Shows a text in the edit, which holds no more than it shows.
    void showText(const QString &text);

    DPressModeSelector *m_selector = nullptr;
    QLabel *m_title = nullptr;
    QLineEdit *m_edit = nullptr;
    DKeyCapturePopup *m_capture = nullptr;
    QMap<int, QString> m_decKeyNameMap;
    bool m_pressModeSelectorVisible = true;
    bool m_recordFound = false;
};
