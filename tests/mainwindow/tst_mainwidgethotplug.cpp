#include "mainwindowfixture.h"
#include "testmain.h"
#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "ui/mainwidget/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/dreopenschedule.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

using tovrel::test::LogCapture;
using tovrel::test::MainWindowUnderTest;
using tovrel::test::VirtualKeyboardProcess;

namespace {
constexpr int kListedMs = 10000;
// A magnetic keyboard's opening asks each of its keys; a keyboard that does not answer costs 250 ms a key.
constexpr int kOpenedMs = 40000;

QStringList listedPaths(const DMainWidget &window)
{
    QStringList paths;
    for (const DDeviceListItem *item : window.devicePage()->deviceListItems())
        paths << QString::fromLatin1(item->getHidInfo().hidPath);
    return paths;
}

DDeviceListItem *rowOf(const DMainWidget &window, const QString &path)
{
    for (DDeviceListItem *item : window.devicePage()->deviceListItems()) {
        if (QString::fromLatin1(item->getHidInfo().hidPath) == path)
            return item;
    }
    return nullptr;
}

// The keyboard at `path` is the one shown, and its opening is over.
bool isShownOpen(const DDevicePage *page, const QString &path)
{
    return !page->isOpeningKeyboard() && page->currentHidPath() == path;
}

// A change made on the page reaches the keyboard shown.
bool takesAChange(DDevicePage *page, VirtualKeyboardProcess &keyboard)
{
    return QMetaObject::invokeMethod(page, "onKeyAntiShakeCurrentNum", Q_ARG(int, 3)) &&
           tovrel::test::waitUntil(
               [&keyboard] { return keyboard.dumpState().value(QStringLiteral("antiShake")).toInt() == 3; },
               kListedMs);
}

// Every change the window handed to the device page, as "in <path>" and "out <path>".
QStringList *recordChanges(DMainWidget &window)
{
    auto *changes = new QStringList;
    QObject::connect(&window, &DMainWidget::sigHidDeviceConnectChanging_Into, &window,
                     [changes](const QString &path) { *changes << QStringLiteral("in ") + path; });
    QObject::connect(&window, &DMainWidget::sigHidDeviceConnectChanging_Remove, &window,
                     [changes](const QString &path) { *changes << QStringLiteral("out ") + path; });
    QObject::connect(&window, &QObject::destroyed, [changes] { delete changes; });
    return changes;
}
} // namespace

// Virtual keyboards plugged in and out while the main window runs on a real X display.
class TestMainWidgetHotplug : public QObject
{
    Q_OBJECT
private:
    tovrel::test::KeyboardFolder m_keyboards;

    bool startKeyboard(VirtualKeyboardProcess &keyboard, const QString &model)
    {
        return m_keyboards.start(keyboard, model);
    }

    // One keyboard attached before the window starts, so the window's first listing finds it.
    struct Session
    {
        VirtualKeyboardProcess first;
        std::unique_ptr<MainWindowUnderTest> window;
        QStringList *changes = nullptr;
    };
    bool startSession(Session &session, const QString &model)
    {
        if (!startKeyboard(session.first, model))
            return false;
        session.window = std::make_unique<MainWindowUnderTest>();
        session.changes = recordChanges(*session.window);
        session.window->show();
        // The listing is over once the keyboard's first answers are in, from the event loop.
        return tovrel::test::waitUntil(
            [&] {
                return listedPaths(*session.window) == QStringList{session.first.devicePath()} &&
                       !session.window->devicePage()->isUpdatingHidDeviceList();
            },
            kListedMs);
    }

private slots:
    void initTestCase()
    {
        m_keyboards.create();
    }

    void keyboardsComeAndGoAsEntries()
    {
        Session session;
        QVERIFY(startSession(session, QStringLiteral("TK75HE")));
        VirtualKeyboardProcess &first = session.first;
        MainWindowUnderTest &window = *session.window;
        const QStringList *changes = session.changes;
        QCOMPARE(window.devicePage()->currentHidPath(), first.devicePath());
        QTRY_COMPARE(window.findChild<QLabel *>(QStringLiteral("label_DeviceName"))->text(),
                     QStringLiteral("TK75 HE"));

        VirtualKeyboardProcess later;
        QVERIFY(startKeyboard(later, QStringLiteral("TK104")));
        QTRY_COMPARE_WITH_TIMEOUT(listedPaths(window), (QStringList{first.devicePath(), later.devicePath()}),
                                  kListedMs);
        QVERIFY(changes->contains(QStringLiteral("in ") + later.devicePath()));
        // The keyboard in use stays in use when another one arrives.
        QCOMPARE(window.devicePage()->currentHidPath(), first.devicePath());

        QVERIFY(later.stop());
        QTRY_COMPARE_WITH_TIMEOUT(listedPaths(window), QStringList{first.devicePath()}, kListedMs);
        QVERIFY(changes->contains(QStringLiteral("out ") + later.devicePath()));
        QCOMPARE(first.protocolErrors(), 0);
    }

