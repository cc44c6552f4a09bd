/*
 * Checks one device card by feeding it made-up device records and reading its child widgets back,
 * with no keyboard attached. Each test builds its own card, so no state passes between them. The
 * helpers look children up by object name or exact type, and the tests use the result without a
 * null check, so those names must match the card's form.
 */
#include "testmain.h"
#include "ui/mainwidget/ddevicelistitem.h"

#include <QLabel>
#include <QSignalSpy>
#include <cstring>

namespace {
// Copies both names with strcpy, so each must fit its array in the record, terminator included.
hidStructInfoAll record(const char *product, const char *device, int isOnline, int is24G)
{
    hidStructInfoAll info{};
    std::strcpy(info.deviceKind, "keyboard");
    std::strcpy(info.hidPath, "virtual:/tmp/kbd-1209-0002-a.sock");
    std::strcpy(info.hidName, "TK75HE");
    std::strcpy(info.productName, product);
    std::strcpy(info.likeName, device);
    info.isOnline = isOnline;
    info.is24G = is24G;
    return info;
}

QLabel *label(DDeviceListItem &item, const char *name)
{
    return item.findChild<QLabel *>(QLatin1String(name));
}

// The dim overlay is the entry's only direct child that is a plain widget.
QWidget *dimOverlay(DDeviceListItem &item)
{
    // The search matches subclasses too, labels and frames among them, so the meta-object
    // comparison below keeps only an exact QWidget.
    for (QWidget *child : item.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->metaObject() == &QWidget::staticMetaObject)
            return child;
    }
    return nullptr;
}

QString imageBorder(DDeviceListItem &item)
{
    return item.findChild<QWidget *>(QStringLiteral("frame_DeviceImageBg"))->styleSheet();
}
} // namespace

// One card of the device list: names, connection kind, offline dimming, selection border and clicks.
class TestDeviceListItem : public QObject
{
    Q_OBJECT
private slots:
    void showsNamesAndConnection_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<int>("isOnline");
        QTest::addColumn<int>("is24G");
        QTest::addColumn<QString>("deviceLabel");
        QTest::addColumn<bool>("dimmed");
        QTest::newRow("cable") << "Tovrel TK75 HE" << 1 << 0 << "TK75 HE(USB)" << false;
        QTest::newRow("receiver, flag 3") << "Tovrel TK75 HE" << 1 << 3 << "TK75 HE(2.4G)" << false;
        // Label and overlay read the state differently: 2 is labelled OffLine, yet the card stays
        // undimmed.
        QTest::newRow("state 2 counts online for the overlay")
            << "Tovrel TK75 HE" << 2 << 0 << "TK75 HE(OffLine)" << false;
        // Being offline outranks the connection kind: is24G is 1 here, but the label does not say
        // 2.4G.
        QTest::newRow("offline") << "Tovrel TK75 HE" << 0 << 1 << "TK75 HE(OffLine)" << true;
        QTest::newRow("no product name") << "" << 1 << 0 << "TK75 HE(USB)" << false;
    }
    void showsNamesAndConnection()
    {
        QFETCH(QString, product);
        QFETCH(int, isOnline);
        QFETCH(int, is24G);
        DDeviceListItem item;
        // isVisible() is false for children of a window that is not shown, so the visibility
        // checks need this first.
        item.show();
        // The temporary byte array lives until the end of this statement, long enough for record()
        // to copy it.
        item.setHidInfo(record(product.toUtf8().constData(), "TK75 HE", isOnline, is24G));
        QTEST(label(item, "label_DeviceName")->text(), "deviceLabel");
        QCOMPARE(label(item, "label_ProductName")->isVisible(), !product.isEmpty());
        if (!product.isEmpty())
            QCOMPARE(label(item, "label_ProductName")->text(), product);
        QTEST(dimOverlay(item)->isVisible(), "dimmed");
        QCOMPARE(item.size(), QSize(190, 140));
    }

    void productLabelComesBackWithAName()
    {
        DDeviceListItem item;
        item.show();
        item.setHidInfo(record("", "TK68 HE", 1, 0));
        QVERIFY(!label(item, "label_ProductName")->isVisible());
        // The same card is filled again, so a label hidden for the empty name must be shown again.
        item.setHidInfo(record("Tovrel TK68 HE", "TK68 HE", 1, 0));
        QVERIFY(label(item, "label_ProductName")->isVisible());
        QCOMPARE(label(item, "label_ProductName")->text(), QStringLiteral("Tovrel TK68 HE"));
    }

    void goingOfflineHidesTheSelectionUntilTheNextRefresh()
    {
        DDeviceListItem item;
        item.setHidInfo(record("P", "D", 1, 0));
        item.setSelected(true);
        // The last number in the style tells the border's state: 255 while selected, 0 once
        // offline.
        QVERIFY(imageBorder(item).contains(QStringLiteral(", 255); }")));
        item.setConnectState(0);
        QVERIFY(imageBorder(item).contains(QStringLiteral(", 0); }")));
        QVERIFY(item.isSelected());
        // The selection flag outlived the disconnect, so this refresh brings the border back
        // without a reconnect.
        item.applyTheme();
        QVERIFY(imageBorder(item).contains(QStringLiteral(", 255); }")));
    }

    void everyPressHandsTheRecordBack_data()
    {
        QTest::addColumn<int>("isOnline");
        QTest::addColumn<int>("button");
        QTest::newRow("online, left") << 1 << int(Qt::LeftButton);
        QTest::newRow("offline, right") << 0 << int(Qt::RightButton);
    }
    void everyPressHandsTheRecordBack()
    {
        QFETCH(int, isOnline);
        QFETCH(int, button);
        DDeviceListItem item;
        item.show();
        item.setHidInfo(record("P", "D", isOnline, 0));
        // The spy must exist before the press, as it records only later signals.
        QSignalSpy clicks(&item, &DDeviceListItem::sigHidItemMouseClicked);
        // Over the dim overlay too: the press reaches the entry.
        QTest::mousePress(&item, Qt::MouseButton(button), {}, QPoint(95, 70));
        QCOMPARE(clicks.count(), 1);
        const auto info = clicks.first().first().value<hidStructInfoAll>();
        QCOMPARE(info.isOnline, isOnline);
        // A failed variant conversion yields a default record, whose isOnline could match the
        // offline row by chance; the name proves that the real record arrived.
        QCOMPARE(QByteArray(info.hidName), QByteArray("TK75HE"));
    }
};

TOVREL_TEST_MAIN(TestDeviceListItem)
#include "tst_devicelistitem.moc"
