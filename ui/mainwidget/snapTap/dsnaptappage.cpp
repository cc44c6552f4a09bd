/*
 * Edits the list of key pairs, keeps it in step with the pair store and drives the keyboard's
 * SnapTap switch. Rows, the pair map and a working copy of the selected pair mirror the store: an
 * edit changes the copy, then the row and the map, then the store, while creating or deleting a
 * pair rebuilds the rows from the store. Switching is a command followed by a query, whose answer
 * or a timeout ends the attempt. Saving to the keyboard is requested by a signal, and
 * showSaveResult must be called afterwards to end the busy state.
 */
#include "ui/mainwidget/snapTap/dsnaptappage.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/seniorKeys/dallkeysshowpage.h"
#include "ui/mainwidget/seniorKeys/dseniorkeysrecordexplaindia.h"
#include "ui/mainwidget/snapTap/dsnaptapeventlistitem.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/descapecloses.h"
#include "ui/widgets/keycaption.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>
#include <cstring>
#include <list>

namespace {
// The constructor returns with the list still empty; onLoadDataPage runs from the event loop after
// this wait and creates the key page and the rows.
constexpr int kLoadDelayMs = 200;
constexpr int kSaveStartDelayMs = 200;

// Copies a text into a fixed field, cut so that its terminating NUL always fits.
template <std::size_t N>
void copyText(char (&field)[N], const QByteArray &text)
{
    // Clearing the whole field first removes the tail of a longer earlier text and supplies the
    // NUL. In a field of 8 bytes, a text of 10 is cut to 7; an empty text leaves the field all
    // zero.
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), static_cast<std::size_t>(qMin<int>(text.size(), static_cast<int>(N) - 1)));
}

QString counterText(int count)
{
    return QString::number(count) + QStringLiteral("/") + QString::number(DSnapTapPage::kMaxPairs);
}
} // namespace

// The dialog deletes itself when it closes, so a pointer to it is not valid after that. It must
// not be shown before the loading label exists: resizeEvent uses the label, and Qt holds back the
// resize event of a hidden widget until it is shown.
DSnapTapPage::DSnapTapPage(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    ui.setupUi(this);
    DEscapeCloses::install(this, ui.pushButton_Close);
    setFixedSize(930, 660);

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(24);
    DDataManager *data = DDataManager::instance();
    data->getSnapTapXmlPath(m_xmlSnapTapPath, sizeof m_xmlSnapTapPath);

    setupKeyChoice();
    retranslatePage();
    applyThemeStyle();
    connect(data, &DDataManager::sigQuerySnaptapBindingKeyStatus_BackInfo, this,
            &DSnapTapPage::onQuerySnaptapBindingKeyStatus_BackInfo);

    m_switchTimer = new QTimer(this);
    m_switchTimer->setSingleShot(true);
    m_switchTimer->setInterval(kSwitchConfirmMs);
    connect(m_switchTimer, &QTimer::timeout, this, &DSnapTapPage::onSwitchNotConfirmed);
    m_saveTimer = new QTimer(this);
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(kSaveStartDelayMs);
    // The timeout is passed on directly as the save request. flushPendingSave sends the same
    // signal when the dialog closes before the timer ends.
    connect(m_saveTimer, &QTimer::timeout, this, &DSnapTapPage::sigPrcsDataSaveToDevice);

    m_loadingMovie = new QMovie(QStringLiteral(":/images/Loading.gif"), QByteArray(), this);
    m_loadingLabel = new QLabel(this);
    m_loadingLabel->setObjectName(QStringLiteral("m_loadingLabel"));
    m_loadingLabel->setMovie(m_loadingMovie);
    m_loadingLabel->hide();
    // The animation runs only while it is shown; a hidden one would wake the program for nothing.
    QTimer::singleShot(kLoadDelayMs, this, &DSnapTapPage::onLoadDataPage);
}

DSnapTapPage::~DSnapTapPage() = default;

