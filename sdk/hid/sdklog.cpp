#include "hid/sdklog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace tovrel::sdk {

void logLine(const char *format, ...)
{
    static std::mutex mutex;
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(mutex);
    std::fprintf(stderr, "tovrelsdk: %s\n", line);
}

} // namespace tovrel::sdk
