/*
 * Runs the dialog around the store: each create or delete is written to the store first, and
 * loadSeniorKeyList then rebuilds the maps and rows from what the store holds. The selection is
 * held as m_currentRow, m_currentRecord and the active slot button, which showSeniorKeyInfo brings
 * into line with each other. The canvas, the key page and the first load wait for onLoadDksPage,
 * which fetches the key names before any row is built. Announcing the close comes before closing,
 * since the dialog deletes itself on close.
 */
#include "ui/mainwidget/seniorKeys/dseniorkeyspage.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/macro/dmacrobindings.h"
#include "ui/mainwidget/seniorKeys/dallkeysshowpage.h"
#include "ui/mainwidget/seniorKeys/ddksshowwidget.h"
#include "ui/mainwidget/seniorKeys/dseniorkeyeventlistitem.h"
#include "ui/mainwidget/seniorKeys/dseniorkeysrecordexplaindia.h"
#include "ui/mainwidget/seniorKeys/dstrokeconfigview.h"
#include "ui/mainwidget/seniorKeys/seniorkeyrecord.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/descapecloses.h"
#include "ui/widgets/myslider.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>
#include <list>

namespace {
// Until this much time has passed after construction, m_dksCanvas and m_allKeysPage are null and
// the list is empty.
constexpr int kLoadDelayMs = 200;
// Passed to DMacroBindings together with the id as text when the keys bound to an advanced key are
// counted.
const char kSeniorKeysOperateType[] = "40";
} // namespace

DSeniorKeysPage::DSeniorKeysPage(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // The dialog frees itself once a close is accepted, so whoever opened it must not keep a plain
    // pointer beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    DEscapeCloses::install(this, ui.pushButton_Close);
    setFixedSize(930, 660);
    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(24);
    retranslatePage();
    // All store calls use this path, so it is fetched before the delayed load can run. The
    // buffer's size goes along because the path is written into a fixed array.
    DDataManager::instance()->getSeniorKeyXmlPath(m_xmlPath, sizeof m_xmlPath);
    for (QToolButton *button : {ui.toolButton_SeniorKey01, ui.toolButton_SeniorKey02, ui.toolButton_SeniorKey03,
                                ui.toolButton_SeniorKey04, ui.toolButton_HoldKey, ui.toolButton_ClickKey,
                                ui.toolButton_TglKey})
        button->setText(QString());
    ui.stackedWidget_2->setCurrentWidget(ui.page_DKS);
    // One slider step stands for 10 ms: the lowest value, 15, is shown as 150ms below, and the
    // highest, 100, means 1000 ms. The range and value are set before the signals are connected,
    // so this setup does not run the editing slots; the label is therefore filled by hand.
    ui.horizontalSlider_HoldDuration->setMaximum(100);
    ui.horizontalSlider_HoldDuration->setMinimum(15);
    ui.horizontalSlider_HoldDuration->setValue(15);
    connect(ui.horizontalSlider_HoldDuration, &QSlider::valueChanged, this, &DSeniorKeysPage::onSliderHoldDurationValue);
    connect(ui.horizontalSlider_HoldDuration, &QSlider::sliderReleased, this,
            &DSeniorKeysPage::onSliderHoldDurationReleased);
    ui.label_HoldDuration->setText(QStringLiteral("150ms"));
    // These buttons report enter and leave through eventFilter: the first seven feed m_hoverSlot,
    // the two explanation buttons open and hide their balloons.
    for (QWidget *watched : {static_cast<QWidget *>(ui.toolButton_SeniorKey01), static_cast<QWidget *>(ui.toolButton_SeniorKey02),
                             static_cast<QWidget *>(ui.toolButton_SeniorKey03), static_cast<QWidget *>(ui.toolButton_SeniorKey04),
                             static_cast<QWidget *>(ui.toolButton_HoldKey), static_cast<QWidget *>(ui.toolButton_ClickKey),
                             static_cast<QWidget *>(ui.toolButton_TglKey), static_cast<QWidget *>(ui.toolButton_ExplainInfo),
                             static_cast<QWidget *>(ui.toolButton_ExplainInfo02)})
        watched->installEventFilter(this);
    setupGroups();
    applyTheme();
    for (QLabel *label : {ui.label_Stroke01, ui.label_Stroke04}) {
        label->setAlignment(Qt::AlignCenter);
        label->setText(strokeLinkText(tr("1.0mm")));
    }
    connect(ui.label_Stroke01, &QLabel::linkActivated, this, &DSeniorKeysPage::onLickActivited_Stroke01,
            Qt::DirectConnection);
    connect(ui.label_Stroke04, &QLabel::linkActivated, this, &DSeniorKeysPage::onLickActivited_Stroke04,
            Qt::DirectConnection);
    // With the dialog as context object the call is dropped if the dialog is destroyed before the
    // timer fires.
    QTimer::singleShot(kLoadDelayMs, this, &DSeniorKeysPage::onLoadDksPage);
}