void DSnapTapPage::setupKeyChoice()
{
    ui.toolButton_Key01->setText(QString());
    ui.toolButton_Key02->setText(QString());
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    // The ids 1 and 2 are the values that m_selKeyIndex takes, and they decide whether a picked
    // key goes into key1 or key2 of the pair.
    group->addButton(ui.toolButton_Key01, 1);
    group->addButton(ui.toolButton_Key02, 2);
    ui.toolButton_Key01->setChecked(true);
    m_selKeyButton = ui.toolButton_Key01;
    m_selKeyIndex = 1;
    // idClicked follows clicks, not setChecked, so code that checks a button must set
    // m_selKeyButton and m_selKeyIndex itself, as onSnapTapEventItemClick does.
    connect(group, &QButtonGroup::idClicked, this, &DSnapTapPage::onSelKeyChanged);
    for (QObject *watched : {static_cast<QObject *>(ui.toolButton_Key01), static_cast<QObject *>(ui.toolButton_Key02),
                             static_cast<QObject *>(ui.toolButton_ExplainInfo)})
        watched->installEventFilter(this);
    ui.lineEdit_Key01->setEnabled(false);
    ui.lineEdit_Key02->setEnabled(false);
}

void DSnapTapPage::showNotice(const QString &text)
{
    m_notice->showTextAt(text, rect().center());
    emit sigNoticeShown(text);
}

// ---- loading and the list -------------------------------------------------------------------------------

void DSnapTapPage::onLoadDataPage()
{
    // Created before the status query below, because showToggleKeys takes the key names from this
    // page and does nothing without it.
    m_allKeysPage = new DAllKeysShowPage(DAllKeysShowPage::KeyboardKeys, ui.scrollAreaWidgetContents_3);
    ui.verticalLayout_16->addWidget(m_allKeysPage);
    connect(m_allKeysPage, &DAllKeysShowPage::sigKeyListClicked, this, &DSnapTapPage::onKeyListClicked);
    reloadSnapTapList(FirstLoad);
    DDataManager::instance()->emitQuerySnaptapBindingKeyStatus();
}

void DSnapTapPage::clearAllRows()
{
    m_listLayout = ui.verticalLayout_11;
    // The last layout item is not a row and stays in place; new rows are inserted in front of it.
    // With three rows the count is 4, so three items are taken.
    const int rows = m_listLayout->count() - 1;
    for (int i = 0; i < rows; ++i) {
        // Index 0 each time, as the remaining items move up after a removal.
        QLayoutItem *item = m_listLayout->takeAt(0);
        if (QWidget *row = item->widget()) {
            row->hide();
            // The row may be the sender of the delete signal that led here, so destroying it at
            // once would pull it away under its own running slot. Hiding it makes it vanish
            // straight away.
            row->deleteLater();
        }
        // takeAt hands over the layout item, and deleting that item leaves the widget alone.
        delete item;
    }
}

