#pragma once

#include "app/axialtypeinfodata.h"
#include "app/dkeyoperatedescriber.h"
#include "app/dkeyoperatefields.h"
#include "app/ftpserverinfo.h"
#include "app/themecolorinfo.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

class QWidget;
class keyboardButCustom;
class keySelectFrame;
class DKeyOperateNameSource;
class DNetworkWatch;

// The process-wide data hub: folders, versions, configuration flags, the theme, the facts about the keyboard
// in use, the registries of the current keyboard picture and a relay of signals between pages that do not
// know each other. Created on first use, never deleted. Everything but the two network flags, the server
// record and the download-progress relay belongs to the GUI thread.
class DDataManager : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t pathBufferSize = 256;

    static DDataManager *instance();

    // Called by start-up before the first instance(): the constructor hands the application data folder to
    // it right after creating that folder, so the log handler is in place for every later line.
    static void setLogInstaller(std::function<void(const QString &appDataPath)> installer);

    // The system report written into the log once at start-up; also fills the switch-type table.
    void initSystemInfo();

    // folders
    QString getAppDataPath() const;
    QString getUserConfigPath() const;
    QString getUserConfigFile() const; // getUserConfigPath() + "/TovrelConfig.ini"
    QString getAppDirPath() const;
    QString getDownloadDirPath() const;
    // The files of the data folders refused since the last call (something else than a regular file of the
    // user's in their place: tovrel::sdk::DataFile); any thread. `kinds` gets what each one is
    // (tovrel::sdk::DataFile::Kind), in the same order.
    QStringList takeRefusedDataFiles(QList<int> *kinds = nullptr);

    // versions and configuration
    QString getCurrentAppVersion() const;
    void setCurrentAppVersion(const QString &version);
    QString getEditionCode() const;
    bool isUserConfig() const;
    bool isLightSynchronize() const;
    bool isSupportAppOnLineUpgrade() const;
    bool isSupportAnimation() const;
    bool isAutoCheckFirmware() const;
    bool isDeviceListFolded() const;
    int getLanguageIndex() const;
    void setLanguageIndex(int index);

    // online update
    void getFtpServerInfo(ftpServerInfo *dst) const;
    void setFtpServerInfo(int index, const char *url, const char *user, const char *password);
    // The configured FTP endpoints (index 0 and 1) and account, for the server probe.
    QString getFtpServerUrl(int index) const;
    QString getFtpUser() const;
    QString getFtpPassword() const;
    bool isInternetConnected() const;
    bool isNetworkWatchRunning() const;
    int getOnlineUpgradeMode() const;
    void setOnlineUpgradeMode(int mode);
    // One probe of the network state: non-zero when online; also updates the connected flag.
    int getConType();
    // The watch thread's loop: probes every two seconds while the run flag is set.
    void networkWatchLoop();

    // theme and fonts
    themeColorInfo getThemeColorInfo() const;
    QFont getThemeFont(int kind) const; // 0 bold, 1 normal, other: default font
    void loadTheme(int themeIndex);
    // Grows whenever what the two getters above return may have changed: what was made in the theme of
    // one count is of another theme at the next.
    int themeChanges() const { return m_themeChanges; }
    bool isBgImageUsing() const;
    void setBgImageUsing(bool on);
    void setUseLocalFont(bool on);
    QString normalizeThemeColor(const QString &colorText) const;
    void setBoldThemeFont();
    void setNormalThemeFont();

    // profile store of the open device: NUL-terminated 8-bit paths; getters fill the caller's buffer
    void setXmlProfilePath(const char *path);
    void getXmlProfilePath(char *buffer, std::size_t size = pathBufferSize) const;
    void setMacroXmlPath(const char *path);
    void getMacroXmlPath(char *buffer, std::size_t size = pathBufferSize) const;
    void setMagneticXmlProfilePath(const char *path);
    void getMagneticXmlProfilePath(char *buffer, std::size_t size = pathBufferSize) const;
    void setSeniorKeyXmlPath(const char *path);
    void getSeniorKeyXmlPath(char *buffer, std::size_t size = pathBufferSize) const;
    void setSnapTapXmlPath(const char *path);
    void getSnapTapXmlPath(char *buffer, std::size_t size = pathBufferSize) const;
    void setAxisTriggerXmlPath(const char *path);
    void getAxisTriggerXmlPath(char *buffer, std::size_t size = pathBufferSize) const;
    void setProfileIndex(int index);
    int getProfileIndex() const;

    // keyboard in use
    void setCurrentHidName(const QString &modelId);
    QString getCurrentHidName() const;
    // The device path of the keyboard shown, which tells two keyboards of one model apart.
    void setCurrentHidPath(const QString &path);
    QString getCurrentHidPath() const;
    void setMagneticKeyboard(bool on);
    bool isMagneticKeyboard() const;
    void setDefaultLayerShown(bool on);
    bool isDefaultLayerShown() const;
    void setCalibrationMode(bool on);
    bool isCalibrationMode() const;
    void setHaveSideLight(bool on);
    bool isHaveSideLight() const;
    void setSupportSnapTap(bool on);
    bool isSupportSnapTap() const;
    void setGamePadMode(int mode);
    int getGamePadMode() const;
    void setMagneticAxisParams(int maxTravel, int unit, int third, int minTravel);
    int getMaxTravel() const;
    int getTravelUnit() const;
    int getMinTravel() const;
    int getTravelDecimals() const;
    void setKeyAntiShakeNum(int value);
    int getKeyAntiShakeNum() const;
    void setKeyRateOfReturnNum(int value);
    int getKeyRateOfReturnNum() const;
    void setProhibitSleep(int value);
    int isProhibitSleep() const;
    void setStatusFeatureFlag0(int value);
    int getStatusFeatureFlag0() const;
    void setStatusFeatureFlag1(int value);
    int getStatusFeatureFlag1() const;
    void setSupportAxialType(int value);
    int isSupportAxialType() const;
    void setSupportRateOfReturn(int value);
    int isSupportRateOfReturn() const;
    void setSupportDeadZone(int value);
    int isSupportDeadZone() const;

    // switch types
    void setAxialTypeIdList(const QList<int> &ids);
    QList<int> getAxialTypeIdList() const;
    axialTypeInfoData getAxialTypeInfo(int axialTypeId) const;

    // registries of the current keyboard picture (the hub never owns the buttons or the layer)
    void setDecKeyButtonMap(const QMap<int, keyboardButCustom *> &map);
    QMap<int, keyboardButCustom *> getDecKeyButtonMap() const;
    void setKeyButtonList(const QList<keyboardButCustom *> &list);
    QList<keyboardButCustom *> getKeyButtonList() const;
    void setKeySelectFrame(keySelectFrame *frame);
    keySelectFrame *getKeySelectFrame() const;
    void setHidDeviceType(int type);
    int getHidDeviceType() const;
    void setSpecialEnterKey(bool on);
    bool isSpecialEnterKey() const;
    QList<int> keyCodeList() const;

    // key names
    void setDecKeyNameMap(const QMap<int, QString> &map);
    QMap<int, QString> getDecKeyNameMap() const;
    void setQtDecKeyMap(const QMap<int, int> &map);
    QMap<int, int> getQtDecKeyMap() const;
    int getSoftKeyboardLayoutNum(const QString &modelId) const;
    QColor getCustomKeyColor() const;

    // last clicked key
    void setKeyButtonClicked(int keyCode, const QString &keyChar);
    void clearKeyButtonClicked();
    int getKeyButtonClickedCode() const;
    QString getKeyButtonClickedChar() const;

    // key-function descriptions: the function's name; the detail goes to getKeyOperateDetailText()
    QString getKeyOperateText(const DKeyOperateFields &info);
    // Any record with the profile store's key-assignment layout (see DKeyOperateFields::fromRecord).
    template <typename Record>
    QString getKeyOperateText(const Record &info)
    {
        return getKeyOperateText(DKeyOperateFields::fromRecord(info));
    }
    QString getKeyOperateDetailText() const;
    // Where macro, profile and advanced-key names are looked up (the profile store once it is open).
    void setKeyOperateNameSource(std::shared_ptr<DKeyOperateNameSource> source);

    // macro-record hook relay
    bool startOrStopMacroRecordHook(bool isStartHook);
    // A start for the keys of `editor`'s window: the hook takes a key only while that window has the focus.
    bool startOrStopMacroRecordHook(bool isStartHook, QWidget *editor);
    // The window the macro-record hook takes keys for (null: wherever the focus is).
    QWidget *macroRecordWindow() const;
    void setMacroRecordHookResult(bool result);
    // The macro-record hook runs but another program holds the keyboard: nothing is recorded until it
    // lets go. Set by the hook's owner; a change after the start is told with sigMacroRecordKeyboardWaiting.
    bool isMacroRecordKeyboardWaiting() const;
    void setMacroRecordKeyboardWaiting(bool waiting);
    // The macro-record hook runs but let the keyboard go at its bound: nothing is recorded or taken until a
    // click in the editor takes it again. Set by the hook's owner; told with sigMacroRecordCaptureIdle.
    bool isMacroRecordCaptureIdle() const;
    void setMacroRecordCaptureIdle(bool idle);

    // relay: one-line emitters
    void emitDeviceListHaveChanged();
    void emitRecviveStreamEX_MacroKeyboard(int keyCode, int scCode, int flag, int hookFlag);
    void emitRecviveStreamEX_MacroMouse(int nCode, quintptr wParam, qintptr lParam);
    void emitBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum);
    void queryDynamicDisplaySensitivityNum(int mode, int indexX, int indexY);
    void emitQueryDynamicDisplaySensitivityBackInfo(int type, int pressNum, int releaseNum,
                                                    int quickTriggerPressNum, int quickTriggerReleaseNum);
    void emitTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY);
    void emitTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus);
    void emitMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus);
    void emitSeniorKeysListItemHaveChanged();
    void emitUpdateAllKeysRgbTimeout_NextSend();
    void emitQuerySnaptapBindingKeyStatus();
    void emitQuerySnaptapBindingKeyStatus_BackInfo(int statusNum, int bindingKeyCodeNum_01,
                                                   int bindingKeyCodeNum_02);
    void emitSetSnaptapBindingKeyStatus(int statusNum);
    void emitTheDownloadOrUploadFileSize_Progressing(qint64 progressSize); // any thread
    void emitMagneticSwitchKeysAxialType(int theAxialType, int theTravelNum);

