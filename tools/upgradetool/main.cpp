// tovrel-upgrade-tool PACKAGE_FOLDER PROGRAM_FOLDER PROGRAM_FILE_NAME VERSION
//   installs a downloaded data package over the program's data files once the program has ended, then
//   starts it again with "UpgradeAppOK VERSION"; lines go to the program's own dated log.
// tovrel-upgrade-tool --install-elevated (same four arguments)
//   the install step alone, as run through pkexec; lines go to the standard error.

#include "app/dlogfile.h"
#include "upgraderequest.h"
#include "upgraderun.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool elevated = !arguments.isEmpty() && arguments.first() == UpgradeRun::elevatedOption();
    if (elevated)
        arguments.removeFirst();

    QString error;
    const UpgradeRequest request = UpgradeRequest::parse(arguments, QCoreApplication::applicationDirPath(), &error);
    if (elevated)
        return request.isValid() ? UpgradeRun::installOnly(request) : (qWarning().noquote() << error, 2);

    // The program's log is named after the program's file; its lines and ours tell one story.
    if (request.isValid()) {
        QCoreApplication::setApplicationName(request.programFileName());
        QDir().mkpath(DLogFile::logDirPath());
        qInstallMessageHandler(DLogFile::messageHandler);
    }
    if (!request.isValid()) {
        qWarning().noquote() << "Upgrade tool:" << error;
        return 2;
    }
    UpgradeRun run(request, QCoreApplication::applicationFilePath());
    return run.run();
}
