#pragma once

#include <QStringList>

namespace tovrel::test {

// Counts, while one lives, what the thread that made it asks of the system that a pointer move should
// never cost: connections opened to an X server, and files looked up or opened (stat, access, open in all
// their forms, and the time zone's file that a local time looks up). Other threads are not counted.
//
// It works by standing in for those C library functions in the test program, which must therefore
// compile callcount.cpp itself (not through a library) and export its symbols (ENABLE_EXPORTS), so that
// Qt, Xlib and the program's libraries call them. One counter at a time.
class CallCount
{
public:
    CallCount();
    ~CallCount();
    CallCount(const CallCount &) = delete;
    CallCount &operator=(const CallCount &) = delete;

    int xConnections() const;
    // The files looked up or opened, in order, one entry per call.
    QStringList files() const;
    // False when the program does not reach the stand-ins (not built as described above): a count of
    // nothing then proves nothing.
    static bool isInPlace();
};

} // namespace tovrel::test
