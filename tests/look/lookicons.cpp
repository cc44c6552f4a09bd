#include "lookicons.h"

#include "iconcontrast.h"
#include "lookpopups.h"
#include "renderedcolours.h"
#include "ui/mainwidget/dmainwidget.h"
#include "wait.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace looktest {

namespace {
constexpr int kOpenMs = 10000;
// Two advanced keys: one row selected, one not.
constexpr int kAdvancedKeyRows = 2;

QWidget *firstShown(QWidget *root, const char *className)
{
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (widget->inherits(className) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

int shownCount(QWidget *root, const char *className)
{
    int count = 0;
    for (QWidget *widget : root->findChildren<QWidget *>())
        count += widget->inherits(className) && widget->isVisible();
    return count;
}

QWidget *lightingView(LookRoad &road, const char *button)
{
    QWidget *window = road.showTab("toolButton_LightConfig");
    if (button && !LookRoad::clickChild(window, button))
        return nullptr;
    LookRoad::settle();
    return window;
}

void backToKeyLights(LookRoad &, QWidget *window)
{
    LookRoad::clickChild(window, "toolButton_LightSelectTypeChanged");
}

// A rename in progress shows its field and its tick and cross; the cross ends every one that is open.
void cancelRenames(LookRoad &, QWidget *window)
{
    for (QWidget *page : window->findChildren<QWidget *>(QStringLiteral("page_ModifyName"))) {
        if (page->isVisible())
            LookRoad::clickChild(page, "pushButton_Cancel");
    }
}

QWidget *renameFirstRow(QWidget *window, const char *rowClass)
{
    QWidget *row = nullptr;
    if (!tovrel::test::waitUntil([&] { return (row = firstShown(window, rowClass)) != nullptr; }, kOpenMs))
        return nullptr;
    QTest::mouseDClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
    LookRoad::settle();
    return window;
}

QWidget *renameScheme(LookRoad &road)
{
    QWidget *window = lightingView(road, "toolButton_CustomLed");
    return window ? renameFirstRow(window, "DCustomLightListItem") : nullptr;
}

// The profile menu's "Modify Name", as the user picks it.
QWidget *renameProfile(LookRoad &road)
{
    QWidget *window = road.showTab("toolButton_CustomKey");
    if (!LookRoad::clickChild(window, "pushButton_ProfileOperate"))
        return nullptr;
    QWidget *item = nullptr;
    const auto menuShown = [&item] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *label =
                top->isVisible() ? top->findChild<QWidget *>(QStringLiteral("label_ModifyNanme")) : nullptr;
            if (label && label->isVisible())
                item = label;
        }
        return item != nullptr;
    };
    if (!tovrel::test::waitUntil(menuShown, kOpenMs) || !LookRoad::click(item))
        return nullptr;
    return window;
}

QWidget *renameMacro(LookRoad &road)
{
    QWidget *editor = road.openEditor("toolButton_MacroDialog", "DMacroPage");
    if (!editor)
        return nullptr;
    // The editor lists the stored macros a moment after it opens; an empty store gets one.
    if (!tovrel::test::waitUntil([editor] { return firstShown(editor, "DMacroListItem") != nullptr; },
                                 kOpenMs / 5))
        LookRoad::clickChild(editor, "pushButton_Add");
    if (renameFirstRow(editor, "DMacroListItem"))
        return editor;
    road.closeDialog(editor);
    return nullptr;
}

void closeEditor(LookRoad &road, QWidget *editor)
{
    cancelRenames(road, editor);
    road.closeDialog(editor);
}

// The advanced keys' editor with two keys in its list, the last one made selected. The editor lists its
// stored keys a moment after it shows, and a list laid out anew shows its rows once the posted events are
// out: each count is awaited.
QWidget *advancedKeyRows(LookRoad &road)
{
    QWidget *editor = road.openLoadedEditor("toolButton_SeniorKey", "DSeniorKeysPage");
    if (!editor)
        return nullptr;
    for (int made = shownCount(editor, "DSeniorKeyEventListItem"); made < kAdvancedKeyRows; ++made) {
        if (!LookRoad::clickChild(editor, "pushButton_NewCreate") ||
            !tovrel::test::waitUntil(
                [editor, made] { return shownCount(editor, "DSeniorKeyEventListItem") > made; }, kOpenMs))
            break;
    }
    if (shownCount(editor, "DSeniorKeyEventListItem") >= kAdvancedKeyRows)
        return editor;
    road.closeDialog(editor);
    return nullptr;
}

// The keys made for the look go again, so that the views after it find the store as it was.
void deleteAdvancedKeys(LookRoad &road, QWidget *editor)
{
    for (int left = shownCount(editor, "DSeniorKeyEventListItem"); left > 0; --left) {
        QWidget *row = firstShown(editor, "DSeniorKeyEventListItem");
        if (!row || !LookRoad::clickChild(row, "pushButton_DeleteEvent") ||
            !tovrel::test::waitUntil(
                [editor, left] { return shownCount(editor, "DSeniorKeyEventListItem") < left; }, kOpenMs))
            break;
    }
    road.closeDialog(editor);
}

} // namespace

QList<LookRoad::View> LookIcons::subViews()
{
    return {
        {QStringLiteral("lighting-snake"),
         [](LookRoad &road) { return lightingView(road, "toolButton_Snack"); }, nullptr},
        {QStringLiteral("lighting-side"),
         [](LookRoad &road) { return lightingView(road, "toolButton_LightSelectTypeChanged"); },
         backToKeyLights},
        {QStringLiteral("lighting-scheme-rename"), renameScheme, cancelRenames},
        {QStringLiteral("profile-rename"), renameProfile, cancelRenames},
        {QStringLiteral("macro-rename"), renameMacro, closeEditor},
        {QStringLiteral("advanced-keys-rows"), advancedKeyRows, deleteAdvancedKeys},
    };
}

QStringList LookIcons::everyViewFindings(LookRoad &road)
{
    QStringList findings;
    QString viewName;
    LookPopups popups([&](QWidget *popup) {
        const QString name =
            viewName + QLatin1Char('/') + QString::fromLatin1(popup->metaObject()->className());
        for (const QString &finding : iconFindings(popup))
            findings << name + QStringLiteral(": ") + finding;
    });
    for (const LookRoad::View &view : LookRoad::views() + subViews()) {
        if (view.offered && !view.offered(road))
            continue;
        viewName = view.name;
        QWidget *shown = view.open(road);
        if (!shown) {
            findings << view.name + QStringLiteral(": cannot be opened");
            continue;
        }
        if (!view.popupsOnly) {
            restPointer(shown);
            for (const QString &finding : iconFindings(shown))
                findings << view.name + QStringLiteral(": ") + finding;
            LookRoad::hoverExplanations(shown);
        }
        if (view.leave)
            view.leave(road, shown);
    }
    return findings;
}

QStringList LookIcons::iconFindings(QWidget *window)
{
    // A toast is a line of text; it has no icons.
    if (window->inherits("CbNotice"))
        return {};
    return tovrel::test::iconFindings(window);
}

QStringList LookIcons::logoFindings(QWidget *mainWindow)
{
    return tovrel::test::logoFindings(mainWindow);
}

void LookIcons::restPointer(QWidget *window)
{
    QTest::mouseMove(window, QPoint(window->width() / 2, 2));
    QCoreApplication::processEvents();
}

} // namespace looktest
