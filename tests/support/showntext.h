#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

namespace tovrel::test {

// Text as it reads, without the marks of writing direction (a key caption's left-to-right embedding), which
// show nothing.
inline QString withoutDirectionMarks(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")));
}

// The text a widget shows, as assistive tools read it: a button's caption without the marks of its
// shortcut letter, a label's text as it stands; marks of writing direction, which show nothing, left out.
inline QString shownText(QWidget *widget)
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(widget);
    return withoutDirectionMarks(view ? view->text(QAccessible::Name) : QString());
}

} // namespace tovrel::test