DSeniorKeysPage::~DSeniorKeysPage() = default;

void DSeniorKeysPage::setupGroups()
{
    // The button ids are the record types themselves, so the clicked id can be stored as
    // m_createType without a translation.
    auto *types = new QButtonGroup(this);
    types->addButton(ui.radioButton_DKS, seniorKeyRecord::Dks);
    types->addButton(ui.radioButton_MT, seniorKeyRecord::ModTap);
    types->addButton(ui.radioButton_TGL, seniorKeyRecord::Toggle);
    // Checking a button from code does not emit idClicked, so m_createType has to be set here to
    // match. The same holds for the slot members further down.
    ui.radioButton_DKS->setChecked(true);
    m_createType = seniorKeyRecord::Dks;
    connect(types, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onOperateTypeChanged);

    auto *dksSlots = new QButtonGroup(this);
    const QToolButton *dks[] = {ui.toolButton_SeniorKey01, ui.toolButton_SeniorKey02, ui.toolButton_SeniorKey03,
                                ui.toolButton_SeniorKey04};
    // Slot ids count from 1 while the array counts from 0: the third button, i = 2, gets id 3.
    for (int i = 0; i < 4; ++i)
        dksSlots->addButton(const_cast<QToolButton *>(dks[i]), i + 1);
    ui.toolButton_SeniorKey01->setChecked(true);
    m_currentSlotButton = ui.toolButton_SeniorKey01;
    m_selectedSlot = 1;
    connect(dksSlots, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onSksSelKeyChanged);

    auto *mtSlots = new QButtonGroup(this);
    mtSlots->addButton(ui.toolButton_HoldKey, 1);
    mtSlots->addButton(ui.toolButton_ClickKey, 2);
    ui.toolButton_HoldKey->setChecked(true);
    connect(mtSlots, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onMtSelKeyChanged);

    // A combination belongs to the slot it was started in.
    connect(ui.radioButton_SingleKey, &QRadioButton::toggled, this, &DSeniorKeysPage::abandonCombination);
}

// The text is looked up in the QObject context, so callers must mark their literals with
// QT_TRANSLATE_NOOP("QObject", ...); another context would leave the text untranslated.
void DSeniorKeysPage::showNotice(const char *text)
{
    showNoticeText(QObject::tr(text));
}

// Takes text that is already translated, shows it at the dialog's centre and repeats it through
// the signal.
void DSeniorKeysPage::showNoticeText(const QString &text)
{
    m_notice->showTextAt(text, rect().center());
    emit sigNoticeShown(text);
}

void DSeniorKeysPage::reportStoreFailure(const QString &what)
{
    // OtherDeleted is used for the reload because that mode keeps the current record selected if
    // the store still has it and falls back to the first one otherwise.
    DStoreSaveFailure::report(what, [this] { loadSeniorKeyList(OtherDeleted); },
                              [this](const QString &text) { showNoticeText(text); });
}

// ---- loading and the list -----------------------------------------------------------------------------------

