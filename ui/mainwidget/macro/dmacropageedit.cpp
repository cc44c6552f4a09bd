// Selecting, inserting, changing, moving and deleting the events of the shown macro.
#include "dmacropage.h"

#include "dcatchkeyandmouseitem.h"
#include "dmacropageform.h"

#include <QDebug>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A mouse button as the insert and property panels offer it. The release code is derived from the
// press code, so only the press is kept, and the name is what gets stored as the code name of a
// mouse event.
struct MouseButton
{
    int press;
    const char *name;
};

// The codes must leave the following number free for the release: 513/514, 519/520 and 516/517.
// onKeyOrMouseEventClick compares against the same six numbers as literals, so a change here has
// to be made there too.
constexpr MouseButton kLeft{513, "Left Click"};
constexpr MouseButton kCenter{519, "Center Click"};
constexpr MouseButton kRight{516, "Right Click"};

// The release of a button is its press message + 1.
int mouseCode(const MouseButton &button, bool release)
{
    // For the right button this gives 516 for the press and 516 + 1 = 517 for the release.
    return button.press + (release ? 1 : 0);
}

} // namespace

// The position counts from 0 in the order shown and is -1 for a row that is not in the layout;
// moveSelected relies on that to refuse such a row.
int DMacroPage::rowPosition(DCatchKeyAndMouseItem *row) const
{
    return m_eventLayout->indexOf(row);
}

// Null comes back both for a position outside the layout and for an item that holds no event row,
// such as a spacer, so callers test the result.
DCatchKeyAndMouseItem *DMacroPage::rowAt(int position) const
{
    QLayoutItem *item = m_eventLayout->itemAt(position);
    return item ? qobject_cast<DCatchKeyAndMouseItem *>(item->widget()) : nullptr;
}

// The last item of the layout is the spacer that keeps the rows at the top, not an event. Five
// items in the layout mean four rows, at positions 0 to 3.
int DMacroPage::eventRowCount() const
{
    return m_eventLayout->count() - 1;
}

// The order is read from the layout and not from m_eventItems, because moveSelected changes the
// place of a row in the layout only.
QList<DCatchKeyAndMouseItem *> DMacroPage::eventRowsInOrder() const
{
    QList<DCatchKeyAndMouseItem *> rows;
    for (int i = 0; i < eventRowCount(); ++i)
        if (DCatchKeyAndMouseItem *row = rowAt(i))
            rows.append(row);
    return rows;
}

// Takes the clicked event into the property panel and sets the selection that inserting, modifying
// and moving work from. The row itself is found through sender(), so this has to be called by a
// signal of a row; a direct call changes nothing.
void DMacroPage::onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                        QString operateExplain)
{
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    if (!row)
        return;
    // For a mouse event the field stays empty; only the last branch below fills it again.
    ui->lineEdit_PressKey->clear();
    m_selectedItem = row;
    // Every explanation without "down" in it counts as a release. The same choice is kept as a
    // number, 0 for the press and 1 for the release, which is how the store is told which half of
    // a pair is meant.
    const bool press = operateExplain.contains(QLatin1String("down"));
    m_selectedOperateExplain = press ? QStringLiteral("down") : QStringLiteral("up");
    m_selectedWhich = press ? 0 : 1;
    m_selectedMark = row->getMark();
    m_selectedIndex = rowPosition(row);
    ui->lineEdit_DelayNum->setText(delay);
    if (type == QLatin1String("key")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
        ui->radioButton_KeyboardEvent->setChecked(true);
    } else if (type == QLatin1String("mouse")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
        ui->radioButton_MouseEvent->setChecked(true);
    }
    if (type.contains(QLatin1String("mouse"))) {
        // Press and release check the same radio button: 519 and 520 both stand for the center
        // one. Text that is no number becomes 0 and leaves the radio buttons as they were.
        const int code = keyCode.toInt();
        if (code == 513 || code == 514)
            ui->radioButton_1left->setChecked(true);
        else if (code == 519 || code == 520)
            ui->radioButton_2center->setChecked(true);
        else if (code == 516 || code == 517)
            ui->radioButton_3right->setChecked(true);
    } else {
        // The limit is set before the text because a line edit cuts what exceeds it. A cut name
        // would differ from the row's own, and Modify would then take it for a newly captured key.
        // qMax keeps room for one character when the name is empty.
        ui->lineEdit_PressKey->setMaxLength(qMax(1, codeName.length()));
        ui->lineEdit_PressKey->setText(codeName);
    }
    m_isEventSelected = true;
    // This sets the highlight of every row anew: on for the other half of the clicked pair, off
    // for the rest. The clicked row is switched off here as well, which is why it is highlighted
    // after the loop.
    for (DCatchKeyAndMouseItem *item : qAsConst(m_eventItems))
        item->setHighlighted(item->getMark() == m_selectedMark && item->getOperateExplain() != operateExplain);
    row->setHighlighted(true);
    for (DCatchKeyAndMouseItem *item : qAsConst(m_eventItems))
        if (item->getMark() == m_selectedMark && item->getOperateExplain() == operateExplain)
            item->setSelected(true);
}

