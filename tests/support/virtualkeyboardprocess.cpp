/*
 * Runs the virtual keyboard program as a child process and drives it over a local control socket,
 * one text line out and one line back. start() sets the paths, waits for the control socket, then
 * asks the keyboard for its own socket and waits for that. Later requests go through command(),
 * and those that move the keyboard's socket wait on the stored path or take it anew. Refused
 * reports arrive separately, in a log file that checkProtocolErrors() reads piece by piece.
 * start() has to come before command(), because it sets the control path.
 */
#include "virtualkeyboardprocess.h"

#include "protocolerrorcheck.h"
#include "testenvironment.h"
#include "wait.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <atomic>

namespace tovrel::test {

namespace {
int nextInstance()
{
    // Gives each start in this test process its own tag: "t0", then "t1".
    static std::atomic<int> counter{0};
    return counter++;
}
} // namespace

VirtualKeyboardProcess::VirtualKeyboardProcess(QObject *parent)
    : QObject(parent)
{
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
}

VirtualKeyboardProcess::~VirtualKeyboardProcess()
{
    // The last look at the log happens in stop(). The watch callback captures `this`, so it has to
    // be removed before the object is gone.
    stop();
    ProtocolErrorCheck::unwatch(this);
}

bool VirtualKeyboardProcess::start(const QString &model, const QString &serial, const QString &folder,
                                   const QString &stateFile)
{
    Options options;
    options.model = model;
    options.serial = serial;
    options.folder = folder;
    options.stateFile = stateFile;
    return start(options);
}

bool VirtualKeyboardProcess::start(const Options &options, int timeoutMs)
{
    // A keyboard started again keeps no account of its last life open.
    checkProtocolErrors();
    m_options = options;
    const QString own = makeScratchDir(QStringLiteral("vk"));
    // The path is filled into m_options, so stateFile() tells the file really used.
    if (m_options.stateFile.isEmpty())
        m_options.stateFile = own + QStringLiteral("/state.json");
    m_controlPath = own + QStringLiteral("/control");
    m_errorLogPath = own + QStringLiteral("/protocol-errors.txt");
    // The offset belongs to the previous log; kept, it would skip the first refusals in the new
    // one.
    m_errorLogRead = 0;
    m_checkedIn = ProtocolErrorCheck::currentTest();
    ProtocolErrorCheck::watch(this, [this] { checkProtocolErrors(); });
    QStringList arguments{QStringLiteral("--model"),   m_options.model,
                          QStringLiteral("--serial"),  m_options.serial,
                          QStringLiteral("--state"),   m_options.stateFile,
                          QStringLiteral("--dir"),     m_options.folder,
                          QStringLiteral("--control"), m_controlPath,
                          QStringLiteral("--errors"),  m_errorLogPath,
                          QStringLiteral("--tag"),     QStringLiteral("t%1").arg(nextInstance())};
    if (!m_options.tracePath.isEmpty())
        arguments << QStringLiteral("--trace") << m_options.tracePath;
    if (m_options.receiver)
        arguments << QStringLiteral("--receiver");
    m_process.start(binDir() + QStringLiteral("/tovrel-virtual-keyboard"), arguments);
    if (!m_process.waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("the virtual keyboard did not start: ") + m_process.errorString();
        return false;
    }
    // A keyboard that dies early ends the wait too, so the failure is told without using up the
    // timeout.
    const bool up = waitUntil([this] { return QFileInfo::exists(m_controlPath) || !isRunning(); }, timeoutMs);
    if (!up || !isRunning()) {
        m_error = QStringLiteral("the virtual keyboard did not open its control socket");
        return false;
    }
    // refreshInfo() goes first, as waitForSocket() looks at the path it stores.
    return refreshInfo() && waitForSocket(true, timeoutMs);
}

QJsonObject VirtualKeyboardProcess::info()
{
    // Without a reply the text is empty and parses to an empty object, which refreshInfo() sees as
    // a missing socket.
    return QJsonDocument::fromJson(command(QStringLiteral("info")).toUtf8()).object();
}

bool VirtualKeyboardProcess::refreshInfo()
{
    const QJsonObject now = info();
    m_socketPath = now.value(QStringLiteral("socket")).toString();
    m_devicePath = now.value(QStringLiteral("devicePath")).toString();
    if (m_socketPath.isEmpty())
        m_error = QStringLiteral("the virtual keyboard did not tell its socket");
    return !m_socketPath.isEmpty();
}

bool VirtualKeyboardProcess::waitForSocket(bool present, int timeoutMs)
{
    if (waitUntil([this, present] { return QFileInfo::exists(m_socketPath) == present; }, timeoutMs))
        return true;
    m_error = QStringLiteral("the socket %1 did not %2")
                  .arg(m_socketPath, present ? QStringLiteral("appear") : QStringLiteral("go away"));
    return false;
}

bool VirtualKeyboardProcess::stop(int timeoutMs)
{
    if (!isRunning()) {
        checkProtocolErrors();
        return true;
    }
    command(QStringLiteral("quit"), timeoutMs);
    // Drops the connection so that a command after another start() connects to the new control
    // path.
    m_control.abort();
    const bool quit = m_process.waitForFinished(timeoutMs);
    if (!quit) {
        m_process.kill();
        // Each step has its own timeout: with 5000 ms, the command, the normal end and the end
        // after the kill can take about 15 s together.
        m_process.waitForFinished(timeoutMs);
        m_error = QStringLiteral("the virtual keyboard did not quit in time and was killed");
    }
    // Read once it ended: what it refused up to its last moment is in the file.
    checkProtocolErrors();
    return quit;
}

bool VirtualKeyboardProcess::checkProtocolErrors()
{
    // Kept before m_checkedIn is overwritten, for the "since" part of the message.
    const QString since = m_checkedIn;
    m_checkedIn = ProtocolErrorCheck::currentTest();
    QFile log(m_errorLogPath);
    if (m_errorLogPath.isEmpty() || !log.open(QIODevice::ReadOnly) || !log.seek(m_errorLogRead))
        return true;
    const QByteArray text = log.readAll();
    // A line the keyboard is still writing is read next time.
    const int complete = text.lastIndexOf('\n') + 1;
    // Counts bytes before decoding, so the offset fits the file. For "a\nbc" it moves by 2 and
    // "bc" stays for later; without a line end it moves by 0. It moves before the filtering, so a
    // refusal is told once, and declaring it after this look is too late.
    m_errorLogRead += complete;
    const QStringList lines = QString::fromUtf8(text.left(complete)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList left = ProtocolErrorCheck::unexpected(lines, m_expectedErrors);
    if (left.isEmpty())
        return true;
    const QString when = since == m_checkedIn ? QString() : QStringLiteral(" since %1").arg(since);
    ProtocolErrorCheck::fail(QStringLiteral("the virtual keyboard %1 (%2) refused %3 report(s)%4 that no test declared:\n  %5")
                                 .arg(m_options.model, m_socketPath)
                                 .arg(left.size())
                                 .arg(when, left.join(QStringLiteral("\n  "))));
    return false;
}

void VirtualKeyboardProcess::checkOnNewTest()
{
    // The keyboard outlived the test function it was last looked at in: what it refused since then is
    // charged to the functions in between, told in the first one that talks to it.
    if (ProtocolErrorCheck::currentTest() != m_checkedIn)
        checkProtocolErrors();
}

QString VirtualKeyboardProcess::command(const QString &line, int timeoutMs)
{
    checkOnNewTest();
    // One deadline covers connecting and the reply: if connecting takes 2000 of 5000 ms, 3000 are
    // left.
    QDeadlineTimer deadline(timeoutMs);
    if (m_control.state() != QLocalSocket::ConnectedState) {
        m_control.connectToServer(m_controlPath);
        if (!m_control.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            m_error = QStringLiteral("no control connection: ") + m_control.errorString();
            return {};
        }
    }
    m_control.write(line.toUtf8() + '\n');
    m_control.flush();
    // Data may arrive in pieces, so one waitForReadyRead() does not mean a whole line. These waits
    // block without running the event loop, unlike waitUntil().
    while (!m_control.canReadLine()) {
        if (deadline.hasExpired() ||
            !m_control.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            m_error = QStringLiteral("no reply to \"%1\"").arg(line);
            return {};
        }
    }
    return QString::fromUtf8(m_control.readLine()).trimmed();
}

bool VirtualKeyboardProcess::unplug()
{
    // The path is not refreshed here: the stored one names the socket that has to go away.
    return commandOk(QStringLiteral("unplug")) && waitForSocket(false, 5000);
}

bool VirtualKeyboardProcess::plug()
{
    return commandOk(QStringLiteral("plug")) && refreshInfo() && waitForSocket(true, 5000);
}

bool VirtualKeyboardProcess::enterBootloader()
{
    const QString before = m_socketPath;
    if (!commandOk(QStringLiteral("bootloader")))
        return false;
    // Asks again on each pass until the path differs from the old one, since the old socket may
    // still exist and would end the wait too early.
    return waitUntil(
        [this, before] { return refreshInfo() && m_socketPath != before && QFileInfo::exists(m_socketPath); },
        5000);
}

bool VirtualKeyboardProcess::leaveBootloader(const QString &version)
{
    return commandOk(QStringLiteral("leave-bootloader ") + version) && refreshInfo() &&
           waitForSocket(true, 5000);
}

QJsonObject VirtualKeyboardProcess::dumpState()
{
    return QJsonDocument::fromJson(command(QStringLiteral("dump")).toUtf8()).object();
}

int VirtualKeyboardProcess::protocolErrors()
{
    const QString reply = command(QStringLiteral("errors"));
    // "ok 12" gives 12: mid(3) skips "ok" and the space. A reply without that prefix gives -1 as
    // well.
    return reply.startsWith(QLatin1String("ok ")) ? reply.mid(3).toInt() : -1;
}

} // namespace tovrel::test