void DSeniorKeysPage::onLoadDksPage()
{
    m_dksCanvas = new DDksShowWidget(ui.widget_DksDrawPage);
    connect(m_dksCanvas, &DDksShowWidget::sigDksPageMouseMovePointXY, this, &DSeniorKeysPage::onDksPageMouseMovePointXY);
    connect(m_dksCanvas, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS, this,
            &DSeniorKeysPage::onTheSeniorKeyInfoStuNeedUpdate_DKS);
    ui.horizontalLayout_8->addWidget(m_dksCanvas);
    m_dksCanvas->setGridSize(ui.widget_DksDrawPage->width(), ui.widget_DksDrawPage->height());

    m_keyNameMap.clear();
    m_allKeysPage = new DAllKeysShowPage(DAllKeysShowPage::AllKeys, ui.scrollAreaWidgetContents_3);
    connect(m_allKeysPage, &DAllKeysShowPage::sigKeyListClicked, this, &DSeniorKeysPage::onKeyListClicked);
    connect(m_allKeysPage, &DAllKeysShowPage::sigAllKeysInfoAlreadyLoadedA, this,
            &DSeniorKeysPage::onAllKeysInfoAlreadyLoaded);
    ui.verticalLayout_16->addWidget(m_allKeysPage);
    // Read directly as well as through the signal, which covers names that were ready before the
    // connection was made. It must precede the load, since each row is given the map as it is
    // then.
    m_keyNameMap = m_allKeysPage->getDecKeyNameMap();
    loadSeniorKeyList(FirstLoad);
}

// The new names reach rows built from now on; rows already in the list keep the map they were
// given.
void DSeniorKeysPage::onAllKeysInfoAlreadyLoaded()
{
    if (m_allKeysPage)
        m_keyNameMap = m_allKeysPage->getDecKeyNameMap();
}

void DSeniorKeysPage::onDksPageMouseMovePointXY(int, int) {}

// Leaves m_rowMap holding pointers to rows about to be deleted, so the caller has to clear that
// map before using it.
void DSeniorKeysPage::clearSeniorKeyList()
{
    QVBoxLayout *list = ui.verticalLayout_11;
    // The layout's last item is not a row and stays in place; rows are inserted in front of it.
    // With three rows the count is 4, and three items are taken.
    while (list->count() > 1) {
        QLayoutItem *item = list->takeAt(0);
        if (QWidget *row = item->widget()) {
            // Out of the layout, the row would still be painted at its old place until it is
            // deleted, so it is hidden at once.
            row->hide();
            // A reload can be running inside a signal of this very row, as when its delete button
            // is clicked. Deleting it directly would destroy the sender in the middle of its own
            // call.
            row->deleteLater();
        }
        // takeAt hands over the layout item, which has to be freed separately; doing so does not
        // delete the widget.
        delete item;
    }
    m_currentRow = nullptr;
}

