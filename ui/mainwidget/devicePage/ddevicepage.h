#pragma once

#include "app/themecolorinfo.h"
#include "device/hidstructinfoall.h"
#include "device/keybitmap.h"
#include "device/toldvalue.h"
#include "ui/mainwidget/devicePage/dheldkeychanges.h"
#include "ui/mainwidget/devicePage/dkeychangeclock.h"
#include "ui/mainwidget/devicePage/dprofileinuse.h"
#include "ui/mainwidget/devicePage/dtriggerreadback.h"
#include "tovrelprotocol.h"
#include "tovrelrecords.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class ArrowWidget;
class DBoundedWait;
class DUnstoredAnswers;
class DEditHold;
class DReopenSchedule;
class CbNotice;
class DCustomKeysPage;
class DLightsConfigPage;
class DDeviceKeyboardLink;
class DDeviceListItem;
class DDownloadRun;
class DMusicRhythm;
class QAbstractButton;
class QMessageBox;
class DPerformancePage;
class DDevicePageForm;
class DPictureZoomFit;
class DTriggerSettingPage;
class MainHidInterFace;
class QButtonGroup;
class QThread;
class QTimer;
class dragShowArea;
class hidDeviceJoinFrame;
class keyboardButCustom;
class lightDealMain;
struct axisTriggerKeyData;
struct downloadTarget;
namespace tovrel {
class StoreFlushRun;
}

// The page of the keyboard in use: the device list of attached keyboards and supported models, one
// keyboard link per attached keyboard, the picture of the keyboard in use with its status row, and its
// data folder and profile files. Hot-plug notices come from the main window; status reports come from
// the links. Every wait for a keyboard is bounded and returns to the event loop (DBoundedWait): the next
// step runs when the answer comes or the bound passes, so the end of the program never runs inside a wait.
class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    // Change codes of updateHidDeviceList().
    enum ChangeType { DeviceArrived = 11, DeviceRemoved = 12 };

    // The hot-plug monitors have taken their first listing before the page exists: the list is built on
    // the event loop's first turn.
    static constexpr int FirstLoadDelayMs = 0;
    static constexpr int FirmwareCheckDelayMs = 1000;
    static constexpr int LinkAnswerWaitMs = 1300;
    static constexpr int SwitchWaitMs = 300;
    static constexpr int FolderWaitMs = 1500;
    static constexpr int ResetPauseMs = 250;
    static constexpr int SwitchTypeWaitMs = 2000;
    // The wait for a table: the switch types take two exchanges, each as slow as the keyboard's answers.
    static int tableWaitMs(const DDeviceKeyboardLink *link);
    // The first and the longest pause before a keyboard that left changes unanswered is asked for them again.
    static constexpr int HeldRetryFirstMs = 2000;
    static constexpr int HeldRetryLastMs = 16000;
    // A keyboard answers its serial query at once; a new one first takes the serial the program writes.
    static constexpr int SerialWaitMs = 5000;

    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    void applyTheme();
    void retranslate();

    // Re-reads the attached keyboards and adds or removes one. A call made while an earlier one (or the
    // first listing) still runs returns at once; isUpdatingHidDeviceList() tells callers to come back later.
    void updateHidDeviceList(int changeType, QString hidPath);
    bool isUpdatingHidDeviceList() const;
    // True from a keyboard chosen (or the first one listed) until it is open, or its opening is given up.
    bool isOpeningKeyboard() const { return m_isOpeningDevice; }

    void stopLightEngineOnClose();
    lightDealMain *lightEngine() const;
    // The four tabs' pages, each built on first use: the first screen shows none of them, and building them
    // all with the device page took much of the program's start. A page built late takes the theme in use.
    DCustomKeysPage *customKeysPage();
    DLightsConfigPage *lightsConfigPage();
    DTriggerSettingPage *triggerSettingPage();
    DPerformancePage *performancePage();
    void setDeviceListVisible(bool visible);
    // Downloads the onboard configuration of the keyboard in use on a worker thread (asked for while a
    // keyboard is being opened: of that keyboard, once it is open); signalFrom 0 is the key-assignment page,
    // 1 the main window's PRCS save.
    void startDownloadThread(int signalFrom);
    // The program ends: a running download is cut off its keyboard (logged; the keyboard keeps what
    // reached it, the profile store keeps the user's changes, which the download only copies to the
    // keyboard) and the requests waiting for a download are dropped.
    void cutDownloadOnClose();
    // Waits up to timeoutMs for the page's worker thread (the download); true when none is left running.
    bool waitForWorkersOnClose(int timeoutMs);
    // Ends the colour stream, then closes every keyboard link; each link's I/O thread has finished when this
    // returns. Reports already queued (the stream's end among them) get up to CloseFlushMs, for all the
    // keyboards together, to go out first; a keyboard that has not taken them by then hangs, and what it
    // did not take is dropped.
    void closeAllLinks();
    static constexpr int CloseFlushMs = 500;

    // Rows of the attached keyboards, in list order (offline model rows left out).
    QList<DDeviceListItem *> deviceListItems() const;
    // Every row of the device list, in list order.
    QList<DDeviceListItem *> allDeviceListItems() const;
    QString currentHidPath() const;

    QMap<QString, hidStructInfoAll> getAttachedHidInfoMap() const;
    QMap<QString, DDeviceKeyboardLink *> getKeyboardLinkMap() const;
    QString currentDeviceFolder() const { return m_deviceFolder; }

    // The keyboard at `hidPath` is about to leave at the program's request (its firmware upgrade): when it
    // is the one shown, it is shown again once it is back, unless the user picks a keyboard meanwhile.
    void expectReturnOf(const QString &hidPath);

    QPoint noticePoint() const;
    // The text of the page's last toast, empty before the first one.
    QString lastNoticeText() const { return m_lastNoticeText; }

    // Sends the keyboard what an opening stores into the profile in use from it: the profile's lights and its
    // trigger values. Every change of the profile in use ends here, whichever way it was asked for.
    void sendProfileInUse();
    // The lights part of it: the profile's key effect and side lights, on the Default layer.
    void sendProfileLights();
    // Resends the stored trigger values of the profile in use, one report per key, with the changes the user
    // made under it on top. When the profile before was another, the keys whose values the keyboard never
    // told under it lose them now: told to the user, and a key that profile stored nothing of has no values of
    // its own under it from now on; a key this profile stores nothing of shows none.
    void AxisTriggerDataUpdate();
    // Stores the per-key colours of the picture as the custom light scheme `schemeIndex`; false when the store
    // could not keep them (the scheme may then hold part of them).
    bool saveCustomLightColours(int schemeIndex);
    // The keys show the colours the scheme holds (black where it holds none).
    void showStoredCustomLightColours(const QString &schemeIndex);

    // A calibration run ends by itself when the keyboard's final status does not arrive this long after
    // it was started or asked to stop.
    // The program ends: what the keyboard told that the store still refuses is tried once more. Returns what
    // the user is told of what is still refused and lost with the program, empty when the store took it all.
    QString storeToldBeforeEnd();

    static constexpr int CalibrationAnswerMs = 4000;
    static constexpr int SleepTimeAckMs = 1400;

