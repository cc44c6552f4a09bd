#pragma once

#include <QApplication>
#include <QImage>
#include <QWidget>

namespace tovrel::test {

// Whether the widget draws the very same picture when the application lays out right to left (as in Arabic)
// as when it lays out left to right: text it shows, such as a key caption, keeps its left-to-right order.
// Leaves the application left to right.
inline bool drawsAlikeInBothDirections(QWidget *widget)
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QApplication::processEvents();
    const QImage mirrored = widget->grab().toImage();
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QApplication::processEvents();
    return mirrored == widget->grab().toImage();
}

} // namespace tovrel::test
