/*
 * Sets up the page around the keyboard in use, takes it down again, and moves it between its tabs.
 * The constructor wires the form, the light engine, the bounded waits and the relays, then leaves
 * the first listing of keyboards to the event loop. A tab click goes through the guards to
 * onCurIndexChangedMainPage, which arranges the layers of the key picture, switches the page stack
 * and lets the chosen page load itself. m_currentMainPage, m_currentLink and the zoom factor are
 * the state these steps share. closeAllLinks is the one way down for the keyboard links, and its
 * order matters: waits and downloads end first, then the light stream, then the links.
 */
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "device/devicemodeltable.h"
#include "device/mainhidinterface.h"
#include "tovrelprotocol.h"
#include "tovrelstoreflush.h"
#include "tovrelxml.h"
#include "ui/keyboard/dragshowarea.h"
#include "ui/keyboard/dsoftkeyboardpage.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keyselectframe.h"
#include "ui/mainwidget/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/dmusicrhythm.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/dattachedkeyboards.h"
#include "ui/mainwidget/devicePage/dboundedwait.h"
#include "ui/mainwidget/devicePage/ddevicedatafolder.h"
#include "ui/mainwidget/devicePage/ddevicepagedetail.h"
#include "ui/mainwidget/devicePage/ddevicepageform.h"
#include "ui/mainwidget/devicePage/dedithold.h"
#include "ui/mainwidget/devicePage/download/ddownloadrun.h"
#include "ui/mainwidget/devicePage/dpicturezoomfit.h"
#include "ui/mainwidget/devicePage/dprofilelightdefaults.h"
#include "ui/mainwidget/devicePage/drefusedfiles.h"
#include "ui/mainwidget/devicePage/dreopenschedule.h"
#include "ui/mainwidget/devicePage/dtriggerstore.h"
#include "ui/mainwidget/devicePage/dunstoredanswers.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpage.h"
#include "ui/mainwidget/devicePage/performance/dperformancepage.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"
#include "ui/mainwidget/firmware/dfirmwarekeyboardname.h"
#include "ui/widgets/batteryitem.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/dboxpremise.h"
#include "ui/widgets/dfiledialogs.h"
#include "ui/widgets/dnameeditkeys.h"
#include "ui/widgets/dthemedmessagebox.h"
#include "ui/widgets/textmovewidget.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QtDebug>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <list>
#include <vector>

