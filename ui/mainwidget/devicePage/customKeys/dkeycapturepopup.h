#pragma once

#include <QObject>

class ArrowWidget;
class DVirtualKeyboardTool;
class QLineEdit;

// The on-screen keyboard pop-up of the remap and combination pages. A click into the page's line edit
// opens it above the edit; while it is open the page captures the real keyboard too. It closes when the
// user turns to something else.
class DKeyCapturePopup : public QObject
{
    Q_OBJECT
public:
    // inputMode 0 picks single keys, 1 holds the modifiers clicked while a combination is built.
    DKeyCapturePopup(int inputMode, QLineEdit *edit, QWidget *page);

    DVirtualKeyboardTool *keyboard() const { return m_keyboard; }
    ArrowWidget *popup() const { return m_popup; }
    bool isShown() const { return m_shown; }
    void retranslate();
    void applyTheme();

signals:
    void sigOpened();
    void sigClosed();
    void sigKeyClicked(int keyDec);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open();
    void showPopup();
    void onPopupHidden();

    int m_inputMode;
    QLineEdit *m_edit;
    ArrowWidget *m_popup = nullptr;
    DVirtualKeyboardTool *m_keyboard = nullptr;
    bool m_shown = false;
};
