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
    // The themes, forms and style sheets name one Windows family, under its English and its Chinese name.
    // Each character is drawn by the first of these faces that has it in the weight asked for: the CJK face
    // covers Chinese, Japanese, Korean, Latin and Cyrillic, DejaVu Sans Arabic in its book and bold weights.
    // A style sheet's "font: 75 10pt" asks for a very light weight, in which DejaVu Sans may have only a
    // face without Arabic; the system's fallback then took a monospaced face whose Arabic letters stand
    // apart. Its condensed family has no light face, so such Arabic comes in its book weight, as compact as
    // the rest; Noto Sans Arabic, whose lines are much taller, is the last resort.
    const QStringList wanted = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans"),
                                QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Condensed"),
                                QStringLiteral("Noto Sans Arabic")};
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
    const QStringList substitutes = fontSubstitutes();
    for (const QString &family : {QStringLiteral("Microsoft YaHei"), QStringLiteral("微软雅黑")}) {
        QFont::removeSubstitutions(family);
        QFont::insertSubstitutions(family, substitutes);
    }
}
