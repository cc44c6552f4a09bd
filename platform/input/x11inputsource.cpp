#include "platform/input/x11inputsource.h"

#include "platform/input/x11buttontable.h"
#include "platform/input/x11keytable.h"

#include <QDebug>
#include <QSocketNotifier>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <cstring>

namespace {

// However long a withheld key stays down, the keyboard is not kept longer than this after the source
// stopped; any other key lets go of it at once.
constexpr int kLetGoBoundMs = 10000;

} // namespace

X11InputSource::X11InputSource(QObject *parent)
    : GlobalInputSource(parent)
{
    m_letGoBound.setSingleShot(true);
    m_letGoBound.setInterval(kLetGoBoundMs);
    connect(&m_letGoBound, &QTimer::timeout, this, &X11InputSource::letGoAfterTooLong);
}

X11InputSource::~X11InputSource()
{
    stopNow();
}

bool X11InputSource::start(const Options &options)
{
    stopNow();
    setError(NoError, QString());
    if (!openDisplay())
        return false;
    if (!selectRawEvents(options.watchMouse)) {
        stopNow();
        return false;
    }
    m_evdevKeycodes = usesEvdevKeycodes();
    if (options.withholdKeys)
        grabKeyboard();
    m_reporting = true;

    m_notifier = new QSocketNotifier(m_connection.fileDescriptor(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11InputSource::readPendingEvents);
    // Replies read while setting up may have pulled events into Xlib's queue already.
    readPendingEvents();
    return true;
}

void X11InputSource::stop()
{
    if (!m_reporting)
        return; // stopped, or letting go already
    m_reporting = false;
    if (!m_grabbed || m_downKeys.isEmpty() || !m_connection.isHealthy()) {
        stopNow();
        return;
    }
    // The grab stays until the keys down are up; from here on letGoAfterKey() takes each key event.
    m_letGoBound.start();
}

void X11InputSource::stopNow()
{
    m_letGoBound.stop();
    m_reporting = false;
    m_downKeys.clear();
    if (m_notifier) {
        // stop() may run inside the notifier's own signal.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    if (m_grabbed && m_connection.isHealthy()) {
        XUngrabKeyboard(m_connection.display(), CurrentTime);
        m_connection.sync();
    }
    m_grabbed = false;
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

void X11InputSource::grabKeyboard()
{
    Display *display = m_connection.display();
    const int status =
        XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeSync, CurrentTime);
    m_grabbed = status == GrabSuccess;
    if (m_grabbed) {
        // A held key then repeats as presses alone, like a raw key, instead of release and press pairs.
        XkbSetDetectableAutoRepeat(display, True, nullptr);
        // The synchronous grab holds the keyboard from the start; the first key is ours to take.
        allowNextKey();
    } else {
        // Another client (often a menu that is open) holds the keyboard; keys are still reported.
        qDebug() << "X11 input: the keyboard grab was refused with status" << status
                 << "- keys are reported but not withheld";
    }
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
    // While we hold the keyboard the server reports its keys to us as ordinary key events instead of raw
    // ones, one at a time.
    if (event.type == KeyPress || event.type == KeyRelease) {
        handleGrabbedKey(static_cast<int>(event.xkey.keycode), event.type == KeyPress);
        return;
    }
    Display *display = m_connection.display();
    XGenericEventCookie *cookie = &event.xcookie;
    if (cookie->type != GenericEvent || cookie->extension != m_xiOpcode || !XGetEventData(display, cookie))
        return;
    const int type = cookie->evtype;
    const int detail = static_cast<const XIRawEvent *>(cookie->data)->detail;
    XFreeEventData(display, cookie);
    handleRawEvent(type, detail);
}

void X11InputSource::handleGrabbedKey(int keycode, bool pressed)
{
    if (!m_reporting) {
        letGoAfterKey(keycode, pressed);
        return;
    }
    if (pressed)
        m_downKeys.insert(keycode);
    else
        m_downKeys.remove(keycode);
    const quint64 session = m_session;
    emitKey(keycode, pressed);
    // A receiver that restarted the source, or stopped it with no withheld key down, left no grab of ours
    // to allow; one that stopped it with keys down (the Escape that ends a recording) leaves the next key
    // event to letGoAfterKey().
    if (session == m_session)
        allowNextKey();
}

void X11InputSource::handleRawEvent(int type, int detail)
{
    switch (type) {
    case XI_RawKeyPress:
    case XI_RawKeyRelease:
        if (m_reporting && !m_grabbed)
            emitKey(detail, type == XI_RawKeyPress);
        break;
    case XI_RawButtonPress:
    case XI_RawButtonRelease:
        if (!m_reporting)
            break;
        if (const auto message = X11ButtonTable::fromButton(detail, type == XI_RawButtonPress))
            emit mouseEvent(*message);
        break;
    default:
        break;
    }
}

// The server holds every key event after the one it handed us until we allow the next.
void X11InputSource::allowNextKey()
{
    XAllowEvents(m_connection.display(), SyncKeyboard, CurrentTime);
    XFlush(m_connection.display());
}

// After a stop: the repeats and the release of a key withheld when the source stopped are ours, so that no
// application gets a release without its press; any other key event goes back to the server, which ends
// the grab and hands that event, and the ones it held after it, to the window in focus.
void X11InputSource::letGoAfterKey(int keycode, bool pressed)
{
    if (!m_downKeys.contains(keycode)) {
        XAllowEvents(m_connection.display(), ReplayKeyboard, CurrentTime);
        m_grabbed = false;
        stopNow();
        return;
    }
    if (!pressed)
        m_downKeys.remove(keycode);
    if (m_downKeys.isEmpty())
        stopNow();
    else
        allowNextKey();
}

void X11InputSource::letGoAfterTooLong()
{
    qDebug() << "X11 input: a key withheld when the watch stopped stayed down" << kLetGoBoundMs / 1000
             << "s; the keyboard is let go";
    stopNow();
}

void X11InputSource::emitKey(int keycode, bool pressed)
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
    emit keyEvent(HostKeyEvent{key->virtualKey, key->scanCode, key->extended, pressed});
}
