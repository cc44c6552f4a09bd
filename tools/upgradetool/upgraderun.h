#pragma once

#include "update/dupgradeoutcome.h"
#include "upgraderequest.h"

#include <QString>
#include <functional>

// The updater's whole road: wait (bounded) for the program to end, install the package over the
// program's data folder, directly where this user may write it, otherwise through the desktop's
// authorisation prompt (pkexec running this updater's install step alone, under the updater's own polkit
// action), and start the program again:
// with "UpgradeAppOK" and the version after a success, with "UpgradeAppFailed", the version and a reason
// token after a failure (whose old files are all still in place), so that the program tells the user.
// A program that has not ended within its bound gets nothing installed; it is started again with why once
// it has ended, so that the user is never left with neither the program nor a word. So is a program whose
// request cannot be carried out (UpgradeRequest::refusal): it is told why once it has ended.
class UpgradeRun
{
public:
    static constexpr int kProgramEndMs = 60000;
    // The user may take a while to answer the authorisation prompt.
    static constexpr int kElevatedInstallMs = 10 * 60 * 1000;

    UpgradeRun(UpgradeRequest request, QString updaterPath);

    void setElevationProgram(const QString &program) { m_elevation = program; }
    // Only the tests' own build of the updater shortens the wait for the program's end.
    void setProgramEndBound(int ms) { m_programEndMs = ms; }
    // 0 after a successful install and restart, 1 otherwise. The request names the program
    // (UpgradeRequest::namesProgram); it need not be valid.
    int run();
    // The install step alone (what runs with raised rights): only over an installation, and with a key,
    // that no user can change; 0 on success, else the exit code of its result (exitCodeOf).
    static int installOnly(const UpgradeRequest &request);
    // The installer road with raised rights (see InstallerPackage), handing the checked copy to
    // `packageTool` (apt-get); 0 on success, else the exit code of its result (exitCodeOf).
    static int installInstallerPackage(const QString &packagePath, const QString &updaterFolder,
                                       const QString &packageTool);
    static QString elevatedOption(); // "--install-elevated"

    // How the install step with raised rights reports its result through its exit code, and back; the
    // authorisation prompt's own codes for a refusal (126, 127) read as NotAuthorised.
    static int exitCodeOf(DUpgradeOutcome::Result result);
    static DUpgradeOutcome::Result resultOfExitCode(int exitCode);

private:
    using Result = DUpgradeOutcome::Result;
    Result install();
    // Installs with the installation's key; where this process may not write, `withRaisedRights` (when
    // given) takes over.
    static Result installPackage(const UpgradeRequest &request,
                                 const std::function<Result()> &withRaisedRights);
    Result installElevated();
    // The installer road: the installer package, through the prompt, by this updater's own step.
    Result installInstallerPackageElevated();
    Result runWithRaisedRights(const QStringList &arguments, int timeoutMs);
    // After the wait for the program's end ran out: waits, without a bound, for those very processes, then
    // starts the program with `result`.
    void restartOnceEnded(Result result);
    bool restartProgram(Result result);

    UpgradeRequest m_request;
    QString m_updaterPath;
    QString m_elevation;
    int m_programEndMs = kProgramEndMs;
};
