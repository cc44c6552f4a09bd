#include "app/dthemeloader.h"

#include <QFontDatabase>
#include <QSettings>
#include <QStringList>

namespace {

const char *const resourceThemeFiles[] = {
    ":/images/StyleQss/BlackThemeConfig.ini", ":/images/StyleQss/LightThemeConfig.ini",
    ":/images/StyleQss/BlueThemeConfig.ini",  ":/images/StyleQss/PinkThemeConfig.ini",
    ":/images/StyleQss/OtherThemeConfig.ini",
};

} // namespace

QString DThemeLoader::themeFile(int themeIndex, bool userConfigAllowed, const QString &appDirPath)
{
    if (themeIndex == otherTheme && userConfigAllowed)
        return appDirPath + QStringLiteral("/configDir/OtherThemeConfig.ini");
    if (themeIndex < blackTheme || themeIndex > otherTheme)
        themeIndex = blackTheme;
    return QString::fromLatin1(resourceThemeFiles[themeIndex]);
}

themeColorInfo DThemeLoader::load(const QString &file, bool bgImageUsing)
{
    QSettings settings(file, QSettings::IniFormat);
    settings.setIniCodec("UTF_8");
    themeColorInfo colors;
    for (const themeColorInfo::ColorKey &k : themeColorInfo::colorKeys()) {
        QString text = settings.value(QStringLiteral("ThemeColor/") + QLatin1String(k.key)).toString();
        text.replace(QLatin1Char('.'), QLatin1Char(','));
        colors.*(k.field) = normalizeColor(text, bgImageUsing);
    }
    colors.TextFont = settings.value(QStringLiteral("ThemeColor/TextFont")).toString();
    return colors;
}

QString DThemeLoader::normalizeColor(const QString &colorText, bool bgImageUsing)
{
    if (bgImageUsing || colorText.count(QLatin1Char(',')) != 3)
        return colorText;
    return colorText.left(colorText.lastIndexOf(QLatin1Char(',')));
}

QFont DThemeLoader::themeFont(const QString &family, bool bold)
{
    QFont font;
    font.setFamily(family);
    font.setPointSize(10);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    return font;
}

QStringList DThemeLoader::fontSubstitutes()
{
    // The themes and widgets name a Windows family; prefer a CJK-capable font so every language renders.
    const QStringList wanted = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans"),
                                QStringLiteral("DejaVu Sans")};
    const QStringList present = QFontDatabase().families();
    QStringList substitutes;
    for (const QString &w : wanted) {
        if (present.contains(w, Qt::CaseInsensitive))
            substitutes << w;
    }
    return substitutes.isEmpty() ? wanted : substitutes;
}

void DThemeLoader::installFontSubstitutions()
{
    const QString family = QStringLiteral("Microsoft YaHei");
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, fontSubstitutes());
}
