#pragma once

#include <QWidget>

// The light preview hands new colours to most keys and side-light segments of the picture at once.
// Marking each one's area on the layer that holds them, not on the widget itself, leaves the window
// one dirty widget per frame whose region is painted in one pass, instead of a hundred dirty widgets
// each checked against all its siblings first. A hidden widget has nothing to repaint.
inline void repaintInLayer(QWidget *widget)
{
    if (!widget->isVisible())
        return;
    if (QWidget *layer = widget->parentWidget())
        layer->update(widget->geometry());
    else
        widget->update();
}
