#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace tovrel::store {

// Where store writes reach the disk: at once on the writer's thread, or, for files new in a batch of the
// writer's thread (tovrelstoreflush.h), on a background thread after the batch.
class StoreFlush
{
public:
    static StoreFlush &instance();
    ~StoreFlush();

    void beginBatch();
    void endBatch();
    // Asked before a write of `path` on the calling thread: true when its flush is left to the background
    // (the file is new in the thread's open batch); the caller then flushes neither file nor folder.
    bool deferFlush(const std::string &path);
    void waitIdle();

    // fdatasync or fsync of an open file or folder, told to the observer first.
    static bool flushFile(int fd, const std::string &path);
    static bool flushFolder(int fd, const std::string &folder);
    static std::string folderOf(const std::string &path);

private:
    StoreFlush() = default;
    void handOver(std::deque<std::string> paths);
    void run();
    static void flushPath(const std::string &path);
    static void flushFolderPath(const std::string &folder);

    // Paths waiting for the background thread. Bounded: a batch that would pass the bound flushes the rest
    // on its own thread, so the queue never grows with the number of files written.
    static constexpr std::size_t MaxQueued = 4096;
    std::mutex m_lock;
    std::condition_variable m_idle;
    std::deque<std::string> m_queue;
    std::thread m_worker;
    bool m_working = false;
};

} // namespace tovrel::store
