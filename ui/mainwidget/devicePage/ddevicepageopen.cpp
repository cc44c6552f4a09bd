/*
 * Opens the keyboard chosen on the device page as a chain of steps: take its link, wait for its
 * serial, build its picture, wait for its open reply, prepare and read its data folder, read the
 * magnetic keys if it has them, and finish. The steps share a generation number handed out at the
 * start, and go on only while it is current and a link is held. Store writes of the picture and
 * folder steps are gathered in one flush run. The rest fills the page from the profile files,
 * points the link and pages at the same file and profile, and marks assigned keys.
 */
#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "device/ddevicekeyboardlink.h"
#include "device/devicemodeltable.h"
#include "device/mainhidinterface.h"
#include "tovreldatafile.h"
#include "tovrelprotocol.h"
#include "tovrelstoreflush.h"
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
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/ddevicepagedetail.h"
#include "ui/mainwidget/devicePage/ddevicepageform.h"
#include "ui/mainwidget/devicePage/dlayerfiles.h"
#include "ui/mainwidget/devicePage/dpicturezoomfit.h"
#include "ui/mainwidget/devicePage/dprofilelightdefaults.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/devicePage/dtriggerreadback.h"
#include "ui/mainwidget/devicePage/dtriggerstore.h"
#include "ui/mainwidget/devicePage/dunstoredanswers.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/performance/dperformancepage.h"
#include "ui/widgets/batteryitem.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/custombutton.h"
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
#include <QPointer>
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
using namespace devicepagedetail;

// ---- Opening the keyboard in use ------------------------------------------------------------------------

// The opening waits for the keyboard's answers between its steps without a loop of its own: each wait
// returns to the event loop and the next step runs when the answer comes or its bound passes. Whatever the
// user does meanwhile (a dialog, another keyboard chosen, the keyboard unplugged) runs as at rest; a step
// that finds the world changed under it ends the opening instead of acting on it.
void DDevicePage::openTheUsingDevice(hidStructInfoAll record, const char *overLog)
{
    ui->showDevicePage();
    m_isOpeningDevice = true;
    // The waiting steps carry a copy of this number. Raising the member is what makes the steps of
    // an earlier opening find themselves over.
    const int opening = ++m_openingGeneration;
    forgetProfilesShown();
    m_openingOverLog = QLatin1String(overLog);
    const QString path = DAttachedKeyboards::pathOf(record);
    m_openingPath = path;
    const int gamePadMode = gamePadModeOf(record);
    DDataManager::instance()->setGamePadMode(gamePadMode);
    // Later openings set the name in showOpenedKeyboard, once the serial has been accepted; the
    // first one sets it here already and marks the keyboard's row in the list.
    if (m_isFirstOpen) {
        m_isFirstOpen = false;
        DDataManager::instance()->setCurrentHidName(DAttachedKeyboards::modelOf(record));
        emit sigReturnHidLikeName(FIELD_TEXT(record, productName), FIELD_TEXT(record, likeName));
        markRows(m_deviceListItemMap.value(path));
    }
    qDebug() << "openTheUsingDevice  Step1, hidFirmwareVer:" << record.hidFirmwareVer;
    // When this returns false, failOpening has already ended the opening, so nothing is left to
    // undo here.
    if (!takeCurrentLink(record))
        return;
    // The serial names the keyboard's data folder. A keyboard that answered its handshake may not have told
    // it yet: a busy one, or a new one still taking the serial the program gave it.
    const QPointer<DDeviceKeyboardLink> link = m_currentLink;
    // A link that is gone also fulfils the condition, so the next step runs at once and finds out
    // instead of waiting for the bound. That step ignores whether the wait was fulfilled and tests
    // the serial itself.
    m_openingWait->start(SerialWaitMs, [link] { return !link || isSerialSettled(link); },
                         [this, record, opening, gamePadMode](bool) { showOpenedKeyboard(record, opening, gamePadMode); });
}

void DDevicePage::showOpenedKeyboard(const hidStructInfoAll &record, int opening, int gamePadMode)
{
    // The order of the two tests matters: isOpeningStill makes sure that there is a current link,
    // which hasUsableSerial then uses without a test of its own.
    if (!isOpeningStill(opening) || !hasUsableSerial(record))
        return;
    // A keyboard seen for the first time gets its data folder of default files here: written whole, they
    // reach the disk in the background instead of holding the window for a flush each. Only the steps'
    // own writes are held: what the user changes between them is written at once.
    m_openingRun = std::make_unique<tovrel::StoreFlushRun>();
    {
        const tovrel::StoreFlushRun::Step step(*m_openingRun);
        buildPicture(record);
        qDebug() << "openTheUsingDevice  Step3";
        fillKeyMatrix();
        themeKeys(DDataManager::instance()->getThemeColorInfo());
        qDebug() << "openTheUsingDevice  Step4";
        // The stacked layout shows both widgets over the same area, so their order is set by hand:
        // the drag area behind, the key picture in front.
        m_dragShowArea->lower();
        m_hidDeviceJoinFrame->raise();
        m_hidDeviceJoinFrame->show();
        m_zoomFit->setPicture(m_hidDeviceJoinFrame);
        applyCapabilities(record, gamePadMode);
    }
    qDebug() << "openTheUsingDevice  Step6";
    DDataManager::instance()->setCurrentHidName(DAttachedKeyboards::modelOf(record));
    const QPointer<DDeviceKeyboardLink> link = m_currentLink;
    // The folder step runs even if the bound passes without an open reply. What stops it is a lost
    // link or an opening that is over, not the missing reply.
    m_openingWait->start(FolderWaitMs, [link] { return !link || link->getOpenReplyFlag(); },
                         [this, record, opening](bool) { openDataFolder(record, opening); });
}