    void removalDuringAnArrivalLeavesNoStaleEntry()
    {
        Session session;
        QVERIFY(startSession(session, QStringLiteral("TK68HE")));
        VirtualKeyboardProcess &first = session.first;
        MainWindowUnderTest &window = *session.window;
        const QStringList *changes = session.changes;

        VirtualKeyboardProcess brief;
        QVERIFY(startKeyboard(brief, QStringLiteral("TK104")));
        const QString briefPath = brief.devicePath();
        // Gone again while its arrival still waits for the page.
        QVERIFY(brief.unplug());
        QTRY_COMPARE_WITH_TIMEOUT(changes->count(QStringLiteral("out ") + briefPath),
                                  changes->count(QStringLiteral("in ") + briefPath), kListedMs);
        QTRY_COMPARE_WITH_TIMEOUT(listedPaths(window), QStringList{first.devicePath()}, kListedMs);

        QVERIFY(brief.plug());
        QTRY_COMPARE_WITH_TIMEOUT(listedPaths(window), (QStringList{first.devicePath(), brief.devicePath()}),
                                  kListedMs);
        QCOMPARE(first.protocolErrors(), 0);
        QCOMPARE(brief.protocolErrors(), 0);
    }

    void keyboardInBootloaderModeIsHandedToTheFirmwareSide()
    {
        Session session;
        QVERIFY(startSession(session, QStringLiteral("TK104")));
        QSignalSpy handOffs(session.window.get(), &DMainWidget::sigBootloaderDeviceArrived);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(session.first.enterBootloader());
        QVERIFY(QFileInfo(session.first.socketPath()).fileName().startsWith(QLatin1String("kbd-0416-3f00-")));
        QVERIFY(handOffs.wait(kListedMs));
        QVERIFY(clock.elapsed() >= DMainWidget::bootloaderHandOffMs);
        QCOMPARE(handOffs.count(), 1);
        // The keyboard left its ordinary ids behind, so its entry went with them.
        QTRY_COMPARE_WITH_TIMEOUT(listedPaths(*session.window), QStringList(), kListedMs);
    }

    // A keyboard plugged back is at the same place again, where a monitor may see no change at all: the
    // connection that can no longer be read is closed and the keyboard opened on its new one, whether it was
    // at rest or being opened, back at once or after its own restart while another keyboard stood in for it.
    // Shown again (by itself, or from its row when another keyboard took its place), it takes a change.
    void aKeyboardPluggedBackIsOpenedAgain_data()
    {
        QTest::addColumn<bool>("duringOpening");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("straight back, at rest") << false << false;
        QTest::newRow("straight back, during its opening") << true << false;
        QTest::newRow("back after its restart, another keyboard attached") << false << true;
    }

    void aKeyboardPluggedBackIsOpenedAgain()
    {
        QFETCH(bool, duringOpening);
        QFETCH(bool, restarts);
        VirtualKeyboardProcess keyboard;
        VirtualKeyboardProcess other;
        QVERIFY(startKeyboard(keyboard, QStringLiteral("TK75HE")));
        if (restarts)
            QVERIFY(startKeyboard(other, QStringLiteral("TK104")));
        // Its opening waits for key answers that do not come.
        if (duringOpening)
            QVERIFY(keyboard.commandOk(QStringLiteral("key-query-answers off")));
        MainWindowUnderTest window;
        window.show();
        DDevicePage *page = window.devicePage();
        const QString path = keyboard.devicePath();
        const auto opened = [page, path] { return isShownOpen(page, path); };
        // The only keyboard is opened by itself, at the start and when it is back; beside another keyboard,
        // which is opened first or stood in for it, the user picks its row.
        const auto pickItsRow = [&] {
            if (restarts && page->currentHidPath() != path)
                QTest::mouseClick(rowOf(window, path), Qt::LeftButton);
        };
        QTRY_VERIFY_WITH_TIMEOUT(listedPaths(window).size() == (restarts ? 2 : 1) && !page->isUpdatingHidDeviceList(),
                                 kListedMs);
        if (duringOpening) {
            QTRY_VERIFY_WITH_TIMEOUT(page->isOpeningKeyboard() && DDataManager::instance()->isMagneticKeyboard(),
                                     kListedMs);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!page->isOpeningKeyboard(), kOpenedMs);
            pickItsRow();
            QTRY_VERIFY_WITH_TIMEOUT(opened(), kOpenedMs);
        }
        const QPointer<DDeviceKeyboardLink> before = page->getKeyboardLinkMap().value(path);
        QVERIFY(before);

