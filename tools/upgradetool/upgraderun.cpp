/*
 * Carries an upgrade from the wait for the program's end to its restart, and holds the steps that
 * run with raised rights. One process waits, installs and restarts; where it may not write the
 * data folder, or the package is an installer package, it starts this same updater again through
 * pkexec for the install alone. That second process enters at one of the two static install
 * functions and answers only through its exit code, which the first turns back into a result. The
 * restarted program receives that result in its arguments.
 */
#include "upgraderun.h"

#include "installerpackage.h"
#include "packageinstaller.h"
#include "packagemanifest.h"
#include "packagetree.h"
#include "programwait.h"
#include "rootonlypath.h"
#include "update/dsignatureverifier.h"
#include "update/dupdatejournal.h"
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

// Returns 1 for a failed install and also for a good install whose restart failed. The finer codes
// of exitCodeOf are for the raised step alone, so a damaged installation also ends here as 1 and
// is told to the program through its arguments.
int UpgradeRun::run()
{
    qDebug() << "Upgrade tool: waiting for" << m_request.program() << "to end; version" << m_request.version();
    if (!ProgramWait::waitForEnd(m_request.program(), getuid(), m_programEndMs)) {
        qWarning() << "Upgrade tool: the program did not end within" << m_programEndMs
                   << "ms; nothing is installed. It is started again, told why, once it has ended";
        // A refused request is told by its own cause: it would not have been installed at any time.
        restartOnceEnded(m_request.isValid() ? Result::NotEnded : m_request.refusal());
        return 1;
    }
    // An invalid request skips the install, and its refusal takes the place of the install result,
    // so both cases share the restart below.
    const Result result = m_request.isValid() ? install() : m_request.refusal();
    const bool restarted = restartProgram(result);
    return result == Result::Installed && restarted ? 0 : 1;
}

UpgradeRun::Result UpgradeRun::install()
{
    // An installer package goes straight to the prompt; no write test of the data folder comes
    // first.
    if (m_request.isInstallerPackage())
        return installInstallerPackageElevated();
    return installPackage(m_request, [this] { return installElevated(); });
}

// The order matters: the tree is read, the manifest is checked against the key and the requested
// version, and only then is the target looked at. A package refused here therefore never brings up
// the prompt. The raised process comes through this function too and repeats these checks itself
// before it writes.
UpgradeRun::Result UpgradeRun::installPackage(const UpgradeRequest &request,
                                              const std::function<Result()> &withRaisedRights)
{
    PackageTree package;
    QString error;
    if (!package.read(request.packageFolder(), &error)) {
        qWarning().noquote() << "Upgrade tool: the package is refused:" << error;
        return Result::Unverified;
    }
    // The installation's own key, never one the request or the user's settings could name.
    const DSignatureVerifier verifier(DUpdatePaths::releaseKeyFile(request.dataFolder()));
    PackageManifest manifest;
    if (!manifest.read(package, verifier, request.version(), &error)) {
        qWarning().noquote() << "Upgrade tool: the package is refused:" << error;
        return Result::Unverified;
    }
    PackageInstaller installer(package, manifest, request.dataFolder());
    if (withRaisedRights && !installer.targetWritable())
        return withRaisedRights();
    if (!installer.install(&error)) {
        qWarning().noquote() << "Upgrade tool: install failed, the old files are kept:" << error;
        // Asked before the journal test, so a package the installer itself refuses is reported as
        // Unverified whether or not a journal exists.
        if (installer.refused())
            return Result::Unverified;
        // A journal still there is a cut-off swap that could not be rolled back.
        const bool damaged =
            QFileInfo::exists(request.dataFolder() + QLatin1Char('/') + DUpdateJournal::fileName());
        return damaged ? Result::Damaged : Result::Failed;
    }
    qDebug() << "Upgrade tool: installed" << installer.installedFiles().size() << "files into" << request.dataFolder();
    return Result::Installed;
}

// The mapping loses detail on purpose of the reader's default: NotAuthorised, Failed and NotEnded
// all become 1, which resultOfExitCode reads as Failed. Damaged survives the trip, as 4 and back.
// A new result that must cross the process border needs its own code in both functions, clear of
// 126 and 127.
int UpgradeRun::exitCodeOf(Result result)
{
    switch (result) {
    case Result::Installed:
        return 0;
    case Result::Unverified:
        return 3;
    case Result::Damaged:
        return 4;
    case Result::NotAuthorised:
    case Result::Failed:
    case Result::NotEnded:
        break;
    }
    return 1;
}

UpgradeRun::Result UpgradeRun::resultOfExitCode(int exitCode)
{
    switch (exitCode) {
    case 0:
        return Result::Installed;
    case 3:
        return Result::Unverified;
    case 4:
        return Result::Damaged;
    case 126: // the prompt was dismissed
    case 127: // not authorised
        return Result::NotAuthorised;
    default:
        return Result::Failed;
    }
}

UpgradeRun::Result UpgradeRun::installElevated()
{
    qDebug() << "Upgrade tool: the data folder" << m_request.dataFolder() << "is not writable for this user";
    // The option comes first, followed by the request's own arguments, so the raised process gets
    // the same request.
    return runWithRaisedRights(QStringList{elevatedOption()} + m_request.arguments(), kElevatedInstallMs);
}

