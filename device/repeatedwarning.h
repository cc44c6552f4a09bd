#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// A warning that a faulty peer can cause thousands of times a second, such as a keyboard sending reports
// of the wrong length. The first occurrence is logged in full; the ones after it are counted, and the count
// is written as one line at most once per interval and when the owner goes. However fast the fault
// repeats, the log grows by one line per interval at most.
class RepeatedWarning
{
public:
    using Clock = std::function<qint64()>; // monotonic milliseconds
    static constexpr qint64 DefaultIntervalMs = 60 * 1000;

    explicit RepeatedWarning(qint64 intervalMs = DefaultIntervalMs, Clock clock = {});
    ~RepeatedWarning();
    RepeatedWarning(const RepeatedWarning &) = delete;
    RepeatedWarning &operator=(const RepeatedWarning &) = delete;

    // One occurrence; `line` is what it would log on its own.
    void note(const QString &line);
    // Writes the count of the occurrences not logged yet, if any.
    void flush();

private:
    void writeCount();

    qint64 m_intervalMs;
    Clock m_clock;
    bool m_logged = false;
    qint64 m_lastLineMs = 0;
    quint64 m_unlogged = 0;
    QString m_lastLine;
};
