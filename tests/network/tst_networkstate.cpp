/*
 * Checks that a default route is found in the text of the kernel's IPv4 and IPv6 routing tables,
 * that a probe tells missing tables from one without such a route, and that an installed backend
 * is the one handed out. The parser tests pass text straight to static functions, while the probe
 * test writes its table into a scratch folder. The last test replaces the process-wide backend and
 * leaves its fake in place for whatever runs after it.
 */
#include "platform/network/fakenetworkstate.h"
#include "platform/network/linuxnetworkstate.h"
#include "testmain.h"

#include <QDir>
#include <QFile>

using tovrel::platform::FakeNetworkState;
using tovrel::platform::LinuxNetworkState;
using tovrel::platform::NetworkState;

namespace {

const char *const ipv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// A failed QVERIFY returns from this helper only; the calling test goes on, already marked as
// failed. Leaving the scope closes the file, so the text is written out before a probe reads it.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

// Reading the routing tables the kernel publishes, and the backend switch tests rely on.
class TestNetworkState : public QObject
{
    Q_OBJECT
private slots:
    void ipv4DefaultRoute_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<bool>("hasDefault");
        QTest::newRow("default via gateway")
            << QByteArray("eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                          "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n")
            << true;
        QTest::newRow("only the local network")
            << QByteArray("eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n") << false;
        // Zero destination and mask as in the first row, but flags 0002 instead of 0003: the up
        // bit (0x1) is clear, so the route must not count.
        QTest::newRow("default route down")
            << QByteArray("eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n") << false;
        QTest::newRow("default on loopback")
            << QByteArray("lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n") << false;
        QTest::newRow("empty table") << QByteArray() << false;
        // Two of the eleven columns: a zero destination without flags to check must not pass for a
        // default route.
        QTest::newRow("short line") << QByteArray("eth0\t00000000\n") << false;
    }

    void ipv4DefaultRoute()
    {
        QFETCH(QByteArray, rows);
        QFETCH(bool, hasDefault);
        QCOMPARE(LinuxNetworkState::ipv4TableHasDefaultRoute(ipv4Header + rows), hasDefault);
    }

    void ipv6DefaultRoute_data()
    {
        const QByteArray any(32, '0');
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<bool>("hasDefault");
        QTest::newRow("default")
            << any + " 00 " + any +
                   " 00 fe800000000000000000000000000001 00000400 00000001 00000000 00000003 wlan0\n"
            << true;
        QTest::newRow("link local only") << QByteArray("fe800000000000000000000000000000 40 ") + any +
                                                " 00 " + any + " 00000100 00000001 00000000 00000001 wlan0\n"
                                         << false;
        // Destination and prefix length are zero as in the default above, so the later fields must
        // tell: the interface is lo, and 00200200 lacks the up bit (0x1) that 00000003 has.
        QTest::newRow("unreachable on loopback")
            << any + " 00 " + any + " 00 " + any + " ffffffff 00000001 00000000 00200200 lo\n"
            << false;
    }

    void ipv6DefaultRoute()
    {
        QFETCH(QByteArray, table);
        QFETCH(bool, hasDefault);
        QCOMPARE(LinuxNetworkState::ipv6TableHasDefaultRoute(table), hasDefault);
    }

    void unreadableTablesFailTheProbe()
    {
        const QString dir = tovrel::test::makeScratchDir(QStringLiteral("net"));
        QCOMPARE(LinuxNetworkState(dir).probe(), NetworkState::Probe::ProbeFailed);
        // A readable table without rows is an answer, Offline; the empty folder before gave none.
        writeFile(dir + QStringLiteral("/route"), ipv4Header);
        QCOMPARE(LinuxNetworkState(dir).probe(), NetworkState::Probe::Offline);
    }

    void installedBackendIsUsed()
    {
        auto fake = std::make_unique<FakeNetworkState>(NetworkState::Probe::ProbeFailed);
        // Taken before the move, since install() receives the ownership; used below to steer the
        // installed fake.
        FakeNetworkState *raw = fake.get();
        NetworkState::install(std::move(fake));
        QCOMPARE(&NetworkState::current(), static_cast<NetworkState *>(raw));
        QCOMPARE(NetworkState::current().probe(), NetworkState::Probe::ProbeFailed);
        raw->setState(NetworkState::Probe::Online);
        QCOMPARE(NetworkState::current().probe(), NetworkState::Probe::Online);
        QCOMPARE(raw->probeCount(), 2);
        NetworkState::install(nullptr); // ignored
        QCOMPARE(&NetworkState::current(), static_cast<NetworkState *>(raw));
    }
};

TOVREL_TEST_MAIN(TestNetworkState)
#include "tst_networkstate.moc"