namespace p = tovrel::protocol;
using namespace devicepagedetail;

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
    , ui(new DDevicePageForm)
{
    // Registered by name so that signals carrying this struct can also be delivered through queued
    // connections.
    qRegisterMetaType<hidStructInfoAll>("hidStructInfoAll");
    ui->setupUi(this);
    m_profileInUse = new DProfileInUse(this);
    connect(m_profileInUse, &DProfileInUse::silenceBoundPassed, this, &DDevicePage::goAheadAfterSilence);
    // Made without a parent, so the destructor deletes it by hand, after the links are closed.
    m_lightDealMain = new lightDealMain;
    // The music mode records only while its effect is chosen; until then it holds nothing open.
    m_musicRhythm = new DMusicRhythm(this);
    m_lightDealMain->setRhythmFeed(m_musicRhythm);
    connect(m_musicRhythm, &DMusicRhythm::captureProblem, this, &DDevicePage::onEveryPageBackTip);
    // Hidden, but not idle: the text of label_Multiple is what the zoom buttons compare with their
    // limits, and label_ChangModeTest holds the marker of the page shown, which goes to the log.
    for (QWidget *hidden : {static_cast<QWidget *>(ui->pushButton_Test), static_cast<QWidget *>(ui->pushButton_ChangModeTest),
                            static_cast<QWidget *>(ui->label_ChangModeTest), static_cast<QWidget *>(ui->label_Multiple),
                            static_cast<QWidget *>(ui->pushButton_MoreBig), static_cast<QWidget *>(ui->pushButton_MoreSmall),
                            static_cast<QWidget *>(ui->frame_9)})
        hidden->hide();
    m_desktopPath = DFileDialogs::startFolder();
    ui->label->setText(tr("Device List"));
    ui->label_Tip->setText(tr("Device not connected"));
    ui->pushButton_Reset->setText(tr("Reset"));
    ui->frame_4->setFixedWidth(145);
    ui->frame_5->setFixedWidth(30);
    setupCompanyLink();
    ui->label_ElectricityNum->setLevel(60);
    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(24);
    // Files of the data folder refused before the page existed are told once the window runs.
    connect(DDataManager::instance(), &DDataManager::sigDataFileRefused, this, &DDevicePage::tellRefusedDataFiles);
    // The connection above covers refusals from now on; this one call picks up those that came
    // earlier. It waits for the event loop because the page has no final size yet, and the notice
    // is placed by that size.
    QTimer::singleShot(0, this, &DDevicePage::tellRefusedDataFiles);
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    new DNameEditKeys(ui->lineEdit_profileName, [this] { on_pushButton_Save_clicked(); },
                      [this] { on_pushButton_Cancel_clicked(); });

    // The ids are the page indexes that onCurIndexChangedMainPage and m_currentMainPage use; 3 is
    // not among them. The senior key, PRCS and macro buttons stay out of the group, because they
    // only emit a signal and leave the page stack alone.
    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->addButton(ui->toolButton_CustomKey, 0);
    m_tabGroup->addButton(ui->toolButton_LightConfig, 1);
    m_tabGroup->addButton(ui->toolButton_Performance, 2);
    m_tabGroup->addButton(ui->toolButton_TriggerSetting, 4);
    connect(m_tabGroup, SIGNAL(buttonClicked(int)), this, SLOT(onCurIndexChangedMainPage(int)));
    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
            &DDevicePage::onMacroListHaveChangedSendToDevice);
    // Key capture and the macro editor read the on-screen keyboard's key tables from the start, while the
    // pages that show that keyboard are built later.
    DSoftKeyboardPage::publishKeyTables(QStringLiteral("TK104"));
    // The buttons get their captions and icons here and all lose their mark, so the first tab is
    // marked only afterwards. m_currentMainPage is still -1: no page has been entered yet.
    resetTabButtons();
    ui->toolButton_CustomKey->setSelected(true);
    ui->label_Charging->hide();

    m_editHold = new DEditHold({ui->hidDeviceShowFrame, ui->stackedWidget, ui->toolButton_SeniorKey,
                                ui->toolButton_SnapTap, ui->toolButton_MacroDialog},
                               [this] { guardNoProfileFile(); }, this);
    m_zoomFit = new DPictureZoomFit(ui->hidDeviceShowFrame, this);
    // A zoom chosen by the fit is taken over into the factor and the label, so that the zoom
    // buttons step on from it: after a fit of 1.4 the next larger step gives 1.5.
    connect(m_zoomFit, &DPictureZoomFit::zoomChosen, this, [this](float factor) {
        m_zoomFactor = factor;
        ui->label_Multiple->setText(QString::number(double(factor), 'f', 1));
    });

    // Only prepared here, not started; once it runs, it ticks every 50 ms, which is 20 steps a
    // second.
    m_batteryTimer = new QTimer(this);
    m_batteryTimer->setObjectName(QStringLiteral("timer_ChargingAnimation"));
    m_batteryTimer->setInterval(50);
    connect(m_batteryTimer, SIGNAL(timeout()), this, SLOT(onTimerChangingBatteryNum()));
    connect(DDataManager::instance(), SIGNAL(sigQueryDynamicDisplaySensitivityNum(int, int)), this,
            SLOT(onQueryDynamicDisplaySensitivityNum(int, int)));
    // Each kind of wait has its own object, so that cancelling one, such as the wait of an
    // opening, leaves a reset or a table read under way alone.
    m_openingWait = new DBoundedWait(this);
    m_resetWait = new DBoundedWait(this);
    m_tableWait = new DBoundedWait(this);
    m_heldRetryWait = new DBoundedWait(this);
    m_unstoredAnswers = new DUnstoredAnswers([this] { storeUnstoredAnswers(); }, this);
    m_linkAnswerWait = new DBoundedWait(this);
    m_sleepTimeWait = new DBoundedWait(this);
    m_reopening = new DReopenSchedule(this);
    connect(m_reopening, &DReopenSchedule::due, this, &DDevicePage::lookForKeyboardAgain);
    // The reads take their times from the same clock as the user's key changes, so that an answer
    // can be told from a change made after its question.
    m_triggerRead = new DTriggerReadBack(&m_keyChanges, this);
    connect(m_triggerRead, &DTriggerReadBack::keyTold, m_profileInUse, &DProfileInUse::keyboardAnswered);
    connectRelays();
    // The program may end without destroying its windows: the keyboards' I/O threads must not run on
    // while the application object goes.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &DDevicePage::closeAllLinks);
    QTimer::singleShot(FirstLoadDelayMs, this, &DDevicePage::onLoadDeviceList);
}

