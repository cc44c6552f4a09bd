// The lighting page's custom light schemes: the list of the profile's schemes, the row shown on the
// keyboard picture, the two schemes in use and the upload of the scheme in use.

#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpage.h"

#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/devicePage/lightsConfig/dcustomlightlistitem.h"
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpageform.h"
#include "ui/mainwidget/devicePage/lightsConfig/lighteffecttable.h"

#include <QFrame>
#include <QVBoxLayout>
#include <QtDebug>
#include <list>

namespace {
// These exact words are written to the profile and compared with the status that rows read back
// from it, so they must not be translated or respelled.
const QString kUsing = QStringLiteral("Using");
const QString kUnUsing = QStringLiteral("UnUsing");
} // namespace

// Leaves one item in the layout, the stretching spacer that setupCustomColumn put at the end. The
// rows are hidden at once but deleted later, so a row whose signal is still being handled survives
// until control returns to the event loop. m_rows still holds the old pointers afterwards;
// loadCustomLightList empties it straight away.
void DLightsConfigPage::clearCustomLightList()
{
    m_customListLayout = ui->verticalLayout_39;
    while (m_customListLayout->count() > 1) {
        QLayoutItem *item = m_customListLayout->takeAt(0);
        if (QWidget *row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
}

// Rebuilds the list from the profile and selects the first scheme that is in use in slot
// m_customSlot. That slot must be set before the call, or a different row, or none, is selected.
void DLightsConfigPage::loadCustomLightList()
{
    clearCustomLightList();
    m_rows.clear();
    m_selectedRow = nullptr;
    std::list<customLightSchemeInfo> schemes;
    CTovrelXML_SelectProFileCustomLightAllNodes(m_profilePath, profileText().constData(), &schemes);
    for (const customLightSchemeInfo &scheme : schemes) {
        auto *row = new DCustomLightListItem(ui->scrollAreaWidgetContents_3);
        connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
                &DLightsConfigPage::onCustomLightItemMouseClicked);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
                &DLightsConfigPage::onModifyCustomLightItemNameIsEmpty);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
                &DLightsConfigPage::onModifyCustomLightItemNameSuccess);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameFailed, this,
                &DLightsConfigPage::onModifyCustomLightItemNameFailed);
        connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this, &DLightsConfigPage::onCustomLightUsingStatus);
        row->setItemData(QString::fromUtf8(scheme.index), QString::fromUtf8(scheme.name),
                         QString::fromUtf8(scheme.isUsing), scheme.usingFlagIndex);
        // Inserts before the trailing spacer: with two rows present the layout counts 3 items and
        // the new row goes to position 2.
        m_customListLayout->insertWidget(m_customListLayout->count() - 1, row);
        row->applyTheme();
        m_rows.append(row);
        const bool shown = !m_selectedRow && row->getUsingStatus() == kUsing && row->getUsingFlagIndex() == m_customSlot;
        if (shown)
            m_selectedRow = row;
        row->setItemSelected(shown);
    }
    // Announced after the loop, so listeners find the complete list. Without a selected row
    // nothing is announced.
    if (m_selectedRow)
        emit sigCustomLightItemHaveChanged(m_selectedRow->getUsingFlagIndex(), m_selectedRow->getCustomLightIndex(),
                                           m_selectedRow->getCustomLightName());
}

// A null row clears the selection, since no row in the list equals it.
void DLightsConfigPage::selectRow(DCustomLightListItem *row)
{
    m_selectedRow = row;
    for (DCustomLightListItem *other : qAsConst(m_rows))
        other->setItemSelected(other == row);
}

int DLightsConfigPage::getSelectedCustomLightIndex() const
{
    if (!m_selectedRow)
        return -1;
    bool isNumber = false;
    // The index is kept as text in the row: "3" gives 3, while "abc" or "-2" gives -1.
    const int index = m_selectedRow->getCustomLightIndex().toInt(&isNumber);
    return isNumber && index >= 0 ? index : -1;
}

void DLightsConfigPage::resendCustomLightColours()
{
    // -1 means that no slot is chosen, so there is no table to send.
    if (m_customSlot != -1)
        writeAllKeysColourReports(m_customSlot);
}

void DLightsConfigPage::sendUsingSchemeColours(QString schemeIndex, int slot, int unused)
{
    Q_UNUSED(schemeIndex)
    Q_UNUSED(unused)
    writeAllKeysColourReports(slot);
}

void DLightsConfigPage::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName)
{
    // Relies on sender(), so it works as a slot of a row's signal and does nothing when called
    // directly. A row that has left m_rows but is not yet deleted is ignored as well.
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row || !m_rows.contains(row))
        return;
    // Set before the check for an unchanged selection, so clicking the selected row still brings
    // the slot up to date. A scheme that is not in use gives -1.
    m_customSlot = row->getUsingFlagIndex();
    if (row == m_selectedRow)
        return;
    selectRow(row);
    emit sigCustomLightItemHaveChanged(row->getUsingFlagIndex(), strCustomLightIndex, strCustomLightName);
}

