#pragma once

#include <QSet>
#include <QVector>

typedef struct _XDisplay Display;

// Keys typed for the window in focus while keys a capture took are still down. The grab that keeps the
// taken keys' releases from other windows cannot hand anything on without ending, so these keys wait here
// and are typed into the window in focus (through XTest) once nothing is down, in the order they came.
//
// Bounded: past kCapacity keys a further key is dropped whole (press and release), and typeInto() tells how
// many were; it can only fill while a key is held down, which the grab's own bound ends.
class X11HeldBackKeys
{
public:
    void add(int keycode, bool pressed);
    // The key's press is waiting and its release has not come yet.
    bool isDown(int keycode) const;
    bool anyDown() const;
    bool isEmpty() const;
    // A key dropped when the list was full is still down.
    bool isDroppedDown(int keycode) const;
    // Types every key whose press and release both wait, in order, into the window in focus; a key still
    // down is not typed (its release would follow from the keyboard, its press from XTest). Empties the
    // list. Without XTest the keys are dropped. Returns the number of keys dropped, past the bound or for
    // want of XTest (logged too).
    int typeInto(Display *display, bool canType);
    void clear();

    // Keys (a press and its release) kept at most.
    static constexpr int kCapacity = 256;

private:
    struct Event
    {
        int keycode;
        bool pressed;
    };

    QVector<Event> m_events;
    // Presses in m_events.
    int m_keys = 0;
    QSet<int> m_down;
    // Pressed when the list was full: their releases are dropped with them.
    QSet<int> m_dropped;
    int m_droppedCount = 0;
};
