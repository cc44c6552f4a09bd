// Editing the selected advanced key: key slots, single keys and combinations, clearing a slot, the hold
// duration, the DKS actions and the DKS trigger points. Every edit is stored at once.

#include "ui/mainwidget/seniorKeys/ddksshowwidget.h"
#include "ui/mainwidget/seniorKeys/dseniorkeyeventlistitem.h"
#include "ui/mainwidget/seniorKeys/dseniorkeyspage.h"
#include "ui/mainwidget/seniorKeys/dstrokeconfigview.h"
#include "ui/mainwidget/seniorKeys/seniorkeyrecord.h"
#include "ui/widgets/ddimoverlay.h"
#include "ui/widgets/keycaption.h"
#include "ui/widgets/myslider.h"

#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>
#include <QtDebug>

// Fills the widgets of one editing page from the record and stores nothing. For a DKS record the
// trigger points come from m_currentRecord through showStrokes, not from the parameter, so the
// record must already be the current one.
void DSeniorKeysPage::showTypePage(seniorKeyInfoItem record)
{
    switch (record.type) {
    case seniorKeyRecord::Dks: {
        QToolButton *keySlots[] = {ui.toolButton_SeniorKey01, ui.toolButton_SeniorKey02, ui.toolButton_SeniorKey03,
                                ui.toolButton_SeniorKey04};
        for (int i = 0; i < 4; ++i)
            keySlots[i]->setText(keyFieldText(seniorKeyRecord::keyField(record, i)));
        showStrokes();
        if (m_dksCanvas)
            m_dksCanvas->setSeniorKeyInfo(record);
        break;
    }
    case seniorKeyRecord::ModTap:
        ui.toolButton_HoldKey->setText(keyFieldText(seniorKeyRecord::keyField(record, 0)));
        ui.toolButton_ClickKey->setText(keyFieldText(seniorKeyRecord::keyField(record, 1)));
        // The record keeps milliseconds while the slider counts steps of kHoldStepMs. The label is
        // set last and from the record itself, so it shows the stored duration even where the
        // slider had to clamp it to its range.
        ui.horizontalSlider_HoldDuration->setValue(record.holdDuration / seniorKeyRecord::kHoldStepMs);
        ui.label_HoldDuration->setText(QString::number(record.holdDuration) + QStringLiteral("ms"));
        break;
    case seniorKeyRecord::Toggle:
        // A toggle record whose tglKeySet is not 1 has no key, so the slot is shown empty whatever
        // its key field holds.
        ui.toolButton_TglKey->setText(record.tglKeySet == 1 ? keyFieldText(seniorKeyRecord::keyField(record, 0))
                                                            : QString());
        break;
    default:
        break;
    }
}

QString DSeniorKeysPage::keyFieldText(const QByteArray &field) const
{
    return keycaption::buttonText(seniorKeyRecord::displayText(field, m_keyNameMap));
}

void DSeniorKeysPage::showStrokes()
{
    QLabel *labels[] = {ui.label_Stroke01, ui.label_Stroke02, ui.label_Stroke03, ui.label_Stroke04};
    for (int i = 0; i < 4; ++i)
        labels[i]->setText(seniorKeyRecord::strokeText(m_currentRecord.stroke[i]));
    // Only the first and last trigger points become links, which replace the plain text just set;
    // the two in the middle stay plain.
    for (int i : {0, 3}) {
        labels[i]->setAlignment(Qt::AlignCenter);
        labels[i]->setText(strokeLinkText(seniorKeyRecord::strokeText(m_currentRecord.stroke[i])));
    }
}

QString DSeniorKeysPage::strokeLinkText(const QString &millimetres) const
{
    // The three-argument form of arg fills the places in one pass, so a percent sign inside one
    // value is not taken for another place. %1 is used twice, in the link target and as the
    // visible text.
    return QStringLiteral("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span>"
                          "<a href=\"Company|%1|\"><span style=\"font-size:8pt; text-decoration:underline; "
                          "color:rgb(%2);\">%1</span>")
        .arg(millimetres, m_linkColor, m_linkFont);
}

// ---- slots and keys ---------------------------------------------------------------------------------------

void DSeniorKeysPage::onSksSelKeyChanged(int index)
{
    QToolButton *keySlots[] = {ui.toolButton_SeniorKey01, ui.toolButton_SeniorKey02, ui.toolButton_SeniorKey03,
                            ui.toolButton_SeniorKey04};
    // Slots count from 1 while the array counts from 0: index 3 selects keySlots[2]. An index
    // outside 1 to 4 changes nothing, not even a combination in progress.
    if (index < 1 || index > 4)
        return;
    // This comes before the switch, so keys already collected for the old slot cannot end up in
    // the new one.
    abandonCombination();
    m_selectedSlot = index;
    m_currentSlotButton = keySlots[index - 1];
}

