/*
 * Runs the macro editor dialog as a view of the macro store. setXmlPath loads the macros into
 * rows, a click on a row leads to showMacro, and that reads the macro's events and builds their
 * rows. Adding, deleting and clearing write to the store first and change the display only on
 * success; a failed write goes to reportStoreFailure, which reloads what the store holds.
 * m_currentMacroIndex and m_currentMacroName identify the macro that is shown, and m_isRecording
 * blocks switching, adding, deleting and clearing. The close button and reject share one shutdown
 * path.
 */
#include "dmacropage.h"

#include "app/ddatamanager.h"
#include "dcatchkeyandmouseitem.h"
#include "dmacrobindings.h"
#include "dmacrolistitem.h"
#include "dmacropageform.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/descapecloses.h"
#include "ui/widgets/dfiledialogs.h"
#include "ui/widgets/dwindowheading.h"
#include "ui/widgets/elidingradiobutton.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFrame>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <cstring>

DMacroPage::DMacroPage(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<DMacroPageForm>()), m_clock(std::make_unique<QElapsedTimer>())
{
    m_clock->start();
    // Creates the widgets behind ui, so it must come before the first use of any of them.
    ui->setupUi(this);
    translateTexts();
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    // close() also gets the dialog deleted, so it has to be created with new, and a pointer to it
    // must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    DEscapeCloses::install(this, ui->pushButton_Close);
    setFixedSize(1050, 750);
    ui->radioButton_Delay->hide();
    m_fileDialogDir = DFileDialogs::startFolder();
    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(24);
    // Besides emptying the lists, these two calls set m_macroListLayout and m_eventLayout, which
    // are null until now and which row insertion relies on.
    clearMacroListRows();
    clearEventListRows();
    initButtonGroups();
    // The validator stops letters and values above maxDelay while typing, but an empty field is
    // still possible, so readers of these fields have to expect empty text.
    for (QLineEdit *edit : {ui->lineEdit_EnterDelayNum, ui->lineEdit_DelayNum, ui->lineEdit_DefaultDelayNum})
        edit->setValidator(new QIntValidator(0, DMacroEvent::maxDelay, edit));
    ui->radioButton_RecordDelay->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
    ui->frame_Record->setCursor(Qt::PointingHandCursor);
    for (QObject *watched : {static_cast<QObject *>(ui->frame_Record), static_cast<QObject *>(ui->lineEdit_EnterKey),
                             static_cast<QObject *>(ui->lineEdit_PressKey)})
        watched->installEventFilter(this);
    DDataManager *hub = DDataManager::instance();
    // These connections name the dialog as receiver, so Qt drops them when it is destroyed
    // although the hub lives on.
    connect(hub, &DDataManager::sigRecviveStreamEX_MacroKeyboard, this, &DMacroPage::onKeyboardRecviveStream);
    connect(hub, &DDataManager::sigRecviveStreamEX_MacroMouse, this, &DMacroPage::onMouseRecviveStream);
    connect(hub, &DDataManager::sigMacroRecordKeyboardWaiting, this, &DMacroPage::onMacroRecordKeyboardWaiting);
    connect(hub, &DDataManager::sigMacroRecordCaptureIdle, this, &DMacroPage::onMacroRecordCaptureIdle);
    connect(ui->scrollArea_3->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &DMacroPage::onScrollAreaValueChanged);
    m_keyNameMap = hub->getDecKeyNameMap();
    m_hostKeyMap = hub->getQtDecKeyMap();
    applyTheme();
}

DMacroPage::~DMacroPage()
{
    // The close path has already stopped the hook and set m_closing. This covers a dialog that is
    // deleted without being closed, for instance along with its parent.
    if (!m_closing)
        DDataManager::instance()->startOrStopMacroRecordHook(false);
}

void DMacroPage::setXmlPath(const char *path)
{
    // Keeps up to 255 bytes plus a terminator, and treats null as an empty path. Each row takes
    // its own copy in loadMacroList, so a new path needs the rebuild that follows.
    std::strncpy(m_xmlPath, path ? path : "", sizeof m_xmlPath - 1);
    m_xmlPath[sizeof m_xmlPath - 1] = '\0';
    // The list is whole before the editor first shows: nothing moves under the user's first look or Tab.
    loadMacroList();
}

