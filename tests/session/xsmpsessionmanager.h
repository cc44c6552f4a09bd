#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// A desktop session manager speaking XSMP (libSM over ICE), as small as a test needs: it registers the
// clients that connect, and ends the session as a logout does (save yourself with shutdown, let the client
// interact, then die). What a client asks the session to store (restart command, restart hint) is kept for
// the test to read. It takes clients on local sockets only; address() is the SESSION_MANAGER of its clients.
// One per process at a time: ICE names its socket after the process.
class XsmpSessionManager : public QObject
{
public:
    struct Client;

    XsmpSessionManager();
    ~XsmpSessionManager() override;

    // False, with the reason in errorString(), when it cannot listen.
    bool start();
    QString address() const { return m_address; }
    QString errorString() const { return m_error; }

    int registeredClients() const;
    // The logout: every client is asked to save itself with shutdown; each that says it is done is told to
    // die. False when no client is registered.
    bool endSession();
    // Of the first client registered: its saves done, the restart hint it set last (-1 while none), its
    // restart command, and whether its connection has closed.
    int savesDone() const;
    int restartHint() const;
    QStringList restartCommand() const;
    bool clientClosed() const;

private:
    void acceptOn(int listenIndex);
    void processMessages(Client *client);
    Client *firstClient() const;

    int m_listenCount = 0;
    void **m_listenObjects = nullptr;
    std::vector<std::unique_ptr<Client>> m_clients;
    QString m_address;
    QString m_error;
};
