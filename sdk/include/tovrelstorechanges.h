#pragma once

#include <cstdint>

namespace tovrel {

// Grows whenever what the store files hold may have changed for this process: a change made through the
// store (held by a batch or written), a file read again (changed on the disk, or forgotten and read anew).
// A reader that keeps what it read for something asked very often (the tip of a key, at every pointer
// move) reads again only when this has grown since. Any thread.
std::uint64_t storeChangeCount();

} // namespace tovrel