// Slot 1 is the hold key and slot 2 the click key; writeKeyField maps them to key fields 0 and 1,
// the order showTypePage reads them in.
void DSeniorKeysPage::onMtSelKeyChanged(int index)
{
    if (index != 1 && index != 2)
        return;
    abandonCombination();
    m_selectedSlot = index;
    m_currentSlotButton = index == 1 ? ui.toolButton_HoldKey : ui.toolButton_ClickKey;
}

void DSeniorKeysPage::abandonCombination()
{
    if (!m_combination.isActive())
        return;
    m_combination.reset();
    // The slot shows its stored key again, not the names of the combination that was not finished.
    if (m_currentRow)
        showTypePage(m_currentRecord);
}

void DSeniorKeysPage::onKeyListClicked(int keyDec, QString keyCharacter)
{
    // Without a selected row there is no record to edit, so the click is dropped.
    if (!m_currentRow)
        return;
    if (ui.radioButton_CombinationKeys->isChecked()) {
        addCombinationKey(keyDec);
        return;
    }
    m_currentSlotButton->setText(keycaption::buttonText(keyCharacter));
    // A single key is stored as its decimal code in text: code 65 becomes "65".
    writeKeyField(QByteArray::number(keyDec));
}

// Feeds one key to the combination and acts on its answer. A growing combination appears only on
// the button; the record and the file change when it is completed.
void DSeniorKeysPage::addCombinationKey(int keyCode)
{
    switch (m_combination.add(keyCode, m_keyNameMap)) {
    case seniorKeyCombination::Step::Ignored:
        break;
    case seniorKeyCombination::Step::Grown:
        m_currentSlotButton->setText(keycaption::buttonText(m_combination.text()));
        break;
    case seniorKeyCombination::Step::Completed:
        m_currentSlotButton->setText(keycaption::buttonText(m_combination.text()));
        writeKeyField(m_combination.fieldText());
        break;
    case seniorKeyCombination::Step::Abandoned:
        qWarning() << "[SeniorKeys] key" << keyCode << "has no name; the combination is not stored";
        // Puts the stored key back on the button, which may still show the names collected so far.
        showTypePage(m_currentRecord);
        break;
    }
}

// The selected slot of the current record takes the key-field text.
void DSeniorKeysPage::writeKeyField(const QByteArray &field)
{
    switch (m_currentRecord.type) {
    case seniorKeyRecord::Dks:
        seniorKeyRecord::setKeyField(&m_currentRecord, m_selectedSlot - 1, field);
        break;
    case seniorKeyRecord::ModTap:
        // Slot 2 goes to field 1 and any other slot to field 0.
        seniorKeyRecord::setKeyField(&m_currentRecord, m_selectedSlot == 2 ? 1 : 0, field);
        break;
    case seniorKeyRecord::Toggle:
        // The flag goes with the key: without it showTypePage would show the slot empty.
        m_currentRecord.tglKeySet = 1;
        seniorKeyRecord::setKeyField(&m_currentRecord, 0, field);
        break;
    default:
        // Returns rather than breaks, so a record of an unknown type is not stored.
        return;
    }
    storeCurrentRecord();
}

// Spreads the current record to each place that holds a copy: canvas, list row, map and XML file.
// The canvas matters because onTheSeniorKeyInfoStuNeedUpdate_DKS later takes its whole record
// back; an outdated copy there would undo a key edit.
void DSeniorKeysPage::storeCurrentRecord()
{
    if (m_currentRecord.type == seniorKeyRecord::Dks && m_dksCanvas)
        m_dksCanvas->setSeniorKeyInfo(m_currentRecord);
    if (m_currentRow)
        m_currentRow->setSeniorKeyInfo(m_currentRecord);
    m_recordMap.insert(m_currentRecord.id, m_currentRecord);
    // A failed write is only reported; the copies in memory keep the edit.
    if (!CTovrelXML_SeniorKey_ModifyInfoItem(m_xmlPath, m_currentRecord.type, m_currentRecord))
        reportStoreFailure(QStringLiteral("[SeniorKeys] advanced key %1").arg(m_currentRecord.id));
}