// Tells a step whether it may go on; the caller just returns on false. A step carrying 4 while the
// member is 5 belongs to an opening that is over, and the state is left alone because it may be a
// newer opening's. If the number still matches but the link is gone, the opening is ended here.
bool DDevicePage::isOpeningStill(int opening)
{
    if (opening != m_openingGeneration || !m_isOpeningDevice)
        return false;
    if (m_currentLink)
        return true;
    // The keyboard is no longer in use (out of reach of its receiver): nothing is left to open.
    qDebug() << "openTheUsingDevice: the keyboard is no longer in use; the opening ends";
    endOpening();
    return false;
}

void DDevicePage::openDataFolder(const hidStructInfoAll &record, int opening)
{
    if (!isOpeningStill(opening))
        return;
    {
        // The braces close the step before the magnetic read starts, so writes made later from the
        // event loop are not held with these.
        const tovrel::StoreFlushRun::Step step(*m_openingRun);
        initDeviceProfileXml(record);
    }
    qDebug() << "openTheUsingDevice  Step7";
    // The record is captured by value: the parameter is a reference, and this function may run
    // after openDataFolder has returned. For the same reason it tests the opening again before it
    // does anything.
    const auto next = [this, record, opening] {
        if (!isOpeningStill(opening))
            return;
        // Ends the gathered writes before the light engine starts. The run object stays in place
        // until endOpening, which ends it once more and releases it.
        endOpeningRun();
        qDebug() << "openTheUsingDevice  Step7B";
        prepareLightEngine(record);
        pushKeyMatrixToLightEngine();
        qDebug() << "openTheUsingDevice  Step8";
        // applyCapabilities set this flag from the device type in the picture step. The magnetic
        // path has one more read to go through before finishOpening.
        if (DDataManager::instance()->isMagneticKeyboard())
            readSwitchTypesAndDeadZones(opening);
        else
            finishOpening(opening);
    };
    if (DDataManager::instance()->getHidDeviceType() == kMagneticDeviceType)
        readMagneticKeys(opening, next);
    else
        next();
}

void DDevicePage::finishOpening(int opening)
{
    if (!isOpeningStill(opening))
        return;
    qDebug() << "openTheUsingDevice  Step9";
    // The trigger page chosen during the opening shows the trigger values, not the light the opening lit the
    // keys with.
    // The keys the user selected meanwhile stay selected: their values are shown and taken once known.
    if (m_currentMainPage == 4 && m_hidDeviceJoinFrame) {
        // Taken before the layers are switched, because the same list is needed to select the keys
        // again afterwards.
        const QList<keyboardButCustom *> selected = m_hidDeviceJoinFrame->getSelectedKeys();
        showPictureLayersFor(4);
        m_hidDeviceJoinFrame->reselectKeys(selected);
    }
    // Moved out first because endOpening clears the member. It is called after endOpening so that
    // it runs with the opening flag already down, and it is free to store a new follow-up in the
    // member. A moved-from std::function has no defined content, hence the explicit null.
    const std::function<void()> afterOpening = std::move(m_afterOpening);
    m_afterOpening = nullptr;
    endOpening(true);
    if (afterOpening && m_currentLink)
        afterOpening();
    askHeldKeysAgain();
}

// Passes the run's result on twice: the error code to the failure report, and to the unstored
// answers whether the batch ended without an error (code 0). Needs m_openingRun to exist:
// endOpening tests for it, and openDataFolder runs after showOpenedKeyboard has made it.
void DDevicePage::endOpeningRun()
{
    const int error = m_openingRun->end();
    reportHeldWriteFailure(QStringLiteral("[Opening] the keyboard's data files"), error);
    m_unstoredAnswers->batchEnded(error == 0);
}

// The common end of an opening, whether it succeeded, failed, lost its keyboard or was given up.
// finishOpening passes true, and the value goes on to the downloads held meanwhile. The number is
// raised first, so that a step started by the cancelling or by later work in here is refused by
// isOpeningStill.
void DDevicePage::endOpening(bool opened)
{
    ++m_openingGeneration;
    m_afterOpening = nullptr;
    m_openingWait->cancel();
    if (m_openingRun) {
        endOpeningRun();
        m_openingRun.reset();
    }
    m_isOpeningDevice = false;
    m_openingPath.clear();
    holdEditsUntilProfilesShown();
    if (!m_openingOverLog.isEmpty())
        qDebug().noquote() << m_openingOverLog;
    m_openingOverLog.clear();
    endDownloadsHeldForOpening(opened);
    // An opening given up for another keyboard is followed by that one's at once: the listing is over when
    // no opening follows.
    QTimer::singleShot(0, this, [this] {
        // This runs on a later turn of the event loop. If another opening has begun by then, the
        // flag is up again and ending the listing is left to that opening's own end; a waiting
        // profile change is looked at in either case.
        if (!m_isOpeningDevice)
            endOfListing();
        takeWaitingProfileChange();
    });
}

