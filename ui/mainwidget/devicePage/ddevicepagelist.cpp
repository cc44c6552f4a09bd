#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "device/devicemodeltable.h"
#include "device/mainhidinterface.h"
#include "tovrelprotocol.h"
#include "tovrelxml.h"
#include "ui/keyboard/dragshowarea.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keyselectframe.h"
#include "ui/mainwidget/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/dattachedkeyboards.h"
#include "ui/mainwidget/devicePage/dboundedwait.h"
#include "ui/mainwidget/devicePage/ddevicedatafolder.h"
#include "ui/mainwidget/devicePage/ddevicepagedetail.h"
#include "ui/mainwidget/devicePage/ddevicepageform.h"
#include "ui/mainwidget/devicePage/dprofilelightdefaults.h"
#include "ui/mainwidget/devicePage/dreopenschedule.h"
#include "ui/mainwidget/devicePage/dtriggerstore.h"
#include "ui/mainwidget/devicePage/dunstoredanswers.h"
#include "ui/mainwidget/devicePage/download/ddownloadrun.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/widgets/batteryitem.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/textmovewidget.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QPointer>
#include <QtDebug>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <list>
#include <vector>

namespace p = tovrel::protocol;
using namespace devicepagedetail;

// ---- Enumeration and the device list ------------------------------------------------------------------

DDeviceListItem *DDevicePage::createListItem(const hidStructInfoAll &record)
{
    auto *row = new DDeviceListItem(ui->scrollAreaWidgetContents_2);
    connect(row, &DDeviceListItem::sigHidItemMouseClicked, this, &DDevicePage::onHidItemMouseClicked);
    ui->verticalLayout_17->insertWidget(ui->verticalLayout_17->count() - 1, row);
    row->setHidInfo(record);
    return row;
}

void DDevicePage::onLoadDeviceList()
{
    // Hot-plug notices that come in while the keyboards are being linked wait for the main window's retry.
    m_isUpdatingHidList = true;
    m_isListing = true;
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    const DAttachedKeyboards::Scan scan = DAttachedKeyboards::scan();
    m_onlineDeviceMap = scan.attached;
    for (const QString &path : scan.firstOnReceiver)
        m_dongleStatusMap.insert(path, 1);

    // Every link opens at once and the rows are listed straight away: a keyboard that does not answer
    // holds up nothing but itself.
    for (const hidStructInfoAll &record : scan.attached)
        openKeyboardLink(record);

    clearDeviceList();
    m_deviceListItemMap.clear();
    QList<hidStructInfoAll> rows = scan.rows();
    for (hidStructInfoAll &record : rows) {
        const bool attached = record.hidPath[0] != '\0';
        const QString key = attached ? DAttachedKeyboards::pathOf(record) : DAttachedKeyboards::modelOf(record);
        if (attached)
            record = m_onlineDeviceMap.value(key, record);
        m_deviceListItemMap.insert(key, createListItem(record));
    }
    // The attached keyboards; the offline model rows are not counted.
    qDebug() << "This App Support HidNum:" << m_onlineDeviceMap.size();
    for (const QString &path : scan.attached.keys())
        dropIfUnopened(path);
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [this](const hidStructInfoAll &record) {
                                  return record.hidPath[0] != '\0' &&
                                         !m_onlineDeviceMap.contains(DAttachedKeyboards::pathOf(record));
                              }),
               rows.end());

    // The keyboard in use is the first wired row whose link answers. The links answer in parallel, so a
    // silent keyboard ahead of it costs at most its own bound. The answers are awaited from the event loop:
    // the program may end meanwhile, which closes the links and drops this wait with them.
    const bool wiredAttached = !rows.isEmpty() && rows.first().hidPath[0] != '\0' && !rows.first().is24G;
    // The list already shows the keyboard while its link answers: the page must not say there is none.
    ui->label_Tip->setVisible(!wiredAttached);
    m_linkAnswerWait->start(
        LinkAnswerWaitMs,
        [this, rows] {
            const hidStructInfoAll *answered = nullptr;
            return firstWiredRowSettled(rows, &answered);
        },
        [this, rows, wiredAttached](bool) { openFirstListedKeyboard(rows, wiredAttached); });
}

