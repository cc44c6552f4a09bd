/*
 * Writes lighting reports at once while nothing waits, and otherwise keeps them in one first-in,
 * first-out queue. queue() starts a drain, release() stops at the next report that needs a gap,
 * and the single-shot timer's timeout resumes there. Changing the writer drains everything first,
 * without gaps.
 */
#include "ui/mainwidget/devicePage/lightsConfig/dgappedreportqueue.h"

#include "device/mainhidinterface.h"

#include <QDebug>

DGappedReportQueue::DGappedReportQueue(QObject *parent)
    : QObject(parent)
{
    m_gap.setSingleShot(true);
    m_gap.setTimerType(Qt::PreciseTimer);
    connect(&m_gap, &QTimer::timeout, this, [this] { release(true); });
}

void DGappedReportQueue::setWriter(MainHidInterFace *writer)
{
    // The flush has to come before the assignment, because write() sends through m_writer. Setting
    // the same writer again leaves a running gap alone.
    if (writer != m_writer)
        releaseAll();
    m_writer = writer;
}

bool DGappedReportQueue::queue(const lightConfigReports::Report &report, const char *failureLine,
                               int gapBeforeMs)
{
    if (!m_writer)
        return false;
    if (gapBeforeMs <= 0 && m_held.empty())
        return write(report, failureLine);
    m_held.push_back({report, failureLine, gapBeforeMs});
    // A running timer already has a release coming; draining now would restart its gap.
    if (!m_gap.isActive())
        release(false);
    // True here means accepted in order; a later write failure is only logged.
    return true;
}

void DGappedReportQueue::release(bool gapOver)
{
    while (!m_held.empty()) {
        const Held next = m_held.front();
        if (next.gapBeforeMs > 0 && !gapOver) {
            m_gap.start(next.gapBeforeMs);
            return;
        }
        // An elapsed gap counts for one report only, so a second held report with its own gap
        // starts the timer again.
        gapOver = false;
        m_held.pop_front();
        write(next.report, next.failureLine);
    }
}

void DGappedReportQueue::releaseAll()
{
    m_gap.stop();
    while (!m_held.empty()) {
        const Held next = m_held.front();
        m_held.pop_front();
        write(next.report, next.failureLine);
    }
}

bool DGappedReportQueue::write(const lightConfigReports::Report &report, const char *failureLine)
{
    // The keyboard's link went away while the report waited for its gap.
    if (!m_writer || m_writer->hidApi_Write(report.data()) < 0) {
        qDebug() << failureLine;
        return false;
    }
    return true;
}
