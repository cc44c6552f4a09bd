#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;

// Keeps the program to one instance per user. The instance holds a lock file in the user's runtime
// folder (a lock left by a process that no longer runs is taken over) and listens on a local socket
// named after the executable; a later start hands its message over that socket, and the instance answers
// it once its event loop has taken the start over.
class DSingleInstance : public QObject
{
    Q_OBJECT
public:
    // `key` names the lock file, `serverName` the socket; both live in the user's runtime folder.
    DSingleInstance(const QString &key, const QString &serverName, QObject *parent = nullptr);

    enum LockState {
        Acquired,      // this process is the one instance
        HeldElsewhere, // a running instance holds the lock
        Unavailable,   // the lock file cannot be made here (no runtime folder, no rights)
    };
    LockState tryLock();

    enum Handover {
        Answered,   // the running instance took the start over and said so
        Unanswered, // something listens on the socket but did not answer (a stopped or hung instance)
        Unreached,  // nothing listens
    };
    // Hands `message` to the running instance: tries to reach it until `reachMs` passes, since the holder
    // of the lock may still be starting up, and waits for its answer until `answerMs` (counted from the
    // call) passes. A message written into the socket is not yet taken: a stopped instance never reads it.
    Handover sendToRunningInstance(const QString &message, int reachMs, int answerMs);

    // Starts listening for later starts; a socket left behind by a crashed run is replaced.
    bool listen();

    QString serverPath() const;
    // Who holds the lock, for the user: "process <id>, <its program>"; empty when that cannot be told.
    QString holder() const;

signals:
    // A later start has reached this instance.
    void activationRequested();

private:
    void onNewConnection();

    // Empty when Qt found no runtime folder it may use; then there is neither lock nor socket.
    QString m_folder;
    QString m_serverPath;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
};
