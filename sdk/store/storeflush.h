#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace tovrel::store {

// A thread's open batches on one level, the new files they wrote, in the order first written, and the files
// whose changes they hold.
struct ThreadBatch
{
    int depth = 0;
    std::set<std::string> created;
    std::deque<std::string> pending;
    std::set<std::string> heldSet;
    std::vector<std::string> held;
};

// When store writes reach the disk: at once on the writer's thread, or, in a batch of the writer's thread
// (tovrelstoreflush.h), each file once as the batch ends, and a file new in the batch flushed on a
// background thread after it.
class StoreFlush
{
public:
    static StoreFlush &instance();
    ~StoreFlush();

    // A batch begins and ends on the level of the thread's batches that is current when it begins (a
    // pause starts a new level); beginBatch returns it.
    std::size_t beginBatch();
    void endBatch(std::size_t level);
    void pauseBatches();
    void resumeBatches();
    // A run's batch (tovrelstoreflush.h) becomes the current level of the calling thread, and is given back.
    void enterLevel(ThreadBatch &&batch);
    ThreadBatch leaveLevel();
    std::size_t currentLevel() const;
    // True when the calling thread has a batch open and not paused.
    bool isHolding() const;
    // Asked before a write of `path` on the calling thread: true when its flush is left to the background
    // (the file is new in the thread's open batch); the caller then flushes neither file nor folder.
    bool deferFlush(const std::string &path);
    // Asked by a change of `path` on the calling thread: true when the thread has a batch open, which then
    // writes the file once as it ends (StoreCache keeps the change in memory until then).
    bool holdWrite(const std::string &path);
    // Ends a batch of the level: the outermost writes what it held first. 0, or the error number of the
    // first file that could not be written (-1 when unknown).
    int endBatchWritingHeld(std::size_t level);
    void waitIdle();

    // fdatasync or fsync of an open file or folder, told to the observer first.
    static bool flushFile(int fd, const std::string &path);
    static bool flushFolder(int fd, const std::string &folder);
    static std::string folderOf(const std::string &path);

private:
    StoreFlush() = default;
    // The files held by the level's batch when it is the outermost and about to end, in the order first
    // changed; empty otherwise.
    std::vector<std::string> takeHeldWrites(std::size_t level);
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