signals:
    void sigShowMacroPage();
    void sigShowSeniorKeysPage();
    void sigShowSnapTapPage();
    void sigReturnHidLikeName(QString productName, QString likeName);
    void sigHaveCheckUpgradeFirmwareNUC();
    void sigIntoOrRemoveHidOver();
    void sigRemoveCurrentOpenHid();
    void sigTheKeyboardDownloadingStatusBack_PRCS(int statusNum);
    void sigTheKeyboardDownloadingStatusBack_CustomKeysPage(int statusNum);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    // The connection of the keyboard at `hidPath` can no longer be read: the list is to be updated as for a
    // removal, which closes it and opens the keyboard again when it is back.
    void sigKeyboardConnectionLost(const QString &hidPath);

public slots:
    void onLoadDeviceList();
    void onLoadDeviceListOver();
    void onHidItemMouseClicked(hidStructInfoAll hidStuInfo);
    void onUpdateDeviceListShow();
    void onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid,
                                            QString strCurrentSN);
    void onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void onSleepTimeSetSuccessful();
    void onQN9080Recv0x0bCmd(int recvNum);
    void onTheKeyboardModeChanged(int mode);
    void onTimerChangingBatteryNum();
    void onQueryMagneticAxisOneKeyDataBack();
    void onQueryDynamicDisplaySensitivityNum(int indexX, int indexY);
    // The keyboard told the values of a key asked for display.
    void onShownKeyAnswered(int row, int column, int mode, int press, int release, int quickPress, int quickRelease);
    void onCurIndexChangedMainPage(int selIndex);
    void onEveryPageBackTip(QString strTip);
    // Tells the user of the files of the data folder refused since the last time (DDataManager).
    void tellRefusedDataFiles();
    // The same, with each of `stores` that cannot be read, whether told before or not (DRefusedFiles).
    void tellUnreadableFiles(const QStringList &stores);
    void onScrollSheetSet();
    void onLickActivited(QString str);
    void on_toolButton_MacroDialog_clicked();
    void on_toolButton_SeniorKey_clicked();
    void on_toolButton_SnapTap_clicked();
    void on_pushButton_MoreBig_clicked();
    void on_pushButton_MoreSmall_clicked();
    void onAutoIntoCustomKeysPage();
    void onTheKeyboardIntoDownloading_DCustomKeysPage();
    void onTheKeyboardDownloadingStatusBack_CustomKeysPage(int statusNum);
    void onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    // Profiles and layers.
    void onCustomEventChangProfile(int changeProfileIndex);
    void onDefaultLayerAndFnLayerSwitch(int pageIndex);
    void onResetoreCurrentProfile();
    void onMagnetsKeyboardDefaultSensitivity();
    void onInteractLightsPointXY(int indexX, int indexY);

