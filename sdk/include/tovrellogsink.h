#pragma once

namespace tovrel {

// Where the device library and the profile store send their diagnostic lines: refusals, repairs and
// failures. A program installs a sink to keep them in its own log; without one (the command-line tools)
// each line goes to standard error, prefixed with its origin.
using LogSink = void (*)(const char *origin, const char *line);

// Installs the sink (nullptr restores standard error). Safe to call while other threads log: a line goes
// either to the old or to the new sink, whole.
void setLogSink(LogSink sink);

// One line from `origin` ("tovrelsdk", "tovrel store") to the sink in use.
void writeLogLine(const char *origin, const char *line);

} // namespace tovrel
