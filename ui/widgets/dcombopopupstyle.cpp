#include "ui/widgets/dcombopopupstyle.h"

#include "app/dthemecolor.h"
#include "app/themecolorinfo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyledItemDelegate>

void DComboPopupStyle::apply(QComboBox *box, const QString &themeBackground, const QString &themeText)
{
    // The box's own menu-like delegate paints its rows through the box, whose sheet background and text
    // colour then stand in for the selection colours: the highlighted row vanished into the list. A plain
    // item delegate paints them through the list, so the list's own rules below hold whatever the box's
    // sheet says. The box keeps a delegate that is not one of its own across style changes.
    if (box->itemDelegate()->metaObject() != &QStyledItemDelegate::staticMetaObject)
        box->setItemDelegate(new QStyledItemDelegate(box));
    box->view()->setStyleSheet(
        QStringLiteral("QAbstractItemView{outline:0px;border:none;background-color:%1;color:%2;"
                       "selection-background-color:rgb(255,35,76);selection-color:rgb(255,255,255);}"
                       "QAbstractItemView::item{background-color:%1;color:%2;}"
                       "QAbstractItemView::item:selected{background-color:rgb(255,35,76);color:rgb(255,255,255);}")
            .arg(DThemeColor::opaqueCss(themeBackground), DThemeColor::opaqueCss(themeText)));
}

void DComboPopupStyle::apply(QComboBox *box, const themeColorInfo &colors)
{
    apply(box, colors.DeviceRightBgColor, colors.TextDefaultColor);
}
