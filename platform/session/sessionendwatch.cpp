#include "platform/session/sessionendwatch.h"

#include <QSocketNotifier>
#include <QtDebug>
#include <X11/Xlib.h>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The write end of the live watch's pipe, for handlers that may not take locks.
std::atomic<int> g_writeEnd{-1};
std::atomic<SessionEndWatch::ExitHook> g_exitHook{nullptr};
XIOErrorHandler g_previousIOErrorHandler = nullptr;

void sendCause(int cause)
{
    const int fd = g_writeEnd.load();
    if (fd < 0)
        return;
    const unsigned char byte = static_cast<unsigned char>(cause);
    const int savedErrno = errno;
    // A full pipe already holds a request to end; losing this one changes nothing.
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    errno = savedErrno;
}

void onSignal(int signalNumber)
{
    sendCause(signalNumber);
}

// The write that raised it fails with EPIPE; whoever made it deals with that.
void onBrokenPipe(int) {}

// Process-wide and never removed again: other Xlib users may have chained to it. It only tells the GUI
// thread; what happens to the connection itself is left to the handler that was there before (the
// program's own connections keep running on without it, the toolkit's ends the process, see exit hook).
int onDisplayLost(Display *display)
{
    sendCause(SessionEndWatch::displayLost);
    return g_previousIOErrorHandler ? g_previousIOErrorHandler(display) : 0;
}

void runExitHook()
{
    if (const SessionEndWatch::ExitHook hook = g_exitHook.exchange(nullptr))
        hook();
}

} // namespace

void SessionEndWatch::prepareProcess()
{
    struct sigaction action
    {
    };
    action.sa_handler = onBrokenPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGPIPE, &action, nullptr) != 0)
        qWarning() << "A broken connection may end the program:" << std::strerror(errno);
}

SessionEndWatch::SessionEndWatch(QObject *parent)
    : QObject(parent)
{
    static std::once_flag xHandler;
    std::call_once(xHandler, [] { g_previousIOErrorHandler = XSetIOErrorHandler(onDisplayLost); });

    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "The end of the session cannot be watched:" << std::strerror(errno);
        m_pipe[0] = m_pipe[1] = -1;
        return;
    }
    g_writeEnd.store(m_pipe[1]);
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SessionEndWatch::readCauses);
    installSignalHandlers(m_previous);
}

SessionEndWatch::~SessionEndWatch()
{
    if (m_pipe[0] < 0)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &m_previous[i], nullptr);
    g_writeEnd.store(-1);
    delete m_notifier;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

bool SessionEndWatch::isWatching() const
{
    return m_pipe[0] >= 0;
}

void SessionEndWatch::installSignalHandlers(struct sigaction *previous)
{
    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &previous[i]);
}

void SessionEndWatch::setExitHook(ExitHook hook)
{
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(runExitHook); });
    g_exitHook.store(hook);
}

QString SessionEndWatch::describe(int cause)
{
    switch (cause) {
    case displayLost:
        return QStringLiteral("the display connection was lost");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    case SIGINT:
        return QStringLiteral("SIGINT");
    default:
        return QStringLiteral("signal %1").arg(cause);
    }
}

void SessionEndWatch::readCauses()
{
    unsigned char causes[16];
    ssize_t got = 0;
    while ((got = ::read(m_pipe[0], causes, sizeof causes)) > 0) {
        for (ssize_t i = 0; i < got; ++i)
            emit endRequested(causes[i]);
    }
}