// Gives up the opening without a message to the user, unlike failOpening. With no opening under
// way it does nothing, so a caller need not test first.
void DDevicePage::dropOpeningUnderWay(const char *why)
{
    if (!m_isOpeningDevice)
        return;
    qDebug() << "openTheUsingDevice: the opening under way is given up:" << why;
    // Its steps still awaited find it over, also the one a cancelled read runs at once.
    ++m_openingGeneration;
    // The keyboard half opened is not the keyboard in use: a download held for it must not take this
    // keyboard's link with another keyboard's data folder.
    m_currentLink = nullptr;
    m_currentHidInterface = nullptr;
    // A trigger read of the opening stops with it; a reset's goes on.
    if (m_triggerReadOfOpening)
        m_triggerRead->cancel();
    // Cleared before endOpening, which would otherwise log the closing line of an opening that was
    // given up.
    m_openingOverLog.clear();
    // Raises the number a second time. The steps compare for equality only, so a gap in the
    // numbering does not matter.
    endOpening();
}

// Ends the opening with the page showing its tip instead of a keyboard. The link and interface are
// cleared before endOpening because that call deals with held downloads, which must find no
// keyboard in use.
void DDevicePage::failOpening(const char *logLine)
{
    m_currentListItem = nullptr;
    m_currentLink = nullptr;
    m_currentHidInterface = nullptr;
    emitNoKeyboard();
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    onEveryPageBackTip(tr("Failed to open the device, please try again"));
    qDebug() << logLine;
    endOpening();
}

// Makes the keyboard's link the current one, together with its interface and path, which must
// belong to the same keyboard. On true m_currentLink is set; on false the opening has been ended.
bool DDevicePage::takeCurrentLink(const hidStructInfoAll &record)
{
    DDeviceKeyboardLink *link = KeyboardLinkListMap.value(DAttachedKeyboards::pathOf(record));
    if (!link) {
        failOpening("openTheUsingDevice  Step1 [KeyboardLinkListMap Find ERROR]");
        return false;
    }
    m_currentLink = link;
    m_currentHidInterface = link->getHidInterface();
    DDataManager::instance()->setCurrentHidPath(DAttachedKeyboards::pathOf(record));
    link->applyToHub();
    return true;
}

// Hands the reported limits to the data manager and to the held key values together, so that both
// work with the same range. Needs a current link. Mind the argument order: the data manager takes
// the maximum first and the minimum last, while m_held takes the minimum first.
void DDevicePage::takeTravelLimits()
{
    DDataManager::instance()->setMagneticAxisParams(
        m_currentLink->getReportedMaxTravel(), m_currentLink->getReportedTravelUnit(),
        m_currentLink->getReportedThirdTravelValue(), m_currentLink->getReportedMinTravel());
    m_held.setTravelLimits(m_currentLink->getReportedMinTravel(), m_currentLink->getReportedMaxTravel());
}

// Both conditions must hold: a serial text is known and the interface has received the serial
// number. The link must not be null; the wait in openTheUsingDevice tests that first, and
// showOpenedKeyboard does so through isOpeningStill.
bool DDevicePage::isSerialSettled(const DDeviceKeyboardLink *link)
{
    const MainHidInterFace *writer = link->getHidInterface();
    return !link->getCurrentSN().isEmpty() && writer && writer->isSerialNumberReceived();
}

// Repeats the test of the wait, because the step also runs when the bound has passed with no
// serial. Each refusal goes through failOpening, so the caller has only to return.
bool DDevicePage::hasUsableSerial(const hidStructInfoAll &record)
{
    if (!isSerialSettled(m_currentLink)) {
        failOpening("openTheUsingDevice  Step1 [SN == NULL]");
        return false;
    }
    const QString serial = m_currentLink->getCurrentSN();
    // Serial and model id name the keyboard's data folder; anything but a plain name is refused.
    if (!DDeviceDataFolder::isValidSerial(serial) ||
        !DDeviceDataFolder::isValidModelId(DAttachedKeyboards::modelOf(record))) {
        failOpening("openTheUsingDevice  Step1 [SN or model id not a folder name]");
        return false;
    }
    return true;
}

