#include "sim/reportpacer.h"

#include <QTextStream>

namespace {
constexpr qint64 kNsPerMs = 1000000;
}

ReportPacer::ReportPacer(Deliver deliver, QObject *parent)
    : QObject(parent)
    , m_deliver(std::move(deliver))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ReportPacer::release);
    m_clock.start();
}

void ReportPacer::setIntervalMs(int ms)
{
    m_intervalMs = qMax(0, ms);
    if (m_intervalMs == 0) {
        m_timer.stop();
        while (!m_queue.empty()) {
            const QByteArray report = m_queue.front();
            m_queue.pop_front();
            m_deliver(report);
        }
    }
}

void ReportPacer::push(const QByteArray &report)
{
    if (m_intervalMs == 0) {
        m_deliver(report);
        return;
    }
    if (m_queue.size() >= MaxQueued) {
        QTextStream(stderr) << "tovrel-virtual-keyboard: paced queue full; a report was dropped\n";
        return;
    }
    // An idle endpoint takes the report at the start of the next frame; the frames before are gone.
    const qint64 now = m_clock.nsecsElapsed();
    const qint64 frame = m_intervalMs * kNsPerMs;
    if (m_queue.empty() && m_nextDueNs < now)
        m_nextDueNs = (now + frame - 1) / frame * frame;
    m_queue.push_back(report);
    release();
}

void ReportPacer::clear()
{
    m_queue.clear();
    m_timer.stop();
}

void ReportPacer::release()
{
    const qint64 now = m_clock.nsecsElapsed();
    while (!m_queue.empty() && m_nextDueNs <= now) {
        const QByteArray report = m_queue.front();
        m_queue.pop_front();
        // A late turn loses the frames that went by, as a polled endpoint does (no burst to catch up), but not
        // the one it is in: the frames keep their grid, so a timer that wakes late does not stretch every
        // frame after it.
        const qint64 frame = m_intervalMs * kNsPerMs;
        m_nextDueNs = qMax(m_nextDueNs, now / frame * frame) + frame;
        m_deliver(report);
    }
    if (!m_queue.empty() && !m_timer.isActive())
        m_timer.start(static_cast<int>((m_nextDueNs - now + kNsPerMs - 1) / kNsPerMs));
}
