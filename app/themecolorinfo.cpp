/*
 * Builds the key table from the header's colour list and uses it to flatten a record into its
 * texts.
 */
#include "app/themecolorinfo.h"

#include <QStringList>

const std::array<themeColorInfo::ColorKey, themeColorInfo::colorCount> &themeColorInfo::colorKeys()
{
#define TOVREL_THEME_KEY(name) ColorKey{#name, &themeColorInfo::name},
    static const std::array<ColorKey, colorCount> keys{{TOVREL_THEME_COLOR_KEYS(TOVREL_THEME_KEY)}};
#undef TOVREL_THEME_KEY
    return keys;
}

QStringList themeColorInfo::texts() const
{
    QStringList all;
    all.reserve(colorCount + 1);
    for (const ColorKey &k : colorKeys())
        all << this->*(k.field);
    // The font is not in the key table, so it is added by hand.
    all << TextFont;
    return all;
}
