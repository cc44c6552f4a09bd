#pragma once

#include "update/dupgradeoutcome.h"

#include <QString>
#include <QStringList>
#include <optional>

// The four arguments the program hands its updater: the downloaded package folder (or installer package),
// the program's folder, the program's file name and the version being installed. They are checked before
// anything is touched: the program an executable file in the program folder of the updater's own
// installation (the updater only ever replaces the installation it belongs to), the version a version
// text, the package an existing folder or ".deb" file.
//
// Only the program hands over its own folder and file name. A request that names them came from it (or
// reads exactly as if it had), and the program has ended or is about to: whatever else is wrong with the
// request, the program is started again and told why (refusal()), so that the user is never left with
// neither the program nor a word. One that does not name them was not the program's; nothing is started.
class UpgradeRequest
{
public:
    using Result = DUpgradeOutcome::Result;

    static UpgradeRequest parse(const QStringList &arguments, const QString &updaterFolder, QString *error);

    // Everything holds: the package may be installed.
    bool isValid() const { return namesProgram() && !m_version.isEmpty() && !m_refusal; }
    // The program of the updater's installation is named as the program hands itself over.
    bool namesProgram() const { return !m_program.isEmpty(); }
    // Why a request that names the program cannot be carried out: Unverified for a package that is no
    // longer (or never was) a folder or ".deb" file where it was named, Failed otherwise. With no
    // readable version (version() empty) the program can only be started again without a result.
    Result refusal() const { return m_refusal.value_or(Result::Failed); }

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
    bool readProgram(const QStringList &arguments, const QString &updaterFolder, QString *error);
    bool readPackage(const QString &argument, QString *error);

    QString m_packageFolder;
    QString m_programFolder;
    QString m_programFileName;
    QString m_program;
    QString m_version;
    QString m_dataFolder;
    bool m_installerPackage = false;
    std::optional<Result> m_refusal;
};
