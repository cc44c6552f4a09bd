#pragma once

#include <QtGlobal>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace tovrel::test {

// Stands in front of QtTest's message handler for the length of a test run. QTest::qCleanup() destroys the
// loggers that handler writes into, while threads of the program that outlive the run (the data hub's
// network watch, ended only with the application object) may log at any moment: a line under way in
// QtTest's handler then writes into freed loggers. Once closed, the gate has waited for every line under
// way, and later lines go to the handler that was in place before the run.
//
// QtTest's handler is not safe against other threads either while the run moves on: it reads the data row
// in use, which the main thread frees at the end of each test function. A line of another thread is
// therefore handed to it on the main thread, at its next turn of events (a test waiting for a thread's
// work turns them, so an expected message still arrives within its row); a fatal one at once.
class TestLogGate
{
public:
    // Call right after QTest::qInit(), which installed QtTest's handler; `outside` is the handler that was
    // in place before it (nullptr: Qt's default).
    static void open(QtMessageHandler outside);
    // Call before QTest::qCleanup().
    static void close();

private:
    struct Line
    {
        QtMsgType type;
        std::string file;
        int line;
        std::string function;
        std::string category;
        QString message;
    };

    static TestLogGate &instance();
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);
    // Hands the lines other threads left to QtTest's handler; on the main thread.
    static void deliverWaiting();
    static bool onMainThread();
    void forward(QtMsgType type, const QMessageLogContext &context, const QString &message);
    void forwardAll(const std::vector<Line> &lines);
    // To `handler`, or to the error output when it is Qt's default (none).
    static void writeTo(QtMessageHandler handler, QtMsgType type, const QMessageLogContext &context,
                        const QString &message);

    std::mutex m_lock;
    std::condition_variable m_idle;
    QtMessageHandler m_testHandler = nullptr;
    QtMessageHandler m_outside = nullptr;
    int m_linesUnderWay = 0;
    bool m_closed = false;
    std::vector<Line> m_waiting;
    bool m_deliveryPosted = false;
};

} // namespace tovrel::test
