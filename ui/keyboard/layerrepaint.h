#pragma once

#include "keyselectframe.h"

#include <QMoveEvent>
#include <QResizeEvent>
#include <QWidget>

// The light preview hands new colours to most keys and side-light segments of the picture at once.
// Marking each one's area on the layer that holds them, not on the widget itself, leaves the window
// one dirty widget per frame whose region is painted in one pass, instead of a hundred dirty widgets
// each checked against all its siblings first. The key layer gathers the areas and marks them at once.
// A hidden widget has nothing to repaint.
inline void repaintInLayer(QWidget *widget)
{
    if (!widget->isVisible())
        return;
    QWidget *layer = widget->parentWidget();
    if (auto *keyLayer = qobject_cast<keySelectFrame *>(layer))
        keyLayer->markForRepaint(widget->geometry());
    else if (layer)
        layer->update(widget->geometry());
    else
        widget->update();
}

// Hands a widget's painting to the layer that holds it (on) or back to the widget (off). While the layer
// paints it, the widget's own updates are off, so a pass over the layer sends it no paint event of its
// own; it still takes input and answers for itself as before.
inline void handPaintingToLayer(QWidget *widget, bool on)
{
    widget->setUpdatesEnabled(!on);
    repaintInLayer(widget);
}

// With its updates off Qt no longer marks a widget's place when it moves, resizes, shows or hides: the
// layer that paints it repaints where it was and where it is now.
inline void followInLayer(QWidget *widget, const QEvent *event)
{
    QWidget *layer = widget->parentWidget();
    if (!layer)
        return;
    switch (event->type()) {
    case QEvent::Move:
        layer->update(QRect(static_cast<const QMoveEvent *>(event)->oldPos(), widget->size()));
        break;
    case QEvent::Resize:
        layer->update(QRect(widget->pos(), static_cast<const QResizeEvent *>(event)->oldSize()));
        break;
    case QEvent::Show:
    case QEvent::Hide:
        break;
    default:
        return;
    }
    layer->update(widget->geometry());
}
