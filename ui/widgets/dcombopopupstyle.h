#pragma once

#include <QString>

struct themeColorInfo;

// The style-sheet rule of a drop-down list (the pop-up of a QComboBox). Without one the list takes the
// box's text colour on Qt's light default base, light grey on near white; this gives it the box's own
// background, made opaque (the list is a window of its own), and the selection colour red (255, 35, 76)
// with white text on it.
class DComboPopupStyle
{
public:
    static QString rule(const QString &themeBackground, const QString &themeText);
    // The rule with the page's usual background and text colours (DeviceRightBgColor, TextDefaultColor).
    static QString rule(const themeColorInfo &colors);
};
