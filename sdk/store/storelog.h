#pragma once

namespace tovrel::store {

// One line to the program's log sink (see tovrellogsink.h), or on stderr when none is installed, marked
// with the store as its origin. Everything the store logs is a refusal or a repair.
void storeLog(const char *format, ...) __attribute__((format(printf, 1, 2)));

} // namespace tovrel::store
