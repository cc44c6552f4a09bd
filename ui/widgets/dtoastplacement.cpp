/*
 * Finds a spot for a toast by clamping the wanted rectangle into the screen's inset area, then
 * trying vertical shifts until one overlaps no visible control. Control rectangles are mapped into
 * the screen widget's coordinates, so they compare directly with the candidates.
 */
#include "ui/widgets/dtoastplacement.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {
// Between the toast and the screen's edge.
constexpr int kEdge = 8;

bool isControl(const QWidget *widget)
{
    // A label counts only while it has text; one showing just a picture may be covered.
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSlider *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget);
}
} // namespace

QRect DToastPlacement::place(const QWidget *screen, const QWidget *toast, const QRect &wanted)
{
    if (!screen)
        return wanted;
    const QRect area = screen->rect().adjusted(kEdge, kEdge, -kEdge, -kEdge);
    const QRect start = inside(wanted, area);
    const QVector<QRect> taken = controls(screen, toast);
    // Outwards from the wanted place in steps of a quarter of the toast's height, down first.
    const int step = qMax(4, wanted.height() / 4);
    // A height of 40 gives shifts 0, 10, -10, 20, -20 and so on; the minimum step of 4 keeps the
    // loop advancing for very flat toasts.
    for (int offset = 0; offset <= area.height(); offset += step) {
        for (const int dy : {offset, -offset}) {
            const QRect candidate = start.translated(0, dy);
            if (area.contains(candidate) && !coversAny(candidate, taken))
                return candidate;
        }
    }
    // With no free spot, the clamped rectangle is used, even though it overlaps a control.
    return start;
}

QVector<QRect> DToastPlacement::controls(const QWidget *screen, const QWidget *toast)
{
    QVector<QRect> rects;
    for (const QWidget *widget : screen->findChildren<QWidget *>()) {
        // isVisibleTo also accepts widgets of a screen that is itself not shown yet.
        if (widget == toast || widget->isWindow() || !widget->isVisibleTo(screen) || !isControl(widget))
            continue;
        rects.append(QRect(widget->mapTo(screen, QPoint(0, 0)), widget->size()));
    }
    return rects;
}

QRect DToastPlacement::inside(const QRect &rect, const QRect &screen)
{
    QRect moved = rect;
    if (moved.right() > screen.right())
        moved.moveRight(screen.right());
    // Left is checked after right, so a rectangle wider than the screen keeps its left edge inside
    // and overhangs on the right.
    if (moved.left() < screen.left())
        moved.moveLeft(screen.left());
    if (moved.bottom() > screen.bottom())
        moved.moveBottom(screen.bottom());
    if (moved.top() < screen.top())
        moved.moveTop(screen.top());
    return moved;
}

bool DToastPlacement::coversAny(const QRect &rect, const QVector<QRect> &controls)
{
    return std::any_of(controls.cbegin(), controls.cend(), [&rect](const QRect &c) { return c.intersects(rect); });
}
