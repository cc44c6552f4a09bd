#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTest>

namespace tovrel::test {

// The box's window on the screen, as the user sees it: a drop-down's list opens under a box that is shown.
inline bool showWindowOf(QComboBox *box)
{
    QWidget *window = box->window();
    if (!window->isVisible())
        window->show();
    return QTest::qWaitForWindowExposed(window, 10000);
}

// The pointer moved over `widget` to `pos` with no button down, as the window system tells a move. (QTest's
// mouseMove only places the cursor, which tells nothing on a platform without a pointer.)
inline void movePointer(QWidget *widget, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// An item of a drop-down picked as the user picks it with the mouse: a click on the box opens its list, the
// pointer goes across the list to the item's row and clicks it. Qt tells the box's signals (activated and the
// rest) itself. False when the list did not open or did not close with the click.
inline bool pickInComboBox(QComboBox *box, int item)
{
    if (item < 0 || item >= box->count() || !showWindowOf(box))
        return false;
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *list = box->view();
    if (!QTest::qWaitForWindowExposed(list->window(), 10000))
        return false;
    const QModelIndex index = list->model()->index(item, box->modelColumn(), box->rootModelIndex());
    list->scrollTo(index);
    // A row may reach past the list's right edge: its middle is taken within what the list shows of it.
    const QRect row = list->visualRect(index).intersected(list->viewport()->rect());
    const QPoint centre = row.center();
    // The list takes a release as a pick only once the pointer went away from where the box was clicked.
    movePointer(list->viewport(), QPoint(1, 1));
    movePointer(list->viewport(), centre);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, centre);
    return QTest::qWaitFor([list] { return !list->window()->isVisible(); }, 10000);
}

// The arrow key (or another key the box takes) pressed on the box once it has the keyboard focus.
inline bool pressOnFocusedComboBox(QComboBox *box, Qt::Key key)
{
    if (!showWindowOf(box))
        return false;
    box->window()->activateWindow();
    QApplication::setActiveWindow(box->window());
    box->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([box] { return box->hasFocus(); }, 10000))
        return false;
    QTest::keyClick(box, key);
    return true;
}

} // namespace tovrel::test
