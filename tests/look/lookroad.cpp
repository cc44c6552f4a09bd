/*
 * Walks the running program to each of its screens by simulated clicks and back again. views()
 * pairs every screen with a function that opens it and, where needed, one that leaves it and one
 * that tells whether the keyboard has it; the caller asks the last, opens, looks, then leaves with
 * the window it was given. A null window means the screen was not reached. Windows are found by
 * class name among the top-level widgets, waits are bounded, and settle() lets layouts and queued
 * calls finish between steps. The views share one running program, so what one leaves open or
 * stored is met by the next.
 */
#include "lookroad.h"

#include "app/ddatamanager.h"
#include "tovrelxml.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/dkeywithtextpage.h"
#include "ui/mainwidget/devicePage/dattachedkeyboards.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/custombutton.h"
#include "wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <algorithm>

namespace looktest {

namespace {
constexpr int kOpenMs = 10000;
constexpr int kKeyA = 4;

// The function buttons of the key-assignment page, by the id the page gives each.
const struct
{
    // Handed to DCustomKeysPage::functionButton() to find the button, so it must match the page's
    // own id.
    int id;
    const char *name;
} kKeyFunctions[] = {
    {0, "default"},  {1, "macro"},       {2, "remap"},           {3, "mouse"},       {4, "text"},
    {5, "disable"},  {6, "multimedia"},  {7, "combination"},     {8, "launch app"},  {9, "shortcuts"},
    {10, "profile"}, {19, "key config"}, {20, "keyboard light"}, {30, "side light"}, {40, "senior keys"},
    {45, "game pad"}};

QWidget *openSnapTapEditor(LookRoad &road)
{
    QWidget *editor = road.openLoadedEditor("toolButton_SnapTap", "DSnapTapPage");
    if (!editor)
        return nullptr;
    // The list of pairs, their modes and the (?) that explains the modes show once there is a pair: the
    // first look makes one, and the store keeps it for the looks after.
    auto *explain = editor->findChild<QWidget *>(QStringLiteral("toolButton_ExplainInfo"));
    // With a pair already stored the explanation button shows at once and no further pair is made.
    if (explain && !explain->isVisible() && LookRoad::clickChild(editor, "pushButton_NewCreate"))
        tovrel::test::waitUntil([explain] { return explain->isVisible(); }, kOpenMs);
    LookRoad::settle();
    return editor;
}

void closeEditor(LookRoad &road, QWidget *editor)
{
    road.closeDialog(editor);
}

void hidePopups(LookRoad &, QWidget *)
{
    // Balloons are windows of their own, so they are sought among all top-level widgets and the
    // window passed in is not needed.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->inherits("ArrowWidget"))
            widget->hide();
    }
    LookRoad::settle();
}

void closeEditorAndPopups(LookRoad &road, QWidget *editor)
{
    // The balloon goes before the editor whose button opened it.
    hidePopups(road, editor);
    road.closeDialog(editor);
}

QWidget *openProfileMenu(LookRoad &road)
{
    QWidget *window = road.showTab("toolButton_CustomKey");
    // The main window is returned only to say that the click worked; the menu itself reaches the
    // looker through the pop-up watch.
    return LookRoad::clickChild(window, "pushButton_ProfileOperate") ? window : nullptr;
}

// The question opens modal to the window and the click returns with it open; the pop-up watch answers it
// once looked at.
QWidget *askResetQuestion(LookRoad &road)
{
    // This view has no leave function, so a LookPopups must be alive while it opens: its queued
    // look runs inside settle() and answers the question. Without it the question would stay open
    // over the next views.
    QWidget *window = road.showTab("toolButton_CustomKey");
    auto *reset = window->findChild<QAbstractButton *>(QStringLiteral("pushButton_Reset"));
    if (!reset || !reset->isVisible() || !reset->isEnabled())
        return nullptr;
    reset->click();
    LookRoad::settle();
    return window;
}

QWidget *openMacroEditor(LookRoad &road)
{
    return road.openEditor("toolButton_MacroDialog", "DMacroPage");
}

// The editor when what the view shows in it came; otherwise it is closed, so that the views after this one
// see the window as they expect.
QWidget *keptOpenIf(LookRoad &road, QWidget *editor, bool shown)
{
    if (shown)
        return editor;
    road.closeDialog(editor);
    return nullptr;
}

// A macro in the store, so that the editor has a row to show.
bool storeHasAMacro()
{
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getMacroXmlPath(path, sizeof path);
    std::vector<macroNodeInfo> macros;
    // A list that cannot be read and an empty one are treated alike: both lead to a new macro.
    if (CTovrelXML_SelectMacroAllNodes(path, &macros) && !macros.empty())
        return true;
    return CTovrelXML_CreateMacroXmlParentNode(path, "1", "Macro1");
}

// The editor lists the stored macros as it opens: the row's button is clicked once it shows.
QWidget *openMacroRowMenu(LookRoad &road)
{
    if (!storeHasAMacro())
        return nullptr;
    QWidget *editor = openMacroEditor(road);
    if (!editor)
        return nullptr;
    QWidget *button = nullptr;
    // Polled until a row's button can be clicked. It walks all buttons of that name because
    // clickChild() tries only the first it finds, which may be hidden. The result is kept in
    // `button` for the click that follows the wait.
    const auto rowButtonShown = [editor, &button] {
        for (QWidget *candidate :
             editor->findChildren<QWidget *>(QStringLiteral("pushButton_MacroOperate"))) {
            if (candidate->isVisible() && candidate->isEnabled())
                button = candidate;
        }
        return button != nullptr;
    };
    // The wait and the click run while the arguments are evaluated, so keptOpenIf() gets their
    // outcome; `&&` skips the click when no button came.
    return keptOpenIf(road, editor,
                      tovrel::test::waitUntil(rowButtonShown, kOpenMs) && LookRoad::click(button));
}

// Inserting with no place chosen answers with a toast.
QWidget *showMacroToast(LookRoad &road)
{
    QWidget *editor = openMacroEditor(road);
    return editor ? keptOpenIf(road, editor, LookRoad::clickChild(editor, "pushButton_InsertMacro"))
                  : nullptr;
}

// A Chinese text pasted into the Text box, more than a key holds: the notice under the box, and the toast OK
// answers with.
QWidget *showTextTooLong(LookRoad &road)
{
    QWidget *window = road.showKeyFunction(DCustomKeysPage::FunctionText);
    auto *keys = window ? window->findChild<DCustomKeysPage *>() : nullptr;
    auto *page =
        keys ? qobject_cast<DKeyWithTextPage *>(keys->subPage(DCustomKeysPage::FunctionText)) : nullptr;
    // The viewport is clicked, not the text edit, because in a scroll area it is the viewport that
    // receives the mouse.
    if (!page || !LookRoad::click(page->textEdit()->viewport()))
        return nullptr;
    // Six characters repeated 334 times give 2004. Whatever the clipboard held before is replaced.
    QApplication::clipboard()->setText(QString::fromUtf8("键盘上的文字").repeated(334));
    QTest::keyClick(page->textEdit(), Qt::Key_V, Qt::ControlModifier);
    LookRoad::settle();
    // OK is clicked only once the notice proves that the text was found too long, so that an
    // accepted text is not confirmed by mistake.
    if (!page->tooLongLabel()->isVisible())
        return nullptr;
    return LookRoad::clickChild(page, "pushButton_OK") ? window : nullptr;
}

// The toast OK answered with is clicked away once looked at, as the user does: a toast keeps its messages
// while a dialog covers the window and would otherwise lie over the views looked at after it.
void dismissToasts(LookRoad &, QWidget *window)
{
    // Toasts are looked up below the window they belong to, unlike the balloons, which
    // hidePopups() seeks among the top-level widgets.
    for (CbNotice *toast : window->findChildren<CbNotice *>()) {
        if (toast->isVisible())
            LookRoad::click(toast);
    }
    LookRoad::settle();
}

QWidget *openSettingsPage(LookRoad &road, const char *pageButton)
{
    QWidget *settings = road.openSettings();
    if (!settings || !LookRoad::clickChild(settings, pageButton))
        return nullptr;
    LookRoad::settle();
    return settings;
}

QWidget *openFirmwareDialog(LookRoad &road)
{
    QWidget *settings = openSettingsPage(road, "pushButton_SoftwareUpgrade");
    if (!settings || !LookRoad::clickChild(settings, "pushButton_UpgradeCheck"))
        return nullptr;
    QWidget *dialog = nullptr;
    // Each poll assigns `dialog` anew, so after a timeout it is null and the wait's own result
    // need not be checked. The other waits for a window in this code work the same way.
    tovrel::test::waitUntil([&] { return (dialog = LookRoad::shownWindow("DUpdateFirmwareDia")) != nullptr; },
                            kOpenMs);
    LookRoad::settle();
    return dialog;
}

void closeFirmwareDialog(LookRoad &road, QWidget *dialog)
{
    // Two windows are open here: the firmware dialog and the settings dialog it was reached from.
    // The view hands over only the first, so the second is looked up again; closeDialog() accepts
    // null if it is already gone.
    road.closeDialog(dialog);
    road.closeDialog(LookRoad::shownWindow("DSettingsDia"));
}

QWidget *openAppUpdateDialog(LookRoad &road)
{
    // The slot the update check calls when the server offers a newer program.
    QMetaObject::invokeMethod(road.window(), "onOfferAppUpdate", Q_ARG(QString, QStringLiteral("1.2.1.0")),
                              Q_ARG(bool, true));
    // The slot is found by name at run time: if its name or argument types change, the code still
    // compiles, nothing opens, and the wait ends with null.
    QWidget *dialog = nullptr;
    tovrel::test::waitUntil(
        [&] { return (dialog = LookRoad::shownWindow("DUpdateAppInfromDia")) != nullptr; }, kOpenMs);
    LookRoad::settle();
    return dialog;
}

QWidget *openTriggerFunction(LookRoad &road, const char *functionButton)
{
    QWidget *window = road.showTab("toolButton_TriggerSetting");
    return LookRoad::clickChild(window, functionButton) ? window : nullptr;
}

QWidget *openLightingEffect(LookRoad &road, const char *effectButton)
{
    QWidget *window = road.showTab("toolButton_LightConfig");
    // A null button means the lighting page as it stands, with whichever effect is in use.
    if (effectButton && !LookRoad::clickChild(window, effectButton))
        return nullptr;
    LookRoad::settle();
    return window;
}
} // namespace

