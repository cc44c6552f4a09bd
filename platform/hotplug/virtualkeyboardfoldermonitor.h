#pragma once

#include "platform/hotplug/hotplugmonitor.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include <functional>

class QFileSystemWatcher;
class QTimer;

// Virtual keyboards: every keyboard socket in the watched folder is one keyboard. Its ids come from a resolver
// the caller gives (the device library knows which model answers on a socket); a socket the resolver
// does not know is not announced.
class VirtualKeyboardFolderMonitor : public HotplugMonitor
{
    Q_OBJECT
public:
    // path -> (found, vendor id, product id)
    using Resolver = std::function<bool(const QString &path, quint16 &vendorId, quint16 &productId)>;

    VirtualKeyboardFolderMonitor(const QString &folder, Resolver resolver, QObject *parent = nullptr);

    bool start() override;

    // The device path of a socket, as the device library names virtual keyboards.
    static QString devicePath(const QString &socketPath);

private:
    void rescan();
    QSet<QString> presentSockets() const;
    bool resolve(const QString &path);

    QString m_folder;
    Resolver m_resolver;
    QFileSystemWatcher *m_watcher = nullptr;
    QHash<QString, QPair<quint16, quint16>> m_known;
    // A socket can appear a moment before its keyboard answers; such sockets are asked again shortly.
    QHash<QString, int> m_unanswered;
    QTimer *m_retryTimer = nullptr;
};
