/*
 * Builds the remote and local paths of an update as text, without touching disk or network. The
 * path builders insert their arguments as given, so the checks for versions, edition codes and
 * file names have to run before them. The updater's path is derived from the program's folder and
 * the program's folder from the updater's, so those two relative paths must stay the inverse of
 * each other.
 */
#include "update/dupdatepaths.h"

#include "app/dversiontext.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

QString DUpdatePaths::fallbackVersion()
{
    return QStringLiteral("V_1.00.00");
}

bool DUpdatePaths::isVersionText(const QString &version)
{
    return DVersionText::isWellFormed(version);
}

bool DUpdatePaths::isEditionCode(const QString &code)
{
    // "\z" matches at the very end only, whereas "$" would also accept a code followed by a line
    // break.
    static const QRegularExpression form(QStringLiteral("^[0-9A-Za-z_-]{1,64}\\z"));
    return form.match(code).hasMatch();
}

bool DUpdatePaths::isPackageFileName(const QString &name)
{
    // The first character may be neither a blank nor a dot, and one character plus up to 127 more
    // makes the limit of 128. The pattern alone would let "a..b", "a." and "ab" through; the three
    // tests after it refuse them.
    static const QRegularExpression form(QStringLiteral("^[0-9A-Za-z_+()-][0-9A-Za-z _.+()-]{0,127}\\z"));
    return form.match(name).hasMatch() && name.contains(QLatin1Char('.')) && !name.endsWith(QLatin1Char('.')) &&
           !name.contains(QStringLiteral(".."));
}

QString DUpdatePaths::versionFile(const QString &edition)
{
    return QStringLiteral("/TovrelUIV2/%1/VersionInfo.ini").arg(edition);
}

QString DUpdatePaths::installer(const QString &edition, const QString &version)
{
    // Both places are filled in one pass, so an inserted text that looks like a place marker is
    // not replaced in turn.
    return QStringLiteral("/TovrelUIV2/%1/%2.deb").arg(edition, version);
}

QString DUpdatePaths::packageRoot(const QString &version)
{
    return QStringLiteral("AppDataUpdate_%1").arg(version);
}

QStringList DUpdatePaths::packageFolders(const QString &version)
{
    const QString root = packageRoot(version);
    QStringList folders{root};
    // A parent stands before its child ("images" before "images/hidImages"), so folders can be
    // created in list order. With the root the list has seven entries.
    for (const char *sub : {"configDir", "images", "images/hidImages", "translation", "UpdateFirmware",
                            "PreAddFolder01"})
        folders << root + QLatin1Char('/') + QLatin1String(sub);
    return folders;
}

QString DUpdatePaths::packageManifest()
{
    return QStringLiteral("package-manifest.txt");
}

QString DUpdatePaths::packageFolder(const QString &edition, const QString &folder)
{
    return QStringLiteral("/TovrelUIV2/%1/%2/").arg(edition, folder);
}

QString DUpdatePaths::localInstaller(const QString &downloadDir, const QString &version)
{
    return QStringLiteral("%1/%2.deb").arg(downloadDir, version);
}

QString DUpdatePaths::updaterProgram(const QString &programFolder)
{
    // "/usr/bin" gives "/usr/lib/tovrel-keyboard/tovrel-upgrade-tool". cleanPath() resolves the
    // ".." in the text alone and follows no symbolic links.
    return QDir::cleanPath(programFolder + QStringLiteral("/../lib/tovrel-keyboard/tovrel-upgrade-tool"));
}

QString DUpdatePaths::programFolderOfUpdater(const QString &updaterFolder)
{
    // The way back: "/usr/lib/tovrel-keyboard" gives "/usr/bin".
    return QDir::cleanPath(updaterFolder + QStringLiteral("/../../bin"));
}

QString DUpdatePaths::releaseKeyFolderName()
{
    return QStringLiteral("keys");
}

QString DUpdatePaths::releaseKeyFile(const QString &dataFolder)
{
    return dataFolder + QLatin1Char('/') + releaseKeyFolderName() + QStringLiteral("/tovrel-release-ed25519.pem");
}
