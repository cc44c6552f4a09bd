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
#include "ui/mainwidget/devicePage/dattachedkeyboards.h"
#include "ui/mainwidget/devicePage/ddevicedatafolder.h"
#include "ui/mainwidget/devicePage/ddevicepageform.h"
#include "ui/mainwidget/devicePage/dprofilelightdefaults.h"
#include "ui/mainwidget/devicePage/dtriggerstore.h"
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
#include <QtDebug>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <list>
#include <vector>

namespace p = tovrel::protocol;

namespace {
const QString kCompanyLink = QStringLiteral("https://www.tovrel.example");
constexpr int kMagneticDeviceType = 4;
constexpr int kStatusOnlyDeviceType = 5;

// Edition codes of builds without lighting; this build's own edition is not one of them.
const char *const kNoLightingEditions[] = {"TVL-NL1", "TVL-NL2"};

// Product-id texts inside the HID path that announce game-pad modes 0, 1 and 2. No model of this build
// has a game pad; these ids are kept free for one.
const char *const kGamePadProductIds[] = {"1209-00a0", "1209-00a1", "1209-00a2"};

QString textOf(const char *field, std::size_t size)
{
    return QString::fromLocal8Bit(field, static_cast<int>(strnlen(field, size)));
}
#define FIELD_TEXT(record, field) textOf((record).field, sizeof((record).field))

// A theme colour "r,g,b" as a colour; missing or unreadable fields read as 0.
QColor themeColor(const QString &text, int alpha = 255)
{
    const QStringList fields = text.split(QLatin1Char(','));
    return QColor(fields.value(0).trimmed().toInt(), fields.value(1).trimmed().toInt(),
                  fields.value(2).trimmed().toInt(), alpha);
}

// The first path (in ascending order) of `keys` that `other` does not hold; empty when there is none.
QString firstKeyMissingFrom(const QMap<QString, hidStructInfoAll> &keys, const QMap<QString, hidStructInfoAll> &other)
{
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        if (!other.contains(it.key()))
            return it.key();
    }
    return {};
}

// A theme colour text inside a style sheet: rgb() for three fields, rgba() when it carries an alpha.
QString cssColor(const QString &text)
{
    return (text.count(QLatin1Char(',')) >= 3 ? QStringLiteral("rgba(%1)") : QStringLiteral("rgb(%1)")).arg(text);
}

int gamePadModeOf(const QString &hidPath)
{
    for (int mode = 0; mode < 3; ++mode) {
        if (hidPath.indexOf(QLatin1String(kGamePadProductIds[mode]), 0, Qt::CaseInsensitive) > 0)
            return mode;
    }
    return -1;
}
} // namespace

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
    , ui(new DDevicePageForm)
{
    qRegisterMetaType<hidStructInfoAll>("hidStructInfoAll");
    ui->setupUi(this);
    for (QWidget *hidden : {static_cast<QWidget *>(ui->pushButton_Test), static_cast<QWidget *>(ui->pushButton_ChangModeTest),
                            static_cast<QWidget *>(ui->label_ChangModeTest), static_cast<QWidget *>(ui->label_Multiple),
                            static_cast<QWidget *>(ui->pushButton_MoreBig), static_cast<QWidget *>(ui->pushButton_MoreSmall),
                            static_cast<QWidget *>(ui->frame_9)})
        hidden->hide();
    m_desktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    ui->label->setText(tr("Device List"));
    ui->label_Tip->setText(tr("Device not connected"));
    ui->pushButton_Reset->setText(tr("Reset"));
    ui->frame_4->setFixedWidth(145);
    ui->frame_5->setFixedWidth(30);
    setupCompanyLink();
    ui->label_ElectricityNum->setLevel(60);
    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(24);
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);

    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->addButton(ui->toolButton_CustomKey, 0);
    m_tabGroup->addButton(ui->toolButton_LightConfig, 1);
    m_tabGroup->addButton(ui->toolButton_Performance, 2);
    m_tabGroup->addButton(ui->toolButton_TriggerSetting, 4);
    connect(m_tabGroup, SIGNAL(buttonClicked(int)), this, SLOT(onCurIndexChangedMainPage(int)));
    // The pages behind these tabs are not part of this build yet.
    for (QAbstractButton *tab : m_tabGroup->buttons())
        tab->setEnabled(false);
    resetTabButtons();
    ui->toolButton_CustomKey->setSelected(true);
    ui->label_Charging->hide();

    m_batteryTimer = new QTimer(this);
    m_batteryTimer->setInterval(50);
    connect(m_batteryTimer, SIGNAL(timeout()), this, SLOT(onTimerChangingBatteryNum()));
    connect(DDataManager::instance(), SIGNAL(sigQueryDynamicDisplaySensitivityNum(int, int)), this,
            SLOT(onQueryDynamicDisplaySensitivityNum(int, int)));
    // The program may end without destroying its windows: the keyboards' I/O threads must not run on
    // while the application object goes.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &DDevicePage::closeAllLinks);
    QTimer::singleShot(FirstLoadDelayMs, this, &DDevicePage::onLoadDeviceList);
}

DDevicePage::~DDevicePage()
{
    waitForWorkersOnClose(-1);
    closeAllLinks();
    delete ui;
}

void DDevicePage::closeAllLinks()
{
    m_currentLink = nullptr;
    m_currentHidInterface = nullptr;
    // A link's destructor closes its keyboard and waits for its I/O thread.
    qDeleteAll(KeyboardLinkListMap);
    KeyboardLinkListMap.clear();
    qDeleteAll(m_departedLinks);
    m_departedLinks.clear();
}

// ---- Frame and helpers -----------------------------------------------------------------------------------

void DDevicePage::setupCompanyLink()
{
    QSettings config(QStringLiteral(":/images/configDir/TovrelDefaultConfig.ini"), QSettings::IniFormat);
    config.setIniCodec("UTF_8");
    m_companyLink = config.value(QStringLiteral("CompanyLink/ComLink"), kCompanyLink).toString();
    composeCompanyLink(QStringLiteral("255,143,31"));
    const bool showLink = config.value(QStringLiteral("MainPageCompanyLinkFrame/showStatus"), false).toBool();
    ui->frame_Url->setVisible(showLink);
    ui->frame_11->setFixedHeight(showLink ? 295 : 325);
    connect(ui->label_Url, SIGNAL(linkActivated(QString)), this, SLOT(onLickActivited(QString)),
            Qt::DirectConnection);
}

void DDevicePage::composeCompanyLink(const QString &color)
{
    ui->label_Url->setAlignment(Qt::AlignCenter);
    ui->label_Url->setText(
        QStringLiteral("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a "
                       "href=\"Company|%1|\"><span style=\"font-size:10pt; text-decoration:underline; "
                       "color:rgb(%2);\">%1</span>")
            .arg(m_companyLink.toHtmlEscaped(), color, QStringLiteral("Microsoft YaHei")));
}