// Takes a row out of the list, the layout, the total time and the selection, but leaves the store
// alone. The row can be the sender of the signal being handled, and its delay is still read below,
// so it is released with deleteLater and not deleted at once.
void DMacroPage::removeEventRow(DCatchKeyAndMouseItem *row)
{
    m_eventItems.removeAll(row);
    m_eventLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
    m_totalTime -= row->getDelay().toInt();
    updateTotalTime();
    if (row == m_selectedItem)
        m_selectedItem = nullptr;
}

// Deletes the whole pair the sending row belongs to. The store goes first, so that a failure there
// leaves the rows on screen as they were. It is asked once, by mark, while both rows have to be
// removed here one by one.
void DMacroPage::onDeleteKeyAndMouseEvent()
{
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    if (!row || m_isRecording)
        return;
    const QString mark = row->getMark();
    if (!CTovrelXML_DeleteEventItem(m_xmlPath, m_currentMacroIndex.toLatin1().constData(), mark.toLatin1().constData())) {
        reportStoreFailure(QStringLiteral("Macro editor: deleting event %1 of macro %2").arg(mark, m_currentMacroIndex));
        return;
    }
    removeEventRow(row);
    for (DCatchKeyAndMouseItem *item : qAsConst(m_eventItems)) {
        if (item->getMark() == mark) {
            removeEventRow(item);
            // removeEventRow has just changed the list this loop walks over, so the loop must not
            // go on.
            break;
        }
    }
    emitMacroListChanged();
    // Deleting an event ends the selection even if another row was selected; insert, modify and
    // move then ask for a new click.
    m_isEventSelected = false;
    // A pair counts as one press, so two removed rows lower the count by one, and never below
    // zero.
    m_keyDownCount = qMax(0, m_keyDownCount - 1);
    if (eventRowCount() == 0)
        showEventsPage(ui->page_isEmpty);
}

// Replaces the stored macro with what the list shows: its node is deleted, created again under the
// same index and name, and filled with the rows in layout order. The rows must therefore be in
// their final places before the call. A failed step ends the work with false.
bool DMacroPage::rewriteShownMacro()
{
    const QByteArray index = m_currentMacroIndex.toLatin1();
    if (!CTovrelXML_DeleteMacroNode(m_xmlPath, index.constData()) ||
        !CTovrelXML_CreateMacroXmlParentNode(m_xmlPath, index.constData(), m_currentMacroName.toUtf8().constData()))
        return false;
    // m_eventList serves only as a buffer here, emptied before and after, so that no events from
    // elsewhere get into the macro.
    m_eventList.clear();
    for (DCatchKeyAndMouseItem *row : eventRowsInOrder())
        m_eventList.push_back({row->getMark(), row->getDelay(), row->getType(), row->getKeyCode(),
                               row->getCodeName(), row->getOperateExplain()});
    const bool stored = storeEvents(m_currentMacroIndex, m_eventList);
    m_eventList.clear();
    return stored;
}