void DDevicePage::openFirstListedKeyboard(const QList<hidStructInfoAll> &rows, bool wiredAttached)
{
    const hidStructInfoAll *answered = nullptr;
    firstWiredRowSettled(rows, &answered);
    ui->label_Tip->show();
    m_isListing = false;
    for (DDeviceKeyboardLink *link : qAsConst(KeyboardLinkListMap))
        link->setDongleMonitoring(true);

    // A row the user clicked while the links were awaited outranks the listing's own choice.
    const bool chosenByUser = m_isOpeningDevice || m_currentLink;
    bool opened = chosenByUser;
    if (wiredAttached && !chosenByUser) {
        const hidStructInfoAll candidate = answered ? *answered : rows.first();
        ui->showDevicePage();
        qDebug() << "Start open first device, HidName:" << candidate.hidName << " LikeName:" << candidate.productName
                 << candidate.likeName;
        openTheUsingDevice(candidate, "Over open first device");
        opened = true;
    }
    // No wired keyboard: one behind a receiver that reported itself reachable during the listing is used.
    if (!opened)
        chooseReplacementKeyboard();
    // The firmware check follows the first keyboard's opening.
    m_listingOverDue = true;
    if (!m_isOpeningDevice)
        endOfListing();
    endHidListUpdate();
}

void DDevicePage::endOfListing()
{
    if (!m_listingOverDue)
        return;
    m_listingOverDue = false;
    QTimer::singleShot(FirmwareCheckDelayMs, this, &DDevicePage::onLoadDeviceListOver);
}

void DDevicePage::onLoadDeviceListOver()
{
    emit sigHaveCheckUpgradeFirmwareNUC();
}

void DDevicePage::emitNoKeyboard()
{
    emit sigReturnHidLikeName(QStringLiteral("HID"), QStringLiteral("RGB"));
}

bool DDevicePage::firstWiredRowSettled(const QList<hidStructInfoAll> &rows,
                                       const hidStructInfoAll **answered) const
{
    // Settled when the first wired row whose keyboard could be opened has answered; until then, or when
    // the bound runs out first, the first wired row that has answered is the one to use.
    bool earlierOneWaits = false;
    for (const hidStructInfoAll &record : rows) {
        if (record.hidPath[0] == '\0' || record.is24G)
            continue;
        DDeviceKeyboardLink *link = KeyboardLinkListMap.value(DAttachedKeyboards::pathOf(record));
        MainHidInterFace *writer = link ? link->getHidInterface() : nullptr;
        if (!writer || !writer->isHidOpen())
            continue;
        if (link->getOpenReplyFlag()) {
            *answered = &record;
            return !earlierOneWaits;
        }
        earlierOneWaits = true;
    }
    return !earlierOneWaits;
}

void DDevicePage::connectKeyboardLinkSignals(const hidStructInfoAll &record, const std::function<void(bool)> &then)
{
    const QPointer<DDeviceKeyboardLink> link = openKeyboardLink(record);
    if (dropIfUnopened(DAttachedKeyboards::pathOf(record))) {
        then(false);
        return;
    }
    // The keyboard's first answers are awaited from the event loop: the program may end meanwhile, which
    // closes every link and drops this wait with them.
    m_linkAnswerWait->start(LinkAnswerWaitMs, [link] { return !link || link->getOpenReplyFlag(); },
                            [link, then](bool) {
                                if (link)
                                    link->setDongleMonitoring(true);
                                then(!link.isNull());
                            });
}

bool DDevicePage::dropIfUnopened(const QString &path)
{
    const DDeviceKeyboardLink *link = KeyboardLinkListMap.value(path);
    const MainHidInterFace *writer = link ? link->getHidInterface() : nullptr;
    if (writer && writer->isHidOpen()) {
        m_reopening->forget(path);
        return false;
    }
    // Its connection could not be opened (it left between the scan and the opening, or came back at
    // once): a link that reads nothing would stand for it while nothing reaches it. It is listed as a
    // keyboard that left, and looked for again.
    if (m_reopening->lookAgainFor(path))
        qWarning() << "The keyboard at" << path << "could not be opened; it is looked for again";
    else
        qWarning() << "The keyboard at" << path
                   << "could not be opened; it is looked for again when it is plugged in again";
    handleRemoval(path);
    return true;
}