signals:
    // A file of the data folders was refused (takeRefusedDataFiles); emitted on the GUI thread.
    void sigDataFileRefused();
    void sigKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar);
    void sigDeviceListHaveChanged();
    void sigHookRuningStrtusCtrl_MacroRecord(bool isStartHook);
    void sigMacroRecordKeyboardWaiting(bool waiting);
    void sigMacroRecordCaptureIdle(bool idle);
    void sigRecviveStreamEX_MacroKeyboard(int keyCode, int scCode, int flag, int hookFlag);
    void sigRecviveStreamEX_MacroMouse(int nCode, quintptr wParam, qintptr lParam);
    void sigBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum);
    void sigQueryDynamicDisplaySensitivityNum(int indexX, int indexY);
    void sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo(int type, int pressNum, int releaseNum);
    void sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo(int type, int pressNum, int releaseNum,
                                                                    int QuickTriggerPressNum,
                                                                    int QuickTriggerReleaseNum);
    void sigTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY);
    void sigTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus);
    void sigMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus);
    void sigSeniorKeysListItemHaveChanged();
    void sigUpdateAllKeysRgbTimeout_NextSend();
    void sigQuerySnaptapBindingKeyStatus();
    void sigQuerySnaptapBindingKeyStatus_BackInfo(int statusNum, int bindingKeyCodeNum_01,
                                                  int bindingKeyCodeNum_02);
    void sigSetSnaptapBindingKeyStatus(int statusNum);
    void sigTheDownloadOrUploadFileSize_Progressing(int progressSize);
    void sigMagneticSwitchKeysAxialType(int theAxialType, int theTravelNum);