// Inserts a press and its release as two neighbouring rows with a delay of 0, then has the whole
// macro stored anew from the layout.
void DMacroPage::on_pushButton_InsertMacro_clicked()
{
    if (!m_isEventSelected) {
        notice(QT_TR_NOOP("Please select a specific location first"));
        return;
    }
    const bool key = ui->radioButton_Key->isChecked();
    if (key && m_captureKeyName.isEmpty()) {
        notice(QT_TR_NOOP("Please enter a key"));
        return;
    }
    // The count includes the closing spacer, so this asks for room for two rows. If the limit were
    // 10, eight rows (count 9) would pass and become ten, while nine rows (count 10) would be
    // refused.
    if (m_eventLayout->count() > DMacroEvent::maxEvents - 1 || m_keyDownCount >= DMacroEvent::maxPresses) {
        notice(QT_TR_NOOP("The record of events has reached the limit"));
        return;
    }
    // Both rows get the same mark; it is the only link by which deleting, modifying and
    // highlighting find the other half.
    const QString mark = QString::number(nextEventMark());
    // With the selected row at 3, inserting after it puts the pair at 4 and 5. Inserting before it
    // puts the pair at 3 and 4 and pushes the selected row to 5.
    int position = m_selectedItem ? rowPosition(m_selectedItem) : m_selectedIndex;
    if (ui->radioButton_InsertAfter->isChecked())
        ++position;
    MouseButton button = kLeft;
    if (ui->radioButton_MouseCenter->isChecked())
        button = kCenter;
    else if (ui->radioButton_MouseRight->isChecked())
        button = kRight;
    const QString type = key ? QStringLiteral("key") : QStringLiteral("mouse");
    const QString name = key ? m_captureKeyName : QString::fromLatin1(button.name);
    // A key has one code for both halves, told apart only by "down" and "up". A mouse button has
    // two: the center one gives 519 and 520.
    const QString down = QString::number(key ? m_captureKeyCode : mouseCode(button, false));
    const QString up = QString::number(key ? m_captureKeyCode : mouseCode(button, true));
    insertEventRow({mark, QStringLiteral("0"), type, down, name, QStringLiteral("down")}, position);
    insertEventRow({mark, QStringLiteral("0"), type, up, name, QStringLiteral("up")}, position + 1);
    // The selection keeps naming the row it showed, wherever the new pair pushed it.
    if (m_selectedItem)
        m_selectedIndex = rowPosition(m_selectedItem);
    showEventsPage(ui->page_catchList);
    if (!rewriteShownMacro()) {
        reportStoreFailure(QStringLiteral("Macro editor: the inserted events of macro %1").arg(m_currentMacroIndex));
        return;
    }
    notice(QT_TR_NOOP("Insert successful"));
    emitMacroListChanged();
    ++m_keyDownCount;
}

// Changes both halves of the selected pair. The selected row takes the type, code, name and delay
// from the panel; its partner takes the first three but keeps its own delay.
void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    if (!m_isEventSelected) {
        notice(QT_TR_NOOP("Please select a specific location first"));
        return;
    }
    DCatchKeyAndMouseItem *row = m_selectedItem;
    if (!row)
        return;
    const QString keyText = ui->lineEdit_PressKey->text();
    const bool key = ui->radioButton_KeyboardEvent->isChecked();
    if (keyText.isEmpty() && key) {
        notice(QT_TR_NOOP("Please enter a key"));
        return;
    }
    QString code = row->getKeyCode();
    QString name = row->getCodeName();
    // A text that differs from the row's name means a key was captured since the click, so the
    // captured code goes with it. Otherwise the row keeps its code.
    if (keyText != row->getCodeName()) {
        code = QString::number(m_captureKeyCode);
        name = keyText;
    } else {
        m_captureKeyCode = code.toInt();
    }
    const QString type = key ? QStringLiteral("key") : QStringLiteral("mouse");
    const MouseButton *button = ui->radioButton_1left->isChecked()     ? &kLeft
                                : ui->radioButton_2center->isChecked() ? &kCenter
                                : ui->radioButton_3right->isChecked()  ? &kRight
                                                                       : nullptr;
    QString partnerCode = code;
    // For a mouse event the chosen button replaces whatever the key field led to. If the selected
    // row is a release and the center button is chosen, it gets 520 and its partner 519.
    if (!key && button) {
        code = QString::number(mouseCode(*button, m_selectedWhich == 1));
        partnerCode = QString::number(mouseCode(*button, m_selectedWhich != 1));
        name = QString::fromLatin1(button->name);
    }
    // An empty delay field means no delay.
    const int delay = DMacroEvent::clampDelay(ui->lineEdit_DelayNum->text().toLongLong());
    // The row still holds its old delay until setEvent below, so it can be taken out of the sum: a
    // total of 500 with a delay changed from 100 to 30 becomes 430.
    m_totalTime = m_totalTime - row->getDelay().toInt() + delay;
    updateTotalTime();
    const QByteArray index = m_currentMacroIndex.toLatin1();
    const QByteArray mark = m_selectedMark.toLatin1();
    const DMacroEvent changed{row->getMark(), QString::number(delay), type, code, name, row->getOperateExplain()};
    keyOrMouseEventItem item;
    const QString what = QStringLiteral("Macro editor: the changed event %1 of macro %2").arg(m_selectedMark, m_currentMacroIndex);
    if (changed.toItem(&item) &&
        !CTovrelXML_UpdateEventItem(m_xmlPath, index.constData(), mark.constData(), m_selectedWhich, item)) {
        reportStoreFailure(what);
        return;
    }
    row->setEvent(delay, type, code.toInt(), name, row->getOperateExplain());
    // The partner has the same mark and the other explanation; 1 - m_selectedWhich names its half
    // to the store.
    for (DCatchKeyAndMouseItem *partner : qAsConst(m_eventItems)) {
        if (partner == row || partner->getMark() != m_selectedMark ||
            partner->getOperateExplain() == row->getOperateExplain())
            continue;
        const DMacroEvent other{partner->getMark(), partner->getDelay(), type, partnerCode, name,
                                partner->getOperateExplain()};
        if (other.toItem(&item) &&
            !CTovrelXML_UpdateEventItem(m_xmlPath, index.constData(), mark.constData(), 1 - m_selectedWhich, item)) {
            reportStoreFailure(what);
            return;
        }
        partner->setEvent(partner->getDelay().toInt(), type, partnerCode.toInt(), name, partner->getOperateExplain());
        break;
    }
    notice(QT_TR_NOOP("Modify successful"));
    emitMacroListChanged();
}

