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
    // An empty report reads as none, as it would from a real keyboard, where the two cannot be told
    // apart; the first one is logged.
    int noteEmptyReport();
    // Whether the keyboard closed its end: what tells a hang-up from an empty datagram, both 0 bytes.
    bool isHungUp() const;

    int m_fd;
    bool m_emptyReportLogged = false;
};

} // namespace tovrel::sdk