// Replaces the picture and drops what was known of the previous keyboard's keys. The old values
// are forgotten before the travel limits are taken, so that the limits apply to the fresh set.
// Needs a current link.
void DDevicePage::buildPicture(const hidStructInfoAll &record)
{
    DDataManager *data = DDataManager::instance();
    data->setCalibrationMode(false);
    // New keys: nothing of them is known until the keyboard tells it.
    m_held.forgetAll();
    m_changesSentThrough = nullptr;
    // Limits the keyboard tells later are taken then (onTravelLimitsTold).
    takeTravelLimits();
    m_currentLink->askTravelLimitsIfNotTold();
    m_askAgainDue = false;
    m_heldRetryMs = 0;
    m_heldRetryWait->cancel();
    showSwitchTypeKnowledge();
    ui->widget_MoveTip->hide();
    // Qt destroys children with their parent, so the two children go before the host; each takes
    // itself off the host as it is destroyed. At the first opening there is nothing to delete, and
    // deleting a null pointer does nothing.
    delete m_hidDeviceJoinFrame;
    delete m_dragShowArea;
    delete m_pictureHost;
    m_pictureHost = new QWidget(ui->hidDeviceShowFrame);
    m_pictureHost->setObjectName(QStringLiteral("widget_PictureHost"));
    // The room decides the picture's zoom, not the picture the room's size: a picture larger than the
    // window would push the rows below it out of sight.
    m_pictureHost->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    qDebug() << "openTheUsingDevice  Step2";

    m_hidDeviceJoinFrame = new hidDeviceJoinFrame(m_pictureHost);
    m_dragShowArea = new dragShowArea(m_pictureHost);
    const QColor band = DThemeColor::color(data->getThemeColorInfo().TextCheckedColor);
    m_dragShowArea->setRubberBandColor(band.red(), band.green(), band.blue());
    m_hidDeviceJoinFrame->setWindowFlags(m_hidDeviceJoinFrame->windowFlags() | Qt::WindowStaysOnTopHint);
    m_hidDeviceJoinFrame->setHidInfo(record);
    // The mode the keyboard reported before it was shown: it reports a mode again only when it changes.
    if (m_currentLink->getKeyboardMode() >= 0)
        m_hidDeviceJoinFrame->setKeyboardMode(m_currentLink->getKeyboardMode());
    auto *stack = new QStackedLayout;
    // StackAll keeps both widgets visible and gives them the same rectangle, so a position in the
    // drag area is the same position in the key picture.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_hidDeviceJoinFrame);
    stack->addWidget(m_dragShowArea);
    m_pictureHost->setLayout(stack);
    ui->horizontalLayout_17->addWidget(m_pictureHost);
    connectPictureSignals();
}

// Needed for each new picture, since the connections of the old one end when its widgets are
// deleted. Signals and slots are matched by text at run time: after a change of name or parameter
// list the code still compiles, and Qt merely logs a warning and connects nothing.
void DDevicePage::connectPictureSignals()
{
    connect(m_hidDeviceJoinFrame, SIGNAL(sigDragAreaMoveOneKey(bool)), this, SLOT(onDragAreaMoveOneKey(bool)));
    connect(m_hidDeviceJoinFrame, SIGNAL(sigTheDragAreaHaveChanged(int, int, int, int)), this,
            SLOT(onTheDragAreaHaveChanged(int, int, int, int)));
    connect(m_dragShowArea, SIGNAL(sigDragArea(int, int, int, int)), this, SLOT(onDragArea_SelectKeys(int, int, int, int)));
    connect(m_dragShowArea, SIGNAL(sigDragShowAreaMouseMovePoint(int, int)), this,
            SLOT(onDragShowAreaMouseMovePoint(int, int)));
    connect(m_dragShowArea, SIGNAL(sigDragAreaMousePressOrRelease(bool)), this,
            SLOT(onDragAreaMousePressOrRelease(bool)));
}

// Lays the flat button list out row by row. Index 0 is row 0, column 0, and index kColumns + 2 is
// row 1, column 2. Buttons beyond kCells are left out.
void DDevicePage::fillKeyMatrix()
{
    // Emptied first because the new list may be shorter than the last one; the cells past its end
    // would otherwise keep pointers to the previous picture's buttons.
    for (auto &row : m_keyMatrix)
        row.fill(nullptr);
    const QList<keyboardButCustom *> keys = DDataManager::instance()->getKeyButtonList();
    for (int i = 0; i < keys.size() && i < p::kCells; ++i)
        m_keyMatrix[static_cast<std::size_t>(i / p::kColumns)][static_cast<std::size_t>(i % p::kColumns)] = keys[i];
}

