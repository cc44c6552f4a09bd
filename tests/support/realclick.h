#pragma once

#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QWidget>

namespace tovrel::test {

// A click as the user makes it: the pointer moves to the point of the screen and the button goes down and
// up on the X server, so the window manager sees it too (and gives the focus as it does on a click), and
// Qt's own signals of the widget under the pointer follow. Needs xdotool and an X display.
inline bool realClickAt(const QPoint &global)
{
    const int status =
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                           QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
    return status == 0;
}

// The same in the middle of a widget that is shown.
inline bool realClick(QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return false;
    return realClickAt(widget->mapToGlobal(widget->rect().center()));
}

} // namespace tovrel::test
