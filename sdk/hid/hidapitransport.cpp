#include "hid/hidapitransport.h"

#include "hid/sdklog.h"
#include "tovrelhid.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cwchar>
#include <fcntl.h>
#include <hidapi/hidapi.h>
#include <unistd.h>

namespace tovrel::sdk {

std::unique_ptr<HidapiTransport> HidapiTransport::openPath(const std::string &path)
{
    hid_device *device = hid_open_path(path.c_str());
    if (!device) {
        logLine("cannot open %s", path.c_str());
        return nullptr;
    }
    return std::unique_ptr<HidapiTransport>(new HidapiTransport(device, path));
}

HidapiTransport::HidapiTransport(hid_device_ *device, const std::string &path)
    : HidTransport(path)
    , m_device(device)
{}

HidapiTransport::~HidapiTransport()
{
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    hid_close(m_device);
}

int HidapiTransport::pollDescriptor()
{
    if (!m_wakeFdTried) {
        m_wakeFdTried = true;
        m_wakeFd = ::open(name().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_wakeFd < 0)
            logLine("keyboard %s offers no descriptor to wait on: %s", name().c_str(), std::strerror(errno));
    }
    return m_wakeFd;
}

void HidapiTransport::drainWakeCopies()
{
    if (m_wakeFd < 0)
        return;
    unsigned char copy[TOVREL_HID_REPORT_SIZE + 1];
    while (::read(m_wakeFd, copy, sizeof copy) > 0) {
    }
}

int HidapiTransport::write(const unsigned char *report)
{
    if (isGone())
        return -1;
    const int written = hid_write(m_device, report, TOVREL_HID_REPORT_SIZE);
    return written < 0 ? markGone("write failed") : TOVREL_HID_REPORT_SIZE;
}

int HidapiTransport::read(unsigned char *buffer, int timeoutMs)
{
    if (isGone())
        return -1;
    unsigned char report[TOVREL_HID_REPORT_SIZE + 1] = {};
    int received = hid_read_timeout(m_device, report, sizeof report, timeoutMs);
    if (received == 0 && timeoutMs == 0 && m_wakeFd >= 0) {
        // Drained before the second look: a report that comes after the drain still wakes the poller.
        drainWakeCopies();
        received = hid_read_timeout(m_device, report, sizeof report, 0);
    }
    if (received < 0)
        return markGone("read failed");
    if (received == 0)
        return 0;
    // A report of another length goes up with its length (hidapi cuts a longer one at 65 bytes), where the
    // program counts such reports instead of logging each.
    std::copy(report, report + std::min(received, TOVREL_HID_REPORT_SIZE), buffer);
    return received;
}

} // namespace tovrel::sdk