QPoint DDevicePage::noticePoint() const
{
    return QPoint(rect().center().x(), ui->frame_Right->height() - ui->widget_RightBottom->height() - 60);
}

void DDevicePage::onEveryPageBackTip(QString strTip)
{
    m_notice->showTextAt(strTip, noticePoint());
}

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

void DDevicePage::clearDeviceList()
{
    QVBoxLayout *layout = ui->verticalLayout_17;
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

bool DDevicePage::waitFor(int timeoutMs, const std::function<bool()> &condition)
{
    // Each wait keeps its own clock: a wait nested inside another (a slot run while events are processed)
    // must not restart the outer one's bound.
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() >= timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

QMap<QString, hidStructInfoAll> DDevicePage::getAttachedHidInfoMap() const
{
    return m_onlineDeviceMap;
}

QMap<QString, DDeviceKeyboardLink *> DDevicePage::getKeyboardLinkMap() const
{
    return KeyboardLinkListMap;
}

QList<DDeviceListItem *> DDevicePage::allDeviceListItems() const
{
    QList<DDeviceListItem *> rows;
    for (int i = 0; i < ui->verticalLayout_17->count(); ++i) {
        if (auto *row = qobject_cast<DDeviceListItem *>(ui->verticalLayout_17->itemAt(i)->widget()))
            rows.append(row);
    }
    return rows;
}

QList<DDeviceListItem *> DDevicePage::deviceListItems() const
{
    QList<DDeviceListItem *> rows;
    for (DDeviceListItem *row : allDeviceListItems()) {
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

    // The links answer first, so the rows appear with the keyboard in use already chosen.
    // Receiver reports that arrive meanwhile only update the records (onDongleStatus).
    for (const hidStructInfoAll &record : scan.attached)
        connectKeyboardLinkSignals(record);
    m_isListing = false;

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

    bool opened = false;
    if (scan.anyAttached() && !rows.isEmpty() && !rows.first().is24G) {
        const hidStructInfoAll candidate = rows.first();
        ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
        qDebug() << "Start open first device, HidName:" << candidate.hidName << " LikeName:" << candidate.productName
                 << candidate.likeName;
        openTheUsingDevice(candidate);
        qDebug() << "Over open first device";
        opened = true;
    }
    // No wired keyboard: one behind a receiver that reported itself reachable during the listing is used.
    if (!opened)
        chooseReplacementKeyboard();
    m_isUpdatingHidList = false;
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

void DDevicePage::connectKeyboardLinkSignals(const hidStructInfoAll &record)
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
    KeyboardLinkListMap.insert(DAttachedKeyboards::pathOf(record), link);
    link->openDevice(++m_linkThreadIndex, record);
    waitFor(LinkAnswerWaitMs, [link] { return link->getOpenReplyFlag(); });
    link->setDongleMonitoring(true);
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
    if (m_isOpeningDevice)
        return;
    m_isOpeningDevice = true;
    auto *row = qobject_cast<DDeviceListItem *>(sender());
    if (row && row == m_currentListItem) {
        onEveryPageBackTip(tr("The device has been turned on"));
        m_isOpeningDevice = false;
        return;
    }
    if (m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->setColorView(false);
    m_currentListItem = nullptr;
    m_currentLink = nullptr;
    m_currentHidInterface = nullptr;
    waitFor(SwitchWaitMs, [] { return false; });

    DDataManager::instance()->setCurrentHidName(DAttachedKeyboards::modelOf(hidStuInfo));
    emit sigReturnHidLikeName(FIELD_TEXT(hidStuInfo, productName), FIELD_TEXT(hidStuInfo, likeName));
    // Rows may have been rebuilt during the wait: the row is looked up again.
    markRows(m_deviceListItemMap.value(DAttachedKeyboards::pathOf(hidStuInfo)));
    qDebug() << "Start chang device, HidName:" << hidStuInfo.hidName << " LikeName:" << hidStuInfo.productName
             << hidStuInfo.likeName;
    DDataManager::instance()->setAxialTypeIdList({});
    openTheUsingDevice(hidStuInfo);
    qDebug() << "Over chang device";
}

// ---- Opening the keyboard in use ------------------------------------------------------------------------

void DDevicePage::openTheUsingDevice(hidStructInfoAll record)
{
    ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
    m_isOpeningDevice = true;
    const QString path = DAttachedKeyboards::pathOf(record);
    const int gamePadMode = gamePadModeOf(path);
    DDataManager::instance()->setGamePadMode(gamePadMode);
    if (m_isFirstOpen) {
        m_isFirstOpen = false;
        DDataManager::instance()->setCurrentHidName(DAttachedKeyboards::modelOf(record));
        emit sigReturnHidLikeName(FIELD_TEXT(record, productName), FIELD_TEXT(record, likeName));
        markRows(m_deviceListItemMap.value(path));
    }
    qDebug() << "openTheUsingDevice  Step1, hidFirmwareVer:" << record.hidFirmwareVer;
    if (!takeCurrentLink(record))
        return;

    buildPicture(record);
    qDebug() << "openTheUsingDevice  Step3";
    fillKeyMatrix();
    qDebug() << "openTheUsingDevice  Step4";
    m_dragShowArea->lower();
    m_hidDeviceJoinFrame->raise();
    m_hidDeviceJoinFrame->show();
    on_pushButton_MoreBig_clicked();
    applyCapabilities(record, gamePadMode);

    qDebug() << "openTheUsingDevice  Step6";
    DDataManager::instance()->setCurrentHidName(DAttachedKeyboards::modelOf(record));
    initDeviceProfileXml(record);
    qDebug() << "openTheUsingDevice  Step7";
    if (DDataManager::instance()->getHidDeviceType() == kMagneticDeviceType && m_currentLink)
        readMagneticKeys();
    qDebug() << "openTheUsingDevice  Step7B";
    qDebug() << "openTheUsingDevice  Step8";
    if (DDataManager::instance()->isMagneticKeyboard() && m_currentLink)
        readSwitchTypesAndDeadZones();
    qDebug() << "openTheUsingDevice  Step9";
    m_isOpeningDevice = false;
}

void DDevicePage::failOpening(const char *logLine)
{
    m_isOpeningDevice = false;
    m_currentListItem = nullptr;
    m_currentLink = nullptr;
    m_currentHidInterface = nullptr;
    emitNoKeyboard();
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    onEveryPageBackTip(tr("Failed to open the device, please try again"));
    qDebug() << logLine;
}

bool DDevicePage::takeCurrentLink(const hidStructInfoAll &record)
{
    DDeviceKeyboardLink *link = KeyboardLinkListMap.value(DAttachedKeyboards::pathOf(record));
    if (!link) {
        failOpening("openTheUsingDevice  Step1 [KeyboardLinkListMap Find ERROR]");
        return false;
    }
    m_currentLink = link;
    m_currentHidInterface = link->getHidInterface();
    const QString serial = link->getCurrentSN();
    if (serial.isEmpty() || !m_currentHidInterface || !m_currentHidInterface->isSerialNumberReceived()) {
        failOpening("openTheUsingDevice  Step1 [SN == NULL]");
        return false;
    }
    // Serial and model id name the keyboard's data folder; anything but a plain name is refused.
    if (!DDeviceDataFolder::isValidSerial(serial) ||
        !DDeviceDataFolder::isValidModelId(DAttachedKeyboards::modelOf(record))) {
        failOpening("openTheUsingDevice  Step1 [SN or model id not a folder name]");
        return false;
    }
    return true;
}

void DDevicePage::buildPicture(const hidStructInfoAll &record)
{
    DDataManager *data = DDataManager::instance();
    data->setMagneticAxisParams(m_currentLink->getReportedMaxTravel(), m_currentLink->getReportedTravelUnit(),
                                m_currentLink->getReportedThirdTravelValue(), m_currentLink->getReportedMinTravel());
    data->setCalibrationMode(false);
    ui->widget_MoveTip->hide();
    m_zoomFactor = 1.3f;
    ui->label_Multiple->setText(QString::number(m_zoomFactor, 'f', 1));
    delete m_hidDeviceJoinFrame;
    delete m_dragShowArea;
    delete m_pictureHost;
    m_pictureHost = new QWidget(ui->hidDeviceShowFrame);
    m_pictureHost->setObjectName(QStringLiteral("widget_PictureHost"));
    qDebug() << "openTheUsingDevice  Step2";

    m_hidDeviceJoinFrame = new hidDeviceJoinFrame(m_pictureHost);
    m_dragShowArea = new dragShowArea(m_pictureHost);
    const QColor band = themeColor(data->getThemeColorInfo().TextCheckedColor);
    m_dragShowArea->setRubberBandColor(band.red(), band.green(), band.blue());
    m_hidDeviceJoinFrame->setWindowFlags(m_hidDeviceJoinFrame->windowFlags() | Qt::WindowStaysOnTopHint);
    m_hidDeviceJoinFrame->setHidInfo(record);
    auto *stack = new QStackedLayout;
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_hidDeviceJoinFrame);
    stack->addWidget(m_dragShowArea);
    m_pictureHost->setLayout(stack);
    ui->horizontalLayout_17->addWidget(m_pictureHost);
}

void DDevicePage::fillKeyMatrix()
{
    for (auto &row : m_keyMatrix)
        row.fill(nullptr);
    const QList<keyboardButCustom *> keys = DDataManager::instance()->getKeyButtonList();
    for (int i = 0; i < keys.size() && i < p::kCells; ++i)
        m_keyMatrix[static_cast<std::size_t>(i / p::kColumns)][static_cast<std::size_t>(i % p::kColumns)] = keys[i];
}

void DDevicePage::applyCapabilities(const hidStructInfoAll &record, int gamePadMode)
{
    DDataManager *data = DDataManager::instance();
    const QString model = DAttachedKeyboards::modelOf(record);
    const bool snapTap = deviceModelTable::hasSnapTap(model) || m_currentLink->getStatusByte15() == 1;
    ui->toolButton_SnapTap->setVisible(snapTap);
    data->setSupportSnapTap(snapTap);
    showLightingTab(model);

    const int deviceType = data->getHidDeviceType();
    const bool magnetic = deviceType == kMagneticDeviceType;
    ui->frame_7->setMinimumWidth(200);
    ui->toolButton_TriggerSetting->setVisible(magnetic);
    ui->toolButton_SeniorKey->setVisible(magnetic);
    const bool showPower = !magnetic && deviceType != kStatusOnlyDeviceType;
    for (QFrame *frame : {ui->frame_6, ui->frame_8, ui->frame_Battery})
        frame->setVisible(showPower);
    data->setMagneticKeyboard(magnetic);
    data->setDefaultLayerShown(true);
    qDebug() << "openTheUsingDevice  Step5";
    showGamePadMode(gamePadMode);
    data->setHaveSideLight(!m_currentLink->getSideLightSupport().lightModes.isEmpty());
}

void DDevicePage::showGamePadMode(int mode)
{
    if (mode < 0) {
        ui->frame_10->hide();
        return;
    }
    ui->frame_10->show();
    const char *const captions[] = {QT_TR_NOOP("GamePad Disable"), QT_TR_NOOP("GamePad Xbox360"),
                                    QT_TR_NOOP("GamePad Classical")};
    ui->label_GamePadMode->setText(mode <= 2 ? tr(captions[mode]) : QString());
    if (mode == 0)
        ui->frame_10->hide();
}

void DDevicePage::readMagneticKeys()
{
    DDataManager *data = DDataManager::instance();
    DDeviceKeyboardLink *const link = m_currentLink;
    m_oneKeyDataBack = true;
    link->setOneKeyQueryArmed(true);
    const QList<keyboardButCustom *> keys = data->getKeyButtonList();
    for (keyboardButCustom *key : keys) {
        if (!key || key->getKeyCode() == 0)
            continue;
        waitFor(OneKeyAnswerWaitMs, [this] { return m_oneKeyDataBack; });
        // The keyboard went away during the wait: its answers no longer matter.
        if (m_currentLink != link)
            return;
        link->setOneKeyQueryKey(key->getKeyCode(), key->getKeyPointX(), key->getKeyPointY());
        onQueryDynamicDisplaySensitivityNum(key->getKeyPointX(), key->getKeyPointY());
        m_oneKeyDataBack = false;
    }
    waitFor(OneKeyAnswerWaitMs, [this] { return m_oneKeyDataBack; });
    m_oneKeyDataBack = false;
    if (m_currentLink != link)
        return;
    link->setOneKeyQueryArmed(false);

    QList<axisTriggerKeyData> answers;
    for (const oneKeyTriggerRecord &answer : link->getOneKeyQueryResults()) {
        if (answer.row < 0 || answer.row >= p::kRows || answer.column < 0 || answer.column >= p::kColumns)
            continue;
        if (keyboardButCustom *key = m_keyMatrix[static_cast<std::size_t>(answer.row)][static_cast<std::size_t>(answer.column)])
            key->setTravelInfo(answer.mode, data->getTravelUnit(), data->getTravelDecimals(), answer.press,
                               answer.release, answer.quickPress, answer.quickPressAgain, answer.quickRelease, false);
        answers.append({answer.keyCode, answer.row, answer.column, answer.mode, answer.press, answer.release,
                        answer.quickPressAgain, answer.quickRelease});
    }
    qDebug() << "openTheUsingDevice  Step7A";
    for (keyboardButCustom *key : keys)
        key->setLightColorEnabled(true);
    char path[DDataManager::pathBufferSize] = {};
    data->getAxisTriggerXmlPath(path);
    // A keyboard that answered nothing leaves the stored values as they are.
    DTriggerStore(QFile::decodeName(path)).replaceWithAnswers(m_profileIndex, answers);
}

void DDevicePage::readSwitchTypesAndDeadZones()
{
    DDataManager *data = DDataManager::instance();
    DDeviceKeyboardLink *link = m_currentLink;
    waitFor(SwitchTypeWaitMs, [link] { return link->isFeatureBitsReported(); });
    if (m_currentLink != link)
        return;
    if (data->isSupportAxialType() == 1) {
        qDebug() << "openTheUsingDevice  Step8A (MixKeys)";
        link->queryMixKeys(0);
        waitFor(SwitchTypeWaitMs, [link] { return link->isAxialTypeListComplete(); });
        if (m_currentLink != link)
            return;
        const QList<int> types = link->getAxialTypeList();
        for (int cell = 0; cell < types.size() && cell < p::kCells; ++cell) {
            keyboardButCustom *key = m_keyMatrix[static_cast<std::size_t>(cell / p::kColumns)][static_cast<std::size_t>(cell % p::kColumns)];
            if (!key)
                continue;
            const axialTypeInfoData type = data->getAxialTypeInfo(types[cell]);
            key->setAxialTypeInfo(types[cell], type.travelNum, type.typeCode, type.color);
        }
    }
    if (data->isSupportDeadZone() == 1) {
        qDebug() << "openTheUsingDevice  Step8B (DeadZone)";
        link->queryDeadZone(0);
        waitFor(SwitchTypeWaitMs, [link] { return link->isDeadZoneListComplete(); });
        const QList<QPair<int, int>> zones = link->getDeadZoneList();
        for (int cell = 0; cell < zones.size() && cell < p::kCells; ++cell) {
            if (keyboardButCustom *key = m_keyMatrix[static_cast<std::size_t>(cell / p::kColumns)][static_cast<std::size_t>(cell % p::kColumns)])
                key->setDeadZoneNum(zones[cell].first, zones[cell].second);
        }
    }
}

void DDevicePage::onQueryMagneticAxisOneKeyDataBack()
{
    m_oneKeyDataBack = true;
}

void DDevicePage::onQueryDynamicDisplaySensitivityNum(int indexX, int indexY)
{
    if (!m_currentHidInterface)
        return;
    unsigned char report[p::kReportSize] = {};
    report[p::kReportIdByte] = p::kReportId;
    report[p::kCommandByte] = p::out::Trigger;
    report[p::kLengthByte] = p::len::Trigger;
    report[p::trigger::Selector] = p::trigger::KeyQuery;
    report[p::trigger::Row] = static_cast<unsigned char>(indexX & 0xFF);
    report[p::trigger::Column] = static_cast<unsigned char>(indexY & 0xFF);
    if (m_currentHidInterface->hidApi_Write(report) < 0)
        qDebug() << "USB serial port [Write Sensitivity-data] Failed ... 4";
}

// ---- Data folder and profile files ----------------------------------------------------------------------

void DDevicePage::initDeviceProfileXml(const hidStructInfoAll &record)
{
    DDeviceKeyboardLink *link = m_currentLink;
    if (!link)
        return;
    waitFor(FolderWaitMs, [link] { return link->getOpenReplyFlag(); });
    if (m_currentLink != link)
        return;
    m_currentSN = link->getCurrentSN();
    qDebug() << "openTheUsingDevice  Step6, SN:" << m_currentSN;
    m_currentDevice = record;
    m_currentLayer = 0;
    if (qstrcmp(record.deviceKind, "keyboard") != 0)
        return;
    qDebug() << "openTheUsingDevice  Step6, XML Init Start...";
    DDataManager *data = DDataManager::instance();
    const QString serialFolder = DDeviceDataFolder::serialFolder(
        data->getUserConfigPath(), DAttachedKeyboards::modelOf(record), m_currentSN);
    if (serialFolder.isEmpty()) {
        qWarning() << "openTheUsingDevice  Step6, serial or model id is not a folder name";
        return;
    }
    DDeviceDataFolder::ensure(serialFolder);
    m_deviceFolder = DDeviceDataFolder::layerFolder(serialFolder, data->getGamePadMode());
    DDeviceDataFolder::ensure(m_deviceFolder);
    const int layerFiles = data->isMagneticKeyboard() ? 3 : 2;
    qDebug() << "openTheUsingDevice  Step6, profileNum:" << layerFiles;
    createLayerFiles(layerFiles);

    qDebug() << "openTheUsingDevice  Step6, SnapTap";
    if (data->isMagneticKeyboard() && data->isSupportSnapTap()) {
        const QByteArray snapTap = QFile::encodeName(serialFolder + QStringLiteral("/SnapTapConfig.xml"));
        if (!QFile::exists(QFile::decodeName(snapTap)))
            CTovrelXML_SnapTap_CreateXMLFile(snapTap.constData());
        data->setSnapTapXmlPath(snapTap.constData());
    }
    qDebug() << "openTheUsingDevice  Step6, XML Init End...";
    m_xmlProfilePath = QFile::encodeName(m_deviceFolder + QStringLiteral("/appProfile_Default.xml"));
    qDebug() << "openTheUsingDevice  Step6, Update data Start...";
    loadCurrentProfileData();
    qDebug() << "openTheUsingDevice  Step6, Update data End...";
    if (data->isMagneticKeyboard())
        createTriggerStore(serialFolder + QStringLiteral("/MagneticAxisTriggerData.xml"));
    saveKeyboardLightsOnce();
    if (data->getHidDeviceType() == 3)
        link->checkSleepTime();
    qDebug() << "openTheUsingDevice  Step6D  005";
}

void DDevicePage::createLayerFiles(int layerFiles)
{
    const struct
    {
        const char *file;
        const char *node;
    } layers[] = {{"/appProfile_Default.xml", "Profile1"},
                  {"/appProfile_FN.xml", "ProfileFN1"},
                  {"/appProfile_Magnetic.xml", "Magnetic1"}};
    for (int i = 0; i < layerFiles; ++i) {
        const QString path = m_deviceFolder + QLatin1String(layers[i].file);
        const QByteArray encoded = QFile::encodeName(path);
        if (i == 2)
            DDataManager::instance()->setMagneticXmlProfilePath(encoded.constData());
        if (QFile::exists(path))
            continue;
        CTovrelXML_CreateXMLFile(encoded.constData());
        m_profileIndex = 1;
        CTovrelXML_CreateProFileXmlParentNode(encoded.constData(), "1", layers[i].node, 0);
        CTovrelXML_ModifyXMLFileProfileIndex(encoded.constData(), 1);
        m_xmlProfilePath = encoded;
        if (i == 0) {
            addDefaultLightInfo(1);
            addDefaultCustomLightSchemes(1);
        }
    }
}

void DDevicePage::createTriggerStore(const QString &path)
{
    DDataManager *data = DDataManager::instance();
    if (!QFile::exists(path)) {
        const QList<axisTriggerKeyData> defaults =
            DTriggerStore::defaultRecords(data->getKeyButtonList(), data->getMaxTravel());
        std::vector<profileNodeItem> profiles;
        const QByteArray defaultFile = QFile::encodeName(m_deviceFolder + QStringLiteral("/appProfile_Default.xml"));
        CTovrelXML_SelectProFileAllNodes(defaultFile.constData(), &profiles);
        QSet<int> indexes;
        for (const profileNodeItem &profile : profiles)
            indexes.insert(QByteArray::fromStdString(profile.index).toInt());
        DTriggerStore(path).create(indexes, m_profileIndex, defaults);
    }
    data->setAxisTriggerXmlPath(QFile::encodeName(path).constData());
}

void DDevicePage::saveKeyboardLightsOnce()
{
    if (!m_currentLink || m_currentLink->isLightConfigSavedOnce())
        return;
    qDebug() << "openTheUsingDevice  Step6D  001";
    m_currentLink->saveLightConfigToProfile(0);
    if (!m_currentLink->getSideLightSupport().lightModes.isEmpty()) {
        m_currentLink->saveLightConfigToProfile(1);
        qDebug() << "openTheUsingDevice  Step6D  002";
    } else {
        qDebug() << "openTheUsingDevice  Step6D  003";
    }
    m_currentLink->setLightConfigSavedOnce(true);
    qDebug() << "openTheUsingDevice  Step6D  004";
}

void DDevicePage::addDefaultLightInfo(int profileIndex)
{
    DProfileLightDefaults(m_xmlProfilePath, m_currentDevice.layoutNumber, DAttachedKeyboards::modelOf(m_currentDevice))
        .addDefaultLightInfo(profileIndex, DDataManager::instance()->isLightSynchronize());
}

void DDevicePage::addDefaultCustomLightSchemes(int profileIndex)
{
    DProfileLightDefaults(m_xmlProfilePath, m_currentDevice.layoutNumber, DAttachedKeyboards::modelOf(m_currentDevice))
        .addDefaultCustomLightSchemes(profileIndex);
}

void DDevicePage::loadCurrentProfileData()
{
    DDataManager *data = DDataManager::instance();
    data->clearKeyButtonClicked();
    resetTabButtons();
    ui->toolButton_CustomKey->setSelected(true);
    onCurIndexChangedMainPage(0);
    if (m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->clearColorView();
    qDebug() << "openTheUsingDevice  Step6A  001, m_xmlProfilePath:"
             << m_deviceFolder + (m_currentLayer == 0 ? "/appProfile_Default.xml" : "/appProfile_FN.xml");
    m_profileIndex = CTovrelXML_GetCreateXMLFileProfileIndex(m_xmlProfilePath.constData());
    if (m_currentLink) {
        m_currentLink->setProfileIndex(m_profileIndex);
        m_currentLink->setProfileXmlPath(QFile::decodeName(m_xmlProfilePath));
    }
    qDebug() << "openTheUsingDevice  Step6A  002";
    data->setProfileIndex(m_profileIndex);
    data->setXmlProfilePath(m_xmlProfilePath.constData());
    qDebug() << "openTheUsingDevice  Step6A  003";
    const QByteArray profile = QByteArray::number(m_profileIndex);
    m_keyboardLightMode = CTovrelXML_SelectProFileMouseLightTypeUsingIndex(m_xmlProfilePath.constData(), profile.constData(), 0);
    m_sideLightMode = CTovrelXML_SelectProFileMouseLightTypeUsingIndex(m_xmlProfilePath.constData(), profile.constData(), 1);
    qDebug() << "openTheUsingDevice  Step6A  005";
    loadProfileList();
    qDebug() << "openTheUsingDevice  Step6A  011";
    if (data->isMagneticKeyboard() && m_currentLayer == 0) {
        char magnetic[DDataManager::pathBufferSize] = {};
        data->getMagneticXmlProfilePath(magnetic);
        qDebug() << "openTheUsingDevice  Step6C  001";
        markKeys(QByteArray(magnetic), QByteArrayLiteral("1"), data->getCustomKeyColor());
        qDebug() << "openTheUsingDevice  Step6C  003";
    }
}

void DDevicePage::loadProfileList()
{
    std::vector<profileNodeItem> profiles;
    CTovrelXML_SelectProFileAllNodes(m_xmlProfilePath.constData(), &profiles);
    qDebug() << "openTheUsingDevice  Step6B  001, m_currentProfileIndex:" << m_profileIndex
             << "  ArraySize:" << profiles.size();
    QComboBox *combo = ui->comboBox_profileList;
    combo->blockSignals(true);
    combo->clear();
    QString selectedName;
    for (const profileNodeItem &profile : profiles) {
        const QString name = QString::fromStdString(profile.name);
        const int index = QByteArray::fromStdString(profile.index).toInt();
        combo->addItem(name, index);
        if (index == m_profileIndex)
            selectedName = name;
    }
    qDebug() << "openTheUsingDevice  Step6B  001 C, strSelectName:" << selectedName;
    // A current index that names no profile keeps the first one shown rather than a blank box.
    if (!selectedName.isEmpty())
        combo->setCurrentText(selectedName);
    combo->blockSignals(false);
    qDebug() << "openTheUsingDevice  Step6B  002";
    const QColor mark = themeColor(DDataManager::instance()->getThemeColorInfo().TextCheckedColor);
    for (keyboardButCustom *key : DDataManager::instance()->getDecKeyButtonMap()) {
        if (!key)
            continue;
        key->setCustomMarkFillColor(mark);
        key->setCustomMarkBorderColor(mark);
        key->setCustomMark(false);
    }
    markKeys(m_xmlProfilePath, QByteArray::number(m_profileIndex), mark);
    qDebug() << "openTheUsingDevice  Step6B  005";
}

void DDevicePage::markKeys(const QByteArray &profilePath, const QByteArray &profile, const QColor &color)
{
    std::list<std::string> codes;
    CTovrelXML_ProFileKeyInfoSelectAll(profilePath.constData(), profile.constData(), &codes);
    const QMap<int, keyboardButCustom *> keys = DDataManager::instance()->getDecKeyButtonMap();
    for (const std::string &code : codes) {
        keyboardButCustom *key = keys.value(QByteArray::fromStdString(code).toInt());
        // The store can hold codes this picture has no button for (another layout of the model).
        if (!key)
            continue;
        key->setCustomMarkFillColor(color);
        key->setCustomMarkBorderColor(color);
        key->setCustomMark(true);
    }
}

// ---- Hot-plug ---------------------------------------------------------------------------------------------

void DDevicePage::updateHidDeviceList(int changeType, QString hidPath)
{
    Q_UNUSED(hidPath)
    if (m_isUpdatingHidList)
        return;
    m_isUpdatingHidList = true;
    const QMap<QString, hidStructInfoAll> attached = DAttachedKeyboards::scan().attached;
    if (changeType == DeviceArrived) {
        qDebug() << "-------------------- *** [Insert Start] *** --------------------";
        handleArrival(attached);
    } else if (changeType == DeviceRemoved) {
        qDebug() << "--------------- *** [OutPut Start] *** ---------------";
        handleRemoval(attached);
    } else {
        sortDeviceList();
    }
    m_isUpdatingHidList = false;
}

void DDevicePage::handleArrival(const QMap<QString, hidStructInfoAll> &attached)
{
    const QString arrived = firstKeyMissingFrom(attached, m_onlineDeviceMap);
    if (arrived.isEmpty())
        return;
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
    connectKeyboardLinkSignals(record);
    if (!record.is24G && (onlyOne || !m_currentListItem || !m_currentLink))
        onHidItemMouseClicked(record);
    if (!m_currentListItem || !m_currentLink) {
        ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
        emitNoKeyboard();
    }
    qDebug() << "-------------------- *** [Insert end] *** --------------------";
    sortDeviceList();
}

void DDevicePage::handleRemoval(const QMap<QString, hidStructInfoAll> &attached)
{
    const QString removed = firstKeyMissingFrom(m_onlineDeviceMap, attached);
    if (removed.isEmpty())
        return;
    const hidStructInfoAll offline = DAttachedKeyboards::offlineRecord(m_onlineDeviceMap.take(removed));
    DDeviceListItem *row = m_deviceListItemMap.take(removed);
    if (row) {
        row->setHidInfo(offline);
        m_deviceListItemMap.insert(DAttachedKeyboards::modelOf(offline), row);
    }
    m_dongleStatusMap.remove(removed);
    DDeviceKeyboardLink *link = KeyboardLinkListMap.take(removed);
    if (row && row == m_currentListItem) {
        qDebug() << "-------------------- *** [OutPut --- Already opened hid] *** --------------------";
        if (m_hidDeviceJoinFrame)
            m_hidDeviceJoinFrame->setColorView(false);
        closeLink(link);
        m_currentListItem = nullptr;
        m_currentLink = nullptr;
        m_currentHidInterface = nullptr;
        chooseReplacementKeyboard();
        resetTabButtons();
        emit sigRemoveCurrentOpenHid();
    } else {
        qDebug() << "-------------------- *** [OutPut --- Not open hid] *** --------------------";
        closeLink(link);
    }
    qDebug() << "-------------------- *** [OutPut end] *** --------------------";
    sortDeviceList();
    emit sigIntoOrRemoveHidOver();
}

void DDevicePage::closeLink(DDeviceKeyboardLink *link)
{
    if (!link)
        return;
    if (MainHidInterFace *writer = link->getHidInterface()) {
        writer->closeHid();
        writer->quit();
    }
    // A wait further up the stack may still hold the link: it is kept, closed, until the page goes.
    m_departedLinks.append(link);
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
    qDebug() << "-------------------- *** [Update hid list] End *** -------------------";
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
        const bool attached = record.isOnline == 1 || record.is24G == 1;
        const QString key = attached ? DAttachedKeyboards::pathOf(record) : DAttachedKeyboards::modelOf(record);
        m_deviceListItemMap.insert(key, row);
        if (attached)
            online.insert(key, record);
        if (!currentPath.isEmpty() && key == currentPath)
            m_currentListItem = row;
    }
    m_onlineDeviceMap = online;
    markRows(m_currentListItem);
}

// ---- Status reports --------------------------------------------------------------------------------------

void DDevicePage::onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                                     int is24GValid, QString strCurrentSN)
{
    if (KeyboardMode == 1 && is24GValid == 1)
        return;
    if (strCurrentSN != m_currentSN)
        return;
    if (ChargingStatus == 1 || ChargingStatus == 2) {
        ui->label_Charging->show();
        if (ChargingStatus == 1 && !m_batteryTimer->isActive()) {
            m_batteryAnimLevel = 0;
            m_batteryTimer->start();
        } else if (ChargingStatus == 2) {
            m_batteryTimer->stop();
            ui->label_ElectricityNum->setLevel(100);
        }
    } else {
        ui->label_Charging->hide();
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
            if (m_hidDeviceJoinFrame)
                m_hidDeviceJoinFrame->setColorView(false);
            m_currentListItem = nullptr;
            m_currentLink = nullptr;
            chooseReplacementKeyboard();
        }
    } else {
        if (row) {
            record.isOnline = 1;
            row->setHidInfo(record);
            m_onlineDeviceMap.insert(strCurrentHidPath, record);
        }
        if (row && (!m_currentListItem || !m_currentLink) && is24GValid == 0) {
            onHidItemMouseClicked(record);
            // A keyboard that could not be opened leaves the page telling so.
            if (m_currentLink) {
                m_currentLink->requeryLightConfigAndLayout();
                ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
            }
        }
    }
    onUpdateDeviceListShow();
}

void DDevicePage::onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName)
{
    Q_UNUSED(strCurrentHidPath)
    Q_UNUSED(strHidName)
}

