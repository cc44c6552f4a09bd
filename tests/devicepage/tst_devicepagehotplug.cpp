#include "devicepagefixture.h"
#include "testmain.h"

#include "device/ddevicekeyboardlink.h"
#include "ui/mainwidget/ddevicelistitem.h"

#include <QDir>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using tovrel::test::VirtualKeyboardProcess;

namespace {
int openDescriptors()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

int runningThreads()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}
} // namespace

// A keyboard that comes and goes again and again, beside the keyboard the page shows.
class TestDevicePageHotplug : public QObject
{
    Q_OBJECT
private slots:
    void aKeyboardPluggedInAndOutLeavesNothingBehind()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *shown = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Shown"));
        VirtualKeyboardProcess *roaming = fixture.startKeyboard(QStringLiteral("TK68HE"), QStringLiteral("Roams"));
        QVERIFY(shown && roaming);
        DDevicePage *page = fixture.startPage();
        const auto cycle = [&] {
            if (!roaming->unplug())
                return false;
            if (!DevicePageFixture::passHotplugNotice(page, DDevicePage::DeviceRemoved))
                return false;
            if (page->getKeyboardLinkMap().contains(roaming->devicePath()))
                return false;
            if (!roaming->plug())
                return false;
            if (!DevicePageFixture::passHotplugNotice(page, DDevicePage::DeviceArrived))
                return false;
            const DDeviceKeyboardLink *link = page->getKeyboardLinkMap().value(roaming->devicePath());
            return link && link->getOpenReplyFlag();
        };
        // The first rounds may set up what stays for the whole run (caches, the library's tables); the
        // count starts once the link of the first round has gone with the second.
        QVERIFY(cycle());
        const QPointer<DDeviceKeyboardLink> firstRound = page->getKeyboardLinkMap().value(roaming->devicePath());
        QVERIFY(cycle());
        QTRY_VERIFY_WITH_TIMEOUT(firstRound.isNull(), 10000);
        const QString inUse = page->currentHidPath();
        QCOMPARE(inUse, shown->devicePath());
        const int descriptors = openDescriptors();
        const int threads = runningThreads();

        constexpr int Cycles = 100;
        for (int round = 0; round < Cycles; ++round)
            QVERIFY2(cycle(), qPrintable(QStringLiteral("round %1").arg(round)));
        QCOMPARE(page->currentHidPath(), inUse);
        // The links of the departed keyboards go once control is back in the event loop, and their I/O
        // threads have ended by then.
        QTRY_VERIFY2_WITH_TIMEOUT(openDescriptors() <= descriptors,
                                  qPrintable(QStringLiteral("%1 descriptors, %2 before").arg(openDescriptors()).arg(descriptors)),
                                  20000);
        QTRY_VERIFY2_WITH_TIMEOUT(runningThreads() <= threads,
                                  qPrintable(QStringLiteral("%1 threads, %2 before").arg(runningThreads()).arg(threads)),
                                  20000);
        QCOMPARE(roaming->protocolErrors(), 0);
    }

    // The keyboard shown restarts (as after a new game-pad mode) while the list is scrolled away from its row:
    // when it is back, the list, sorted anew, shows its row in view and marked.
    void theShownKeyboardsRowIsInViewAndMarkedAfterItsRestart()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *shown = fixture.startKeyboard(QStringLiteral("TK61GP"), QStringLiteral("Restarts"));
        QVERIFY(shown);
        DDevicePage *page = fixture.startPage();
        QVERIFY(page);
        page->resize(1366, 768);
        page->show();
        QTRY_COMPARE_WITH_TIMEOUT(page->currentHidPath(), shown->devicePath(), 10000);
        auto *list = page->findChild<QScrollArea *>(QStringLiteral("scrollArea_2"));
        QScrollBar *bar = list->verticalScrollBar();
        // The list also holds a row for each model not attached, more than its height shows.
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, 10000);
        bar->setValue(bar->maximum());

        QVERIFY(shown->unplug());
        QVERIFY(DevicePageFixture::passHotplugNotice(page, DDevicePage::DeviceRemoved));
        QVERIFY(shown->plug());
        QVERIFY(DevicePageFixture::passHotplugNotice(page, DDevicePage::DeviceArrived));
        QTRY_COMPARE_WITH_TIMEOUT(page->currentHidPath(), shown->devicePath(), 10000);
        DDeviceListItem *row = nullptr;
        for (DDeviceListItem *candidate : page->deviceListItems()) {
            if (QString::fromLatin1(candidate->getHidInfo().hidPath) == shown->devicePath())
                row = candidate;
        }
        QVERIFY(row);
        QTRY_VERIFY2_WITH_TIMEOUT(
            list->viewport()->rect().contains(QRect(row->mapTo(list->viewport(), QPoint(0, 0)), row->size())),
            qPrintable(QStringLiteral("row at %1, list scrolled to %2 of %3")
                           .arg(row->mapTo(list->viewport(), QPoint(0, 0)).y())
                           .arg(bar->value())
                           .arg(bar->maximum())),
            5000);
        QVERIFY(row->isSelected());
        for (DDeviceListItem *other : page->deviceListItems())
            QVERIFY(other == row || !other->isSelected());
        QCOMPARE(shown->protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestDevicePageHotplug)
#include "tst_devicepagehotplug.moc"