// Rebuilds everything from the store; the mode matters only for which record ends up selected.
void DSeniorKeysPage::loadSeniorKeyList(int mode)
{
    clearSeniorKeyList();
    std::list<seniorKeyInfoItem> records;
    if (!CTovrelXML_SeniorKey_SelectAllInfoItem(m_xmlPath, &records)) {
        qWarning() << "[SeniorKeys] the advanced-key store cannot be read:" << m_xmlPath;
        // No rows are left to select from: nothing may stay selected for editing.
        m_rowMap.clear();
        ui.stackedWidget_Left->setCurrentWidget(ui.page_EmptyTipAll);
        ui.label_EventTotalNum->setText(QStringLiteral("0/40"));
        return;
    }
    m_recordMap.clear();
    m_rowMap.clear();
    int selectId = 0;
    // The map orders the records by id, which gives the list its order and lets lastKey and
    // firstKey find the highest and lowest id. If two records shared an id, the later one would
    // replace the earlier.
    for (const seniorKeyInfoItem &record : records)
        m_recordMap.insert(record.id, record);
    // The binding page names advanced keys by their names: two alike would make it pick the wrong one.
    for (int id : seniorKeyRecord::makeNamesUnique(&m_recordMap)) {
        qWarning() << "[SeniorKeys] advanced key" << id << "shared its name with another; renamed"
                   << m_recordMap.value(id).name;
        // makeNamesUnique changes the map in place and returns the ids it renamed, so just those
        // records are written back.
        CTovrelXML_SeniorKey_ModifyInfoItem(m_xmlPath, m_recordMap.value(id).type, m_recordMap.value(id));
    }
    if (m_recordMap.isEmpty()) {
        ui.stackedWidget_Left->setCurrentWidget(ui.page_EmptyTipAll);
    } else {
        ui.stackedWidget_Left->setCurrentWidget(ui.page_SeniorKesOperate);
        // Take ids 1, 4 and 5. Created picks 5, because a new record gets the highest id.
        // OtherDeleted picks 4 if 4 was selected, or 1 if the selected record is gone. The other
        // modes pick 1.
        selectId = mode == Created ? m_recordMap.lastKey()
                   : mode == OtherDeleted && m_recordMap.contains(m_currentRecord.id) ? m_currentRecord.id
                                                                                         : m_recordMap.firstKey();
    }
    for (auto it = m_recordMap.cbegin(); it != m_recordMap.cend(); ++it) {
        auto *row = new DSeniorKeyEventListItem(ui.scrollAreaWidgetContents_2);
        // The names go in before the record, whose captions are resolved as soon as it is set.
        row->setKeyNameMap(m_keyNameMap);
        row->setSeniorKeyInfo(it.value());
        connect(row, &DSeniorKeyEventListItem::sigDeleteSeniorKeyEventItem, this,
                &DSeniorKeysPage::onDeleteSeniorKeyEventItem);
        connect(row, &DSeniorKeyEventListItem::sigSeniorKeyEventItemClick, this,
                &DSeniorKeysPage::onSeniorKeyEventItemClick);
        ui.verticalLayout_11->insertWidget(ui.verticalLayout_11->count() - 1, row, 0);
        m_rowMap.insert(it.key(), row);
        if (it.key() == selectId)
            m_currentRow = row;
    }
    // Waits until all rows exist, because showing a record also marks every row as selected or
    // not. With an empty list there is no current row and this is skipped.
    if (m_currentRow)
        showSeniorKeyInfo(selectId);
    ui.label_EventTotalNum->setText(QString::number(m_recordMap.size()) + QStringLiteral("/40"));
}

// m_currentRow must already point at the row for this id: rows are marked by comparing pointers,
// not ids.
void DSeniorKeysPage::showSeniorKeyInfo(int id)
{
    for (DSeniorKeyEventListItem *row : qAsConst(m_rowMap))
        row->setSelected(row == m_currentRow);
    for (QToolButton *button : {ui.toolButton_SeniorKey01, ui.toolButton_SeniorKey02, ui.toolButton_SeniorKey03,
                                ui.toolButton_SeniorKey04, ui.toolButton_HoldKey, ui.toolButton_ClickKey,
                                ui.toolButton_TglKey})
        button->setText(QString());
    // A combination picked for one record is never written into another.
    m_combination.reset();
    // This is a working copy; changing it does not change the entry in m_recordMap. An id that is
    // not in the map would give a default-constructed record.
    m_currentRecord = m_recordMap.value(id);
    showTypePage(m_currentRecord);
    // Slot 1 is the starting slot for each type: the first DKS key and the hold key both have
    // button id 1 in their groups.
    m_selectedSlot = 1;
    if (m_currentRecord.type == seniorKeyRecord::Dks) {
        m_currentSlotButton = ui.toolButton_SeniorKey01;
        ui.stackedWidget_2->setCurrentWidget(ui.page_DKS);
    } else if (m_currentRecord.type == seniorKeyRecord::ModTap) {
        m_currentSlotButton = ui.toolButton_HoldKey;
        ui.stackedWidget_2->setCurrentWidget(ui.page_MT);
    } else if (m_currentRecord.type == seniorKeyRecord::Toggle) {
        m_currentSlotButton = ui.toolButton_TglKey;
        ui.stackedWidget_2->setCurrentWidget(ui.page_TGL);
    }
    // The pointer is never null here, since setupGroups sets it in the constructor. Checking the
    // button from code does not emit idClicked, which is why the slot members are set by hand
    // above.
    m_currentSlotButton->setChecked(true);
}

