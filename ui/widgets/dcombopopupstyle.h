#pragma once

#include <QString>

class QComboBox;
struct themeColorInfo;

// The look of a drop-down's open list. Without it the list takes the box's text colour on Qt's light
// default base, light grey on near white; this gives it the box's own background, made opaque (the list
// is a window of its own), and the selection colour red (255, 35, 76) with white text on it. The rule is
// set on the list itself: reaching it through the box's sheet, it was lost when the box was themed before
// its window was first shown. The rows are painted by a plain item delegate so that these rules, not the
// box's own colours, draw the highlighted row.
class DComboPopupStyle
{
public:
    static void apply(QComboBox *box, const QString &themeBackground, const QString &themeText);
    // With the page's usual background and text colours (DeviceRightBgColor, TextDefaultColor).
    static void apply(QComboBox *box, const themeColorInfo &colors);
};
