#pragma once

#include <QString>
#include <QStringList>

// The program's own downloads of one offered version in its download folder: the data package folder
// ("AppDataUpdate_<version>") and the installer package ("<version>.deb"), each with every companion that
// may lie beside it (DVerifiedDownload::companionsOf). A download that was refused, or one an earlier
// attempt left, is removed whole so that the next attempt fetches every file afresh and never installs
// what a former run left behind.
//
// Removal never follows a link: a link is removed itself, and a folder is emptied through handles opened
// without following links, so nothing outside the download folder is touched.
class DUpdateDownloads
{
public:
    // False (with a log line) when the version is no version text or something could not be removed.
    static bool discardPackage(const QString &downloadDir, const QString &version);
    static bool discardInstaller(const QString &downloadDir, const QString &version);

private:
    // Removes the entries named in `downloadDir`, whatever they are.
    static bool discard(const QString &downloadDir, const QString &version, const QStringList &names);
};