DDeviceKeyboardLink *DDevicePage::openKeyboardLink(const hidStructInfoAll &record)
{
    auto *link = new DDeviceKeyboardLink;
    connect(link, SIGNAL(sigQN9080Recv0x0bCmd(int)), this, SLOT(onQN9080Recv0x0bCmd(int)));
    connect(link, SIGNAL(sigSendChargingStatusAndElectricity(int, int, int, int, QString)), this,
            SLOT(onSendChargingStatusAndElectricity(int, int, int, int, QString)));
    connect(link, SIGNAL(sigDongleStatus(int, QString, QString)), this, SLOT(onDongleStatus(int, QString, QString)));
    connect(link, SIGNAL(sigWaitForDataReturn_0x0d(QString, QString)), this,
            SLOT(onWaitForDataReturn_0x0d(QString, QString)));
    connect(link, SIGNAL(sigSleepTimeSetSuccessful()), this, SLOT(onSleepTimeSetSuccessful()));
    connect(link, SIGNAL(sigTheKeyboardModeChanged(int)), this, SLOT(onTheKeyboardModeChanged(int)));
    connect(link, SIGNAL(sigQueryMagneticAxisOneKeyDataBack()), this, SLOT(onQueryMagneticAxisOneKeyDataBack()));
    connect(link, &DDeviceKeyboardLink::sigShownKeyAnswered, this, &DDevicePage::onShownKeyAnswered);
    connect(link, SIGNAL(sigLightConfigHaveChanged_HidSend(int, int)), this,
            SLOT(onLightConfigHaveChanged_HidSend(int, int)));
    connect(link, SIGNAL(sigCustomLight_ConfigHaveChanged_HidSend0x09(int, int, int)), this,
            SLOT(onCustomLight_ConfigHaveChanged_HidSend0x09(int, int, int)));
    connect(link, SIGNAL(sigCustomEventChangProfile(int)), this, SLOT(onCustomEventChangProfile(int)));
    connect(link, &DDeviceKeyboardLink::sigDeviceSilent, this, &DDevicePage::onDeviceSilent);
    connect(link, &DDeviceKeyboardLink::sigDeviceAnswering, this, &DDevicePage::onDeviceAnswering);
    connect(link, &DDeviceKeyboardLink::sigKeyQuestionsAnsweredAgain, this,
            &DDevicePage::onKeyQuestionsAnsweredAgain);
    connect(link, &DDeviceKeyboardLink::sigKeyQuestionsMayBeAnswered, this,
            &DDevicePage::onKeyQuestionsMayBeAnswered);
    connect(link, &DDeviceKeyboardLink::sigProfileWanted, this, &DDevicePage::onProfileWanted);
    connect(link, &DDeviceKeyboardLink::sigToldValueRefused, this, &DDevicePage::onToldValueRefused);
    connect(link, &DDeviceKeyboardLink::sigToldValueStored, m_unstoredAnswers, &DUnstoredAnswers::forgetTold);
    connect(link, &DDeviceKeyboardLink::sigTravelLimitsTold, this, &DDevicePage::onTravelLimitsTold);
    connect(link, &DDeviceKeyboardLink::sigConnectionLost, this, &DDevicePage::onKeyboardConnectionLost);
    connect(link, &DDeviceKeyboardLink::sigCommandsTaken, this,
            [this, link](quint64 taken) { onCommandsTaken(link, taken); });
    KeyboardLinkListMap.insert(DAttachedKeyboards::pathOf(record), link);
    link->openDevice(++m_linkThreadIndex, record);
    return link;
}

void DDevicePage::markRows(DDeviceListItem *selected)
{
    for (DDeviceListItem *row : qAsConst(m_deviceListItemMap))
        row->setSelected(row == selected);
    m_currentListItem = selected;
}

