/*
 * Polishes both scroll bars of an area afresh, then has the area react.
 */
#include "ui/widgets/dscrollbarpolish.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>

void DScrollBarPolish::repolish(QAbstractScrollArea *area)
{
    for (QScrollBar *bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
        bar->style()->unpolish(bar);
        bar->style()->polish(bar);
    }
    // The area lays out its bars again on this event, so a changed bar width takes effect.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(area, &styleChange);
}
