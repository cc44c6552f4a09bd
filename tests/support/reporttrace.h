#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace tovrel::test {

// One line of a virtual keyboard's trace (`tovrel-virtual-keyboard --trace FILE`): the direction ("in" =
// from the program, "out" = to it), the keyboard's milliseconds since its start and the report's bytes.
struct TracedReport
{
    bool fromProgram = false;
    qint64 ms = 0;
    QByteArray bytes;

    int reportId() const { return bytes.isEmpty() ? -1 : static_cast<uint8_t>(bytes[0]); }
    int command() const { return bytes.size() < 2 ? -1 : static_cast<uint8_t>(bytes[1]); }
    // The 1 s handshake: report id 0, command 0.
    bool isHandshake() const { return reportId() == 0 && command() == 0; }
};

// The trace file read whole; lines cut off by a writer still at work are left out.
class ReportTrace
{
public:
    static QList<TracedReport> read(const QString &path);
    static QList<TracedReport> fromProgram(const QList<TracedReport> &reports);
    static QList<TracedReport> matching(const QList<TracedReport> &reports,
                                        const std::function<bool(const TracedReport &)> &test);
    // The longest stretch of [fromMs, toMs] without one of `reports` (the stretches from fromMs to the first
    // and from the last to toMs count too); toMs - fromMs when none falls in it.
    static qint64 longestGap(const QList<TracedReport> &reports, qint64 fromMs, qint64 toMs);
};

} // namespace tovrel::test
