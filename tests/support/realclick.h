#pragma once

#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QWidget>

namespace tovrel::test {

// A click as the user makes it: the pointer moves over the widget (to `at` in it, its centre when not
// given) and the button goes down and up on the X server, so the window manager sees it too (and gives the
// focus as it does on a click). False when the widget is not shown or xdotool failed.
inline bool realClick(QWidget *widget, QPoint at = QPoint(-1, -1))
{
    if (!widget || !widget->isVisible())
        return false;
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    const QPoint global = widget->mapToGlobal(at);
    const int status =
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                           QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
    return status == 0;
}

} // namespace tovrel::test
