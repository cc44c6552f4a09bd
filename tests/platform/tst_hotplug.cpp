/*
 * Drives two sources of hot-plug news: the parser for udev id strings and the monitor that watches
 * a folder for keyboard sockets. The folder tests create real local sockets through plugIn, let
 * the event loop run, and read the monitor's arrived and removed signals from spies. A resolver
 * function handed to the monitor turns a socket path into ids, which lets a test delay the answer
 * or record which paths were asked about. Spies are attached before start() so that no signal is
 * missed.
 */
#include "platform/hotplug/udevhotplugmonitor.h"
#include "platform/hotplug/virtualkeyboardfoldermonitor.h"
#include "testmain.h"

#include <QDir>
#include <QLocalServer>
#include <QSignalSpy>

#include <memory>

// Hot-plug events as the main window receives them: ids parsed from udev, virtual keyboards arriving and
// leaving a watched folder.
class TestHotplug : public QObject
{
    Q_OBJECT
private:
    // Sockets named "kbd-<vid>-<pid>-<n>.sock" resolve to those ids; anything else is no keyboard.
    static bool resolveByName(const QString &path, quint16 &vendorId, quint16 &productId)
    {
        // Just the last suffix is cut, so "kbd-1209-0002-b.sock" gives the four parts kbd, 1209,
        // 0002 and b, and the ids 0x1209 and 0x0002. A further dash in the name would make five
        // parts and be refused.
        const QStringList parts = QFileInfo(path).completeBaseName().split(QLatin1Char('-'));
        if (parts.size() != 4 || parts.at(0) != QLatin1String("kbd"))
            return false;
        vendorId = quint16(parts.at(1).toUInt(nullptr, 16));
        productId = quint16(parts.at(2).toUInt(nullptr, 16));
        return true;
    }

    // Listening creates the socket file, and destroying the server closes it and removes the file
    // again. The returned pointer therefore is the plugged-in keyboard: hold it to keep the device
    // present, reset it to unplug. A failed listen is only logged, and the waiting test then runs
    // into its timeout.
    static std::unique_ptr<QLocalServer> plugIn(const QString &folder, const QString &name)
    {
        auto server = std::make_unique<QLocalServer>();
        // The access option takes effect when the socket is created, so it has to be set before
        // listen.
        server->setSocketOptions(QLocalServer::UserAccessOption);
        if (!server->listen(folder + QLatin1Char('/') + name))
            qWarning() << server->errorString();
        return server;
    }

private slots:
    void parsesHidIds_data()
    {
        QTest::addColumn<QByteArray>("hidId");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");
        QTest::newRow("usb") << QByteArray("0003:00001209:00000002") << true << 0x1209 << 0x0002;
        QTest::newRow("lower case") << QByteArray("0003:00001fc9:0000f7df") << true << 0x1FC9 << 0xF7DF;
        QTest::newRow("two fields") << QByteArray("0003:00001209") << false << 0 << 0;
        QTest::newRow("not hex") << QByteArray("0003:zz:0001") << false << 0 << 0;
        // 0x00011209 needs more than 16 bits. It must be refused, since cutting it down would give
        // 0x1209, the id of another row.
        QTest::newRow("too large") << QByteArray("0003:00011209:00000002") << false << 0 << 0;
        QTest::newRow("empty") << QByteArray() << false << 0 << 0;
    }
    void parsesHidIds()
    {
        QFETCH(QByteArray, hidId);
        QFETCH(bool, ok);
        quint16 vendor = 0;
        quint16 product = 0;
        QCOMPARE(UdevHotplugMonitor::parseHidId(hidId, vendor, product), ok);
        // The ids are compared for accepted strings alone; the zeros in the refused rows are mere
        // fillers.
        if (ok) {
            QTEST(int(vendor), "vendor");
            QTEST(int(product), "product");
        }
    }

    void virtualKeyboardsArriveAndLeave()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        // Plugged in before the monitor exists, so it must not be announced: the count of one
        // arrival further down belongs to the second keyboard.
        auto present = plugIn(folder, QStringLiteral("kbd-1209-0001-a.sock"));
        VirtualKeyboardFolderMonitor monitor(folder, &TestHotplug::resolveByName);
        QSignalSpy arrived(&monitor, &HotplugMonitor::deviceArrived);
        QSignalSpy removed(&monitor, &HotplugMonitor::deviceRemoved);
        QVERIFY(monitor.start());

        auto second = plugIn(folder, QStringLiteral("kbd-1209-0002-b.sock"));
        QVERIFY(arrived.wait(5000));
        QCOMPARE(arrived.count(), 1);
        // The signal carries the path in the form devicePath() gives it, followed by the vendor id
        // at index 1 and the product id at index 2.
        QCOMPARE(arrived.at(0).at(0).toString(),
                 VirtualKeyboardFolderMonitor::devicePath(folder + QStringLiteral("/kbd-1209-0002-b.sock")));
        QCOMPARE(arrived.at(0).at(1).value<quint16>(), quint16(0x1209));
        QCOMPARE(arrived.at(0).at(2).value<quint16>(), quint16(0x0002));

