// tovrel-virtual-keyboard: a keyboard's firmware behind a Unix socket, for the program and its tests.

#include "sim/virtualkeyboarddevice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Socket pair between the signal handler and the event loop: the handler writes to [1], the
// notifier watches [0]. It is global because a signal handler gets no context pointer.
int g_signalPipe[2] = {-1, -1};

// Runs in signal context, where Qt calls are not allowed, so it only sends one byte with write(),
// which is async-signal-safe. The real work happens later, in the event loop.
void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(g_signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT end the event loop normally, so the state file is written before the process ends.
void quitOnTerminationSignals(QCoreApplication &app)
{
    // The handlers are installed only after the pair exists, since they write to it. If it cannot
    // be made, the signals keep the action they had.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    // The byte is never read, and need not be: one activation ends the loop. A signal that arrives
    // before exec() leaves its byte waiting, so the loop quits soon after it starts.
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action
    {
    };
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Restartable system calls that a signal interrupts carry on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool parseOptions(const QCoreApplication &app, VirtualKeyboardOptions *options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A virtual Tovrel keyboard answering the HID protocol over a Unix socket."));
    parser.addHelpOption();
    const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("Model id of the model table."),
                                   QStringLiteral("ID"));
    const QCommandLineOption serial(QStringLiteral("serial"),
                                    QStringLiteral("Serial number when the state file holds none."),
                                    QStringLiteral("SN"));
    const QCommandLineOption state(QStringLiteral("state"),
                                   QStringLiteral("State file (the keyboard's flash memory)."),
                                   QStringLiteral("FILE"));
    const QCommandLineOption dir(QStringLiteral("dir"), QStringLiteral("Folder of the keyboard sockets."),
                                 QStringLiteral("DIR"));
    const QCommandLineOption control(QStringLiteral("control"), QStringLiteral("Control socket for tests."),
                                     QStringLiteral("PATH"));
    const QCommandLineOption trace(
        QStringLiteral("trace"), QStringLiteral("Append every report to this file."), QStringLiteral("FILE"));
    const QCommandLineOption errors(QStringLiteral("errors"),
                                    QStringLiteral("Append every protocol error, one a line, to this file."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption tag(QStringLiteral("tag"),
                                 QStringLiteral("Name part of the socket (letters, digits, _)."),
                                 QStringLiteral("TAG"));
    const QCommandLineOption receiver(QStringLiteral("receiver"),
                                      QStringLiteral("Appear through the 2.4 GHz receiver."));
    const QCommandLineOption pace(QStringLiteral("pace"),
                                  QStringLiteral("Pace reports as a USB endpoint: one per MS each way (0: off)."),
                                  QStringLiteral("MS"), QStringLiteral("0"));
    parser.addOptions({model, serial, state, dir, control, trace, errors, tag, receiver, pace});
    // process() ends the program itself on --help or an unknown option, so nothing below runs
    // then.
    parser.process(app);
    if (!parser.isSet(model) || !parser.isSet(dir)) {
        QTextStream(stderr) << "tovrel-virtual-keyboard: --model and --dir are required\n";
        return false;
    }
    options->modelId = parser.value(model);
    options->serial = parser.value(serial);
    options->stateFile = parser.value(state);
    options->folder = parser.value(dir);
    options->tracePath = parser.value(trace);
    options->errorLogPath = parser.value(errors);
    options->tag = parser.value(tag);
    options->receiver = parser.isSet(receiver);
    // toInt() gives 0 for text that is not a number, and qMax() lifts a negative value to 0, so
    // both mean no pacing.
    options->paceMs = qMax(0, parser.value(pace).toInt());
    // The process id keeps the default name distinct for keyboards that share a folder: --dir
    // /tmp/kb and process 4242 give /tmp/kb/control-4242.ctl.
    options->controlPath = parser.isSet(control) ? parser.value(control)
                                                 : options->folder + QStringLiteral("/control-") +
                                                       QString::number(QCoreApplication::applicationPid()) +
                                                       QStringLiteral(".ctl");
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tovrel-virtual-keyboard"));
    quitOnTerminationSignals(app);
    VirtualKeyboardOptions options;
    if (!parseOptions(app, &options))
        return 2;
    VirtualKeyboardDevice device;
    QObject::connect(&device, &VirtualKeyboardDevice::quitRequested, &app, &QCoreApplication::quit);
    QString error;
    // A failed start returns before the event loop, so saveState() below is not reached.
    if (!device.start(options, &error)) {
        QTextStream(stderr) << "tovrel-virtual-keyboard: " << error << '\n';
        return 1;
    }
    const int status = app.exec();
    // The signals and quitRequested both end exec() through quit(), so either way the state is
    // saved here, once the loop has stopped.
    device.saveState();
    return status;
}
