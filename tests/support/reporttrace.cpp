/*
 * Turns a keyboard trace file into a list of reports, then filters or measures such lists. read()
 * parses the file, and the other functions work on the list passed in, without shared state.
 */
#include "reporttrace.h"

#include <QFile>

namespace tovrel::test {

QList<TracedReport> ReportTrace::read(const QString &path)
{
    QList<TracedReport> reports;
    QFile trace(path);
    if (!trace.open(QIODevice::ReadOnly))
        return reports;
    for (const QByteArray &line : trace.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 3 || (fields[0] != "in" && fields[0] != "out"))
            continue;
        bool ok = false;
        const qint64 ms = fields[1].toLongLong(&ok);
        const QByteArray bytes = QByteArray::fromHex(fields[2]);
        // An odd number of hex digits marks a line cut mid-byte: "abc" decodes to 2 bytes, 4
        // digits against 3, and is dropped.
        if (ok && bytes.size() * 2 == fields[2].size())
            reports.append({fields[0] == "in", ms, bytes});
    }
    return reports;
}

QList<TracedReport> ReportTrace::fromProgram(const QList<TracedReport> &reports)
{
    return matching(reports, [](const TracedReport &r) { return r.fromProgram; });
}

QList<TracedReport> ReportTrace::matching(const QList<TracedReport> &reports,
                                          const std::function<bool(const TracedReport &)> &test)
{
    QList<TracedReport> out;
    for (const TracedReport &r : reports)
        if (test(r))
            out << r;
    return out;
}

qint64 ReportTrace::longestGap(const QList<TracedReport> &reports, qint64 fromMs, qint64 toMs)
{
    qint64 longest = 0;
    qint64 last = fromMs;
    // Reports must come in ascending time, as each gap runs from the one before. For 0 to 1000
    // with reports at 300 and 400, the gaps are 300, 100 and 600.
    for (const TracedReport &r : reports) {
        if (r.ms < fromMs || r.ms > toMs)
            continue;
        longest = qMax(longest, r.ms - last);
        last = r.ms;
    }
    return qMax(longest, toMs - last);
}

} // namespace tovrel::test
