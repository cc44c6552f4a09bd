#include "storeflush.h"

#include "storecache.h"
#include "storelog.h"
#include "tovreldatafile.h"
#include "tovrelstoreflush.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tovrel::store {

namespace {

std::atomic<StoreFlushObserver> g_observer{nullptr};

// A pause starts a level of its own: the batches open below it keep what they hold, and a batch begun
// during the pause holds and ends on its own level.
struct ThreadLevels
{
    std::vector<ThreadBatch> levels{1};
    ThreadBatch &current() { return levels.back(); }
};
thread_local ThreadLevels t_levels;

void observe(const std::string &path)
{
    if (const StoreFlushObserver observer = g_observer.load())
        observer(path.c_str());
}

} // namespace

StoreFlush &StoreFlush::instance()
{
    static StoreFlush flush;
    return flush;
}

StoreFlush::~StoreFlush()
{
    // The process ends only after the files it wrote are on the disk.
    waitIdle();
}

std::size_t StoreFlush::beginBatch()
{
    ++t_levels.current().depth;
    return t_levels.levels.size() - 1;
}

void StoreFlush::endBatch(std::size_t level)
{
    if (level >= t_levels.levels.size())
        return;
    ThreadBatch &batch = t_levels.levels[level];
    if (batch.depth == 0 || --batch.depth > 0)
        return;
    std::deque<std::string> paths;
    paths.swap(batch.pending);
    batch.created.clear();
    if (!paths.empty())
        handOver(std::move(paths));
}

void StoreFlush::pauseBatches()
{
    t_levels.levels.emplace_back();
}

void StoreFlush::resumeBatches()
{
    if (t_levels.levels.size() < 2)
        return;
    ThreadBatch &batch = t_levels.current();
    if (batch.depth != 0) {
        // A batch begun during the pause outlives it: what it holds is written now rather than left held.
        storeLog("a batch begun during a pause of the store's batches outlived it; its changes are written");
        batch.depth = 1;
        endBatchWritingHeld(currentLevel());
    }
    t_levels.levels.pop_back();
}

void StoreFlush::enterLevel(ThreadBatch &&batch)
{
    t_levels.levels.push_back(std::move(batch));
}

ThreadBatch StoreFlush::leaveLevel()
{
    ThreadBatch batch = std::move(t_levels.current());
    if (t_levels.levels.size() > 1)
        t_levels.levels.pop_back();
    else
        t_levels.current() = ThreadBatch();
    return batch;
}

std::size_t StoreFlush::currentLevel() const
{
    return t_levels.levels.size() - 1;
}

bool StoreFlush::isHolding() const
{
    return t_levels.current().depth > 0;
}

bool StoreFlush::deferFlush(const std::string &path)
{
    ThreadBatch &batch = t_levels.current();
    if (batch.depth == 0)
        return false;
    if (batch.created.count(path) == 0) {
        // A file that holds something already keeps the usual order: flushed before it is replaced.
        if (::access(path.c_str(), F_OK) == 0)
            return false;
        batch.created.insert(path);
        batch.pending.push_back(path);
    }
    return true;
}

bool StoreFlush::holdWrite(const std::string &path)
{
    ThreadBatch &batch = t_levels.current();
    if (batch.depth == 0)
        return false;
    if (batch.heldSet.insert(path).second)
        batch.held.push_back(path);
    return true;
}

int StoreFlush::endBatchWritingHeld(std::size_t level)
{
    // Written while the batch is still open, so that the files new in it are flushed in the background.
    const std::vector<std::string> held = takeHeldWrites(level);
    int error = 0;
    if (!held.empty())
        StoreCache::instance().writeHeld(held, &error);
    endBatch(level);
    return error;
}

std::vector<std::string> StoreFlush::takeHeldWrites(std::size_t level)
{
    std::vector<std::string> paths;
    if (level >= t_levels.levels.size() || t_levels.levels[level].depth != 1)
        return paths;
    ThreadBatch &batch = t_levels.levels[level];
    paths.swap(batch.held);
    batch.heldSet.clear();
    return paths;
}

void StoreFlush::handOver(std::deque<std::string> paths)
{
    std::unique_lock<std::mutex> lock(m_lock);
    while (!paths.empty() && m_queue.size() >= MaxQueued) {
        lock.unlock();
        flushPath(paths.front());
        paths.pop_front();
        lock.lock();
    }
    for (std::string &path : paths)
        m_queue.push_back(std::move(path));
    if (m_working || m_queue.empty())
        return;
    // The thread lives only while it has files to flush; the one before has ended or is about to.
    if (m_worker.joinable())
        m_worker.join();
    m_working = true;
    m_worker = std::thread(&StoreFlush::run, this);
}

