#include "platform/input/x11inputsource.h"

#include "platform/input/x11buttontable.h"
#include "platform/input/x11keytable.h"

#include <QDebug>
#include <QSocketNotifier>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <cstring>

X11InputSource::X11InputSource(QObject *parent)
    : GlobalInputSource(parent)
{}

X11InputSource::~X11InputSource()
{
    stop();
}

bool X11InputSource::start(const Options &options)
{
    stop();
    ++m_session;
    setError(NoError, QString());
    if (!openDisplay())
        return false;
    if (!selectRawEvents(options.watchMouse)) {
        stop();
        return false;
    }
    m_evdevKeycodes = usesEvdevKeycodes();
    if (options.withholdKeys)
        grabKeyboard();

    m_notifier = new QSocketNotifier(m_connection.fileDescriptor(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11InputSource::readPendingEvents);
    // Replies read while setting up may have pulled events into Xlib's queue already.
    readPendingEvents();
    return true;
}

void X11InputSource::stop()
{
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
    return m_connection.isOpen();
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
        XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    m_grabbed = status == GrabSuccess;
    if (m_grabbed) {
        // A held key then repeats as presses alone, like a raw key, instead of release and press pairs.
        XkbSetDetectableAutoRepeat(display, True, nullptr);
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
        stop();
}

void X11InputSource::handleEvent(XEvent &event)
{
    // While we hold the keyboard the server reports its keys to us as ordinary key events instead of raw
    // ones.
    if (m_grabbed && (event.type == KeyPress || event.type == KeyRelease)) {
        emitKey(static_cast<int>(event.xkey.keycode), event.type == KeyPress);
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

void X11InputSource::handleRawEvent(int type, int detail)
{
    switch (type) {
    case XI_RawKeyPress:
    case XI_RawKeyRelease:
        if (!m_grabbed)
            emitKey(detail, type == XI_RawKeyPress);
        break;
    case XI_RawButtonPress:
    case XI_RawButtonRelease:
        if (const auto message = X11ButtonTable::fromButton(detail, type == XI_RawButtonPress))
            emit mouseEvent(*message);
        break;
    default:
        break;
    }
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