// Rebuilds the rows from the store and uses the reason to choose the selection. With the ids 1, 2
// and 4, Created selects 4, OtherDeleted keeps the pair selected so far, and the other reasons
// select 1. If the kept id is gone from the store, no row is selected and key edits are ignored.
void DSnapTapPage::reloadSnapTapList(int reason)
{
    clearAllRows();
    // The old rows are on their way to deletion, so the pointer is dropped before any of the early
    // returns.
    m_curSelectedItem = nullptr;
    std::list<snapTapNodeInfo> pairs;
    if (!CTovrelXML_SnapTap_SelectAllNodes(m_xmlSnapTapPath, &pairs)) {
        qWarning() << "[SnapTap] the pair store cannot be read:" << m_xmlSnapTapPath;
        m_nodeMap.clear();
        m_itemMap.clear();
        ui.stackedWidget_Left->setCurrentWidget(ui.page_EmptyTipAll);
        ui.label_EventTotalNum->setText(counterText(0));
        return;
    }
    m_nodeMap.clear();
    m_itemMap.clear();
    if (pairs.empty()) {
        ui.stackedWidget_Left->setCurrentWidget(ui.page_EmptyTipAll);
        return;
    }
    ui.stackedWidget_Left->setCurrentWidget(ui.page_SnapTapOperate);
    // The map sorts by id, which sets the order of the rows whatever the order in the store. Of
    // two pairs with the same id, the later one replaces the earlier.
    for (const snapTapNodeInfo &pair : pairs)
        m_nodeMap.insert(pair.id, pair);

    int wantedId = m_nodeMap.firstKey();
    if (reason == Created)
        wantedId = m_nodeMap.lastKey();
    else if (reason == OtherDeleted)
        wantedId = m_curNodeInfo.id;

    int rowNumber = 1;
    for (auto it = m_nodeMap.cbegin(); it != m_nodeMap.cend(); ++it, ++rowNumber) {
        auto *row = new DSnapTapEventListItem(rowNumber, ui.scrollAreaWidgetContents_2);
        row->setSnapTapInfo(it.value());
        connect(row, &DSnapTapEventListItem::sigDeleteSnapTapEventItem, this, &DSnapTapPage::onDeleteSnapTapEventItem);
        connect(row, &DSnapTapEventListItem::sigSnapTapEventItemClick, this, &DSnapTapPage::onSnapTapEventItemClick);
        connect(row, &DSnapTapEventListItem::sigSnapTapEventItemChangModle, this,
                &DSnapTapPage::onSnapTapEventItemChangModle);
        // Goes in front of the trailing item that clearAllRows leaves, so the rows keep the order
        // of the map.
        m_listLayout->insertWidget(m_listLayout->count() - 1, row);
        m_itemMap.insert(it.key(), row);
        if (it.key() == wantedId)
            m_curSelectedItem = row;
    }
    if (m_curSelectedItem)
        showSnapTapPair(wantedId);
    ui.label_EventTotalNum->setText(counterText(m_nodeMap.size()));
}

// m_curSelectedItem must already point at the row of this id, since the highlight follows the
// pointer and the key captions follow the id. m_curNodeInfo becomes a separate copy, so later
// edits have to be written back through storeCurrentPair.
void DSnapTapPage::showSnapTapPair(int id)
{
    for (DSnapTapEventListItem *row : qAsConst(m_itemMap))
        row->setItemSelected(row == m_curSelectedItem);
    m_curNodeInfo = m_nodeMap.value(id);
    ui.toolButton_Key01->setText(keycaption::buttonText(QString::fromLatin1(m_curNodeInfo.key1Name)));
    ui.toolButton_Key02->setText(keycaption::buttonText(QString::fromLatin1(m_curNodeInfo.key2Name)));
}

// ---- editing ----------------------------------------------------------------------------------------------

void DSnapTapPage::onSnapTapEventItemClick(int bindingIndex)
{
    // sender() is a row just when a row's signal brought the call; otherwise the selected row
    // stays as it was.
    if (auto *row = qobject_cast<DSnapTapEventListItem *>(sender()))
        m_curSelectedItem = row;
    showSnapTapPair(bindingIndex);
    // A newly chosen row starts again at its first key, so the next key picked goes to key1.
    ui.toolButton_Key01->setChecked(true);
    m_selKeyButton = ui.toolButton_Key01;
    m_selKeyIndex = 1;
}

void DSnapTapPage::onSelKeyChanged(int index)
{
    m_selKeyIndex = index;
    m_selKeyButton = index == 2 ? ui.toolButton_Key02 : ui.toolButton_Key01;
}

// Carries the edited copy to the row, the map and the store, in that order. Callers must make sure
// that a row is selected. When the store refuses the change, the row and the map already hold it,
// which is why the failure report is handed a reload.
void DSnapTapPage::storeCurrentPair()
{
    m_curSelectedItem->setSnapTapInfo(m_curNodeInfo);
    m_nodeMap.insert(m_curNodeInfo.id, m_curNodeInfo);
    if (!CTovrelXML_SnapTap_ModifyNode(m_xmlSnapTapPath, m_curNodeInfo))
        reportStoreFailure(QStringLiteral("[SnapTap] pair %1").arg(m_curNodeInfo.id));
}

