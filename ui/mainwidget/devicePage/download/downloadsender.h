#pragma once

#include "downloadchannel.h"
#include "downloadplan.h"

// Sends one attempt of a planned download over a channel, on the download thread: key tables with the
// macro and advanced-key reports where the keys meet them, the cleared macro slots, the cleared
// advanced-key slots and the SnapTap pairs. Every macro report goes only after the keyboard acknowledged
// the one before; an unacknowledged one is sent again up to three times, then the attempt stops sending
// key-table and macro reports and fails.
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
        int lateAckMs = 2000;
    };

    downloadSender(downloadChannel &channel, const downloadPlan &plan, bool magnetic, bool snapTap);
    void setTiming(const Timing &timing) { m_timing = timing; }

    // True when every report was queued and every macro report acknowledged.
    bool runAttempt();
    // The attempt failed on the keyboard's side (an acknowledgement missing or a report not queued).
    bool transportFailed() const { return !m_downloadOk || m_writeFailed; }

private:
    void sendLayers();
    void clearMacroSlots();
    void clearSeniorKeySlots();
    void sendSnapTapPairs();
    // The acknowledgement protocol of one macro report: waits for the previous report's acknowledgement
    // (resending it), then queues this one.
    void sendReportWithRetry(const onboardReports::Report &report);
    bool awaitPendingAcknowledgement();
    void write(const onboardReports::Report &report, const char *failureLine);
    bool stopped() const { return m_writeFailed || m_channel.isDetached(); }

    downloadChannel &m_channel;
    const downloadPlan &m_plan;
    bool m_magnetic;
    bool m_snapTap;
    Timing m_timing;
    bool m_downloadOk = true;
    bool m_writeFailed = false;
    onboardReports::Report m_pendingMacroReport{};
};
