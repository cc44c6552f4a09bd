#pragma once

#include <QString>

// Version texts such as "V_2.06.03" or "V1.10", ordered by their numbers rather than as text, so
// "V_2.6.3" comes before "V_2.06.10" and "V1.9" before "V1.10".
class DVersionText
{
public:
    // Negative when a is older than b, zero when they name the same version, positive when a is newer.
    static int compare(const QString &a, const QString &b);

    static bool isOlder(const QString &a, const QString &b) { return compare(a, b) < 0; }

    // A version text this program names itself by, offers or is told it runs: "V", an optional "_" and two
    // to four dot-separated numbers of up to four digits ("V_2.06.03", "V2.6.3").
    static bool isWellFormed(const QString &version);
};
