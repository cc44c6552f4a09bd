/*
 * Turns udev's hidraw events into arrival and removal signals. start() opens a udev monitor and
 * hooks its descriptor into the Qt event loop; onReadable() then takes the events, reads the ids
 * through idsOf() and parseHidId(), and keeps them by device node for the removal.
 */
#include "udevhotplugmonitor.h"

#include <QDebug>
#include <QSocketNotifier>

#include <libudev.h>

UdevHotplugMonitor::UdevHotplugMonitor(QObject *parent)
    : HotplugMonitor(parent)
{
}

UdevHotplugMonitor::~UdevHotplugMonitor()
{
    // The notifier goes first: left to the QObject parent, it would outlive the monitor whose
    // descriptor it watches.
    delete m_notifier;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

bool UdevHotplugMonitor::parseHidId(const QByteArray &hidId, quint16 &vendorId, quint16 &productId)
{
    const QList<QByteArray> parts = hidId.split(':');
    if (parts.size() != 3)
        return false;
    bool vendorOk = false;
    bool productOk = false;
    const uint vendor = parts.at(1).toUInt(&vendorOk, 16);
    const uint product = parts.at(2).toUInt(&productOk, 16);
    // "00001209" parses to 0x1209 and fits, while "00012345" exceeds 16 bits and is refused. The
    // outputs are written only once both ids have passed.
    if (!vendorOk || !productOk || vendor > 0xFFFF || product > 0xFFFF)
        return false;
    vendorId = quint16(vendor);
    productId = quint16(product);
    return true;
}

bool UdevHotplugMonitor::start()
{
    if (m_monitor)
        return true;
    m_udev = udev_new();
    if (!m_udev) {
        qDebug() << "Hot-plug: udev is not available";
        return false;
    }
    // "udev" delivers events after the udev rules have run, unlike the raw "kernel" source.
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr) < 0
        || udev_monitor_enable_receiving(m_monitor) < 0) {
        qDebug() << "Hot-plug: the udev monitor cannot start";
        return false;
    }
    m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UdevHotplugMonitor::onReadable);
    return true;
}

bool UdevHotplugMonitor::idsOf(udev_device *device, quint16 &vendorId, quint16 &productId) const
{
    // The parent is owned by `device`, so it must not be unreferenced here.
    udev_device *hid = udev_device_get_parent_with_subsystem_devtype(device, "hid", nullptr);
    const char *hidId = hid ? udev_device_get_property_value(hid, "HID_ID") : nullptr;
    return hidId && parseHidId(QByteArray(hidId), vendorId, productId);
}

void UdevHotplugMonitor::onReadable()
{
    // One event is taken per call; the notifier fires again while more are waiting.
    udev_device *device = udev_monitor_receive_device(m_monitor);
    if (!device)
        return;
    const char *action = udev_device_get_action(device);
    const char *node = udev_device_get_devnode(device);
    if (action && node) {
        const QString path = QString::fromLocal8Bit(node);
        const QByteArray what(action);
        quint16 vendorId = 0;
        quint16 productId = 0;
        // An arrival without readable ids is not remembered, so its removal stays silent too.
        if (what == "add" && idsOf(device, vendorId, productId)) {
            m_known.insert(path, qMakePair(vendorId, productId));
            emit deviceArrived(path, vendorId, productId);
        } else if (what == "remove" && m_known.contains(path)) {
            const auto ids = m_known.take(path);
            emit deviceRemoved(path, ids.first, ids.second);
        }
    }
    // `action` and `node` point into the device, so this comes after their last use.
    udev_device_unref(device);
}
