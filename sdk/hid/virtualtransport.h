#pragma once

#include "hid/hidtransport.h"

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
    int pollDescriptor() override;

private:
    VirtualTransport(int fd, const std::string &socketPath);

    int m_fd;
};

} // namespace tovrel::sdk
