#pragma once

#include <QString>
#include <QStringList>

class DSignatureVerifier;

// The installer road, run with raised rights: the downloaded ".deb" is copied into a fresh folder that
// only root can write, checked there against its release signature ("<file>.sig" beside the download)
// and handed from there to the system's package tool. What the user's session does to the download
// folder after the copy no longer reaches what is installed.
class InstallerPackage
{
public:
    static constexpr int kPackageToolMs = 30 * 60 * 1000;

    // `workParent` holds the private copy's folder, which is checked to be out of other users' reach.
    InstallerPackage(const DSignatureVerifier &verifier, QString packageTool, QStringList toolArguments,
                     QString workParent);

    // 0 once the package tool installed the checked copy; the copy is removed in every case.
    int install(const QString &packagePath, QString *error);

    static QString option(); // "--install-package"

private:
    bool copyPrivately(const QString &packagePath, const QString &copy, QByteArray *signature,
                       QString *error) const;
    int runPackageTool(const QString &copy, QString *error) const;

    const DSignatureVerifier &m_verifier;
    QString m_packageTool;
    QStringList m_toolArguments;
    QString m_workParent;
};