UpgradeRun::Result UpgradeRun::installInstallerPackageElevated()
{
    // The bound covers both the user's answer and the package tool's run, hence the sum of the two
    // times.
    return runWithRaisedRights({InstallerPackage::option(), m_request.packageFolder()},
                               kElevatedInstallMs + InstallerPackage::kPackageToolMs);
}

UpgradeRun::Result UpgradeRun::runWithRaisedRights(const QStringList &arguments, int timeoutMs)
{
    const QFileInfo elevation(m_elevation);
    if (!elevation.isFile() || !elevation.isExecutable()) {
        qWarning() << "Upgrade tool:" << m_elevation << "(pkexec) is not installed; nothing was installed";
        return Result::NotAuthorised;
    }
    qDebug() << "Upgrade tool: asking for the rights to install through" << m_elevation;
    QProcess process;
    // Error output is merged into standard output, so the one readAll below also picks up the
    // step's warnings.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(m_elevation, QStringList{m_updaterPath} + arguments);
    // A process that could not be started counts as not finished, just like one that ran past the
    // bound; both end as Failed.
    const bool finished = process.waitForStarted() && process.waitForFinished(timeoutMs);
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (!output.isEmpty())
        qDebug() << "Upgrade tool: install step said:" << output;
    if (!finished) {
        process.kill();
        process.waitForFinished();
        qWarning() << "Upgrade tool: the authorised install step did not finish; nothing was installed";
        return Result::Failed;
    }
    // The exit code means something only after a normal exit; a crashed process is Failed whatever
    // number it left.
    const Result result =
        process.exitStatus() == QProcess::NormalExit ? resultOfExitCode(process.exitCode()) : Result::Failed;
    if (result != Result::Installed) {
        qWarning() << "Upgrade tool: the authorised install step failed or was refused (exit code"
                   << process.exitCode() << "); the old files are kept";
        return result;
    }
    qDebug() << "Upgrade tool: installed with raised rights" << m_request.packageFolder();
    return result;
}

int UpgradeRun::installOnly(const UpgradeRequest &request)
{
    QString error;
    // The folder is checked first, and the key file only if the folder passed, so the error names
    // the first of the two that failed.
    if (!RootOnlyPath::check(request.dataFolder(), &error) ||
        !RootOnlyPath::check(DUpdatePaths::releaseKeyFile(request.dataFolder()), &error)) {
        qWarning().noquote() << "Upgrade tool: the installation is not trusted with raised rights:" << error;
        return exitCodeOf(Result::Failed);
    }
    // With an empty function, installPackage goes on to the installer even where the target is not
    // writable, so the raised step never asks for rights a second time.
    return exitCodeOf(installPackage(request, {}));
}

int UpgradeRun::installInstallerPackage(const QString &packagePath, const QString &updaterFolder,
                                        const QString &packageTool)
{
    QString error;
    // The key is found from the updater's own folder, so the package path has no say in which key
    // verifies it.
    const QString key = DUpdatePaths::releaseKeyFile(UpgradeRequest::installationDataFolder(updaterFolder));
    if (!RootOnlyPath::check(key, &error)) {
        qWarning().noquote() << "Upgrade tool: the release key is not trusted with raised rights:" << error;
        return exitCodeOf(Result::Failed);
    }
    const DSignatureVerifier verifier(key);
    // Not the caller's TMPDIR: the folder the copy lies in is checked to be root's alone.
    InstallerPackage package(verifier, packageTool, {QStringLiteral("install"), QStringLiteral("-y")},
                             QStringLiteral("/tmp"));
    const Result result = package.install(packagePath, &error);
    if (result != Result::Installed)
        qWarning().noquote() << "Upgrade tool: the installer package was not installed:" << error;
    return exitCodeOf(result);
}

void UpgradeRun::restartOnceEnded(Result result)
{
    // Nothing is installed even when it ends later: by then the user no longer waits for an update, and a
    // copy the user started meanwhile (not waited for) would have it replaced under it.
    const QList<pid_t> late = ProgramWait::processesRunning(m_request.program(), getuid());
    // The list was taken before this wait, and -1 sets no time limit. Processes started later are
    // not in it, which is why the running ones are looked up afresh afterwards.
    ProgramWait::waitForEndOf(late, m_request.program(), getuid(), -1);
    if (!ProgramWait::processesRunning(m_request.program(), getuid()).isEmpty()) {
        // A start now would only bring that copy's window to the front.
        qWarning()
            << "Upgrade tool: the program has been started again meanwhile; it is not started once more";
        return;
    }
    restartProgram(result);
}

bool UpgradeRun::restartProgram(Result result)
{
    // The program reads a result only with the version it is about; a start with none is still better
    // than no start at all.
    QStringList arguments;
    if (!m_request.version().isEmpty())
        arguments = DUpgradeOutcome::arguments(result, m_request.version());
    else
        qWarning()
            << "Upgrade tool: no version was handed over; the program is started again without a result";
    qDebug() << "Upgrade tool: starting" << m_request.program() << arguments;
    // Started detached, so the program outlives this updater, with its own folder as working
    // directory. True means only that it was started.
    if (QProcess::startDetached(m_request.program(), arguments, m_request.programFolder()))
        return true;
    qWarning() << "Upgrade tool: could not start" << m_request.program();
    return false;
}
