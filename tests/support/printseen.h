#pragma once

#include <QDebug>
#include <QString>

namespace tovrel::test {

// QtTest cuts the message of a failed check at 1024 characters: a check whose evidence is longer (a log's
// tail, a trace, a link map) prints it whole as a warning beside the failure. Written as
// `QVERIFY2(holds || printSeen(evidence()), "what failed")`, the evidence is gathered only when the check
// fails; printSeen() always returns false.
inline bool printSeen(const QString &seen)
{
    qWarning().noquote() << seen;
    return false;
}

} // namespace tovrel::test
