#pragma once

namespace tovrel::sdk {

// One line on standard error, prefixed with the library's name. The library has no Qt, so the program's
// log handler does not see these; they show up in the terminal and in test output.
void logLine(const char *format, ...) __attribute__((format(printf, 1, 2)));

} // namespace tovrel::sdk
