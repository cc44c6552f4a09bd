#include "hid/hidtransport.h"

#include "hid/hidapitransport.h"
#include "hid/virtualdevicefolder.h"
#include "hid/virtualtransport.h"

namespace tovrel::sdk {

std::unique_ptr<HidTransport> HidTransport::open(const std::string &path)
{
    std::string socketPath;
    if (VirtualDeviceFolder::socketPathOf(path, &socketPath))
        return VirtualTransport::connectTo(socketPath);
    return HidapiTransport::openPath(path);
}

} // namespace tovrel::sdk