// The window is neither owned nor tracked: it must outlive the road.
LookRoad::LookRoad(DMainWidget *window)
    : m_window(window)
{}

void LookRoad::showOnScreen(const QSize &screen)
{
    m_screen = screen;
    // Qt does not make a window smaller than its minimum size, so the minimum is lowered first,
    // each side by itself: a minimum of 1400x700 on a 1366x768 screen becomes 1366x700. It is not
    // raised again for a larger screen later.
    m_window->setMinimumSize(m_window->minimumSize().boundedTo(screen));
    m_window->setGeometry(QRect(QPoint(0, 0), screen));
    settle();
}

// Does not wait for timers or for answers from a keyboard: what arrives later needs waitUntil().
// It also runs queued calls, so a pop-up watch may look at a pop-up, and answer a message box,
// inside this call.
void LookRoad::settle()
{
    // Layouts and style sheets are applied by posted events; two rounds let nested layouts finish.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void LookRoad::hoverExplanations(QWidget *window)
{
    // All targets are gathered before the first hover, so that widgets which a balloon brings
    // along are not hovered in their turn.
    QList<QWidget *> targets;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (widget->isVisible() && !widget->isWindow() &&
            (name.contains(QLatin1String("Explain")) ||
             name == QLatin1String("toolButton_LightSelectTypeChanged")))
            targets << widget;
    }
    const QList<keyboardButCustom *> keys = window->findChildren<keyboardButCustom *>();
    // One visible key stands for the whole keyboard picture.
    const auto shownKey =
        std::find_if(keys.begin(), keys.end(), [](QWidget *key) { return key->isVisible(); });
    if (shownKey != keys.end())
        targets << *shownKey;
    for (QWidget *target : qAsConst(targets)) {
        // The events are sent straight to the control and the real pointer stays where it is. The
        // settle() between Enter and Leave matters: it runs the pop-up watch's queued look while
        // the balloon is still open; after Leave the balloon may be hidden and would be passed
        // over.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(target, &enter);
        settle();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(target, &leave);
        settle();
    }
}

