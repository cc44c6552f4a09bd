#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// Hands a downloaded and verified update to the program that installs it: the installer role takes a
// package file, the updater role takes the downloaded package folder, each as the first of the updater's
// four arguments (package, program folder, program file name, version). Programs are started detached, as
// absolute executables with an argument list, never through a shell. One launcher serves the process;
// tests install a fake.
class DUpdateLauncher
{
public:
    virtual ~DUpdateLauncher() = default;

    // What keeps a downloaded update from being installed on this system, known before the program asks
    // the user and ends.
    enum class Obstacle { None, NoAuthorisation, NoUpdater };

    // True once the installer runs with the package (the first argument, an existing file).
    virtual bool startInstaller(const QStringList &arguments) = 0;
    // True once the updater runs with these arguments.
    virtual bool startUpdater(const QStringList &arguments) = 0;
    virtual Obstacle installerObstacle() const { return Obstacle::None; }
    virtual Obstacle updaterObstacle() const { return Obstacle::None; }

    static DUpdateLauncher &current();
    static void install(std::unique_ptr<DUpdateLauncher> launcher);
};

// The launcher of a Linux desktop. Both roads go to the program's private updater
// (DUpdatePaths::updaterProgram), which waits for the program to end, installs, and starts it again with
// the result: a ".deb" through the desktop's authorisation prompt (pkexec updater --install-package),
// which checks a copy the user cannot change and gives it to the system's package tool; the package
// folder directly, the updater asking through the same prompt when the program's data folder is not
// writable for the user.
class DProcessUpdateLauncher : public DUpdateLauncher
{
public:
    DProcessUpdateLauncher();
    DProcessUpdateLauncher(QString authorisationProgram, QString updaterProgram,
                           QString dataFolder = QString());

    bool startInstaller(const QStringList &arguments) override;
    bool startUpdater(const QStringList &arguments) override;
    // The installer always needs the authorisation prompt and the updater; the updater needs the prompt
    // only for a data folder the user may not write.
    Obstacle installerObstacle() const override;
    Obstacle updaterObstacle() const override;

    // The updater's file name.
    static QString updaterFileName(); // "tovrel-upgrade-tool"
    // Starts an existing absolute executable detached; logs why it did not start.
    static bool startProgram(const QString &program, const QStringList &arguments);
    static bool isExecutableFile(const QString &program);

private:
    QString m_authorisationProgram;
    QString m_updaterProgram;
    QString m_dataFolder;
};
