/*
 * Runs the frameless main window: it prepares settings and store files, starts the libraries,
 * builds the device page and the firmware manager, and draws the title bar and colour bands.
 * Reports from the hot-plug monitors go into one queue, which a single-shot timer hands to the
 * device page one change at a time. Editors open as window-modal dialogs over a dimming overlay,
 * and those bound to a keyboard are closed when it goes. Quitting and closing both lead to
 * endDeviceWork(), which does its work once and stops the workers before it closes the keyboard
 * links.
 */
#include "ui/mainwidget/dmainwidget.h"
#include "app/dsettingsfile.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "platform/hotplug/udevhotplugmonitor.h"
#include "platform/hotplug/virtualkeyboardfoldermonitor.h"
#include "platform/session/sessionautostart.h"
#include "tovreldatafolder.h"
#include "tovrelsdk.h"
#include "tovrelstoreflush.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dhotplugmatcher.h"
#include "ui/mainwidget/dstartnotices.h"
#include "ui/mainwidget/firmware/dfirmwarefetch.h"
#include "ui/mainwidget/firmware/dfirmwareupgrademanager.h"
#include "ui/mainwidget/firmware/dfirmwareupgraderunner.h"
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui/mainwidget/seniorKeys/dseniorkeyspage.h"
#include "ui/mainwidget/settings/dsettingsdia.h"
#include "ui/mainwidget/snapTap/dsnaptappage.h"
#include "ui/widgets/ddialogplacement.h"
#include "ui/widgets/ddimoverlay.h"
#include "ui/widgets/dfocusmark.h"
#include "ui/widgets/dmodalfocuskeeper.h"
#include "ui/widgets/dthemedicon.h"
#include "ui_dmainwidget.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWindow>
#include <QtDebug>
#include <algorithm>
#include <cstring>

// Set by the constructor, so a window built later replaces an earlier one here; the destructor
// clears it only while it still names the window being destroyed.
DMainWidget *mainWidgetInstance = nullptr;

namespace {
// The full size is also the minimum size wherever the screen has room for it; fitToScreen() lowers
// it otherwise.
constexpr int kSpecifiedWidth = 1460;
constexpr int kSpecifiedHeight = 820;
// Both ends of the strip count in edgeRegionAt(), so a value of 4 makes it five pixels wide.
constexpr int kEdgeBand = 4;
constexpr int kTitleHeight = 45;
constexpr int kDeviceListBandWidth = 231;
constexpr int kBottomBandHeight = 330;
const char kDefaultConfig[] = ":/images/configDir/TovrelDefaultConfig.ini";
const char kExitLine[] =
    "------------------------- *** App Exit (Normal) *** ------------------------------ \n";

// Read by initSdk() during construction, so a replacement given to setLibraryInitialisers()
// affects only windows built after it. An initialiser reports success with 0.
DMainWidget::LibraryInitialisers g_initialisers = {&CTovrelXML_Init, &CTovrelHid_Init, &CTovrelLight_Init};

// The object name in the selector keeps the rule to this one button. Hover and pressed share the
// second picture. The three values go in with one arg() call, which replaces them in a single
// pass, so a percent sign inside a path is not taken for a placeholder.
QString buttonPictures(const QString &objectName, const QString &def, const QString &sel)
{
    return QStringLiteral("QPushButton#%1{border-image: url(%2);}"
                          "QPushButton#%1:hover{border-image: url(%3);}"
                          "QPushButton#%1:pressed{border-image: url(%3);}")
        .arg(objectName, def, sel);
}

// The name becomes part of picture file names: index 2 gives "Blue" and so leftTopLogo_Blue.png.
// An index outside 0 to 4 gives an empty name instead of reading past the table.
QString themeName(int index)
{
    static const char *const names[] = {"Black", "Light", "Blue", "Pink", "Other"};
    return index >= 0 && index < 5 ? QString::fromLatin1(names[index]) : QString();
}

// No edition of this build blanks the placeholder names or carries a co-brand badge.
bool editionBlanksPlaceholderNames(const QString &)
{
    return false;
}

bool editionShowsCoBrandBadge(const QString &, const QString &)
{
    return false;
}

// Copies a store path into its 256-byte buffer; a longer path leaves the buffer empty, so no store is
// created somewhere the rest of the program could not name.
bool fillPathBuffer(char (&buffer)[256], const QString &path)
{
    // The limit counts bytes in the local encoding, not characters. 255 bytes are the most that
    // fit, because the zero left behind them by the memset is the terminator the C interfaces
    // need.
    const QByteArray local = path.toLocal8Bit();
    std::memset(buffer, 0, sizeof buffer);
    if (local.size() >= static_cast<int>(sizeof buffer)) {
        qDebug() << "Store path too long, the store stays closed:" << path;
        return false;
    }
    std::memcpy(buffer, local.constData(), static_cast<std::size_t>(local.size()));
    return true;
}
} // namespace

void DMainWidget::setLibraryInitialisers(const LibraryInitialisers &initialisers)
{
    g_initialisers = initialisers;
}

// The order of the steps matters. initSdk() loads the chip vendor that initWidgets() gives to the
// firmware manager, and it fills the two path buffers that the data manager receives afterwards.
// The theme comes after the widgets, because it also styles the device page.
DMainWidget::DMainWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMainWidget)
{
    // Before the form: changing the flags re-creates the style of every child already there.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
    ui->setupUi(this);
    mainWidgetInstance = this;
    new DModalFocusKeeper(this);
    new DFocusMark(this);
    setupFrame();
    createFloatingButtons();
    readDefaultConfiguration();
    prepareUserConfiguration();

    qDebug() << "1.CreatTrayIcon  and  registerDevice";
    CreatTrayIcon();
    // The monitors start before initSdk() has loaded the supported list, which is why the matcher
    // has to accept an absent list.
    registerDevice();
    qDebug() << "2.Init Tovrel Sdk";
    initSdk();
    qDebug() << "3.Init Widgets";
    initWidgets();

    DDataManager::instance()->setMacroXmlPath(m_macroXmlPath);
    DDataManager::instance()->setSeniorKeyXmlPath(m_seniorKeyXmlPath);
    connect(this, SIGNAL(sigHidDeviceConnectChanging_Into(QString)), this,
            SLOT(onHidDeviceConnectChanging_Into(QString)));
    connect(this, SIGNAL(sigHidDeviceConnectChanging_Remove(QString)), this,
            SLOT(onHidDeviceConnectChanging_Remove(QString)));
    // The slot toggles the state, so the flag is first set to "shown" and the call then folds the
    // list, changing the picture, the page and the button's place together.
    if (DDataManager::instance()->isDeviceListFolded()) {
        m_deviceListShown = true;
        onClickCtrlHidListStatusBut();
    }

    const int themeIndex = m_userSettings->value(QStringLiteral("Theme/selectThemeIndex"), 0).toInt();
    qDebug() << "Start Chang App Theme ... ThemeSelectIndex:" << themeIndex;
    onChangAppTheme(themeIndex);

    m_mousePointTimer = new QTimer(this);
    connect(m_mousePointTimer, &QTimer::timeout, this, &DMainWidget::onGetMousePoint_Timer);
    // The size has to be settled first, because centring works from width() and height().
    fitToScreen();
    centreOnScreen();
}

DMainWidget::~DMainWidget()
{
    if (mainWidgetInstance == this)
        mainWidgetInstance = nullptr;
    // The page closes its keyboards as it goes, after this window's members: nothing it tells then may
    // reach them.
    if (m_devicePage)
        disconnect(m_devicePage, nullptr, this, nullptr);
    delete m_supportDeviceList;
    delete ui;
}

// ---- construction ------------------------------------------------------------------------------------

