/*
 * Passes each log line to the installed sink or, while none is set, prints it to stderr under a
 * lock.
 */
#include "tovrellogsink.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace tovrel {

namespace {
std::atomic<LogSink> g_sink{nullptr};
} // namespace

void setLogSink(LogSink sink)
{
    g_sink.store(sink);
}

void writeLogLine(const char *origin, const char *line)
{
    // Loaded once, so a sink cleared by another thread cannot turn null between the test and the
    // call.
    if (const LogSink sink = g_sink.load()) {
        sink(origin, line);
        return;
    }
    static std::mutex lineLock;
    std::lock_guard<std::mutex> guard(lineLock);
    std::fprintf(stderr, "%s: %s\n", origin, line);
}

} // namespace tovrel