private:
    DDataManager();
    ~DDataManager() override;
    Q_DISABLE_COPY(DDataManager)

    // constructor steps
    void createDownloadDir();
    void createAppDataDir();
    void readStartupConfiguration();
    void startNetworkWatch();
    static int networkWatchThread(DDataManager *hub);

    void fillSwitchTypeTable();

    // key-function details, one per operate type
    DKeyOperateDescriber::Context keyOperateContext() const;
    QString getChangeKeyText(const DKeyOperateFields &info) const;
    QString getMacroCmdText(const DKeyOperateFields &info) const;
    QString getKeyCombinationText(const DKeyOperateFields &info) const;
    QString getMultimediaText(const DKeyOperateFields &info) const;
    QString getMouseKeyText(const DKeyOperateFields &info) const;
    QString getKeyDisableText(const DKeyOperateFields &info) const;
    QString getKeyWithTextText(const DKeyOperateFields &info) const;
    QString getChangeProfileText(const DKeyOperateFields &info) const;
    QString getKeyWithAppText(const DKeyOperateFields &info) const;
    QString getHotKeyText(const DKeyOperateFields &info) const;
    QString getKeyConfigText(const DKeyOperateFields &info) const;
    QString getKeyboardLightText(const DKeyOperateFields &info) const;
    QString getAtmosphereLightText(const DKeyOperateFields &info) const;
    QString getSeniorKeyText(const DKeyOperateFields &info) const;
    QString getGamePadText(const DKeyOperateFields &info) const;

    // folders, versions and configuration
    QString m_appDataPath;
    QString m_userConfigPath;
    QString m_downloadDirPath;
    QString m_currentAppVersion;
    bool m_userConfig = false;
    bool m_autoCheckFirmware = true;
    bool m_lightSynchronize = false;
    int m_editionNumber = 0;
    QString m_editionCode;
    bool m_supportOnlineUpgrade = false;
    bool m_supportAnimation = false;
    bool m_deviceListFolded = false;
    int m_languageIndex = 1;
    int m_themeIndex = 0;

    // theme
    bool m_useThemeFont = true;
    QFont m_boldThemeFont;
    QFont m_normalThemeFont;
    QFont m_defaultFont;
    themeColorInfo m_themeColors;
    bool m_bgImageUsing = false;
    int m_themeChanges = 0;

    // online update
    std::atomic<bool> m_internetConnected{false};
    // Written by the server probe on an update task's thread, read by the roads that download.
    mutable std::mutex m_ftpServerMutex;
    ftpServerInfo m_ftpServerInfo;
    QStringList m_ftpServerUrls;
    QString m_ftpUser;
    QString m_ftpPassword;
    std::unique_ptr<DNetworkWatch> m_networkWatch;
    int m_onlineUpgradeMode = -1;

    // profile store of the open device
    QString m_xmlProfilePath;
    int m_profileIndex = 1;
    QString m_macroXmlPath;
    QString m_magneticXmlProfilePath;
    QString m_seniorKeyXmlPath;
    QString m_snapTapXmlPath;
    QString m_axisTriggerXmlPath;

    // keyboard in use
    QString m_currentHidName;
    QString m_currentHidPath;
    bool m_magneticKeyboard = false;
    bool m_defaultLayerShown = false;
    bool m_calibrationMode = false;
    bool m_haveSideLight = false;
    bool m_supportSnapTap = false;
    int m_gamePadMode = -1;
    int m_maxTravel = 0;
    int m_travelUnit = 0;
    int m_thirdTravel = 0;
    int m_minTravel = 0;
    int m_keyAntiShakeNum = 0;
    int m_keyRateOfReturnNum = 0;
    int m_prohibitSleep = 0;
    int m_statusFeatureFlag0 = -1;
    int m_statusFeatureFlag1 = -1;
    int m_supportAxialType = -1;
    int m_supportRateOfReturn = -1;
    int m_supportDeadZone = -1;
    QList<int> m_axialTypeIdList;
    int m_sensitivityQueryMode = -1;

    // picture registries
    QMap<int, keyboardButCustom *> m_decKeyButtonMap;
    QList<keyboardButCustom *> m_keyButtonList;
    keySelectFrame *m_keySelectFrame = nullptr;
    int m_hidDeviceType = 1;
    bool m_specialEnterKey = false;
    QMap<int, QString> m_decKeyNameMap;
    QMap<int, int> m_qtDecKeyMap;
    int m_keyButtonClickedCode = -1;
    QString m_keyButtonClickedChar;
    QString m_keyOperateDetailText;
    bool m_macroRecordHookResult = false;
    QPointer<QWidget> m_macroRecordWindow;
    bool m_macroRecordKeyboardWaiting = false;
    bool m_macroRecordCaptureIdle = false;

    QMap<int, axialTypeInfoData> m_axialTypeInfo;
    DKeyOperateDescriber m_keyOperateDescriber;
};