QWidget *LookRoad::shownWindow(const char *className)
{
    QWidget *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // inherits() compares class names up the whole chain, so subclasses match too and the
        // dialogs' headers are not needed here. The last match wins.
        if (widget->isVisible() && widget->inherits(className))
            found = widget;
    }
    return found;
}

DMainWidget *LookRoad::awaitMainWindow(int boundMs)
{
    DMainWidget *window = nullptr;
    tovrel::test::waitUntil(
        [&] { return (window = qobject_cast<DMainWidget *>(shownWindow("DMainWidget"))) != nullptr; }, boundMs);
    return window;
}

bool LookRoad::click(QWidget *widget)
{
    // Null, hidden and disabled widgets get no click and give false, so callers can pass the
    // result of a search unchecked. True says that the click was sent, not that it had an effect.
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    // The click goes to this widget directly, even if another one lies over its centre.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    settle();
    return true;
}

bool LookRoad::clickChild(QWidget *parent, const char *objectName)
{
    // The search goes through all levels and takes the first child of that name; if that one is
    // hidden the answer is false, even when a later one of the same name is visible.
    return click(parent->findChild<QWidget *>(QLatin1String(objectName)));
}

QWidget *LookRoad::openEditor(const char *tab, const char *className)
{
    // The editors' buttons stand on the key-assignment page, so its tab comes first; if that
    // fails, the button is not visible and the next click gives null.
    showTab("toolButton_CustomKey");
    if (!clickChild(m_window, tab))
        return nullptr;
    QWidget *editor = nullptr;
    tovrel::test::waitUntil([&] { return (editor = shownWindow(className)) != nullptr; }, kOpenMs);
    settle();
    return editor;
}

