#pragma once

#include <QMap>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace tovrel::test {

// Counts the files renamed into place under a folder and every folder made under it while it lives, per
// file (the path relative to the folder): how a program that writes atomically replaces its files. A
// thread of its own waits on inotify and watches each new folder at once. A file found in a folder when
// its watch begins (renamed in before the watch could see it) counts once; any doubt counts fewer renames,
// never more, so a count above one is always real.
class RenameCounter
{
public:
    explicit RenameCounter(const QString &root);
    ~RenameCounter();
    RenameCounter(const RenameCounter &) = delete;
    RenameCounter &operator=(const RenameCounter &) = delete;

    bool isWatching() const { return m_inotify >= 0; }
    // The renames seen so far, per file.
    QMap<QString, int> renames() const;
    // Returns once every rename made before the call is counted (a mark renamed into the folder has come
    // through), or false after `timeoutMs`.
    bool catchUp(int timeoutMs = 30000);

private:
    void run();
    void handle(const char *buffer, long length);
    // Files already in a folder made while the counter lives count once; those of the folders there when
    // it began do not count.
    void watch(const QString &folder, bool countFiles);

    QString m_root;
    int m_inotify = -1;
    int m_stop = -1;
    std::thread m_thread;
    mutable std::mutex m_lock;
    std::condition_variable m_markSeen;
    int m_marksSent = 0;
    int m_marksSeen = 0;
    std::unordered_map<int, QString> m_folders;
    QMap<QString, int> m_renames;
    // Files counted from a folder's first listing: their first event may be the rename already counted.
    QMap<QString, bool> m_listed;
};

} // namespace tovrel::test
