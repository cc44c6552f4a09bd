#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace tovrel::test {

// Fails the test in which a virtual keyboard refused a report that the test did not declare it provokes:
// a report a keyboard does not accept is a fault of whoever sent it, on whatever road the test drives.
// A keyboard in a process of its own (VirtualKeyboardProcess) writes its refusals to a file, read when it
// is stopped or destroyed, when a new test function first talks to it, and at the end of the run for the
// keyboards still there; a keyboard in the test's own process logs each refusal, seen at once.
class ProtocolErrorCheck
{
public:
    // A keyboard in this process may refuse reports whose refusal text holds `part`, until the test
    // function (and data row) under way ends.
    static void expect(const QString &part);

    // Called for each log line of the test run, on the main thread.
    static void noteLogLine(const QString &message);

    // The refusals of `lines` that none of `expected` names, each as "text" (one a line).
    static QStringList unexpected(const QStringList &lines, const QStringList &expected);

    // Fails the test function under way with `message`; outside one (after the last), the run's result.
    static void fail(const QString &message);

    // A keyboard of another process, checked at the end of the run while it is still there.
    static void watch(const void *keyboard, std::function<void()> check);
    static void unwatch(const void *keyboard);

    // The run of the test functions: between these two, failures go to QtTest; after it, the failures that
    // came too late for QtTest are counted in the run's result.
    static void runBegins();
    static int runEnds();
    static bool isRunning();

    // The test function and data row under way, "" outside the run.
    static QString currentTest();

private:
    struct Expectation
    {
        QString test;
        QString part;
    };
    struct Watched
    {
        const void *keyboard;
        std::function<void()> check;
    };
    static QList<Expectation> &expectations();
    static QList<Watched> &watched();
};

} // namespace tovrel::test
