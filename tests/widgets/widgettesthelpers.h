#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QWidget>

namespace tovrel::test {

// Colours equal within `tolerance` per channel, alpha included; antialiasing and premultiplied pixels
// round by a step or two.
inline bool sameColour(const QColor &a, const QColor &b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

// How many pixels of `area` have the colour, within the tolerance.
inline int countColour(const QImage &image, const QRect &area, const QColor &colour, int tolerance)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (sameColour(image.pixelColor(x, y), colour, tolerance))
                ++count;
    return count;
}

// The pointer entering or leaving, as the window system reports it.
inline void sendPointer(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace tovrel::test
