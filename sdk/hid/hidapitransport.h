#pragma once

#include "hid/hidtransport.h"

struct hid_device_;

namespace tovrel::sdk {

// A real keyboard through hidapi's hidraw backend.
class HidapiTransport : public HidTransport
{
public:
    static std::unique_ptr<HidapiTransport> openPath(const std::string &path);
    ~HidapiTransport() override;

    int write(const unsigned char *report) override;
    int read(unsigned char *buffer, int timeoutMs) override;
    // hidapi keeps its descriptor to itself, so a second reader of the same hidraw node, opened without
    // blocking, is the one waited on and read from: hidraw hands every report to each reader, and a read
    // of it is one system call where hidapi's costs a poll and a read. hidapi's own copies are left to
    // its reader's bounded buffer in the kernel. Without that descriptor, reads go through hidapi.
    int pollDescriptor() override;

private:
    HidapiTransport(hid_device_ *device, const std::string &path);
    int readOwnDescriptor(unsigned char *buffer);

    hid_device_ *m_device;
    int m_readFd = -1;
    bool m_readFdTried = false;
};

} // namespace tovrel::sdk