void DSnapTapPage::reportStoreFailure(const QString &what)
{
    // OtherDeleted serves here as the reason that keeps the current pair selected through the
    // reload.
    DStoreSaveFailure::report(what, [this] { reloadSnapTapList(OtherDeleted); },
                              [this](const QString &text) { showNotice(text); });
}

void DSnapTapPage::onKeyListClicked(int keyDec, QString keyCharacter)
{
    if (!m_curSelectedItem)
        return;
    m_selKeyButton->setText(keycaption::buttonText(keyCharacter));
    // Code and name are changed together, so that the stored caption belongs to the stored key.
    if (m_selKeyIndex == 1) {
        m_curNodeInfo.key1Code = keyDec;
        copyText(m_curNodeInfo.key1Name, keyCharacter.toLatin1());
    } else {
        m_curNodeInfo.key2Code = keyDec;
        copyText(m_curNodeInfo.key2Name, keyCharacter.toLatin1());
    }
    storeCurrentPair();
}

// Clears the key under the cursor, whichever key button is checked. A tool button ignores a right
// press, so it travels up to the dialog, and m_hoverKeyIndex, kept by eventFilter, tells which
// button it came from.
void DSnapTapPage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton || (m_hoverKeyIndex != 1 && m_hoverKeyIndex != 2) || !m_curSelectedItem)
        return;
    if (m_hoverKeyIndex == 1) {
        // Code 0 with an empty name stands for a slot without a key.
        m_curNodeInfo.key1Code = 0;
        copyText(m_curNodeInfo.key1Name, QByteArray());
        ui.toolButton_Key01->setText(QString());
    } else {
        m_curNodeInfo.key2Code = 0;
        copyText(m_curNodeInfo.key2Name, QByteArray());
        ui.toolButton_Key02->setText(QString());
    }
    storeCurrentPair();
}

void DSnapTapPage::on_pushButton_NewCreate_clicked()
{
    if (m_nodeMap.size() >= kMaxPairs) {
        showNotice(QObject::tr("The number of snap tap has reached the maximum"));
        return;
    }
    snapTapNodeInfo pair;
    // Leaves both keys unset, the mode at 0 and no stray bytes in the name fields before the
    // record is stored.
    std::memset(&pair, 0, sizeof pair);
    // One above the highest id, so gaps are not filled: after 1, 2 and 5 comes 6. Since the new id
    // is the highest, the Created reload selects the new pair.
    pair.id = m_nodeMap.isEmpty() ? 1 : m_nodeMap.lastKey() + 1;
    copyText(pair.name, (QObject::tr("PRCS") + QString::number(pair.id)).toLocal8Bit());
    pair.flag = 1;
    if (!CTovrelXML_SnapTap_CreateNode(m_xmlSnapTapPath, pair)) {
        reportStoreFailure(QStringLiteral("[SnapTap] the new pair %1").arg(pair.id));
        return;
    }
    showNotice(QObject::tr("Create snap tap successful"));
    reloadSnapTapList(Created);
}

void DSnapTapPage::onDeleteSnapTapEventItem(int bindingIndex)
{
    if (!CTovrelXML_SnapTap_DeleteNode(m_xmlSnapTapPath, bindingIndex)) {
        reportStoreFailure(QStringLiteral("[SnapTap] deleting pair %1").arg(bindingIndex));
        return;
    }
    showNotice(QObject::tr("Delete snap tap successful"));
    // Deleting pair 2 while 3 is selected keeps 3; deleting 3 itself moves the selection to the
    // first pair. The reload also renumbers the row captions.
    reloadSnapTapList(bindingIndex == m_curNodeInfo.id ? SelectedDeleted : OtherDeleted);
}

