#pragma once

#include "app/themecolorinfo.h"

#include <QFont>
#include <QString>
#include <QStringList>

// Reads a theme file into the colour record and builds the theme's fonts.
class DThemeLoader
{
public:
    static constexpr int blackTheme = 0;
    static constexpr int otherTheme = 4;

    // The file of a theme index; an index outside 0 to 4 gives the Black theme. The Other theme comes from
    // "configDir/OtherThemeConfig.ini" beside the program when user configuration is allowed.
    static QString themeFile(int themeIndex, bool userConfigAllowed, const QString &appDirPath);

    // A missing file or key leaves the text empty. Without background images, colours lose their alpha.
    static themeColorInfo load(const QString &file, bool bgImageUsing);

    static QString normalizeColor(const QString &colorText, bool bgImageUsing);

    static QFont themeFont(const QString &family, bool bold);

    // The fonts of this system that stand for the family the themes name, the preferred one first.
    static QStringList fontSubstitutes();
    // The families the themes name are mapped onto fonts this system has; safe to call more than once.
    static void installFontSubstitutions();
};
