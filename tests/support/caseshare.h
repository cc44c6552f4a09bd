#pragma once

#include <QStringList>
#include <QtGlobal>

namespace tovrel::test {

// The part of a test program's cases this run takes: TOVREL_TEST_SHARD=k/n (set by the build's SHARDS) gives
// every n-th case from the k-th on, so that the build runs the parts side by side; without it, a run takes
// them all.
class CaseShare
{
public:
    CaseShare()
    {
        const QStringList parts = qEnvironmentVariable("TOVREL_TEST_SHARD").split(QLatin1Char('/'));
        bool indexOk = false;
        bool countOk = false;
        const int index = parts.value(0).toInt(&indexOk);
        const int count = parts.value(1).toInt(&countOk);
        if (parts.size() == 2 && indexOk && countOk && count > 0 && index >= 0 && index < count) {
            m_index = index;
            m_count = count;
        }
    }
    // True when the next case is this run's.
    bool takeNext() { return m_next++ % m_count == m_index; }

private:
    int m_index = 0;
    int m_count = 1;
    int m_next = 0;
};

} // namespace tovrel::test
