#include "lookmouseuse.h"

#include <QApplication>
#include <QEvent>

namespace looktest {

LookMouseUse::LookMouseUse()
{
    qApp->installEventFilter(this);
}

LookMouseUse::~LookMouseUse()
{
    qApp->removeEventFilter(this);
}

bool LookMouseUse::eventFilter(QObject *watched, QEvent *event)
{
    // A press may be counted more than once on its way to the widget: only whether there was one matters.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
        ++m_presses;
    return QObject::eventFilter(watched, event);
}

} // namespace looktest
