#pragma once

namespace tovrel::sdk {

// One line to the log sink the program installed (see tovrellogsink.h), or on standard error, prefixed
// with the library's name, when none is installed.
void logLine(const char *format, ...) __attribute__((format(printf, 1, 2)));

} // namespace tovrel::sdk
