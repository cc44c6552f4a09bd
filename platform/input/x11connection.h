#pragma once

typedef struct _XDisplay Display;

// One private connection to the X display named by DISPLAY. Protocol errors on it are logged instead
// of ending the process, and a lost server leaves the connection marked broken rather than calling
// exit(). Closing the connection makes the server drop every grab it held.
class X11Connection
{
public:
    X11Connection() = default;
    ~X11Connection();
    X11Connection(const X11Connection &) = delete;
    X11Connection &operator=(const X11Connection &) = delete;

    bool open();
    void close();
    bool isOpen() const;
    // Still usable: open and not lost.
    bool isHealthy() const;
    Display *display() const;
    int fileDescriptor() const;

    // Sends what is buffered and waits until the server has handled it; false when the connection broke.
    bool sync();

    // For the crash handler (async-signal-safe): cuts every open connection, so the X server releases
    // the keyboard at once even if the process takes a while to end.
    static void cutAllForCrash();

private:
    static void onConnectionLost(Display *display, void *connection);

    Display *m_display = nullptr;
    bool m_lost = false;
};