void DDevicePage::onSleepTimeSetSuccessful()
{
    m_sleepTimeAck = true;
}

void DDevicePage::onQN9080Recv0x0bCmd(int recvNum)
{
    Q_UNUSED(recvNum)
}

void DDevicePage::onTheKeyboardModeChanged(int mode)
{
    if (m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->setKeyboardMode(mode);
}

// ---- Navigation --------------------------------------------------------------------------------------------

bool DDevicePage::guardNoKeyboard()
{
    if (m_currentLink)
        return false;
    onEveryPageBackTip(tr("Device not connected"));
    return true;
}

bool DDevicePage::guardCalibration()
{
    if (m_currentMainPage != 4 || !DDataManager::instance()->isCalibrationMode())
        return false;
    ui->toolButton_TriggerSetting->setChecked(true);
    onEveryPageBackTip(tr("Key calibration in progress, please wait a moment"));
    return true;
}

void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    if (guardNoKeyboard() || guardCalibration())
        return;
    ui->frame_4->show();
    ui->frame_5->show();
    ui->frame_2->layout()->setContentsMargins(9, 0, 0, 0);
    if (m_currentMainPage == 4 && selIndex != 4 && m_currentHidInterface) {
        unsigned char report[p::kReportSize] = {};
        report[p::kReportIdByte] = p::kReportId;
        report[p::kCommandByte] = p::out::Trigger;
        report[p::kLengthByte] = p::len::Trigger;
        report[p::trigger::Selector] = p::trigger::LiveTravelOff;
        if (m_currentHidInterface->hidApi_Write(report) < 0)
            qDebug() << "USB serial port [Write Sensitivity-data] Failed ... 11";
    }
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
    for (const auto &page : pages) {
        if (page.index != selIndex)
            continue;
        ui->stackedWidget->setCurrentWidget(page.page);
        ui->label_ChangModeTest->setText(QLatin1String(page.marker));
        page.tab->setSelected(true);
    }
    qDebug() << "Operate changed:" << ui->label_ChangModeTest->text();
}