// Takes the page down in dependency order: the download is cancelled and waited for before the
// links it writes through close, the links close while the light engine still exists, and the form
// goes last because the steps before may still reach its widgets.
DDevicePage::~DDevicePage()
{
    // Its refusal tells through this page: nothing is held for the events of its end.
    m_editHold->setHeld(false);
    // Cancelled before the wait below, so that the wait is for a download already told to stop and
    // not for one that runs its full course.
    if (m_downloadRun)
        m_downloadRun->cancel();
    waitForWorkersOnClose(-1);
    closeAllLinks();
    // closeAllLinks releases the engine's keyboard through this pointer, so the engine may go only
    // after it.
    delete m_lightDealMain;
    m_lightDealMain = nullptr;
    delete ui;
}

// Runs when the application is about to quit and again from the destructor. The second run finds
// the link containers empty and only repeats the cancelling, so every step here must bear being
// run twice.
void DDevicePage::closeAllLinks()
{
    // What the links still tell while they close (a connection lost as it is closed) changes nothing now.
    for (DDeviceKeyboardLink *link : qAsConst(KeyboardLinkListMap))
        disconnect(link, nullptr, this, nullptr);
    // Nothing is opened or downloaded any more: what waited for an opening is not started.
    m_downloadHeldForOpening[0] = m_downloadHeldForOpening[1] = {};
    m_listingOverDue = false;
    // No keyboard is linked, looked for or awaited any more: what would follow such a wait is not run.
    m_linksClosed = true;
    // Given up before the waits and reads it depends on are cancelled, so that none of them can
    // set the change going while the links close.
    dropWaitingProfileChange("the program ends");
    m_linkAnswerWait->cancel();
    m_sleepTimeWait->cancel();
    m_reopening->clear();
    m_reopenPending.clear();
    dropOpeningUnderWay("the keyboards are closed");
    m_resetWait->cancel();
    m_tableWait->cancel();
    m_triggerRead->cancel();
    // A download writes through the link it started on: it is cut off before the links go.
    if (m_downloadRun)
        m_downloadRun->cancel();
    // The stream ends while its keyboard's link is still open: the engine keeps no writer of a link that
    // goes, and the keyboard is told to go back to its own effects before its link closes.
    if (m_lightDealMain)
        releaseLightEngineKeyboard();
    // Both pointers refer to objects deleted below. They are cleared first, and the lighting page
    // is given null, so that code run during the closing finds no keyboard instead of a dangling
    // one.
    m_currentLink = nullptr;
    m_currentHidInterface = nullptr;
    if (m_lightsConfigPage)
        m_lightsConfigPage->setHidInterface(nullptr);
    // One deadline serves all links, not one each: if the first takes 400 of the 500 ms, the
    // second gets at most 100, and once the time is used up the rest are asked with 0.
    const QDeadlineTimer flushed(CloseFlushMs);
    for (DDeviceKeyboardLink *link : qAsConst(KeyboardLinkListMap)) {
        MainHidInterFace *writer = link->getHidInterface();
        // A keyboard that hangs would hold its link's closing in the write it waits in.
        if (writer && !writer->flushCommands(static_cast<int>(flushed.remainingTime())))
            writer->abandonWrites();
    }
    // The user's changes the keyboard did not take stay kept for its next opening.
    if (m_changesSentThrough && m_changesSentThrough->getHidInterface())
        onCommandsTaken(m_changesSentThrough, m_changesSentThrough->getHidInterface()->commandsTaken());
    // A link's destructor closes its keyboard and waits for its I/O thread.
    qDeleteAll(KeyboardLinkListMap);
    // qDeleteAll frees the links but leaves their pointers in the map, so the map is emptied at
    // once; a second run would otherwise delete them again.
    KeyboardLinkListMap.clear();
    // A link whose deferred deletion has already happened reads as null here, and deleting null
    // does nothing. One still waiting is deleted now, which also withdraws its pending deletion.
    for (const QPointer<DDeviceKeyboardLink> &link : qAsConst(m_departedLinks))
        delete link.data();
    m_departedLinks.clear();
}

