#pragma once

#include <QObject>

class ArrowWidget;
class DCaptureIdleNote;
class DVirtualKeyboardTool;
class QLineEdit;

// The on-screen keyboard pop-up of the remap and combination pages. A click into the page's line edit
// opens it above the edit; while it is open the page captures the real keyboard too. It closes when the
// user turns to something else. The on-screen keyboard is built when first needed: most sessions never
// open it, and building it took a good share of the program's start. The key tables it would fill are
// the hub's already (the device page fills them from the same layout when it is built).
class DKeyCapturePopup : public QObject
{
    Q_OBJECT
public:
    // inputMode 0 picks single keys, 1 holds the modifiers clicked while a combination is built.
    DKeyCapturePopup(int inputMode, QLineEdit *edit, QWidget *page);

    DVirtualKeyboardTool *keyboard();
    ArrowWidget *popup();
    bool isShown() const { return m_shown; }
    // The capture of the real keyboard listens, or let the keyboard go at its bound: the pop-up says so
    // until a click takes it again.
    void setListening(bool listening);
    // The pop-up's note that the capture does not listen (shown only then).
    DCaptureIdleNote *idleNote();
    void retranslate();
    void applyTheme();

signals:
    void sigOpened();
    void sigClosed();
    void sigKeyClicked(int keyDec);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void open();
    void showPopup();
    void onPopupHidden();

    int m_inputMode;
    QLineEdit *m_edit;
    QWidget *m_page;
    ArrowWidget *m_popup = nullptr;
    DVirtualKeyboardTool *m_keyboard = nullptr;
    DCaptureIdleNote *m_idleNote = nullptr;
    bool m_shown = false;
};
