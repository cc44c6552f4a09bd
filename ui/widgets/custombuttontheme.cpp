/*
 * Maps the entries of a theme's colour block to the colours a CustomButton paints with, turning
 * each colour entry into a QColor through DThemeColor, while the font family is taken over as it
 * stands.
 */
#include "ui/widgets/custombuttontheme.h"

#include "app/dthemecolor.h"
#include "app/themecolorinfo.h"

CustomButtonTheme CustomButtonTheme::fromTheme(const themeColorInfo &c)
{
    CustomButtonTheme theme;
    theme.selectedBackground = DThemeColor::color(c.CustomButtonSelectBgColor);
    theme.hoverBackground = DThemeColor::color(c.CustomButtonHoverBgColor);
    theme.normalBackground = DThemeColor::color(c.CustomButtonLeaveBgColor);
    theme.normalText = DThemeColor::color(c.TextDefaultColor);
    theme.selectedText = DThemeColor::color(c.TextCheckedColor);
    theme.shadowColor = DThemeColor::color(c.CustomButtonEffectColor);
    theme.borderColor = DThemeColor::color(c.CustomButtonEffectBorderColor);
    theme.fontFamily = c.TextFont;
    return theme;
}
