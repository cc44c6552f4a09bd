#pragma once

#include "platform/network/networkstate.h"

#include <QString>

namespace tovrel::platform {

// Online means: an interface other than loopback is up and running, and the routing table has a default
// route (IPv4 or IPv6).
class LinuxNetworkState : public NetworkState
{
public:
    explicit LinuxNetworkState(const QString &procNetDir = QStringLiteral("/proc/net"));
    Probe probe() override;

    // Whether a /proc/net/route or /proc/net/ipv6_route text holds a default route.
    static bool ipv4TableHasDefaultRoute(const QByteArray &routeTable);
    static bool ipv6TableHasDefaultRoute(const QByteArray &routeTable);

private:
    QString m_procNetDir;
};

} // namespace tovrel::platform
