#include "testloggate.h"

#include <QString>
#include <cstdio>

namespace tovrel::test {

TestLogGate &TestLogGate::instance()
{
    // Never destroyed: a thread may still log through the gate while the process exits.
    static TestLogGate *gate = new TestLogGate;
    return *gate;
}

void TestLogGate::open(QtMessageHandler outside)
{
    TestLogGate &gate = instance();
    // Held while installing, so a line that reaches handle() at once waits for the handler it forwards to.
    std::lock_guard<std::mutex> lock(gate.m_lock);
    gate.m_outside = outside;
    gate.m_closed = false;
    gate.m_testHandler = qInstallMessageHandler(&TestLogGate::handle);
}

void TestLogGate::close()
{
    TestLogGate &gate = instance();
    std::unique_lock<std::mutex> lock(gate.m_lock);
    gate.m_closed = true;
    gate.m_idle.wait(lock, [&gate] { return gate.m_linesUnderWay == 0; });
}

void TestLogGate::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    TestLogGate &gate = instance();
    QtMessageHandler target = nullptr;
    bool counted = false;
    {
        std::lock_guard<std::mutex> lock(gate.m_lock);
        counted = !gate.m_closed;
        target = counted ? gate.m_testHandler : gate.m_outside;
        if (counted)
            ++gate.m_linesUnderWay;
    }
    if (target)
        target(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (!counted)
        return;
    std::lock_guard<std::mutex> lock(gate.m_lock);
    if (--gate.m_linesUnderWay == 0)
        gate.m_idle.notify_all();
}

} // namespace tovrel::test
