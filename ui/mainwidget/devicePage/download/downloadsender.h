#pragma once

#include "awaitedanswers.h"
#include "downloadchannel.h"
#include "downloadplan.h"

// Sends one attempt of a planned download over a channel, on the download thread: key tables with the
// macro and advanced-key reports where the keys meet them, the cleared macro slots, the cleared
// advanced-key slots and the SnapTap pairs. Every macro report goes only after the keyboard acknowledged
// the one before; an unacknowledged one is sent again up to three times, then the attempt stops sending
// key-table and macro reports and fails. An attempt succeeds only when the keyboard's answers show that
// every acknowledged report (macro reports, SnapTap packets, and key tables on a keyboard that answers
// them) reached it as itself.
class downloadSender
{
public:
    struct Timing
    {
        int ackWaitMs = 100;
        int resends = 3;
        int pauseMs = 400;
        // How long an acknowledgement may still come once its wait (and, for a macro report, every resend)
        // is over: on a busy machine the keyboard's answer can take longer than the pace of the reports.
        // Also how long the answers of a resent report's copies are waited for where the keyboard's
        // answers do not tell which copy they are for.
        int lateAckMs = 2000;
    };

    downloadSender(downloadChannel &channel, const downloadPlan &plan, bool magnetic, bool snapTap);
    void setTiming(const Timing &timing) { m_timing = timing; }

    // True when every report was queued and every acknowledged report confirmed.
    bool runAttempt();
    // The attempt failed on the keyboard's side (an acknowledgement missing or a report not queued).
    bool transportFailed() const { return !m_downloadOk || m_writeFailed; }

private:
    void sendLayers();
    void clearMacroSlots();
    void clearSeniorKeySlots();
    void sendSnapTapPairs();
    // Key tables are not waited for one by one; a keyboard that answers them must have answered each.
    void confirmKeyTables();
    // The acknowledgement protocol of one macro report: waits for the previous report's acknowledgement
    // (resending it), then queues this one.
    void sendReportWithRetry(const onboardReports::Report &report);
    bool awaitPendingAcknowledgement();
    // Queues an acknowledged report and notes it among those that wait for their answers.
    void writeAwaited(const onboardReports::Report &report, downloadChannel::Acknowledgement kind,
                      awaitedAnswers &awaited, const char *failureLine);
    void write(const onboardReports::Report &report, const char *failureLine);
    void fail(const char *why);
    bool stopped() const { return m_writeFailed || m_channel.isDetached(); }

    downloadChannel &m_channel;
    const downloadPlan &m_plan;
    bool m_magnetic;
    bool m_snapTap;
    Timing m_timing;
    bool m_downloadOk = true;
    bool m_writeFailed = false;
    onboardReports::Report m_pendingMacroReport{};
    awaitedAnswers m_pendingMacro;
    awaitedAnswers m_keyTables;
};