void DSeniorKeysPage::onSeniorKeyEventItemClick(int bindingIndex)
{
    // The signal carries only the id, so the row is taken from sender(). A direct call has no row
    // as sender and is ignored, as is an id no longer in the map.
    auto *row = qobject_cast<DSeniorKeyEventListItem *>(sender());
    if (!row || !m_recordMap.contains(bindingIndex))
        return;
    m_currentRow = row;
    showSeniorKeyInfo(bindingIndex);
}

// Affects just the next create; the selected record keeps its type.
void DSeniorKeysPage::onOperateTypeChanged(int index)
{
    m_createType = index;
}

void DSeniorKeysPage::on_pushButton_NewCreate_clicked()
{
    if (m_recordMap.size() >= seniorKeyRecord::kMaxRecords) {
        showNotice(QT_TRANSLATE_NOOP("QObject", "The number of senior keys has reached the maximum"));
        return;
    }
    // One above the highest id, so gaps are not filled: 1, 2 and 5 give 6. Deleting the highest
    // record does free its id, though: with 3 deleted from 1, 2 and 3, the next one is 3 again.
    // The binding check before a delete exists for that case.
    const int id = m_recordMap.isEmpty() ? 1 : m_recordMap.lastKey() + 1;
    const seniorKeyInfoItem record = seniorKeyRecord::make(id, m_createType);
    if (!CTovrelXML_SeniorKey_AddInfoItem(m_xmlPath, m_createType, record)) {
        reportStoreFailure(QStringLiteral("[SeniorKeys] the new advanced key %1").arg(id));
        return;
    }
    // Set only after the store accepted the record, so a failed create does not make announceClose
    // report a changed list.
    m_listChanged = true;
    showNotice(QT_TRANSLATE_NOOP("QObject", "Create senior keys successful"));
    loadSeniorKeyList(Created);
}

// Asks the user configuration about this id and logs the count when it blocks a delete, since the
// notice on screen does not say which key or how many bindings.
bool DSeniorKeysPage::isBoundToKeys(int id)
{
    const int bound = DMacroBindings::boundKeyCount(DDataManager::instance()->getUserConfigPath(),
                                                    kSeniorKeysOperateType, QString::number(id));
    if (bound > 0)
        qWarning() << "[SeniorKeys] advanced key" << id << "is bound to" << bound << "keys; not deleted";
    return bound > 0;
}

void DSeniorKeysPage::onDeleteSeniorKeyEventItem(int keyType, int bindingIndex)
{
    // A key still bound to this id would take over whichever advanced key gets the id next.
    if (isBoundToKeys(bindingIndex)) {
        showNotice(QT_TRANSLATE_NOOP("QObject", "The senior key is bound to keys, please remove the binding first"));
        return;
    }
    if (!CTovrelXML_SeniorKey_DeleteInfoItem(m_xmlPath, keyType, bindingIndex)) {
        reportStoreFailure(QStringLiteral("[SeniorKeys] deleting advanced key %1").arg(bindingIndex));
        return;
    }
    m_listChanged = true;
    showNotice(QT_TRANSLATE_NOOP("QObject", "Delete senior keys successful"));
    // With record 2 selected, deleting 5 keeps 2 selected, while deleting 2 itself moves the
    // selection to the lowest id left.
    loadSeniorKeyList(bindingIndex == m_currentRecord.id ? SelectedDeleted : OtherDeleted);
}

// ---- closing ------------------------------------------------------------------------------------------------

void DSeniorKeysPage::announceClose()
{
    // Makes the announcement a one-time event, however often this is called.
    if (m_closeAnnounced)
        return;
    m_closeAnnounced = true;
    // The list change goes out before the close signal, so directly connected listeners to the
    // close can rely on the change having been announced already.
    if (m_listChanged)
        DDataManager::instance()->emitSeniorKeysListItemHaveChanged();
    emit sigSeniorKeysPageClose();
}

