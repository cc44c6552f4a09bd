#include "platform/input/x11connection.h"

#include <QDebug>
#include <X11/Xlib.h>
#include <atomic>
#include <mutex>
#include <sys/socket.h>

namespace {

// Sockets of the open connections, for the crash path, which may not take locks or call Xlib.
constexpr int kMaxConnections = 16;
std::atomic<int> g_connectionSockets[kMaxConnections];

void rememberSocket(int fd)
{
    for (auto &slot : g_connectionSockets) {
        int empty = 0;
        if (slot.compare_exchange_strong(empty, fd + 1))
            return;
    }
}

void forgetSocket(int fd)
{
    for (auto &slot : g_connectionSockets) {
        int stored = fd + 1;
        if (slot.compare_exchange_strong(stored, 0))
            return;
    }
}

// Xlib's protocol error handler is process-wide; errors on our connections are logged, the rest go to
// whoever installed a handler before us (the GUI toolkit).
XErrorHandler g_previousErrorHandler = nullptr;
Display *g_ourDisplays[kMaxConnections] = {};
std::mutex g_displaysMutex;

bool isOurDisplay(Display *display)
{
    std::lock_guard<std::mutex> lock(g_displaysMutex);
    for (Display *ours : g_ourDisplays) {
        if (ours == display)
            return true;
    }
    return false;
}

void setOurDisplay(Display *display, Display *replacement)
{
    std::lock_guard<std::mutex> lock(g_displaysMutex);
    for (Display *&ours : g_ourDisplays) {
        if (ours == display) {
            ours = replacement;
            return;
        }
    }
}

int handleXError(Display *display, XErrorEvent *event)
{
    if (isOurDisplay(display)) {
        char text[128] = {};
        XGetErrorText(display, event->error_code, text, sizeof text - 1);
        qDebug() << "X11 input: request" << event->request_code << "failed:" << text;
        return 0;
    }
    return g_previousErrorHandler ? g_previousErrorHandler(display, event) : 0;
}

// The lost-connection handler is process-wide too, and the toolkit's one ends the process. A lost
// connection of ours is only marked (see onConnectionLost); the toolkit's own still goes to its handler.
XIOErrorHandler g_previousIOErrorHandler = nullptr;

int handleXIOError(Display *display)
{
    if (isOurDisplay(display))
        return 0;
    return g_previousIOErrorHandler ? g_previousIOErrorHandler(display) : 0;
}

void installErrorHandler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        g_previousErrorHandler = XSetErrorHandler(handleXError);
        g_previousIOErrorHandler = XSetIOErrorHandler(handleXIOError);
    });
}

} // namespace

X11Connection::~X11Connection()
{
    close();
}

bool X11Connection::open()
{
    close();
    installErrorHandler();
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        return false;
    m_lost = false;
    setOurDisplay(nullptr, m_display);
    XSetIOErrorExitHandler(m_display, &X11Connection::onConnectionLost, this);
    rememberSocket(ConnectionNumber(m_display));
    return true;
}

void X11Connection::close()
{
    if (!m_display)
        return;
    forgetSocket(ConnectionNumber(m_display));
    if (!m_lost)
        XCloseDisplay(m_display);
    // A lost connection is left as Xlib has it: closing it would run into the dead socket again.
    setOurDisplay(m_display, nullptr);
    m_display = nullptr;
}

bool X11Connection::isOpen() const
{
    return m_display != nullptr;
}

bool X11Connection::isHealthy() const
{
    return m_display && !m_lost;
}

Display *X11Connection::display() const
{
    return m_display;
}

int X11Connection::fileDescriptor() const
{
    return m_display ? ConnectionNumber(m_display) : -1;
}

bool X11Connection::sync()
{
    if (!isHealthy())
        return false;
    XSync(m_display, False);
    return isHealthy();
}

void X11Connection::cutAllForCrash()
{
    for (auto &slot : g_connectionSockets) {
        const int stored = slot.load();
        if (stored > 0)
            ::shutdown(stored - 1, SHUT_RDWR);
    }
}

void X11Connection::onConnectionLost(Display *, void *connection)
{
    auto *self = static_cast<X11Connection *>(connection);
    if (!self->m_lost)
        qDebug() << "X11 input: the connection to the X server was lost";
    self->m_lost = true;
}