void DMainWidget::setupFrame()
{
    ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);
    // A widget without mouse tracking gets move events only while a button is held. These frames
    // cover the window, so without tracking the resize cursor would not appear as the pointer
    // passes over an edge.
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->frame_Bg), static_cast<QWidget *>(ui->frame_Title),
          static_cast<QWidget *>(ui->frame_Main), static_cast<QWidget *>(ui->stackedWidget_Main)})
        widget->setMouseTracking(true);
    m_pressed = false;
    m_region = None;
    setMouseTracking(true);
    showCursor(Qt::ArrowCursor);
    for (QObject *watched : {static_cast<QObject *>(this), static_cast<QObject *>(ui->frame_Bg),
                             static_cast<QObject *>(ui->frame_Title), static_cast<QObject *>(ui->frame_Main)})
        watched->installEventFilter(this);
}

// Both widgets sit outside the layouts and are positioned by placeFloatingButtons(). They must
// exist before the window is first resized, because resizeEvent() reaches them through that
// function without a null test.
void DMainWidget::createFloatingButtons()
{
    m_listCtrlButton = new QPushButton(this);
    m_listCtrlButton->setObjectName(QStringLiteral("pushButton_ListCtrl"));
    m_listCtrlButton->setStyleSheet(buttonPictures(m_listCtrlButton->objectName(),
                                                   QStringLiteral(":/images/listCtrlHideDef.png"),
                                                   QStringLiteral(":/images/listCtrlHideSel.png")));
    connect(m_listCtrlButton, SIGNAL(clicked()), this, SLOT(onClickCtrlHidListStatusBut()));
    m_listCtrlButton->hide();

    m_coBrandBadge = new QLabel(this);
    m_coBrandBadge->setObjectName(QStringLiteral("label_CoBrandBadge"));
    m_coBrandBadge->hide();
}

void DMainWidget::readDefaultConfiguration()
{
    QSettings defaults(QString::fromLatin1(kDefaultConfig), QSettings::IniFormat);
    // QSettings wants its codec set before any value is read, so this stays directly after the
    // construction.
    defaults.setIniCodec("UTF_8");
    DDataManager::instance()->setUseLocalFont(
        defaults.value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool());
    // Stands only when the file has no ComName entry. The text is kept in a member because the
    // tray tip, the autostart entry and omUpdataAllUI() use it again.
    m_windowTitleText = QStringLiteral("CompanyName");
    if (defaults.contains(QStringLiteral("CompanyName/ComName")))
        m_windowTitleText = defaults.value(QStringLiteral("CompanyName/ComName")).toString();
    setWindowTitle(m_windowTitleText);
    m_companyLinkFrameShown =
        defaults.value(QStringLiteral("MainPageCompanyLinkFrame/showStatus"), false).toBool();

    QFont titleFont = DDataManager::instance()->getThemeFont(0);
    titleFont.setPointSize(16);
    ui->label_AppName->setFont(titleFont);
    ui->label_AppName->setText(m_windowTitleText);

    const QString logo = QStringLiteral(":/images/tovrelLogo.png");
    ui->appLogo->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1);}").arg(logo));
    setWindowIcon(QIcon(logo));
    // The logos are the product's art in their own colours, each theme's title-bar logo drawn for its
    // title bar: redrawn as an icon in one colour, the wide one would shrink to a speck.
    DThemedIcon::keepOwnColours(ui->appLogo);
    DThemedIcon::keepOwnColours(ui->pushButton);
}

void DMainWidget::prepareUserConfiguration()
{
    m_userIniPath = DDataManager::instance()->getUserConfigPath() + QStringLiteral("/TovrelConfig.ini");
    m_userSettings = new QSettings(DSettingsFile::pathFor(m_userIniPath), QSettings::IniFormat, this);
    const QString autoStartKey = QStringLiteral("AutoStart/isAutoStart");
    // Has to be read before the loop below writes the default; after that the key exists and no
    // start would count as the first.
    const bool firstStart = !m_userSettings->contains(autoStartKey);
    // A program in a build tree is a developer's (`make run`): started with the session, that folder's
    // program would start at every login, also once the folder is gone. It leaves the choice unmade, so
    // the installed program's first start still makes it, and the user can turn it on in the settings.
    const bool choosesAutoStart = !tovrel::sdk::runsFromBuildTree();
    for (const char *key :
         {"AutoStart/isAutoStart", "MinimizeToTray/isMinimizeToTray", "CloseToTray/isCloseToTray"}) {
        // Only missing keys are written, so the user's choices survive. With an empty file, a
        // program in a build tree writes the two tray keys and leaves the autostart key out, so
        // the next start still counts as the first.
        const QString name = QLatin1String(key);
        if (!m_userSettings->contains(name) && (choosesAutoStart || name != autoStartKey))
            m_userSettings->setValue(name, true);
    }
    m_userSettings->sync();
    if (firstStart && choosesAutoStart)
        SessionAutostart().enable(QCoreApplication::applicationFilePath(), {QStringLiteral("--AutoUp")},
                                  m_windowTitleText);
}

void DMainWidget::initSdk()
{
    char version[TOVREL_SDK_VERSION_BUFFER_SIZE] = {};
    CTovrelSDK_VersionStr(version);
    ui->label_SdkVer->setText(QString::fromLocal8Bit(version));
    ui->label_SdkVer->hide();

    // All three initialisers run even if an earlier one fails. Only when each returns 0 are the
    // store files, the supported list and the chip vendor set up. After a failure the window still
    // opens, but without a list no hot-plug report matches a supported keyboard.
    const int xmlResult = g_initialisers.xml();
    const int hidResult = g_initialisers.hid();
    const int lightResult = g_initialisers.light();
    m_libraryStarted = xmlResult == 0 && hidResult == 0 && lightResult == 0;
    if (!m_libraryStarted)
        return;

    createStoreFiles();
    m_supportDeviceList = new std::list<supportDeviceInfoStu>();
    CTovrelHid_GetSupportInfoList(m_supportDeviceList);
    m_chipVendor = ChipVendorUpgrade::load();
}

void DMainWidget::createStoreFiles()
{
    // On a first start the files are new: written whole, they reach the disk in the background.
    const tovrel::StoreFlushBatch newFiles;
    const QString folder = DDataManager::instance()->getUserConfigPath();
    // The tests run in this order on purpose: a path that did not fit its buffer is neither looked
    // up nor created, and a file that exists already is left as it is.
    if (fillPathBuffer(m_macroXmlPath, folder + QStringLiteral("/appMacro.xml")) &&
        !tovrel::storeFileExists(m_macroXmlPath))
        CTovrelXML_CreateXMLFile(m_macroXmlPath);
    if (fillPathBuffer(m_seniorKeyXmlPath, folder + QStringLiteral("/SeniorKeyConfig.xml")) &&
        !tovrel::storeFileExists(m_seniorKeyXmlPath)) {
        CTovrelXML_SeniorKey_CreateXMLFile(m_seniorKeyXmlPath);
        // Added only to a file made just now, so an existing store does not get the parent node a
        // second time.
        CTovrelXML_SeniorKey_CreateProFileXmlParentNode(m_seniorKeyXmlPath);
    }
}

