#pragma once

#include <QRect>
#include <QStringList>

class QImage;
class QWidget;

namespace looktest {

// Marks that tell a state without words: the focus after a Tab, the chosen one of a row of choices. A mark
// is seen when, between the picture without it and the picture with it, enough pixels change by 3:1 (a
// change of a text's shade alone is a few pixels of the glyphs and does not count where the text is left
// out of the comparison).
class LookMarks
{
public:
    // Pixels of `area` that differ by 3:1 or more between the two pictures.
    static int changedPixels(const QImage &without, const QImage &with, const QRect &area);

    // Tabs through the dialog (which must be shown) until the focus comes back to where it started or stays
    // put; after each Tab, once the program's ring has settled on the control that took the focus, that
    // control must be marked around itself. With `shots` (a path without its ending) the first Tabs'
    // pictures are saved beside it.
    static QStringList focusFindings(QWidget *dialog, const QString &shots = QString());

    // The chosen button of a row of checkable ones wears a mark of its own: where the button shows its bare
    // surface when not chosen, enough pixels differ by 3:1 once it is chosen (a caption that only changes its
    // shade does not count). The buttons are restored as they were.
    static QStringList chosenMarkFindings(QWidget *window, const QList<QWidget *> &choices);

    // After the mouse alone was used, no control wears the focus ring, wherever the focus went.
    static QStringList mouseOnlyFindings();

    // Clicks the first chosen choice the view shows (the state stays as it was), as a user does: the control
    // takes the focus, which the next page or sub-page shown by a click then takes away.
    static void clickChosenChoice(QWidget *view);
};

} // namespace looktest