// Decides from the model, the device type and the link's answers which functions the page offers.
// It must run before the folder step, which reads the magnetic and snap tap flags set here to
// choose the files to create.
void DDevicePage::applyCapabilities(const hidStructInfoAll &record, int gamePadMode)
{
    DDataManager *data = DDataManager::instance();
    const QString model = DAttachedKeyboards::modelOf(record);
    // Either source is enough: the model table, or a status byte of 1 from the keyboard itself.
    const bool snapTap = deviceModelTable::hasSnapTap(model) || m_currentLink->getStatusByte15() == 1;
    ui->toolButton_SnapTap->setVisible(snapTap);
    data->setSupportSnapTap(snapTap);
    showLightingTab(model);

    const int deviceType = data->getHidDeviceType();
    const bool magnetic = deviceType == kMagneticDeviceType;
    ui->frame_7->setMinimumWidth(200);
    ui->toolButton_TriggerSetting->setVisible(magnetic);
    ui->toolButton_SeniorKey->setVisible(magnetic);
    // Magnetic and status-only keyboards get no power frame, and therefore no battery gauge
    // either, even if the model table calls them wireless.
    const bool showPower = !magnetic && deviceType != kStatusOnlyDeviceType;
    ui->frame_8->setVisible(showPower);
    // A keyboard without a battery reports level 0: a gauge would read "0%" for a keyboard on its cable.
    const bool battery = showPower && deviceModelTable::isWireless(model);
    for (QFrame *frame : {ui->frame_6, ui->frame_Battery})
        frame->setVisible(battery);
    data->setMagneticKeyboard(magnetic);
    data->setDefaultLayerShown(true);
    // Before the functions are offered: the hub's flag is otherwise the last keyboard's that answered.
    data->setHaveSideLight(!m_currentLink->getSideLightSupport().lightModes.isEmpty());
    customKeysPage()->showPressModeSelector(magnetic ? 0 : 999);
    customKeysPage()->applyDeviceFeatures();
    qDebug() << "openTheUsingDevice  Step5";
    showGamePadMode(gamePadMode);
}

// A negative mode hides the frame at once. Mode 0 sets its caption but ends hidden too, modes 1
// and 2 show theirs, and a larger mode shows the frame with a blank caption.
void DDevicePage::showGamePadMode(int mode)
{
    if (mode < 0) {
        ui->frame_10->hide();
        return;
    }
    ui->frame_10->show();
    // QT_TR_NOOP only marks the texts for translation; tr() looks them up when they are shown. The
    // test against 2 below keeps the index inside these three entries, so a new caption needs that
    // bound raised too.
    const char *const captions[] = {QT_TR_NOOP("GamePad Disable"), QT_TR_NOOP("GamePad Xbox360"),
                                    QT_TR_NOOP("GamePad Classical")};
    ui->label_GamePadMode->setText(mode <= 2 ? tr(captions[mode]) : QString());
    if (mode == 0)
        ui->frame_10->hide();
}

// indexX is the row and indexY the column, as in fillKeyMatrix: row 1, column 2 is noted under
// cell kColumns + 2. A position outside the matrix has no cell, so no time is noted for it.
void DDevicePage::onQueryDynamicDisplaySensitivityNum(int indexX, int indexY)
{
    // Through the link, which tells this answer from those of a read under way. The question's time tells
    // its answer from a change the user makes meanwhile.
    if (KeyBitmap::isInMatrix(indexX, indexY))
        m_shownAskedAt[static_cast<std::size_t>(indexX * p::kColumns + indexY)] = m_keyChanges.now();
    if (m_currentHidInterface && m_currentLink && !m_currentLink->askKeyForDisplay(indexX, indexY))
        qDebug() << "USB serial port [Write Sensitivity-data] Failed ... 4";
}

// ---- Data folder and profile files ----------------------------------------------------------------------

void DDevicePage::initDeviceProfileXml(const hidStructInfoAll &record)
{
    // Everything below works on this one link, although an opening without a link has already been
    // stopped by openDataFolder.
    DDeviceKeyboardLink *link = m_currentLink;
    if (!link)
        return;
    m_currentSN = link->getCurrentSN();
    // The gauge follows this keyboard's status from now on; an unchanged one is not sent again by itself.
    link->repeatLastStatus();
    qDebug() << "openTheUsingDevice  Step6, SN:" << m_currentSN;
    m_currentDevice = record;
    m_currentLayer = 0;
    // Another kind of device keeps the serial, record and layer set above, but gets no data folder
    // and no profile files.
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
    // The layer files lie in a folder chosen by the gamepad mode, while the snap tap and trigger
    // files lie in the serial folder itself and are shared by the modes.
    m_deviceFolder = DDeviceDataFolder::layerFolder(serialFolder, data->getGamePadMode());
    DDeviceDataFolder::ensure(m_deviceFolder);
    // createLayerFiles casts 0, 1 and, for a magnetic keyboard, 2 to DLayerFiles::Layer, so the
    // order of the enumerators decides which files are made.
    const int layerFiles = data->isMagneticKeyboard() ? 3 : 2;
    qDebug() << "openTheUsingDevice  Step6, profileNum:" << layerFiles;
    createLayerFiles(layerFiles);

    qDebug() << "openTheUsingDevice  Step6, SnapTap";
    // The file is created only when it does not exist, so stored settings survive a new opening.
    // The path is handed over in both cases.
    if (data->isMagneticKeyboard() && data->isSupportSnapTap()) {
        const QByteArray snapTap = QFile::encodeName(serialFolder + QStringLiteral("/SnapTapConfig.xml"));
        if (!tovrel::storeFileExists(snapTap.constData()))
            CTovrelXML_SnapTap_CreateXMLFile(snapTap.constData());
        data->setSnapTapXmlPath(snapTap.constData());
    }
    qDebug() << "openTheUsingDevice  Step6, XML Init End...";
    // createLayerFiles leaves the path of the last file it seeded in this member, so the default
    // layer's path is set again here before the profile is loaded from it.
    m_xmlProfilePath = QFile::encodeName(m_deviceFolder + QStringLiteral("/appProfile_Default.xml"));
    // From here on the profile acts and the edits act on this keyboard's files.
    m_profilesOfOpening = m_openingGeneration;
    holdEditsUntilProfilesShown();
    qDebug() << "openTheUsingDevice  Step6, Update data Start...";
    loadCurrentProfileData();
    qDebug() << "openTheUsingDevice  Step6, Update data End...";
    // Comes after the loading because a new trigger store is made with the profile in use, which
    // loadCurrentProfileData has just read from the file.
    if (data->isMagneticKeyboard()) {
        createTriggerStore(serialFolder + QStringLiteral("/MagneticAxisTriggerData.xml"));
        keepHeldChangesIn(serialFolder);
    }
    saveKeyboardLightsOnce();
    if (data->getHidDeviceType() == 3)
        link->checkSleepTime();
    tellUnreadableStores(serialFolder, layerFiles);
    qDebug() << "openTheUsingDevice  Step6D  005";
}

