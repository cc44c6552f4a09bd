#pragma once

#include <QObject>
#include <QPointer>

class DFocusRing;
class QRect;
class QWidget;

// A ring around the control that holds the keyboard focus, in every window of the program, once the user
// moves with the keyboard (Tab, Shift+Tab, the arrows in a group, a shortcut): the pages' own style sheets give most controls no
// focus look of their own, or a faint one. Drawn over the window, it moves nothing; its colour is the
// theme's accent moved until it reads on what lies around the control. A mouse click puts it away until
// the keyboard moves the focus again; a page, sub-page or dialog a click opened, and the focus a hidden
// control hands on, show none.
class DFocusMark : public QObject
{
    Q_OBJECT
public:
    // Watches the whole application while `owner` lives.
    explicit DFocusMark(QObject *owner);

    // The control ringed now (none while no ring shows).
    QWidget *marked() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void markFocus();
    void unmark();
    void place();
    static QRect shownArea(QWidget *control, QWidget *window);
    static QColor ringColourFor(QWidget *window, const QRect &ring);

    QPointer<QWidget> m_target;
    // One ring, in the window of the control it marks; it goes with that window.
    QPointer<DFocusRing> m_ring;
    bool m_keyboardInUse = false;
    // A key that moves the focus is pressed and not yet released.
    bool m_navigationKeyDown = false;
};