// ---- Frame and helpers -----------------------------------------------------------------------------------

void DDevicePage::setupCompanyLink()
{
    // Read from the program's own resources. A missing key falls back to the default given with
    // it: the built-in link, and a link frame that stays hidden.
    QSettings config(QStringLiteral(":/images/configDir/TovrelDefaultConfig.ini"), QSettings::IniFormat);
    config.setIniCodec("UTF_8");
    m_companyLink = config.value(QStringLiteral("CompanyLink/ComLink"), kCompanyLink).toString();
    composeCompanyLink(QStringLiteral("255,143,31"));
    const bool showLink = config.value(QStringLiteral("MainPageCompanyLinkFrame/showStatus"), false).toBool();
    ui->frame_Url->setVisible(showLink);
    // The frame gives up 30 pixels when the link is shown: 295 instead of 325.
    ui->frame_11->setFixedHeight(showLink ? 295 : 325);
    connect(ui->label_Url, SIGNAL(linkActivated(QString)), this, SLOT(onLickActivited(QString)),
            Qt::DirectConnection);
}

// `color` is the inside of a CSS rgb(), such as "255,143,31". The three texts go into one arg()
// call, which fills the markers in a single pass, so a percent sign followed by a digit in the
// link is not taken for a marker. The link is escaped because it lands inside HTML.
void DDevicePage::composeCompanyLink(const QString &color)
{
    ui->label_Url->setAlignment(Qt::AlignCenter);
    ui->label_Url->setText(
        QStringLiteral("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a "
                       "href=\"Company|%1|\"><span style=\"font-size:10pt; text-decoration:underline; "
                       "color:rgb(%2);\">%1</span>")
            .arg(m_companyLink.toHtmlEscaped(), color, QStringLiteral("Microsoft YaHei")));
}

// Centred across the page and 60 pixels above the bottom strip of the right frame: with a frame
// 800 high and a strip of 100, y is 640. It is worked out anew for each notice, so it follows a
// resize.
QPoint DDevicePage::noticePoint() const
{
    return QPoint(rect().center().x(), ui->frame_Right->height() - ui->widget_RightBottom->height() - 60);
}

void DDevicePage::onEveryPageBackTip(QString strTip)
{
    m_lastNoticeText = strTip;
    m_notice->showTextAt(strTip, noticePoint());
}

void DDevicePage::tellRefusedDataFiles()
{
    tellUnreadableFiles({});
}

// Taking the refused files also removes them from the data manager's list, so each is told once,
// while `stores` is told on every call. All lines go into one notice, since a second would take
// the place of the first; with nothing to tell, none is shown.
void DDevicePage::tellUnreadableFiles(const QStringList &stores)
{
    QList<int> kinds;
    const QStringList refused = DDataManager::instance()->takeRefusedDataFiles(&kinds);
    const QStringList lines = DRefusedFiles::lines(stores, refused, kinds);
    if (!lines.isEmpty())
        onEveryPageBackTip(lines.join(QLatin1Char('\n')));
}

// Also serves to translate the captions again: the table only marks them for translation, and tr()
// looks them up at each call. It leaves no tab marked, so a caller that needs one marked has to do
// it afterwards.
void DDevicePage::resetTabButtons()
{
    const struct
    {
        CustomButton *button;
        const char *caption;
        const char *icon;
    } tabs[] = {{ui->toolButton_CustomKey, QT_TR_NOOP("Key Custom"), ":/images/customMadeDef.png"},
                {ui->toolButton_TriggerSetting, QT_TR_NOOP("Trigger Setting"), ":/images/triggerSettingDef.png"},
                {ui->toolButton_SeniorKey, QT_TR_NOOP("Senior Keys"), ":/images/SeniorKeyDef.png"},
                {ui->toolButton_LightConfig, QT_TR_NOOP("Light Setting"), ":/images/ledDef.png"},
                {ui->toolButton_Performance, QT_TR_NOOP("Performance"), ":/images/performanceDef.png"},
                {ui->toolButton_MacroDialog, QT_TR_NOOP("Macro"), ":/images/macroDef.png"},
                {ui->toolButton_SnapTap, QT_TR_NOOP("PRCS"), ":/images/SnapTapDef.png"}};
    for (const auto &tab : tabs)
        tab.button->setIconAndText(QLatin1String(tab.icon), tr(tab.caption));
    for (const auto &tab : tabs)
        tab.button->setSelected(false);
}

