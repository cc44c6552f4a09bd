#include "ui/mainwidget/settings/daboutinfo.h"

#include <QSettings>
#include <QStringList>

namespace {
// An unquoted comma makes the ini reader return a list; show such a value as the text it was written as
// instead of an empty one.
QString textValue(const QSettings &settings, const QString &key, const QString &fallback)
{
    const QVariant value = settings.value(key, fallback);
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}
} // namespace

QString DAboutInfo::fallbackCompanyLink()
{
    return QStringLiteral("https://www.tovrel.example");
}

DAboutInfo DAboutInfo::read(const QString &defaultConfigFile)
{
    QSettings settings(defaultConfigFile, QSettings::IniFormat);
    settings.setIniCodec("UTF_8");

    DAboutInfo info;
    info.companyName =
        textValue(settings, QStringLiteral("CompanyName/ComName"), QStringLiteral("CompanyName"));
    // The file writes "*" where the shown text has a comma.
    info.copyright =
        textValue(settings, QStringLiteral("Copyright/CopyrightStr"), QStringLiteral("Copyright"))
            .replace(QLatin1Char('*'), QLatin1Char(','));
    info.companyLink = textValue(settings, QStringLiteral("CompanyLink/ComLink"), fallbackCompanyLink());
    info.showLink = settings.value(QStringLiteral("CompanyLinkFrame/showStatus"), false).toBool();
    return info;
}
