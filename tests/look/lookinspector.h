#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace looktest {

// One thing a user would see wrong on a window.
struct Finding
{
    QString kind;   // "text cut", "scrolls sideways", "outside window", "cut by parent", "overlap", "contrast",
                    // "elided", "font", "small text", "untranslated", "off screen"
    QString widget; // the widget's object path inside its window
    QString detail;
    // For a contrast finding: the colours measured (0xRRGGBB).
    unsigned textColour = 0;
    unsigned backgroundColour = 0;

    QString describe() const { return kind + QStringLiteral(": ") + widget + QStringLiteral(" ") + detail; }
};

enum Check {
    TextFit = 1,   // every visible text fits its widget (or is elided with the whole text as tool tip), in the font it
                   // names, and no content needs a sideways scroll bar
    Placement = 2, // no widget reaches outside its window or its parent, no two laid-out widgets overlap
    Contrast = 4,  // text and the colour behind it, measured on the grabbed pixels, differ by 3:1 or more; the
                   // small texts a key face paints, by 4.5:1 and at figures 8 pixels high
};

// Looks at a shown window as the user sees it now: the geometry of its visible widgets and, for the
// contrast, the pixels of the window grabbed once.
QList<Finding> inspectWindow(QWidget *window, int checks);

// The widget's object path inside its window, as findings name it.
QString widgetPath(const QWidget *widget, const QWidget *window);

// The WCAG contrast ratio of two colours (1 to 21).
double contrastRatio(unsigned rgbA, unsigned rgbB);

} // namespace looktest
