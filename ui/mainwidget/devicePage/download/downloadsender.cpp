#include "downloadsender.h"

#include "tovrelprotocol.h"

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
    m_pendingMacro.clear();
    m_keyTables.clear();
    m_channel.clearAcknowledgements(downloadChannel::KeyTableAck);
    m_channel.clearAcknowledgements(downloadChannel::MacroAck);
    sendLayers();
    clearMacroSlots();
    if (m_magnetic)
        clearSeniorKeySlots();
    if (m_magnetic && m_snapTap)
        sendSnapTapPairs();
    confirmKeyTables();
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
                writeAwaited(step.report, downloadChannel::KeyTableAck, m_keyTables, kKeyTableFailed);
            break;
        case downloadPlan::Step::Macro:
            sendReportWithRetry(step.report);
            break;
        case downloadPlan::Step::SeniorKey:
            write(step.report, kSeniorKeyFailed);
            break;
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
    m_channel.clearAcknowledgements(downloadChannel::SnapTapAck);
    awaitedAnswers packets;
    const auto confirmed = [&packets](const acknowledgementTally &answers) {
        return packets.confirmed(answers);
    };
    for (const onboardReports::Report &report : m_plan.snapTapPackets()) {
        if (stopped())
            return;
        writeAwaited(report, downloadChannel::SnapTapAck, packets, kSnapTapFailed);
        // The next packet goes after the acknowledgement or after the wait; the keyboard is not asked twice.
        m_channel.waitForAcknowledgements(downloadChannel::SnapTapAck, confirmed, m_timing.ackWaitMs);
    }
    // Every packet must be acknowledged; an acknowledgement that comes after its packet's wait still counts.
    if (!m_channel.waitForAcknowledgements(downloadChannel::SnapTapAck, confirmed, m_timing.lateAckMs))
        fail("[Download] the keyboard did not acknowledge each of its SnapTap packets");
    qDebug() << "*** End Onboard Download [ SnapTap download over ] ***";
}

void downloadSender::confirmKeyTables()
{
    if (!m_downloadOk || stopped() || m_keyTables.isEmpty())
        return;
    // A keyboard that answers no key table at all cannot tell which of them it took.
    if (m_channel.acknowledgements(downloadChannel::KeyTableAck).total() == 0)
        return;
    const bool confirmed = m_channel.waitForAcknowledgements(
        downloadChannel::KeyTableAck,
        [this](const acknowledgementTally &answers) { return m_keyTables.confirmed(answers); },
        m_timing.lateAckMs);
    if (!confirmed)
        fail("[Download] the keyboard did not acknowledge each of its key-table reports");
}

void downloadSender::sendReportWithRetry(const onboardReports::Report &report)
{
    if (!awaitPendingAcknowledgement())
        return;
    m_pendingMacroReport = report;
    writeAwaited(report, downloadChannel::MacroAck, m_pendingMacro, kMacroFailed);
}

bool downloadSender::awaitPendingAcknowledgement()
{
    if (m_pendingMacro.isEmpty())
        return m_downloadOk;
    const auto answered = [this](const acknowledgementTally &answers) {
        return m_pendingMacro.answered(answers);
    };
    const auto confirmed = [this](const acknowledgementTally &answers) {
        return m_pendingMacro.confirmed(answers);
    };
    int timeouts = 0;
    while (m_downloadOk) {
        if (m_channel.waitForAcknowledgements(downloadChannel::MacroAck, answered, m_timing.ackWaitMs))
            break;
        if (m_channel.isDetached() || ++timeouts > m_timing.resends) {
            // The last copy's acknowledgement may still be on its way on a busy machine.
            if (m_channel.waitForAcknowledgements(downloadChannel::MacroAck, answered, m_timing.lateAckMs))
                break;
            qWarning() << "[Download] the keyboard did not acknowledge a macro report after"
                       << m_timing.resends << "resends";
            m_downloadOk = false;
            break;
        }
        writeAwaited(m_pendingMacroReport, downloadChannel::MacroAck, m_pendingMacro, kMacroFailed);
        // A keyboard whose queue refuses the resend is gone: there is nothing left to wait for.
        if (m_writeFailed)
            m_downloadOk = false;
    }
    // Where the answers do not name their packet, an unanswered copy's answer could still come and be
    // taken for the next report: the next one goes only once every copy was answered.
    if (m_downloadOk &&
        !m_channel.waitForAcknowledgements(downloadChannel::MacroAck, confirmed, m_timing.lateAckMs))
        fail("[Download] a resent macro report was answered fewer times than it was sent; which copy the "
             "keyboard took cannot be told");
    if (m_downloadOk)
        m_pendingMacro.clear();
    return m_downloadOk;
}

void downloadSender::writeAwaited(const onboardReports::Report &report, downloadChannel::Acknowledgement kind,
                                  awaitedAnswers &awaited, const char *failureLine)
{
    awaited.sent(report[tovrel::protocol::kSubCommandByte], report[tovrel::protocol::kPacketByte],
                 m_channel.acknowledgements(kind));
    write(report, failureLine);
}

void downloadSender::write(const onboardReports::Report &report, const char *failureLine)
{
    if (m_channel.write(report.data()) >= 0)
        return;
    qDebug() << failureLine;
    m_writeFailed = true;
}

void downloadSender::fail(const char *why)
{
    qWarning() << why;
    m_downloadOk = false;
}
