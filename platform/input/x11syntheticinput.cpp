/*
 * Types a list of key presses and releases into the X server. The connection is made ready first,
 * because finding a keycode asks the display for its keyboard map. Keys are then translated in one
 * pass and sent in a second, so a key that cannot be translated fails the call before anything has
 * been typed.
 */
#include "platform/input/x11syntheticinput.h"

#include "platform/input/x11keytable.h"

#include <QDebug>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

bool X11SyntheticInput::sendKeys(const QVector<Key> &keys)
{
    if (!ensureConnection())
        return false;
    QVector<int> keycodes;
    for (const Key &key : keys) {
        const int keycode = keycodeFor(key.virtualKey);
        if (keycode == 0) {
            qDebug() << "Synthetic input: no key on this keyboard map for virtual key" << key.virtualKey;
            return false;
        }
        keycodes.append(keycode);
    }
    Display *display = m_connection.display();
    // Events go out in list order, with keycodes[i] belonging to keys[i].
    for (int i = 0; i < keys.size(); ++i)
        XTestFakeKeyEvent(display, static_cast<unsigned>(keycodes[i]), keys[i].pressed ? True : False,
                          CurrentTime);
    return m_connection.sync();
}

bool X11SyntheticInput::ensureConnection()
{
    if (m_connection.isHealthy())
        return true;
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !m_connection.open()) {
        qDebug() << "Synthetic input: no X display";
        return false;
    }
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(m_connection.display(), &event, &error, &major, &minor)) {
        qDebug() << "Synthetic input: the X display has no XTest extension";
        // Closed again so that the next call repeats the XTest check; a connection left open could
        // pass the health test above and skip it.
        m_connection.close();
        return false;
    }
    return true;
}

int X11SyntheticInput::keycodeFor(int virtualKey) const
{
    // The keysym finds the key that types the character on the user's layout (Ctrl+V must press the key
    // that makes "v", wherever it sits); the physical key is the fallback.
    const unsigned long keysym = X11KeyTable::keysymForVirtualKey(virtualKey);
    // Virtual key 193 has no keysym and goes straight to the fallback, as does a keysym that the
    // current layout has on no key.
    if (keysym != NoSymbol) {
        if (const KeyCode keycode = XKeysymToKeycode(m_connection.display(), keysym))
            return keycode;
    }
    return X11KeyTable::keycodeForVirtualKey(virtualKey);
}
