#pragma once

#include <QByteArray>
#include <QString>

// A 64-byte report from the hex text of its first bytes ("01 91 02"); the rest is zero.
inline QByteArray reportFromHex(const QString &hex)
{
    QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    bytes.append(QByteArray(64 - bytes.size(), '\0'));
    return bytes;
}

// The report as hex text without its trailing zeros, for readable comparisons.
inline QString reportToHex(const QByteArray &report)
{
    int end = report.size();
    while (end > 0 && report.at(end - 1) == 0)
        --end;
    return QString::fromLatin1(report.left(end).toHex(' '));
}
