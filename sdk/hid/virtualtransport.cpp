#include "hid/virtualtransport.h"

#include "hid/sdklog.h"
#include "tovrelhid.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tovrel::sdk {

std::unique_ptr<VirtualTransport> VirtualTransport::connectTo(const std::string &socketPath)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path) {
        logLine("virtual keyboard path is empty or too long: %s", socketPath.c_str());
        return nullptr;
    }
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        logLine("cannot create a socket for %s: %s", socketPath.c_str(), std::strerror(errno));
        return nullptr;
    }
    if (connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        logLine("cannot open virtual keyboard %s: %s", socketPath.c_str(), std::strerror(errno));
        close(fd);
        return nullptr;
    }
    return std::unique_ptr<VirtualTransport>(new VirtualTransport(fd, socketPath));
}

VirtualTransport::VirtualTransport(int fd, const std::string &socketPath)
    : HidTransport(socketPath)
    , m_fd(fd)
{}

VirtualTransport::~VirtualTransport()
{
    close(m_fd);
}

int VirtualTransport::write(const unsigned char *report)
{
    if (isGone())
        return -1;
    const ssize_t sent = send(m_fd, report, TOVREL_HID_REPORT_SIZE, MSG_NOSIGNAL);
    if (sent == TOVREL_HID_REPORT_SIZE)
        return TOVREL_HID_REPORT_SIZE;
    return markGone(sent < 0 ? std::strerror(errno) : "short write");
}

int VirtualTransport::read(unsigned char *buffer, int timeoutMs)
{
    if (isGone())
        return -1;
    // A read that does not wait is the receive alone: the I/O thread reads once its own poll found the
    // socket readable, and a second look here would cost every report a system call more.
    if (timeoutMs != 0) {
        pollfd waiting{m_fd, POLLIN | POLLRDHUP, 0};
        const int ready = poll(&waiting, 1, timeoutMs);
        if (ready < 0)
            return errno == EINTR ? 0 : markGone(std::strerror(errno));
        if (ready == 0)
            return 0;
    }
    // One byte more than a report, so a longer datagram is seen as such instead of cut silently.
    unsigned char datagram[TOVREL_HID_REPORT_SIZE + 1];
    const ssize_t received = recv(m_fd, datagram, sizeof datagram, MSG_DONTWAIT | MSG_TRUNC);
    if (received < 0)
        return (errno == EAGAIN || errno == EINTR) ? 0 : markGone(std::strerror(errno));
    // An empty datagram also reads as 0 bytes; only a hang-up means the keyboard closed its end.
    if (received == 0 && isHungUp())
        return markGone("closed by the keyboard");
    if (received == 0)
        return noteEmptyReport();
    // A report of another length goes up with its length, where the program counts such reports; a log
    // line here for each would grow the log by one line per report of a faulty keyboard.
    std::memcpy(buffer, datagram, std::min<std::size_t>(std::size_t(received), TOVREL_HID_REPORT_SIZE));
    return static_cast<int>(received);
}

bool VirtualTransport::isHungUp() const
{
    pollfd look{m_fd, POLLRDHUP, 0};
    return poll(&look, 1, 0) > 0 && (look.revents & (POLLHUP | POLLRDHUP)) != 0;
}

int VirtualTransport::noteEmptyReport()
{
    if (!m_emptyReportLogged)
        logLine("virtual keyboard %s sent an empty report; empty reports are ignored", name().c_str());
    m_emptyReportLogged = true;
    return 0;
}

int VirtualTransport::pollDescriptor()
{
    return m_fd;
}

void VirtualTransport::interrupt()
{
    shutdown(m_fd, SHUT_RDWR);
}

} // namespace tovrel::sdk
