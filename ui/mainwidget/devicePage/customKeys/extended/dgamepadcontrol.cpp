#include "ui/mainwidget/devicePage/customKeys/extended/dgamepadcontrol.h"

DGamePadControl::DGamePadControl(QWidget *parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

// Not the button's own handling, which takes the Tab stop from every other control of the group.
void DGamePadControl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}