// A right click empties the slot under the pointer, which need not be the selected one.
// m_hoverSlot is -1 when there is none; 1 to 4 are the DKS slots, 5 hold, 6 click and 7 toggle.
void DSeniorKeysPage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton || m_hoverSlot == -1 || !m_currentRow)
        return;
    QToolButton *buttons[] = {ui.toolButton_SeniorKey01, ui.toolButton_SeniorKey02, ui.toolButton_SeniorKey03,
                              ui.toolButton_SeniorKey04, ui.toolButton_HoldKey,     ui.toolButton_ClickKey,
                              ui.toolButton_TglKey};
    const int slot = m_hoverSlot;
    // Only the slots of the record's own page can be under the pointer.
    const bool onPage = (m_currentRecord.type == seniorKeyRecord::Dks && slot <= 4) ||
                        (m_currentRecord.type == seniorKeyRecord::ModTap && (slot == 5 || slot == 6)) ||
                        (m_currentRecord.type == seniorKeyRecord::Toggle && slot == 7);
    // The lower bound is needed as well, since the DKS test above accepts any number up to 4, and
    // slot - 1 is used as an array index below.
    if (slot < 1 || slot > 7 || !onPage)
        return;
    // Slot 3 gives field 2, slot 5 field 0, slot 6 field 1 and slot 7 field 0.
    const int field = slot <= 4 ? slot - 1 : slot == 6 ? 1 : 0;
    seniorKeyRecord::setKeyField(&m_currentRecord, field, QByteArray());
    if (slot == 7)
        m_currentRecord.tglKeySet = 0;
    buttons[slot - 1]->setText(QString());
    // A combination being entered belongs to the selected slot, so it is dropped only when that
    // slot is the one cleared.
    if (buttons[slot - 1] == m_currentSlotButton)
        m_combination.reset();
    storeCurrentRecord();
}

// ---- hold duration, actions and trigger points -------------------------------------------------------------

void DSeniorKeysPage::onSliderHoldDurationValue(int HoldDurationValue)
{
    // Updates the label alone; the record waits for onSliderHoldDurationReleased, so moving the
    // slider does not write the file at every step.
    ui.label_HoldDuration->setText(QString::number(HoldDurationValue * seniorKeyRecord::kHoldStepMs) +
                                   QStringLiteral("ms"));
}

void DSeniorKeysPage::onSliderHoldDurationReleased()
{
    if (!m_currentRow || m_currentRecord.type != seniorKeyRecord::ModTap)
        return;
    m_currentRecord.holdDuration = ui.horizontalSlider_HoldDuration->value() * seniorKeyRecord::kHoldStepMs;
    storeCurrentRecord();
}

// Takes over actions edited on the canvas. The canvas already has this state, so unlike
// storeCurrentRecord nothing is sent back to it.
void DSeniorKeysPage::onTheSeniorKeyInfoStuNeedUpdate_DKS()
{
    if (!m_currentRow || !m_dksCanvas)
        return;
    const seniorKeyInfoItem edited = m_dksCanvas->getSeniorKeyInfo();
    // The canvas holds the record it was last given; one of another id would be written over a stranger.
    if (edited.id != m_currentRecord.id)
        return;
    m_currentRecord = edited;
    m_recordMap.insert(m_currentRecord.id, m_currentRecord);
    if (!CTovrelXML_SeniorKey_ModifyInfoItem(m_xmlPath, m_currentRecord.type, m_currentRecord))
        reportStoreFailure(QStringLiteral("[SeniorKeys] the DKS actions of advanced key %1").arg(m_currentRecord.id));
}

void DSeniorKeysPage::onLickActivited_Stroke01(QString)
{
    showStrokeConfigView();
}

void DSeniorKeysPage::onLickActivited_Stroke04(QString)
{
    showStrokeConfigView();
}

void DSeniorKeysPage::showStrokeConfigView()
{
    // An existing view blocks a second one, so two views cannot edit the same record at once.
    if (!m_currentRow || m_currentRecord.type != seniorKeyRecord::Dks || m_strokeView)
        return;
    m_strokeView = new DStrokeConfigView(this);
    m_strokeOverlay = DDimOverlay::cover(this, m_strokeView);
    // The record is loaded before the signals are connected, so a change signal raised while
    // loading would not reach this page.
    m_strokeView->setSeniorKeyInfo(m_currentRecord);
    connect(m_strokeView, &DStrokeConfigView::sigTheDKSStrokeStuChanged, this,
            &DSeniorKeysPage::onTheDKSStrokeStuChanged);
    connect(m_strokeView, &DStrokeConfigView::sigStoreSaveFailed, this, &DSeniorKeysPage::showNoticeText);
    // Centres the view on the page: with a page 930 wide and a view 500 wide, the left edge lies
    // 215 to the right of the page's own.
    m_strokeView->move(pos() + QPoint((width() - m_strokeView->width()) / 2, (height() - m_strokeView->height()) / 2));
    m_strokeView->setWindowModality(Qt::WindowModal);
    m_strokeView->show();
}

void DSeniorKeysPage::onTheDKSStrokeStuChanged()
{
    // sender() is set only while a signal is being delivered, so this slot does nothing when
    // called directly.
    auto *view = qobject_cast<DStrokeConfigView *>(sender());
    if (!view)
        return;
    const seniorKeyInfoItem changed = view->getSeniorKeyInfo();
    m_recordMap.insert(changed.id, changed);
    // The map takes the change for whichever record the view edited, but the page is redrawn only
    // if that record is still selected.
    if (changed.id != m_currentRecord.id)
        return;
    m_currentRecord = changed;
    if (m_dksCanvas)
        m_dksCanvas->setSeniorKeyInfo(m_currentRecord);
    // Comes after the assignment above, because showStrokes reads m_currentRecord.
    showStrokes();
}
