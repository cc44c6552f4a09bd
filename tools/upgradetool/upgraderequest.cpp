/*
 * Turns the four command-line arguments into a request with checked paths, or gives a reason why
 * not. The checks run in the order program, version, data folder, package, and the first failure
 * ends them. The accepted values can be given out again as an argument list in the order the
 * parser expects.
 */
#include "upgraderequest.h"

#include "tovreldatafolder.h"
#include "update/dupdatepaths.h"

#include <QFile>
#include <QFileInfo>

UpgradeRequest UpgradeRequest::parse(const QStringList &arguments, const QString &updaterFolder, QString *error)
{
    // The early returns below leave m_refusal at its starting value; a missing data folder or a
    // bad package sets its own.
    UpgradeRequest request;
    if (arguments.size() != 4) {
        *error = QStringLiteral("usage: PACKAGE_FOLDER PROGRAM_FOLDER PROGRAM_FILE_NAME VERSION");
        return request;
    }
    if (!request.readProgram(arguments, updaterFolder, error))
        return request;
    if (!DUpdatePaths::isVersionText(arguments[3])) {
        *error = QStringLiteral("\"%1\" is not a version").arg(arguments[3]);
        return request;
    }
    request.m_version = arguments[3];
    // Looked up before the package, so an installation without a data folder gives Failed even if
    // the package is bad as well.
    request.m_dataFolder = installationDataFolder(updaterFolder);
    if (request.m_dataFolder.isEmpty()) {
        *error = QStringLiteral("the program in %1 has no data folder").arg(arguments[1]);
        request.m_refusal = Result::Failed;
    } else if (!request.readPackage(arguments[0], error)) {
        request.m_refusal = Result::Unverified;
    }
    return request;
}

bool UpgradeRequest::readProgram(const QStringList &arguments, const QString &updaterFolder, QString *error)
{
    const QFileInfo folder(arguments[1]);
    const QString fileName = arguments[2];
    const QFileInfo program(folder.absoluteFilePath() + QLatin1Char('/') + fileName);
    // Canonical paths are compared, so a link to the installation's folder is accepted. A relative
    // path is not, as its meaning would depend on the working directory.
    if (!folder.isAbsolute() ||
        folder.canonicalFilePath() !=
            QFileInfo(DUpdatePaths::programFolderOfUpdater(updaterFolder)).canonicalFilePath()) {
        *error = QStringLiteral("the program folder %1 is not the one of the updater's installation (%2)")
                     .arg(arguments[1], DUpdatePaths::programFolderOfUpdater(updaterFolder));
        return false;
    }
    // Without a slash or a leading dot the name cannot lead out of the folder, as ".." would.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.startsWith(QLatin1Char('.')) ||
        !program.isFile() || !program.isExecutable()) {
        *error = QStringLiteral("%1 is not a program in %2").arg(fileName, arguments[1]);
        return false;
    }
    m_programFolder = folder.canonicalFilePath();
    m_programFileName = fileName;
    m_program = program.absoluteFilePath();
    return true;
}

// Only the folder above the package is resolved: with /l a link to /data, "/l/p.deb" is stored as
// "/data/p.deb". The last part stays as given, so a link there is still a link when the path is
// opened later.
bool UpgradeRequest::readPackage(const QString &argument, QString *error)
{
    // Deleted, or something else in its place, between the download and now: refused as the install
    // steps refuse such a package, before anything asks for rights.
    const QFileInfo package(argument);
    // A folder whose name ends in ".deb" fails isFile and so counts as a folder package.
    const bool installerPackage = package.isFile() && package.fileName().endsWith(QLatin1String(".deb"));
    if (!package.isAbsolute() || (!package.isDir() && !installerPackage)) {
        *error = QStringLiteral("the package %1 is neither a folder nor a .deb file").arg(argument);
        return false;
    }
    // Its folder without links: the install steps open it without following one (PlainFile::openFolder).
    m_packageFolder =
        QFileInfo(package.absolutePath()).canonicalFilePath() + QLatin1Char('/') + package.fileName();
    m_installerPackage = installerPackage;
    return true;
}

QStringList UpgradeRequest::arguments() const
{
    return {m_packageFolder, m_programFolder, m_programFileName, m_version};
}

QString UpgradeRequest::installationDataFolder(const QString &updaterFolder)
{
    const QString programFolder = QFileInfo(DUpdatePaths::programFolderOfUpdater(updaterFolder)).canonicalFilePath();
    // The canonical path is empty when the folder does not exist; parse reports the empty result
    // as a missing data folder.
    if (programFolder.isEmpty())
        return QString();
    return QFile::decodeName(
        tovrel::sdk::programDataFolderFor(QFile::encodeName(programFolder).toStdString()).c_str());
}
