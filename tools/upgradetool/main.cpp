// tovrel-upgrade-tool PACKAGE_FOLDER|PACKAGE.deb PROGRAM_FOLDER PROGRAM_FILE_NAME VERSION
//   installs a downloaded data package over the program's data files (or an installer package through
//   the authorisation prompt, as below) once the program has ended, then starts it again with
//   "UpgradeAppOK VERSION" or "UpgradeAppFailed VERSION REASON" (DUpgradeOutcome); lines go to the
//   program's own dated log. Exits 0 once installed and started again, 1 when nothing was installed (the
//   program is started again with why, also when the package was gone or replaced before this run), 2
//   when the arguments do not name the program as it hands itself over (nothing is started).
// tovrel-upgrade-tool --install-elevated (same four arguments)
//   the install step alone, as run through pkexec; lines go to the standard error.
// tovrel-upgrade-tool --install-package PACKAGE.deb
//   the installer road, as run through pkexec: checks a private copy of the package and installs it.
//
// The updater is a private helper of one installation (see DUpdatePaths::updaterProgram): the program,
// its data and the release key it trusts are all found from the updater's own place, never from the
// arguments or the user's settings.

#include "app/dlogfile.h"
#include "installerpackage.h"
#include "update/dupdatejournal.h"
#include "upgraderequest.h"
#include "upgraderun.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

namespace {
// The system's package tool, fixed when the updater is built. Only the tests' own build of the updater
// (never installed) hands the package to a stand-in beside itself instead, and waits for the program's
// end a shorter while (TOVREL_TEST_PROGRAM_END_MS).
QString packageTool(const QString &updaterFolder)
{
#ifdef TOVREL_TEST_PACKAGE_TOOL
    return updaterFolder + QStringLiteral("/" TOVREL_TEST_PACKAGE_TOOL);
#else
    Q_UNUSED(updaterFolder)
    return QStringLiteral("/usr/bin/apt-get");
#endif
}

// The install step's answer to a request it cannot carry out, in the exit code the updater that started it
// reads its cause from (a package gone meanwhile is refused as the install refuses it).
int refuseElevated(const UpgradeRequest &request, const QString &error)
{
    qWarning().noquote() << error;
    return UpgradeRun::exitCodeOf(request.refusal());
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString updaterFolder = QCoreApplication::applicationDirPath();
    if (arguments.value(0) == InstallerPackage::option()) {
        if (arguments.size() == 2)
            return UpgradeRun::installInstallerPackage(arguments[1], updaterFolder, packageTool(updaterFolder));
        qWarning().noquote() << "usage:" << InstallerPackage::option() << "PACKAGE.deb";
        return 2;
    }
    const bool elevated = arguments.value(0) == UpgradeRun::elevatedOption();
    if (elevated)
        arguments.removeFirst();

    QString error;
    const UpgradeRequest request = UpgradeRequest::parse(arguments, updaterFolder, &error);
    if (elevated)
        return request.isValid() ? UpgradeRun::installOnly(request) : refuseElevated(request, error);

    // The program's log is named after the program's file; its lines and ours tell one story.
    if (request.namesProgram()) {
        QCoreApplication::setApplicationName(request.programFileName());
        QDir().mkpath(DLogFile::logDirPath());
        qInstallMessageHandler(DLogFile::messageHandler);
    }
    // A swap that was cut off is rolled back first, whatever this run is asked to do. (With raised
    // rights that happens inside the install step, once the installation is known to be root's alone.)
    DUpdateJournal::repairAtStart(UpgradeRequest::installationDataFolder(updaterFolder));
    if (!request.namesProgram()) {
        qWarning().noquote() << "Upgrade tool:" << error;
        return 2;
    }
    if (!request.isValid())
        qWarning().noquote() << "Upgrade tool: the request cannot be carried out:" << error
                             << "- the program is started again, told why, once it has ended";
    UpgradeRun run(request, QCoreApplication::applicationFilePath());
#ifdef TOVREL_TEST_PROGRAM_END_MS
    run.setProgramEndBound(TOVREL_TEST_PROGRAM_END_MS);
#endif
    return run.run();
}
