/*
 * Returns whatever state was last set and counts the calls; both values are atomic, so one thread
 * may probe while another changes the state.
 */
#include "platform/network/fakenetworkstate.h"

namespace tovrel::platform {

FakeNetworkState::FakeNetworkState(Probe state)
    : m_state(static_cast<int>(state))
{}

NetworkState::Probe FakeNetworkState::probe()
{
    ++m_probes;
    return static_cast<Probe>(m_state.load());
}

void FakeNetworkState::setState(Probe state)
{
    m_state.store(static_cast<int>(state));
}

int FakeNetworkState::probeCount() const
{
    return m_probes.load();
}

} // namespace tovrel::platform
