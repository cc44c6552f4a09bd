#pragma once

#include "update/dupgradeoutcome.h"

#include <QString>
#include <QStringList>

class DSignatureVerifier;

// The installer road, run with raised rights: the downloaded ".deb" is copied into a fresh folder that
// only root can write (PrivateWorkFolder), checked there against its release signature ("<file>.sig"
// beside the download) and handed from there to the system's package tool. What the user's session does
// to the download folder after the copy no longer reaches what is installed. The download is opened
// before anything is made, without waiting and through no link: what is not a plain file is refused at once.
class InstallerPackage
{
public:
    static constexpr int kPackageToolMs = 30 * 60 * 1000;

    // `workParent` holds the private copy's folder, which is checked to be out of other users' reach.
    InstallerPackage(const DSignatureVerifier &verifier, QString packageTool, QStringList toolArguments,
                     QString workParent);

    // Installed once the package tool installed the checked copy; Unverified for a download that is no
    // plain file or whose signature does not hold, Failed when the copy or the package tool failed. The
    // copy is removed in every case, and what a killed earlier run left in `workParent` first.
    DUpgradeOutcome::Result install(const QString &packagePath, QString *error);

    static QString option(); // "--install-package"

private:
    bool openDownload(const QString &packagePath, int *package, QByteArray *signature, QString *error) const;
    bool runPackageTool(const QString &copy, QString *error) const;

    const DSignatureVerifier &m_verifier;
    QString m_packageTool;
    QStringList m_toolArguments;
    QString m_workParent;
};
