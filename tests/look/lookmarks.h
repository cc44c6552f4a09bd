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
    // put; after each Tab the control that took the focus must be marked around itself. With `shots` (a path
    // without its ending) the first Tabs' pictures are saved beside it.
    static QStringList focusFindings(QWidget *dialog, const QString &shots = QString());

    // The chosen button of a row of checkable ones wears a mark of its own: where the button shows its bare
    // surface when not chosen, enough pixels differ by 3:1 once it is chosen (a caption that only changes its
    // shade does not count). The buttons are restored as they were.
    static QStringList chosenMarkFindings(QWidget *window, const QList<QWidget *> &choices);
};

} // namespace looktest
