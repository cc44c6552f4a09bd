#include "platform/input/x11inputsource.h"

#include "platform/input/x11buttontable.h"
#include "platform/input/x11keytable.h"
#include "platform/input/x11owngrabfocus.h"

#include <QDebug>
#include <QSocketNotifier>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <cstring>
#include <utility>

namespace {

// However long a key taken before a stop stays down, keys for other windows are not held back longer
// than this after the stop (or after the focus left).
constexpr int kLetGoBoundMs = 10000;
// How often a grab another client refused is tried again when no FocusIn tells us sooner that it ended.
constexpr int kRetryGrabMs = 100;

} // namespace

X11InputSource::X11InputSource(QObject *parent)
    : GlobalInputSource(parent)
{
    m_letGoBound.setSingleShot(true);
    m_letGoBound.setInterval(kLetGoBoundMs);
    connect(&m_letGoBound, &QTimer::timeout, this, &X11InputSource::onLetGoBound);
    m_retryGrab.setInterval(kRetryGrabMs);
    connect(&m_retryGrab, &QTimer::timeout, this, [this] { takeKeyboard(true); });
    m_idleBound.setSingleShot(true);
    // A coarse timer may fire a little early: the user's bound is never cut short.
    m_idleBound.setTimerType(Qt::PreciseTimer);
    connect(&m_idleBound, &QTimer::timeout, this, &X11InputSource::onIdleBound);
}

X11InputSource::~X11InputSource()
{
    stopNow();
}

void X11InputSource::setLetGoBound(int milliseconds)
{
    m_letGoBound.setInterval(milliseconds);
}

bool X11InputSource::start(const Options &options)
{
    if (takeOver(options))
        return true;
    stopNow();
    setError(NoError, QString());
    if (!openDisplay())
        return false;
    if (!selectRawEvents(options.watchMouse)) {
        stopNow();
        return false;
    }
    Display *display = m_connection.display();
    m_evdevKeycodes = usesEvdevKeycodes();
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    m_canType = XTestQueryExtension(display, &event, &error, &major, &minor);
    m_options = options;
    m_reporting = true;
    m_idle = options.startsIdle();
    if (m_idle)
        qDebug() << "X11 input: the capture starts without the keyboard, which it let go at its bound; a "
                    "click in it takes the keyboard again";
    startIdleBound();
    if (options.withholdKeys) {
        m_focus.follow(display, options.keysForWindows);
        takeKeyboard(false);
    }

    m_notifier = new QSocketNotifier(m_connection.fileDescriptor(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11InputSource::readPendingEvents);
    // Replies read while setting up may have pulled events into Xlib's queue already.
    readPendingEvents();
    return true;
}

// A restart while keys we took are still down keeps the grab for them: their repeats and releases stay
// ours (a withholding start is told of the releases), and the new start takes what comes next.
bool X11InputSource::takeOver(const Options &options)
{
    if (!m_grabbed || !holdsKeysDown() || !m_connection.isHealthy())
        return false;
    setError(NoError, QString());
    if (!selectRawEvents(options.watchMouse))
        return false;
    m_options = options;
    m_focus.follow(m_connection.display(),
                   options.withholdKeys ? options.keysForWindows : QVector<quintptr>());
    m_reporting = true;
    m_waiting = false;
    m_retryGrab.stop();
    m_letGoBound.stop();
    m_pastBound = false;
    m_idle = options.startsIdle();
    startIdleBound();
    return true;
}

void X11InputSource::stop()
{
    if (!m_reporting)
        return; // stopped, or letting go already
    m_reporting = false;
    m_waiting = false;
    m_retryGrab.stop();
    m_idleBound.stop();
    m_idle = false;
    if (m_grabbed && holdsKeysDown() && m_connection.isHealthy()) {
        // The grab stays until the keys down are up; handleGrabbedKey() takes each key event meanwhile.
        if (!m_letGoBound.isActive() && !m_pastBound)
            m_letGoBound.start();
        return;
    }
    stopNow();
}

void X11InputSource::stopNow()
{
    m_letGoBound.stop();
    m_retryGrab.stop();
    m_idleBound.stop();
    m_reporting = false;
    m_waiting = false;
    m_pastBound = false;
    m_idle = false;
    if (m_notifier) {
        // stop() may run inside the notifier's own signal.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    if (m_grabbed && m_connection.isHealthy()) {
        letGo();
        m_connection.sync();
    }
    setGrabbed(false);
    m_takenDown.clear();
    m_heldBack.clear();
    ++m_session;
    // Closing the connection also ends the grab on the server's side, whatever state we are in.
    m_connection.close();
}

bool X11InputSource::isRunning() const
{
    return m_reporting && m_connection.isOpen();
}

bool X11InputSource::isWithholdingKeys() const
{
    return m_grabbed;
}

bool X11InputSource::isWaitingForKeyboard() const
{
    return m_waiting && !m_idle;
}

bool X11InputSource::isIdle() const
{
    return m_idle;
}

void X11InputSource::userActed()
{
    if (!m_reporting || !m_options.withholdKeys || m_options.letGoAfterMs <= 0)
        return;
    const bool wasIdle = std::exchange(m_idle, false);
    startIdleBound();
    if (!wasIdle)
        return;
    qDebug() << "X11 input: a click in the capture; the keyboard is taken again";
    const quint64 session = m_session;
    emit idleChanged(false);
    // A receiver may have stopped or restarted the source.
    if (session == m_session)
        takeKeyboard(true);
}

// Counts from the user's last key or click, whatever the grab is doing meanwhile (taken, waiting for
// another client, or away with the focus): the bound is the user's, not the grab's.
void X11InputSource::startIdleBound()
{
    if (m_reporting && !m_idle && m_options.withholdKeys && m_options.letGoAfterMs > 0)
        m_idleBound.start(m_options.letGoAfterMs);
}

void X11InputSource::onIdleBound()
{
    if (!m_reporting || m_idle)
        return;
    qDebug() << "X11 input: no key or click for" << m_options.letGoAfterMs
             << "ms; the keyboard is let go until a click in the capture takes it again";
    m_idle = true;
    // A wait for another client's grab is not told as ended: it goes on after a click, if need be.
    m_retryGrab.stop();
    m_letGoBound.stop();
    m_pastBound = false;
    if (m_grabbed && m_connection.isHealthy())
        letGo();
    emit idleChanged(true);
}

bool X11InputSource::openDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        setError(NoDisplay, QStringLiteral("no X display (DISPLAY is not set)"));
        return false;
    }
    if (!m_connection.open()) {
        setError(NoDisplay,
                 QStringLiteral("cannot open the X display %1").arg(qEnvironmentVariable("DISPLAY")));
        return false;
    }
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        qDebug() << "X11 input: in a Wayland session only keys typed into X11 windows are seen";
    int event = 0;
    int error = 0;
    int major = 2;
    int minor = 2;
    if (!XQueryExtension(m_connection.display(), "XInputExtension", &m_xiOpcode, &event, &error) ||
        XIQueryVersion(m_connection.display(), &major, &minor) != Success || major < 2) {
        setError(MissingExtension, QStringLiteral("the X display has no XInput 2"));
        m_connection.close();
        return false;
    }
    return true;
}

