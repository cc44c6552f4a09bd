#pragma once

// What this process has used so far, for the benchmarks that time a stretch of the program from inside:
// CPU time and context switches of all its threads (getrusage counts every thread, ended ones too), its
// resident memory, and CPU time and waits per thread name (Qt names its threads after their classes).

#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <sys/resource.h>
#include <unistd.h>

struct ProcessUsage
{
    double cpuSeconds = 0;
    long contextSwitches = 0;
    // Those the threads asked for by waiting; the rest are preemptions, which a busy machine adds.
    long voluntarySwitches = 0;
    long residentKb = 0;

    static ProcessUsage now()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        ProcessUsage u;
        u.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                       + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        u.contextSwitches = usage.ru_nvcsw + usage.ru_nivcsw;
        u.voluntarySwitches = usage.ru_nvcsw;
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:"))
                    u.residentKb = line.mid(6).trimmed().split(' ').value(0).toLong();
        return u;
    }

    // Seconds per thread name. The scheduler's own run time (schedstat, in nanoseconds) where the kernel
    // offers it: the clock-tick counts of stat are samples, too coarse for a thread that runs 1 % of the time.
    static QMap<QString, double> threadCpu()
    {
        QMap<QString, double> cpu;
        const double tick = double(sysconf(_SC_CLK_TCK));
        for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const int open = line.indexOf('('), close = line.lastIndexOf(')');
            const QString name = QString::fromLatin1(line.mid(open + 1, close - open - 1));
            QFile schedstat(QStringLiteral("/proc/self/task/%1/schedstat").arg(task));
            if (schedstat.open(QIODevice::ReadOnly)) {
                cpu[name] += schedstat.readAll().split(' ').value(0).toDouble() / 1e9;
                continue;
            }
            const QList<QByteArray> fields = line.mid(close + 2).split(' ');
            if (fields.size() > 12)
                cpu[name] += (fields[11].toDouble() + fields[12].toDouble()) / tick;
        }
        return cpu;
    }

    // Waits (voluntary context switches) per thread name: how often each thread went to sleep, and so
    // how often something woke it.
    static QMap<QString, long> threadWaits()
    {
        QMap<QString, long> waits;
        for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile status(QStringLiteral("/proc/self/task/%1/status").arg(task));
            if (!status.open(QIODevice::ReadOnly))
                continue;
            QString name;
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("Name:"))
                    name = QString::fromLatin1(line.mid(5).trimmed());
                else if (line.startsWith("voluntary_ctxt_switches:"))
                    waits[name] += line.mid(24).trimmed().toLong();
            }
        }
        return waits;
    }
};
