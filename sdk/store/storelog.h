#pragma once

namespace tovrel::store {

// One line on stderr, prefixed so that the program's log and a terminal show where it came from. The store
// has no Qt, so it cannot use the program's message handler; everything it logs is a refusal or a repair.
void storeLog(const char *format, ...) __attribute__((format(printf, 1, 2)));

} // namespace tovrel::store
