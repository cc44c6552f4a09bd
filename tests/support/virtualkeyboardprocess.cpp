#include "virtualkeyboardprocess.h"

#include "testenvironment.h"
#include "wait.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <atomic>

namespace tovrel::test {

namespace {
int nextInstance()
{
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
    stop();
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
    m_options = options;
    const QString own = makeScratchDir(QStringLiteral("vk"));
    if (m_options.stateFile.isEmpty())
        m_options.stateFile = own + QStringLiteral("/state.json");
    m_controlPath = own + QStringLiteral("/control");
    QStringList arguments{QStringLiteral("--model"),   m_options.model,
                          QStringLiteral("--serial"),  m_options.serial,
                          QStringLiteral("--state"),   m_options.stateFile,
                          QStringLiteral("--dir"),     m_options.folder,
                          QStringLiteral("--control"), m_controlPath,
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
    const bool up = waitUntil([this] { return QFileInfo::exists(m_controlPath) || !isRunning(); }, timeoutMs);
    if (!up || !isRunning()) {
        m_error = QStringLiteral("the virtual keyboard did not open its control socket");
        return false;
    }
    return refreshInfo() && waitForSocket(true, timeoutMs);
}

QJsonObject VirtualKeyboardProcess::info()
{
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
    if (!isRunning())
        return true;
    command(QStringLiteral("quit"), timeoutMs);
    m_control.abort();
    if (m_process.waitForFinished(timeoutMs))
        return true;
    m_process.kill();
    m_process.waitForFinished(timeoutMs);
    m_error = QStringLiteral("the virtual keyboard did not quit in time and was killed");
    return false;
}

QString VirtualKeyboardProcess::command(const QString &line, int timeoutMs)
{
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
    return reply.startsWith(QLatin1String("ok ")) ? reply.mid(3).toInt() : -1;
}

} // namespace tovrel::test