// The changed row need not be the selected one, so the pair is found by id and the selection
// stays.
void DSnapTapPage::onSnapTapEventItemChangModle(int bindingIndex, int modeIndex)
{
    if (!m_curSelectedItem || !m_nodeMap.contains(bindingIndex))
        return;
    snapTapNodeInfo &pair = m_nodeMap[bindingIndex];
    pair.mode = modeIndex;
    // m_curNodeInfo is a copy of the map entry. Without this update, the next key edit would write
    // the old mode back through storeCurrentPair.
    if (bindingIndex == m_curNodeInfo.id)
        m_curNodeInfo.mode = modeIndex;
    if (!CTovrelXML_SnapTap_ModifyNode(m_xmlSnapTapPath, pair))
        reportStoreFailure(QStringLiteral("[SnapTap] the mode of pair %1").arg(bindingIndex));
}

// ---- the keyboard's SnapTap function ----------------------------------------------------------------------

void DSnapTapPage::showStatusPicture(bool open)
{
    m_isSnapTapOpen = open;
    ui.pushButton_SnapTapStatus->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/images/SnapTap/%1.png);}")
            .arg(open ? QStringLiteral("snapTapOpen") : QStringLiteral("snapTapClose")));
}

// A code of 0, or one missing from the key list or the name map, leaves its field as it was. If
// just one of the two codes is usable, just that field changes.
void DSnapTapPage::showToggleKeys(int key1Code, int key2Code)
{
    if ((key1Code == 0 && key2Code == 0) || !m_allKeysPage)
        return;
    const QMap<int, QString> names = m_allKeysPage->getKeyNameMap();
    const QList<int> codes = DDataManager::instance()->keyCodeList();
    const auto show = [&](int code, QLineEdit *field) {
        if (code != 0 && codes.contains(code) && names.contains(code))
            field->setText(names.value(code));
    };
    show(key1Code, ui.lineEdit_Key01);
    show(key2Code, ui.lineEdit_Key02);
}

// Takes each status answer, asked for by a switch or not. m_pendingSwitch is 1 while opening is
// awaited, 0 for closing and negative for none. After a click that should open, a status of 1
// reports success and 0 reports failure; with nothing pending, only the picture and the key fields
// are refreshed.
void DSnapTapPage::onQuerySnaptapBindingKeyStatus_BackInfo(int statusNum, int bindingKeyCodeNum_01,
                                                          int bindingKeyCodeNum_02)
{
    const bool open = statusNum != 0;
    showStatusPicture(open);
    showToggleKeys(bindingKeyCodeNum_01, bindingKeyCodeNum_02);
    if (m_pendingSwitch < 0)
        return;
    // The answer to the query that follows a switch tells whether the keyboard took it.
    const bool wanted = m_pendingSwitch != 0;
    // The attempt ends here and its timer stops, so the timeout cannot add a second notice.
    m_pendingSwitch = -1;
    m_switchTimer->stop();
    if (open == wanted)
        showNotice(open ? QObject::tr("Open PRCS function") : QObject::tr("Close PRCS function"));
    else
        showNotice(QObject::tr("Failed to switch PRCS function, please try again"));
}

void DSnapTapPage::on_pushButton_SnapTapStatus_clicked()
{
    // Further clicks are ignored until the answer or the timeout clears the pending value.
    if (m_pendingSwitch >= 0)
        return;
    const int status = m_isSnapTapOpen ? 0 : 1;
    // The pending value and the timer are set before anything is sent, so an answer that arrives
    // during the calls below is still matched to this switch.
    m_pendingSwitch = status;
    m_switchTimer->start();
    DDataManager *data = DDataManager::instance();
    data->emitSetSnaptapBindingKeyStatus(status);
    // The switch itself is not answered; the keyboard's answer to a query shows whether it took effect.
    data->emitQuerySnaptapBindingKeyStatus();
}

// Runs when no answer came within kSwitchConfirmMs. The picture keeps the last reported state and
// the button works again; a late answer still corrects the picture, without a notice.
void DSnapTapPage::onSwitchNotConfirmed()
{
    qWarning() << "[SnapTap] the keyboard did not confirm switching its SnapTap function";
    m_pendingSwitch = -1;
    showNotice(QObject::tr("Failed to switch PRCS function, please try again"));
}

