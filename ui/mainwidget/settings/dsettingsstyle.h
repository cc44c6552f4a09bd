#pragma once

#include "app/themecolorinfo.h"

#include <QString>

// The style sheets of the settings dialog, made from the colours and font family of a theme.
class DSettingsStyle
{
public:
    static QString outerFrame(const themeColorInfo &c);
    static QString titleBar(const themeColorInfo &c);
    static QString titleLogo();
    static QString pageArea(const themeColorInfo &c);
    static QString pageButtonColumn(const themeColorInfo &c);
    static QString pageButtons(const themeColorInfo &c);
    static QString generalPage(const themeColorInfo &c);
    static QString checkBoxes(const themeColorInfo &c);
    static QString aboutLabel(const themeColorInfo &c, const char *objectName, int pointSize);
    static QString versionLabel(const themeColorInfo &c);
    static QString actionButtons(const themeColorInfo &c);
    static QString helpContents(const themeColorInfo &c);
    static QString helpScrollBar(const themeColorInfo &c);
    // The download and upgrade bars of the update dialogs.
    static QString progressBar(const themeColorInfo &c);
};
