#pragma once

#include <QColor>
#include <QString>

struct themeColorInfo;

// The theme's colours and font of the trigger values a key shows on the trigger page.
struct keyTriggerTheme
{
    QColor travelValue{255, 143, 31};         // the actuation travel and the switch name
    QColor press{255, 0, 0};                  // the rapid-trigger press value
    QColor release{0, 255, 0};                // the rapid-trigger release value
    QColor pressAndRelease{255, 0, 0};        // one rapid-trigger value for press and release
    QColor pressAndReleaseBackground{65, 65, 65}; // the strip behind the values
    QString fontFamily = QStringLiteral("Microsoft YaHei");

    // The theme's trigger colours and font; a theme without trigger colours (none read yet) leaves the
    // defaults above rather than black.
    static keyTriggerTheme fromTheme(const themeColorInfo &c);
};
