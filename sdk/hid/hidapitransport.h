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

private:
    HidapiTransport(hid_device_ *device, const std::string &path);

    hid_device_ *m_device;
};

} // namespace tovrel::sdk
