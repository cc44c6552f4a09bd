#pragma once

#include <cstddef>
#include <memory>

namespace tovrel {

// While one lives on a thread, the changes that thread makes to store files are kept in memory (every
// call of any thread sees them) and each changed file is written once, whole (a temporary file renamed
// into place), when the thread's last batch ends: a new keyboard's defaults are dozens of calls on the
// same few files. A file new in the batch is flushed to the disk by a background thread after that, so
// creating them costs the thread no wait for the disk; a file that existed before is flushed before the
// batch's end returns, as always. A program that ends while a batch is open writes what it holds first
// (writeHeldStoreFiles). A power cut before the background flush may leave a new file empty; the store
// then keeps it aside and starts it afresh, as with any file it cannot read. A change to a file that a
// batch holds cannot fail until the batch ends: end() tells whether the held writes failed (a batch left
// to its destructor only logs it).
class StoreFlushBatch
{
public:
    StoreFlushBatch();
    ~StoreFlushBatch();
    StoreFlushBatch(const StoreFlushBatch &) = delete;
    StoreFlushBatch &operator=(const StoreFlushBatch &) = delete;

    // Ends the batch now: 0 when what it held is written (or an outer batch of the thread will write it),
    // else the system's error number of the first file that could not be written (-1 when unknown). The
    // store then reads that file from the disk again. Later calls return 0.
    int end();

private:
    std::size_t m_level;
    bool m_ended = false;
};

// While one lives on a thread, that thread's batches hold nothing more: every change goes to the disk
// before the call returns, as outside a batch, also a change to a file a batch already holds (the file is
// then written with everything held of it). What the batches held before stays held until they end. A wait
// that runs the event loop inside a batch lives in one, so that a change the user makes meanwhile is on
// the disk before the program says it is saved.
class StoreFlushPause
{
public:
    StoreFlushPause();
    ~StoreFlushPause();
    StoreFlushPause(const StoreFlushPause &) = delete;
    StoreFlushPause &operator=(const StoreFlushPause &) = delete;
};

// A batch for work done in steps with waits for a keyboard in between: a change made inside a step is held
// as in a batch, a change made between the steps (the user's, while the work waits) goes to the disk at
// once, with whatever the run held of that file, and each file the steps changed is written once when the
// run ends. Its steps run on one thread.
class StoreFlushRun
{
public:
    StoreFlushRun();
    ~StoreFlushRun();
    StoreFlushRun(const StoreFlushRun &) = delete;
    StoreFlushRun &operator=(const StoreFlushRun &) = delete;

    // While one lives on the thread, that thread's changes are held for the run. A step of a run that has
    // ended, or inside another step of it, holds nothing for it.
    class Step
    {
    public:
        explicit Step(StoreFlushRun &run);
        ~Step();
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;

    private:
        StoreFlushRun *m_run;
    };

    // As StoreFlushBatch::end, for what the steps held; 0 inside a step (the run goes on).
    int end();

private:
    struct State;
    std::unique_ptr<State> m_state;
    bool m_inStep = false;
    bool m_ended = false;
};

// True when a batch of the calling thread would hold a change made now.
bool isStoreWriteHeld();

// Returns once the flushes handed to the background so far are done.
void waitForStoreFlushes();

// Writes at once every file a batch of any thread holds, as the program ends; false when one could not be
// written (logged).
bool writeHeldStoreFiles();

// True when the store file is on the disk or a batch holds it, to be written when the batch ends: the
// question to ask before creating a store file, where the disk alone would say no inside a batch.
bool storeFileExists(const char *path);

// Called with each file or folder just before it is flushed, on the thread that flushes it (tests see
// where the waits for the disk happen); nullptr for none.
using StoreFlushObserver = void (*)(const char *path);
void setStoreFlushObserver(StoreFlushObserver observer);

} // namespace tovrel
