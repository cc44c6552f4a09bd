#pragma once

#include "hid/hidtransport.h"

#include <atomic>

namespace tovrel::sdk {

// A virtual keyboard reached through its SOCK_SEQPACKET Unix socket: one datagram per report.
class VirtualTransport : public HidTransport
{
public:
    static std::unique_ptr<VirtualTransport> connectTo(const std::string &socketPath);
    ~VirtualTransport() override;

    int write(const unsigned char *report) override;
    int read(unsigned char *buffer, int timeoutMs) override;
    void interrupt() override;

private:
    VirtualTransport(int fd, std::string socketPath);
    int fail(const char *what);

    int m_fd;
    std::string m_socketPath;
    std::atomic<bool> m_gone{false};
};

} // namespace tovrel::sdk
