#pragma once

#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keyselectframe.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/widgets/custombutton.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace tovrel::test {

// A way of the pointer across a part of the window, in global coordinates: a line through its corners.
struct PointerPath
{
    QString name;
    QVector<QPoint> corners;
    // The widgets the way crosses, in order (keys, buttons); none for the blank strip.
    QList<QWidget *> crossed;
};

// The points `step` pixels apart along the corners, both ends included.
inline QVector<QPoint> pointsAlong(const QVector<QPoint> &corners, int step)
{
    QVector<QPoint> points;
    for (int i = 0; i + 1 < corners.size(); ++i) {
        const QPointF from = corners[i], to = corners[i + 1];
        const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
        const int n = std::max(1, int(length / step));
        for (int k = 0; k < n; ++k)
            points << (from + (to - from) * (double(k) / n)).toPoint();
    }
    if (!corners.isEmpty())
        points << corners.last();
    return points;
}

inline QPoint globalCentre(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// Down a column of widgets, from just inside the top of the first to just inside the bottom of the last.
inline PointerPath pathDown(const QString &name, const QList<QWidget *> &column)
{
    if (column.isEmpty())
        return {name, {}, {}};
    return {name,
            {globalCentre(column.first()) - QPoint(0, column.first()->height() / 2 - 2),
             globalCentre(column.last()) + QPoint(0, column.last()->height() / 2 - 2)},
            column};
}

// Across one small widget (an explanation's question mark), from just beside it on one side through its middle
// to just beside it on the other: the pointer enters it and leaves it once each way.
inline PointerPath pathAcross(const QString &name, QWidget *widget)
{
    const QPoint reach(widget->width() / 2 + 12, 0);
    return {name, {globalCentre(widget) - reach, globalCentre(widget) + reach}, {widget}};
}

// The ways a user's pointer takes across the device page as it shows now: the blank strip under the
// keyboard picture (first), two rows of keys of the picture, each column of the page's function buttons
// and the column of tabs.
inline QList<PointerPath> devicePagePaths(DDevicePage *page)
{
    QList<PointerPath> paths;
    auto *layer = page->findChild<keySelectFrame *>();
    auto *reset = page->findChild<QWidget *>(QStringLiteral("pushButton_Reset"));
    if (layer && reset) {
        const QRect picture(layer->mapToGlobal(QPoint(0, 0)), layer->size());
        const int y = (picture.bottom() + reset->mapToGlobal(QPoint(0, 0)).y()) / 2;
        paths << PointerPath{QStringLiteral("blank strip under the picture"),
                             {QPoint(picture.left() + 20, y), QPoint(picture.right() - 20, y)},
                             {}};
        for (int row : {2, 3}) {
            QList<QWidget *> keys;
            for (int column = 0; column < keySelectFrame::columns; ++column) {
                keyboardButCustom *key = layer->keyAt(row, column);
                if (key && key->isVisible() && key->width() > 0)
                    keys << key;
            }
            if (keys.size() > 1)
                paths << PointerPath{QStringLiteral("picture, key row %1").arg(row),
                                     {globalCentre(keys.first()), globalCentre(keys.last())},
                                     keys};
        }
    }
    const auto byTop = [](QWidget *a, QWidget *b) {
        return a->mapToGlobal(QPoint(0, 0)).y() < b->mapToGlobal(QPoint(0, 0)).y();
    };
    QList<QWidget *> tabs;
    QMap<int, QList<QWidget *>> columns;
    const QWidget *tabFrame = page->findChild<QWidget *>(QStringLiteral("frame_11"));
    for (CustomButton *button : page->findChildren<CustomButton *>()) {
        if (!button->isVisible())
            continue;
        if (button->parentWidget() == tabFrame)
            tabs << button;
        else
            columns[button->mapToGlobal(QPoint(0, 0)).x()] << button;
    }
    int n = 0;
    for (QList<QWidget *> column : columns) {
        std::sort(column.begin(), column.end(), byTop);
        paths << pathDown(QStringLiteral("buttons, column %1 (%2)").arg(++n).arg(column.size()), column);
    }
    std::sort(tabs.begin(), tabs.end(), byTop);
    paths << pathDown(QStringLiteral("tab column"), tabs);
    return paths;
}

} // namespace tovrel::test
