#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

// Every message of the test process, from every thread, for checks on the log lines.
namespace updatetest {

inline QMutex &logMutex()
{
    static QMutex mutex;
    return mutex;
}

inline QStringList &logStore()
{
    static QStringList lines;
    return lines;
}

inline void captureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&logMutex());
    logStore() << message;
}

inline QStringList logLines()
{
    QMutexLocker lock(&logMutex());
    return logStore();
}

inline void clearLog()
{
    QMutexLocker lock(&logMutex());
    logStore().clear();
}

// Whether any line holds the text.
inline bool logged(const QString &text)
{
    for (const QString &line : logLines())
        if (line.contains(text))
            return true;
    return false;
}

} // namespace updatetest
