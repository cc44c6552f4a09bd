#pragma once

#include <QStringList>

typedef struct _XDisplay Display;
typedef unsigned long XID;

// Another X client than the one under test: a window on a connection of its own that holds the input focus
// and keeps every key event the server gives it, press and release, as "<key name> down|up" in order.
class XKeyWitness
{
public:
    XKeyWitness();
    ~XKeyWitness();
    XKeyWitness(const XKeyWitness &) = delete;
    XKeyWitness &operator=(const XKeyWitness &) = delete;

    bool isOpen() const;
    // Its X window.
    XID window() const { return m_window; }
    // Gives the window the input focus; true once the server says it has it.
    bool takeFocus();
    // Holds the keyboard as an open menu of another program would (true once the server granted it), and
    // lets it go; the keys typed meanwhile come to this window.
    bool grabKeyboard();
    void ungrabKeyboard();
    // The key events received so far, oldest first ("Escape down", "x up").
    QStringList events();
    void forget();

private:
    void readPending();

    Display *m_display = nullptr;
    XID m_window = 0;
    QStringList m_events;
};