void DMacroPage::setFileChoosers(std::function<QString()> exportFolder, std::function<QString()> importFile,
                                 std::function<bool(const QString &)> confirmReplace)
{
    // All three are replaced together: an empty function passed for one of them overwrites the one
    // set before.
    m_chooseExportFolder = std::move(exportFolder);
    m_chooseImportFile = std::move(importFile);
    m_confirmReplace = std::move(confirmReplace);
}

QString DMacroPage::lastNotice() const
{
    return m_notice->text();
}

void DMacroPage::translateTexts()
{
    ui->pushButton_Import->setToolTip(QObject::tr("Import"));
    ui->pushButton_Add->setToolTip(QObject::tr("Create"));
    ui->pushButton_ClearMacroLst->setToolTip(QObject::tr("Clear"));
    ui->pushButton_MoveUp->setToolTip(QObject::tr("Up"));
    ui->pushButton_MoveDown->setToolTip(QObject::tr("Down"));
    // QT_TR_NOOP only marks the literals for extraction; the loop below translates them in this
    // class's context. Strings passed to QObject::tr are looked up in another context, so moving a
    // text between the two forms loses its translation.
    const struct
    {
        QWidget *widget;
        const char *text;
    } texts[] = {{ui->label_MacroGroup, QT_TR_NOOP("Macro Group")},
                 {ui->label_10, QT_TR_NOOP("Delay Setting")},
                 {ui->radioButton_RecordDelay, QT_TR_NOOP("Recording delay")},
                 {ui->radioButton_NoDelay, QT_TR_NOOP("No delay")},
                 {ui->radioButton_DefaultDelay, QT_TR_NOOP("Default delay")},
                 {ui->label, QT_TR_NOOP("Start record")},
                 {ui->label_12, QT_TR_NOOP("Event List")},
                 {ui->label_14, QT_TR_NOOP("Record is empty")},
                 {ui->label_InsertMacro, QT_TR_NOOP("Insert Event")},
                 {ui->label_5, QT_TR_NOOP("Position")},
                 {ui->radioButton_InsertAfter, QT_TR_NOOP("Insert event after")},
                 {ui->radioButton_InsertBefore, QT_TR_NOOP("Insert event before")},
                 {ui->label_6, QT_TR_NOOP("Event")},
                 {ui->label_4, QT_TR_NOOP("Event")},
                 {ui->radioButton_Key, QT_TR_NOOP("Keyboard Event")},
                 {ui->radioButton_KeyboardEvent, QT_TR_NOOP("Keyboard Event")},
                 {ui->radioButton_Mouse, QT_TR_NOOP("Mouse Event")},
                 {ui->radioButton_MouseEvent, QT_TR_NOOP("Mouse Event")},
                 {ui->label_7, QT_TR_NOOP("Operate")},
                 {ui->pushButton_InsertMacro, QT_TR_NOOP("Insert")},
                 {ui->label_Property, QT_TR_NOOP("Property")},
                 {ui->label_2, QT_TR_NOOP("Delay")},
                 {ui->label_3, QT_TR_NOOP("Press Key")},
                 {ui->pushButton_ModifyMacro, QT_TR_NOOP("Modify")},
                 {ui->radioButton_MouseLeft, QT_TR_NOOP("Left Click")},
                 {ui->radioButton_1left, QT_TR_NOOP("Left Click")},
                 {ui->radioButton_MouseCenter, QT_TR_NOOP("Center Click")},
                 {ui->radioButton_2center, QT_TR_NOOP("Center Click")},
                 {ui->radioButton_MouseRight, QT_TR_NOOP("Right Click")},
                 {ui->radioButton_3right, QT_TR_NOOP("Right Click")}};
    DWindowHeading::set(this, ui->label_Title, tr("Macro Record"));
    for (const auto &entry : texts) {
        // The eliding button is tried before the general button, so that its text goes through
        // setFullText and not through a plain setText.
        if (auto *label = qobject_cast<QLabel *>(entry.widget))
            label->setText(tr(entry.text));
        else if (auto *eliding = qobject_cast<ElidingRadioButton *>(entry.widget))
            eliding->setFullText(tr(entry.text));
        else if (auto *button = qobject_cast<QAbstractButton *>(entry.widget))
            button->setText(tr(entry.text));
    }
    for (QLabel *unit : {ui->label_11, ui->label_8, ui->label_9})
        unit->setText(QObject::tr("MS"));
    updateTotalTime();
    ui->lineEdit_EnterKey->setPlaceholderText(QObject::tr("Please enter a key"));
    ui->lineEdit_PressKey->setPlaceholderText(QObject::tr("Please enter a key"));
    ui->lineEdit_EnterDelayNum->setPlaceholderText(QObject::tr("Please enter delay number"));
    ui->label_SmallTip->setText(QObject::tr("Tip") + QStringLiteral(": ") +
                                QObject::tr("After the macro group recording is completed, please move to") +
                                QStringLiteral(" \"") + QObject::tr("Key Custom") + QStringLiteral("->") +
                                QObject::tr("Macro") + QStringLiteral("\" ") +
                                QObject::tr("complete binding operation."));
}

