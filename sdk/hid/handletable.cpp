#include "hid/handletable.h"

#include <climits>

namespace tovrel::sdk {

HandleTable &HandleTable::instance()
{
    // Never destroyed: an I/O thread may still read through a handle while exit() destroys the process's
    // static objects (another library may call exit() at any moment).
    static HandleTable *const table = new HandleTable;
    return *table;
}

int HandleTable::add(std::unique_ptr<HidTransport> transport, const std::string &path)
{
    auto device = std::make_shared<OpenDevice>();
    device->transport = std::move(transport);
    device->path = path;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_lastHandle == INT_MAX)
        return 0;
    const int handle = ++m_lastHandle;
    m_devices.emplace(handle, std::move(device));
    return handle;
}

std::shared_ptr<OpenDevice> HandleTable::find(int handle) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_devices.find(handle);
    return it == m_devices.end() ? nullptr : it->second;
}

bool HandleTable::remove(int handle)
{
    std::shared_ptr<OpenDevice> device;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_devices.find(handle);
        if (it == m_devices.end())
            return false;
        device = std::move(it->second);
        m_devices.erase(it);
    }
    device->transport->interrupt();
    return true;
}

} // namespace tovrel::sdk
