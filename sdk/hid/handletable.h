#pragma once

#include "hid/hidtransport.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace tovrel::sdk {

// An opened keyboard behind a handle.
struct OpenDevice
{
    std::unique_ptr<HidTransport> transport;
    std::string path;
    std::atomic<bool> nonblocking{false};
    // A firmware write through this device ends before its next packet.
    std::atomic<bool> firmwareStopped{false};
};

// Handles to opened keyboards. A handle is a small positive int that is never handed out twice in a
// process, so a stale handle cannot reach a keyboard opened later. Users hold a shared pointer for the
// duration of one call, so closing a handle while another thread reads through it is safe: the reader is
// woken and the device is released when that read returns.
class HandleTable
{
public:
    static HandleTable &instance();

    int add(std::unique_ptr<HidTransport> transport, const std::string &path);
    std::shared_ptr<OpenDevice> find(int handle) const;
    // Removes the handle; false when it was not open.
    bool remove(int handle);

private:
    mutable std::mutex m_mutex;
    std::map<int, std::shared_ptr<OpenDevice>> m_devices;
    int m_lastHandle = 0;
};

} // namespace tovrel::sdk
