#pragma once

#include "lookroad.h"

#include <QList>
#include <QStringList>

class QWidget;

namespace looktest {

// The icons a user meets everywhere: the views of the look road and the sub-views that show icons of their
// own (the lighting page's Snake and side-light views, a rename in progress, the advanced keys' rows), each
// icon button measured on the pixels its window shows.
class LookIcons
{
public:
    // The views only the icon measure visits, on top of LookRoad::views(), as the user reaches them.
    static QList<LookRoad::View> subViews();

    // Every view and sub-view in turn, and every pop-up they open (explanations, menus, questions): what
    // iconFindings finds on each, named after the view.
    static QStringList everyViewFindings(LookRoad &road);

    // Every icon button the window shows: an enabled one at 3:1 or more against what lies around it, a
    // disabled one seen and plainly dimmer than enabled.
    static QStringList iconFindings(QWidget *window);

    // The title bar's logo whole, not shrunk to an icon's speck.
    static QStringList logoFindings(QWidget *mainWindow);

    // Puts the pointer where it rests on nothing that answers it: a button under it would wear its hover
    // ring, which is not its icon.
    static void restPointer(QWidget *window);
};

} // namespace looktest
