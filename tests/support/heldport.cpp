/*
 * Gets a free loopback port by binding a TCP socket to port 0 and reading back the number the
 * system chose, then holds it by keeping the socket open.
 */
#include "heldport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tovrel::test {

HeldPort::HeldPort()
{
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // SO_REUSEPORT must be set before bind() for another socket to share the port.
    const bool bound = m_fd >= 0 && ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) == 0 &&
                       ::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
                       ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) == 0;
    if (bound)
        m_port = ntohs(address.sin_port);
}

HeldPort::~HeldPort()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace tovrel::test
