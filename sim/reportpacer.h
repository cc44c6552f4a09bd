#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

// Paces reports in one direction as a full-speed USB interrupt endpoint does: one report per frame of
// `interval` (frames counted from the pacer's start), the rest wait their turn in order. Without an interval every report passes at once. The timer
// runs only while reports wait. The queue holds at most MaxQueued reports; beyond that the newest is
// dropped with a warning, as a device whose buffer overflows loses it.
class ReportPacer : public QObject
{
    Q_OBJECT
public:
    using Deliver = std::function<void(const QByteArray &report)>;
    static constexpr std::size_t MaxQueued = 4096;

    explicit ReportPacer(Deliver deliver, QObject *parent = nullptr);

    // 0 turns pacing off and lets every waiting report pass.
    void setIntervalMs(int ms);
    int intervalMs() const { return m_intervalMs; }
    void push(const QByteArray &report);
    // Forgets the waiting reports (the keyboard left).
    void clear();

private:
    void release();

    Deliver m_deliver;
    int m_intervalMs = 0;
    std::deque<QByteArray> m_queue;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_nextDueNs = 0;
};
