#pragma once

#include <memory>

namespace tovrel::platform {

// Whether the computer is online. One backend serves the process; the Linux one is used unless a test
// installs another before the first probe.
class NetworkState
{
public:
    enum class Probe {
        Online,     // an interface other than loopback is up and a default route exists
        Offline,    // the probe worked and found no way out
        ProbeFailed // the system could not be asked
    };

    virtual ~NetworkState() = default;
    virtual Probe probe() = 0;

    // The backend in use; thread-safe.
    static NetworkState &current();
    // Replaces the backend for the rest of the process (tests). The previous one is kept alive, since a
    // probe on another thread may still be running on it.
    static void install(std::unique_ptr<NetworkState> backend);
};

} // namespace tovrel::platform
