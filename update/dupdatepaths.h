#pragma once

#include <QString>
#include <QStringList>

// Where the update files lie on the server and on disk, and the checks that every name and version from
// the server or the configuration passes before it becomes part of a path.
class DUpdatePaths
{
public:
    static QString fallbackVersion(); // "V_1.00.00"

    // "V_2.06.03", "V2.6.3", "V_2.06": a "V", an optional "_" and two to four dot-separated numbers.
    static bool isVersionText(const QString &version);
    // Letters, digits, "_" and "-", 1 to 64 characters.
    static bool isEditionCode(const QString &code);
    // A file name of a data package: a plain name with a dot that neither starts nor ends it, letters,
    // digits, blanks and "._-+()" only, at most 128 characters; never "." or "..".
    static bool isPackageFileName(const QString &name);

    // Remote paths (edition code and version must have passed the checks above).
    static QString versionFile(const QString &edition);                       // "/TovrelUIV2/%1/VersionInfo.ini"
    static QString installer(const QString &edition, const QString &version); // "/TovrelUIV2/%1/%2.deb"
    static QString packageRoot(const QString &version);                       // "AppDataUpdate_%1"
    // The package root and its sub-folders, in the order they are fetched.
    static QStringList packageFolders(const QString &version);
    // The release's signed list of a data package, in the package root: every file's path, size and
    // SHA-256 and the package's version ("package-manifest.txt"; scripts/sign-release writes it).
    static QString packageManifest();
    static QString packageFolder(const QString &edition, const QString &folder); // "/TovrelUIV2/%1/%2/"

    // The installer's local path: the download folder, "/", the version and ".deb".
    static QString localInstaller(const QString &downloadDir, const QString &version);

    // The updater is a private helper: "../lib/tovrel-keyboard/tovrel-upgrade-tool" from the program's
    // folder, in the build tree as in an installation (cmake/TovrelInstall.cmake puts it there).
    static QString updaterProgram(const QString &programFolder);
    // The program's folder seen from the updater's: "../../bin".
    static QString programFolderOfUpdater(const QString &updaterFolder);
    // The release key an installation ships in its data folder: "keys/tovrel-release-ed25519.pem".
    static QString releaseKeyFile(const QString &dataFolder);
    // The data folder's key folder, which no package may write: "keys".
    static QString releaseKeyFolderName();
};