// Uses the same conditions as initDeviceProfileXml, so that it lists just the files this keyboard
// works with. A store added there needs its entry here as well.
void DDevicePage::tellUnreadableStores(const QString &serialFolder, int layerFiles)
{
    QStringList stores;
    for (int i = 0; i < layerFiles; ++i)
        stores << DLayerFiles::path(m_deviceFolder, DLayerFiles::Layer(i));
    DDataManager *data = DDataManager::instance();
    if (data->isMagneticKeyboard())
        stores << serialFolder + QStringLiteral("/MagneticAxisTriggerData.xml");
    if (data->isMagneticKeyboard() && data->isSupportSnapTap())
        stores << serialFolder + QStringLiteral("/SnapTapConfig.xml");
    tellUnreadableFiles(stores);
}

void DDevicePage::createLayerFiles(int layerFiles)
{
    DDataManager *data = DDataManager::instance();
    for (int i = 0; i < layerFiles; ++i) {
        const auto layer = DLayerFiles::Layer(i);
        const QByteArray encoded = QFile::encodeName(DLayerFiles::path(m_deviceFolder, layer));
        // Told to the data manager whether or not the file has to be seeded, since an existing
        // file is read through this path too.
        if (layer == DLayerFiles::Magnetic)
            data->setMagneticXmlProfilePath(encoded.constData());
        if (DLayerFiles::seed(m_deviceFolder, layer, m_currentDevice.layoutNumber,
                              DAttachedKeyboards::modelOf(m_currentDevice), data->isLightSynchronize())) {
            // When seed returns true, profile 1 becomes the one in use. This holds until
            // loadCurrentProfileData takes the index from the default file.
            m_profileInUse->setProfile(1);
            m_xmlProfilePath = encoded;
        }
    }
}

// Gives a link that is not the current one a file and profile for what its keyboard tells. It
// seeds only the default layer and leaves the page's own folder, path and profile as they are. The
// link comes from sender(), so a direct call, not made through a signal, returns at once.
void DDevicePage::onProfileWanted()
{
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    // A keyboard being opened gets its profile from the opening.
    if (!link || link == m_currentLink)
        return;
    // A reverse search from link to path. A link that is not in the map gives an empty path and
    // ends the slot.
    const QString path = KeyboardLinkListMap.key(link);
    if (path.isEmpty() || !m_onlineDeviceMap.contains(path))
        return;
    const hidStructInfoAll record = m_onlineDeviceMap.value(path);
    if (qstrcmp(record.deviceKind, "keyboard") != 0)
        return;
    DDataManager *data = DDataManager::instance();
    const QString model = DAttachedKeyboards::modelOf(record);
    const QString serialFolder =
        DDeviceDataFolder::serialFolder(data->getUserConfigPath(), model, link->getCurrentSN());
    // The mode comes from this keyboard's own record, because the data manager holds the mode of
    // the keyboard last opened.
    const QString folder = DDeviceDataFolder::layerFolder(serialFolder, gamePadModeOf(record));
    if (serialFolder.isEmpty() || !DDeviceDataFolder::ensure(folder)) {
        qWarning() << "Keyboard" << model
                   << "not shown: no data folder for what it told; it is kept until it is opened";
        return;
    }
    {
        // The batch covers the seeding alone and ends with the braces, before the profile index is
        // read from the file.
        const tovrel::StoreFlushBatch newFiles;
        DLayerFiles::seed(folder, DLayerFiles::Default, record.layoutNumber, model,
                          data->isLightSynchronize());
    }
    const QString file = DLayerFiles::path(folder, DLayerFiles::Default);
    const int profile = CTovrelXML_GetCreateXMLFileProfileIndex(QFile::encodeName(file).constData());
    if (profile < 1) {
        qWarning() << "Keyboard" << model << "not shown: its profile file" << file << "names no profile";
        return;
    }
    qDebug() << "Keyboard" << model << "not shown: what it tells goes to profile" << profile << "of" << file;
    link->setProfileIndex(profile);
    link->setProfileXmlPath(file);
}