void DMacroPage::on_pushButton_MoveUp_clicked()
{
    moveSelected(true);
}

void DMacroPage::on_pushButton_MoveDown_clicked()
{
    moveSelected(false);
}

// Moves the selected row by one place, in the store first and then in the layout. m_eventItems
// keeps its order.
void DMacroPage::moveSelected(bool up)
{
    if (!m_isEventSelected || !m_selectedItem) {
        notice(QT_TR_NOOP("Please select a specific location first"));
        return;
    }
    const int position = rowPosition(m_selectedItem);
    const int target = up ? position - 1 : position + 1;
    // The first row cannot go up nor the last one down, and the closing spacer is never a target.
    if (position < 0 || target < 0 || target >= eventRowCount())
        return;
    DCatchKeyAndMouseItem *neighbour = rowAt(target);
    // A row does not change places with the other half of its own pair, so a release cannot be
    // moved ahead of its press.
    if (!neighbour || (neighbour->getMark() == m_selectedItem->getMark() &&
                       neighbour->getOperateExplain() != m_selectedItem->getOperateExplain()))
        return;
    const int which = m_selectedItem->getOperateExplain() == QLatin1String("down") ? 0 : 1;
    if (!CTovrelXML_MacroEventItemUpOrDownOperate(m_xmlPath, m_currentMacroIndex.toLatin1().constData(),
                                                  m_selectedItem->getMark().toLatin1().constData(), up ? 1 : 0, which)) {
        reportStoreFailure(QStringLiteral("Macro editor: moving event %1 of macro %2")
                               .arg(m_selectedItem->getMark(), m_currentMacroIndex));
        return;
    }
    // Once the row is out, the target position is right in both directions: moving the first of A,
    // B, C down leaves B, C, and inserting at 1 gives B, A, C.
    m_eventLayout->removeWidget(m_selectedItem);
    m_eventLayout->insertWidget(target, m_selectedItem);
    m_selectedIndex = target;
    emitMacroListChanged();
}

// Lights up the other half of the pair under the mouse; the row itself is not touched here.
void DMacroPage::onMouseEnter(QString selectMark, QString selectOperateExplain)
{
    for (DCatchKeyAndMouseItem *item : qAsConst(m_eventItems))
        if (item->getMark() == selectMark && item->getOperateExplain() != selectOperateExplain) {
            item->setHighlighted(true);
            return;
        }
}

// The counterpart of onMouseEnter: it finds the same partner by mark and explanation.
void DMacroPage::onMouseLeave(QString selectMark, QString selectOperateExplain)
{
    for (DCatchKeyAndMouseItem *item : qAsConst(m_eventItems))
        if (item->getMark() == selectMark && item->getOperateExplain() != selectOperateExplain) {
            item->setHighlighted(false);
            return;
        }
}

// The emptied field makes Modify ask for a key until one is entered. Only a user's click gets
// here: setChecked in onKeyOrMouseEventClick emits no clicked signal, so the name filled in there
// stays.
void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    ui->lineEdit_PressKey->clear();
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
}

// A button is checked at once so that Modify has one to take the codes from.
void DMacroPage::on_radioButton_MouseEvent_clicked()
{
    ui->radioButton_1left->setChecked(true);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
}
