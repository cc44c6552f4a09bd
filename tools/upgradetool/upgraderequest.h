#pragma once

#include <QString>
#include <QStringList>

// The four arguments the program hands its updater: the downloaded package folder (or installer package),
// the program's folder, the program's file name and the version being installed. They are checked before
// anything is touched: the package an existing folder or ".deb" file, the program an executable file in
// the program folder of the updater's
// own installation (the updater only ever replaces the installation it belongs to), the version a
// version text.
class UpgradeRequest
{
public:
    static UpgradeRequest parse(const QStringList &arguments, const QString &updaterFolder, QString *error);

    bool isValid() const { return !m_program.isEmpty(); }
    QString packageFolder() const { return m_packageFolder; }
    QString programFolder() const { return m_programFolder; }
    QString programFileName() const { return m_programFileName; }
    QString program() const { return m_program; }
    QString version() const { return m_version; }
    // The package is an installer package for the system's package tool, not a data package folder.
    bool isInstallerPackage() const { return m_installerPackage; }
    // The folder the package is installed over: the program's data folder.
    QString dataFolder() const { return m_dataFolder; }
    QStringList arguments() const;

    // The data folder of the installation the updater in `updaterFolder` belongs to; empty without one.
    static QString installationDataFolder(const QString &updaterFolder);

private:
    QString m_packageFolder;
    QString m_programFolder;
    QString m_programFileName;
    QString m_program;
    QString m_version;
    QString m_dataFolder;
    bool m_installerPackage = false;
};
