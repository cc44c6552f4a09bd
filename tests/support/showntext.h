#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>
#include <QWidget>

namespace tovrel::test {

// The text a widget shows, as assistive tools read it: a button's caption without the marks of its
// shortcut letter, a label's text as it stands.
inline QString shownText(QWidget *widget)
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(widget);
    return view ? view->text(QAccessible::Name) : QString();
}

} // namespace tovrel::test