QWidget *LookRoad::openLoadedEditor(const char *tab, const char *className)
{
    QWidget *editor = openEditor(tab, className);
    if (!editor)
        return nullptr;
    // The visible key panel is the sign that the late load is done. It is matched by class name
    // among all descendants, and the list is fetched anew on each poll because the panel may not
    // exist yet.
    const auto keysShown = [editor] {
        const QList<QWidget *> children = editor->findChildren<QWidget *>();
        return std::any_of(children.begin(), children.end(),
                           [](QWidget *w) { return w->inherits("DAllKeysShowPage") && w->isVisible(); });
    };
    if (!tovrel::test::waitUntil(keysShown, kOpenMs)) {
        // An editor that never loaded is closed here, since the caller gets null and has nothing
        // to close.
        closeDialog(editor);
        return nullptr;
    }
    settle();
    return editor;
}

QWidget *LookRoad::openSettings()
{
    // A dialog left open by an earlier step is used again, so this may be called from any state of
    // the main window.
    if (QWidget *open = shownWindow("DSettingsDia"))
        return open;
    if (!clickChild(m_window, "pushButton_Setting"))
        return nullptr;
    QWidget *settings = nullptr;
    tovrel::test::waitUntil([&] { return (settings = shownWindow("DSettingsDia")) != nullptr; }, kOpenMs);
    // The user acts on the dialog once it is there to see: closed before the window manager has given it the
    // focus, the focus comes to a dialog already gone and the main window is not given it back, not even by
    // a click.
    if (settings)
        tovrel::test::waitUntil([&] { return QApplication::activeWindow() == settings; }, kOpenMs);
    return settings;
}

