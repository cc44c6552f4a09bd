#pragma once

#include "platform/input/globalinputsource.h"
#include "platform/input/x11connection.h"
#include "platform/input/x11focustarget.h"
#include "platform/input/x11heldbackkeys.h"

#include <QSet>
#include <QTimer>

class QSocketNotifier;
typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

// Watches the desktop through XInput 2 raw events on the root window of a private X connection, and
// withholds keys with a keyboard grab on that connection. Raw events reach us whoever has the focus; while
// the grab is held the server sends its keys to us as ordinary key events instead, and those are read.
// The connection's socket is watched on the thread that started the source, so events are emitted there.
//
// The grab is synchronous for the keyboard: the server hands over one key event and holds the next ones
// until we allow them. So each key is decided as it comes, against where the input focus is then:
//  - in a window the keys are for (Options::keysForWindows): the key is taken and reported;
//  - elsewhere: the key goes back to the server with the grab and reaches the window in focus whole; the
//    keyboard is taken again when the focus comes back (a FocusIn of the window);
//  - the rest of a key already taken (its repeats and release) stays ours wherever the focus is, so no
//    window gets a release without its press; a key pressed meanwhile for another window is held back and
//    typed into it once nothing taken is down (X11HeldBackKeys).
// A grab another client refuses (it holds the keyboard) is retried until it succeeds; nothing is reported
// meanwhile, and keyboardWaitChanged() tells.
//
// While the grab is held, the FocusOut it makes the server send the program's focused window is not taken
// for the user leaving (X11OwnGrabFocus).
//
// With a bound (Options::letGoAfterMs), the keyboard is let go once the user has neither typed a key we
// took nor clicked (userActed(), a recorded click) for that long, whatever the capture is doing: the user
// has left, and a screen locker must be able to take the keyboard. The source then stays idle (no key is
// taken, no FocusIn takes the keyboard back) until a click in the capture's windows (userActed()).
//
// After a stop the keys still down that we took keep the grab until they are up. Held longer than the
// let-go bound (10 s), the first key pressed for another window ends the grab at once (it goes to that
// window whole; the held key's release follows it there), and keys held back until then are typed.
class X11InputSource : public GlobalInputSource
{
    Q_OBJECT

public:
    explicit X11InputSource(QObject *parent = nullptr);
    ~X11InputSource() override;

    bool start(const Options &options) override;
    void stop() override;
    bool isRunning() const override;
    bool isWithholdingKeys() const override;
    bool isWaitingForKeyboard() const override;
    bool isIdle() const override;
    void userActed() override;

    // The let-go bound; tests shorten it.
    void setLetGoBound(int milliseconds);

private:
    bool openDisplay();
    bool selectRawEvents(bool watchMouse);
    bool usesEvdevKeycodes() const;
    bool takeOver(const Options &options);
    void takeKeyboard(bool tell);
    void setWaiting(bool waiting, bool tell);
    void stopNow();
    void readPendingEvents();
    void handleEvent(XEvent &event);
    void handleGrabbedKey(int keycode, bool pressed, unsigned long time);
    bool handleTakenKey(int keycode, bool pressed, unsigned long time);
    void holdBack(int keycode, bool pressed);
    void handleRawEvent(int type, int detail, unsigned long time);
    bool holdsKeysDown() const;
    bool takesKeysNow() const;
    void settle();
    void allowNextKey();
    void replayKey();
    void letGo();
    void setGrabbed(bool grabbed);
    void onFocusMayBeBack();
    void onLetGoBound();
    void startIdleBound();
    void onIdleBound();
    void emitKey(int keycode, bool pressed, unsigned long time);

    X11Connection m_connection;
    QSocketNotifier *m_notifier = nullptr;
    int m_xiOpcode = 0;
    bool m_evdevKeycodes = true;
    bool m_canType = false;
    Options m_options;
    X11FocusTarget m_focus;
    bool m_grabbed = false;
    bool m_reporting = false;
    bool m_waiting = false;
    bool m_pastBound = false;
    bool m_idle = false;
    // Keycodes whose press the grab gave to us and that are still down.
    QSet<int> m_takenDown;
    X11HeldBackKeys m_heldBack;
    QTimer m_letGoBound;
    // Runs while a bounded capture is listening, from the user's last key or click.
    QTimer m_idleBound;
    // While another client holds the keyboard; its ungrab usually comes as a FocusIn sooner.
    QTimer m_retryGrab;
    // Changes whenever the connection is closed, so the event loop notices when a receiver restarted the
    // source on a new one.
    quint64 m_session = 0;
};