void DMainWidget::initWidgets()
{
    // The page comes first because the firmware manager is given it, and because the connections
    // below need both objects.
    m_devicePage = new DDevicePage(ui->page_Device);
    ui->horizontalLayout_6->addWidget(m_devicePage);
    m_firmware = new DFirmwareUpgradeManager(this, m_chipVendor);
    m_firmware->setDevicePage(m_devicePage);
    // Until the page took a keyboard that arrived in, the keyboard's link may not be there yet.
    m_firmware->setArrivalSettling([this] { return isArrivalSettling(); });
    connect(m_firmware, &DFirmwareUpgradeManager::checkProgress, this, [this](int percent) {
        if (m_firmwareCheckAsker)
            m_firmwareCheckAsker->showFirmwareCheckProgress(DFirmwareFetch::progressText(percent));
    });
    connect(m_firmware, &DFirmwareUpgradeManager::checkFinished, this, &DMainWidget::onFirmwareCheckFinished);
    // No monitor reports a keyboard that was in its upgrade mode before they started: it is looked for once,
    // now, and handled as one that arrives.
    if (DFirmwareUpgradeRunner::isKeyboardWaiting())
        QTimer::singleShot(bootloaderHandOffMs, this, &DMainWidget::handleKeyboardWaitingAtStart);
    // These connections are matched by signature text at run time. A signal or slot renamed on one
    // side still builds; Qt then only prints a warning and the call never comes.
    connect(m_devicePage, SIGNAL(sigShowMacroPage()), this, SLOT(onShowMacroPage()));
    connect(m_devicePage, SIGNAL(sigReturnHidLikeName(QString, QString)), this,
            SLOT(onReturnHidLikeName(QString, QString)));
    connect(m_devicePage, SIGNAL(sigHaveCheckUpgradeFirmwareNUC()), this,
            SLOT(onHaveCheckUpgradeFirmwareNUC()));
    connect(m_devicePage, SIGNAL(sigIntoOrRemoveHidOver()), this, SLOT(onIntoOrRemoveHidOver()));
    connect(m_devicePage, SIGNAL(sigShowSeniorKeysPage()), this, SLOT(onShowSeniorKeysPage()));
    connect(m_devicePage, SIGNAL(sigShowSnapTapPage()), this, SLOT(onShowSnapTapPage()));
    connect(m_devicePage, SIGNAL(sigRemoveCurrentOpenHid()), this, SLOT(onRemoveCurrentOpenHid()));
    connect(m_devicePage, SIGNAL(sigTheKeyboardDownloadingStatusBack_PRCS(int)), this,
            SLOT(onTheKeyboardDownloadingStatusBack_PRCS(int)));
    // A keyboard whose connection died is handled as one that left, whether or not a monitor saw it go: it
    // may be back already at the same place, where no monitor sees a change.
    connect(m_devicePage, &DDevicePage::sigKeyboardConnectionLost, this,
            [this](const QString &path) { queueHotplugEvent(DDevicePage::DeviceRemoved, path); });
}

void DMainWidget::fitToScreen()
{
    // The window's full size where the screen has room for it; on a smaller screen (1366 x 768 laptops)
    // the minimum shrinks to the space the desktop leaves, so every edge and button stays reachable.
    QSize minimum(kSpecifiedWidth, kSpecifiedHeight);
    // boundedTo() takes the smaller value of each dimension on its own: with 1920 x 768 free the
    // minimum becomes 1460 x 768, with 1366 x 728 free it becomes 1366 x 728.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        minimum = minimum.boundedTo(screen->availableGeometry().size());
    setMinimumSize(minimum);
    resize(minimum);
}

void DMainWidget::centreOnScreen()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    const QScreen *screen = screens.size() > 1 ? screens.first() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QRect available = screen->availableGeometry();
    // Centred on the whole screen, panels included: a 1460 x 820 window on a 1920 x 1080 screen at
    // the origin gets x = 230 and y = 130 - 20 = 110.
    int x = (area.width() - width()) / 2 + area.x();
    int y = (area.height() - height()) / 2 + area.y() - 20;
    // Twenty pixels above the middle, but never with the title bar off the usable desktop.
    x = qBound(available.left(), x, qMax(available.left(), available.right() + 1 - width()));
    // QRect::bottom() is the last row inside the area, hence the + 1. The qMax keeps the upper
    // bound from falling below the lower one when the window is taller than the desktop; the
    // window then starts at the top of the free area.
    y = qBound(available.top(), y, qMax(available.top(), available.bottom() + 1 - height()));
    move(x, y);
}

DDevicePage *DMainWidget::devicePage() const
{
    return m_devicePage;
}

bool DMainWidget::isLibraryStarted() const
{
    return m_libraryStarted;
}

bool DMainWidget::hasSupportDeviceList() const
{
    return m_supportDeviceList != nullptr;
}

QSystemTrayIcon *DMainWidget::trayIcon() const
{
    return m_trayIcon;
}

QWidget *DMainWidget::overlay() const
{
    return m_overlay;
}

// ---- hot-plug ----------------------------------------------------------------------------------------

void DMainWidget::registerDevice()
{
    m_hotplugTimer = new QTimer(this);
    // Fires once per start. dispatchHotplugEvent() starts it again while changes are waiting, so
    // every change is preceded by a settling time of its own.
    m_hotplugTimer->setSingleShot(true);
    m_hotplugTimer->setTimerType(Qt::PreciseTimer);
    m_hotplugTimer->setInterval(hotplugSettleMs);
    connect(m_hotplugTimer, &QTimer::timeout, this, &DMainWidget::dispatchHotplugEvent);

    auto *udev = new UdevHotplugMonitor(this);
    // A monitor that cannot start is deleted at once, and the window goes on without reports from
    // that source.
    if (udev->start())
        watchHotplugMonitor(udev);
    else
        delete udev;
    const QString folder = qEnvironmentVariable("TOVREL_VIRTUAL_KEYBOARD_DIR");
    if (folder.isEmpty())
        return;
    // The folder monitor gets the id lookup as a function, because a socket is no USB device and
    // its ids have to be asked for or read from its name.
    auto *virtualKeyboards =
        new VirtualKeyboardFolderMonitor(folder, &DHotplugMatcher::virtualKeyboardIds, this);
    if (virtualKeyboards->start())
        watchHotplugMonitor(virtualKeyboards);
    else
        delete virtualKeyboards;
}

void DMainWidget::watchHotplugMonitor(HotplugMonitor *monitor)
{
    // Real and virtual keyboards report to the same two slots, so from here on both take the same
    // path through the queue.
    m_hotplugMonitors.append(monitor);
    connect(monitor, &HotplugMonitor::deviceArrived, this, &DMainWidget::onHotplugArrived);
    connect(monitor, &HotplugMonitor::deviceRemoved, this, &DMainWidget::onHotplugRemoved);
}

void DMainWidget::onHotplugArrived(const QString &path, quint16 vendorId, quint16 productId)
{
    // The list test and the bootloader test are independent, so ids found in both places would
    // cause both actions. Supported keyboards go through the queue; a bootloader device bypasses
    // it and is handed to the firmware side after bootloaderHandOffMs.
    if (DHotplugMatcher::isSupported(m_supportDeviceList, vendorId, productId))
        queueHotplugEvent(DDevicePage::DeviceArrived, path);
    if (DHotplugMatcher::isBootloader(vendorId, productId))
        QTimer::singleShot(bootloaderHandOffMs, this, &DMainWidget::ontheHidIntoFirmwareUpgrade);
}

void DMainWidget::onHotplugRemoved(const QString &path, quint16 vendorId, quint16 productId)
{
    if (DHotplugMatcher::isSupported(m_supportDeviceList, vendorId, productId))
        queueHotplugEvent(DDevicePage::DeviceRemoved, path);
    // The firmware side hears of a departure at once, without the delay used for an arrival. The
    // manager is tested because the monitors are started before initWidgets() creates it.
    if (DHotplugMatcher::isBootloader(vendorId, productId) && m_firmware)
        m_firmware->bootloaderLeft();
}

bool DMainWidget::isArrivalSettling() const
{
    // An arrival counts while it waits in the queue and while the page works on it. Both tests are
    // needed, since dispatchHotplugEvent() takes a change out of the queue before the page begins.
    // A queued removal alone does not count.
    return (m_devicePage && m_devicePage->isUpdatingHidDeviceList()) ||
           std::any_of(m_pendingHotplug.cbegin(), m_pendingHotplug.cend(), [](const QPair<int, QString> &change) {
               return change.first == DDevicePage::DeviceArrived;
           });
}

