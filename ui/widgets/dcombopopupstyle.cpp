#include "ui/widgets/dcombopopupstyle.h"

#include "app/dthemecolor.h"
#include "app/themecolorinfo.h"

QString DComboPopupStyle::rule(const QString &themeBackground, const QString &themeText)
{
    return QStringLiteral("QComboBox QAbstractItemView{outline:0px;border:none;background-color:%1;color:%2;"
                          "selection-background-color:rgb(255,35,76);selection-color:rgb(255,255,255);}")
        .arg(DThemeColor::opaqueCss(themeBackground), DThemeColor::opaqueCss(themeText));
}

QString DComboPopupStyle::rule(const themeColorInfo &colors)
{
    return rule(colors.DeviceRightBgColor, colors.TextDefaultColor);
}
