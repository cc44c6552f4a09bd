#pragma once

#include <QColor>
#include <QString>

// The one way a theme colour text ("r,g,b", or "r,g,b,a" while a background image is in use) becomes a
// colour: a QColor for painting, or a colour term for a style sheet. Qt's style sheets take three numbers
// only in rgb() and four only in rgba(); anything else is refused with a warning at every start.
class DThemeColor
{
public:
    // Red, green and blue of the text at the given alpha; missing or unreadable numbers read as 0.
    static QColor color(const QString &text, int alpha = 255);
    // The text as a style-sheet colour term: rgb() for three numbers, rgba() when the text carries an alpha.
    static QString css(const QString &text);
    // Red, green and blue of the text as an rgba() term of the given alpha (0 to 255).
    static QString css(const QString &text, int alpha);
    // The colour with its alpha dropped: for surfaces that must cover what lies behind them.
    static QString opaqueCss(const QString &text);

    // A fixed text colour (a warning red) moved in lightness, hue and saturation kept, just far enough to
    // read on the background at the contrast ratio given (WCAG); unchanged when it reads already.
    static QColor readableOn(const QColor &text, const QColor &background, double ratio = 3.1);
    // A warning is the one line that must be read: it reads as small print does, not just as a mark.
    static constexpr double warningContrast = 4.6;
    // The WCAG contrast ratio of two colours, 1 to 21.
    static double contrast(const QColor &a, const QColor &b);
};
