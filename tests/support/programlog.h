#pragma once

#include "tovrellogsink.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <utility>

namespace tovrel::test {

// Every line the program logs, through Qt and through the device library's sink (the store's lines among
// them), for checks on what the log says and does not say. Qt's lines still reach the test's output.
class ProgramLog
{
public:
    static void start()
    {
        previous() = qInstallMessageHandler(&ProgramLog::fromQt);
        tovrel::setLogSink(&ProgramLog::fromLibrary);
    }
    // The lines logged since the last take.
    static QStringList take()
    {
        QMutexLocker locker(&lock());
        return std::exchange(lines(), QStringList());
    }

private:
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static QMutex &lock()
    {
        static QMutex mutex;
        return mutex;
    }
    static QStringList &lines()
    {
        static QStringList kept;
        return kept;
    }
    static void keep(const QString &line)
    {
        QMutexLocker locker(&lock());
        lines() << line;
    }
    static void fromQt(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        keep(message);
        if (previous())
            previous()(type, context, message);
    }
    static void fromLibrary(const char *, const char *line) { keep(QString::fromUtf8(line)); }
};

} // namespace tovrel::test
