/*
 * Builds the scroll area with a spacer as the row layout's last item, and empties that layout by
 * position, so rows must be inserted before the spacer.
 */
#include "ui/mainwidget/firmware/firmwarerowlist.h"

#include "ui/widgets/formbuilders.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace formbuilders;

FirmwareRowList FirmwareRowList::build(QWidget *parent, const QSize &contentsSize)
{
    FirmwareRowList list;
    list.widget_4 = make<QWidget>(parent, "widget_4");
    list.widget_4->setMinimumWidth(300);
    auto *listLayout = makeLayout<QVBoxLayout>(list.widget_4, 0);
    list.scrollArea_2 = make<QScrollArea>(list.widget_4, "scrollArea_2");
    list.scrollArea_2->setFrameShape(QFrame::NoFrame);
    list.scrollArea_2->setLineWidth(0);
    list.scrollArea_2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list.scrollArea_2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the contents follow the viewport's width, which matters because there is no horizontal
    // bar to reach anything cut off.
    list.scrollArea_2->setWidgetResizable(true);
    list.scrollAreaWidgetContents_2 = make<QWidget>(list.scrollArea_2, "scrollAreaWidgetContents_2");
    list.scrollAreaWidgetContents_2->setGeometry(QRect(QPoint(0, 0), contentsSize));
    list.verticalLayout_17 = makeLayout<QVBoxLayout>(list.scrollAreaWidgetContents_2, 0);
    list.verticalLayout_17->addItem(verticalSpacer(337));
    list.scrollArea_2->setWidget(list.scrollAreaWidgetContents_2);
    listLayout->addWidget(list.scrollArea_2);
    return list;
}

void FirmwareRowList::removeRows(QVBoxLayout *rows)
{
    // Three rows plus the spacer count 4, so 3 are taken; an empty layout gives -1 and the loop
    // doesn't run.
    const int count = rows->count() - 1;
    for (int i = 0; i < count; ++i) {
        // Each take shifts the rest down, so the next row is at 0 again.
        QLayoutItem *item = rows->takeAt(0);
        if (item->widget())
            item->widget()->deleteLater();
        // takeAt() hands over the item, and deleting it leaves its widget alive.
        delete item;
    }
}