        if (restarts) {
            QVERIFY(keyboard.commandOk(QStringLiteral("restart")));
        } else {
            QVERIFY(keyboard.unplug());
            QVERIFY(keyboard.plug());
        }
        if (duringOpening)
            QVERIFY(keyboard.commandOk(QStringLiteral("key-query-answers on")));
        // The old link is gone and a new one is open.
        QTRY_VERIFY_WITH_TIMEOUT(!before && page->getKeyboardLinkMap().value(path) && !page->isOpeningKeyboard(),
                                 kOpenedMs);
        QCOMPARE(keyboard.devicePath(), path);
        QCOMPARE(listedPaths(window).size(), restarts ? 2 : 1);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isUpdatingHidDeviceList(), kListedMs);
        pickItsRow();
        QTRY_VERIFY_WITH_TIMEOUT(opened(), kOpenedMs);

        QVERIFY(takesAChange(page, keyboard));
        QCOMPARE(keyboard.protocolErrors(), 0);
        if (restarts)
            QCOMPARE(other.protocolErrors(), 0);
    }

    // The window closed, as the system closes it, while a keyboard's arrival (from the window's own hot-plug
    // queue) waits for the keyboard's first answers: the links close at once and nothing of the arrival
    // runs afterwards on the links that are gone.
    void closingDuringAnArrivalsWaitEndsItThere()
    {
        LogCapture log;
        Session session;
        QVERIFY(startSession(session, QStringLiteral("TK104")));
        MainWindowUnderTest &window = *session.window;
        DDevicePage *page = window.devicePage();
        QTRY_VERIFY_WITH_TIMEOUT(!page->isOpeningKeyboard() && page->currentHidPath() == session.first.devicePath(),
                                 kOpenedMs);

        VirtualKeyboardProcess late;
        QVERIFY(startKeyboard(late, QStringLiteral("TK75HE")));
        QTRY_VERIFY_WITH_TIMEOUT(listedPaths(window).size() == 2 && !page->isUpdatingHidDeviceList(), kListedMs);
        // Back with answers later than the arrival's bound: the arrival waits its whole bound.
        QVERIFY(late.unplug());
        QTRY_VERIFY_WITH_TIMEOUT(listedPaths(window).size() == 1 && !page->isUpdatingHidDeviceList(), kListedMs);
        QVERIFY(late.setAnswerDelay(3 * DDevicePage::LinkAnswerWaitMs));

        // The close comes as an event of the event loop, wherever that loop runs.
        bool closed = false;
        int arrivalsEndedAtClose = -1;
        QTimer closer;
        closer.setInterval(0);
        connect(&closer, &QTimer::timeout, this, [&] {
            const DDeviceKeyboardLink *link = page->getKeyboardLinkMap().value(late.devicePath());
            if (!page->isUpdatingHidDeviceList() || !link || link->getOpenReplyFlag())
                return;
            closer.stop();
            arrivalsEndedAtClose = log.count(QStringLiteral("[Insert end]"));
            window.close();
            closed = true;
        });
        closer.start();
        QVERIFY(late.plug());
        QTRY_VERIFY_WITH_TIMEOUT(closed, kListedMs);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), kListedMs);
        QVERIFY(page->getKeyboardLinkMap().isEmpty());
        QCOMPARE(log.count(QStringLiteral("[Insert end]")), arrivalsEndedAtClose);
        QCOMPARE(log.count(QStringLiteral("App Exit (Normal)")), 1);
        QCOMPARE(session.first.protocolErrors(), 0);
        QCOMPARE(late.protocolErrors(), 0);
    }

    // A keyboard refused its first opening (it was away for a moment between the scan and the opening) and
    // is back at once: it is not kept as a link that reads nothing, its row does not claim it is there, and
    // it is opened once it takes connections again, by itself, as the only keyboard. One that stays away
    // past the looks is given up until it is plugged in again.
    void aKeyboardThatCouldNotBeOpenedIsOpenedOnceBack_data()
    {
        QTest::addColumn<bool>("atTheListing");
        QTest::addColumn<bool>("givenUp");
        QTest::newRow("at the first listing") << true << false;
        QTest::newRow("on its way back after its connection was lost") << false << false;
        QTest::newRow("away past the looks, then plugged in again") << true << true;
    }

    void aKeyboardThatCouldNotBeOpenedIsOpenedOnceBack()
    {
        QFETCH(bool, atTheListing);
        QFETCH(bool, givenUp);
        LogCapture log;
        const QString lookedFor = QStringLiteral("could not be opened; it is looked for again");
        VirtualKeyboardProcess keyboard;
        QVERIFY(startKeyboard(keyboard, QStringLiteral("TK75HE")));
        if (atTheListing)
            QVERIFY(keyboard.commandOk(QStringLiteral("refuse-connections on")));
        MainWindowUnderTest window;
        const QStringList *changes = recordChanges(window);
        window.show();
        DDevicePage *page = window.devicePage();
        const QString path = keyboard.devicePath();
        const auto opened = [page, path] { return isShownOpen(page, path); };
        if (!atTheListing) {
            QTRY_VERIFY_WITH_TIMEOUT(opened(), kOpenedMs);
            QVERIFY(keyboard.commandOk(QStringLiteral("refuse-connections on")));
        }
        QTRY_VERIFY_WITH_TIMEOUT(log.count(QStringLiteral("Open the device-failed")) > 0, kListedMs);
        // Meanwhile: no link stands for it, its row is the model's offline row, and the log tells why.
        QVERIFY2(!page->getKeyboardLinkMap().contains(path), qPrintable(page->getKeyboardLinkMap().keys().join(' ')));
        QVERIFY2(log.count(lookedFor) > 0, qPrintable(log.warnings().join('\n')));
        QCOMPARE(listedPaths(window), QStringList());
        QVERIFY(page->currentHidPath().isEmpty());

        if (givenUp) {
            const QString gaveUp = QStringLiteral("could not be opened; it is looked for again when it is plugged in again");
            QTRY_VERIFY_WITH_TIMEOUT(log.count(gaveUp) == 1, kListedMs);
            // The first opening and one more for each look, no more.
            QCOMPARE(log.count(QStringLiteral("Open the device-failed")), int(DReopenSchedule::GapsMs.size()) + 1);
            QVERIFY(!page->isUpdatingHidDeviceList());
            QVERIFY(keyboard.commandOk(QStringLiteral("refuse-connections off")));
            // Unplugged long enough for the window to see it go, as a hand does it.
            QVERIFY(keyboard.unplug());
            QTRY_VERIFY_WITH_TIMEOUT(changes->contains(QStringLiteral("out ") + path), kListedMs);
            QVERIFY(keyboard.plug());
        } else {
            QVERIFY(keyboard.commandOk(QStringLiteral("refuse-connections off")));
        }
        QTRY_VERIFY_WITH_TIMEOUT(opened(), kOpenedMs);
        QCOMPARE(listedPaths(window), QStringList{path});
        QVERIFY(takesAChange(page, keyboard));
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    void unpluggingTheKeyboardInUseMovesOn()
    {
        VirtualKeyboardProcess first;
        VirtualKeyboardProcess second;
        QVERIFY(startKeyboard(first, QStringLiteral("TK75HE")));
        QVERIFY(startKeyboard(second, QStringLiteral("TK104")));
        MainWindowUnderTest window;
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(listedPaths(window).size() == 2 && !window.devicePage()->isUpdatingHidDeviceList(),
                                 kListedMs);
        const QString inUse = window.devicePage()->currentHidPath();
        QSignalSpy removedInUse(window.devicePage(), &DDevicePage::sigRemoveCurrentOpenHid);
        VirtualKeyboardProcess &gone = inUse == first.devicePath() ? first : second;
        VirtualKeyboardProcess &stays = inUse == first.devicePath() ? second : first;
        QVERIFY(gone.unplug());
        QVERIFY(removedInUse.wait(kListedMs));
        QCOMPARE(window.devicePage()->currentHidPath(), stays.devicePath());

        QVERIFY(stays.unplug());
        QTRY_COMPARE_WITH_TIMEOUT(listedPaths(window), QStringList(), kListedMs);
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("label_ProductName"))->text(),
                 QStringLiteral("HID"));
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("label_DeviceName"))->text(),
                 QStringLiteral("RGB"));
        QCOMPARE(first.protocolErrors(), 0);
        QCOMPARE(second.protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestMainWidgetHotplug)
#include "tst_mainwidgethotplug.moc"
