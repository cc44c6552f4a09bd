/*
 * Finds virtual keyboards by comparing the sockets in a folder with those already known. A change
 * of the folder or a tick of the retry timer leads to rescan(), which reports removals, forgets
 * vanished candidates and asks the resolver about new sockets through resolve(). A path that has
 * answered is in m_known, one still being asked is in m_unanswered with its count of failed tries.
 */
#include "virtualkeyboardfoldermonitor.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>
#include <QTimer>

#include <sys/stat.h>

namespace {
constexpr int kRetryIntervalMs = 100;
// With the first try at the folder change and the other 19 on timer ticks, a silent socket is
// given up after about 1.9 seconds; further folder changes use up tries sooner.
constexpr int kMaxAttempts = 20;
// Keyboard sockets follow the device library's naming rule, "kbd-VVVV-PPPP-TAG.sock"; other sockets of the
// folder (a virtual keyboard's control socket) are no keyboards.
const QString kKeyboardSocketPattern = QStringLiteral("kbd-*.sock");
} // namespace

VirtualKeyboardFolderMonitor::VirtualKeyboardFolderMonitor(const QString &folder, Resolver resolver,
                                                           QObject *parent)
    : HotplugMonitor(parent)
    , m_folder(folder)
    , m_resolver(std::move(resolver))
{
}

QString VirtualKeyboardFolderMonitor::devicePath(const QString &socketPath)
{
    return QStringLiteral("virtual:") + socketPath;
}

bool VirtualKeyboardFolderMonitor::start()
{
    if (m_watcher)
        return true;
    if (m_folder.isEmpty() || !QFileInfo(m_folder).isDir()) {
        qDebug() << "Hot-plug: the virtual keyboard folder does not exist:" << m_folder;
        return false;
    }
    m_watcher = new QFileSystemWatcher(this);
    if (!m_watcher->addPath(m_folder)) {
        qDebug() << "Hot-plug: the virtual keyboard folder cannot be watched:" << m_folder;
        return false;
    }
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &VirtualKeyboardFolderMonitor::rescan);
    m_retryTimer = new QTimer(this);
    m_retryTimer->setInterval(kRetryIntervalMs);
    connect(m_retryTimer, &QTimer::timeout, this, &VirtualKeyboardFolderMonitor::rescan);
    // Keyboards already present are known, not announced: the device page lists them itself at start.
    for (const QString &path : presentSockets()) {
        quint16 vendorId = 0;
        quint16 productId = 0;
        // A socket that does not answer here is not queued for retries; the next rescan() asks it
        // again and announces it if it answers.
        if (m_resolver && m_resolver(path, vendorId, productId))
            m_known.insert(path, qMakePair(vendorId, productId));
    }
    return true;
}

QSet<QString> VirtualKeyboardFolderMonitor::presentSockets() const
{
    const QDir dir(m_folder);
    QSet<QString> present;
    // QDir lists sockets only with the System filter. That filter also admits other special files
    // and broken links, hence the stat() check below.
    for (const QString &name : dir.entryList({kKeyboardSocketPattern}, QDir::System | QDir::Files)) {
        struct stat info {};
        const QString socketPath = dir.filePath(name);
        if (::stat(QFile::encodeName(socketPath).constData(), &info) == 0 && S_ISSOCK(info.st_mode))
            present.insert(devicePath(socketPath));
    }
    return present;
}

bool VirtualKeyboardFolderMonitor::resolve(const QString &path)
{
    quint16 vendorId = 0;
    quint16 productId = 0;
    if (m_resolver && m_resolver(path, vendorId, productId)) {
        m_unanswered.remove(path);
        m_known.insert(path, qMakePair(vendorId, productId));
        emit deviceArrived(path, vendorId, productId);
        return true;
    }
    // The count starts at 1 for a path not seen before. The 20th failure removes the entry, so a
    // later rescan would begin again at 1.
    const int attempts = m_unanswered.value(path) + 1;
    if (attempts >= kMaxAttempts) {
        qDebug() << "Hot-plug: no keyboard answers on" << path;
        m_unanswered.remove(path);
        return false;
    }
    m_unanswered.insert(path, attempts);
    return false;
}

void VirtualKeyboardFolderMonitor::rescan()
{
    // One snapshot serves the whole pass, so all three loops judge by the same folder contents.
    const QSet<QString> present = presentSockets();
    // A copy of the keys, because the loop removes entries from the hash.
    const QList<QString> known = m_known.keys();
    for (const QString &path : known) {
        if (!present.contains(path)) {
            // The entry is taken out before the signal, so receivers run with the path already
            // forgotten.
            const auto ids = m_known.take(path);
            emit deviceRemoved(path, ids.first, ids.second);
        }
    }
    const QList<QString> waiting = m_unanswered.keys();
    for (const QString &path : waiting) {
        if (!present.contains(path))
            m_unanswered.remove(path);
    }
    for (const QString &path : present) {
        if (!m_known.contains(path))
            resolve(path);
    }
    if (m_unanswered.isEmpty())
        m_retryTimer->stop();
    else if (!m_retryTimer->isActive())
        m_retryTimer->start();
}