bool X11InputSource::selectRawEvents(bool watchMouse)
{
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawKeyRelease);
    if (watchMouse) {
        XISetMask(bits, XI_RawButtonPress);
        XISetMask(bits, XI_RawButtonRelease);
    }
    XIEventMask mask;
    mask.deviceid = XIAllMasterDevices;
    mask.mask_len = sizeof bits;
    mask.mask = bits;
    Display *display = m_connection.display();
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    if (!m_connection.sync()) {
        setError(SelectFailed, QStringLiteral("the X display did not accept the raw input selection"));
        return false;
    }
    return true;
}

// Takes the keyboard when the focus is in the window the keys are for. Elsewhere the keys are the window
// in focus's until a FocusIn brings us back; refused, it is tried again until it succeeds.
void X11InputSource::takeKeyboard(bool tell)
{
    if (!m_reporting || !m_options.withholdKeys || m_idle || m_grabbed || !m_connection.isHealthy())
        return;
    Display *display = m_connection.display();
    if (!m_focus.hasFocus(display))
        return;
    const int status =
        XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeSync, CurrentTime);
    if (status == GrabSuccess) {
        setGrabbed(true);
        m_retryGrab.stop();
        // A held key then repeats as presses alone, like a raw key, instead of release and press pairs.
        XkbSetDetectableAutoRepeat(display, True, nullptr);
        // The synchronous grab holds the keyboard from the start; the first key is ours to take.
        allowNextKey();
        setWaiting(false, tell);
        return;
    }
    // Another client (a menu that is open, a screen locker) holds the keyboard.
    if (!m_waiting)
        qDebug() << "X11 input: another client holds the keyboard (grab status" << status
                 << "); no key is taken or withheld until it lets go";
    if (!m_retryGrab.isActive())
        m_retryGrab.start();
    setWaiting(true, tell);
}

