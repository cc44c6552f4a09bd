#pragma once

#include <QString>

// What the About page shows of the default configuration, with the fallbacks for absent keys.
struct DAboutInfo
{
    QString companyName;
    QString copyright; // every "*" of the stored text shown as ","
    QString companyLink;
    bool showLink = false;

    static QString fallbackCompanyLink();

    // Reads the ini file (UTF-8); a missing or unreadable file gives the fallbacks.
    static DAboutInfo read(const QString &defaultConfigFile);
};
