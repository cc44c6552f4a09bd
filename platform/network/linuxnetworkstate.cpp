/*
 * Tells whether the machine has a way out to the network by reading local system state only; no
 * traffic is sent. A probe first reads both routing tables, then looks for a usable interface, and
 * last searches the tables for a default route. The two parsers work on plain text and keep no
 * state, so they can be called without a probe.
 */
#include "platform/network/linuxnetworkstate.h"

#include <QFile>
#include <QList>
#include <QNetworkInterface>

namespace tovrel::platform {

namespace {

// Leaves the text untouched on failure; probe() passes empty arrays, so a table that cannot be
// opened simply holds no route.
bool readTable(const QString &path, QByteArray *text)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *text = f.readAll();
    return true;
}

bool hasActiveNonLoopbackInterface()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : interfaces) {
        const auto flags = i.flags();
        if (flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning))
            return true;
    }
    return false;
}

} // namespace

LinuxNetworkState::LinuxNetworkState(const QString &procNetDir)
    : m_procNetDir(procNetDir)
{}

bool LinuxNetworkState::ipv4TableHasDefaultRoute(const QByteArray &routeTable)
{
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; a default route has destination and
    // mask 0 and the "up" flag (0x1).
    const QList<QByteArray> lines = routeTable.split('\n');
    // Starts at 1 because the first line holds the column names.
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].simplified().split(' ');
        // Also skips the empty piece after the last newline, and keeps f[7] within range.
        if (f.size() < 8 || f[0] == "lo")
            continue;
        bool ok = false;
        // The flags are written in hexadecimal: "0003" has the 0x1 bit set and counts as up.
        const uint flags = f[3].toUInt(&ok, 16);
        if (ok && f[1] == "00000000" && f[7] == "00000000" && (flags & 0x1))
            return true;
    }
    return false;
}

bool LinuxNetworkState::ipv6TableHasDefaultRoute(const QByteArray &routeTable)
{
    // dest prefixlen src srcprefixlen nexthop metric refcnt use flags iface; the default route is ::/0
    // leaving through an interface other than loopback.
    static const QByteArray anyAddress(32, '0');
    const QList<QByteArray> lines = routeTable.split('\n');
    // This table has no heading line, so reading starts with the first line.
    for (const QByteArray &line : lines) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 10 || f[9] == "lo")
            continue;
        if (f[0] == anyAddress && f[1] == "00")
            return true;
    }
    return false;
}

NetworkState::Probe LinuxNetworkState::probe()
{
    QByteArray ipv4, ipv6;
    const bool haveV4 = readTable(m_procNetDir + QStringLiteral("/route"), &ipv4);
    const bool haveV6 = readTable(m_procNetDir + QStringLiteral("/ipv6_route"), &ipv6);
    // One readable table is enough to go on, since a system without IPv6 may lack the second file.
    if (!haveV4 && !haveV6)
        return Probe::ProbeFailed;
    if (!hasActiveNonLoopbackInterface())
        return Probe::Offline;
    if (ipv4TableHasDefaultRoute(ipv4) || ipv6TableHasDefaultRoute(ipv6))
        return Probe::Online;
    return Probe::Offline;
}

} // namespace tovrel::platform
