/*
 * Gathers the machine's processor, memory, system and screen facts as short display values. The
 * functions query /proc, sysinfo() or Qt afresh on each call and keep nothing, so they can be
 * called in any order. The screen ones find a screen only once the GUI application object exists.
 */
#include "app/dsysteminfo.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <sys/sysinfo.h>

QString DSystemInfo::cpuName(const QString &cpuInfoFile)
{
    QFile f(cpuInfoFile);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // Files under /proc report a size of 0, so atEnd() holds before the first read: read it whole.
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // /proc/cpuinfo repeats this line for each logical processor; the first one with a colon
        // is returned.
        if (!line.startsWith("model name"))
            continue;
        const int colon = line.indexOf(':');
        if (colon >= 0)
            return QString::fromUtf8(line.mid(colon + 1)).trimmed();
    }
    return QString();
}

QString DSystemInfo::memoryText()
{
    struct sysinfo info = {};
    double freeGb = 0;
    double totalGb = 0;
    // On failure both figures stay 0 and the text shows 0.00.
    if (sysinfo(&info) == 0) {
        // The counters are in units of mem_unit bytes: 4194304 units of 4096 bytes make 16.00 GB,
        // a GB being 2^30 bytes.
        const double unit = info.mem_unit ? info.mem_unit : 1;
        freeGb = (double(info.freeram) + double(info.bufferram)) * unit / 1073741824.0;
        totalGb = double(info.totalram) * unit / 1073741824.0;
    }
    return QString::asprintf("FreeMem %.2f GB / TotalMem %.2f GB", double(float(freeGb)),
                             double(float(totalGb)));
}

QString DSystemInfo::systemVersion()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" ") +
           (sizeof(void *) == 8 ? QStringLiteral("64bit") : QStringLiteral("32bit"));
}

QString DSystemInfo::screenSizeText()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QString();
    const QRect r = screen->availableGeometry();
    return QStringLiteral("%1 * %2").arg(r.width()).arg(r.height());
}

float DSystemInfo::screenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? float(screen->logicalDotsPerInchY()) : 96.0f;
}
