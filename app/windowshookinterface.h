#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class QWidget;
struct HostKeyEvent;
struct HostMouseEvent;

// The program's system-wide keyboard and mouse watch, started by the key-assignment page in the mode each
// feature needs:
//
//   1  macro recording: keys and mouse buttons go to the data hub's macro relays; keys are withheld
//   2  key capture for the remap page             } keys go to sigKeyboardRecviveStreamEX_Key and are
//   3  key capture for the key-combination page   } withheld from other applications
//   5  key-press lighting: keys go to sigKeyboardRecviveStreamEX_Key and reach other applications
//
// One watch exists per process, whatever the number of objects: the newest object receives its events.
// A held key is reported once, auto-repeats are not reported. Events arrive on the GUI thread.
//
// Withheld keys reach no other application (the X server hands them to us alone); the lock keys still
// toggle their state and a held Ctrl still applies to mouse clicks. A capture given its field takes a key
// only when the field's window has the input focus as the key comes: a key typed after the user turned to
// another window reaches that window whole and is not reported. Auto-repeats of a withheld key are
// withheld as well, and so is its release after the watch stopped (the Escape that ends a recording); the
// keys typed after it reach applications, even while the watch's receiver is still busy with the stop.
// When another program holds the keyboard the capture waits for it, reports nothing meanwhile, and says
// so with sigKeyboardWaiting.
//
// A capture that withholds keys lets the keyboard go once the user has neither typed a key nor clicked in
// the capture's windows for the bound of the user configuration (DCaptureBound), so that a screen locker
// can always take it; it says so with sigCaptureIdle, and a click in its windows takes the keyboard again.
// Only a click does: a capture that ends while it does not listen (its field lost the focus, its window
// was left) and starts again for the same window before the user clicked there starts without the
// keyboard as well, however the focus came back (a locker unlocked, the window manager, Alt+Tab).
class WindowsHookInterface : public QObject
{
    Q_OBJECT

public:
    explicit WindowsHookInterface(QObject *parent = nullptr);
    // Stops the watch when this object is the one receiving its events.
    ~WindowsHookInterface() override;

    // Stores the mode, forgets which keys are down and starts the watch. False when the desktop cannot be
    // watched (no X display, for one); the reason is logged. Callers stop the hook first.
    bool startHook(int mode);
    // The same for a capture that takes keys only while `field`'s window has the input focus. It starts
    // not listening (isCaptureIdle()) when the last capture of that window ended so and no click came
    // in it since.
    bool startHook(int mode, QWidget *field);
    // Stops the watch and lets go of the keyboard (of a withheld key still down, once it is up); always
    // true.
    bool stopHook();
    bool installHooks();
    bool removeHooks();

    int mode() const;
    // The capture runs but another program holds the keyboard: no key is taken until it lets go.
    bool isWaitingForKeyboard() const;
    // The watch holds the keyboard now (a capture whose window has the focus, or one letting go of a key).
    bool isHoldingKeyboard() const;
    // The capture runs but let the keyboard go at its bound: no key is taken until a click in its windows.
    bool isCaptureIdle() const;
    // The time of the key or mouse event being delivered to a receiver right now, in milliseconds of the
    // display server's clock (0 when unknown): when the key moved, not when it reached us.
    static quint32 eventTime();

    // Routes a key event by mode: keyCode is the virtual-key code, scCode the scan code, flag 1 for a press
    // and 0 for a release, hookFlag the low-level flag word (bit 0 extended key, bit 5 Alt held, bit 7
    // release).
    void dispatchKeyEvent(int keyCode, int scCode, int flag, int hookFlag);
    // Routes a mouse event by mode: wParam is the mouse message, lParam points to a HostMouseEvent that is
    // valid only during the call.
    void dispatchMouseEvent(int nCode, quintptr wParam, qintptr lParam);

signals:
    void sigKeyboardRecviveStreamEX_Key(int keyCode, int scCode, int flag, int hookFlag);
    // The running capture's keyboard was taken by another program (true), or was free again and taken
    // (false). Not emitted from inside startHook; isWaitingForKeyboard() tells the state after it.
    void sigKeyboardWaiting(bool waiting);
    // The running capture let the keyboard go at its bound (true), or a click took it again (false).
    void sigCaptureIdle(bool idle);
    // Keys typed for another window while a withheld key was held were more than are kept for it: `count`
    // of them were lost (the watch may have stopped already).
    void sigKeysDropped(int count);
    // Kept for receivers written against them; never emitted.
    void sigKeyboardRecviveStream(int nCode, quintptr wParam, qintptr lParam);
    void sigKeyboardRecviveStreamEX(int keyCode, int scCode, int flag, int hookFlag);
    void sigMouseRecviveStream(int nCode, quintptr wParam, qintptr lParam);

protected:
    // While a capture withholds keys: a click in its windows is the user's, which starts its bound over
    // (or takes the keyboard again after it).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onUserClicked();
    void rememberHowCaptureEnds();
    bool endedIdle(const QWidget *window) const;
    static void keyboardHookProc(const HostKeyEvent &event);
    static void mouseHookProc(const HostMouseEvent &event);
    static void keyboardWaitProc(bool waiting);
    static void captureIdleProc(bool idle);
    static void keysDroppedProc(int count);

    int m_mode = 999;
    QVector<quintptr> m_keysForWindows;
    // The window of the field the capture was started for; null: every window of the program.
    QPointer<QWidget> m_captureWindow;
    // The windows whose capture ended without listening, each until a click in it: a capture started for
    // one again does not listen either.
    QVector<QPointer<QWidget>> m_idleWindows;
    bool m_clickPending = false;
};
