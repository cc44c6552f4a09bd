/*
 * Runs the FTP server script as a child process and follows it through its standard output, where
 * a first line gives the port and later lines name the commands. start() ends an earlier run,
 * builds the arguments and waits for the port line; commands() goes on reading the same stream.
 * The remaining functions build addresses and write them to the user settings as the program's
 * update servers.
 */
#include "ftpserverprocess.h"

#include "testenvironment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace tovrel::test {

FtpServerProcess::~FtpServerProcess()
{
    stop();
}

bool FtpServerProcess::start(const Options &options, int timeoutMs)
{
    stop();
    // Kept through stop(), so a restart without a given port uses the same number.
    if (!m_heldPort)
        m_heldPort = std::make_unique<HeldPort>();
    const int port = options.port > 0 ? options.port : m_heldPort->port();
    if (port <= 0) {
        m_error = QStringLiteral("the system gave no port for the FTP server");
        return false;
    }
    const QString script = sourceDir() + QStringLiteral("/tests/support/ftp_test_server.py");
    QStringList arguments{script,
                          QStringLiteral("--root"), options.root,
                          QStringLiteral("--user"), options.user,
                          QStringLiteral("--password"), options.password,
                          QStringLiteral("--port"), QString::number(port)};
    if (options.rateLimit > 0)
        arguments << QStringLiteral("--rate-limit") << QString::number(options.rateLimit);
    if (options.logCommands)
        arguments << QStringLiteral("--log-commands");
    if (options.silent)
        arguments << QStringLiteral("--silent");
    if (options.lifetimeSeconds > 0)
        arguments << QStringLiteral("--lifetime") << QString::number(options.lifetimeSeconds);
    for (const QString &name : options.refusedDownloads)
        arguments << QStringLiteral("--refuse-download") << name;
    for (const QString &name : options.refusedSizes)
        arguments << QStringLiteral("--refuse-size") << name;
    // Commands of an earlier run must not show up in this one's list.
    m_output.clear();
    // Kept apart so that error text cannot break into the PORT and COMMAND lines.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Debian's interpreter: another python3 earlier on PATH may lack Debian's pyftpdlib.
    m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
    // One deadline covers all the reads, since the line may arrive in pieces.
    QDeadlineTimer deadline(timeoutMs);
    QByteArray out;
    while (!deadline.hasExpired() && !out.contains('\n')) {
        if (!m_process.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        out += m_process.readAllStandardOutput();
    }
    const QByteArray line = out.left(out.indexOf('\n')).trimmed();
    if (!line.startsWith("PORT ")) {
        m_error = QStringLiteral("the FTP server did not start: ") +
                  QString::fromLocal8Bit(out + m_process.readAllStandardError());
        stop();
        return false;
    }
    // "PORT 40123" gives 40123; text that is no number gives 0, which is returned as a failure.
    m_port = line.mid(5).toInt();
    // A read may bring more than the first line; the rest is kept for commands().
    m_output = out.mid(out.indexOf('\n') + 1);
    return m_port > 0;
}

QStringList FtpServerProcess::commands()
{
    // The server writes a command's line before it answers, so the lines of every answered command are
    // already in the pipe.
    m_process.waitForReadyRead(0);
    m_output += m_process.readAllStandardOutput();
    // The whole output is gone through each time, so every call returns the list from the start of
    // the run: "COMMAND SIZE /a.bin" becomes "SIZE /a.bin".
    QStringList found;
    for (const QByteArray &line : m_output.split('\n')) {
        if (line.startsWith("COMMAND "))
            found << QString::fromUtf8(line.mid(8).trimmed());
    }
    return found;
}

void FtpServerProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // The server is asked to end first and killed after 5 seconds, so stopping takes about 10
    // seconds at most.
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString FtpServerProcess::url() const
{
    return QStringLiteral("ftp://127.0.0.1:%1").arg(m_port);
}

QString FtpServerProcess::unreachableUrl()
{
    // Static, so every call gives the same address for as long as the test program runs.
    static const HeldPort nobodyListens;
    return QStringLiteral("ftp://127.0.0.1:%1").arg(nobodyListens.port());
}

void FtpServerProcess::configureEndpoints(const QString &first, const QString &second, const Options &account)
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/UserConfig");
    QDir().mkpath(folder);
    // QSettings writes its values out when destroyed, so they are handed to the file by the time
    // this function returns.
    QSettings user(folder + QStringLiteral("/TovrelConfig.ini"), QSettings::IniFormat);
    user.setValue(QStringLiteral("FtpServer/Address0"), first);
    user.setValue(QStringLiteral("FtpServer/Address1"), second);
    user.setValue(QStringLiteral("FtpServer/User"), account.user);
    user.setValue(QStringLiteral("FtpServer/Password"), account.password);
}

bool FtpServerProcess::startAsUpdateServer(Options &options)
{
    if (!start(options))
        return false;
    // Stored so that a later start() with these options comes back on the address written to the
    // settings below.
    options.port = m_port;
    configureEndpoints(url(), unreachableUrl(), options);
    return true;
}

} // namespace tovrel::test
