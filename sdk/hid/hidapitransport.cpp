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
    if (m_readFd >= 0)
        ::close(m_readFd);
    hid_close(m_device);
}

int HidapiTransport::pollDescriptor()
{
    if (!m_readFdTried) {
        m_readFdTried = true;
        m_readFd = ::open(name().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_readFd < 0)
            logLine("keyboard %s offers no descriptor to wait on: %s", name().c_str(), std::strerror(errno));
    }
    return m_readFd;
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
    if (timeoutMs == 0 && m_readFd >= 0)
        return readOwnDescriptor(buffer);
    unsigned char report[TOVREL_HID_REPORT_SIZE + 1] = {};
    const int received = hid_read_timeout(m_device, report, sizeof report, timeoutMs);
    if (received < 0)
        return markGone("read failed");
    if (received == 0)
        return 0;
    // A report of another length goes up with its length (hidapi cuts a longer one at 65 bytes), where the
    // program counts such reports instead of logging each.
    std::copy(report, report + std::min(received, TOVREL_HID_REPORT_SIZE), buffer);
    return received;
}

int HidapiTransport::readOwnDescriptor(unsigned char *buffer)
{
    // One byte more than a report, so that a longer one is told by its length as hidapi's read tells it.
    unsigned char report[TOVREL_HID_REPORT_SIZE + 1] = {};
    const ssize_t received = ::read(m_readFd, report, sizeof report);
    if (received < 0)
        return (errno == EAGAIN || errno == EINTR) ? 0 : markGone(std::strerror(errno));
    std::copy(report, report + std::min<ssize_t>(received, TOVREL_HID_REPORT_SIZE), buffer);
    return static_cast<int>(received);
}

} // namespace tovrel::sdk