void LookRoad::closeDialog(QWidget *dialog)
{
    if (!dialog)
        return;
    // The dialog may delete itself as it closes; the guarded pointer then turns null, which ends
    // the wait just as hiding does.
    QPointer<QWidget> open(dialog);
    if (!clickChild(dialog, "pushButton_Close"))
        dialog->close();
    tovrel::test::waitUntil([&] { return !open || !open->isVisible(); }, kOpenMs);
    settle();
}

bool LookRoad::chooseTheme(const QString &name)
{
    QWidget *settings = openSettings();
    auto *themes = settings ? settings->findChild<QComboBox *>(QStringLiteral("comboBox_Theme")) : nullptr;
    if (!themes)
        return false;
    // The list shows its first entry while a theme it does not hold is in use; choosing that entry then
    // changes nothing in the list, so it goes through the handler too.
    const int row = themes->findText(name);
    // A theme missing from the list gives row -1, and the theme shown already gives the current
    // row; setCurrentIndex() would send no change signal for the latter, so both call the handler
    // by name. Any other row is set in the list and its signal does the rest.
    if (row >= 0 && row != themes->currentIndex())
        themes->setCurrentIndex(row);
    else if (!QMetaObject::invokeMethod(settings, "on_comboBox_Theme_currentIndexChanged",
                                        Q_ARG(QString, name)))
        return false;
    closeDialog(settings);
    return true;
}

QStringList LookRoad::listedThemes()
{
    QWidget *settings = openSettings();
    auto *themes = settings ? settings->findChild<QComboBox *>(QStringLiteral("comboBox_Theme")) : nullptr;
    QStringList names;
    // Without the list the loop does not run and the result is empty.
    for (int row = 0; themes && row < themes->count(); ++row)
        names << themes->itemText(row);
    closeDialog(settings);
    return names;
}

bool LookRoad::chooseLanguage(int index)
{
    QWidget *settings = openSettings();
    auto *languages =
        settings ? settings->findChild<QComboBox *>(QStringLiteral("comboBox_Language")) : nullptr;
    if (!languages || index >= languages->count())
        return false;
    // `index` is a row of the dialog's list. Choosing the row already current changes nothing and
    // still counts as success.
    languages->setCurrentIndex(index);
    closeDialog(settings);
    return true;
}

QWidget *LookRoad::showTab(const char *tabName)
{
    // The click's result is dropped and the main window returned regardless: a caller notices a
    // failed switch only when its next click finds nothing visible.
    clickChild(m_window, tabName);
    return m_window;
}

QWidget *LookRoad::showKeyFunction(int functionId)
{
    showTab("toolButton_CustomKey");
    // A function is assigned to a key, so the key is clicked before the function button. value()
    // gives null for a key the map does not hold, and click() turns that into a failure.
    keyboardButCustom *key = DDataManager::instance()->getDecKeyButtonMap().value(kKeyA);
    if (!click(key))
        return nullptr;
    auto *page = m_window->findChild<DCustomKeysPage *>();
    if (!page || !click(page->functionButton(functionId)))
        return nullptr;
    return m_window;
}

bool LookRoad::useKeyboard(const QString &devicePath)
{
    for (DDeviceListItem *row : m_window->findChildren<DDeviceListItem *>()) {
        // Only a visible row can be clicked. If none matches, the wait below still decides: true
        // at once when this keyboard is already in use, otherwise false after the full 30 seconds
        // (three times kOpenMs).
        if (DAttachedKeyboards::pathOf(row->getHidInfo()) == devicePath && row->isVisible()) {
            QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
            break;
        }
    }
    const bool inUse = tovrel::test::waitUntil(
        [&] {
            // The path alone is not enough: the page may already name the new keyboard while it is
            // still opening it.
            return m_window->devicePage()->currentHidPath() == devicePath &&
                   !m_window->devicePage()->isOpeningKeyboard();
        },
        kOpenMs * 3);
    settle();
    return inUse;
}