void DDevicePage::showPictureLayersFor(int pageIndex)
{
    DDataManager *data = DDataManager::instance();
    keySelectFrame *keyLayer = data->getKeySelectFrame();
    if (keyLayer)
        keyLayer->setCalibrationView(false);
    if (!m_hidDeviceJoinFrame || !m_dragShowArea)
        return;
    // The lighting and trigger pages work on the rubber-band overlay; the others on the keys themselves.
    const bool overlay = pageIndex == 1 || pageIndex == 4;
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
        keyLayer->setSideLightsVisible(pageIndex == 1);
        if (pageIndex != 1)
            keyLayer->setKeysSelectable(true);
    }
    if (pageIndex == 4)
        m_dragShowArea->setDragEnabled(true);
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
    if (ui->label_Multiple->text() == QLatin1String("2.0"))
        return;
    m_zoomFactor += 0.1f;
    ui->label_Multiple->setText(QString::number(static_cast<double>(m_zoomFactor), 'f', 1));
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
    Q_UNUSED(str)
    QDesktopServices::openUrl(QUrl(m_companyLink, QUrl::TolerantMode));
}

void DDevicePage::setDeviceListVisible(bool visible)
{
    ui->frame_left->setVisible(visible);
}

void DDevicePage::stopLightEngineOnClose()
{
    // The lighting engine joins the page later; nothing of it runs on a keyboard yet.
    qDebug() << "[Close] lighting engine stopped";
}