// Marks without clearing, so resetTabButtons has to run first or two tabs may show as chosen. A
// page that is not in the map marks nothing.
void DDevicePage::markShownTab()
{
    const QMap<QWidget *, CustomButton *> tabs{{ui->page_CustomKeys, ui->toolButton_CustomKey},
                                               {ui->page_LightsConfig, ui->toolButton_LightConfig},
                                               {ui->page_Performance, ui->toolButton_Performance},
                                               {ui->page_TriggerSetting, ui->toolButton_TriggerSetting}};
    if (CustomButton *tab = tabs.value(ui->stackedWidget->currentWidget()))
        tab->setSelected(true);
}

// Empties the layout only: m_deviceListItemMap and m_currentListItem are left as they are and may
// still point to rows on their way out.
void DDevicePage::clearDeviceList()
{
    QVBoxLayout *layout = ui->verticalLayout_17;
    // The last item of the layout stays, so rows are taken from the front until one item is left:
    // a count of 4 means three are removed. takeAt hands over the layout item, which is deleted
    // here, while the row itself is deleted later, so that a row still handling an event stays
    // valid until it is done.
    while (layout->count() > 1) {
        QLayoutItem *item = layout->takeAt(0);
        if (QWidget *row = item->widget()) {
            row->setParent(nullptr);
            row->deleteLater();
        }
        delete item;
    }
    layout->setContentsMargins(12, 0, 0, 0);
    layout->setSpacing(10);
}

QMap<QString, hidStructInfoAll> DDevicePage::getAttachedHidInfoMap() const
{
    return m_onlineDeviceMap;
}

// The map is a copy but the links in it still belong to the page, which deletes them in
// closeAllLinks. A caller must not keep the pointers beyond that or delete them.
QMap<QString, DDeviceKeyboardLink *> DDevicePage::getKeyboardLinkMap() const
{
    return KeyboardLinkListMap;
}

QList<DDeviceListItem *> DDevicePage::allDeviceListItems() const
{
    QList<DDeviceListItem *> rows;
    for (int i = 0; i < ui->verticalLayout_17->count(); ++i) {
        // Layout items that are not rows, such as a spacer, give null here and are skipped.
        if (auto *row = qobject_cast<DDeviceListItem *>(ui->verticalLayout_17->itemAt(i)->widget()))
            rows.append(row);
    }
    return rows;
}

QList<DDeviceListItem *> DDevicePage::deviceListItems() const
{
    QList<DDeviceListItem *> rows;
    for (DDeviceListItem *row : allDeviceListItems()) {
        // A row counts as attached when its path is among the online keyboards; the other rows
        // stand for models that are not plugged in.
        if (m_onlineDeviceMap.contains(DAttachedKeyboards::pathOf(row->getHidInfo())))
            rows.append(row);
    }
    return rows;
}

QString DDevicePage::currentHidPath() const
{
    return m_currentListItem ? DAttachedKeyboards::pathOf(m_currentListItem->getHidInfo()) : QString();
}

bool DDevicePage::isUpdatingHidDeviceList() const
{
    return m_isUpdatingHidList;
}

// ---- Navigation --------------------------------------------------------------------------------------------

bool DDevicePage::guardNoKeyboard()
{
    // True from this guard means that the caller has to stop, and that the user has already been
    // told why.
    if (m_currentLink)
        return false;
    onEveryPageBackTip(tr("Device not connected"));
    return true;
}

// Refuses, by returning true, to leave the trigger page while a calibration runs; on the other
// pages it lets everything through. The trigger tab is checked again because the page stays where
// it is.
bool DDevicePage::guardCalibration()
{
    if (m_currentMainPage != 4 || !DDataManager::instance()->isCalibrationMode())
        return false;
    ui->toolButton_TriggerSetting->setChecked(true);
    onEveryPageBackTip(tr("Key calibration in progress, please wait a moment"));
    return true;
}

