#include "storelog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace tovrel::store {

void storeLog(const char *format, ...)
{
    static std::mutex lineLock;
    char line[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::lock_guard<std::mutex> guard(lineLock);
    fprintf(stderr, "tovrel store: %s\n", line);
}

} // namespace tovrel::store
