#pragma once

namespace tovrel {

// While one lives on a thread, the store files that thread creates are still written whole (a temporary
// file renamed into place), but a background thread flushes them to the disk once the thread's last batch
// ends: creating the many default files of a new keyboard costs that thread no wait for the disk. A file
// that existed before the batch began is flushed before its write returns, as always. A power cut before
// the background flush may leave a new file empty; the store then keeps it aside and starts it afresh,
// as with any file it cannot read.
class StoreFlushBatch
{
public:
    StoreFlushBatch();
    ~StoreFlushBatch();
    StoreFlushBatch(const StoreFlushBatch &) = delete;
    StoreFlushBatch &operator=(const StoreFlushBatch &) = delete;
};

// Returns once the flushes handed to the background so far are done.
void waitForStoreFlushes();

// Called with each file or folder just before it is flushed, on the thread that flushes it (tests see
// where the waits for the disk happen); nullptr for none.
using StoreFlushObserver = void (*)(const char *path);
void setStoreFlushObserver(StoreFlushObserver observer);

} // namespace tovrel
