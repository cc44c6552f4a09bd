#include "upgraderequest.h"

#include "tovreldatafolder.h"
#include "update/dupdatepaths.h"

#include <QFile>
#include <QFileInfo>

UpgradeRequest UpgradeRequest::parse(const QStringList &arguments, const QString &updaterFolder, QString *error)
{
    UpgradeRequest request;
    if (arguments.size() != 4) {
        *error = QStringLiteral("usage: PACKAGE_FOLDER PROGRAM_FOLDER PROGRAM_FILE_NAME VERSION");
        return request;
    }
    const QFileInfo package(arguments[0]);
    const QFileInfo folder(arguments[1]);
    const QString fileName = arguments[2];
    const QString version = arguments[3];
    const QFileInfo program(folder.absoluteFilePath() + QLatin1Char('/') + fileName);
    const bool installerPackage = package.isFile() && package.fileName().endsWith(QLatin1String(".deb"));
    if (!package.isAbsolute() || (!package.isDir() && !installerPackage)) {
        *error = QStringLiteral("the package %1 is neither a folder nor a .deb file").arg(arguments[0]);
    } else if (!folder.isAbsolute() ||
               folder.canonicalFilePath() !=
                   QFileInfo(DUpdatePaths::programFolderOfUpdater(updaterFolder)).canonicalFilePath()) {
        *error = QStringLiteral("the program folder %1 is not the one of the updater's installation (%2)")
                     .arg(arguments[1], DUpdatePaths::programFolderOfUpdater(updaterFolder));
    } else if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ||
               fileName.startsWith(QLatin1Char('.')) || !program.isFile() || !program.isExecutable()) {
        *error = QStringLiteral("%1 is not a program in %2").arg(fileName, arguments[1]);
    } else if (!DUpdatePaths::isVersionText(version)) {
        *error = QStringLiteral("\"%1\" is not a version").arg(version);
    } else {
        request.m_dataFolder = installationDataFolder(updaterFolder);
        if (request.m_dataFolder.isEmpty()) {
            *error = QStringLiteral("the program in %1 has no data folder").arg(arguments[1]);
            return request;
        }
        // Its folder without links: the install steps open it without following one (PlainFile::openFolder).
        request.m_packageFolder =
            QFileInfo(package.absolutePath()).canonicalFilePath() + QLatin1Char('/') + package.fileName();
        request.m_programFolder = folder.canonicalFilePath();
        request.m_programFileName = fileName;
        request.m_program = program.absoluteFilePath();
        request.m_version = version;
        request.m_installerPackage = installerPackage;
    }
    return request;
}

QStringList UpgradeRequest::arguments() const
{
    return {m_packageFolder, m_programFolder, m_programFileName, m_version};
}

QString UpgradeRequest::installationDataFolder(const QString &updaterFolder)
{
    const QString programFolder = QFileInfo(DUpdatePaths::programFolderOfUpdater(updaterFolder)).canonicalFilePath();
    if (programFolder.isEmpty())
        return QString();
    return QFile::decodeName(
        tovrel::sdk::programDataFolderFor(QFile::encodeName(programFolder).toStdString()).c_str());
}
