/*
 * Gathers the start-up settings into one value object from two ini files, the user's and the
 * embedded defaults. read() first moves an unparsable user file away, then lets each reader open
 * the files it needs and fill its own fields. The theme and version readers also write to the user
 * file, and those changes are saved at the latest when their QSettings object is destroyed.
 */
#include "app/dstartupconfiguration.h"
#include "app/dsettingsfile.h"
#include "tovreldatafile.h"

#include "app/dversiontext.h"

#include <QDebug>
#include <QFile>
#include <QSettings>
#include <memory>

namespace {

std::unique_ptr<QSettings> openDefault(const QString &file)
{
    auto s = std::make_unique<QSettings>(file, QSettings::IniFormat);
    s->setIniCodec("UTF_8");
    return s;
}

std::unique_ptr<QSettings> openUser(const QString &file)
{
    return std::make_unique<QSettings>(DSettingsFile::pathFor(file), QSettings::IniFormat);
}

// A user setting when present, else the default configuration's, else `fallback`.
QString layered(const QSettings &user, const QSettings &defaults, const QString &key,
                const QString &fallback = {})
{
    // Presence decides, not content: a key the user file holds with an empty value still wins over
    // the default.
    if (user.contains(key))
        return user.value(key).toString();
    return defaults.value(key, fallback).toString();
}

} // namespace

QString DStartupConfiguration::defaultConfigFile()
{
    return QStringLiteral(":/images/configDir/TovrelDefaultConfig.ini");
}

QString DStartupConfiguration::userConfigFileName()
{
    return QStringLiteral("TovrelConfig.ini");
}

QString DStartupConfiguration::fallbackVersion()
{
    return QStringLiteral("V_1.00.00");
}

QString DStartupConfiguration::fallbackEditionId()
{
    return QStringLiteral("TOVREL0000");
}

QString DStartupConfiguration::editionCode() const
{
    // Number 3 with id "TOVREL0000" gives "3_TOVREL0000".
    return QString::number(editionNumber) + QLatin1Char('_') + editionId;
}

void DStartupConfiguration::setAsideIfUnreadable(const QString &userFile)
{
    {
        // Anything but a regular file is the user's own: refused and told there, never set aside.
        const QString usable = DSettingsFile::pathFor(userFile);
        if (usable != userFile)
            return;
        // The probe lives in this inner block so that it is closed before the file is renamed
        // below.
        QSettings probe(usable, QSettings::IniFormat);
        probe.allKeys(); // the file is parsed on first access
        if (probe.status() != QSettings::FormatError)
            return;
    }
    // The string that keepAside() returns lives until the end of this full expression, so its
    // c_str() stays valid while decodeName() converts it. An empty result is treated as a failed
    // move.
    const QString aside = QFile::decodeName(
        tovrel::sdk::DataFile::keepAside(QFile::encodeName(userFile).toStdString()).c_str());
    if (!aside.isEmpty())
        qDebug() << "User configuration could not be read, kept as" << aside << "and started afresh";
    else
        qDebug() << "User configuration could not be read nor set aside:" << userFile;
}

DStartupConfiguration DStartupConfiguration::read(const QString &userFile, const QString &defaultFile)
{
    // This has to come before the readers: they write missing keys under the same name, and after
    // a rename those keys go into a new file.
    setAsideIfUnreadable(userFile);
    DStartupConfiguration c;
    c.readTheme(userFile, defaultFile);
    c.readVersion(userFile, defaultFile);
    c.readEdition(defaultFile);
    c.readOnlineUpgrade(userFile, defaultFile);
    return c;
}

void DStartupConfiguration::readTheme(const QString &userFile, const QString &defaultFile)
{
    auto user = openUser(userFile);
    const QString themeKey = QStringLiteral("Theme/selectThemeIndex");
    const QString bgKey = QStringLiteral("ThemeBgImage/BgImageIsUsing");
    if (user->contains(themeKey)) {
        // Text that is not a number reads as 0 here, while the file keeps what it holds.
        themeIndex = user->value(themeKey).toInt();
    } else {
        themeIndex = 0;
        user->setValue(themeKey, 0);
    }
    if (user->contains(bgKey)) {
        bgImageUsing = user->value(bgKey).toBool();
    } else {
        bgImageUsing = false;
        user->setValue(bgKey, false);
    }
    userConfig = openDefault(defaultFile)->value(QStringLiteral("MyselfConfig/userConfig"), false).toBool();
    // Theme 4 is kept only when the default configuration sets userConfig. Without it, a stored 4
    // becomes 0 both in memory and in the user file, while a stored 3 stays as it is.
    if (!userConfig && themeIndex == 4) {
        themeIndex = 0;
        user->setValue(themeKey, 0);
    }
}

void DStartupConfiguration::readVersion(const QString &userFile, const QString &defaultFile)
{
    appVersion =
        openDefault(defaultFile)->value(QStringLiteral("AppVersion/Version"), fallbackVersion()).toString();
    auto user = openUser(userFile);
    const QString oldKey = QStringLiteral("oldVersion/VersionInfo");
    // Starting from the running version means that a user file without the key compares this
    // version with itself below.
    QString stored = appVersion;
    if (user->contains(oldKey))
        stored = user->value(oldKey).toString();
    else
        user->setValue(oldKey, appVersion);
    // A newer version ran before (then was replaced by this one): forget what it stored, so the update
    // check offers that version again.
    if (DVersionText::isOlder(appVersion, stored)) {
        // With this version V_1.00.00 and V_1.02.00 stored, both keys become V_1.00.00 and
        // versionRewritten is set. When the stored version is the older one, nothing is written
        // and the key keeps its old value.
        user->setValue(QStringLiteral("SkipAppVersion/Version"), appVersion);
        user->setValue(oldKey, appVersion);
        versionRewritten = true;
    }
}

// These values come from the default configuration alone, so the same keys in a user file have no
// effect.
void DStartupConfiguration::readEdition(const QString &defaultFile)
{
    auto defaults = openDefault(defaultFile);
    lightSynchronize = defaults->value(QStringLiteral("LightSynchronize/isSynchronize"), false).toBool();
    editionNumber = defaults->value(QStringLiteral("AppIndexNum/CurrentAppIndexNum"), 0).toInt();
    editionId = defaults->value(QStringLiteral("AppID/CurrentAppID"), fallbackEditionId()).toString();
}

// The two support switches are read from the defaults only, while the server settings are layered.
// ftpServerUrls gets two entries in every case, with an empty string for an address that neither
// file has, so indexes 0 and 1 exist after a read.
void DStartupConfiguration::readOnlineUpgrade(const QString &userFile, const QString &defaultFile)
{
    auto defaults = openDefault(defaultFile);
    auto user = openUser(userFile);
    supportOnlineUpgrade =
        defaults->value(QStringLiteral("SupportAppOnLineUpgrade/isSupportAppOnLineUpgrade"), false).toBool();
    supportAnimation = defaults->value(QStringLiteral("SupportAnimation/isSupportAnimation"), false).toBool();
    // The update server's addresses and account are settings: the embedded defaults hold the shipped
    // values and the user file may override them.
    ftpServerUrls = QStringList{layered(*user, *defaults, QStringLiteral("FtpServer/Address0")),
                                layered(*user, *defaults, QStringLiteral("FtpServer/Address1"))};
    ftpUser = layered(*user, *defaults, QStringLiteral("FtpServer/User"));
    ftpPassword = layered(*user, *defaults, QStringLiteral("FtpServer/Password"));
}
