#include "ui/mainwidget/devicePage/customKeys/dhotkeypage.h"

#include <QtGlobal>

namespace {
// Code 1 (switch windows) is shown by the tool tips when stored but not offered here.
#define SHORTCUT(name, caption, code, row, column) {name, QT_TRANSLATE_NOOP("DHotKeyPage", caption), code, row, column, true}
const QList<DOptionListPage::Option> kOptions = {
    SHORTCUT("radioButton_CloseWindow", "Close window", 0, 0, 1),
    SHORTCUT("radioButton_ShowDesktop", "Show desktop", 2, 0, 0),
    SHORTCUT("radioButton_OpenMyComputer", "My computer", 3, 1, 0),
    SHORTCUT("radioButton_LockingComputer", "Lock computer", 4, 1, 1),
    SHORTCUT("radioButton_Copy", "Copy", 5, 2, 0),
    SHORTCUT("radioButton_Cut", "Cut", 6, 3, 1),
    SHORTCUT("radioButton_Paste", "Paste", 7, 2, 1),
    SHORTCUT("radioButton_Find", "Find", 8, 3, 0),
    SHORTCUT("radioButton_CreateNew", "New", 9, 4, 0),
    SHORTCUT("radioButton_Print", "Print", 10, 5, 0),
    SHORTCUT("radioButton_Save", "Save", 11, 4, 1),
};
#undef SHORTCUT
} // namespace

DHotKeyPage::DHotKeyPage(QWidget *parent)
    : DOptionListPage(9, {"DHotKeyPage", "frame_288", "label", QT_TRANSLATE_NOOP("DHotKeyPage", "Shortcuts")},
                      kOptions, parent)
{
}