bool LookRoad::offersKeyFunction(int functionId) const
{
    auto *page = m_window->findChild<DCustomKeysPage *>();
    // isHidden() and not isVisible(): it asks whether the button itself was hidden, so the answer
    // holds while another tab covers the page.
    return page && page->functionButton(functionId) && !page->functionButton(functionId)->isHidden();
}

QList<LookRoad::View> LookRoad::views()
{
    QList<View> all;
    // The names also serve as parts of picture file names, so spaces become hyphens: "key config"
    // gives "keys-key-config". The id is copied into the lambdas, which outlive the loop.
    for (const auto &function : kKeyFunctions) {
        const int id = function.id;
        all.append({QStringLiteral("keys-%1")
                        .arg(QLatin1String(function.name))
                        .replace(QLatin1Char(' '), QLatin1Char('-')),
                    [id](LookRoad &road) { return road.showKeyFunction(id); }, nullptr,
                    [id](LookRoad &road) { return road.offersKeyFunction(id); }});
    }
    all.append({QStringLiteral("keys-text-too-long"), showTextTooLong, dismissToasts,
                [](LookRoad &road) { return road.offersKeyFunction(DCustomKeysPage::FunctionText); }});
    // Pages of the main window need no leave function: the next view clicks the tab it needs
    // itself.
    all.append({QStringLiteral("lighting"), [](LookRoad &road) { return openLightingEffect(road, nullptr); },
                nullptr});
    all.append({QStringLiteral("lighting-custom"),
                [](LookRoad &road) { return openLightingEffect(road, "toolButton_CustomLed"); }, nullptr});
    all.append({QStringLiteral("performance"),
                [](LookRoad &road) { return road.showTab("toolButton_Performance"); }, nullptr});
    // Skipping 11 characters drops "toolButton_", so "toolButton_DeadZone" gives
    // "trigger-deadzone"; "pushButton_" in the settings loop below is just as long. The lambdas
    // keep the bare pointer, which is sound because string literals live as long as the program.
    for (const char *function : {"toolButton_Travel", "toolButton_Axial", "toolButton_Calibration",
                                 "toolButton_Rate", "toolButton_DeadZone"})
        all.append({QStringLiteral("trigger-%1").arg(QString::fromLatin1(function + 11).toLower()),
                    [function](LookRoad &road) { return openTriggerFunction(road, function); }, nullptr});
    all.append({QStringLiteral("macro-editor"), openMacroEditor, closeEditor});
    all.append(
        {QStringLiteral("advanced-keys-editor"),
         [](LookRoad &road) { return road.openLoadedEditor("toolButton_SeniorKey", "DSeniorKeysPage"); },
         closeEditor});
    all.append({QStringLiteral("snaptap-editor"), openSnapTapEditor, closeEditor});
    // The help page exists in editions with a help site only; this edition has none.
    for (const char *page : {"pushButton_General", "pushButton_SoftwareUpgrade", "pushButton_About"})
        all.append({QStringLiteral("settings-%1").arg(QString::fromLatin1(page + 11).toLower()),
                    [page](LookRoad &road) { return openSettingsPage(road, page); }, closeEditor});
    all.append({QStringLiteral("firmware-dialog"), openFirmwareDialog, closeFirmwareDialog});
    all.append({QStringLiteral("app-update-dialog"), openAppUpdateDialog, closeEditor});
    // The null before `true` is the `offered` test, meaning always offered; `true` marks a view
    // whose pop-ups are looked at instead of its window.
    all.append({QStringLiteral("profile-menu"), openProfileMenu, hidePopups, nullptr, true});
    all.append({QStringLiteral("reset-question"), askResetQuestion, nullptr, nullptr, true});
    all.append({QStringLiteral("macro-row-menu"), openMacroRowMenu, closeEditorAndPopups, nullptr, true});
    all.append({QStringLiteral("macro-toast"), showMacroToast, closeEditor, nullptr, true});
    return all;
}

} // namespace looktest
