#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

// Escape in a window of the program that has its own close button (×) does what that button does. A dialog's
// own handling of Escape would reject it: it would go without the × telling its opener, and what the opener
// put beneath it (a dim overlay, a recording hook) would stay. Escape reaches the window only when none of
// its controls took it (an open rename or key capture keeps its own Escape); a disabled × makes Escape do
// nothing, as a click on it would.
class DEscapeCloses : public QObject
{
    Q_OBJECT
public:
    // Watches `window` for as long as it lives.
    static void install(QWidget *window, QAbstractButton *closeButton);
    // Escape that never reached `window` as a key (a hook withholding every key took it) does there what
    // Escape does.
    static void deliver(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DEscapeCloses(QWidget *window, QAbstractButton *closeButton);

    QWidget *m_window;
    QPointer<QAbstractButton> m_closeButton;
};