// ---- Language and theme ------------------------------------------------------------------------------------

void DDevicePage::retranslate()
{
    ui->retranslateUi(this);
    composeCompanyLink(DDataManager::instance()->getThemeColorInfo().TextCheckedColor);
    ui->label->setText(tr("Device List"));
    ui->label_Tip->setText(tr("Device not connected"));
    ui->pushButton_Reset->setText(tr("Reset"));
    ui->widget_MoveTip->setMinimumWidth(750);
    if (m_currentMainPage == 4 && DDataManager::instance()->isSupportAxialType() == 1)
        ui->widget_MoveTip->setText(QStringLiteral("(") + tr("Into mix axial modle") + QStringLiteral(")"));
    else
        ui->widget_MoveTip->setText(QStringLiteral("(") + tr("Please press all keys") + QStringLiteral(")") +
                                    tr("All keys calibration in progress ..."));
    showGamePadMode(DDataManager::instance()->getGamePadMode());
    resetTabButtons();
    const QMap<int, CustomButton *> tabs{{0, ui->toolButton_CustomKey},
                                         {1, ui->toolButton_LightConfig},
                                         {2, ui->toolButton_Performance},
                                         {4, ui->toolButton_TriggerSetting}};
    if (CustomButton *tab = tabs.value(m_currentMainPage))
        tab->setSelected(true);
}

