#pragma once

#include "platform/hotplug/hotplugmonitor.h"

#include <QHash>
#include <QPair>

class QSocketNotifier;
struct udev;
struct udev_monitor;
struct udev_device;

// Real keyboards: a udev monitor on the hidraw subsystem. The ids come from the parent HID device's
// HID_ID property; a removal reports the ids remembered at arrival, because the parent may already be gone.
class UdevHotplugMonitor : public HotplugMonitor
{
    Q_OBJECT
public:
    explicit UdevHotplugMonitor(QObject *parent = nullptr);
    ~UdevHotplugMonitor() override;

    bool start() override;

    // "0003:00001209:00000002" -> vendor 0x1209, product 0x0002; false for anything else.
    static bool parseHidId(const QByteArray &hidId, quint16 &vendorId, quint16 &productId);

private:
    void onReadable();
    bool idsOf(udev_device *device, quint16 &vendorId, quint16 &productId) const;

    udev *m_udev = nullptr;
    udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    QHash<QString, QPair<quint16, quint16>> m_known;
};
