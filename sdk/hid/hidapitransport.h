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
    // hidapi keeps its descriptor to itself, so a second reader of the same hidraw node serves as the
    // wake-up: hidraw hands every report to each reader. Its copies are only drained, never used.
    int pollDescriptor() override;

private:
    HidapiTransport(hid_device_ *device, const std::string &path);
    void drainWakeCopies();

    hid_device_ *m_device;
    int m_wakeFd = -1;
    bool m_wakeFdTried = false;
};

} // namespace tovrel::sdk