private slots:
    void on_pushButton_ProfileOperate_clicked();
    void onCloseMenuWidow();
    void onProfileCreate();
    void onProfileDelete();
    void onProfileExport();
    void onProfileImport();
    void onProfileModifyName();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    // A profile picked in the box: in its list, with the arrow keys or the wheel; also the one it shows already.
    // Only this tells the user's pick: the box's own index changes also when the page puts it back.
    void on_comboBox_profileList_activated(int index);
    void on_pushButton_Reset_clicked();
    // The rubber-band overlay and the picture report here; keys are picked only on the trigger page and
    // on the lighting page in its per-key mode.
    void onDragArea_SelectKeys(int startX, int startY, int endX, int endY);
    void onDragShowAreaMouseMovePoint(int moveX, int moveY);
    void onDragAreaMousePressOrRelease(bool isMousePress);
    void onDragAreaMoveOneKey(bool isSelectedOneKey);
    void onTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY);
    // Trigger values.
    void onTriggerSettingPage_CurrFunction(int currFunctionIndex);
    void onMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R, int strengthNum_QuickTrigger_L,
                                  int strengthNum_QuickTrigger_R);
    void onKeyAntiShakeCurrentNum(int KeyAntiShakeNum);
    void onKeyRateOfReturnCurrentNum(int rateOfReturnNumDel);
    void onIntensityTrackingListenStatus(bool isOpenTracking);
    // Calibration.
    void onCalibrationMode(int selMode);
    void onKeyCalibrationStartRuning();
    void onTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY);
    void onTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus);
    void onAllKeysCalibrationMode(int type, int selMode);
    void onMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus);
    void onCalibrationAnswerMissing();
    // The keyboard in use stopped answering (calibration and the colour stream stop) or answers again.
    void onDeviceSilent();
    void onDeviceAnswering();
    void onKeyQuestionsAnsweredAgain();
    // After a key question went unanswered the keyboard sent something: the first key the page needs (one
    // with a change held first) and the tables it does not know are asked.
    void onKeyQuestionsMayBeAnswered();
    // The keyboard in use told its travel limits, perhaps after the picture was built without them.
    void onTravelLimitsTold();
    // A keyboard not shown told something its profile keeps before it was ever opened: its data folder
    // and Default layer file are made as opening it would make them, and its link gets that profile.
    void onProfileWanted();
    // The store refused what a keyboard told of itself: kept and stored again once it takes it (DUnstoredAnswers);
    // the user is told as of a setting not saved.
    void onToldValueRefused(const ToldValue &value, int error);
    // Switch types and dead zones.
    void onMagneticSwitchKeysAxialType(int theAxialType, int theTravelNum);
    void onDeadZoneNumHaveChanged_TopOrBottom(int beadZoneNumTop, int beadZoneNumBottom);
    // Lighting.
    void onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfoDataStu);
    void onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfoDataStu);
    void onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfoDataStu);
    void onLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData colorInfoDataStu);
    void onCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName);
    void onLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    // Performance, SnapTap and macros.
    void onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
    void onSetCurrentGamePadModeIndex(int gamePadIndex);
    void onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4);
    void onQuerySnaptapBindingKeyStatus();
    void onSetSnaptapBindingKeyStatus(int statusNum);

