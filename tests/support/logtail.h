#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>

namespace tovrel::test {

// The last `count` lines of a program's log, for a test that fails to say what the program was doing.
inline QString logTail(QString text, int count = 40)
{
    const QStringList lines = text.remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    return lines.mid(std::max(0, int(lines.size()) - count)).join(QLatin1Char('\n'));
}

} // namespace tovrel::test
