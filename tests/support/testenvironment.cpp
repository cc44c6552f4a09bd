#include "testenvironment.h"

#include "tovrelbuildpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdlib>
#include <memory>

namespace tovrel::test {

namespace {
std::unique_ptr<QTemporaryDir> &homeDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

void setFolder(const char *variable, const QString &path)
{
    QDir().mkpath(path);
    qputenv(variable, QFile::encodeName(path));
}

// The program reads its update servers from the user's configuration before the test can say anything, and
// the shipped ones are names on the internet: a test would wait on the resolver and log its failure. Ports 1
// and 2 on the loopback refuse at once (two addresses, as shipped). A test that wants a server writes its
// own (FtpServerProcess).
void keepUpdateChecksLocal(const QString &dataHome)
{
    // Until an application object names it, the program's data folder is named after the executable.
    const QString program = QFileInfo(QFile::decodeName(QByteArrayLiteral("/proc/self/exe"))).canonicalFilePath();
    const QString folder = dataHome + QLatin1Char('/') + QFileInfo(program).fileName() + QStringLiteral("/UserConfig");
    QDir().mkpath(folder);
    QSettings user(folder + QStringLiteral("/TovrelConfig.ini"), QSettings::IniFormat);
    user.setValue(QStringLiteral("FtpServer/Address0"), QStringLiteral("ftp://127.0.0.1:1"));
    user.setValue(QStringLiteral("FtpServer/Address1"), QStringLiteral("ftp://127.0.0.1:2"));
}
} // namespace

void isolateEnvironment()
{
    auto &dir = homeDir();
    if (dir)
        return;
    dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tovrel-test-XXXXXX"));
    if (!dir->isValid())
        qFatal("cannot create a temporary test home");
    dir->setAutoRemove(qEnvironmentVariableIsEmpty("TOVREL_KEEP_TEST_DIRS"));
    const QString home = dir->path();
    setFolder("HOME", home);
    setFolder("XDG_CONFIG_HOME", home + QStringLiteral("/config"));
    setFolder("XDG_DATA_HOME", home + QStringLiteral("/data"));
    setFolder("XDG_CACHE_HOME", home + QStringLiteral("/cache"));
    setFolder("XDG_STATE_HOME", home + QStringLiteral("/state"));
    const QString runtime = home + QStringLiteral("/runtime");
    setFolder("XDG_RUNTIME_DIR", runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A test that wants virtual keyboards starts its own; never inherit the developer's.
    qunsetenv("TOVREL_VIRTUAL_KEYBOARD_DIR");
    keepUpdateChecksLocal(home + QStringLiteral("/data"));
}

QString testHome()
{
    return homeDir() ? homeDir()->path() : QString();
}

QString makeScratchDir(const QString &name)
{
    const QString path = testHome() + QStringLiteral("/scratch/") + name + QLatin1Char('-')
                         + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QDir().mkpath(path);
    return path;
}

QString binDir()
{
    const QByteArray fromEnv = qgetenv("TOVREL_BIN_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(TOVREL_TEST_BIN_DIR) : QFile::decodeName(fromEnv);
}

QString sourceDir()
{
    const QByteArray fromEnv = qgetenv("TOVREL_SOURCE_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(TOVREL_TEST_SOURCE_DIR) : QFile::decodeName(fromEnv);
}

QStringList sanitizerSettings()
{
    QStringList settings;
    for (const char *variable : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(variable))
            settings << QString::fromLatin1(variable) + QLatin1Char('=') + qEnvironmentVariable(variable);
    }
    return settings;
}

} // namespace tovrel::test