        // A keyboard present before the watch began is known: its removal is reported with its ids.
        present.reset();
        QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, 5000);
        QVERIFY(removed.at(0).at(0).toString().endsWith(QStringLiteral("kbd-1209-0001-a.sock")));
        QCOMPARE(removed.at(0).at(2).value<quint16>(), quint16(0x0001));
    }

    void removalDuringArrivalIsNotLost()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        VirtualKeyboardFolderMonitor monitor(folder, &TestHotplug::resolveByName);
        QSignalSpy arrived(&monitor, &HotplugMonitor::deviceArrived);
        QSignalSpy removed(&monitor, &HotplugMonitor::deviceRemoved);
        QVERIFY(monitor.start());
        auto first = plugIn(folder, QStringLiteral("kbd-1209-0001-a.sock"));
        QVERIFY(arrived.wait(5000));
        // Both changes land before the watch gets to look: one leaves while another arrives.
        first.reset();
        auto second = plugIn(folder, QStringLiteral("kbd-1209-0004-c.sock"));
        QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, 5000);
        // Each count is awaited by itself, so the test does not depend on which of the two signals
        // comes first. The arrival of the first keyboard is still in the spy, hence two.
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 2, 5000);
        QCOMPARE(arrived.at(1).at(2).value<quint16>(), quint16(0x0004));
    }

    void socketThatAnswersLateIsAnnouncedOnce()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        // Counts the resolver's calls. The increment stands before the && and so runs on each
        // call: the first two answer false, the third resolves the name. The monitor has to ask
        // again by itself for the arrival to come.
        int asked = 0;
        VirtualKeyboardFolderMonitor monitor(folder, [&](const QString &path, quint16 &vendor, quint16 &product) {
            return ++asked >= 3 && resolveByName(path, vendor, product);
        });
        QSignalSpy arrived(&monitor, &HotplugMonitor::deviceArrived);
        QVERIFY(monitor.start());
        auto keyboard = plugIn(folder, QStringLiteral("kbd-1209-0005-d.sock"));
        QVERIFY(arrived.wait(5000));
        QVERIFY(asked >= 3);
        QCOMPARE(arrived.count(), 1);
    }

    void plainFilesAndMissingFoldersAreIgnored()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        VirtualKeyboardFolderMonitor missing(folder + QStringLiteral("/nope"), &TestHotplug::resolveByName);
        QVERIFY(!missing.start());

        VirtualKeyboardFolderMonitor monitor(folder, &TestHotplug::resolveByName);
        QSignalSpy arrived(&monitor, &HotplugMonitor::deviceArrived);
        QVERIFY(monitor.start());
        // Its name would resolve to valid ids, so the file type is all that tells it from a
        // keyboard. It is created before the real socket, which gives the monitor the chance to
        // report it wrongly first.
        QFile plain(folder + QStringLiteral("/kbd-1209-0001-file.sock"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        auto keyboard = plugIn(folder, QStringLiteral("kbd-1209-0002-sock.sock"));
        QVERIFY(arrived.wait(5000));
        QCOMPARE(arrived.count(), 1);
        QVERIFY(arrived.at(0).at(0).toString().endsWith(QStringLiteral("kbd-1209-0002-sock.sock")));
    }

    void controlSocketsAreNoKeyboards()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        // The resolver would refuse a control name anyway, so missing signals would prove little.
        // The list of names asked shows whether the monitor sorted the sockets out before
        // resolving.
        QStringList asked;
        VirtualKeyboardFolderMonitor monitor(folder, [&](const QString &path, quint16 &vendor, quint16 &product) {
            asked << QFileInfo(path).fileName();
            return resolveByName(path, vendor, product);
        });
        QSignalSpy arrived(&monitor, &HotplugMonitor::deviceArrived);
        // One control socket is there before the start and one comes after it, which covers both
        // the first look at the folder and the running watch.
        auto earlyControl = plugIn(folder, QStringLiteral("control-1.ctl"));
        QVERIFY(monitor.start());
        auto control = plugIn(folder, QStringLiteral("control-2.ctl"));
        auto keyboard = plugIn(folder, QStringLiteral("kbd-1209-0002-e.sock"));
        QVERIFY(arrived.wait(5000));
        QCOMPARE(arrived.count(), 1);
        // Neither control socket was taken for a keyboard that does not answer yet.
        QCOMPARE(asked, QStringList{QStringLiteral("kbd-1209-0002-e.sock")});
    }
};

// The class sits in a .cpp file, so the moc output it needs is included right after the main
// function's macro.
TOVREL_TEST_MAIN(TestHotplug)
#include "tst_hotplug.moc"