void DDevicePage::onHidItemMouseClicked(hidStructInfoAll hidStuInfo)
{
    if (hidStuInfo.isOnline != 1) {
        onEveryPageBackTip(tr("The device is offline"));
        return;
    }
    auto *row = qobject_cast<DDeviceListItem *>(sender());
    // The user's own choice outranks showing a restarting keyboard again, also the choice of the keyboard
    // that stands in for it.
    if (row)
        m_restartingSerial.clear();
    const QString path = DAttachedKeyboards::pathOf(hidStuInfo);
    const bool beingOpened = m_isOpeningDevice && path == m_openingPath;
    if (row && (row == m_currentListItem || beingOpened)) {
        onEveryPageBackTip(tr("The device has been turned on"));
        return;
    }
    // A download pressed a moment ago is for the keyboard shown until now: it starts while that keyboard is
    // still the one in use.
    if (m_customKeysPage)
        m_customKeysPage->startPendingDownload();
    // Another keyboard chosen while one is being opened: that opening ends where it stands.
    dropOpeningUnderWay("another keyboard is chosen");
    m_isOpeningDevice = true;
    m_openingPath = path;
    // The keyboard chosen is the one shown from now on: the box shows no profile of the one before.
    forgetProfilesShown();
    if (m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->setColorView(false);
    releaseLightEngineKeyboard();
    // The row chosen is the one shown from now on: the list keeps it first and in view while it opens.
    markRows(m_deviceListItemMap.value(path));
    m_currentLink = nullptr;
    m_currentHidInterface = nullptr;
    // A keyboard chosen again, or gone, during the pause cancels it (dropOpeningUnderWay).
    m_openingWait->pause(SwitchWaitMs, [this, hidStuInfo](bool) { switchToKeyboard(hidStuInfo); });
}

void DDevicePage::switchToKeyboard(const hidStructInfoAll &record)
{
    const QString path = DAttachedKeyboards::pathOf(record);
    // Gone during the pause: the keyboard to use is chosen again among those still attached.
    if (!KeyboardLinkListMap.contains(path)) {
        qDebug() << "The keyboard chosen left before it was opened; another one is used";
        endOpening();
        chooseReplacementKeyboard();
        return;
    }
    DDataManager::instance()->setCurrentHidName(DAttachedKeyboards::modelOf(record));
    emit sigReturnHidLikeName(FIELD_TEXT(record, productName), FIELD_TEXT(record, likeName));
    // Rows may have been rebuilt during the pause: the row is looked up again.
    markRows(m_deviceListItemMap.value(path));
    keepCurrentRowInView();
    qDebug() << "Start chang device, HidName:" << record.hidName << " LikeName:" << record.productName
             << record.likeName;
    DDataManager::instance()->setAxialTypeIdList({});
    openTheUsingDevice(record, "Over chang device");
}

// ---- Hot-plug ---------------------------------------------------------------------------------------------

void DDevicePage::updateHidDeviceList(int changeType, QString hidPath)
{
    Q_UNUSED(hidPath)
    if (m_isUpdatingHidList || m_linksClosed)
        return;
    m_isUpdatingHidList = true;
    const QMap<QString, hidStructInfoAll> attached = scanAttached();
    // An arrival waits for the keyboard's first answers from the event loop; the update ends once it is
    // over, and notices that come meanwhile wait for the main window's retry.
    const auto handleChange = [this, changeType, attached] {
        if (changeType == DeviceArrived) {
            qDebug() << "-------------------- *** [Insert Start] *** --------------------";
            handleArrival(attached, arrivedPath(attached), [this] { endHidListUpdate(); });
            return;
        }
        if (changeType == DeviceRemoved) {
            qDebug() << "--------------- *** [OutPut Start] *** ---------------";
            handleRemoval(firstKeyMissingFrom(m_onlineDeviceMap, attached));
        } else {
            sortDeviceList();
        }
        endHidListUpdate();
    };
    // A keyboard whose connection can no longer be read is gone, whatever the scan sees at its place: it is
    // dropped as on an unplug, and opened again on a new connection when it is back already.
    const QString lost = firstLostConnection();
    if (!lost.isEmpty()) {
        qDebug() << "--------------- *** [OutPut Start] *** --------------- (connection lost)";
        const bool back = attached.contains(lost);
        handleRemoval(lost, back);
        if (back) {
            qDebug() << "-------------------- *** [Insert Start] *** -------------------- (back again)";
            handleArrival(attached, lost, handleChange);
            return;
        }
    }
    handleChange();
}

QMap<QString, hidStructInfoAll> DDevicePage::scanAttached()
{
    const QMap<QString, hidStructInfoAll> attached = DAttachedKeyboards::scan().attached;
    m_reopening->keepOnly(attached.keys());
    return attached;
}

QString DDevicePage::arrivedPath(const QMap<QString, hidStructInfoAll> &attached) const
{
    // A keyboard looked for again is tried on its own schedule, so that it takes no other keyboard's
    // arrival; one given up is tried once more on an arrival that brings nothing else (its own plug).
    QString givenUp;
    for (auto it = attached.cbegin(); it != attached.cend(); ++it) {
        if (m_onlineDeviceMap.contains(it.key()) || m_reopening->isLookingFor(it.key()))
            continue;
        if (!m_reopening->hasGivenUp(it.key()))
            return it.key();
        if (givenUp.isEmpty())
            givenUp = it.key();
    }
    return givenUp;
}

void DDevicePage::lookForKeyboardAgain(const QString &path)
{
    if (m_linksClosed)
        return;
    if (m_isUpdatingHidList) {
        if (!m_reopenPending.contains(path))
            m_reopenPending.append(path);
        return;
    }
    m_isUpdatingHidList = true;
    const QMap<QString, hidStructInfoAll> attached = scanAttached();
    const bool there = attached.contains(path) && !m_onlineDeviceMap.contains(path);
    if (there)
        qDebug() << "-------------------- *** [Insert Start] *** -------------------- (looked for again)";
    handleArrival(attached, there ? path : QString(), [this] { endHidListUpdate(); });
}

void DDevicePage::endHidListUpdate()
{
    m_isUpdatingHidList = false;
    if (!m_reopenPending.isEmpty())
        lookForKeyboardAgain(m_reopenPending.takeFirst());
}

QString DDevicePage::firstLostConnection() const
{
    for (auto it = KeyboardLinkListMap.cbegin(); it != KeyboardLinkListMap.cend(); ++it) {
        if (it.value() && it.value()->isConnectionLost() && m_onlineDeviceMap.contains(it.key()))
            return it.key();
    }
    return {};
}

void DDevicePage::onKeyboardConnectionLost()
{
    const QString path = KeyboardLinkListMap.key(qobject_cast<DDeviceKeyboardLink *>(sender()));
    // A link already closed goes unnoticed.
    if (path.isEmpty())
        return;
    qWarning() << "The keyboard at" << path << "can no longer be read; it is closed and looked for again";
    emit sigKeyboardConnectionLost(path);
}

void DDevicePage::handleArrival(const QMap<QString, hidStructInfoAll> &attached, const QString &arrived,
                                const std::function<void()> &then)
{
    if (arrived.isEmpty()) {
        then();
        return;
    }
    hidStructInfoAll record = attached.value(arrived);
    if (record.is24G)
        record.isOnline = 0;
    m_onlineDeviceMap.insert(arrived, record);
    const QString model = DAttachedKeyboards::modelOf(record);
    DDeviceListItem *row = m_deviceListItemMap.take(model);
    if (row)
        row->setHidInfo(record);
    else
        row = createListItem(record);
    m_deviceListItemMap.insert(arrived, row);
    const bool onlyOne = attached.size() == 1;
    qDebug() << (onlyOne ? "-------------------- *** [Insert --- Need open hid] *** --------------------"
                         : "-------------------- *** [Insert --- Need open hid (Just create connect)] *** "
                           "--------------------");
    connectKeyboardLinkSignals(record, [this, record, arrived, onlyOne, then](bool opened) {
        if (opened)
            chooseArrivedKeyboard(record, onlyOne);
        else if (!m_isOpeningDevice && !m_currentLink)
            chooseReplacementKeyboard();
        if (!m_isOpeningDevice && (!m_currentListItem || !m_currentLink)) {
            ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
            emitNoKeyboard();
        }
        qDebug() << "-------------------- *** [Insert end] *** --------------------";
        sortDeviceList();
        then();
    });
}

void DDevicePage::chooseArrivedKeyboard(const hidStructInfoAll &record, bool onlyOne)
{
    const bool returning = isReturningFromRestart(DAttachedKeyboards::pathOf(record));
    // A keyboard being opened stays the one chosen: an arrival does not take its place.
    const bool noneInUse = !m_isOpeningDevice && (!m_currentListItem || !m_currentLink);
    if (!record.is24G && (onlyOne || noneInUse || returning))
        onHidItemMouseClicked(record);
}

void DDevicePage::handleRemoval(const QString &removed, bool comesBack)
{
    if (removed.isEmpty())
        return;
    const hidStructInfoAll offline = DAttachedKeyboards::offlineRecord(m_onlineDeviceMap.take(removed));
    DDeviceListItem *row = m_deviceListItemMap.take(removed);
    const QString model = DAttachedKeyboards::modelOf(offline);
    // Offline rows are filed under their model id: when another keyboard of the model left before, its
    // row already stands for the model, and this one would be filed over it and lose its place in the list.
    DDeviceListItem *surplusRow = nullptr;
    if (row && m_deviceListItemMap.contains(model)) {
        surplusRow = row;
    } else if (row) {
        row->setHidInfo(offline);
        m_deviceListItemMap.insert(model, row);
    }
    m_dongleStatusMap.remove(removed);
    DDeviceKeyboardLink *link = KeyboardLinkListMap.take(removed);
    const bool beingOpened = m_isOpeningDevice && removed == m_openingPath;
    if ((row && row == m_currentListItem) || beingOpened) {
        qDebug() << "-------------------- *** [OutPut --- Already opened hid] *** --------------------";
        dropOpeningUnderWay("its keyboard left");
        if (m_hidDeviceJoinFrame)
            m_hidDeviceJoinFrame->setColorView(false);
        releaseLightEngineKeyboard();
        // What the keyboard took before it left is its own; the changes it did not take stay kept.
        if (link && link->getHidInterface())
            onCommandsTaken(link, link->getHidInterface()->commandsTaken());
        closeLink(link);
        m_currentListItem = nullptr;
        m_currentLink = nullptr;
        m_currentHidInterface = nullptr;
        if (DDataManager::instance()->isCalibrationMode()) {
            qWarning() << "Calibration: the keyboard left during calibration";
            abandonCalibration(tr("The key calibration failed"));
        }
        // A keyboard that is back already is opened again at once, in place of a replacement.
        if (!comesBack)
            chooseReplacementKeyboard();
        resetTabButtons();
        markShownTab();
        emit sigRemoveCurrentOpenHid();
    } else {
        qDebug() << "-------------------- *** [OutPut --- Not open hid] *** --------------------";
        closeLink(link);
    }
    if (surplusRow)
        discardRow(surplusRow);
    qDebug() << "-------------------- *** [OutPut end] *** --------------------";
    sortDeviceList();
    emit sigIntoOrRemoveHidOver();
}

void DDevicePage::discardRow(DDeviceListItem *row)
{
    ui->verticalLayout_17->removeWidget(row);
    row->hide();
    row->deleteLater();
}

void DDevicePage::closeLink(DDeviceKeyboardLink *link)
{
    if (!link)
        return;
    if (MainHidInterFace *writer = link->getHidInterface()) {
        writer->closeHid();
        writer->quit();
    }
    // A download writing to this keyboard is cut off before the writer goes.
    if (m_downloadRun && m_downloadRun->isWritingTo(link))
        m_downloadRun->cancel();
    // The I/O thread has been told to end; deleting later lets any slot of the link that is still on the
    // stack (the link's own signal led here) return first. Until then the end of the program closes it.
    m_departedLinks.erase(std::remove_if(m_departedLinks.begin(), m_departedLinks.end(),
                                         [](const QPointer<DDeviceKeyboardLink> &gone) { return gone.isNull(); }),
                          m_departedLinks.end());
    m_departedLinks.append(link);
    link->deleteLater();
}

void DDevicePage::expectRestartOfKeyboardInUse()
{
    m_restartingSerial = m_currentLink ? m_currentLink->getCurrentSN() : QString();
}

void DDevicePage::expectReturnOf(const QString &hidPath)
{
    if (!hidPath.isEmpty() && hidPath == currentHidPath())
        expectRestartOfKeyboardInUse();
}

bool DDevicePage::isReturningFromRestart(const QString &path)
{
    const DDeviceKeyboardLink *link = KeyboardLinkListMap.value(path);
    // A keyboard may come back under another path (a game-pad mode has a product id of its own); its
    // serial stays.
    if (m_restartingSerial.isEmpty() || !link || link->getCurrentSN() != m_restartingSerial)
        return false;
    qDebug() << "The keyboard restarted at the program's request is back; it is shown again";
    m_restartingSerial.clear();
    return true;
}

void DDevicePage::chooseReplacementKeyboard()
{
    for (auto it = m_onlineDeviceMap.cbegin(); it != m_onlineDeviceMap.cend(); ++it) {
        // A keyboard behind a receiver qualifies once its receiver has reported it reachable.
        const bool reachable = it->is24G == 0 || (it->isOnline == 1 && m_dongleStatusMap.value(it.key(), 0) == 0);
        if (reachable) {
            onHidItemMouseClicked(it.value());
            return;
        }
    }
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    emitNoKeyboard();
}

QList<QList<DDeviceListItem *>> DDevicePage::groupRows(bool rebuild) const
{
    QList<QList<DDeviceListItem *>> groups{{}, {}, {}};
    if (m_currentListItem)
        groups[0].append(m_currentListItem);
    for (DDeviceListItem *row : m_deviceListItemMap) {
        // Only the row in use is placed first; other keyboards of its model keep their own place.
        if (row == m_currentListItem)
            continue;
        const hidStructInfoAll record = row->getHidInfo();
        if (row->connectState() == 1)
            groups[record.is24G ? 1 : 0].append(row);
        else
            groups[rebuild && record.is24G == 1 ? 1 : 2].append(row);
    }
    return groups;
}

void DDevicePage::placeRows(const QList<DDeviceListItem *> &rows)
{
    QVBoxLayout *layout = ui->verticalLayout_17;
    layout->setContentsMargins(12, 0, 0, 0);
    layout->setSpacing(10);
    for (DDeviceListItem *row : rows)
        layout->insertWidget(layout->count() - 1, row);
}

void DDevicePage::sortDeviceList()
{
    qDebug() << "-------------------- *** [Update hid list] Start *** -------------------";
    const QList<QList<DDeviceListItem *>> groups = groupRows(false);
    for (DDeviceListItem *row : allDeviceListItems())
        ui->verticalLayout_17->removeWidget(row);
    placeRows(groups[0] + groups[1] + groups[2]);
    keepCurrentRowInView();
    qDebug() << "-------------------- *** [Update hid list] End *** -------------------";
}

void DDevicePage::keepCurrentRowInView()
{
    // The rows move with every sort while the list keeps its scroll position: the row of the keyboard shown
    // would end up out of view (it goes first, the list may have been scrolled down).
    markRows(m_currentListItem);
    if (!m_currentListItem)
        return;
    ui->verticalLayout_17->activate();
    ui->scrollArea_2->ensureWidgetVisible(m_currentListItem, 0, 0);
}

void DDevicePage::onUpdateDeviceListShow()
{
    const QList<QList<DDeviceListItem *>> groups = groupRows(true);
    const QString currentPath = currentHidPath();
    QList<hidStructInfoAll> records;
    for (const QList<DDeviceListItem *> &group : groups) {
        for (DDeviceListItem *row : group)
            records.append(row->getHidInfo());
    }
    clearDeviceList();
    m_deviceListItemMap.clear();
    QMap<QString, hidStructInfoAll> online;
    m_currentListItem = nullptr;
    for (const hidStructInfoAll &record : qAsConst(records)) {
        DDeviceListItem *row = createListItem(record);
        // A keyboard that still has its link is attached even while it is out of reach (a cabled one whose
        // status said its receiver lost it): it stays filed under its path, where its next status finds it.
        const bool attached = record.isOnline == 1 || record.is24G == 1 ||
                              KeyboardLinkListMap.contains(DAttachedKeyboards::pathOf(record));
        const QString key = attached ? DAttachedKeyboards::pathOf(record) : DAttachedKeyboards::modelOf(record);
        m_deviceListItemMap.insert(key, row);
        if (attached)
            online.insert(key, record);
        if (!currentPath.isEmpty() && key == currentPath)
            m_currentListItem = row;
    }
    m_onlineDeviceMap = online;
    keepCurrentRowInView();
}

// ---- Status reports --------------------------------------------------------------------------------------

void DDevicePage::onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                                     int is24GValid, QString strCurrentSN)
{
    if (KeyboardMode == 1 && is24GValid == 1)
        return;
    // Only the keyboard in use drives the gauge. Its link tells: a serial not yet settled is empty for every
    // keyboard alike. The serial is compared first: asking for the sender walks the page's connections, and
    // every attached keyboard reports each second.
    if (strCurrentSN != m_currentSN || isFromAnotherKeyboard())
        return;
    if (ChargingStatus == 1 || ChargingStatus == 2) {
        ui->label_Charging->show();
        // The animation's counter is no battery level: no percentage is written while it runs.
        ui->label_ElectricityNum->setPercentVisible(false);
        if (ChargingStatus == 1 && !m_batteryTimer->isActive()) {
            m_batteryAnimLevel = 0;
            m_batteryTimer->start();
        } else if (ChargingStatus == 2) {
            m_batteryTimer->stop();
            ui->label_ElectricityNum->setPercentVisible(true);
            ui->label_ElectricityNum->setLevel(100);
        }
    } else {
        ui->label_Charging->hide();
        ui->label_ElectricityNum->setPercentVisible(true);
        m_batteryTimer->stop();
        ui->label_ElectricityNum->setLevel(Electricity);
    }
    ui->label_Mode->setText(KeyboardMode == 0 ? QStringLiteral("USB") : QStringLiteral("2.4G"));
}

