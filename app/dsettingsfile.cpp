#include "app/dsettingsfile.h"

#include "tovreldatafile.h"

#include <QFile>

QString DSettingsFile::pathFor(const QString &file)
{
    return tovrel::sdk::DataFile::isUsable(QFile::encodeName(file).toStdString()) ? file : refusedPath();
}

QString DSettingsFile::refusedPath()
{
    // A device, not a folder: every name below it fails at once (ENOTDIR) for reading, locking and writing.
    return QStringLiteral("/dev/null/TovrelConfig.ini");
}
