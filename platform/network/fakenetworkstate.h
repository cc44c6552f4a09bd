#pragma once

#include "platform/network/networkstate.h"

#include <atomic>

namespace tovrel::platform {

// A network state that tests set; counts the probes so a test can wait for the next one.
class FakeNetworkState : public NetworkState
{
public:
    explicit FakeNetworkState(Probe state = Probe::Online);
    Probe probe() override;

    void setState(Probe state);
    int probeCount() const;

private:
    std::atomic<int> m_state;
    std::atomic<int> m_probes{0};
};

} // namespace tovrel::platform