void DMainWidget::queueHotplugEvent(int changeType, const QString &path)
{
    m_pendingHotplug.append(qMakePair(changeType, path));
    // A timer already running is left alone, so a burst of reports cannot put off the first change
    // again and again. During a dispatch it is not started here, because the dispatcher does that
    // at its end. Three quick reports are handled in their order, one per interval.
    if (!m_hotplugTimer->isActive() && !m_dispatchingHotplug)
        m_hotplugTimer->start();
}

void DMainWidget::dispatchHotplugEvent()
{
    if (m_pendingHotplug.isEmpty())
        return;
    // The page drops a change that arrives while it still handles the previous one; keep it queued.
    if (m_dispatchingHotplug || (m_devicePage && m_devicePage->isUpdatingHidDeviceList())) {
        // The change stays at the head of the queue and is tried again after another interval, so
        // the order of arrivals and removals is kept.
        m_hotplugTimer->start();
        return;
    }
    const QPair<int, QString> change = m_pendingHotplug.takeFirst();
    // The emit below calls the slots directly, and the page may run the event loop while it waits
    // for a keyboard. The flag keeps a timer that fires in that time from sending the next change
    // into the middle of this one.
    m_dispatchingHotplug = true;
    if (change.first == DDevicePage::DeviceArrived)
        emit sigHidDeviceConnectChanging_Into(change.second);
    else
        emit sigHidDeviceConnectChanging_Remove(change.second);
    m_dispatchingHotplug = false;
    if (!m_pendingHotplug.isEmpty())
        m_hotplugTimer->start();
}

void DMainWidget::onHidDeviceConnectChanging_Into(QString hidPath)
{
    // The page is told the kind of change with a fixed text, not the path that the monitor
    // reported.
    Q_UNUSED(hidPath)
    if (m_devicePage)
        m_devicePage->updateHidDeviceList(DDevicePage::DeviceArrived, QStringLiteral("hidPath"));
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString hidPath)
{
    Q_UNUSED(hidPath)
    if (m_devicePage)
        m_devicePage->updateHidDeviceList(DDevicePage::DeviceRemoved, QStringLiteral("hidPath"));
}

void DMainWidget::onClickCtrlHidListStatusBut()
{
    // A pure toggle: a caller that wants a certain state sets the flag to the opposite first. The
    // picture names what the next click does, so the "Hide" pictures belong to a list that is
    // shown.
    m_deviceListShown = !m_deviceListShown;
    const QString stem = m_deviceListShown ? QStringLiteral("listCtrlHide") : QStringLiteral("listCtrlShow");
    m_listCtrlButton->setStyleSheet(buttonPictures(m_listCtrlButton->objectName(),
                                                   QStringLiteral(":/images/%1Def.png").arg(stem),
                                                   QStringLiteral(":/images/%1Sel.png").arg(stem)));
    if (m_devicePage)
        m_devicePage->setDeviceListVisible(m_deviceListShown);
    // The button stands beside the list while it is shown and at the window's edge while it is
    // folded, so it moves with every toggle.
    placeFloatingButtons();
}

// ---- firmware and online update (their dialogs and threads arrive with the update code) --------------

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    // The firmware side looks for the bootloader device itself and asks the user before writing.
    qDebug() << "A keyboard in bootloader mode arrived";
    emit sigBootloaderDeviceArrived();
    if (m_firmware)
        m_firmware->bootloaderArrived();
}

void DMainWidget::handleKeyboardWaitingAtStart()
{
    // Asked a second time, because the keyboard may have left its bootloader mode or been
    // unplugged during the hand-off delay.
    if (!DFirmwareUpgradeRunner::isKeyboardWaiting())
        return;
    qDebug() << "A keyboard waits in bootloader mode since before the start";
    // Its question is an automatic offer too: it waits until start-up's update notices are read.
    startNotices()->whenRead([this] { ontheHidIntoFirmwareUpgrade(); });
}

void DMainWidget::ontheHidIntoFirmwareUpgradeWait()
{
    // An automatic offer, like the application's: it waits until start-up's update notices are read.
    startNotices()->whenRead([this] {
        if (m_firmware)
            m_firmware->upgradeFirmwareCheck(DFirmwareUpgradeManager::Automatic);
    });
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    if (!m_firmware)
        return;
    // The settings show the check running until its answer; closed meanwhile, they end it.
    if (auto *settings = qobject_cast<DSettingsDia *>(sender())) {
        // Kept in a QPointer, so progress and result are dropped if the dialog is destroyed before
        // the check ends. The unique connection below keeps a second check started from the same
        // dialog from connecting its close signal twice.
        m_firmwareCheckAsker = settings;
        // Their × (also pressed by Escape) is the one way the user closes them; they never finish as a
        // dialog does.
        connect(settings, &DSettingsDia::sigSettingsWindowClose, this,
                &DMainWidget::onFirmwareCheckAskerClosed, Qt::UniqueConnection);
        // Shown before the check is started, so the dialog has a text from the first moment and
        // not only from the first checkProgress signal.
        settings->showFirmwareCheckProgress(DFirmwareFetch::progressText(DFirmwareFetch::kAskingServer));
    }
    m_firmware->upgradeFirmwareCheck(DFirmwareUpgradeManager::FromSettings, m_firmwareCheckAsker);
}

void DMainWidget::onFirmwareCheckAskerClosed()
{
    // Only the dialog that asked for the running check may end it. The closing of another settings
    // window, or a closing after the answer has come, changes nothing.
    if (sender() != m_firmwareCheckAsker.data() || !m_firmware || !m_firmware->isChecking())
        return;
    qDebug() << "Firmware upgrade check: the settings closed; the check ends";
    // Forgotten before the cancel, so whatever the manager reports while it stops finds no dialog
    // to write to.
    m_firmwareCheckAsker = nullptr;
    m_firmware->cancelCheck();
}

void DMainWidget::onFirmwareCheckFinished(int dealType, bool found)
{
    // Taken over and cleared before anything is shown, so the finished check leaves no asker
    // behind on any path. The local copy is a QPointer too and turns null if the dialog is
    // destroyed.
    QPointer<DSettingsDia> settings = m_firmwareCheckAsker;
    m_firmwareCheckAsker = nullptr;
    if (dealType != DFirmwareUpgradeManager::FromSettings || !settings)
        return;
    settings->showFirmwareCheckProgress(QString());
    // A box over the settings names each keyboard left out and why (a server that failed the check among
    // them); a notice that fades would name none.
    if (found || m_firmware->lastCheckTold())
        return;
    settings->showNoUpgradeableDevicesTip();
}

DFirmwareUpgradeManager *DMainWidget::firmwareManager() const
{
    return m_firmware;
}

// ---- editors and overlay -----------------------------------------------------------------------------

QDialog *DMainWidget::createEditor(EditorKind kind)
{
    if (kind == EditorKind::Settings)
        return new DSettingsDia(this);
    if (kind == EditorKind::Macro)
        return new DMacroPage(this);
    if (kind == EditorKind::SnapTap)
        return new DSnapTapPage(this);
    if (kind == EditorKind::SeniorKeys)
        return new DSeniorKeysPage(this);
    // A kind without an editor gives null. openEditor() passes that on before it lays an overlay,
    // and its callers stop there.
    return nullptr;
}