void DDevicePage::onTimerChangingBatteryNum()
{
    ui->label_ElectricityNum->setLevel(m_batteryAnimLevel);
    m_batteryAnimLevel = (m_batteryAnimLevel + 1) % 100;
}

void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName)
{
    Q_UNUSED(strCurrentHidName)
    m_dongleStatusMap.insert(strCurrentHidPath, is24GValid);
    if (m_isListing) {
        if (m_onlineDeviceMap.contains(strCurrentHidPath))
            m_onlineDeviceMap[strCurrentHidPath].isOnline = is24GValid == 1 ? 0 : 1;
        return;
    }
    DDeviceListItem *row =
        m_onlineDeviceMap.contains(strCurrentHidPath) ? m_deviceListItemMap.value(strCurrentHidPath) : nullptr;
    hidStructInfoAll record = m_onlineDeviceMap.value(strCurrentHidPath);
    if (is24GValid == 1) {
        if (row) {
            record.isOnline = 0;
            row->setHidInfo(record);
            m_onlineDeviceMap.insert(strCurrentHidPath, record);
        }
        if (row && row == m_currentListItem) {
            dropOpeningUnderWay("its keyboard is out of reach");
            if (m_hidDeviceJoinFrame)
                m_hidDeviceJoinFrame->setColorView(false);
            releaseLightEngineKeyboard();
            m_currentListItem = nullptr;
            m_currentLink = nullptr;
            // The link stays open (the receiver is still there), but nothing may be sent to the keyboard
            // behind it as if it were in use: a replacement sets its own.
            m_currentHidInterface = nullptr;
            chooseReplacementKeyboard();
        }
    } else {
        if (row) {
            record.isOnline = 1;
            row->setHidInfo(record);
            m_onlineDeviceMap.insert(strCurrentHidPath, record);
        }
        if (row && !m_isOpeningDevice && (!m_currentListItem || !m_currentLink) && is24GValid == 0) {
            onHidItemMouseClicked(record);
            // Back in reach, it may have been changed elsewhere: asked again once it is open. A keyboard that
            // could not be opened leaves the page telling so.
            m_afterOpening = [this] {
                m_currentLink->requeryLightConfigAndLayout();
                ui->showDevicePage();
            };
        }
    }
    onUpdateDeviceListShow();
}