// Writes to the profile first and changes the row after that succeeded, so on false the row still
// shows what the profile holds. When switching off, the slot argument is ignored and -1 is stored.
bool DLightsConfigPage::setSchemeUsing(DCustomLightListItem *row, bool on, int slot)
{
    const QByteArray index = row->getCustomLightIndex().toUtf8();
    const QByteArray status = (on ? kUsing : kUnUsing).toUtf8();
    if (!CTovrelXML_ModifyProFileCustomLightNodeUsingStatus(m_profilePath, profileText().constData(), index.constData(),
                                                            status.constData(), on ? slot : -1)) {
        qWarning() << "[Custom light] the profile store refused to mark scheme" << row->getCustomLightIndex()
                   << (on ? "in use" : "not in use");
        return false;
    }
    row->setUsingChecked(on);
    row->setUsingFlagIndex(on ? slot : -1);
    row->setUsingStatus(on ? kUsing : kUnUsing);
    return true;
}

// Ticking a scheme makes it take over slot m_customSlot from the scheme that holds it. Unticking
// just selects the row and stores nothing.
void DLightsConfigPage::onCustomLightUsingStatus(bool isUsing)
{
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row || !m_rows.contains(row))
        return;
    selectRow(row);
    if (!isUsing)
        return;
    DCustomLightListItem *slot0 = nullptr;
    DCustomLightListItem *slot1 = nullptr;
    int inUse = 0;
    for (DCustomLightListItem *r : qAsConst(m_rows)) {
        if (r->getUsingStatus() != kUsing)
            continue;
        ++inUse;
        if (r->getUsingFlagIndex() == 0)
            slot0 = r;
        else if (r->getUsingFlagIndex() == 1)
            slot1 = r;
    }
    // A scheme not in use left the slot at -1 when it was clicked; it then takes slot 0.
    if (m_customSlot == -1)
        m_customSlot = 0;
    const int slot = m_customSlot;
    // With A in slot 0, B in slot 1 and m_customSlot at 1, ticking C makes B the giver: C gets
    // slot 1 and A keeps slot 0.
    DCustomLightListItem *giver = slot == 0 ? slot0 : slot1;
    // Only two schemes in use, in slots 0 and 1, can swap one for another; anything else is left as it is.
    if (inUse != 2 || !giver) {
        qWarning() << "[Custom light] no scheme gives up slot" << slot << "(" << inUse << "schemes in use)";
        row->setUsingChecked(row->getUsingStatus() == kUsing);
        return;
    }
    const QString what = QStringLiteral("[Custom light] scheme %1 in use in slot %2").arg(row->getCustomLightIndex()).arg(slot);
    const auto tell = [this](const QString &text) { emit sigSomeMessageTip_LightsConfigPage(text); };
    // The old scheme gives up the slot before the new one takes it, so the profile does not show
    // two schemes in one slot between the two writes. If this first write fails, the profile is
    // unchanged and removing the tick is enough.
    if (!setSchemeUsing(giver, false, -1)) {
        DStoreSaveFailure::report(what, [row] { row->setUsingChecked(false); }, tell);
        return;
    }
    if (!setSchemeUsing(row, true, slot)) {
        // The scheme that gave its slot up takes it back, so two schemes stay in use.
        DStoreSaveFailure::report(what,
                                  [this, row, giver, slot] {
                                      setSchemeUsing(giver, true, slot);
                                      row->setUsingChecked(false);
                                  },
                                  tell);
        return;
    }
    emit sigCustomLightItemHaveChanged(slot, row->getCustomLightIndex(), QStringLiteral("CustomLight"));
    sendUsingSchemeColours(row->getCustomLightIndex(), slot, 0);
}

// Follows a change made on the keyboard. The slot is set before the effect is switched to the
// custom one, so the handler meets the new value. m_resetSlot is false during that call alone and
// true again before the change is announced.
void DLightsConfigPage::reloadAfterDeviceCustomLightChange(int hidType, int ledType, int usingCustomIndex)
{
    Q_UNUSED(hidType)
    Q_UNUSED(ledType)
    m_customSlot = usingCustomIndex;
    ui->frame_D->show();
    m_resetSlot = false;
    onCurIndexChanged_KB_LightMode(lightEffectTable::CustomButtonIndex);
    m_resetSlot = true;
    emit sigLightConfigHaveChanged(-2, m_current);
}

void DLightsConfigPage::onModifyCustomLightItemNameIsEmpty()
{
    emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Custom light name can't be empty"));
}

void DLightsConfigPage::onModifyCustomLightItemNameSuccess()
{
    emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Modify custom light name successful"));
}

void DLightsConfigPage::onModifyCustomLightItemNameFailed()
{
    // Sent straight from the failed rename: the store's reason is still the one of that change.
    emit sigSomeMessageTip_LightsConfigPage(DStoreSaveFailure::lastMessage());
}
