/*
 * Supplies the table of mouse functions, and DOptionListPage builds the buttons from it, loads the
 * key's record and stores the clicked option's code.
 */
#include "ui/mainwidget/devicePage/customKeys/dmousekeypage.h"

#include <QtGlobal>

namespace {
// The sniper key is shown when a key holds it, but never offered.
const QList<DOptionListPage::Option> kOptions = {
    {"radioButton_mouseLeft", QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Left"), 0, 0, 0, true},
    {"radioButton_mouseCenter", QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Center"), 1, 0, 1, true},
    {"radioButton_mouseRight", QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Right"), 2, 1, 0, true},
    {"radioButton_SniperKey", QT_TRANSLATE_NOOP("DMouseKeyPage", "Sniper Key"), 7, 1, 1, false},
    {"radioButton_Backward", QT_TRANSLATE_NOOP("DMouseKeyPage", "Backward"), 6, 2, 0, true},
    {"radioButton_Forward", QT_TRANSLATE_NOOP("DMouseKeyPage", "Forward"), 5, 2, 1, true},
    {"radioButton_mouseScrollDown", QT_TRANSLATE_NOOP("DMouseKeyPage", "Scroll Down"), 4, 3, 0, true},
    {"radioButton_mouseScrollUp", QT_TRANSLATE_NOOP("DMouseKeyPage", "Scroll Up"), 3, 3, 1, true},
};
} // namespace

// 4 is the function type. The page name doubles as translation context, so it must equal the one
// in the QT_TRANSLATE_NOOP entries, or the captions stay untranslated.
DMouseKeyPage::DMouseKeyPage(QWidget *parent)
    : DOptionListPage(4, {"DMouseKeyPage", "frame_9", "label_7", QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Key")},
                      kOptions, parent)
{
}
