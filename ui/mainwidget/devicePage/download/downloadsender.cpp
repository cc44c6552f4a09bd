#include "downloadsender.h"

#include <QDebug>

namespace {
const char kKeyTableFailed[] = "USB serial port [Write keyboard Onboard-data] Failed ...";
const char kMacroFailed[] = "USB serial port [Write keyboard Macro-data list Failed ...";
const char kSeniorKeyFailed[] = "USB serial port [Write SeniorKes-data] Failed ...";
const char kSeniorKeyClearFailed[] = "USB serial port [Write ADD SeniorKes-data] Failed ...";
const char kSnapTapFailed[] = "USB serial port [Write ADD SnapTap-data] Failed ...";
} // namespace

downloadSender::downloadSender(downloadChannel &channel, const downloadPlan &plan, bool magnetic, bool snapTap)
    : m_channel(channel)
    , m_plan(plan)
    , m_magnetic(magnetic)
    , m_snapTap(snapTap)
{}

bool downloadSender::runAttempt()
{
    m_downloadOk = true;
    m_writeFailed = false;
    m_pendingMacroReport.fill(0);
    m_channel.setAcknowledged(downloadChannel::MacroAck, true);
    sendLayers();
    clearMacroSlots();
    if (m_magnetic)
        clearSeniorKeySlots();
    if (m_magnetic && m_snapTap)
        sendSnapTapPairs();
    return !transportFailed() && !m_channel.isDetached();
}

void downloadSender::sendLayers()
{
    for (const downloadPlan::Step &step : m_plan.layerSteps()) {
        if (stopped())
            return;
        switch (step.kind) {
        case downloadPlan::Step::KeyTable:
            if (m_downloadOk)
                write(step.report, kKeyTableFailed);
            break;
        case downloadPlan::Step::Macro: sendReportWithRetry(step.report); break;
        case downloadPlan::Step::SeniorKey: write(step.report, kSeniorKeyFailed); break;
        }
    }
}

void downloadSender::clearMacroSlots()
{
    if (stopped() || !m_channel.pause(m_timing.pauseMs))
        return;
    for (const onboardReports::Report &report : m_plan.macroClearing()) {
        if (stopped())
            return;
        sendReportWithRetry(report);
    }
    // The last macro report counts only once the keyboard has taken it.
    awaitPendingAcknowledgement();
    qDebug() << "*** End Onboard Download [ Macro download over ] ***";
}

void downloadSender::clearSeniorKeySlots()
{
    if (stopped() || !m_channel.pause(m_timing.pauseMs))
        return;
    for (const onboardReports::Report &report : m_plan.seniorKeyClearing()) {
        if (stopped())
            return;
        write(report, kSeniorKeyClearFailed);
    }
    qDebug() << "*** End Onboard Download [ SeniorKey download over ] ***";
}

void downloadSender::sendSnapTapPairs()
{
    if (m_plan.snapTapPackets().isEmpty()) {
        // The store could not be read: nothing was sent, so the pairs are not saved.
        m_downloadOk = false;
        return;
    }
    m_channel.resetAcknowledgementCount(downloadChannel::SnapTapAck);
    int sent = 0;
    for (const onboardReports::Report &report : m_plan.snapTapPackets()) {
        if (stopped())
            return;
        write(report, kSnapTapFailed);
        // The next packet goes after the acknowledgement or after the wait; the keyboard is not asked twice.
        m_channel.waitForAcknowledgementCount(downloadChannel::SnapTapAck, ++sent, m_timing.ackWaitMs);
    }
    // Every packet must be acknowledged; an acknowledgement that comes after its packet's wait still counts.
    const bool acknowledged =
        m_channel.waitForAcknowledgementCount(downloadChannel::SnapTapAck, sent, m_timing.lateAckMs);
    if (!acknowledged) {
        qWarning() << "[Download] the keyboard did not acknowledge its SnapTap pairs";
        m_downloadOk = false;
    }
    qDebug() << "*** End Onboard Download [ SnapTap download over ] ***";
}

void downloadSender::sendReportWithRetry(const onboardReports::Report &report)
{
    if (!awaitPendingAcknowledgement())
        return;
    m_pendingMacroReport = report;
    m_channel.setAcknowledged(downloadChannel::MacroAck, false);
    write(report, kMacroFailed);
}

bool downloadSender::awaitPendingAcknowledgement()
{
    int timeouts = 0;
    while (m_downloadOk) {
        if (m_channel.waitForAcknowledgement(downloadChannel::MacroAck, m_timing.ackWaitMs))
            break;
        if (m_channel.isDetached() || ++timeouts > m_timing.resends) {
            // The last copy's acknowledgement may still be on its way on a busy machine.
            if (m_channel.waitForAcknowledgement(downloadChannel::MacroAck, m_timing.lateAckMs))
                break;
            m_downloadOk = false;
            qWarning() << "[Download] the keyboard did not acknowledge a macro report after" << m_timing.resends
                       << "resends";
            break;
        }
        // A keyboard whose queue refuses the resend is gone: there is nothing left to wait for.
        if (m_channel.write(m_pendingMacroReport.data()) < 0) {
            qDebug() << kMacroFailed;
            m_writeFailed = true;
            m_downloadOk = false;
        }
    }
    return m_downloadOk;
}

void downloadSender::write(const onboardReports::Report &report, const char *failureLine)
{
    if (m_channel.write(report.data()) >= 0)
        return;
    qDebug() << failureLine;
    m_writeFailed = true;
}