void X11InputSource::setWaiting(bool waiting, bool tell)
{
    if (m_waiting == waiting)
        return;
    m_waiting = waiting;
    if (!waiting)
        qDebug() << "X11 input: the keyboard was free again and is taken";
    if (tell)
        emit keyboardWaitChanged(waiting);
}

bool X11InputSource::usesEvdevKeycodes() const
{
    Display *display = m_connection.display();
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (!keyboard)
        return true;
    bool evdev = true;
    if (XkbGetNames(display, XkbKeycodesNameMask, keyboard) == Success && keyboard->names &&
        keyboard->names->keycodes != None) {
        char *name = XGetAtomName(display, keyboard->names->keycodes);
        evdev = name && std::strncmp(name, "evdev", 5) == 0;
        XFree(name);
    }
    XkbFreeKeyboard(keyboard, 0, True);
    return evdev;
}

void X11InputSource::readPendingEvents()
{
    Display *display = m_connection.display();
    const quint64 session = m_session;
    while (m_connection.isHealthy() && XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        handleEvent(event);
        // A receiver may have stopped or restarted the source.
        if (session != m_session)
            return;
    }
    if (!m_connection.isHealthy())
        stopNow();
}

void X11InputSource::handleEvent(XEvent &event)
{
    // While we hold the keyboard the server reports its keys to us as ordinary key events, one at a time.
    if (event.type == KeyPress || event.type == KeyRelease) {
        handleGrabbedKey(static_cast<int>(event.xkey.keycode), event.type == KeyPress, event.xkey.time);
        return;
    }
    if (event.type == FocusIn) {
        if (m_focus.mayHaveFocusBack(event))
            onFocusMayBeBack();
        return;
    }
    Display *display = m_connection.display();
    XGenericEventCookie *cookie = &event.xcookie;
    if (cookie->type != GenericEvent || cookie->extension != m_xiOpcode || !XGetEventData(display, cookie))
        return;
    const int type = cookie->evtype;
    const auto *raw = static_cast<const XIRawEvent *>(cookie->data);
    const int detail = raw->detail;
    const unsigned long time = raw->time;
    XFreeEventData(display, cookie);
    handleRawEvent(type, detail, time);
}

// The one place where a key the grab gives us is decided, as it comes.
void X11InputSource::handleGrabbedKey(int keycode, bool pressed, unsigned long time)
{
    if (!m_grabbed)
        return; // sent before a grab we let go of ended
    const quint64 session = m_session;
    if (m_takenDown.contains(keycode)) {
        // The rest of a key we took: its repeats and release are ours wherever the focus is now, and a
        // capture still running gets them.
        if (!pressed) {
            m_takenDown.remove(keycode);
            startIdleBound();
        }
        if (m_reporting && m_options.withholdKeys)
            emitKey(keycode, pressed, time);
    } else if (!m_heldBack.isDown(keycode) && takesKeysNow()) {
        if (pressed) {
            m_takenDown.insert(keycode);
            startIdleBound();
            emitKey(keycode, true, time);
        }
        // A release whose press came before the keyboard was taken was not ours, and is not either.
    } else if (holdsKeysDown()) {
        if (m_pastBound && pressed && !m_heldBack.isDown(keycode)) {
            replayKey();
            return;
        }
        holdBack(keycode, pressed);
    } else {
        // For the window in focus, and nothing of ours is down: the key goes back to the server whole.
        replayKey();
        return;
    }
    // A receiver that restarted the source on a new connection left no grab of ours to allow.
    if (session == m_session)
        settle();
}

void X11InputSource::holdBack(int keycode, bool pressed)
{
    m_heldBack.add(keycode, pressed);
    if (!m_letGoBound.isActive() && !m_pastBound)
        m_letGoBound.start();
}

void X11InputSource::handleRawEvent(int type, int detail, unsigned long time)
{
    switch (type) {
    case XI_RawKeyPress:
    case XI_RawKeyRelease:
        // A source that withholds reports only what its grab took: a key seen here went to another
        // window, or to another client that holds the keyboard.
        if (m_reporting && !m_options.withholdKeys)
            emitKey(detail, type == XI_RawKeyPress, time);
        break;
    case XI_RawButtonPress:
    case XI_RawButtonRelease:
        if (!m_reporting || m_waiting || m_idle)
            break;
        // A click recorded is the user's too.
        if (type == XI_RawButtonPress)
            startIdleBound();
        if (auto message = X11ButtonTable::fromButton(detail, type == XI_RawButtonPress)) {
            message->time = static_cast<quint32>(time);
            emit mouseEvent(*message);
        }
        break;
    default:
        break;
    }
}