private:
    // True when a keyboard link other than the one in use sent the signal being handled.
    bool isFromAnotherKeyboard() const;
    bool isKeySelectionMode() const;
    // The selection as the trigger page's tab `tab` shows it: mixed switch types on the travel tab, the one
    // selected key's dead zones on the dead-zone tab.
    void showSelectionOnTriggerTab(int tab);
    // The trigger page's tab shows what the page knows of the key's values, or that it knows none; only for
    // the key shown (the one clicked last, while it is selected).
    void showKeyOnTriggerTab(keyboardButCustom *key);
    void showShownKeyAgain();
    static axisTriggerKeyData triggerRecordOf(const keyboardButCustom *key);
    void showMixedSwitchTypes();
    // The band as left, top, right, bottom; empty (all zero) when it has no width or no height.
    static QRect orderedDragRect(int startX, int startY, int endX, int endY);
    void connectPictureSignals();
    void connectRelays();
    // Queues one report on the keyboard in use and returns its ticket (MainHidInterFace::writeCommand); 0
    // (after logging `failureLine`) when it cannot.
    quint64 queueReport(const unsigned char *report, const char *failureLine);
    KeyBitmap selectedKeysBitmap() const;
    keyboardButCustom *keyAt(int row, int column) const;
    // Right after a profile change the store could not save: tells why and shows the stored profile.
    void reportProfileStoreFailure(const QString &what);
    // Writes a batch held that failed as it ended (`error` as StoreFlushBatch::end gives it; 0 is none): told
    // as a failed save, and the page shows what the store holds.
    void reportHeldWriteFailure(const QString &what, int error);
    // Stores the keyboard's answers the store refused before (DUnstoredAnswers).
    void storeUnstoredAnswers();
    // What the user calls a kind of value the keyboard tells ("sleep times").
    static QString toldKindName(ToldValue::Kind kind);
    // Ends the opening's batch of store writes; a batch the store refused keeps the keyboard's answers in it.
    void endOpeningRun();
    static void showTriggerRecord(keyboardButCustom *key, const axisTriggerKeyData &record);
    // The keys show the trigger values they hold in the profile: what the keyboard told that the store has
    // not taken yet (it refused it), otherwise what the store holds.
    void showHeldTriggers(const QByteArray &store, int profile, const QList<keyboardButCustom *> &keys);
    void showKeyView(bool colorView, bool selectable);
    void showDragView();
    // The calibration view on (keys clickable and coloured or not) or off; forgets the chosen key.
    void showCalibrationView(bool on, bool keysUsable);
    // The selected keys; none (after telling the user) when nothing is selected or no keyboard is open.
    QList<keyboardButCustom *> selectedKeysOrTell();
    void endCalibrationRun();
    // Ends a calibration no answer will finish any more, telling the user why.
    void abandonCalibration(const QString &notice);
    void markCalibratedKeys();
    void sendSwitchTypes();
    void sendDeadZones();
    void setupCustomLightSelection(bool enabled);
    void setupCompanyLink();
    void createCustomKeysPage();
    void createLightsConfigPage();
    void handProfileToLightsConfigPage();
    void loadProfileLights();
    void createTriggerSettingPage();
    // Every page switch leaves the trigger page's calibration mode; the trigger page itself reloads the
    // keyboard's limits when it is shown.
    void enterTriggerSettingPage(int selIndex);
    void createPerformancePage();
    void themeNoticeAndTip(const themeColorInfo &c);
    void themeLeftPanel(const themeColorInfo &c);
    void themeRightPanel(const themeColorInfo &c);
    void themeFonts();
    void themePictureAndTabs(const themeColorInfo &c);
    // The keys of a picture are made with every opening: each gets the theme's colours when it is made and
    // again with every theme change.
    void themeKeys(const themeColorInfo &c);
    // Without a model in use the tab follows the edition alone.
    void showLightingTab(const QString &modelInUse);
    void composeCompanyLink(const QString &color);
    void resetTabButtons();
    // Marks the tab of the page the page stack shows, so that one tab always tells where the user is.
    void markShownTab();
    void clearDeviceList();
    DDeviceListItem *createListItem(const hidStructInfoAll &record);
    // Creates and opens the keyboard's link; `then` runs once its first answers are in or their bound
    // passed (true), or at once (false) when its connection could not be opened.
    void connectKeyboardLinkSignals(const hidStructInfoAll &record, const std::function<void(bool opened)> &then);
    DDeviceKeyboardLink *openKeyboardLink(const hidStructInfoAll &record);
    // A keyboard whose link could not open its connection is dropped as one that left and looked for again;
    // true when it was dropped.
    bool dropIfUnopened(const QString &path);
    bool firstWiredRowSettled(const QList<hidStructInfoAll> &rows, const hidStructInfoAll **answered) const;
    // The end of the first listing, once the links answered or their bound passed.
    void openFirstListedKeyboard(const QList<hidStructInfoAll> &rows, bool wiredAttached);
    // Makes the keyboard the one in use, step by step as it answers; `overLog` is logged when it is over.
    void openTheUsingDevice(hidStructInfoAll record, const char *overLog);
    bool takeCurrentLink(const hidStructInfoAll &record);
    static bool isSerialSettled(const DDeviceKeyboardLink *link);
    // The keyboard in use told a serial that can name its data folder; otherwise the opening fails.
    bool hasUsableSerial(const hidStructInfoAll &record);
    // The opening once the keyboard told its serial: its picture, capabilities and data folder.
    void showOpenedKeyboard(const hidStructInfoAll &record, int opening, int gamePadMode);
    void failOpening(const char *logLine);
    // True while the opening numbered `opening` is the one under way and its keyboard is in use (an
    // opening whose keyboard went out of use is ended here).
    bool isOpeningStill(int opening);
    void openDataFolder(const hidStructInfoAll &record, int opening);
    void finishOpening(int opening);
    // `opened`: the opening under way opened its keyboard; otherwise it is given up.
    void endOpening(bool opened = false);
    // Ends an opening under way where it stands, its keyboard no longer in use (another chosen, or gone).
    void dropOpeningUnderWay(const char *why);
    void buildPicture(const hidStructInfoAll &record);
    // The travel limits the keyboard in use told, for the hub and the held changes.
    void takeTravelLimits();
    void fillKeyMatrix();
    void applyCapabilities(const hidStructInfoAll &record, int gamePadMode);
    void showGamePadMode(int mode);
    void readMagneticKeys(int opening, const std::function<void()> &then);
    // Every key of the picture that has a code, as a trigger read asks for it.
    QList<DTriggerReadBack::Key> triggerKeysOfPicture() const;
    // The Default file's profile in use, whose trigger values the keyboard holds; -1 with no data folder.
    int triggerProfileInUse() const;
    // Asks the keyboard in use for the trigger values of `keys`, shows them and keeps them under the trigger
    // store's profile `storeProfile` (held for `run` when given); `then` gets false when nothing was kept:
    // the read was dropped, or the keyboard or the profile in use changed meanwhile.
    // `afterDefaults`: the keyboard has just taken its default values, so a key it does not answer for keeps
    // no stored value.
    void readBackTriggerValues(int storeProfile, const QList<DTriggerReadBack::Key> &keys, tovrel::StoreFlushRun *run,
                               const std::function<void(bool stored)> &then, bool afterDefaults = false);
    bool keepTriggerAnswers(DDeviceKeyboardLink *link, int storeProfile, const DTriggerReadBack::Result &result,
                            tovrel::StoreFlushRun *run, bool afterDefaults);
    // The keys whose values the keyboard did not tell are asked again; while an opening, a reset or a read is
    // under way, once it is over.
    void askUnknownKeysAgain();
    static QList<DTriggerReadBack::Key> triggerKeysOf(const QList<keyboardButCustom *> &keys);
    // Another profile is in use: a reset of the one before and a read of the keyboard's values for it end
    // now.
    void stopWorkOfAnotherProfile();
    void dropTriggerReadOfAnotherProfile();
    void readSwitchTypesAndDeadZones(int opening);
    // The keys show what the keyboard answered to a question asked at `askedAt`, but for the keys the user
    // changed since.
    // `complete`: the keyboard told the whole table.
    void showSwitchTypes(const QList<int> &types, const QList<int> &knownTypes, quint64 askedAt, bool complete);
    void showDeadZones(const QList<QPair<int, int>> &zones, quint64 askedAt, bool complete);
    void initDeviceProfileXml(const hidStructInfoAll &record);
    void createLayerFiles(int layerFiles);
    void createTriggerStore(const QString &path);
    // Tells the user of the keyboard's store files that cannot be read, each time it is opened.
    void tellUnreadableStores(const QString &serialFolder, int layerFiles);
    void saveKeyboardLightsOnce();
    void loadCurrentProfileData();
    void prepareLightEngine(const hidStructInfoAll &record);
    void pushKeyMatrixToLightEngine();
    void stopLightEngine();
    void releaseLightEngineKeyboard();
    void loadProfileList();
    static QList<int> assignedKeyCodes(const QByteArray &profilePath, const QByteArray &profile);
    static void markKeys(const QList<int> &keyCodes, const QColor &color);
    void addDefaultLightInfo(int profileIndex);
    void addDefaultCustomLightSchemes(int profileIndex);
    void markRows(DDeviceListItem *selected);
    // The second half of a row click, after the pause between two keyboards.
    void switchToKeyboard(const hidStructInfoAll &record);
    // Once the first listing's opening is over, the firmware check follows.
    void endOfListing();
    void emitNoKeyboard();
    void chooseReplacementKeyboard();
    // The keyboard in use was asked for something it restarts for (game-pad mode, report rate): it is shown
    // again when it comes back, whichever keyboard stood in for it meanwhile, unless the user picked one.
    void expectRestartOfKeyboardInUse();
    bool isReturningFromRestart(const QString &path);
    // Adds the keyboard at `arrived` (none: nothing changes); `then` runs once its arrival is over.
    void handleArrival(const QMap<QString, hidStructInfoAll> &attached, const QString &arrived,
                       const std::function<void()> &then);
    void chooseArrivedKeyboard(const hidStructInfoAll &record, bool onlyOne);
    // The attached keyboards; those no longer attached are no longer looked for.
    QMap<QString, hidStructInfoAll> scanAttached();
    // The keyboard an arrival notice stands for: the first attached one the page does not list yet.
    QString arrivedPath(const QMap<QString, hidStructInfoAll> &attached) const;
    // A keyboard that could not be opened is due to be looked for again (after the update under way).
    void lookForKeyboardAgain(const QString &path);
    void endHidListUpdate();
    // Drops the keyboard at `removed`; when it is the one in use, another is chosen unless `comesBack`.
    void handleRemoval(const QString &removed, bool comesBack = false);
    // The path of the first keyboard whose connection can no longer be read; empty when there is none.
    QString firstLostConnection() const;
    void onKeyboardConnectionLost();
    void closeLink(DDeviceKeyboardLink *link);
    void discardRow(DDeviceListItem *row);
    void sortDeviceList();
    // Marks the row of the keyboard shown and scrolls the list to it.
    void keepCurrentRowInView();
    QList<QList<DDeviceListItem *>> groupRows(bool rebuild) const;
    void placeRows(const QList<DDeviceListItem *> &rows);
    void showPictureLayersFor(int pageIndex);
    void stopTriggerPageLiveTravel();
    bool guardNoKeyboard();
    bool guardCalibration();
    // Opens `box` (made with `new`, the page its parent), a question about the keyboard in use; `answered`
    // runs once it is closed, with the button it was closed by, or with null when the keyboard was unplugged
    // or another took its place meanwhile (the box then told so, and the answer counts for nothing).
    void askAboutKeyboardInUse(QMessageBox *box, std::function<void(QAbstractButton *clicked)> answered);
    // The downloads held for the opening that ended start when it opened its keyboard; else they are dropped
    // and told with that keyboard's name.
    void endDownloadsHeldForOpening(bool opened);
    downloadTarget takeDownloadSnapshot() const;
    void onDownloadFinished(int signalFrom, int statusNum, const QString &message, const QString &keyboardPath,
                            const QString &keyboardName);
    void showProfileNotice(const QString &text);
    // Every profile act and every edit of the page starts here: it is refused (and the user told why) while
    // the page has no profile files, or while they are still those of the keyboard shown before the one being
    // opened.
    bool guardNoProfileFile();
    // True once the profile files of the keyboard the title names are the page's: not while another keyboard
    // is being opened and has not reached its profile step.
    bool areProfilesOfKeyboardShown() const;
    // Another keyboard is about to be opened: the box shows no profile until that keyboard's are loaded, and
    // what waited for the keyboard before is given up.
    void forgetProfilesShown();
    // The picture, the pages and the buttons of the pages beside them take edits only while the profile files
    // are those of the keyboard the title names (areProfilesOfKeyboardShown); until then a press on them is
    // refused as a profile act is, so that no edit reaches the keyboard shown before, or its files.
    void holdEditsUntilProfilesShown();
    bool addDefaultTriggerData(int profileIndex);
    // Every change of the profile in use starts here; m_profileInUse decides whether it waits. Meanwhile the
    // box shows the profile in use, which every act of the page applies to, and the user is told what waits.
    void changeProfileInUse(DProfileInUse::Kind kind, int profile, const std::function<void()> &change);
    // A profile picked in the box or by the keyboard's profile key; `why` goes to the log when it gives up
    // the change that waits.
    void pickProfile(int profile, const char *why);
    bool isProfileChangeHeldUp() const;
    // The keyboard told nothing for as long as a read promises for a silent one: the change that waits goes
    // ahead with what it told, and the user is told.
    void goAheadAfterSilence();
    // Before a change to another profile: the keys of the profile in use whose values the keyboard has not
    // told are asked, and the change waits for their answers (isReadingOwnValues).
    void askOwnValuesBeforeLeaving();
    // True while the keyboard's own trigger values are read for the profile in use and not stored yet.
    bool isReadingOwnValues() const;
    // Runs the change that waited once nothing holds it up, if its keyboard and layer are still the ones
    // shown; otherwise it is given up.
    void takeWaitingProfileChange();
    // The change that waited is given up and the user told; `why` goes to the log.
    void dropWaitingProfileChange(const char *why);
    // The same, returning what the user is to be told (empty when nothing waited) instead of telling it.
    QString giveUpWaitingProfileChange(const char *why);
    QString profileName(int profile) const;
    void takeChosenProfile(int index);
    void deleteProfileInUse();
    // A profile as the user saw it when an act began: its layer file and number.
    struct ProfileSeen
    {
        QByteArray file;
        int profile = 0;
    };
    ProfileSeen profileSeen() const;
    // The export and import once their folder or file is chosen.
    void exportProfileTo(const ProfileSeen &exported, const QString &folder);
    void importProfileFrom(const QByteArray &into, const QString &file);
    // `yes` runs when the user said yes to the reset of the keyboard in use.
    void askResetConfirmation(std::function<void()> yes);
    // The reset of the keyboard in use and the profile it shows, asked for now.
    struct ResetRun
    {
        // Numbered so that a step of a reset that ended finds it over.
        int number = 0;
        QPointer<DDeviceKeyboardLink> link;
        QByteArray profileFile;
        int profile = 0;
        // The Default file's profile, whose trigger values the reset reads back.
        int triggerProfile = -1;
        // On the change clock, when the user said yes: what the user changes after that stands over the
        // reset's later steps.
        quint64 startedAt = 0;
        // The key functions of the profile when the user said yes, by key code.
        QMap<QString, QByteArray> keyFunctions;
    };
    ResetRun resetOfProfileInUse() const;
    void startReset(ResetRun reset);
    bool isResetOfProfileInUse(const ResetRun &reset) const;
    bool isResetStill(int number) const;
    bool isResetInReach() const;
    // Resets the stored profile of a layer file, then the keyboard in use; the page shows the result. The key
    // functions of `keep` (key code to record) are stored again after the profile was emptied.
    void restoreProfile(const QByteArray &profileFile, int profile, const QList<keyOperateInfo> &keep = {});
    static QMap<QString, QByteArray> keyFunctionsOf(const QByteArray &profileFile, int profile);
    // The key functions the user stored in the reset's profile since the reset began.
    QList<keyOperateInfo> keyFunctionsChangedDuringReset() const;
    // After the keyboard took its default trigger values: they are read back, then `then` runs.
    void readBackAfterReset(const std::function<void()> &then);
    // The end of a reset: the stored profile is reset too when the keyboard reset is still the one in use.
    void endReset();
    // Another profile is in use though every change of the profile waits for a reset's end: the reset of the
    // one before ends where it stands, and the user is told.
    void stopResetOfAnotherProfile();
    void closeReset();
    void clearDeadZones();
    // Changes of keys whose values the keyboard has not told yet: held, shown, and sent on top of its answer.
    static int cellOf(const keyboardButCustom *key);
    // The page knows the key's trigger values: the keyboard told them, or the user set them over what it told.
    bool isTravelLearned(const keyboardButCustom *key) const;
    void holdTriggerChange(const QList<keyboardButCustom *> &keys, const axisTriggerKeyData &chosen);
    // A key's answer with the user's held change on top: shown, stored and sent. False when none was held for
    // the key under `storeProfile` that its answer can take.
    bool keepHeldTriggerChange(const oneKeyTriggerRecord &answer, int storeProfile);
    // A record with the user's held change in it is stored, shown and sent, and no longer held; what the store
    // refuses stays held and is not sent (the user is told once until a held change is stored again).
    bool applyHeldTriggerChange(const axisTriggerKeyData &record, int storeProfile);
    // False when the store could not keep the record.
    bool storeKeyRecord(const axisTriggerKeyData &record, int storeProfile);
    void showKeptRecord(const axisTriggerKeyData &record);
    // Another profile's values are about to go over the keys of `profile` whose values the keyboard never
    // told (AxisTriggerDataUpdate).
    void leaveOwnValuesOf(int profile, const QString &triggerStore);
    // The keys of the picture the profile in use sent nothing for (`sent`: cells) have no values of their own
    // under it.
    void showKeysWithoutOwnValues(const QSet<int> &sent);
    // The answers a read has collected so far: held changes of keys answered are kept at once, and a key
    // shown without values shows what the keyboard told, which the store keeps (an opening's, when its read
    // is over).
    void keepAnswersOfRead();
    // The keys with codes whose trigger values the page does not know, those with changes held first; or
    // those alone.
    QList<keyboardButCustom *> keysNotTold(bool onlyHeld = false) const;
    // A read is over: the keys not told are asked again when that is due; changes still held are asked for
    // again later.
    void afterTriggerRead();
    // While changes wait for a keyboard that does not answer, it is asked for them again and again, each time
    // a little later (HeldRetryFirstMs up to HeldRetryLastMs), until it answers.
    void askForHeldChangesLater();
    void askForHeldChanges();
    // The changes held for the keyboard in use are kept in its data folder; those kept there wait again.
    void keepHeldChangesIn(const QString &serialFolder);
    // The switch-type tab says whether the keyboard told the type of the key shown, and offers the types the
    // keyboard has.
    void showSwitchTypeKnowledge();
    void sendTriggerRecord(const axisTriggerKeyData &record);
    // The changes on their way by `carrier` went out with the report of `ticket` (0: none went out): they
    // are kept until the keyboard in use took it.
    void keepUntilTaken(DHeldKeyChanges::Carrier carrier, quint64 ticket);
    // `link` tells that its keyboard took every command up to `taken`.
    void onCommandsTaken(const DDeviceKeyboardLink *link, quint64 taken);
    // The keyboard holds the record for its key now: stored under `storeProfile` and shown.
    void keepKeyRecord(const axisTriggerKeyData &record, int storeProfile);
    // Sends a whole table only once the keyboard told it; until then the send waits and the table is asked.
    bool sendOnceKnown(DHeldKeyChanges::Table table);
    // `then` runs once the answer was shown or its wait ended; not when a read of a table is under way.
    void readTableAgain(DHeldKeyChanges::Table table, const std::function<void()> &then = {});
    // The tables the keyboard has (its feature bits) that the page was not told whole yet.
    QList<DHeldKeyChanges::Table> tablesNotKnown() const;
    // Asks for `tables`, one after the other.
    void readTablesAgain(const QList<DHeldKeyChanges::Table> &tables);
    // Every question the page needs: the keys not told (held ones first) and the tables not known.
    void askWhatIsNotKnown();
    // A table answer shown: with the held changes on top, it is known, and a held send goes out.
    void tableAnswered(DHeldKeyChanges::Table table, bool complete);
    // After a read: keys with held changes that got no answer are asked once more.
    void askHeldKeysAgain();

    DDevicePageForm *ui;
    DCustomKeysPage *m_customKeysPage = nullptr;
    DLightsConfigPage *m_lightsConfigPage = nullptr;
    DTriggerSettingPage *m_triggerSettingPage = nullptr;
    DPerformancePage *m_performancePage = nullptr;
    QString m_desktopPath;
    CbNotice *m_notice = nullptr;
    QString m_companyLink;
    QString m_scrollBarStyleSheet;
    QButtonGroup *m_tabGroup = nullptr;
    bool m_isOpeningDevice = false;
    // The opening's waits, numbered so that a step of an opening given up finds it over.
    DBoundedWait *m_openingWait = nullptr;
    int m_openingGeneration = 0;
    std::unique_ptr<tovrel::StoreFlushRun> m_openingRun;
    QString m_openingOverLog;
    QString m_openingPath;
    // Run once the opening under way has opened its keyboard, not when it is given up.
    std::function<void()> m_afterOpening;
    // The user's changes of the keys' switch settings and the reads' questions, on one clock.
    DKeyChangeClock m_keyChanges;
    DHeldKeyChanges m_held;
    // The user was told that the store refused a held change; told again only after one was stored.
    bool m_heldRefusalTold = false;
    // Cells whose held change the store refused during the read under way.
    QSet<int> m_heldRefusedInRead;
    // The link the changes on their way went out through: its tickets number them.
    QPointer<DDeviceKeyboardLink> m_changesSentThrough;
    DBoundedWait *m_tableWait = nullptr;
    DTriggerReadBack *m_triggerRead = nullptr;
    // The keys not told are to be asked again once the opening, reset or read under way is over.
    bool m_askAgainDue = false;
    DBoundedWait *m_heldRetryWait = nullptr;
    // The keyboard's answers the store refused, stored again once it takes them.
    DUnstoredAnswers *m_unstoredAnswers = nullptr;
    int m_heldRetryMs = 0;
    bool m_triggerReadOfOpening = false;
    int m_triggerReadProfile = -1;
    // The read asks the keyboard's own values (not the defaults a reset just gave it).
    bool m_triggerReadOfOwnValues = false;
    // The profile in use and the change of it that waits.
    DProfileInUse *m_profileInUse = nullptr;
    // The profile whose name the name field edits.
    ProfileSeen m_renamed;
    // The opening whose keyboard's profile files the page has (see areProfilesOfKeyboardShown).
    int m_profilesOfOpening = -1;
    DEditHold *m_editHold = nullptr;
    // The first listing is over once its opening is: the firmware check follows then.
    bool m_listingOverDue = false;
    DBoundedWait *m_resetWait = nullptr;
    // A new link's first answers (the first listing's or an arrival's) and the sleep times' acknowledgement.
    DBoundedWait *m_linkAnswerWait = nullptr;
    DBoundedWait *m_sleepTimeWait = nullptr;
    DReopenSchedule *m_reopening = nullptr;
    // Keyboards due to be looked for again once the update under way is over; each at most once.
    QStringList m_reopenPending;
    // The program ends: no keyboard is linked again.
    bool m_linksClosed = false;
    bool m_isUpdatingHidList = false;
    bool m_isListing = false; // the first listing links the keyboards before their rows exist
    QWidget *m_pictureHost = nullptr;
    hidDeviceJoinFrame *m_hidDeviceJoinFrame = nullptr;
    dragShowArea *m_dragShowArea = nullptr;
    float m_zoomFactor = 1.0f;
    DPictureZoomFit *m_zoomFit = nullptr;
    bool m_isFirstOpen = true;
    int m_currentLayer = -1;
    int m_currentMainPage = -1;
    int m_currentLightMode = -1;
    QByteArray m_xmlProfilePath;
    QString m_currentSN;
    int m_keyboardLightMode = 2;
    int m_sideLightMode = 2;
    hidStructInfoAll m_currentDevice{};
    QMap<QString, hidStructInfoAll> m_onlineDeviceMap;
    QMap<QString, int> m_dongleStatusMap;
    QMap<QString, DDeviceListItem *> m_deviceListItemMap;
    QMap<QString, DDeviceKeyboardLink *> KeyboardLinkListMap;
    // Links of keyboards that left, until their deferred deletion: the end of the program closes them first.
    QList<QPointer<DDeviceKeyboardLink>> m_departedLinks;
    DDeviceListItem *m_currentListItem = nullptr;
    DDeviceKeyboardLink *m_currentLink = nullptr;
    // The key whose values the trigger page shows, and when each key was last asked for display.
    QPointer<keyboardButCustom> m_shownKey;
    std::array<quint64, tovrel::protocol::kCells> m_shownAskedAt{};
    // The keyboard the trigger page was entered for, while it is shown.
    QPointer<DDeviceKeyboardLink> m_triggerPageLink;
    int m_linkThreadIndex = 0;
    MainHidInterFace *m_currentHidInterface = nullptr;
    std::array<std::array<keyboardButCustom *, 22>, 6> m_keyMatrix{};
    lightDealMain *m_lightDealMain = nullptr;
    DMusicRhythm *m_musicRhythm = nullptr;
    QString m_deviceFolder;
    QTimer *m_batteryTimer = nullptr;
    int m_batteryAnimLevel = 0;
    bool m_sleepTimeAck = false;
    QString m_lastNoticeText;
    bool m_isTrackingOn = false;
    bool m_streamStoppedBySilence = false;
    int m_triggerFunctionIndex = 0;
    int m_calibrationRow = -1;
    int m_calibrationColumn = -1;
    QList<keyboardButCustom *> m_calibratedKeys;
    QTimer *m_calibrationWatchdog = nullptr;
    bool m_calibrationStopPending = false;
    int m_customLightSlot = -1;
    DDownloadRun *m_downloadRun = nullptr;
    // Per origin of a download: asked for while a keyboard was being opened, started when it is open.
    struct HeldDownload
    {
        bool held = false;
        QString keyboardName;
    };
    HeldDownload m_downloadHeldForOpening[2];
    QPointer<ArrowWidget> m_profileMenuPopup;
    bool m_isResetting = false;
    ResetRun m_reset;
    QString m_restartingSerial;
};