void DMacroPage::initButtonGroups()
{
    // The group makes the three delay modes exclude each other and gives them the ids 0, 1 and 2.
    // It is a child of the dialog and is freed with it.
    auto *group = new QButtonGroup(this);
    group->addButton(ui->radioButton_RecordDelay, 0);
    group->addButton(ui->radioButton_NoDelay, 1);
    group->addButton(ui->radioButton_DefaultDelay, 2);
    ui->radioButton_InsertAfter->setChecked(true);
    // setChecked does not emit clicked, so on_radioButton_Key_clicked does not run here; the
    // constructor selects page_Key itself.
    ui->radioButton_Key->setChecked(true);
    ui->radioButton_MouseLeft->setChecked(true);
}

void DMacroPage::onLoadMacroList()
{
    // Ends on the first macro, unlike showStoredMacros, which returns to the one that was shown.
    loadMacroList();
}

namespace {

// Removes every row of a list, keeping the spacer that ends it.
void clearRows(QVBoxLayout *layout)
{
    // The last item is the spacer. With three rows the count starts at 4, and the loop stops after
    // three passes; an empty layout is left alone.
    while (layout->count() > 1) {
        // takeAt hands the layout item to the caller, which is why it is deleted below. That does
        // not delete the widget the item held.
        QLayoutItem *item = layout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            // The row may be the sender of the signal being handled, as when deleting a macro
            // fails and the list is reloaded, so it cannot be destroyed at once. Hiding it keeps
            // it out of sight until the event loop deletes it.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

} // namespace

void DMacroPage::clearMacroListRows()
{
    // Only the widgets go here. loadMacroList then empties m_macroItems and m_currentMacroItem,
    // which would otherwise point to rows due for deletion.
    m_macroListLayout = ui->verticalLayout_17;
    clearRows(m_macroListLayout);
}

void DMacroPage::clearEventListRows()
{
    m_eventLayout = ui->verticalLayout_20;
    clearRows(m_eventLayout);
    // These pointers refer to the rows just removed and must not outlive them. m_isEventSelected
    // is left to the callers showMacro and showEmptyEvents.
    m_eventItems.clear();
    m_selectedItem = nullptr;
    // With the rows gone no event is selected: the property fields must not show one that was.
    ui->lineEdit_DelayNum->clear();
    ui->lineEdit_PressKey->clear();
}

void DMacroPage::loadMacroList()
{
    clearMacroListRows();
    m_macroItems.clear();
    m_currentMacroItem = nullptr;
    std::vector<macroNodeInfo> macros;
    // The result is not checked; a list that stays empty shows the empty page.
    CTovrelXML_SelectMacroAllNodes(m_xmlPath, &macros);
    if (macros.empty())
        showEventsPage(ui->page_isEmpty);
    for (const macroNodeInfo &macro : macros) {
        auto *row = new DMacroListItem(ui->scrollAreaWidgetContents_2);
        connect(row, &DMacroListItem::sigMacroItemMouseClicked, this, &DMacroPage::onMacroItemMouseClicked);
        connect(row, &DMacroListItem::sigModifyMacroItemNameIsEmpty, this, &DMacroPage::onModifyMacroItemNameIsEmpty);
        connect(row, &DMacroListItem::sigModifyMacroItemNameSuccess, this, &DMacroPage::onModifyMacroItemNameSuccess);
        connect(row, &DMacroListItem::sigModifyMacroItemNameFailed, this, &DMacroPage::onModifyMacroItemNameFailed);
        connect(row, &DMacroListItem::sigExportMacroChildList, this, &DMacroPage::onExportMacroChildList);
        connect(row, &DMacroListItem::sigDeleteMacro, this, &DMacroPage::onDeleteMacro);
        row->setXmlPath(m_xmlPath);
        row->setMacroInfo(QString::fromStdString(macro.index), QString::fromUtf8(macro.name.c_str()));
        // Inserts just before the spacer. With two rows the count is 3, so the new row lands at
        // position 2 and the spacer moves to 3.
        m_macroListLayout->insertWidget(m_macroListLayout->count() - 1, row);
        // The first row is made current and highlighted here, because showMacro changes the
        // highlight only when the row differs from m_currentMacroItem.
        if (!m_currentMacroItem) {
            m_currentMacroItem = row;
            row->setSelected(true);
        }
        m_macroItems.append(row);
    }
    if (!m_macroItems.isEmpty()) {
        DMacroListItem *first = m_macroItems.first();
        // The call below is direct, so sender() would not give this row. The flag tells the
        // handler to take the first row instead, and the handler clears it.
        m_selectFirstOnLoad = true;
        onMacroItemMouseClicked(first->macroIndex(), first->macroName());
    }
}

void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    // A switch during recording would change the current macro under the events being recorded.
    if (m_isRecording)
        return;
    DMacroListItem *row = qobject_cast<DMacroListItem *>(sender());
    if (m_selectFirstOnLoad && !m_macroItems.isEmpty()) {
        row = m_macroItems.first();
        m_selectFirstOnLoad = false;
    }
    showMacro(row, strMacroIndex, strMacroName);
}

void DMacroPage::showMacro(DMacroListItem *row, const QString &strMacroIndex, const QString &strMacroName)
{
    // Only a real change of row moves the highlight and drops the selected position and
    // m_eventList. A null row skips this, yet the events of the given index are still loaded.
    if (row && row != m_currentMacroItem) {
        for (DMacroListItem *item : qAsConst(m_macroItems))
            item->setSelected(item == row);
        m_selectedIndex = 0;
        m_currentMacroItem = row;
        m_eventList.clear();
    }
    m_isEventSelected = false;
    m_currentMacroIndex = strMacroIndex;
    m_currentMacroName = strMacroName;
    // The counters are built up again from the stored events below, so they have to start at zero.
    // The timing of the last event belongs to the macro being left.
    m_keyDownCount = 0;
    m_totalTime = 0;
    m_lastDelay = 0;
    m_hasLastEvent = false;
    m_lastEventTick = 0;
    clearEventListRows();
    updateTotalTime();
    std::list<keyOrMouseEventItem> items;
    const bool found = CTovrelXML_SelectAllKeyOrMouseEvent(m_xmlPath, strMacroIndex.toLatin1().constData(), &items);
    // A macro that is not found and one without events look the same to the user.
    if (!found || items.empty()) {
        showEventsPage(ui->page_isEmpty);
        return;
    }
    showEventsPage(ui->page_catchList);
    for (const keyOrMouseEventItem &item : items) {
        // Stored events down 0, up 50 and down 120 give a key-down count of 2 and a total of 170,
        // shown as 170 MS. A delay that is not a number counts as 0.
        const DMacroEvent event = DMacroEvent::fromItem(item);
        if (event.operateExplain == QLatin1String("down"))
            ++m_keyDownCount;
        insertEventRow(event, m_eventLayout->count() - 1);
        m_totalTime += event.delay.toInt();
    }
    updateTotalTime();
    ui->scrollArea_3->verticalScrollBar()->setValue(0);
}

void DMacroPage::on_pushButton_Add_clicked()
{
    if (m_isRecording)
        return;
    std::vector<macroNodeInfo> macros;
    if (!listMacrosBelowLimit(&macros))
        return;
    // Works on the list that the limit check has just filled. Index 3, for example, gives the name
    // Macro3.
    const QByteArray index = QByteArray::number(DMacroEvent::lowestFreeIndex(macros));
    const QByteArray name = "Macro" + index;
    if (!CTovrelXML_CreateMacroXmlParentNode(m_xmlPath, index.constData(), name.constData())) {
        reportStoreFailure(QStringLiteral("Macro editor: the new macro %1").arg(QString::fromLatin1(index)));
        return;
    }
    // The reload selects the first macro in the list, which need not be the new one.
    loadMacroList();
    notice(QT_TR_NOOP("Add macro successful"));
}

bool DMacroPage::listMacrosBelowLimit(std::vector<macroNodeInfo> *macros)
{
    // The caller's list is filled even when the answer is false. One macro below the limit still
    // passes and takes the last place; at the limit nothing may be added.
    CTovrelXML_SelectMacroAllNodes(m_xmlPath, macros);
    if (int(macros->size()) < DMacroEvent::maxMacros)
        return true;
    notice(QT_TR_NOOP("The number of macro has reached the maximum"));
    return false;
}

void DMacroPage::onDeleteMacro(QString strMacroIndex, QString strMacroName)
{
    // The row comes from the signal's sender, so a call from outside a row's signal does nothing.
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (m_isRecording || !row)
        return;
    // A key bound to this macro would silently play whichever macro later takes over the index.
    const int bound = DMacroBindings::boundKeyCount(DDataManager::instance()->getUserConfigPath(), strMacroIndex);
    if (bound > 0) {
        qWarning() << "Macro editor: macro" << strMacroIndex << strMacroName << "is bound to" << bound
                   << "keys; not deleted";
        notice(QT_TR_NOOP("The macro is bound to keys, please remove the binding first"));
        return;
    }
    // The store goes first: if it fails, the row has not been touched and the list still matches
    // the store.
    if (!CTovrelXML_DeleteMacroNode(m_xmlPath, strMacroIndex.toLatin1().constData())) {
        reportStoreFailure(QStringLiteral("Macro editor: deleting macro %1").arg(strMacroIndex));
        return;
    }
    // removeWidget only takes the row out of the layout. The row is emitting the signal handled
    // here, so its deletion is put off to the event loop.
    m_macroListLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
    // Has to happen before first() is used below, which could otherwise return the row being
    // deleted.
    m_macroItems.removeAll(row);
    notice(QT_TR_NOOP("Delete macro successful"));
    // Deleting a macro that is not shown leaves the displayed events and the selection as they
    // are.
    if (strMacroIndex != m_currentMacroIndex)
        return;
    // Drops the pointer to the dying row, so that showMacro sees a change and highlights the new
    // first row.
    m_currentMacroItem = nullptr;
    if (!m_macroItems.isEmpty()) {
        // sender() is still the deleted row at this point, so the flag is needed to direct the
        // handler to the first one.
        m_selectFirstOnLoad = true;
        onMacroItemMouseClicked(m_macroItems.first()->macroIndex(), m_macroItems.first()->macroName());
        return;
    }
    // No macro is left. The signal at the end therefore carries an empty index and name.
    m_currentMacroIndex.clear();
    m_currentMacroName.clear();
    showEmptyEvents();
    emitMacroListChanged();
}

// Qt hands the focus of the page that goes to the page that comes when nothing on it takes the focus; the
// empty page would hold it unseen, and Tab would start from nowhere. It goes to the next control instead.
void DMacroPage::showEventsPage(QWidget *page)
{
    ui->stackedWidget_2->setCurrentWidget(page);
    QWidget *held = focusWidget();
    // Nothing to do when the focus is outside the stack or on a widget that accepts it.
    if (!held || held->focusPolicy() != Qt::NoFocus || !ui->stackedWidget_2->isAncestorOf(held))
        return;
    // The focus chain is a ring, so coming back to the starting widget means every candidate has
    // been tried.
    for (QWidget *next = held->nextInFocusChain(); next != held; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled() && next->window() == this) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Reached when no control qualifies, as before the dialog is shown, when none of them counts
    // as visible.
    held->clearFocus();
}

void DMacroPage::showEmptyEvents()
{
    // The current index and name are kept on purpose: after a clear the macro still exists and
    // stays current. onDeleteMacro empties them itself.
    clearEventListRows();
    m_eventList.clear();
    m_isEventSelected = false;
    m_totalTime = 0;
    m_keyDownCount = 0;
    updateTotalTime();
    showEventsPage(ui->page_isEmpty);
}

void DMacroPage::on_pushButton_ClearMacroLst_clicked()
{
    if (m_isRecording)
        return;
    // An empty name serves as the sign that no macro is current.
    if (m_currentMacroName.isEmpty()) {
        notice(QT_TR_NOOP("Please select a macro first"));
        return;
    }
    const QByteArray index = m_currentMacroIndex.toLatin1();
    // Clearing is a delete followed by a re-creation under the same index and name, so key
    // bindings, which are counted by index, still refer to it. If the delete fails the second call
    // is skipped; if the re-creation fails, the reload shows what the store then holds.
    if (!CTovrelXML_DeleteMacroNode(m_xmlPath, index.constData()) ||
        !CTovrelXML_CreateMacroXmlParentNode(m_xmlPath, index.constData(), m_currentMacroName.toUtf8().constData())) {
        reportStoreFailure(QStringLiteral("Macro editor: clearing macro %1").arg(m_currentMacroIndex));
        return;
    }
    showEmptyEvents();
    notice(QT_TR_NOOP("Clear record macro successful"));
    emitMacroListChanged();
}

void DMacroPage::onModifyMacroItemNameIsEmpty()
{
    notice(QT_TR_NOOP("Macro name can't be empty"));
}

void DMacroPage::onModifyMacroItemNameFailed()
{
    // No redraw callback is passed below, because rebuilding the rows would destroy the open name
    // editor.
    auto *row = qobject_cast<DMacroListItem *>(sender());
    // The editor stays open with the typed name; the list keeps the stored one.
    DStoreSaveFailure::report(QStringLiteral("Macro editor: the name of macro %1").arg(row ? row->macroIndex() : QString()),
                              nullptr, [this](const QString &text) { noticeText(text); });
}

void DMacroPage::onModifyMacroItemNameSuccess()
{
    // The shown macro keeps its new name when a later clear or insertion re-creates it.
    auto *row = qobject_cast<DMacroListItem *>(sender());
    // Renaming another row must not touch the current name: with macro 2 shown, a new name for
    // macro 5 changes only that row.
    if (row && row->macroIndex() == m_currentMacroIndex)
        m_currentMacroName = row->macroName();
    notice(QT_TR_NOOP("Modify macro name successful"));
}

void DMacroPage::onScrollAreaValueChanged(int) {}

void DMacroPage::on_radioButton_Key_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
}