// Tells three cases apart. A store with a read error is left untouched, a missing one or one
// without a readable profile is made with defaults, and a readable one is kept. Without the first
// case, a file that is just unreachable for a moment would be overwritten with defaults.
void DDevicePage::createTriggerStore(const QString &path)
{
    DDataManager *data = DDataManager::instance();
    DTriggerStore store(path);
    const QByteArray encoded = QFile::encodeName(path);
    const bool exists = tovrel::storeFileExists(encoded.constData());
    const int unreadable = exists ? CTovrelXML_GetReadError(encoded.constData()) : 0;
    if (unreadable != 0) {
        qWarning().noquote()
            << "trigger store" << path << "cannot be read:" << tovrel::sdk::DataFile::reasonOf(unreadable)
            << "- it is left as it is, and no trigger values are read from it or saved in it";
    } else if (!exists || !store.isReadable()) {
        if (exists)
            qWarning() << "trigger store" << path << "holds no readable profile: it is made again";
        const QList<axisTriggerKeyData> defaults =
            DTriggerStore::defaultRecords(data->getKeyButtonList(), data->getMaxTravel());
        std::vector<profileNodeItem> profiles;
        const QByteArray defaultFile = QFile::encodeName(m_deviceFolder + QStringLiteral("/appProfile_Default.xml"));
        // The profiles are taken from the default layer's file, so that the new store covers the
        // same ones.
        CTovrelXML_SelectProFileAllNodes(defaultFile.constData(), &profiles);
        // A set, so an index found twice counts once: "1", "3", "3" gives 1 and 3. Text that is
        // not a number becomes 0.
        QSet<int> indexes;
        for (const profileNodeItem &profile : profiles)
            indexes.insert(QByteArray::fromStdString(profile.index).toInt());
        store.create(indexes, m_profileInUse->profile(), defaults);
    }
    data->setAxisTriggerXmlPath(QFile::encodeName(path).constData());
}

// The mark is kept on the link, so opening the same keyboard again over the same link does not
// save its lights a second time. Number 0 stands for the key light and 1 for the side light, which
// is saved only if the keyboard lists modes for it.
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
    DProfileLightDefaults(m_xmlProfilePath, m_currentDevice.layoutNumber, DAttachedKeyboards::modelOf(m_currentDevice))
        .addMissingKeyEffectRecord(m_profileInUse->profile());
    qDebug() << "openTheUsingDevice  Step6D  004";
}

// The helper is built for this one call, so it works on the file m_xmlProfilePath names at that
// moment. addDefaultCustomLightSchemes does the same.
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

