#pragma once

#include <QString>
#include <cstddef>

// Writes a crash report when the program dies of a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT): a file named after the local time of the crash ("yyyy_MM_dd_hh_mm_ss.dmp") holding the
// signal, a symbolic backtrace and the process's memory map. The process then ends with the signal's
// usual status. The next start learns of the new report through takeNewReport().
class CrashReporter
{
public:
    // Installs the handlers and gives the calling thread its alternate signal stack. Safe to call
    // before the application object exists; reports are written once a folder is set.
    static void install();

    // The folder reports go to; created when missing.
    static void setDumpFolder(const QString &folder);
    static QString dumpFolder();

    // Every thread that may crash by a stack overflow needs a stack of its own for the handler; call this
    // at the start of each long-lived thread. The stack is released when the thread ends.
    static void prepareCurrentThread();

    // The path of a report written since the last call by any run of the program, or an empty text.
    // The report is handed out once.
    static QString takeNewReport();

    // The report's file name for a local time given as seconds since the epoch. Async-signal-safe;
    // `out` must hold at least 32 bytes. Returns the length written.
    static std::size_t formatReportName(long long localSeconds, char *out, std::size_t size);

    // Crashes the calling thread on purpose ("segv", "abort" or "overflow"); used by tests only.
    static void crashForTesting(const QString &kind);

    // The marker that tells the next start a report is waiting.
    static QString markerFileName();
};