void DMacroPage::on_radioButton_Mouse_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Mouse);
}

DCatchKeyAndMouseItem *DMacroPage::insertEventRow(const DMacroEvent &event, int position)
{
    // The position is a place in the layout, while m_eventItems records the order of creation. A
    // row inserted at position 0 is still the last entry there, so screen order has to be taken
    // from the layout.
    auto *row = new DCatchKeyAndMouseItem(event.mark, ui->scrollAreaWidgetContents_3);
    row->setEvent(event.delay.toInt(), event.type, event.keyCode.toInt(), event.codeName, event.operateExplain);
    connect(row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick, this, &DMacroPage::onKeyOrMouseEventClick);
    connect(row, &DCatchKeyAndMouseItem::sigMouseEnter, this, &DMacroPage::onMouseEnter);
    connect(row, &DCatchKeyAndMouseItem::sigMouseLeave, this, &DMacroPage::onMouseLeave);
    connect(row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent, this, &DMacroPage::onDeleteKeyAndMouseEvent);
    m_eventLayout->insertWidget(position, row);
    m_eventItems.append(row);
    return row;
}

void DMacroPage::reportStoreFailure(const QString &what, DStoreSaveFailure::Act act)
{
    // The first callback rebuilds the macro rows, so callers return right after this and no longer
    // use their row pointers.
    DStoreSaveFailure::report(
        what, [this] { showStoredMacros(); }, [this](const QString &text) { noticeText(text); }, act);
}

