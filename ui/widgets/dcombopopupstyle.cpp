#include "ui/widgets/dcombopopupstyle.h"

#include "app/dthemecolor.h"
#include "app/themecolorinfo.h"

#include <QAbstractItemView>
#include <QComboBox>

void DComboPopupStyle::apply(QComboBox *box, const QString &themeBackground, const QString &themeText)
{
    box->view()->setStyleSheet(
        QStringLiteral("QAbstractItemView{outline:0px;border:none;background-color:%1;color:%2;"
                       "selection-background-color:rgb(255,35,76);selection-color:rgb(255,255,255);}")
            .arg(DThemeColor::opaqueCss(themeBackground), DThemeColor::opaqueCss(themeText)));
}

void DComboPopupStyle::apply(QComboBox *box, const themeColorInfo &colors)
{
    apply(box, colors.DeviceRightBgColor, colors.TextDefaultColor);
}
