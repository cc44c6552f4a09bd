#pragma once

#include "upgraderequest.h"

#include <QString>

// The updater's whole road: wait (bounded) for the program to end, install the package over the
// program's data folder, directly where this user may write it, otherwise through the desktop's
// authorisation prompt (pkexec running this updater's install step alone), and start the program again:
// with "UpgradeAppOK" and the version after a success, as it was after a failure (whose old files are
// all still in place).
class UpgradeRun
{
public:
    static constexpr int kProgramEndMs = 60000;
    // The user may take a while to answer the authorisation prompt.
    static constexpr int kElevatedInstallMs = 10 * 60 * 1000;

    UpgradeRun(UpgradeRequest request, QString updaterPath);

    void setElevationProgram(const QString &program) { m_elevation = program; }
    // 0 after a successful install and restart.
    int run();
    // The install step alone (what runs with raised rights); 0 on success.
    static int installOnly(const UpgradeRequest &request);
    static QString elevatedOption(); // "--install-elevated"

private:
    bool install();
    bool installElevated();
    bool restartProgram(bool upgraded);

    UpgradeRequest m_request;
    QString m_updaterPath;
    QString m_elevation;
};