// Creates and covers, but does not show: the caller first makes its own connections and then calls
// showEditor(), so no signal sent while the editor appears is missed. The close signal is
// optional, for editors whose closing this window need not hear of.
QDialog *DMainWidget::openEditor(EditorKind kind, const char *closeSignal, const char *closeSlot)
{
    QDialog *editor = createEditor(kind);
    if (!editor)
        return nullptr;
    // The overlay goes with the editor, however the editor closes.
    m_overlay = DDimOverlay::cover(this, editor);
    if (closeSignal)
        connect(editor, closeSignal, this, closeSlot);
    return editor;
}

void DMainWidget::onShowMacroPage()
{
    QDialog *editor = openEditor(EditorKind::Macro, nullptr, nullptr);
    if (!editor)
        return;
    m_macroPage = editor;
    // A signal connected to a signal: the page sends the macro change on under its own name, and
    // no slot of this window is involved.
    connect(editor, SIGNAL(sigMacroListHaveChanged(QString, QString)), m_devicePage,
            SIGNAL(sigMacroListHaveChangedSendToDevice(QString, QString)));
    // By name, so this window builds before the macro editor exists; the editor offers it as invokable.
    QMetaObject::invokeMethod(editor, "setXmlPath", Q_ARG(const char *, m_macroXmlPath));
    showEditor(editor);
}

void DMainWidget::showEditor(QDialog *editor)
{
    const QRect below = belowTitleBar();
    const QRect screen = screenArea();
    const int least = editor->layout() ? editor->layout()->minimumSize().height() : 0;
    // An editor built smaller than its content needs grows to that when shown: it is placed at that height.
    const int height = DDialogPlacement::fittedHeight(qMax(editor->height(), least), least, below, screen);
    // Fixed only when the height has to change; otherwise the editor keeps the size limits it was
    // built with.
    if (height != editor->height())
        editor->setFixedHeight(height);
    // Placed after the height is settled, because the position is worked out from editor->size().
    editor->move(DDialogPlacement::topLeft(editor->size(), below, screen));
    // Modality set on a visible window has no effect until it is shown again, so it comes before
    // show(). Window modality blocks this window while the event loop keeps running, so hot-plug
    // changes are still handled behind an open editor.
    editor->setWindowModality(Qt::WindowModal);
    editor->show();
}

// In global coordinates. With the window at (100, 50), 1460 x 820 in size and a title bar ending
// at 45, the result starts at (100, 95) and measures 1460 x 775. mapTo() counts the title frame's
// own offset inside the window.
QRect DMainWidget::belowTitleBar() const
{
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    const int titleBottom = ui->frame_Title->mapTo(this, QPoint(0, ui->frame_Title->height())).y();
    return QRect(corner.x(), corner.y() + titleBottom, width(), height() - titleBottom);
}