void StoreFlush::run()
{
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_queue.empty()) {
        std::set<std::string> folders;
        while (!m_queue.empty()) {
            const std::string path = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            flushPath(path);
            folders.insert(folderOf(path));
            lock.lock();
        }
        lock.unlock();
        // A folder once for all its new files: their names last from then on.
        for (const std::string &folder : folders)
            flushFolderPath(folder);
        lock.lock();
    }
    m_working = false;
    m_idle.notify_all();
}

void StoreFlush::flushFolderPath(const std::string &folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        storeLog("cannot open %s to flush it to the disk: %s", folder.c_str(), std::strerror(errno));
        return;
    }
    if (!flushFolder(fd, folder))
        storeLog("cannot flush the folder %s to the disk: %s", folder.c_str(), std::strerror(errno));
    ::close(fd);
}

void StoreFlush::flushPath(const std::string &path)
{
    // Opened as any file of the data folder: something put in its place since it was written is not waited on.
    const int fd = tovrel::sdk::DataFile::openForReading(path);
    if (fd < 0) {
        // Removed or renamed since: nothing of it is left to keep.
        if (errno != ENOENT && !tovrel::sdk::DataFile::isRefusal(errno))
            storeLog("cannot open %s to flush it to the disk: %s", path.c_str(), std::strerror(errno));
        return;
    }
    if (!flushFile(fd, path))
        storeLog("cannot flush %s to the disk: %s", path.c_str(), std::strerror(errno));
    ::close(fd);
}

void StoreFlush::waitIdle()
{
    std::unique_lock<std::mutex> lock(m_lock);
    m_idle.wait(lock, [this] { return !m_working; });
    if (m_worker.joinable()) {
        std::thread finished = std::move(m_worker);
        lock.unlock();
        finished.join();
    }
}

bool StoreFlush::flushFile(int fd, const std::string &path)
{
    observe(path);
    return ::fdatasync(fd) == 0;
}

bool StoreFlush::flushFolder(int fd, const std::string &folder)
{
    observe(folder);
    // Some file systems cannot flush a folder (EINVAL); they keep renames in order on their own.
    return ::fsync(fd) == 0 || errno == EINVAL;
}

std::string StoreFlush::folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace tovrel::store

namespace tovrel {

StoreFlushBatch::StoreFlushBatch()
    : m_level(store::StoreFlush::instance().beginBatch())
{
}

StoreFlushBatch::~StoreFlushBatch()
{
    end();
}

int StoreFlushBatch::end()
{
    if (m_ended)
        return 0;
    m_ended = true;
    return store::StoreFlush::instance().endBatchWritingHeld(m_level);
}

StoreFlushPause::StoreFlushPause()
{
    store::StoreFlush::instance().pauseBatches();
}

StoreFlushPause::~StoreFlushPause()
{
    store::StoreFlush::instance().resumeBatches();
}

bool isStoreWriteHeld()
{
    return store::StoreFlush::instance().isHolding();
}

struct StoreFlushRun::State
{
    store::ThreadBatch batch;
};

StoreFlushRun::StoreFlushRun()
    : m_state(std::make_unique<State>())
{
    m_state->batch.depth = 1;
}

StoreFlushRun::~StoreFlushRun()
{
    end();
}

int StoreFlushRun::end()
{
    if (m_ended || m_inStep)
        return 0;
    m_ended = true;
    store::StoreFlush &flush = store::StoreFlush::instance();
    flush.enterLevel(std::move(m_state->batch));
    const int error = flush.endBatchWritingHeld(flush.currentLevel());
    flush.leaveLevel();
    return error;
}

StoreFlushRun::Step::Step(StoreFlushRun &run)
    : m_run(run.m_ended || run.m_inStep ? nullptr : &run)
{
    if (!m_run)
        return;
    m_run->m_inStep = true;
    store::StoreFlush::instance().enterLevel(std::move(m_run->m_state->batch));
}

StoreFlushRun::Step::~Step()
{
    if (!m_run)
        return;
    m_run->m_state->batch = store::StoreFlush::instance().leaveLevel();
    m_run->m_inStep = false;
}

void waitForStoreFlushes()
{
    store::StoreFlush::instance().waitIdle();
}

bool writeHeldStoreFiles()
{
    return store::StoreCache::instance().writeAllHeld();
}

bool storeFileExists(const char *path)
{
    return store::StoreCache::instance().exists(path);
}

void setStoreFlushObserver(StoreFlushObserver observer)
{
    store::g_observer.store(observer);
}

} // namespace tovrel
