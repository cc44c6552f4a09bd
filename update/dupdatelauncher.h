#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// Hands a downloaded and verified update to the program that installs it: the installer role takes a
// package file, the updater role takes the downloaded package folder. Programs are started detached, as
// absolute executables with an argument list, never through a shell. One launcher serves the process;
// tests install a fake.
class DUpdateLauncher
{
public:
    virtual ~DUpdateLauncher() = default;

    // True once the installer runs with the package.
    virtual bool startInstaller(const QString &packagePath) = 0;
    // True once the updater runs with these arguments.
    virtual bool startUpdater(const QStringList &arguments) = 0;

    static DUpdateLauncher &current();
    static void install(std::unique_ptr<DUpdateLauncher> launcher);
};

// The launcher of a Linux desktop: a ".deb" goes to the system's package tool through the desktop's
// authorisation prompt (pkexec apt-get install), the package folder to the updater beside the program.
class DProcessUpdateLauncher : public DUpdateLauncher
{
public:
    DProcessUpdateLauncher();
    DProcessUpdateLauncher(QString installerProgram, QStringList installerArguments, QString updaterProgram);

    bool startInstaller(const QString &packagePath) override;
    bool startUpdater(const QStringList &arguments) override;

    // The updater's file name beside the program.
    static QString updaterFileName(); // "tovrel-upgrade-tool"
    // Starts an existing absolute executable detached; logs why it did not start.
    static bool startProgram(const QString &program, const QStringList &arguments);

private:
    QString m_installerProgram;
    QStringList m_installerArguments;
    QString m_updaterProgram;
};
