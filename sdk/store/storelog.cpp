/*
 * Formats a message into a fixed buffer, cutting it after 1023 characters, and passes it on
 * tagged.
 */
#include "storelog.h"

#include "tovrellogsink.h"

#include <cstdarg>
#include <cstdio>

namespace tovrel::store {

void storeLog(const char *format, ...)
{
    char line[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    writeLogLine("tovrel store", line);
}

} // namespace tovrel::store
