/*
 * Keeps the latest line and a count on one clock: note() logs the first occurrence and counts the
 * later ones, and writeCount() logs that count, called from note() once the interval has passed or
 * from flush(), which the destructor calls.
 */
#include "device/repeatedwarning.h"

#include <QDebug>
#include <QElapsedTimer>

namespace {
qint64 monotonicMs()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}
} // namespace

RepeatedWarning::RepeatedWarning(qint64 intervalMs, Clock clock)
    : m_intervalMs(intervalMs)
    , m_clock(clock ? std::move(clock) : Clock(monotonicMs))
{
}

RepeatedWarning::~RepeatedWarning()
{
    flush();
}

void RepeatedWarning::note(const QString &line)
{
    const qint64 now = m_clock();
    m_lastLine = line;
    if (!m_logged) {
        qWarning().noquote() << line;
        m_logged = true;
        m_lastLineMs = now;
        return;
    }
    ++m_unlogged;
    // The interval is checked only when an occurrence arrives, so a count left over when the fault
    // stops waits for flush().
    if (now - m_lastLineMs >= m_intervalMs)
        writeCount();
}

void RepeatedWarning::flush()
{
    if (m_unlogged > 0)
        writeCount();
}

void RepeatedWarning::writeCount()
{
    qWarning().noquote() << m_lastLine << QStringLiteral("(%1 more times since the last such line)").arg(m_unlogged);
    m_unlogged = 0;
    m_lastLineMs = m_clock();
}
