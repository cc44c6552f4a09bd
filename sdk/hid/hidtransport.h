#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace tovrel::sdk {

// One opened keyboard, whatever carries its reports. Reports are exactly 64 bytes both ways.
class HidTransport
{
public:
    virtual ~HidTransport() = default;

    // 64 when written, -1 on failure.
    virtual int write(const unsigned char *report) = 0;
    // Waits up to timeoutMs (0: not at all) for one report: its length when read (64, or another length
    // for a faulty report, of which at most 64 bytes are copied), 0 when none, -1 when the device is gone.
    virtual int read(unsigned char *buffer, int timeoutMs) = 0;
    // Wakes a reader or writer that waits in another thread, and fails every later call; the transport is
    // closed when its last user lets go.
    virtual void interrupt() {}
    // Polls readable when a report may be waiting; -1 when the transport cannot offer one.
    virtual int pollDescriptor() { return -1; }

    // Opens a hidraw path, or a virtual keyboard socket for "virtual:" paths; null on failure.
    static std::unique_ptr<HidTransport> open(const std::string &path);

protected:
    explicit HidTransport(std::string name)
        : m_name(std::move(name))
    {}
    // Marks the device gone and returns -1. Logs once per device: a keyboard that went away would
    // otherwise log on every turn of the I/O thread.
    int markGone(const char *why);
    bool isGone() const { return m_gone; }
    const std::string &name() const { return m_name; }

private:
    std::string m_name;
    std::atomic<bool> m_gone{false};
};

} // namespace tovrel::sdk