// ---- saving to the keyboard -------------------------------------------------------------------------------

void DSnapTapPage::on_pushButton_SaveToDevice_clicked()
{
    // Stays set until showSaveResult, so repeated clicks do not queue a second save.
    if (m_isSaving)
        return;
    m_isSaving = true;
    m_loadingLabel->show();
    m_loadingMovie->start();
    // The animation gets its start before the download takes the keyboard's queue.
    m_saveTimer->start();
}

void DSnapTapPage::flushPendingSave()
{
    // The delay only lets the animation start; the save itself must not die with the closing dialog.
    if (!m_saveTimer->isActive())
        return;
    // Stopping the timer before sending keeps the request to one per click.
    m_saveTimer->stop();
    emit sigPrcsDataSaveToDevice();
}

// A status of 1 means success and any other value means failure; both end the busy state and allow
// another save.
void DSnapTapPage::showSaveResult(int status)
{
    m_isSaving = false;
    m_loadingMovie->stop();
    m_loadingLabel->hide();
    showNotice(status == 1 ? QObject::tr("Successfully saved PRCS configuration")
                           : QObject::tr("Failed to save PRCS configuration, please try again"));
}

// ---- window -----------------------------------------------------------------------------------------------

bool DSnapTapPage::eventFilter(QObject *watched, QEvent *event)
{
    const bool enter = event->type() == QEvent::Enter;
    const bool leave = event->type() == QEvent::Leave;
    if (watched == ui.toolButton_Key01 || watched == ui.toolButton_Key02) {
        // Leaving a key button resets the index to -1, so a right press elsewhere in the dialog
        // clears no key.
        if (enter)
            m_hoverKeyIndex = watched == ui.toolButton_Key01 ? 1 : 2;
        else if (leave)
            m_hoverKeyIndex = -1;
    } else if (watched == ui.toolButton_ExplainInfo) {
        if (enter)
            showModeExplainTip();
        else if (leave)
            m_explanation.hide();
    }
    return QDialog::eventFilter(watched, event);
}

void DSnapTapPage::showModeExplainTip()
{
    ArrowWidget *popup = m_explanation.get([] {
        auto *made = new ArrowWidget(ArrowWidget::ArrowDown);
        made->setPopupSize(540, 288);
        made->setArrowOffset(261);
        made->setContentWidget(new DSeniorKeysRecordExplainDia(DSeniorKeysRecordExplainDia::SnapTapModes));
        return made;
    });
    // Above the button, the arrow's point over its middle.
    QToolButton *button = ui.toolButton_ExplainInfo;
    // The point is in screen coordinates, 2 pixels above the button's top edge. For a button 30
    // wide it is (15, -2) from the button's corner.
    popup->pointAt(button->mapToGlobal(QPoint(button->width() / 2, -2)));
    popup->show();
}

void DSnapTapPage::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const QRect area = contentsRect();
    // Centres the 140 wide label near the bottom edge: an area of 930 by 660 puts its corner at
    // 395, 572.
    m_loadingLabel->setGeometry(area.width() / 2 - 70, area.height() - 88, 140, 20);
    update();
}

void DSnapTapPage::closeEvent(QCloseEvent *event)
{
    // Not the dialog's own handling: it would reject, and a rejected frameless dialog ignores the close.
    announceClose();
    QWidget::closeEvent(event);
}

// Reached twice when the close button is used, from its slot and again from closeEvent, so the
// flag lets the close signal out once. The waiting save goes first, so its request is sent before
// the page reports that it is closing.
void DSnapTapPage::announceClose()
{
    flushPendingSave();
    if (m_closeAnnounced)
        return;
    m_closeAnnounced = true;
    emit sigSnapTapPageClose();
}

void DSnapTapPage::on_pushButton_Close_clicked()
{
    announceClose();
    close();
}
