#pragma once

#include <QObject>

class QWidget;
class QWindow;

// Keeps the keyboard on the dialog that blocks the window beneath it. Two dialogs that are modal to one
// window (the settings, then the firmware or update dialog it opens) confuse Qt 5's X11 focus relay: when the
// first dialog loses the focus to the second, Qt hands the focus to the window both block and then keeps it
// there, so Escape and every key went to a window that takes no input. Whenever the focus lands on a window
// of the watched tree that a modal dialog blocks, it goes back to that dialog.
class DModalFocusKeeper : public QObject
{
    Q_OBJECT
public:
    explicit DModalFocusKeeper(QWidget *root);

private:
    void onFocusWindowChanged(QWindow *window);
    void restoreFocus();
    bool isInTree(const QWidget *window) const;
    static bool isUnder(const QWidget *window, const QWidget *dialog);

    QWidget *m_root;
};
