#pragma once

#include "platform/input/globalinputsource.h"
#include "platform/input/x11connection.h"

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
// Stopped while withheld keys are down, it keeps the keyboard grab until they are up, then grabs only
// those keys for a moment (a passive grab each, which the server turns into a grab of the keyboard
// while such a key is down) and closes the connection when the moment is over and no key is down.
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

private:
    bool openDisplay();
    bool selectRawEvents(bool watchMouse);
    void grabKeyboard();
    void stopNow();
    void readPendingEvents();
    void handleEvent(XEvent &event);
    void handleRawEvent(int type, int detail);
    void emitKey(int keycode, bool pressed);
    void letGoAfterKey();
    void endTheMomentAgain();
    void letGoAfterTooLong();
    bool usesEvdevKeycodes() const;

    X11Connection m_connection;
    QSocketNotifier *m_notifier = nullptr;
    int m_xiOpcode = 0;
    bool m_evdevKeycodes = true;
    bool m_grabbed = false;
    bool m_reporting = false;
    // Keycodes down that the server sends to us alone (under the keyboard grab or a key's own grab).
    QSet<int> m_downKeys;
    // While letting go: the keys that were down at the stop, withheld when pressed again at once.
    QSet<int> m_keysAgain;
    QTimer m_againMoment;
    QTimer m_letGoBound;
    // Changes on every start and stop, so the event loop notices when a receiver restarted the source.
    quint64 m_session = 0;
};
