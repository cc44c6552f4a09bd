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

// Where the X server has the window's top-left corner on the screen now; (-1, -1) when xdotool cannot tell.
inline QPoint placedAt(QWidget *window)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QString::number(window->winId())});
    if (!xdotool.waitForFinished(5000) || xdotool.exitCode() != 0)
        return {-1, -1};
    // "Window <id>\n  Position: <x>,<y> (screen: <n>)\n  Geometry: <w>x<h>"
    const QByteArray out = xdotool.readAllStandardOutput();
    const int from = out.indexOf("Position: ");
    if (from < 0)
        return {-1, -1};
    const QList<QByteArray> xy = out.mid(from + 10).split(' ').value(0).split(',');
    return xy.size() == 2 ? QPoint(xy.at(0).toInt(), xy.at(1).toInt()) : QPoint(-1, -1);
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
    // The point is taken where the screen shows the window: Qt's own idea of where a new window went may lag
    // behind, or stay behind (a dialog centred over its parent, seen at the screen's corner).
    const QPoint placed = placedAt(window);
    const QPoint inWindow = widget->mapTo(window, at);
    return realClickAt(placed == QPoint(-1, -1) ? widget->mapToGlobal(at) : placed + inWindow);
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
