#pragma once

#include <QObject>
#include <QString>

// Tells the main window when a keyboard arrives or leaves, with its USB vendor and product ids, on the
// GUI thread. Backends: udev for real hidraw devices, a folder watch for virtual keyboards.
class HotplugMonitor : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Begins watching; false when the backend cannot watch here (the reason is logged).
    virtual bool start() = 0;

signals:
    void deviceArrived(const QString &path, quint16 vendorId, quint16 productId);
    void deviceRemoved(const QString &path, quint16 vendorId, quint16 productId);
};