void DDevicePage::onDeviceSilent()
{
    // Only the keyboard in use has operations that wait on it.
    if (!m_currentLink || sender() != m_currentLink)
        return;
    const bool calibrating = DDataManager::instance()->isCalibrationMode();
    const bool streaming = m_lightDealMain->isStreaming();
    if (!calibrating && !streaming)
        return;
    const QString notice = tr("The keyboard does not answer; what it was doing has been stopped");
    if (streaming) {
        qWarning() << "Lighting: the keyboard stopped answering; the colour stream is stopped";
        m_lightDealMain->setLightSynchronousMode(false);
        m_streamStoppedBySilence = true;
    }
    if (calibrating) {
        qWarning() << "Calibration: the keyboard stopped answering; the calibration is ended";
        abandonCalibration(notice);
    } else {
        onEveryPageBackTip(notice);
    }
}

void DDevicePage::onDeviceAnswering()
{
    if (!m_currentLink || sender() != m_currentLink)
        return;
    qDebug() << "The keyboard in use answers again";
    askWhatIsNotKnown();
    if (!m_streamStoppedBySilence)
        return;
    // The colour stream the silence cut off goes on; a calibration is for the user to start again.
    m_streamStoppedBySilence = false;
    m_lightDealMain->setLightSynchronousMode(true);
    onEveryPageBackTip(tr("The keyboard answers again"));
}

void DDevicePage::onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName)
{
    Q_UNUSED(strCurrentHidPath)
    Q_UNUSED(strHidName)
}

bool DDevicePage::isFromAnotherKeyboard() const
{
    // Every keyboard's link feeds the same slots; a direct call (no sender) speaks for the keyboard in use.
    const QObject *link = sender();
    return link && link != m_currentLink;
}

void DDevicePage::onSleepTimeSetSuccessful()
{
    if (isFromAnotherKeyboard())
        return;
    m_sleepTimeAck = true;
    m_sleepTimeWait->poke();
}

void DDevicePage::onQN9080Recv0x0bCmd(int recvNum)
{
    Q_UNUSED(recvNum)
}

void DDevicePage::onTheKeyboardModeChanged(int mode)
{
    if (isFromAnotherKeyboard())
        return;
    if (m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->setKeyboardMode(mode);
}