void DMacroPage::showStoredMacros()
{
    // Copied first because loadMacroList makes the first macro current. If macro 3 was shown and
    // the store holds 1 and 3, the load shows 1 and the loop goes back to 3; if 3 is gone, 1
    // stays.
    const QString shown = m_currentMacroIndex;
    loadMacroList();
    for (DMacroListItem *row : qAsConst(m_macroItems)) {
        if (row->macroIndex() == shown) {
            showMacro(row, row->macroIndex(), row->macroName());
            break;
        }
    }
    emitMacroListChanged();
}

void DMacroPage::emitMacroListChanged()
{
    emit sigMacroListHaveChanged(m_currentMacroIndex, m_currentMacroName);
}

void DMacroPage::notice(const char *text)
{
    // Expects a literal marked with QT_TR_NOOP. Text that is already translated or composed goes
    // straight to noticeText.
    noticeText(tr(text));
}

void DMacroPage::noticeText(const QString &text)
{
    m_notice->showTextAt(text, rect().center());
}

void DMacroPage::updateTotalTime()
{
    ui->label_TotalTime->setText(QString::number(m_totalTime) + QLatin1Char(' ') + QObject::tr("MS"));
}

std::list<DMacroEvent> DMacroPage::storedEvents(const QString &index) const
{
    std::list<keyOrMouseEventItem> items;
    // The result is ignored, so a failed read that fills nothing looks like a macro without
    // events.
    CTovrelXML_SelectAllKeyOrMouseEvent(m_xmlPath, index.toLatin1().constData(), &items);
    return DMacroEvent::fromItems(items);
}