// Shows the profile stored in the file m_xmlProfilePath names, so that path must be set before the
// call. The file itself says which profile is in use; its index then goes, with the path, to the
// link, the data manager and the pages, which must agree or edits would land in different
// profiles.
void DDevicePage::loadCurrentProfileData()
{
    DDataManager *data = DDataManager::instance();
    data->clearKeyButtonClicked();
    resetTabButtons();
    ui->toolButton_CustomKey->setSelected(true);
    onCurIndexChangedMainPage(0);
    if (m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->clearColorView();
    // The layer is used for this log text only; what is loaded below comes from m_xmlProfilePath.
    qDebug() << "openTheUsingDevice  Step6A  001, m_xmlProfilePath:"
             << m_deviceFolder + (m_currentLayer == 0 ? "/appProfile_Default.xml" : "/appProfile_FN.xml");
    m_profileInUse->setProfile(CTovrelXML_GetCreateXMLFileProfileIndex(m_xmlProfilePath.constData()));
    if (m_currentLink) {
        m_currentLink->setProfileIndex(m_profileInUse->profile());
        m_currentLink->setProfileXmlPath(QFile::decodeName(m_xmlProfilePath));
    }
    qDebug() << "openTheUsingDevice  Step6A  002";
    data->setProfileIndex(m_profileInUse->profile());
    data->setXmlProfilePath(m_xmlProfilePath.constData());
    qDebug() << "openTheUsingDevice  Step6A  003";
    const QByteArray profile = QByteArray::number(m_profileInUse->profile());
    m_keyboardLightMode = CTovrelXML_SelectProFileMouseLightTypeUsingIndex(m_xmlProfilePath.constData(), profile.constData(), 0);
    m_sideLightMode = CTovrelXML_SelectProFileMouseLightTypeUsingIndex(m_xmlProfilePath.constData(), profile.constData(), 1);
    qDebug() << "openTheUsingDevice  Step6A  004";
    qDebug() << "openTheUsingDevice  Step6A  005";
    customKeysPage()->setProfileXmlPath(m_xmlProfilePath.constData());
    customKeysPage()->setProfileIndex(m_profileInUse->profile());
    qDebug() << "openTheUsingDevice  Step6A  006";
    handProfileToLightsConfigPage();
    performancePage()->setProfileXmlPath(m_xmlProfilePath.constData());
    performancePage()->setProfileIndex(m_profileInUse->profile());
    qDebug() << "openTheUsingDevice  Step6A  009";
    m_lightDealMain->setHidInterface(m_currentHidInterface);
    qDebug() << "openTheUsingDevice  Step6A  010";
    // Must come before the magnetic marks below, because it takes the marks off the keys before it
    // sets its own.
    loadProfileList();
    qDebug() << "openTheUsingDevice  Step6A  011";
    // The magnetic file is read for profile "1", whichever profile is in use, and only on the
    // default layer. A key assigned in both files ends in the custom key colour, because this
    // marking runs last.
    if (data->isMagneticKeyboard() && m_currentLayer == 0) {
        char magnetic[DDataManager::pathBufferSize] = {};
        data->getMagneticXmlProfilePath(magnetic);
        qDebug() << "openTheUsingDevice  Step6C  001";
        const QList<int> codes = assignedKeyCodes(QByteArray(magnetic), QByteArrayLiteral("1"));
        qDebug() << "openTheUsingDevice  Step6C  002";
        markKeys(codes, data->getCustomKeyColor());
        qDebug() << "openTheUsingDevice  Step6C  003";
    }
    // Every change of the profile in use passes here.
    stopWorkOfAnotherProfile();
}

// Fills the profile box from the file and marks the keys assigned in the profile in use. Needs
// m_profileInUse to be set already, as its index picks both the shown name and the marks.
void DDevicePage::loadProfileList()
{
    std::vector<profileNodeItem> profiles;
    CTovrelXML_SelectProFileAllNodes(m_xmlProfilePath.constData(), &profiles);
    qDebug() << "openTheUsingDevice  Step6B  001, m_currentProfileIndex:" << m_profileInUse->profile()
             << "  ArraySize:" << profiles.size();
    QComboBox *combo = ui->comboBox_profileList;
    // Clearing and filling the box changes its current index, which would otherwise be signalled
    // as if the user had chosen another profile.
    combo->blockSignals(true);
    combo->clear();
    qDebug() << "openTheUsingDevice  Step6B  001 A";
    QMap<int, QString> names;
    for (const profileNodeItem &profile : profiles) {
        const QString name = QString::fromStdString(profile.name);
        const int index = QByteArray::fromStdString(profile.index).toInt();
        combo->addItem(name, index);
        names.insert(index, name);
    }
    qDebug() << "openTheUsingDevice  Step6B  001 B, tempList.Len:" << names.size();
    const QString selectedName = names.value(m_profileInUse->profile());
    qDebug() << "openTheUsingDevice  Step6B  001 C, strSelectName:" << selectedName;
    // A current index that names no profile keeps the first one shown rather than a blank box.
    if (!selectedName.isEmpty())
        combo->setCurrentText(selectedName);
    combo->blockSignals(false);
    qDebug() << "openTheUsingDevice  Step6B  002";
    const QColor mark = DThemeColor::color(DDataManager::instance()->getThemeColorInfo().TextCheckedColor);
    qDebug() << "openTheUsingDevice  Step6B  002A";
    const QList<int> codes = assignedKeyCodes(m_xmlProfilePath, QByteArray::number(m_profileInUse->profile()));
    qDebug() << "openTheUsingDevice  Step6B  003";
    // Marks are taken off the whole picture first, since markKeys only adds them; keys assigned
    // only in the profile shown before would otherwise stay marked.
    for (keyboardButCustom *key : DDataManager::instance()->getDecKeyButtonMap()) {
        if (!key)
            continue;
        key->setCustomMarkFillColor(mark);
        key->setCustomMarkBorderColor(mark);
        key->setCustomMark(false);
    }
    qDebug() << "openTheUsingDevice  Step6B  004";
    markKeys(codes, mark);
    qDebug() << "openTheUsingDevice  Step6B  005";
}

// The store gives the codes as text; they are returned as numbers in the same order, with
// duplicates kept. Text that is not a number becomes 0.
QList<int> DDevicePage::assignedKeyCodes(const QByteArray &profilePath, const QByteArray &profile)
{
    std::list<std::string> codes;
    CTovrelXML_ProFileKeyInfoSelectAll(profilePath.constData(), profile.constData(), &codes);
    QList<int> keyCodes;
    for (const std::string &code : codes)
        keyCodes.append(QByteArray::fromStdString(code).toInt());
    return keyCodes;
}

// Adds marks and removes none, so callers that need a fresh picture clear the old marks first. A
// code that occurs twice just sets the same mark again.
void DDevicePage::markKeys(const QList<int> &keyCodes, const QColor &color)
{
    const QMap<int, keyboardButCustom *> keys = DDataManager::instance()->getDecKeyButtonMap();
    for (int code : keyCodes) {
        keyboardButCustom *key = keys.value(code);
        // The store can hold codes this picture has no button for (another layout of the model).
        if (!key)
            continue;
        key->setCustomMarkFillColor(color);
        key->setCustomMarkBorderColor(color);
        key->setCustomMark(true);
    }
}
