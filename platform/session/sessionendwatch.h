#pragma once

#include <QObject>
#include <QString>
#include <csignal>

class QSocketNotifier;

// Brings every way the desktop session ends the program from outside to the GUI thread as one signal:
// SIGTERM, SIGHUP and SIGINT through a self-pipe (a signal handler may only write to it), and a lost X
// connection through Xlib's I/O error handler, which would otherwise end the process inside Xlib while
// other threads still run. One watch exists at a time.
//
// The GUI toolkit ends the process itself (exit()) when its own display connection breaks, before the
// event loop can act. For that road the exit hook runs first, on the thread that called exit(), so the
// program can still stop its threads before the process's objects are destroyed.
//
// A thread that writes to the display before any reader has seen the server go gets SIGPIPE instead;
// prepareProcess() turns that into a failed write, so the loss takes one of the roads above.
class SessionEndWatch : public QObject
{
    Q_OBJECT
public:
    using ExitHook = void (*)();

    // First thing in main(), before the GUI toolkit connects to the display and before any thread starts.
    // SIGPIPE from then on only fails the write that raised it (EPIPE): the X connection it was written
    // to is marked broken and its loss is seen by the road that reads it. A handler that does nothing
    // rather than an ignored signal: exec() would hand an ignored one on to programs this one starts.
    static void prepareProcess();

    explicit SessionEndWatch(QObject *parent = nullptr);
    // Puts back the signal handlers that were there before.
    ~SessionEndWatch() override;

    // False when the pipe could not be made: the signals then keep their previous handling.
    bool isWatching() const;

    // The hook exit() runs before anything else it destroys; null removes it. Set it only once every
    // object the hook needs exists: exit() destroys later objects first.
    static void setExitHook(ExitHook hook);

    // What the signal or the lost display is called in the log.
    static QString describe(int cause);
    // The cause endRequested() reports for a lost X connection; signals report their number.
    static constexpr int displayLost = 0;

signals:
    // The session asks the program to end (a signal) or has gone (the display); `cause` is the signal's
    // number or displayLost.
    void endRequested(int cause);

private slots:
    void readCauses();

private:
    static void installSignalHandlers(struct sigaction *previous);

    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_previous[3] = {};
};