void DDevicePage::applyTheme()
{
    const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
    themeNoticeAndTip(c);
    themeLeftPanel(c);
    themeRightPanel(c);
    themeFonts();
    QTimer::singleShot(200, this, &DDevicePage::onScrollSheetSet);
    themePictureAndTabs(c);
    showLightingTab(m_currentLink ? DAttachedKeyboards::modelOf(m_currentDevice) : QString());
}

void DDevicePage::themeNoticeAndTip(const themeColorInfo &c)
{
    composeCompanyLink(c.TextCheckedColor);
    m_notice->setBackgroundColor(themeColor(c.AllBgColor, 200));
    m_notice->setTextColor(themeColor(c.TextCheckedColor));
    QFont noticeFont(c.TextFont);
    noticeFont.setPixelSize(24);
    m_notice->setTextFont(noticeFont);
    if (m_dragShowArea) {
        const QColor band = themeColor(c.TextCheckedColor);
        m_dragShowArea->setRubberBandColor(band.red(), band.green(), band.blue());
    }
    ui->widget_MoveTip->setTextFont(QStringLiteral("Microsoft Yahei"), 12);
    ui->widget_MoveTip->setBackground(QColor(0, 0, 0, 1));
    ui->widget_MoveTip->setForeground(themeColor(c.TextCheckedColor));
    ui->widget_MoveTip->setText(QStringLiteral("(") + tr("Please press all keys") + QStringLiteral(")") +
                                tr("All keys calibration in progress ..."));
    ui->widget_MoveTip->hide();
}

