#pragma once

#include "sdk/hid/virtualdevicefolder.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

class QSocketNotifier;

// The keyboard's end of the virtual transport: a listening SOCK_SEQPACKET Unix socket in the keyboard
// folder, with its descriptor beside it. Every program that connects gets every report the keyboard
// sends, as with a hidraw node opened twice.
class KeyboardSocket : public QObject
{
    Q_OBJECT
public:
    explicit KeyboardSocket(QObject *parent = nullptr);
    ~KeyboardSocket() override;

    // Writes the descriptor, then opens the socket (the keyboard arrives).
    bool present(const QString &socketPath, const tovrel::sdk::VirtualDeviceDescriptor &descriptor,
                 QString *error);
    // Rewrites the descriptor of a present keyboard (after a serial or firmware change).
    void updateDescriptor(const tovrel::sdk::VirtualDeviceDescriptor &descriptor);
    // Removes the socket and the descriptor, then disconnects every program (the keyboard leaves).
    void withdraw();

    bool isPresent() const { return m_listenFd >= 0; }
    QString socketPath() const { return m_socketPath; }
    // A report sent `times` times in a row: a flood waits (bounded) for room in a program's socket instead
    // of dropping what does not fit, so that the program is sent every copy.
    void send(const QByteArray &report, int times = 1);

signals:
    void reportIn(const QByteArray &report);

private:
    void acceptClient();
    void readClient(int fd);
    void dropClient(int fd);
    void sendTo(int fd, const QByteArray &report, int times);
    bool removeStaleSocket(const QString &path, QString *error);
    static int listenAt(const QString &socketPath, QString *error);

    int m_listenFd = -1;
    QSocketNotifier *m_acceptNotifier = nullptr;
    QMap<int, QSocketNotifier *> m_clients;
    QString m_socketPath;
};