void DDevicePage::askAboutKeyboardInUse(QMessageBox *box, std::function<void(QAbstractButton *clicked)> answered)
{
    // The answer is for the keyboard the box was shown for: one that came in its place, or none, takes
    // nothing from it.
    const QPointer<DDeviceKeyboardLink> link = m_currentLink;
    // Taken now and kept in the message, because by the time the box tells that the keyboard is
    // gone, m_currentDevice may describe another one. The model stands in when the firmware gives
    // no name.
    QString name = DFirmwareKeyboardName::of(m_currentDevice);
    if (name.isEmpty())
        name = DAttachedKeyboards::modelOf(m_currentDevice);
    const QString gone = tr("%1 was unplugged or another keyboard took its place; nothing was changed.").arg(name);
    // An empty text means that the question still holds. The test for a live link comes first
    // because a deleted link reads as null, and so does m_currentLink with no keyboard in use:
    // comparing them alone would find the two equal.
    DBoxPremise *premise =
        DBoxPremise::tie(box, [this, link, gone] { return link && m_currentLink == link ? QString() : gone; });
    connect(this, &DDevicePage::sigRemoveCurrentOpenHid, premise, &DBoxPremise::recheck);
    // The premise heard the box's end first: it has looked at the keyboard afresh.
    DThemedMessageBox::ask(box, [premise, answered = std::move(answered)](QAbstractButton *clicked) {
        answered(premise->hasEnded() ? nullptr : clicked);
    });
}

// Enters the page with this index. The guards come before any change, so a refused click leaves
// the page, the picture and the tab marks as they were.
void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    if (guardNoKeyboard() || guardCalibration())
        return;
    ui->frame_4->show();
    ui->frame_5->show();
    ui->frame_2->layout()->setContentsMargins(9, 0, 0, 0);
    // Has to come before m_currentMainPage is overwritten below, as that is the only sign that the
    // trigger page is being left.
    if (m_currentMainPage == 4 && selIndex != 4)
        stopTriggerPageLiveTravel();
    if (selIndex == 4)
        m_triggerPageLink = m_currentLink;
    // Forgotten on every switch, so that no light mode of the page shown before counts for the one
    // entered.
    m_currentLightMode = -1;
    m_currentMainPage = selIndex;
    showPictureLayersFor(selIndex);
    resetTabButtons();
    const struct
    {
        int index;
        CustomButton *tab;
        QWidget *page;
        const char *marker;
    } pages[] = {{0, ui->toolButton_CustomKey, ui->page_CustomKeys, "CustomKeys"},
                 {1, ui->toolButton_LightConfig, ui->page_LightsConfig, "LightsConfig"},
                 {2, ui->toolButton_Performance, ui->page_Performance, "Performance"},
                 {4, ui->toolButton_TriggerSetting, ui->page_TriggerSetting, "TriggerSetting"}};
    // An index without an entry leaves the page stack as it is, and no tab is marked.
    for (const auto &page : pages) {
        if (page.index != selIndex)
            continue;
        ui->stackedWidget->setCurrentWidget(page.page);
        ui->label_ChangModeTest->setText(QLatin1String(page.marker));
        page.tab->setSelected(true);
    }
    // The getters build a page on its first use, so only the page entered is asked for; calling
    // the others here would build them too.
    if (selIndex == 0)
        customKeysPage()->enterPage(m_currentLayer);
    else if (selIndex == 1)
        lightsConfigPage()->loadCurrentKeyboardLightMode();
    else if (selIndex == 2)
        performancePage()->loadFunctionSettings();
    enterTriggerSettingPage(selIndex);
    qDebug() << "Operate changed:" << ui->label_ChangModeTest->text();
}

void DDevicePage::stopTriggerPageLiveTravel()
{
    // The trigger page's live travel belongs to the keyboard it was shown for, which need not be the one in
    // use now (a keyboard switch leaves the page too); only a keyboard with magnetic switches knows it.
    const QPointer<DDeviceKeyboardLink> link = m_triggerPageLink;
    // Cleared before the checks below, so that leaving the page sends the command at most once for
    // each time it was entered, even when the writer turns out to be closed.
    m_triggerPageLink = nullptr;
    MainHidInterFace *writer = link ? link->getHidInterface() : nullptr;
    if (!writer || !writer->isHidOpen() || !deviceModelTable::isMagnetic(link->getModelId()))
        return;
    const auto report = triggerReport(p::trigger::LiveTravelOff);
    if (writer->hidApi_Write(report.data()) < 0)
        qDebug() << "USB serial port [Write Sensitivity-data] Failed ... 11";
}