void DDevicePage::themeLeftPanel(const themeColorInfo &c)
{
    ui->frame->setStyleSheet(QStringLiteral("#frame{background-color:rgb(%1);}").arg(c.DeviceLeftBgColor));
    ui->label->setStyleSheet(QStringLiteral("color:rgb(%1);").arg(c.TextDefaultColor));
    ui->frame_Url->setStyleSheet(QStringLiteral("#frame_Url{background-color:rgb(%2);border:none;border-top:3px "
                                                "solid rgb(%1);border-right:3px solid rgb(%1);}")
                                     .arg(c.DeviceBorderColor, c.DeviceRightBottomBgColor));
    ui->frame_11->setStyleSheet(QStringLiteral("#frame_11{background-color:rgb(%2);border:none;border-top:3px "
                                               "solid rgb(%1);border-right:3px solid rgb(%1);}")
                                    .arg(c.DeviceBorderColor, c.DeviceRightBgColor));
    ui->label_Url->setStyleSheet(QStringLiteral("color:rgb(%1);").arg(c.TextCheckedColor));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents_2{background-color:rgb(%1);}").arg(c.DeviceLeftBgColor));
    m_scrollBarStyleSheet =
        QStringLiteral("QScrollBar:vertical{background:transparent;width:4px;margin-top:3px;margin-bottom:3px;}"
                       "QScrollBar::handle:vertical{background:%2;min-height:20px;border-radius:2px;}"
                       "QScrollBar::handle:vertical:hover{background:%3;}"
                       "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(%1);"
                       "border-radius:3px;}")
            .arg(c.AllScrollBgColor, cssColor(c.AllScrollBarColorDef), cssColor(c.AllScrollBarColorHover));
    for (DDeviceListItem *row : qAsConst(m_deviceListItemMap))
        row->applyTheme();
}

