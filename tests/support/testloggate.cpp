#include "testloggate.h"

#include "protocolerrorcheck.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QString>
#include <QThread>
#include <cstdio>

namespace tovrel::test {

namespace {
constexpr std::size_t kMostWaitingLines = 10000;
} // namespace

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
    // What other threads left is still the run's.
    deliverWaiting();
    TestLogGate &gate = instance();
    std::vector<Line> late;
    {
        std::unique_lock<std::mutex> lock(gate.m_lock);
        gate.m_closed = true;
        late.swap(gate.m_waiting);
        gate.m_idle.wait(lock, [&gate] { return gate.m_linesUnderWay == 0; });
    }
    // Lines that came after the last delivery go where every later line goes.
    gate.forwardAll(late);
}

void TestLogGate::writeTo(QtMessageHandler handler, QtMsgType type, const QMessageLogContext &context,
                          const QString &message)
{
    if (handler)
        handler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

bool TestLogGate::onMainThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

void TestLogGate::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    TestLogGate &gate = instance();
    if (type != QtFatalMsg && !onMainThread()) {
        std::unique_lock<std::mutex> lock(gate.m_lock);
        if (!gate.m_closed && gate.m_waiting.size() >= kMostWaitingLines) {
            // A thread that floods the log while the main thread is busy: past the bound its lines go
            // straight to the handler outside QtTest, so none is lost and the memory stays bounded.
            const QtMessageHandler outside = gate.m_outside;
            lock.unlock();
            writeTo(outside, type, context, message);
            return;
        }
        if (!gate.m_closed) {
            gate.m_waiting.push_back({type, context.file ? context.file : "", context.line,
                                      context.function ? context.function : "",
                                      context.category ? context.category : "", message});
            if (!gate.m_deliveryPosted) {
                gate.m_deliveryPosted = true;
                QMetaObject::invokeMethod(QCoreApplication::instance(), &TestLogGate::deliverWaiting,
                                          Qt::QueuedConnection);
            }
            return;
        }
    }
    gate.forward(type, context, message);
}

void TestLogGate::deliverWaiting()
{
    TestLogGate &gate = instance();
    std::vector<Line> lines;
    {
        std::lock_guard<std::mutex> lock(gate.m_lock);
        lines.swap(gate.m_waiting);
        gate.m_deliveryPosted = false;
    }
    gate.forwardAll(lines);
}

void TestLogGate::forwardAll(const std::vector<Line> &lines)
{
    for (const Line &line : lines) {
        const QMessageLogContext context(line.file.c_str(), line.line, line.function.c_str(),
                                         line.category.c_str());
        forward(line.type, context, line.message);
    }
}

void TestLogGate::forward(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QtMessageHandler target = nullptr;
    bool counted = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        counted = !m_closed;
        target = counted ? m_testHandler : m_outside;
        if (counted)
            ++m_linesUnderWay;
    }
    writeTo(target, type, context, message);
    if (!counted)
        return;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (--m_linesUnderWay == 0)
            m_idle.notify_all();
    }
    // A refusal of a virtual keyboard in this process fails the test under way.
    if (onMainThread())
        ProtocolErrorCheck::noteLogLine(message);
}

} // namespace tovrel::test
