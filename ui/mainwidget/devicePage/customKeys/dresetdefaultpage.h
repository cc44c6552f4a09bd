#pragma once

#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionsubpage.h"

class DPressModeSelector;
class QLabel;
class QPushButton;

// The "Default" function: OK returns the key to what the keyboard does by itself by removing its record.
// The last key of a profile that used a macro takes the profile's copy of that macro with it.
class DResetDefaultPage : public DKeyFunctionSubPage
{
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget *parent = nullptr);

    void retranslate() override;
    void applyTheme() override;
    void loadKeyFunction() override;
    void setPressModeSelectorVisible(bool visible);
    // Forgets the key: the page shows "NULL" until the next load.
    void clearKey();

public slots:
    void onCurIndexChanged_ModeSel(int selIndex);
    void on_pushButton_OK_clicked();

private:
    DPressModeSelector *m_selector = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_keyChar = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_pressModeSelectorVisible = true;
};