bool DMacroPage::storeEvents(const QString &index, const std::list<DMacroEvent> &events)
{
    std::list<keyOrMouseEventItem> items;
    for (const DMacroEvent &event : events) {
        keyOrMouseEventItem item;
        // An event that cannot be converted is logged and skipped while the others are still
        // written, so a true result does not mean that every event was stored.
        if (!event.toItem(&item)) {
            qWarning() << "Macro editor: an event does not fit the store's fields; left out" << event.mark;
            continue;
        }
        items.push_back(item);
    }
    return CTovrelXML_AddKeyOrMouseEventItem(m_xmlPath, items, index.toLatin1().constData());
}

void DMacroPage::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Splits the width 3:4:3. At 1050 the step is 105 and the limits are 315, 420 and 315; the
    // integer division leaves up to 9 pixels unassigned.
    const int step = contentsRect().width() / 10;
    ui->frame_Left->setMaximumWidth(step * 3);
    ui->frame_Center->setMaximumWidth(step * 4);
    ui->frame_Right->setMaximumWidth(step * 3);
}

void DMacroPage::on_pushButton_Close_clicked()
{
    if (m_closing)
        return;
    // Set before anything else, so that a second call during shutdown returns at once and the
    // destructor knows the hook has been stopped. Recording ends before the hook is released, and
    // the signal goes out while the dialog still exists.
    m_closing = true;
    stopRecordingUnsaved();
    DDataManager::instance()->startOrStopMacroRecordHook(false);
    emit sigMacroPageClose();
    // Hidden first: the dialog's own close handling would otherwise call reject() again and cancel.
    hide();
    close();
}

// The window system's close reaches here through the dialog's own close handling: it ends the editor as
// its × does (Escape presses the × itself).
void DMacroPage::reject()
{
    // The base class version is not called, so this path does not emit the rejected and finished
    // signals of QDialog.
    on_pushButton_Close_clicked();
}

void DMacroPage::closeEvent(QCloseEvent *event)
{
    qDebug() << "------------------------- *** [DMacroPage] closeEvent *** -------------------------";
    QDialog::closeEvent(event);
}
