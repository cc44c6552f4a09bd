/*
 * Sends each path to the transport that can open it, and holds the one-way gone state that both
 * transports share.
 */
#include "hid/hidtransport.h"

#include "hid/hidapitransport.h"
#include "hid/sdklog.h"
#include "hid/virtualdevicefolder.h"
#include "hid/virtualtransport.h"

namespace tovrel::sdk {

int HidTransport::markGone(const char *why)
{
    // exchange returns the previous value, so of several threads that fail at once just one logs.
    if (!m_gone.exchange(true))
        logLine("keyboard %s is gone (%s)", m_name.c_str(), why);
    return -1;
}

std::unique_ptr<HidTransport> HidTransport::open(const std::string &path)
{
    std::string socketPath;
    if (VirtualDeviceFolder::socketPathOf(path, &socketPath))
        return VirtualTransport::connectTo(socketPath);
    return HidapiTransport::openPath(path);
}

} // namespace tovrel::sdk