void DSeniorKeysPage::on_pushButton_Close_clicked()
{
    // Told while the dialog is still there; close() then leads to its deletion.
    announceClose();
    close();
}

// QWidget's version leaves the event accepted, so the close goes through and the dialog is freed
// by WA_DeleteOnClose.
void DSeniorKeysPage::closeEvent(QCloseEvent *event)
{
    // Not the dialog's own handling: it would reject, and a rejected frameless dialog ignores the close.
    QWidget::closeEvent(event);
}

// ---- hover explanations -------------------------------------------------------------------------------------

bool DSeniorKeysPage::eventFilter(QObject *watched, QEvent *event)
{
    const bool enter = event->type() == QEvent::Enter;
    const bool leave = event->type() == QEvent::Leave;
    const QObject *slotButtons[] = {ui.toolButton_SeniorKey01, ui.toolButton_SeniorKey02, ui.toolButton_SeniorKey03,
                                    ui.toolButton_SeniorKey04, ui.toolButton_HoldKey,     ui.toolButton_ClickKey,
                                    ui.toolButton_TglKey};
    // The array's order fixes the numbers in m_hoverSlot: 1 to 4 are the DKS keys, 5 hold, 6 click
    // and 7 toggle. Entering the click button, i = 5, gives 6; leaving any of them gives -1.
    for (int i = 0; i < 7; ++i) {
        if (watched == slotButtons[i] && (enter || leave))
            m_hoverSlot = enter ? i + 1 : -1;
    }
    if (watched == ui.toolButton_ExplainInfo || watched == ui.toolButton_ExplainInfo02) {
        if (enter && watched == ui.toolButton_ExplainInfo)
            showKeyModeExplainTip();
        else if (enter)
            showTypeExplainTip();
        else if (leave)
            (watched == ui.toolButton_ExplainInfo ? m_keyModeExplanation : m_typeExplanation).hide();
    }
    // Events are only watched here, not swallowed, so the buttons still get their own enter and
    // leave handling.
    return QDialog::eventFilter(watched, event);
}

// The last argument places the arrow 360 pixels along a balloon 395 wide, so nearly all of it
// opens to the left of the button; the other balloon uses 200, about the middle.
void DSeniorKeysPage::showKeyModeExplainTip()
{
    showExplainTip(m_keyModeExplanation, DSeniorKeysRecordExplainDia::KeyInputModes, ui.toolButton_ExplainInfo, 360);
}

void DSeniorKeysPage::showTypeExplainTip()
{
    showExplainTip(m_typeExplanation, DSeniorKeysRecordExplainDia::SeniorKeyTypes, ui.toolButton_ExplainInfo02, 200);
}

void DSeniorKeysPage::showExplainTip(KeptPopup &kept, int page, QWidget *button, int arrowX)
{
    // The builder is passed to the kept pop-up, which holds one balloon per button. m_explainPopup
    // is a QPointer, so it turns null by itself if that balloon is destroyed.
    m_explainPopup = kept.get([=] {
        // Serves both the size and the mirroring, which must agree: from right to left, 360
        // becomes 395 - 360 = 35 and 200 becomes 195.
        constexpr int kPopupWidth = 395;
        auto *made = new ArrowWidget(ArrowWidget::ArrowUp);
        made->setPopupSize(kPopupWidth, 320);
        // The buttons sit at the panel's far end, and the balloon opens towards the panel: from right to left
        // that is the other way, so the balloon is mirrored about the arrow's point.
        made->pointArrowAt(layoutDirection() == Qt::RightToLeft ? kPopupWidth - arrowX : arrowX);
        made->setContentWidget(new DSeniorKeysRecordExplainDia(page));
        return made;
    });
    // Below the button, the arrow's point under its middle.
    m_explainPopup->pointAt(button->mapToGlobal(QPoint(button->width() / 2, button->height() + 10)));
    // Shown only after pointAt has placed it; the position is worked out on each hover because the
    // dialog may have been moved since the last one.
    m_explainPopup->show();
}
