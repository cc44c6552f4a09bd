/*
 * Writes the starting light content of a profile into the profile file, one store call per record.
 * The constructor keeps just the file path, layout number and model id, so the methods can be
 * called separately, each with the number of the profile to fill. addDefaultCustomLightSchemes()
 * creates the schemes and has addDefaultCustomLightItems() fill those in use from the resource
 * that schemeFileName() picks. Apart from a missing key effect record, results of the store's
 * writes are not reported.
 */
#include "ui/mainwidget/devicePage/dprofilelightdefaults.h"

#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/ddevicedatafolder.h"
#include "ui/mainwidget/devicePage/lightsConfig/lighteffecttable.h"

#include <QFile>
#include <QtDebug>
#include <QTemporaryDir>
#include <list>

namespace {
const QString kResourceFolder = QStringLiteral(":/images/configDir/");
const QString kCommonFile = QStringLiteral("customLightDefaultConfig.xml");

QString layoutFileName(int layoutNumber)
{
    int size = 0;
    // Several layouts share one file: 69 takes the file of 84, and 97, 99 and 100 take that of 98,
    // while 61 has its own number in the name. A number not listed here gets the common file.
    switch (layoutNumber) {
    case 84:
    case 69:
        size = 84;
        break;
    case 97:
    case 98:
    case 99:
    case 100:
        size = 98;
        break;
    case 83:
    case 68:
    case 61:
    case 34:
    case 18:
    case 82:
        size = layoutNumber;
        break;
    default:
        return kCommonFile;
    }
    return QStringLiteral("customLightDefaultConfig_%1.xml").arg(size);
}
} // namespace

DProfileLightDefaults::DProfileLightDefaults(const QByteArray &profilePath, int layoutNumber, const QString &modelId)
    : m_profilePath(profilePath)
    , m_layoutNumber(layoutNumber)
    , m_modelId(modelId)
{
}

QString DProfileLightDefaults::schemeFileName(int layoutNumber, const QString &modelId)
{
    // A model's own file names the keys of its own layout; the files of a layout size hold the positions
    // of one layout of that size and serve only models without a file of their own.
    if (DDeviceDataFolder::isValidModelId(modelId)) {
        const QString own = QStringLiteral("customLightDefaultConfig_%1.xml").arg(modelId);
        if (QFile::exists(kResourceFolder + own))
            return own;
    }
    const QString name = layoutFileName(layoutNumber);
    // A layout size whose file this build does not carry falls back to the common positions.
    return QFile::exists(kResourceFolder + name) ? name : kCommonFile;
}

void DProfileLightDefaults::addDefaultLightInfo(int profileIndex, bool lightSynchronize) const
{
    const QByteArray profile = QByteArray::number(profileIndex);
    for (int target = 0; target < 3; ++target) {
        // The braces give fields not set below a defined value. The three records differ in
        // hidType alone, which runs from 0 to 2.
        colorInfoData info{};
        info.hidType = target;
        info.ledType = 2;
        info.brightness = 3;
        info.speed = 3;
        info.colorR1 = 255;
        info.fullColor = 1;
        CTovrelXML_AddProFileLightInfoItem(m_profilePath.constData(), profile.constData(), info);
    }
    // The synchronize status is written only to switch it on; with false the stored value stays
    // untouched.
    if (lightSynchronize)
        CTovrelXML_ModifyProFileLightSynchronizeStatus(m_profilePath.constData(), profile.constData(), 1);
}

void DProfileLightDefaults::addMissingKeyEffectRecord(int profileIndex) const
{
    const QByteArray profile = QByteArray::number(profileIndex);
    const int effect = CTovrelXML_SelectProFileMouseLightTypeUsingIndex(m_profilePath.constData(), profile.constData(), 0);
    // An existing record ends the method here, so settings already stored for the effect are not
    // overwritten by defaults.
    if (CTovrelXML_IsProFileAlreadyHaveLightInfo(m_profilePath.constData(), profile.constData(), 0, effect))
        return;
    if (!CTovrelXML_AddProFileLightInfoItem(m_profilePath.constData(), profile.constData(),
                                            lightEffectTable::defaultRecord(lightEffectTable::KeyLights, effect)))
        qWarning() << "the record of key effect" << effect << "in use could not be stored in profile" << profileIndex;
}

void DProfileLightDefaults::addDefaultCustomLightSchemes(int profileIndex) const
{
    const QByteArray profile = QByteArray::number(profileIndex);
    for (int scheme = 0; scheme < SchemeCount; ++scheme) {
        // Schemes 0 and 1 are stored as "Using" with their own number as the last argument, and
        // schemes 2 to 4 as "UnUsing" with -1. The latter keep the names "Custom 3" to "Custom 5"
        // and get no keys.
        const bool inUse = scheme < 2;
        QString name = QStringLiteral("Custom %1").arg(scheme + 1);
        if (scheme == 0)
            name = QStringLiteral("Alphabets");
        else if (scheme == 1)
            name = QStringLiteral("WASD+Arrows");
        CTovrelXML_AddProFileCustomLightNode(m_profilePath.constData(), profile.constData(),
                                             QByteArray::number(scheme).constData(), name.toUtf8().constData(),
                                             inUse ? "Using" : "UnUsing", inUse ? scheme : -1);
        // The keys follow after the scheme's node has been added, as they are stored under its
        // number.
        if (inUse)
            addDefaultCustomLightItems(profileIndex, scheme);
    }
}

void DProfileLightDefaults::addDefaultCustomLightItems(int profileIndex, int schemeIndex) const
{
    const QString name = schemeFileName(m_layoutNumber, m_modelId);
    // The library reads files, not resources: it gets a copy in a folder that goes away afterwards.
    QTemporaryDir folder;
    // The path is set only after the copy succeeded, so it names a complete file or stays empty.
    QByteArray source;
    const QString copy = folder.path() + QLatin1Char('/') + name;
    if (folder.isValid() && QFile::copy(kResourceFolder + name, copy))
        source = QFile::encodeName(copy);
    std::list<customLightItemData> items;
    const QByteArray scheme = QByteArray::number(schemeIndex);
    // One scheme number serves both sides: the keys of scheme 1 in the resource go to scheme 1 of
    // the profile. They must be read before the folder goes out of scope.
    CTovrelXML_XmlCustomLightInfoSelectAll(source.constData(), scheme.constData(), &items);
    const QByteArray profile = QByteArray::number(profileIndex);
    for (const customLightItemData &item : items)
        CTovrelXML_AddProFileCustomLightDataInfo(m_profilePath.constData(), profile.constData(), scheme.constData(),
                                                 item);
}
