/*
 * Starts the updater program detached and tells beforehand whether this system lets an update be
 * installed. One launcher sits in a slot shared by the static methods: current() fills it on
 * demand, install() replaces it. Both start methods run the same updater with the caller's
 * arguments, the installer road after a look at the package file. The obstacle methods look at
 * files and access rights only and start nothing.
 */
#include "update/dupdatelauncher.h"

#include "tovreldatafolder.h"
#include "update/dupdatepaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <unistd.h>

namespace {

std::unique_ptr<DUpdateLauncher> &launcherSlot()
{
    // A function-local static is built at the first call, so it is ready even when other static
    // objects ask for it during their own construction.
    static std::unique_ptr<DUpdateLauncher> launcher;
    return launcher;
}

} // namespace

DUpdateLauncher &DUpdateLauncher::current()
{
    if (!launcherSlot())
        launcherSlot() = std::make_unique<DProcessUpdateLauncher>();
    return *launcherSlot();
}

void DUpdateLauncher::install(std::unique_ptr<DUpdateLauncher> launcher)
{
    // The earlier launcher is destroyed here, so a reference taken from current() before this call
    // must not be used after it. Installing null empties the slot, and the next current() builds
    // the default launcher.
    launcherSlot() = std::move(launcher);
}

DProcessUpdateLauncher::DProcessUpdateLauncher()
    : DProcessUpdateLauncher(QStringLiteral("/usr/bin/pkexec"),
                             DUpdatePaths::updaterProgram(QCoreApplication::applicationDirPath()),
                             QString::fromStdString(tovrel::sdk::programDataFolder()))
{}

DProcessUpdateLauncher::DProcessUpdateLauncher(QString authorisationProgram, QString updaterProgram,
                                               QString dataFolder)
    : m_authorisationProgram(std::move(authorisationProgram))
    , m_updaterProgram(std::move(updaterProgram))
    , m_dataFolder(std::move(dataFolder))
{}

DUpdateLauncher::Obstacle DProcessUpdateLauncher::installerObstacle() const
{
    if (!isExecutableFile(m_authorisationProgram))
        return Obstacle::NoAuthorisation;
    // The package is checked and installed by the updater, with raised rights.
    return isExecutableFile(m_updaterProgram) ? Obstacle::None : Obstacle::NoUpdater;
}

DUpdateLauncher::Obstacle DProcessUpdateLauncher::updaterObstacle() const
{
    if (!isExecutableFile(m_updaterProgram))
        return Obstacle::NoUpdater;
    // An empty data folder counts as not writable, so the authorisation program is then required.
    // access() asks with the real user's rights, not the effective ones.
    const bool writable = !m_dataFolder.isEmpty() && access(QFile::encodeName(m_dataFolder).constData(), W_OK) == 0;
    return writable || isExecutableFile(m_authorisationProgram) ? Obstacle::None : Obstacle::NoAuthorisation;
}

bool DProcessUpdateLauncher::isExecutableFile(const QString &program)
{
    const QFileInfo file(program);
    // A bare name is refused rather than looked up in PATH. isFile() is needed because a folder
    // usually carries the execute bit too.
    return file.isAbsolute() && file.isFile() && file.isExecutable();
}

QString DProcessUpdateLauncher::updaterFileName()
{
    // DUpdatePaths::updaterProgram() spells the same name inside its path, so the two must change
    // together.
    return QStringLiteral("tovrel-upgrade-tool");
}

bool DProcessUpdateLauncher::startInstaller(const QStringList &arguments)
{
    // value(0) of an empty list is an empty string, which fails the test below, so a call without
    // arguments returns false.
    const QFileInfo package(arguments.value(0));
    if (!package.isAbsolute() || !package.isFile()) {
        qWarning() << "App upgrade: the installer package is not an existing file:" << arguments.value(0);
        return false;
    }
    // The updater asks for the rights to install it once the program has ended, and starts it again
    // with the result.
    return startProgram(m_updaterProgram, arguments);
}

bool DProcessUpdateLauncher::startUpdater(const QStringList &arguments)
{
    return startProgram(m_updaterProgram, arguments);
}

bool DProcessUpdateLauncher::startProgram(const QString &program, const QStringList &arguments)
{
    if (!isExecutableFile(program)) {
        qWarning() << "App upgrade: not an executable program:" << program;
        return false;
    }
    // True says only that the process was started; how it ends is not seen here.
    if (!QProcess::startDetached(QFileInfo(program).absoluteFilePath(), arguments)) {
        qWarning() << "App upgrade: could not start" << program;
        return false;
    }
    return true;
}
