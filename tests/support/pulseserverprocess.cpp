/*
 * Runs the daemon as a child process and drives it with short pactl calls and a sox child that
 * makes the sound. start() spawns the daemon, waits for its native socket and only then makes the
 * null sink the default, since pactl needs the socket to connect. The steps share m_error, which a
 * later success does not clear, so it means something only right after a call returned false.
 */
#include "pulseserverprocess.h"

#include "wait.h"

#include <QFile>

namespace tovrel::test {

PulseServerProcess::PulseServerProcess() = default;

PulseServerProcess::~PulseServerProcess()
{
    stop();
}

bool PulseServerProcess::start(int timeoutMs)
{
    // Clients must find this server through the runtime folder, not a server named elsewhere.
    qunsetenv("PULSE_SERVER");
    const QString socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pulse/native");
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -n the default startup script is not read, so the modules loaded are those named here.
    // --daemonize=no keeps the daemon a direct child that stop() can end.
    m_server.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--disallow-exit"), QStringLiteral("--use-pid-file=no"), QStringLiteral("-n"),
                    QStringLiteral("--log-level=error"), QStringLiteral("--load=module-native-protocol-unix"),
                    QStringLiteral("--load=module-null-sink sink_name=%1").arg(QLatin1String(SinkName))});
    if (!m_server.waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("pulseaudio did not start: ") + m_server.errorString();
        return false;
    }
    // Waiting also ends when the daemon exits, so a failed start does not use up the timeout. The
    // state is tested again because a socket file alone does not prove that a daemon still serves
    // it.
    if (!waitUntil([&] { return QFile::exists(socket) || m_server.state() == QProcess::NotRunning; }, timeoutMs)
        || m_server.state() == QProcess::NotRunning) {
        m_error = QStringLiteral("pulseaudio made no socket at ") + socket;
        return false;
    }
    return pactl({QStringLiteral("set-default-sink"), QLatin1String(SinkName)});
}

void PulseServerProcess::stop()
{
    // The tone goes first, as sox is a client of the server about to end.
    stopTone();
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

bool PulseServerProcess::pactl(const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    // False covers both a timeout and a pactl that could not be started.
    if (!process.waitForFinished(timeoutMs) || process.exitCode() != 0) {
        m_error = QStringLiteral("pactl %1 failed: %2")
                      .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(process.readAllStandardError()));
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return true;
}

// Returns once sox has started, not when the tone has ended; a tone still playing is cut off
// first.
bool PulseServerProcess::playTone(int hz, int seconds)
{
    stopTone();
    m_tone = std::make_unique<TestChildProcess>();
    m_tone->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_tone->start(QStringLiteral("sox"), {QStringLiteral("-q"), QStringLiteral("-n"), QStringLiteral("-t"),
                                          QStringLiteral("pulseaudio"), QStringLiteral("default"),
                                          QStringLiteral("synth"), QString::number(seconds), QStringLiteral("sine"),
                                          QString::number(hz), QStringLiteral("vol"), QStringLiteral("0.5")});
    if (!m_tone->waitForStarted(5000)) {
        m_error = QStringLiteral("sox did not start: ") + m_tone->errorString();
        return false;
    }
    return true;
}

void PulseServerProcess::stopTone()
{
    if (!m_tone)
        return;
    if (m_tone->state() != QProcess::NotRunning) {
        m_tone->kill();
        m_tone->waitForFinished(5000);
    }
    // Also drops a sox that ended by itself or never started.
    m_tone.reset();
}

} // namespace tovrel::test
