#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTest>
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

// The same over a widget that is shown, at `at` in it (its centre when not given). False when the widget is
// not shown or xdotool failed.
inline bool realClick(QWidget *widget, QPoint at = QPoint(-1, -1))
{
    if (!widget || !widget->isVisible())
        return false;
    // The user clicks what the screen shows: a window Qt shows is on the screen only once the window manager
    // has placed and mapped it, which on a busy machine can take seconds; a click before lands on what lies
    // beneath.
    constexpr int kMappedMs = 15000;
    QWidget *window = widget->window();
    if (!QTest::qWaitForWindowExposed(window, kMappedMs))
        return false;
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    // The point is placed by the X server, relative to the widget's window, not by Qt's idea of where the
    // window is. On a busy machine Qt took a box that openbox had just framed to stand at (0,0), while the
    // server showed it over its window, until the window manager told its place again seconds later (or
    // never): a click placed by Qt landed on what lay at the screen's corner, and the box stayed open.
    const QPoint inWindow = widget->mapTo(window, at);
    const int status = QProcess::execute(
        QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
         QString::number(window->winId()), QString::number(inWindow.x()), QString::number(inWindow.y()),
         QStringLiteral("click"), QStringLiteral("1")});
    return status == 0;
}

// Asks the window manager to activate the X window `window`, as when the user picks it (Alt+Tab, the task
// bar); returns once asked. A window mapped a moment ago may not be managed yet and is not activated: the
// caller waits for what the activation brings and asks again. Needs xdotool and a window manager.
inline bool askWindowManagerToActivate(unsigned long window)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("windowactivate"), QString::number(window)}) == 0;
}

// A row of the box's list picked as the user picks it: a click opens the list, a click on the row picks it.
// False when the list did not open, or did not close with the pick, within `boundMs`.
inline bool realPick(QComboBox *box, int row, int boundMs = 15000)
{
    if (row < 0 || row >= box->count() || !realClick(box))
        return false;
    QAbstractItemView *list = box->view();
    if (!QTest::qWaitFor([list] { return list->window()->isVisible(); }, boundMs))
        return false;
    const QModelIndex index = list->model()->index(row, box->modelColumn(), box->rootModelIndex());
    const QRect shown = list->visualRect(index).intersected(list->viewport()->rect());
    return realClickAt(list->viewport()->mapToGlobal(shown.center())) &&
           QTest::qWaitFor([list] { return !list->window()->isVisible(); }, boundMs);
}

} // namespace tovrel::test
