#include "renamecounter.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace tovrel::test {

namespace {
const QString kMark = QStringLiteral(".rename-counter-mark");
} // namespace

RenameCounter::RenameCounter(const QString &root)
    : m_root(QDir(root).absolutePath())
{
    m_inotify = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    m_stop = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_inotify < 0 || m_stop < 0) {
        qWarning("RenameCounter: no inotify: %s", strerror(errno));
        return;
    }
    watch(m_root, false);
    m_thread = std::thread(&RenameCounter::run, this);
}

RenameCounter::~RenameCounter()
{
    if (m_thread.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_stop, &one, sizeof one);
        m_thread.join();
    }
    if (m_inotify >= 0)
        ::close(m_inotify);
    if (m_stop >= 0)
        ::close(m_stop);
}

QMap<QString, int> RenameCounter::renames() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_renames;
}

bool RenameCounter::catchUp(int timeoutMs)
{
    const QString mark = m_root + QLatin1Char('/') + kMark;
    QFile staging(mark + QStringLiteral(".new"));
    if (!staging.open(QIODevice::WriteOnly))
        return false;
    staging.close();
    std::unique_lock<std::mutex> lock(m_lock);
    const int sent = ++m_marksSent;
    if (::rename(QFile::encodeName(staging.fileName()).constData(), QFile::encodeName(mark).constData()) != 0)
        return false;
    const bool seen = m_markSeen.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                          [&] { return m_marksSeen >= sent; });
    lock.unlock();
    QFile::remove(mark);
    return seen;
}

void RenameCounter::watch(const QString &folder, bool countFiles)
{
    const int handle = ::inotify_add_watch(m_inotify, QFile::encodeName(folder).constData(),
                                           IN_MOVED_TO | IN_CREATE | IN_ONLYDIR);
    if (handle < 0)
        return;
    const QDir dir(folder);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_folders[handle] = folder;
        const QStringList files = countFiles ? dir.entryList(QDir::Files | QDir::Hidden) : QStringList();
        for (const QString &name : files) {
            const QString file = QDir(m_root).relativeFilePath(dir.filePath(name));
            if (!m_renames.contains(file)) {
                m_renames[file] = 1;
                m_listed[file] = true;
            }
        }
    }
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        watch(dir.filePath(name), countFiles);
}

void RenameCounter::run()
{
    alignas(inotify_event) char buffer[16384];
    pollfd waits[2] = {{m_inotify, POLLIN, 0}, {m_stop, POLLIN, 0}};
    for (;;) {
        if (::poll(waits, 2, -1) < 0 && errno != EINTR)
            return;
        if (waits[1].revents)
            return;
        const ssize_t got = ::read(m_inotify, buffer, sizeof buffer);
        if (got > 0)
            handle(buffer, got);
    }
}

void RenameCounter::handle(const char *buffer, long length)
{
    for (long at = 0; at < length;) {
        const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
        at += long(sizeof(inotify_event)) + event->len;
        QString folder;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            const auto found = m_folders.find(event->wd);
            if (found != m_folders.end())
                folder = found->second;
        }
        if (folder.isEmpty() || event->len == 0)
            continue;
        const QString path = folder + QLatin1Char('/') + QFile::decodeName(event->name);
        if (event->mask & IN_ISDIR) {
            watch(path, true);
            continue;
        }
        if (!(event->mask & IN_MOVED_TO))
            continue;
        const QString file = QDir(m_root).relativeFilePath(path);
        std::lock_guard<std::mutex> guard(m_lock);
        if (file == kMark) {
            ++m_marksSeen;
            m_markSeen.notify_all();
            continue;
        }
        if (m_listed.take(file))
            continue;
        ++m_renames[file];
    }
}

} // namespace tovrel::test
