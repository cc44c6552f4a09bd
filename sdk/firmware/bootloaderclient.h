#pragma once

#include "firmware/firmwareimage.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace tovrel::sdk {

class HidTransport;

// The library's side of the bootloader exchange (tovrelbootloader.h) with one keyboard in bootloader mode.
// Every command waits for its answer with a bound; other reports that arrive meanwhile are skipped.
class BootloaderClient
{
public:
    static constexpr int kAnswerTimeoutMs = 1000;
    // How often progress is reported while data goes out.
    static constexpr uint32_t kProgressStep = 4096;

    using Progress = std::function<void(int total, int done)>;

    explicit BootloaderClient(HidTransport &transport);

    // 0 and the keyboard's identity, or a TOVREL_FW_ code.
    int identify(firmware::Identity *identity);
    // Sends a checked image; 0 when the keyboard took and flashed it, else a TOVREL_FW_ code. The write ends
    // with TOVREL_FW_STOPPED before the next packet once `stop` is set.
    int write(const std::vector<uint8_t> &image, const Progress &progress, const std::atomic<bool> &stop);

private:
    int exchange(const uint8_t *report, uint8_t *answer);

    HidTransport &m_transport;
};

} // namespace tovrel::sdk
