#pragma once

#include "platform/input/hostkeyevent.h"

#include <QObject>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

// Watches the keyboard (and on request the mouse) of the whole desktop, not only the program's own
// windows, and can withhold the keys from every other application while it runs. Events are emitted on
// the thread that started the source, one at a time, in the order they happened.
class GlobalInputSource : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        bool watchMouse = false;
        // Keys reach no other application while the source runs. The lock keys still toggle their
        // state and held modifiers still apply to mouse clicks.
        bool withholdKeys = false;
        // With withholdKeys, the native windows (X11 window ids) of the field or editor the keys are for,
        // with its pop-ups: a key is taken only when the input focus is in one of them as it comes. A key
        // typed while the focus is elsewhere goes to the window in focus, whole, and is not reported; the
        // keyboard is taken again when the focus comes back. None: keys are taken wherever the focus is.
        QVector<quintptr> keysForWindows;
        // With withholdKeys: the keyboard is let go this long after the user's last key (or a click told
        // with userActed()), so that another program that needs it, a screen locker above all, gets it.
        // 0: no bound.
        int letGoAfterMs = 0;
        // With a bound: the source starts as one whose bound passed (isIdle()), without the keyboard, and
        // takes it only at userActed(). For a capture that let the keyboard go and ended without a click in
        // it since, started again for the same windows (its field got the focus back).
        bool idleAtStart = false;

        bool startsIdle() const { return withholdKeys && letGoAfterMs > 0 && idleAtStart; }
    };

    enum Error {
        NoError = 0,
        NoDisplay = 1,        // no X display to talk to (no DISPLAY, or a Wayland session without XWayland)
        MissingExtension = 2, // the display lacks XInput 2
        SelectFailed = 3,     // the display refused to report raw input
    };

    using Factory = std::function<std::unique_ptr<GlobalInputSource>()>;

    explicit GlobalInputSource(QObject *parent = nullptr);
    ~GlobalInputSource() override;

    // The source for this system: the X11 one unless a test installed another factory.
    static std::unique_ptr<GlobalInputSource> create();
    static void setFactory(Factory factory);

    // For the crash handler (async-signal-safe): lets go of the keyboard at once, so a crashing or hanging
    // process never keeps the user's keys. Every running source is left unusable.
    static void releaseKeyboardForCrash();

    // Starts watching with the given options; a running source, or one still letting go (see stop()), is
    // restarted with them. False when the desktop cannot be watched; error() and errorText() tell why.
    virtual bool start(const Options &options) = 0;
    // Stops watching and lets go of the keyboard. Safe to call when not running.
    //
    // A withheld key that is still down when the source stops (the Escape whose press closed what had
    // the keys) stays withheld until it is up, repeats and release: no application gets a release without
    // its press. A key typed after the stop reaches applications whole, even while the receiver is still
    // busy with the stop; one pressed while the withheld key is still down is held back and reaches them
    // once nothing withheld is down. Nothing is reported meanwhile. A restart keeps those keys withheld
    // (one that withholds is told of their releases); the source's destruction lets go at once.
    virtual void stop() = 0;
    // Watching and reporting events.
    virtual bool isRunning() const = 0;
    // Whether keys are being withheld from other applications right now.
    virtual bool isWithholdingKeys() const = 0;
    // Withholding was asked for, but another program holds the keyboard (an open menu, a screen locker):
    // keys are neither reported nor withheld; the source takes the keyboard as soon as it is free.
    virtual bool isWaitingForKeyboard() const = 0;
    // Withholding with a bound, the bound passed without a key or click of the user: the keyboard is let
    // go, and nothing is reported or withheld until userActed() takes it again.
    virtual bool isIdle() const = 0;
    // The user clicked in what the keys are for: the bound starts over, and an idle source takes the
    // keyboard again (waiting for it, as at a start, when another program holds it). Nothing otherwise.
    virtual void userActed() = 0;

    Error error() const;
    QString errorText() const;

signals:
    void keyEvent(const HostKeyEvent &event);
    void mouseEvent(const HostMouseEvent &event);
    // isWaitingForKeyboard() changed after start() returned: another program took the keyboard away, or
    // it was free again and the source took it.
    void keyboardWaitChanged(bool waiting);
    // isIdle() changed: the bound passed and the keyboard was let go (true), or userActed() took it
    // again (false).
    void idleChanged(bool idle);
    // Keys typed for another window while a withheld key was held down were more than the source keeps
    // (or the display cannot type them): `count` of them reached no window.
    void keysDropped(int count);

protected:
    void setError(Error error, const QString &text);

private:
    Error m_error = NoError;
    QString m_errorText;
};
