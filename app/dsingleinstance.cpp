#include "app/dsingleinstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace {
constexpr int kConnectAttemptMs = 500;
constexpr int kRetryPauseMs = 50;
constexpr int kIncomingLingerMs = 1000;
// What the running instance says back once it has taken a later start over.
const QByteArray kTakenOver = QByteArrayLiteral("taken over\n");

QString runtimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

// The file `name` of the runtime folder `folder`; none without a folder, where the name alone would stand at
// the root of the file system.
QString inFolder(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

// Whether the running instance answered `socket` before `deadline`.
bool awaitAnswer(QLocalSocket &socket, const QDeadlineTimer &deadline)
{
    // The kernel takes the connection and the message of a process that does not run (stopped, hung):
    // only its answer tells that it took the start over.
    QByteArray answer;
    while (answer.size() < kTakenOver.size()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        answer += socket.read(kTakenOver.size() - answer.size());
    }
    socket.disconnectFromServer();
    return answer == kTakenOver;
}
} // namespace

DSingleInstance::DSingleInstance(const QString &key, const QString &serverName, QObject *parent)
    : QObject(parent)
    , m_folder(runtimeFolder())
    , m_serverPath(inFolder(m_folder, serverName))
    , m_lock(inFolder(m_folder, key + QStringLiteral(".lock")))
{
    // A lock is stale only when its process is gone, never because the instance has run for long.
    m_lock.setStaleLockTime(0);
}

QString DSingleInstance::serverPath() const
{
    return m_serverPath;
}

DSingleInstance::LockState DSingleInstance::tryLock()
{
    // Qt gives no runtime folder when the one it would use is gone, or not the user's alone (a terminal that
    // outlived its session, a fallback folder someone else made).
    if (m_folder.isEmpty())
        return Unavailable;
    QDir().mkpath(m_folder);
    if (m_lock.tryLock(0))
        return Acquired;
    return m_lock.error() == QLockFile::LockFailedError ? HeldElsewhere : Unavailable;
}

QString DSingleInstance::holder() const
{
    qint64 process = 0;
    QString host;
    QString application;
    if (m_folder.isEmpty() || !m_lock.getLockInfo(&process, &host, &application) || process <= 0)
        return {};
    // The program of another copy of the user's is named by its process; the installed one and a build
    // folder's look alike otherwise.
    const QString program = QFileInfo(QStringLiteral("/proc/%1/exe").arg(process)).symLinkTarget();
    return program.isEmpty() ? QStringLiteral("process %1").arg(process)
                             : QStringLiteral("process %1, %2").arg(process).arg(program);
}

DSingleInstance::Handover DSingleInstance::sendToRunningInstance(const QString &message, int reachMs,
                                                                 int answerMs)
{
    if (m_serverPath.isEmpty())
        return Unreached;
    const QDeadlineTimer reachDeadline(reachMs);
    const QDeadlineTimer answerDeadline(answerMs);
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(m_serverPath, QIODevice::ReadWrite);
        if (socket.waitForConnected(kConnectAttemptMs)) {
            socket.write(message.toUtf8());
            socket.flush();
            return awaitAnswer(socket, answerDeadline) ? Answered : Unanswered;
        }
        if (reachDeadline.hasExpired())
            return Unreached;
        QThread::msleep(kRetryPauseMs);
    }
}

bool DSingleInstance::listen()
{
    if (m_serverPath.isEmpty())
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &DSingleInstance::onNewConnection);
    if (m_server->listen(m_serverPath))
        return true;
    // We hold the lock, so whatever answers to this name is left from a run that died.
    QLocalServer::removeServer(m_serverPath);
    return m_server->listen(m_serverPath);
}

void DSingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // What the later start sends carries no meaning; it is answered once the start is taken over,
        // then the socket is dropped when the later start hangs up, or soon.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(kIncomingLingerMs, socket, &QObject::deleteLater);
        emit activationRequested();
        socket->write(kTakenOver);
        socket->flush();
    }
}
