#pragma once

#include "tovrellight.h"

#include <QByteArray>
#include <QColor>

// The music mode's bars, as the lighting engine sees them. While the key effect is Musical Rhythm (100)
// the engine hands each key tick to the feed, which draws its bars into the key cells and the key
// preview colours; the receiver's light-state report takes the bar bytes from it. The engine keeps no
// ownership of the feed.
class lightRhythmFeed
{
public:
    virtual ~lightRhythmFeed() = default;
    // The bar layout for the keyboard in use.
    virtual void setupRhythmBars(int keyCount, int barCount, double lowHz, double highHz) = 0;
    // Music mode on or off (capture and analysis follow it). On sets the bar colours up again: full colour
    // or colour 1 for every bar.
    virtual void setRhythmMode(bool on, bool fullColour, const QColor &colour1) = 0;
    // Colour 2 of the configuration: what a key without bar shows (black: nothing).
    virtual void setBottomColour(const QColor &colour2) = 0;
    // The 132 key colours of the bars as set up (row-major, alpha 255).
    virtual void rhythmColours(QColor *colours) const = 0;
    // One key tick: 6 x 22 cells row-major and the 132 key preview colours, brightness not yet applied.
    virtual void renderRhythmFrame(lightCellInfo *cells, QColor *preview) = 0;
    // Bytes 5 ... 26 of the light-state report: 11 bar levels then 11 bar intensities.
    virtual QByteArray rhythmStateBytes() const = 0;
};
