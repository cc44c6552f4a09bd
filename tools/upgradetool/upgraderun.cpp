#include "upgraderun.h"

#include "installerpackage.h"
#include "packageinstaller.h"
#include "packagemanifest.h"
#include "packagetree.h"
#include "programwait.h"
#include "rootonlypath.h"
#include "update/dsignatureverifier.h"
#include "update/dupdatepaths.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <unistd.h>

UpgradeRun::UpgradeRun(UpgradeRequest request, QString updaterPath)
    : m_request(std::move(request))
    , m_updaterPath(std::move(updaterPath))
    , m_elevation(QStringLiteral("/usr/bin/pkexec"))
{}

QString UpgradeRun::elevatedOption()
{
    return QStringLiteral("--install-elevated");
}

int UpgradeRun::run()
{
    qDebug() << "Upgrade tool: waiting for" << m_request.program() << "to end; version" << m_request.version();
    if (!ProgramWait::waitForEnd(m_request.program(), getuid(), kProgramEndMs)) {
        // It still runs: nothing may be replaced under it, and it needs no restart.
        qWarning() << "Upgrade tool: the program did not end within" << kProgramEndMs << "ms; nothing was installed";
        return 1;
    }
    const bool installed = install();
    const bool restarted = restartProgram(installed);
    return installed && restarted ? 0 : 1;
}

bool UpgradeRun::install()
{
    return installPackage(m_request, [this] { return installElevated() ? 0 : 1; }) == 0;
}

int UpgradeRun::installPackage(const UpgradeRequest &request, const std::function<int()> &withRaisedRights)
{
    PackageTree package;
    QString error;
    if (!package.read(request.packageFolder(), &error)) {
        qWarning().noquote() << "Upgrade tool: the package is refused:" << error;
        return 1;
    }
    // The installation's own key, never one the request or the user's settings could name.
    const DSignatureVerifier verifier(DUpdatePaths::releaseKeyFile(request.dataFolder()));
    PackageManifest manifest;
    if (!manifest.read(package, verifier, request.version(), &error)) {
        qWarning().noquote() << "Upgrade tool: the package is refused:" << error;
        return 1;
    }
    PackageInstaller installer(package, manifest, request.dataFolder());
    if (withRaisedRights && !installer.targetWritable())
        return withRaisedRights();
    if (!installer.install(&error)) {
        qWarning().noquote() << "Upgrade tool: install failed, the old files are kept:" << error;
        return 1;
    }
    qDebug() << "Upgrade tool: installed" << installer.installedFiles().size() << "files into" << request.dataFolder();
    return 0;
}

bool UpgradeRun::installElevated()
{
    const QFileInfo elevation(m_elevation);
    if (!elevation.isFile() || !elevation.isExecutable()) {
        qWarning() << "Upgrade tool: the data folder" << m_request.dataFolder()
                   << "is not writable for this user and" << m_elevation
                   << "(pkexec) is not installed; nothing was installed";
        return false;
    }
    qDebug() << "Upgrade tool: the data folder is not writable for this user; asking through" << m_elevation;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(m_elevation, QStringList{m_updaterPath, elevatedOption()} + m_request.arguments());
    const bool finished = process.waitForStarted() && process.waitForFinished(kElevatedInstallMs);
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (!output.isEmpty())
        qDebug() << "Upgrade tool: install step said:" << output;
    if (!finished) {
        process.kill();
        process.waitForFinished();
        qWarning() << "Upgrade tool: the authorised install step did not finish; nothing was installed";
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << "Upgrade tool: the authorised install step failed or was refused (exit code"
                   << process.exitCode() << "); the old files are kept";
        return false;
    }
    qDebug() << "Upgrade tool: installed with raised rights into" << m_request.dataFolder();
    return true;
}

int UpgradeRun::installOnly(const UpgradeRequest &request)
{
    QString error;
    if (!RootOnlyPath::check(request.dataFolder(), &error) ||
        !RootOnlyPath::check(DUpdatePaths::releaseKeyFile(request.dataFolder()), &error)) {
        qWarning().noquote() << "Upgrade tool: the installation is not trusted with raised rights:" << error;
        return 1;
    }
    return installPackage(request, {});
}

int UpgradeRun::installInstallerPackage(const QString &packagePath, const QString &updaterFolder,
                                        const QString &packageTool)
{
    QString error;
    const QString key = DUpdatePaths::releaseKeyFile(UpgradeRequest::installationDataFolder(updaterFolder));
    if (!RootOnlyPath::check(key, &error)) {
        qWarning().noquote() << "Upgrade tool: the release key is not trusted with raised rights:" << error;
        return 1;
    }
    const DSignatureVerifier verifier(key);
    // Not the caller's TMPDIR: the folder the copy lies in is checked to be root's alone.
    InstallerPackage package(verifier, packageTool, {QStringLiteral("install"), QStringLiteral("-y")},
                             QStringLiteral("/tmp"));
    const int result = package.install(packagePath, &error);
    if (result != 0)
        qWarning().noquote() << "Upgrade tool: the installer package was not installed:" << error;
    return result;
}

bool UpgradeRun::restartProgram(bool upgraded)
{
    const QStringList arguments =
        upgraded ? QStringList{QStringLiteral("UpgradeAppOK"), m_request.version()} : QStringList();
    qDebug() << "Upgrade tool: starting" << m_request.program() << arguments;
    if (QProcess::startDetached(m_request.program(), arguments, m_request.programFolder()))
        return true;
    qWarning() << "Upgrade tool: could not start" << m_request.program();
    return false;
}