// Arranges the picture for a page: which layer lies on top and takes the mouse, and what the keys
// display. Calibration colours are turned off first, whether or not the picture exists yet.
void DDevicePage::showPictureLayersFor(int pageIndex)
{
    DDataManager *data = DDataManager::instance();
    keySelectFrame *keyLayer = data->getKeySelectFrame();
    if (keyLayer)
        keyLayer->setCalibrationView(false);
    // Before the first keyboard is opened there is no picture, and nothing below has anything to
    // arrange.
    if (!m_hidDeviceJoinFrame || !m_dragShowArea)
        return;
    // The lighting and trigger pages work on the rubber-band overlay; the others on the keys themselves.
    const bool overlay = pageIndex == 1 || pageIndex == 4;
    m_lightDealMain->setPreviewShown(pageIndex == 1);
    if (overlay) {
        m_hidDeviceJoinFrame->lower();
        m_dragShowArea->raise();
        m_dragShowArea->show();
    } else {
        m_dragShowArea->lower();
        m_hidDeviceJoinFrame->raise();
        m_hidDeviceJoinFrame->show();
    }
    m_hidDeviceJoinFrame->setColorView(overlay);
    if (keyLayer) {
        // Outside the lighting page the keys are made selectable again. On the lighting page this
        // is left alone, as it depends on the light mode chosen there.
        keyLayer->setSideLightsVisible(pageIndex == 1);
        if (pageIndex != 1)
            keyLayer->setKeysSelectable(true);
    }
    // Leaving the pages that pick keys by dragging turns the band off; the lighting page turns it on in its
    // per-key mode.
    m_dragShowArea->setDragEnabled(pageIndex == 4);
    // Each key is put into one of two states. The trigger page replaces light colours with a fully
    // transparent one; the other pages drop the switch type and dead zone displays, which would
    // otherwise stay on the keys after the trigger page is left.
    for (keyboardButCustom *key : data->getKeyButtonList()) {
        if (pageIndex == 4) {
            key->setTriggerSettingMode(true);
            key->setLightColorEnabled(false);
            key->setLightColor(QColor(0, 0, 0, 0));
        } else {
            key->setTriggerSettingMode(false);
            key->setShowAxialType(false);
            key->setShowDeadZone(false);
        }
    }
}

// Unlike the senior key and PRCS buttons, this one works without a keyboard; only a running
// calibration holds it back.
void DDevicePage::on_toolButton_MacroDialog_clicked()
{
    if (guardCalibration())
        return;
    qDebug() << "Operate changed:" << "MacroDialog";
    emit sigShowMacroPage();
}

void DDevicePage::on_toolButton_SeniorKey_clicked()
{
    if (guardNoKeyboard() || guardCalibration())
        return;
    qDebug() << "Operate changed:" << "SeniorKeyDialog";
    emit sigShowSeniorKeysPage();
}

void DDevicePage::on_toolButton_SnapTap_clicked()
{
    if (guardNoKeyboard() || guardCalibration())
        return;
    qDebug() << "Operate changed:" << "SnapTapDialog";
    emit sigShowSnapTapPage();
}

void DDevicePage::on_pushButton_MoreBig_clicked()
{
    // The limit is tested on the shown text, not the factor: adding 0.1f ten times to 1.0f need
    // not give exactly 2.0f, yet with one decimal it reads "2.0". From 1.9 one more step is taken,
    // and the next click is refused.
    if (ui->label_Multiple->text() == QLatin1String("2.0"))
        return;
    m_zoomFactor += 0.1f;
    ui->label_Multiple->setText(QString::number(static_cast<double>(m_zoomFactor), 'f', 1));
    // Without a picture the factor and the label still change.
    if (m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->setZoom(m_zoomFactor);
}

void DDevicePage::on_pushButton_MoreSmall_clicked()
{
    if (ui->label_Multiple->text() == QLatin1String("1.0"))
        return;
    m_zoomFactor -= 0.1f;
    ui->label_Multiple->setText(QString::number(static_cast<double>(m_zoomFactor), 'f', 1));
    if (m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->setZoom(m_zoomFactor);
}

void DDevicePage::onLickActivited(QString str)
{
    // The link text passed in is not a usable address: composeCompanyLink wraps it as
    // "Company|...|". The stored link is opened instead.
    Q_UNUSED(str)
    QDesktopServices::openUrl(QUrl(m_companyLink, QUrl::TolerantMode));
}

void DDevicePage::setDeviceListVisible(bool visible)
{
    ui->frame_left->setVisible(visible);
}