bool X11InputSource::holdsKeysDown() const
{
    return !m_takenDown.isEmpty() || m_heldBack.anyDown();
}

bool X11InputSource::takesKeysNow() const
{
    return m_reporting && m_options.withholdKeys && !m_idle && m_focus.hasFocus(m_connection.display());
}

// After a key event was handled, with the keyboard frozen on it: the next one comes to us while a key of
// ours is down or while we take keys; otherwise the grab ends, and what was held back is typed.
void X11InputSource::settle()
{
    if (!m_grabbed)
        return;
    if (holdsKeysDown()) {
        allowNextKey();
        return;
    }
    m_letGoBound.stop();
    m_pastBound = false;
    const bool takes = takesKeysNow();
    if (takes && m_heldBack.isEmpty()) {
        allowNextKey();
        return;
    }
    letGo();
    if (!m_reporting) {
        stopNow();
        return;
    }
    if (takes)
        takeKeyboard(true);
}

// The server holds every key event after the one it handed us until we allow the next.
void X11InputSource::allowNextKey()
{
    XAllowEvents(m_connection.display(), SyncKeyboard, CurrentTime);
    XFlush(m_connection.display());
}

// The key the keyboard is frozen on goes back to the server, which ends the grab and hands that key, and
// the ones it held after it, to the window in focus.
void X11InputSource::replayKey()
{
    Display *display = m_connection.display();
    XAllowEvents(display, ReplayKeyboard, CurrentTime);
    // Were the keyboard not frozen on this key, the replay would leave the grab; it must end either way.
    XUngrabKeyboard(display, CurrentTime);
    XFlush(display);
    setGrabbed(false);
    m_letGoBound.stop();
    m_pastBound = false;
    if (!m_takenDown.isEmpty()) {
        qDebug() << "X11 input: the keyboard was let go with" << m_takenDown.size()
                 << "taken keys down past the bound; their releases reach the window in focus";
        m_takenDown.clear();
    }
    if (!m_reporting)
        stopNow();
}

void X11InputSource::letGo()
{
    Display *display = m_connection.display();
    XUngrabKeyboard(display, CurrentTime);
    setGrabbed(false);
    const int dropped = m_heldBack.typeInto(display, m_canType);
    XFlush(display);
    if (dropped > 0)
        emit keysDropped(dropped);
    if (!m_takenDown.isEmpty()) {
        qDebug() << "X11 input: the keyboard was let go with" << m_takenDown.size()
                 << "taken keys down; their releases reach the window in focus";
        m_takenDown.clear();
    }
}

void X11InputSource::setGrabbed(bool grabbed)
{
    if (grabbed != m_grabbed)
        X11OwnGrabFocus::setGrabbed(grabbed);
    m_grabbed = grabbed;
}

void X11InputSource::onFocusMayBeBack()
{
    if (m_reporting && m_options.withholdKeys && !m_grabbed)
        takeKeyboard(true);
}

void X11InputSource::onLetGoBound()
{
    qDebug() << "X11 input: a key taken before stayed down" << m_letGoBound.interval() << "ms;"
             << "the next key for another window ends the grab";
    if (!m_grabbed || !m_connection.isHealthy())
        return;
    if (m_heldBack.isEmpty()) {
        m_pastBound = true;
        return;
    }
    // Keys wait to be typed already: they go now.
    letGo();
    if (!m_reporting)
        stopNow();
}

void X11InputSource::emitKey(int keycode, bool pressed, unsigned long time)
{
    std::optional<X11KeyTable::HostKey> key;
    if (m_evdevKeycodes)
        key = X11KeyTable::fromKeycode(keycode);
    if (!key) {
        const KeySym keysym = XkbKeycodeToKeysym(m_connection.display(), static_cast<KeyCode>(keycode), 0, 0);
        key = X11KeyTable::fromKeysym(keysym);
    }
    if (!key)
        return;
    emit keyEvent(
        HostKeyEvent{key->virtualKey, key->scanCode, key->extended, pressed, static_cast<quint32>(time)});
}
