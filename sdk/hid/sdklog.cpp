/*
 * Formats a message into a fixed buffer and hands it on; text beyond 511 characters is cut.
 */
#include "hid/sdklog.h"

#include "tovrellogsink.h"

#include <cstdarg>
#include <cstdio>

namespace tovrel::sdk {

void logLine(const char *format, ...)
{
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    writeLogLine("tovrelsdk", line);
}

} // namespace tovrel::sdk
