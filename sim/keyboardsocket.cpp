#include "sim/keyboardsocket.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr int kMaxDatagram = 512;

bool fillAddress(const QString &path, sockaddr_un *address)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty() || static_cast<std::size_t>(encoded.size()) >= sizeof address->sun_path)
        return false;
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, encoded.constData(), static_cast<std::size_t>(encoded.size()));
    return true;
}

// recv() gives 0 both for an empty datagram and for a closed peer; only the latter hangs up.
bool isDatagramPending(int fd)
{
    pollfd state{fd, POLLIN | POLLRDHUP, 0};
    return poll(&state, 1, 0) >= 0 && !(state.revents & (POLLHUP | POLLRDHUP));
}

void warn(const QString &line)
{
    QTextStream(stderr) << "tovrel-virtual-keyboard: " << line << '\n';
}
} // namespace

KeyboardSocket::KeyboardSocket(QObject *parent)
    : QObject(parent)
{}

KeyboardSocket::~KeyboardSocket()
{
    withdraw();
}

bool KeyboardSocket::removeStaleSocket(const QString &path, QString *error)
{
    if (!QFile::exists(path))
        return true;
    // A socket left by a keyboard that crashed refuses connections; a live one accepts and is not ours.
    sockaddr_un address{};
    fillAddress(path, &address);
    const int probe = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    const bool live =
        probe >= 0 && ::connect(probe, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (probe >= 0)
        close(probe);
    if (live) {
        *error = QStringLiteral("another keyboard answers at %1").arg(path);
        return false;
    }
    QFile::remove(path);
    return true;
}

bool KeyboardSocket::present(const QString &socketPath,
                             const tovrel::sdk::VirtualDeviceDescriptor &descriptor, QString *error)
{
    withdraw();
    sockaddr_un address{};
    if (!fillAddress(socketPath, &address)) {
        *error = QStringLiteral("the socket path %1 is too long for a Unix socket").arg(socketPath);
        return false;
    }
    if (!removeStaleSocket(socketPath, error))
        return false;
    const std::string descriptorPath =
        tovrel::sdk::VirtualDeviceFolder::descriptorPathOf(QFile::encodeName(socketPath).toStdString());
    if (!tovrel::sdk::VirtualDeviceFolder::writeDescriptor(descriptorPath, descriptor)) {
        *error = QStringLiteral("cannot write the descriptor beside %1").arg(socketPath);
        return false;
    }
    const int fd = placeSocket(socketPath, true, error);
    if (fd < 0) {
        std::remove(descriptorPath.c_str());
        return false;
    }
    m_listenFd = fd;
    m_socketPath = socketPath;
    watchListener();
    return true;
}

void KeyboardSocket::watchListener()
{
    m_acceptNotifier = new QSocketNotifier(m_listenFd, QSocketNotifier::Read, this);
    connect(m_acceptNotifier, &QSocketNotifier::activated, this, [this] { acceptClient(); });
}

bool KeyboardSocket::setRefusing(bool refusing, QString *error)
{
    if (!isPresent()) {
        *error = QStringLiteral("the keyboard is unplugged");
        return false;
    }
    if (refusing == m_refusing)
        return true;
    const int fd = placeSocket(m_socketPath, !refusing, error);
    if (fd < 0)
        return false;
    for (int client : m_clients.keys())
        dropClient(client);
    delete m_acceptNotifier;
    m_acceptNotifier = nullptr;
    close(m_listenFd);
    m_listenFd = fd;
    m_refusing = refusing;
    if (!refusing)
        watchListener();
    return true;
}

// The socket is bound under a hidden name and renamed into place once it listens: a program that sees
// the keyboard's name appear can connect at once (bind alone creates the name, and a connect before the
// listen is refused). A refusing socket is bound and renamed into place without listening.
int KeyboardSocket::placeSocket(const QString &socketPath, bool listening, QString *error)
{
    const QFileInfo target(socketPath);
    const QString staging = target.path() + QStringLiteral("/.") + target.fileName();
    sockaddr_un address{};
    if (!fillAddress(staging, &address)) {
        *error = QStringLiteral("the socket path %1 is too long for a Unix socket").arg(staging);
        return -1;
    }
    QFile::remove(staging);
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        (listening && listen(fd, 8) != 0) ||
        std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(socketPath).constData()) != 0) {
        *error = QStringLiteral("cannot listen at %1: %2")
                     .arg(socketPath, QString::fromLocal8Bit(std::strerror(errno)));
        if (fd >= 0)
            close(fd);
        QFile::remove(staging);
        return -1;
    }
    return fd;
}

