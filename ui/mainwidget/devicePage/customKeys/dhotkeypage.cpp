/*
 * Supplies the list of desktop shortcuts and passes it with its title to DOptionListPage; the
 * class adds no behaviour of its own. The texts are only marked for translation here, under the
 * context DHotKeyPage, so the stored strings stay in the source language and the lookup has to
 * happen when they are shown.
 */
#include "ui/mainwidget/devicePage/customKeys/dhotkeypage.h"

#include <QtGlobal>

namespace {
// Code 1 (switch windows) is shown by the tool tips when stored but not offered here.
const QList<DOptionListPage::Option> kOptions = {
    {"radioButton_CloseWindow", QT_TRANSLATE_NOOP("DHotKeyPage", "Close window"), 0, 0, 1, true},
    {"radioButton_ShowDesktop", QT_TRANSLATE_NOOP("DHotKeyPage", "Show desktop"), 2, 0, 0, true},
    {"radioButton_OpenMyComputer", QT_TRANSLATE_NOOP("DHotKeyPage", "My computer"), 3, 1, 0, true},
    {"radioButton_LockingComputer", QT_TRANSLATE_NOOP("DHotKeyPage", "Lock computer"), 4, 1, 1, true},
    {"radioButton_Copy", QT_TRANSLATE_NOOP("DHotKeyPage", "Copy"), 5, 2, 0, true},
    {"radioButton_Cut", QT_TRANSLATE_NOOP("DHotKeyPage", "Cut"), 6, 3, 1, true},
    {"radioButton_Paste", QT_TRANSLATE_NOOP("DHotKeyPage", "Paste"), 7, 2, 1, true},
    {"radioButton_Find", QT_TRANSLATE_NOOP("DHotKeyPage", "Find"), 8, 3, 0, true},
    {"radioButton_CreateNew", QT_TRANSLATE_NOOP("DHotKeyPage", "New"), 9, 4, 0, true},
    {"radioButton_Print", QT_TRANSLATE_NOOP("DHotKeyPage", "Print"), 10, 5, 0, true},
    {"radioButton_Save", QT_TRANSLATE_NOOP("DHotKeyPage", "Save"), 11, 4, 1, true},
};
} // namespace

// kOptions is an object at file level, so a page must not be built during the static
// initialisation of another file, when the list may still be unconstructed.
DHotKeyPage::DHotKeyPage(QWidget *parent)
    : DOptionListPage(9, {"DHotKeyPage", "frame_288", "label", QT_TRANSLATE_NOOP("DHotKeyPage", "Shortcuts")},
                      kOptions, parent)
{
}
