/*
 * Checks a keyboard's serial number and model id against fixed patterns and joins them into the
 * folder path of its stores. serialFolder() comes first, and its result must be tested for an
 * empty text before it goes on to layerFolder() or ensure().
 */
#include "ui/mainwidget/devicePage/ddevicedatafolder.h"

#include <QDir>
#include <QRegularExpression>

bool DDeviceDataFolder::isValidSerial(const QString &serial)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Za-z]{32}$"));
    return pattern.match(serial).hasMatch();
}

bool DDeviceDataFolder::isValidModelId(const QString &modelId)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Za-z_-]{1,32}$"));
    return pattern.match(modelId).hasMatch();
}

QString DDeviceDataFolder::serialFolder(const QString &userConfigPath, const QString &modelId,
                                        const QString &serial)
{
    if (!isValidModelId(modelId) || !isValidSerial(serial))
        return {};
    return userConfigPath + QLatin1Char('/') + modelId + QLatin1Char('/') + serial;
}

QString DDeviceDataFolder::layerFolder(const QString &serialFolder, int gamePadMode)
{
    static const char *const modeFolders[] = {"GamePadDisable", "GamePadXbox360", "GamePadClassical"};
    // This check also keeps the index inside modeFolders.
    if (gamePadMode < 0 || gamePadMode > 2)
        return serialFolder;
    return serialFolder + QLatin1Char('/') + QLatin1String(modeFolders[gamePadMode]);
}

bool DDeviceDataFolder::ensure(const QString &folder)
{
    // mkpath() also succeeds when the folder already exists, so repeated calls do no harm.
    return QDir().mkpath(folder);
}
