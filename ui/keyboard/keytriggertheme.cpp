/*
 * Turns the theme record's colour strings into the colours and font name that trigger values are
 * drawn with.
 */
#include "ui/keyboard/keytriggertheme.h"

#include "app/dthemecolor.h"
#include "app/themecolorinfo.h"

keyTriggerTheme keyTriggerTheme::fromTheme(const themeColorInfo &c)
{
    keyTriggerTheme theme;
    // The travel colour alone decides: once it is set, the other colours and the font are taken as
    // they come.
    if (c.MagneticAxisTravelValueColor.isEmpty())
        return theme;
    theme.travelValue = DThemeColor::color(c.MagneticAxisTravelValueColor);
    theme.press = DThemeColor::color(c.QuickTriggerPressColor);
    theme.release = DThemeColor::color(c.QuickTriggerReleaseColor);
    theme.pressAndRelease = DThemeColor::color(c.QuickTriggerPressAndReleaseColor);
    theme.pressAndReleaseBackground = DThemeColor::color(c.QuickTriggerPressAndReleaseBgColor);
    theme.fontFamily = c.TextFont;
    return theme;
}
