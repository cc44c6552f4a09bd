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
    // The keyboard takes no more reports: what the connected programs wrote until now is read at once, and
    // a later write of theirs fails.
    void takePending();
    // While refusing, the keyboard keeps its names in the folder but takes no connection: a program that
    // connects is refused at once, as when a keyboard left between the program's look at the folder and its
    // opening. Every program connected is disconnected. Taking connections again changes no name in the
    // folder, so a program sees no arrival.
    bool setRefusing(bool refusing, QString *error);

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
    // A socket put in place at `socketPath`, listening or refusing; -1 on failure.
    static int placeSocket(const QString &socketPath, bool listening, QString *error);
    void watchListener();

    // The listening socket, or the refusing one in its place.
    int m_listenFd = -1;
    bool m_refusing = false;
    QSocketNotifier *m_acceptNotifier = nullptr;
    QMap<int, QSocketNotifier *> m_clients;
    QString m_socketPath;
};
