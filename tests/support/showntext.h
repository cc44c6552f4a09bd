#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

namespace tovrel::test {

// The text a widget shows, as assistive tools read it: a button's caption without the marks of its
// shortcut letter, a label's text as it stands; marks of writing direction, which show nothing, left out.
inline QString shownText(QWidget *widget)
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(widget);
    QString text = view ? view->text(QAccessible::Name) : QString();
    text.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")));
    return text;
}

} // namespace tovrel::test