void DDevicePage::themeRightPanel(const themeColorInfo &c)
{
    ui->frame_Right->setStyleSheet(QStringLiteral("#frame_Right{background-color:rgb(%1);}").arg(c.DeviceRightBgColor));
    ui->comboBox_profileList->setStyleSheet(
        QStringLiteral("QComboBox{background-color:rgb(%1);padding-left:5px;border:1px solid rgb(%2);"
                       "font:75 10pt \"%5\";color:rgb(%3);border-radius:4px;}"
                       "QComboBox:hover{border:1px solid rgb(%4);}"
                       "QComboBox QAbstractItemView::item{height:40px;padding-left:10px;}"
                       "QComboBox::down-arrow{image:url(:/images/publicIco/comboxDef.png);width:10px;height:10px;}"
                       "QComboBox::down-arrow:on{image:url(:/images/publicIco/comboxSel.png);}"
                       "QComboBox QAbstractItemView{outline:0px;selection-background-color:rgb(255,35,76);}"
                       "QComboBox::drop-down{width:20px;padding-right:3px;background:transparent;border:none;}")
            .arg(c.DeviceRightBgColor, c.DeviceBorderColor, c.TextDefaultColor, c.TextCheckedColor, c.TextFont));
    ui->lineEdit_profileName->setStyleSheet(
        QStringLiteral("QLineEdit{color:rgb(%2);font:75 10pt \"%4\";background-color:rgb(%1);"
                       "border:1px solid rgb(%5);border-radius:4px;}"
                       "QLineEdit:hover,QLineEdit:focus{border:1px solid rgb(%3);}")
            .arg(c.DeviceRightBgColor, c.TextDefaultColor, c.TextCheckedColor, c.TextFont, c.DeviceBorderColor));
    for (QLabel *accent : {ui->label_Tip, ui->label_Mode, ui->label_GamePadMode})
        accent->setStyleSheet(QStringLiteral("color:rgb(%1);").arg(c.TextCheckedColor));
    ui->widget_RightBottom->setStyleSheet(
        QStringLiteral("#widget_RightBottom{background-color:rgb(%2);border:none;border-top:3px solid rgb(%1);}")
            .arg(c.DeviceBorderColor, c.DeviceRightBottomBgColor));
    ui->pushButton_Reset->setStyleSheet(
        QStringLiteral("QPushButton{border-radius:8px;border:2px solid rgb(%1);background-color:rgb(%2);color:rgb(%3);}"
                       "QPushButton:hover{background-color:rgb(%4);border:2px solid rgb(%6);}"
                       "QPushButton:pressed{color:rgb(%6);background-color:rgb(%5);border:2px solid rgb(%6);}")
            .arg(c.DeviceBorderColor, c.DeviceRightBgColor, c.TextDefaultColor, c.DeviceRightBgColor,
                 c.DeviceRightBgColor, c.TextCheckedColor));
}

void DDevicePage::themeFonts()
{
    DDataManager *data = DDataManager::instance();
    const auto themedFont = [data](int kind, int points) {
        QFont font = data->getThemeFont(kind);
        font.setPointSize(points);
        return font;
    };
    ui->label_Tip->setFont(themedFont(0, 20));
    ui->label_Mode->setFont(themedFont(1, 13));
    ui->label_GamePadMode->setFont(themedFont(1, 13));
    ui->label->setFont(themedFont(1, 12));
    ui->pushButton_Reset->setFont(themedFont(1, 11));
}

void DDevicePage::themePictureAndTabs(const themeColorInfo &c)
{
    if (m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->applyThemeStyle();
    for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList()) {
        key->setThemeColors(QColor(220, 40, 45), themeColor(c.TextCheckedColor));
        key->setLightColorEnabled(true);
    }
    const CustomButtonTheme tabTheme{themeColor(c.CustomButtonSelectBgColor), themeColor(c.CustomButtonHoverBgColor),
                                     themeColor(c.CustomButtonLeaveBgColor),  themeColor(c.TextDefaultColor),
                                     themeColor(c.TextCheckedColor),          themeColor(c.CustomButtonEffectColor),
                                     themeColor(c.CustomButtonEffectBorderColor), c.TextFont};
    for (CustomButton *tab : {ui->toolButton_CustomKey, ui->toolButton_TriggerSetting, ui->toolButton_SeniorKey,
                              ui->toolButton_LightConfig, ui->toolButton_Performance, ui->toolButton_MacroDialog,
                              ui->toolButton_SnapTap})
        tab->setThemeColors(tabTheme);
}

void DDevicePage::showLightingTab(const QString &modelInUse)
{
    // An edition without lighting never shows the tab; otherwise the model table decides for the keyboard
    // in use, so a theme change cannot bring back the tab of a model without lighting.
    const QString edition = DDataManager::instance()->getEditionCode();
    bool lighting = std::none_of(std::begin(kNoLightingEditions), std::end(kNoLightingEditions),
                                 [&edition](const char *code) { return edition == QLatin1String(code); });
    if (!modelInUse.isEmpty())
        lighting = lighting && deviceModelTable::hasLighting(modelInUse);
    ui->toolButton_LightConfig->setVisible(lighting);
}

void DDevicePage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(m_scrollBarStyleSheet);
}

// ---- Onboard download ------------------------------------------------------------------------------------

void DDevicePage::startDownloadThread(int signalFrom)
{
    qDebug() << "[Download start] signalFrom:" << signalFrom;
    QThread *thread = QThread::create([this, signalFrom] {
        // The key tables are not sent by this build yet: report the run as failed.
        const int status = 0;
        qDebug() << "[Download over] status -> Failed";
        if (signalFrom == 1)
            emit sigTheKeyboardDownloadingStatusBack_PRCS(status);
        else
            emit sigTheKeyboardDownloadingStatusBack_CustomKeysPage(status);
    });
    m_workers.append(thread);
    connect(thread, &QThread::finished, this, [this, thread] { finishDownload(thread); });
    thread->start();
}

void DDevicePage::finishDownload(QThread *thread)
{
    if (m_workers.removeOne(thread))
        thread->deleteLater();
}

bool DDevicePage::waitForWorkersOnClose(int timeoutMs)
{
    QDeadlineTimer deadline = timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
    bool allFinished = true;
    for (QThread *thread : qAsConst(m_workers))
        allFinished = thread->wait(deadline) && allFinished;
    return allFinished;
}
