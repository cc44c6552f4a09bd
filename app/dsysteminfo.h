#pragma once

#include <QString>

// The facts of the start-up system report.
class DSystemInfo
{
public:
    static QString cpuName(const QString &cpuInfoFile = QStringLiteral("/proc/cpuinfo"));
    // "FreeMem %1 GB / TotalMem %2 GB" with two decimals.
    static QString memoryText();
    // The system's name and the width of this process ("64bit" or "32bit").
    static QString systemVersion();
    // "width * height" of the primary screen's available area; empty without a screen.
    static QString screenSizeText();
    static float screenDpi();
};