QRect DMainWidget::screenArea() const
{
    // windowHandle() is null until the native window has been created; the primary screen stands
    // in for it then. Without any screen the rectangle is empty.
    const QScreen *screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QDialog *DMainWidget::openDeviceBoundEditor(EditorKind kind, const char *closeSignal, const char *closeSlot,
                                            QPointer<QDialog> &member)
{
    QDialog *editor = openEditor(kind, closeSignal, closeSlot);
    if (editor) {
        // Records the editor so that closeDeviceBoundEditors() can find it when the keyboard goes.
        // The flag is shared by the two kinds of editor, while each has a pointer of its own.
        m_deviceBoundEditorOpen = true;
        member = editor;
    }
    return editor;
}

// Called when the editor tells that it closes, so the later removal of the keyboard does not try
// to close it again.
void DMainWidget::forgetDeviceBoundEditor(QPointer<QDialog> &member)
{
    member = nullptr;
    m_deviceBoundEditorOpen = false;
}

void DMainWidget::onShowSeniorKeysPage()
{
    if (QDialog *editor = openDeviceBoundEditor(EditorKind::SeniorKeys, SIGNAL(sigSeniorKeysPageClose()),
                                                SLOT(onSeniorKeysPageClose()), m_seniorKeysPage))
        showEditor(editor);
}

void DMainWidget::onSeniorKeysPageClose()
{
    forgetDeviceBoundEditor(m_seniorKeysPage);
}

void DMainWidget::onShowSnapTapPage()
{
    QDialog *editor = openDeviceBoundEditor(EditorKind::SnapTap, SIGNAL(sigSnapTapPageClose()),
                                            SLOT(onSnapTapPageClose()), m_snapTapPage);
    if (!editor)
        return;
    connect(editor, SIGNAL(sigPrcsDataSaveToDevice()), this, SLOT(onPrcsDataSaveToDevice()));
    showEditor(editor);
}

void DMainWidget::onSnapTapPageClose()
{
    forgetDeviceBoundEditor(m_snapTapPage);
}

// Connected by its name: setupUi() ends in QMetaObject::connectSlotsByName(), so this slot and the
// button pushButton_Setting have to be renamed together. The same holds for the Min, Max and Close
// slots below.
void DMainWidget::on_pushButton_Setting_clicked()
{
    QDialog *dialog = openEditor(EditorKind::Settings, nullptr, nullptr);
    if (!dialog)
        return;
    connect(dialog, SIGNAL(sigUpdataAllUI()), this, SLOT(omUpdataAllUI()));
    connect(dialog, SIGNAL(sigUpdateApp()), this, SLOT(onUpdateApp()));
    connect(dialog, SIGNAL(sigChangAppTheme(int)), this, SLOT(onChangAppTheme(int)));
    connect(dialog, SIGNAL(sigFirmwareUpgradeCheck()), this, SLOT(onFirmwareUpgradeCheck()));
    showEditor(dialog);
}

void DMainWidget::closeDeviceBoundEditor(QPointer<QDialog> &editor)
{
    // The editor's close signal may already clear this same pointer through
    // forgetDeviceBoundEditor(); setting it to null once more does no harm. The test also covers
    // an editor that was destroyed in the meantime.
    if (editor)
        editor->close();
    editor = nullptr;
}

void DMainWidget::onRemoveCurrentOpenHid()
{
    closeDeviceBoundEditors();
}

void DMainWidget::closeDeviceBoundEditors()
{
    // Tested once on entry and not between the two calls: closing the first editor may clear the
    // flag through its close signal, and the second one must still be closed.
    if (!m_deviceBoundEditorOpen)
        return;
    closeDeviceBoundEditor(m_seniorKeysPage);
    closeDeviceBoundEditor(m_snapTapPage);
    m_deviceBoundEditorOpen = false;
}

void DMainWidget::onPrcsDataSaveToDevice()
{
    if (m_devicePage)
        m_devicePage->startDownloadThread(1);
}

// A result that comes after the editor has gone is dropped, as the QPointer is null by then.
void DMainWidget::onTheKeyboardDownloadingStatusBack_PRCS(int statusNum)
{
    // By name, like the macro editor's path: the SnapTap editor offers it as invokable.
    if (m_snapTapPage)
        QMetaObject::invokeMethod(m_snapTapPage, "showSaveResult", Q_ARG(int, statusNum));
}

void DMainWidget::onReturnHidLikeName(QString productName, QString likeName)
{
    const QString edition = DDataManager::instance()->getEditionCode();
    const bool placeholder = productName == QLatin1String("HID") && likeName == QLatin1String("RGB");
    if (placeholder && editionBlanksPlaceholderNames(edition)) {
        m_productName.clear();
        m_likeName.clear();
    } else {
        m_productName = productName;
        m_likeName = likeName;
    }
    ui->label_ProductName->setText(m_productName);
    ui->label_DeviceName->setText(m_likeName);
    // With folding switched on, the list follows the keyboard. The flag gets the opposite of the
    // wanted state because the call toggles it: placeholder names set it to true and end with the
    // list folded, a real keyboard's names set it to false and end with the list shown.
    if (DDataManager::instance()->isDeviceListFolded()) {
        m_deviceListShown = placeholder;
        onClickCtrlHidListStatusBut();
    }
    // Cleared before the badge is decided, because that decision reads the current name back from
    // the data manager.
    if (placeholder)
        DDataManager::instance()->setCurrentHidName(QString());
    m_coBrandBadge->setVisible(
        editionShowsCoBrandBadge(edition, DDataManager::instance()->getCurrentHidName()));
}

void DMainWidget::onIntoOrRemoveHidOver() {}

void DMainWidget::omUpdataAllUI()
{
    // retranslateUi() puts the form's own texts back into the labels, so the title and both
    // keyboard names are set again after it. That is why the names are kept in members.
    ui->retranslateUi(this);
    setWindowTitle(m_windowTitleText);
    ui->label_AppName->setText(m_windowTitleText);
    ui->label_ProductName->setText(m_productName);
    ui->label_DeviceName->setText(m_likeName);
    retranslateTrayMenu();
    if (m_devicePage)
        m_devicePage->retranslate();
}

// ---- tray and window controls ------------------------------------------------------------------------

void DMainWidget::createTrayMenu()
{
    m_minimizeAction = new QAction(this);
    m_maximizeAction = new QAction(this);
    m_restoreAction = new QAction(this);
    m_quitAction = new QAction(this);
    m_quitAction->setIcon(QIcon(QStringLiteral(":/images/mainpage/closeWindowSel.png")));
    retranslateTrayMenu();
    connect(m_minimizeAction, SIGNAL(triggered()), this, SLOT(onMinApp()));
    connect(m_maximizeAction, SIGNAL(triggered()), this, SLOT(showMaximized()));
    connect(m_restoreAction, SIGNAL(triggered()), this, SLOT(bringBack()));
    connect(m_quitAction, SIGNAL(triggered()), this, SLOT(onQuitApp()));
    m_trayMenu = new QMenu(this);
    m_trayMenu->addAction(m_minimizeAction);
    m_trayMenu->addAction(m_maximizeAction);
    m_trayMenu->addAction(m_restoreAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quitAction);
}

void DMainWidget::retranslateTrayMenu()
{
    m_minimizeAction->setText(QObject::tr("Minimize(&N)"));
    m_maximizeAction->setText(QObject::tr("Maximize(&X)"));
    m_restoreAction->setText(QObject::tr("Revert(&R)"));
    m_quitAction->setText(QObject::tr("Quit(&Q)"));
}

void DMainWidget::CreatTrayIcon()
{
    // Built even when there is no tray, because retranslateTrayMenu() uses the actions without a
    // null test. Without a tray the function stops after this and m_trayIcon stays unset, which
    // on_pushButton_Close_clicked() relies on.
    createTrayMenu();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setIcon(QIcon(QStringLiteral(":/images/trayLogo.ico")));
    m_trayIcon->setToolTip(m_windowTitleText);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->show();
    connect(m_trayIcon, SIGNAL(activated(QSystemTrayIcon::ActivationReason)), this,
            SLOT(iconActivated(QSystemTrayIcon::ActivationReason)));
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // A single click is enough to bring the window back. A right click is left to the context
    // menu, and a middle click does nothing.
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        bringBack();
}

void DMainWidget::onMinApp()
{
    // Hides the window, leaving only the tray icon, while the title bar's minimise button keeps an
    // entry with the window manager.
    hide();
}

void DMainWidget::bringBack()
{
    // Minimised once and brought back by the window manager, the window keeps the X hint to map minimised
    // (Qt sets it only when it minimises the window itself): shown from the tray it came back as an icon.
    // Marked minimised anew while hidden, the window is shown normal with the hint cleared.
    if (isHidden())
        setWindowState(windowState() | Qt::WindowMinimized);
    showNormal();
}

void DMainWidget::on_pushButton_Min_clicked()
{
    showMinimized();
}

void DMainWidget::setMaxButtonPictures(const QString &stem)
{
    // Remembered so that applyTitleTheme() can draw the same picture again in the colours of a new
    // theme, whether the window is maximised or not.
    m_maxButtonStem = stem;
    styleTitleButton(ui->pushButton_Max, stem);
}

void DMainWidget::styleTitleButton(QPushButton *button, const QString &stem)
{
    const themeColorInfo colors = DDataManager::instance()->getThemeColorInfo();
    DThemedIcon::styleImageButton(button, QStringLiteral(":/images/mainpage/") + stem,
                                  DThemeColor::color(colors.MainWidgetTitleColorStart),
                                  DThemeColor::color(colors.TextDefaultColor),
                                  DThemeColor::color(colors.TextCheckedColor));
}

void DMainWidget::on_pushButton_Max_clicked()
{
    // Full screen is treated like maximised: one click leads back to the normal size from either
    // state. The picture is changed before the window, in both directions.
    if (isMaximized() || isFullScreen()) {
        setMaxButtonPictures(QStringLiteral("maxWindow"));
        showNormal();
        showCursor(Qt::ArrowCursor);
        return;
    }
    setMaxButtonPictures(QStringLiteral("intoMaxWindow"));
    showMaximized();
}

bool DMainWidget::isCloseToTray() const
{
    // Opened anew at each call, so a choice made in the settings dialog counts at the very next
    // close. A missing key reads as false here, but prepareUserConfiguration() has written true
    // for it at the start.
    const QSettings settings(DSettingsFile::pathFor(m_userIniPath), QSettings::IniFormat);
    return settings.value(QStringLiteral("CloseToTray/isCloseToTray"), false).toBool();
}

void DMainWidget::on_pushButton_Close_clicked()
{
    // Without a tray there is nothing to bring a hidden window back, so closing then ends the program.
    if (isCloseToTray() && m_trayIcon) {
        hide();
        return;
    }
    endAsked();
}

void DMainWidget::onQuitApp()
{
    endAsked();
}

void DMainWidget::endAsked()
{
    // What the keyboard told that the store still refuses is lost with the program: the user who asked for
    // the end reads that first, and the program ends once the box is closed. An end the system asks for
    // (a signal, the session, a lost display) does not wait for anyone: it is only logged.
    if (tellToldValuesLost([this] { shutDown(); }))
        return;
    shutDown();
}

void DMainWidget::shutDown(int exitCode)
{
    // An editor closing hands on a save it still holds; the end then cuts its download off like any other.
    closeDeviceBoundEditors();
    endDeviceWork();
    // Leads to closeEvent(), which calls the same two functions again. Both return at once by
    // then: the editor flag is cleared and the device work is marked as ended. This close is not
    // spontaneous, so it opens no box about lost values.
    close();
    // Passes the exit code on; the closing of the last window alone would end the event loop with
    // 0.
    QCoreApplication::exit(exitCode);
}

void DMainWidget::endDeviceWork()
{
    if (m_deviceWorkEnded)
        return;
    // Set before the work and not after it, so a second request to end that comes in while a step
    // below is still waiting returns at once.
    m_deviceWorkEnded = true;
    qDebug() << kExitLine;
    if (m_firmware)
        m_firmware->cancelServerWork();
    if (m_devicePage) {
        // Everything that keeps a worker busy is told to stop first: the light engine, a download,
        // then the upgrades. Only after that are the workers waited for, and the links are closed
        // last, since a running worker may still be using one. The wait has a limit, so a stuck
        // thread delays the end by workerShutdownMs at most and is only logged.
        m_devicePage->stopLightEngineOnClose();
        m_devicePage->cutDownloadOnClose();
        if (m_firmware)
            m_firmware->stopUpgrades();
        if (!m_devicePage->waitForWorkersOnClose(workerShutdownMs))
            qDebug() << "Closing: a worker thread did not finish in time";
        m_devicePage->closeAllLinks();
        // The last try; what the store still refuses is logged (the window may be gone).
        m_devicePage->storeToldBeforeEnd();
    }
    // Ended inside the opening of a keyboard (its waits for the keyboard run the event loop), the opening's
    // batch of store changes would otherwise never reach the disk.
    tovrel::writeHeldStoreFiles();
}

// True means that a box is open and `then` runs once it is closed, so the caller must stop there.
// False means nothing has to be told and the caller goes on with the end itself.
bool DMainWidget::tellToldValuesLost(const std::function<void()> &then)
{
    // Told once per run. A second request to end, made while the box is still open, gets false
    // here and ends the program without another box.
    if (m_toldValuesLossTold || m_deviceWorkEnded || !m_devicePage)
        return false;
    // Tries to store the values again and returns a text about those that are still refused; an
    // empty text means nothing would be lost.
    const QString lost = m_devicePage->storeToldBeforeEnd();
    if (lost.isEmpty())
        return false;
    m_toldValuesLossTold = true;
    auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), lost, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("toldValuesLostBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // `then` is captured by copy, because open() returns at once and the reference would be gone
    // when the box closes. The queued connection runs it from the event loop, after the box has
    // finished its own closing, and not from inside the box's signal.
    connect(box, &QMessageBox::finished, this, [then](int) { then(); }, Qt::QueuedConnection);
    box->open();
    return true;
}

void DMainWidget::dropOpenQuestions()
{
    // Hidden, not closed: a box closed takes its Escape button as the answer, and what that answer does
    // (a report to the keyboard, a file written) has no place in the end of the run.
    for (QDialog *dialog : findChildren<QDialog *>()) {
        // Only message boxes and file dialogs are hidden. Other dialogs, the editors among them,
        // are passed over here; those bound to a keyboard are closed separately. findChildren()
        // searches all levels, so a box opened by the page or by an editor is found too.
        if (dialog->isVisible() && (qobject_cast<QMessageBox *>(dialog) || qobject_cast<QFileDialog *>(dialog))) {
            qDebug() << "Ending the program: the open" << dialog->metaObject()->className() << dialog->objectName()
                     << "goes unanswered";
            dialog->hide();
        }
    }
}

void DMainWidget::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager's button: the user reads what is lost before the end, as on Close.
    if (event->spontaneous() && tellToldValuesLost([this] { shutDown(); })) {
        // The window stays until the box is read. shutDown() then closes it with an event that is
        // not spontaneous, so the test above lets that one through.
        event->ignore();
        return;
    }
    // Closing this window ends the program (it is the last window), also when the system closes it.
    dropOpenQuestions();
    // Comes before the end of the device work for the same reason as in shutDown(); it does
    // nothing if shutDown() was the caller.
    closeDeviceBoundEditors();
    endDeviceWork();
    if (m_trayIcon)
        m_trayIcon->hide();
    event->accept();
}

