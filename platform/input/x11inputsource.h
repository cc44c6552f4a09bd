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
// The grab is synchronous for the keyboard: the server hands over one key event and holds the next ones
// until we allow them, so a key typed while the source stops is still the server's to give, and goes to
// the window in focus. Stopped while withheld keys are down, it takes only those keys' repeats and releases
// and hands any other key event back to the server with the grab.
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
    void handleGrabbedKey(int keycode, bool pressed);
    void handleRawEvent(int type, int detail);
    void emitKey(int keycode, bool pressed);
    void allowNextKey();
    void letGoAfterKey(int keycode, bool pressed);
    void letGoAfterTooLong();
    bool usesEvdevKeycodes() const;

    X11Connection m_connection;
    QSocketNotifier *m_notifier = nullptr;
    int m_xiOpcode = 0;
    bool m_evdevKeycodes = true;
    bool m_grabbed = false;
    bool m_reporting = false;
    // Keycodes whose press the grab gave to us alone; after a stop, those of them still down.
    QSet<int> m_downKeys;
    QTimer m_letGoBound;
    // Changes on every start and stop, so the event loop notices when a receiver restarted the source.
    quint64 m_session = 0;
};