void KeyboardSocket::updateDescriptor(const tovrel::sdk::VirtualDeviceDescriptor &descriptor)
{
    if (isPresent())
        tovrel::sdk::VirtualDeviceFolder::writeDescriptor(
            tovrel::sdk::VirtualDeviceFolder::descriptorPathOf(QFile::encodeName(m_socketPath).toStdString()),
            descriptor);
}

void KeyboardSocket::withdraw()
{
    if (!isPresent())
        return;
    // The name goes first: a program that sees its connection end must not find it still there, refusing.
    QFile::remove(m_socketPath);
    QFile::remove(QFile::decodeName(
        tovrel::sdk::VirtualDeviceFolder::descriptorPathOf(QFile::encodeName(m_socketPath).toStdString())
            .c_str()));
    for (int fd : m_clients.keys())
        dropClient(fd);
    delete m_acceptNotifier;
    m_acceptNotifier = nullptr;
    close(m_listenFd);
    m_listenFd = -1;
    m_refusing = false;
}

void KeyboardSocket::takePending()
{
    for (int fd : m_clients.keys()) {
        // From here on a program's write fails, as one to a device that left; every write that succeeded
        // before is read below, so none is lost in between.
        ::shutdown(fd, SHUT_RD);
        if (m_clients.contains(fd))
            readClient(fd);
    }
}

void KeyboardSocket::acceptClient()
{
    const int fd = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0)
        return;
    auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, fd] { readClient(fd); });
    m_clients.insert(fd, notifier);
}

void KeyboardSocket::readClient(int fd)
{
    char datagram[kMaxDatagram];
    for (;;) {
        const ssize_t n = recv(fd, datagram, sizeof datagram, MSG_DONTWAIT | MSG_TRUNC);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n < 0 || (n == 0 && !isDatagramPending(fd))) {
            dropClient(fd);
            return;
        }
        // A report of the wrong size is passed on as it came, so the firmware counts it.
        emit reportIn(QByteArray(datagram, static_cast<int>(qMin<ssize_t>(n, kMaxDatagram))));
        if (!m_clients.contains(fd))
            return;
    }
}

void KeyboardSocket::dropClient(int fd)
{
    delete m_clients.take(fd);
    close(fd);
}

void KeyboardSocket::send(const QByteArray &report, int times)
{
    for (int fd : m_clients.keys())
        sendTo(fd, report, times);
}

void KeyboardSocket::sendTo(int fd, const QByteArray &report, int times)
{
    constexpr int FloodRoomWaitMs = 5000;
    for (int sent = 0; sent < times;) {
        if (::send(fd, report.constData(), static_cast<std::size_t>(report.size()),
                   MSG_NOSIGNAL | MSG_DONTWAIT) >= 0) {
            ++sent;
            continue;
        }
        if (errno != EAGAIN) {
            dropClient(fd);
            return;
        }
        pollfd room{fd, POLLOUT, 0};
        if (times == 1 || ::poll(&room, 1, FloodRoomWaitMs) <= 0) {
            warn(times - sent == 1 ? QStringLiteral("a program does not read its reports; one was dropped")
                                   : QStringLiteral("a program does not read its reports; %1 were dropped")
                                         .arg(times - sent));
            return;
        }
    }
}
