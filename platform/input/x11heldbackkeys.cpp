/*
 * Queues key events in order and replays them through XTest once the caller lets go of the
 * keyboard. A keycode that is down is either in the queue's own set or in the dropped set, never
 * in both. typeInto() ends by resetting everything, the drop count included.
 */
#include "platform/input/x11heldbackkeys.h"

#include <QDebug>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

void X11HeldBackKeys::add(int keycode, bool pressed)
{
    // Checked first, so that a dropped key's repeats and release stay out of the queue even if it
    // has emptied.
    if (m_dropped.contains(keycode)) {
        if (!pressed)
            m_dropped.remove(keycode);
        return;
    }
    // Only a new press can be refused: the release of a queued key always fits, which keeps pairs
    // whole.
    if (pressed && !m_down.contains(keycode) && m_keys >= kCapacity) {
        m_dropped.insert(keycode);
        ++m_droppedCount;
        return;
    }
    if (pressed && m_down.contains(keycode))
        return; // a repeat: the key is typed once, as it will be pressed once
    if (!pressed && !m_down.contains(keycode))
        return; // its press was not held back: it was never typed for the window
    m_events.append({keycode, pressed});
    if (pressed) {
        m_down.insert(keycode);
        ++m_keys;
    } else {
        // m_keys stays as it is, since the finished pair still takes up room.
        m_down.remove(keycode);
    }
}

bool X11HeldBackKeys::isDown(int keycode) const
{
    return m_down.contains(keycode) || m_dropped.contains(keycode);
}

bool X11HeldBackKeys::anyDown() const
{
    return !m_down.isEmpty() || !m_dropped.isEmpty();
}

bool X11HeldBackKeys::isEmpty() const
{
    // A dropped key still down counts as content, though nothing of it will be typed.
    return m_events.isEmpty() && m_dropped.isEmpty();
}

bool X11HeldBackKeys::isDroppedDown(int keycode) const
{
    return m_dropped.contains(keycode);
}

int X11HeldBackKeys::typeInto(Display *display, bool canType)
{
    int dropped = m_droppedCount;
    if (m_droppedCount > 0)
        qDebug() << "X11 input:" << m_droppedCount << "keys typed while a taken key was held were dropped: "
                 << "more were waiting than the list keeps";
    int typed = 0;
    for (const Event &event : qAsConst(m_events)) {
        if (m_down.contains(event.keycode))
            continue;
        if (canType)
            XTestFakeKeyEvent(display, static_cast<unsigned>(event.keycode), event.pressed ? True : False,
                              CurrentTime);
        ++typed;
    }
    if (typed > 0 && !canType) {
        qDebug() << "X11 input: the display has no XTest;" << typed / 2
                 << "keys typed while a taken key was held were dropped";
        // What is counted here is whole pairs, so 6 events are 3 keys.
        dropped += typed / 2;
    }
    if (!m_down.isEmpty())
        qDebug() << "X11 input:" << m_down.size()
                 << "keys held back were still down when the keyboard was let go"
                 << "and were not typed";
    clear();
    return dropped;
}

void X11HeldBackKeys::clear()
{
    m_events.clear();
    m_keys = 0;
    m_down.clear();
    m_dropped.clear();
    m_droppedCount = 0;
}
