/*
 * Gives the program one current network state, shared by its threads. The first use creates the
 * Linux one unless another was installed before. Replaced backends are kept, so a reference handed
 * out earlier stays valid after install().
 */
#include "platform/network/networkstate.h"

#include "platform/network/linuxnetworkstate.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace tovrel::platform {

namespace {

std::atomic<NetworkState *> g_current{nullptr};
std::mutex g_installMutex;

// Used only with g_installMutex held, since the vector itself has no locking.
std::vector<std::unique_ptr<NetworkState>> &keptBackends()
{
    static auto *kept =
        new std::vector<std::unique_ptr<NetworkState>>; // lives as long as any thread may probe
    return *kept;
}

} // namespace

NetworkState &NetworkState::current()
{
    NetworkState *backend = g_current.load(std::memory_order_acquire);
    if (backend)
        return *backend;
    std::lock_guard<std::mutex> lock(g_installMutex);
    // Looked up again under the lock, because another thread may have set a backend since the
    // first load.
    backend = g_current.load(std::memory_order_acquire);
    if (!backend) {
        keptBackends().push_back(std::make_unique<LinuxNetworkState>());
        backend = keptBackends().back().get();
        g_current.store(backend, std::memory_order_release);
    }
    return *backend;
}

void NetworkState::install(std::unique_ptr<NetworkState> backend)
{
    if (!backend)
        return;
    std::lock_guard<std::mutex> lock(g_installMutex);
    keptBackends().push_back(std::move(backend));
    g_current.store(keptBackends().back().get(), std::memory_order_release);
}

} // namespace tovrel::platform
