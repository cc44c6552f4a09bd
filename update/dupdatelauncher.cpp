#include "update/dupdatelauncher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>

namespace {

std::unique_ptr<DUpdateLauncher> &launcherSlot()
{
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
    launcherSlot() = std::move(launcher);
}

DProcessUpdateLauncher::DProcessUpdateLauncher()
    : DProcessUpdateLauncher(QStringLiteral("/usr/bin/pkexec"),
                             {QStringLiteral("/usr/bin/apt-get"), QStringLiteral("install"), QStringLiteral("-y")},
                             QCoreApplication::applicationDirPath() + QLatin1Char('/') + updaterFileName())
{}

DProcessUpdateLauncher::DProcessUpdateLauncher(QString installerProgram, QStringList installerArguments,
                                               QString updaterProgram)
    : m_installerProgram(std::move(installerProgram))
    , m_installerArguments(std::move(installerArguments))
    , m_updaterProgram(std::move(updaterProgram))
{}

QString DProcessUpdateLauncher::updaterFileName()
{
    return QStringLiteral("tovrel-upgrade-tool");
}

bool DProcessUpdateLauncher::startInstaller(const QString &packagePath)
{
    const QFileInfo package(packagePath);
    if (!package.isAbsolute() || !package.isFile()) {
        qWarning() << "App upgrade: the installer package is not an existing file:" << packagePath;
        return false;
    }
    return startProgram(m_installerProgram, QStringList(m_installerArguments) << package.absoluteFilePath());
}

bool DProcessUpdateLauncher::startUpdater(const QStringList &arguments)
{
    return startProgram(m_updaterProgram, arguments);
}

bool DProcessUpdateLauncher::startProgram(const QString &program, const QStringList &arguments)
{
    const QFileInfo file(program);
    if (!file.isAbsolute() || !file.isFile() || !file.isExecutable()) {
        qWarning() << "App upgrade: not an executable program:" << program;
        return false;
    }
    if (!QProcess::startDetached(file.absoluteFilePath(), arguments)) {
        qWarning() << "App upgrade: could not start" << program;
        return false;
    }
    return true;
}