void DMainWidget::onGetMousePoint_Timer()
{
    const QPoint topLeft = mapToGlobal(rect().topLeft());
    const QPoint bottomRight = mapToGlobal(rect().bottomRight());
    Q_UNUSED(topLeft)
    Q_UNUSED(bottomRight)
}

// ---- theme, background and frame ---------------------------------------------------------------------

void DMainWidget::onChangAppTheme(int index)
{
    // Only the picture names follow from `index`. The colours are those of the data manager's
    // current theme, so a theme has to be current there before this is called.
    const themeColorInfo colors = DDataManager::instance()->getThemeColorInfo();
    QSettings defaults(QString::fromLatin1(kDefaultConfig), QSettings::IniFormat);
    defaults.setIniCodec("UTF_8");
    DDataManager::instance()->setUseLocalFont(
        defaults.value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool());
    applyTitleTheme(colors, themeName(index));
    // Kept in members for paintEvent(), so painting does not fetch and convert the theme's colours
    // each time. update() below asks for the repaint that shows them.
    m_listBandColor = DThemeColor::color(colors.DeviceLeftBgColor);
    m_pageBandColor = DThemeColor::color(colors.DeviceRightBgColor);
    m_bottomBandColor = DThemeColor::color(colors.DeviceRightBottomBgColor);
    update();
    if (m_devicePage)
        m_devicePage->applyTheme();
    // Comes after the title bar and the page have set their style sheets. The two logos marked
    // with keepOwnColours() stay as they were drawn.
    DThemedIcon::themeImageButtons(this, colors.DeviceRightBgColor);
}

void DMainWidget::applyTitleTheme(const themeColorInfo &colors, const QString &name)
{
    QFont titleFont = DDataManager::instance()->getThemeFont(0);
    titleFont.setPointSize(16);
    ui->label_AppName->setFont(titleFont);
    ui->label_AppName->setStyleSheet(
        QStringLiteral("QLabel#label_AppName{color: rgb(%1);}").arg(colors.TextCheckedColor));
    ui->pushButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_%1.png);}").arg(name));
    styleTitleButton(ui->pushButton_Setting, QStringLiteral("setting"));
    styleTitleButton(ui->pushButton_Min, QStringLiteral("minWindow"));
    // Goes through the remembered stem and not a fixed name, so a theme changed in a maximised
    // window keeps the matching picture.
    setMaxButtonPictures(m_maxButtonStem);
    styleTitleButton(ui->pushButton_Close, QStringLiteral("closeWindow"));

    // With a background image the title and main frames show picture files from the application's
    // folder, one pair for each theme name. The plain colour rules further down are for themes
    // without an image.
    if (DDataManager::instance()->isBgImageUsing()) {
        const QString folder = DDataManager::instance()->getAppDirPath() + QStringLiteral("/images/");
        ui->frame_Title->setStyleSheet(QStringLiteral("QFrame#frame_Title{border-image:url(%1);}")
                                           .arg(folder + QStringLiteral("bgImageTitle_%1.png").arg(name)));
        ui->frame_Main->setStyleSheet(QStringLiteral("QFrame#frame_Main{border-image:url(%1);}")
                                          .arg(folder + QStringLiteral("bgImageMain_%1.png").arg(name)));
        return;
    }
    ui->frame_Title->setStyleSheet(QStringLiteral("QFrame#frame_Title{ background-color: rgb(%1);}")
                                       .arg(colors.MainWidgetTitleColorStart));
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{border: none; border:1px solid rgb(%1);background:transparent;}")
            .arg(colors.MainWidgetBorderColor));
    ui->frame_Main->setStyleSheet(
        QStringLiteral("QFrame#frame_Main{ border: none; border-top: 3px solid rgb(%1); }")
            .arg(colors.MainWidgetBorderColor));
    ui->label_ProductName->setStyleSheet(
        QStringLiteral("QLabel#label_ProductName{color: rgb(%1);}").arg(colors.TextCheckedColor));
    ui->label_DeviceName->setStyleSheet(
        QStringLiteral("QLabel#label_DeviceName{color: rgb(%1);}").arg(colors.TextDefaultColor));
    QFont nameFont = DDataManager::instance()->getThemeFont(0);
    nameFont.setPointSize(14);
    ui->label_ProductName->setFont(nameFont);
    ui->label_DeviceName->setFont(nameFont);
}

void DMainWidget::paintEvent(QPaintEvent *event)
{
    const QColor &left = m_listBandColor;
    const QColor &right = m_pageBandColor;
    const QColor &bottom = m_bottomBandColor;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = contentsRect().width();
    const int h = contentsRect().height();
    // The rectangles may reach past the window, where the painter clips them. Later ones cover
    // earlier ones, so the order counts: list band, page band, bottom band, then the corner. A
    // folded list gives its band the page's colour, which makes it vanish.
    painter.fillRect(QRect(0, kTitleHeight, kDeviceListBandWidth, h), m_deviceListShown ? left : right);
    painter.fillRect(QRect(kDeviceListBandWidth, kTitleHeight, w, h), right);
    painter.fillRect(QRect(0, h - kBottomBandHeight, w, kBottomBandHeight), bottom);
    // Gives the bottom band's left corner the page's colour again. In a window 820 high the band
    // starts at 490; with the link frame only a strip 20 wide is repainted, from 490 to 785,
    // without it a block 228 wide down to the bottom.
    if (m_companyLinkFrameShown)
        painter.fillRect(QRect(0, h - kBottomBandHeight, 20, 295), right);
    else
        painter.fillRect(QRect(0, h - kBottomBandHeight, 228, kBottomBandHeight), right);
    painter.end();
    QWidget::paintEvent(event);
}

void DMainWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeFloatingButtons();
    update();
}

void DMainWidget::placeFloatingButtons()
{
    const int w = contentsRect().width();
    const int h = contentsRect().height();
    // The handle is 100 high. In a window 820 high it starts at (820 - 300) / 2 + 50 - 50 = 260.
    // At x = 233 it stands just right of the 231 pixel list band, at x = 5 by the window's edge.
    m_listCtrlButton->setGeometry(m_deviceListShown ? 233 : 5, (h - 300) / 2 + 50 - 100 / 2, 10, 100);
    // Tied to the right edge: 180 from it and 160 wide leaves a margin of 20, so a window 1460
    // wide puts the badge at x = 1280.
    m_coBrandBadge->setGeometry(w - 180, 70, 160, 30);
}

int DMainWidget::edgeRegionAt(const QPoint &globalPos) const
{
    const QPoint topLeft = mapToGlobal(rect().topLeft());
    const QPoint bottomRight = mapToGlobal(rect().bottomRight());
    const int x = globalPos.x();
    const int y = globalPos.y();
    // Each test has an outer limit as well, so a point outside the window is near no edge. For a
    // window from 0 to 1459 across, x = 1457 is near the right edge, because 1455 is the first
    // column that counts.
    const bool nearLeft = x >= topLeft.x() && x <= topLeft.x() + kEdgeBand;
    const bool nearRight = x >= bottomRight.x() - kEdgeBand && x <= bottomRight.x();
    const bool nearTop = y >= topLeft.y() && y <= topLeft.y() + kEdgeBand;
    const bool nearBottom = y >= bottomRight.y() - kEdgeBand && y <= bottomRight.y();
    // Corners are tested before sides, because a point in a corner also passes the tests of both
    // its sides. At (3, 2) in a window at the origin the answer is TopLeft, not Left.
    if (nearLeft && nearTop)
        return TopLeft;
    if (nearRight && nearBottom)
        return BottomRight;
    if (nearLeft && nearBottom)
        return BottomLeft;
    if (nearRight && nearTop)
        return TopRight;
    if (nearLeft)
        return Left;
    if (nearRight)
        return Right;
    if (nearTop)
        return Top;
    if (nearBottom)
        return Bottom;
    return None;
}

Qt::CursorShape DMainWidget::cursorForRegion(int region)
{
    switch (region) {
    case TopLeft:
    case BottomRight:
        return Qt::SizeFDiagCursor;
    case BottomLeft:
    case TopRight:
        return Qt::SizeBDiagCursor;
    case Left:
    case Right:
        return Qt::SizeHorCursor;
    case Top:
    case Bottom:
        return Qt::SizeVerCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// The attribute is tested along with the shape because cursor() also answers for a widget without
// a cursor of its own, with an inherited one. The shape alone could then match although this
// window has set nothing.
void DMainWidget::showCursor(Qt::CursorShape shape)
{
    // Asked at every pointer move anywhere in the window: the window system is told only of a change.
    if (testAttribute(Qt::WA_SetCursor) && cursor().shape() == shape)
        return;
    setCursor(shape);
}

void DMainWidget::updateEdgeCursor(int globalX, int globalY)
{
    // While a button is held the shape stays as it was, even if the pointer runs ahead of the edge
    // being dragged.
    if (m_pressed)
        return;
    showCursor(cursorForRegion(edgeRegionAt(QPoint(globalX, globalY))));
}

void DMainWidget::mousePressEvent(QMouseEvent *event)
{
    m_dragging = false;
    if (event->button() == Qt::LeftButton) {
        // From here until the release, mouseMoveEvent() no longer chooses a region, so the edge
        // found by the last move before the press is the one that is resized.
        m_pressed = true;
        if (ui->frame_4->geometry().contains(event->pos())) {
            // The distance from the window's corner to the pointer, kept for the whole drag.
            // Pressed at (500, 120) with the window at (480, 100) it is (20, 20), and a pointer at
            // (600, 200) then puts the window at (580, 180) without a jump.
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
            event->accept();
            m_dragging = true;
        }
        return;
    }
    if (event->button() == Qt::RightButton)
        return;
    QWidget::mousePressEvent(event);
}

QRect DMainWidget::resizedGeometry(const QPoint &g) const
{
    const QPoint topLeft = mapToGlobal(rect().topLeft());
    const QPoint bottomRight = mapToGlobal(rect().bottomRight());
    QRect r(topLeft, bottomRight);
    // setX() moves the left edge and keeps the right one. With the right edge at 1999 and a
    // minimum width of 1460, a pointer at x = 500 gives 1499 and the edge follows; at x = 600 it
    // gives 1399 and the edge stays. Without the test, setGeometry() would enforce the minimum by
    // pushing the right edge outwards, and the window would wander.
    const auto moveLeft = [&] {
        if (bottomRight.x() - g.x() > minimumWidth())
            r.setX(g.x());
    };
    const auto moveTop = [&] {
        if (bottomRight.y() - g.y() > minimumHeight())
            r.setY(g.y());
    };
    switch (m_region) {
    case Top:
        moveTop();
        break;
    case Bottom:
        // No test is needed for the bottom and right edges: the top left corner stays in place,
        // and setGeometry() itself does not go below the minimum size.
        r.setHeight(g.y() - topLeft.y());
        break;
    case Left:
        moveLeft();
        break;
    case Right:
        r.setWidth(g.x() - topLeft.x());
        break;
    case TopLeft:
        moveLeft();
        moveTop();
        break;
    case BottomLeft:
        r.setHeight(g.y() - topLeft.y());
        moveLeft();
        break;
    case BottomRight:
        r.setWidth(g.x() - topLeft.x());
        r.setHeight(g.y() - topLeft.y());
        break;
    case TopRight:
        r.setWidth(g.x() - topLeft.x());
        moveTop();
        break;
    // A press away from every edge has no region; the geometry comes back unchanged and the window
    // stays where it is.
    default:
        break;
    }
    return r;
}

void DMainWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint g = event->globalPos();
    if (!m_pressed) {
        // The region is chosen only while no button is held, and it is kept for the press that may
        // follow.
        m_region = edgeRegionAt(g);
        showCursor(cursorForRegion(m_region));
    } else if (m_dragging || isMaximized() || isFullScreen()) {
        // A maximised or full-screen window is neither moved nor resized: the branch is entered
        // for it, but nothing is done. A drag also never reaches the resizing below, even if it
        // began near an edge.
        if (m_dragging && !isMaximized() && !isFullScreen()) {
            move(g - m_dragOffset);
            event->accept();
        }
    } else {
        setGeometry(resizedGeometry(g));
    }
    QWidget::mouseMoveEvent(event);
}

void DMainWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    m_dragging = false;
    // After a resize the arrow is put back and the region cleared, so the next press cannot resize
    // by an old edge; the next move without a button chooses the region anew.
    if (m_region != None) {
        releaseMouse();
        showCursor(Qt::ArrowCursor);
        m_region = None;
    }
}

// Puts the arrow back when the pointer enters the main area, so a resize cursor picked at the edge
// does not remain over the content. The event is only watched and goes on to its receiver.
bool DMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter && (watched == ui->frame_Main || watched == ui->frame_4))
        showCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}
