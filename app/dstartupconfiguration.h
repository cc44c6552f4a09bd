#pragma once

#include <QString>
#include <QStringList>

// What the program reads at start from the user configuration ("TovrelConfig.ini") and the embedded
// default configuration, and the keys it writes back when they are missing or out of date.
class DStartupConfiguration
{
public:
    static QString defaultConfigFile();  // ":/images/configDir/TovrelDefaultConfig.ini"
    static QString userConfigFileName(); // "TovrelConfig.ini"
    static QString fallbackVersion();    // "V_1.00.00", when a version key is absent
    static QString fallbackEditionId();

    int themeIndex = 0;
    bool bgImageUsing = false;
    bool userConfig = false;
    QString appVersion;
    bool versionRewritten = false; // the stored version was newer than this build and was reset
    bool lightSynchronize = false;
    int editionNumber = 0;
    QString editionId;
    bool supportOnlineUpgrade = false;
    bool supportAnimation = false;
    QStringList ftpServerUrls; // index 0 and 1
    QString ftpUser;
    QString ftpPassword;

    QString editionCode() const;

    // Reads both files and writes the user keys that are absent; a missing user file counts as empty.
    static DStartupConfiguration read(const QString &userFile,
                                      const QString &defaultFile = defaultConfigFile());

    // A user file that does not parse is renamed with a ".corrupt" suffix, so a fresh one replaces it
    // and nothing of the old one is overwritten.
    static void setAsideIfUnreadable(const QString &userFile);

private:
    void readTheme(const QString &userFile, const QString &defaultFile);
    void readVersion(const QString &userFile, const QString &defaultFile);
    void readEdition(const QString &defaultFile);
    void readOnlineUpgrade(const QString &userFile, const QString &defaultFile);
};
