#pragma once

#include "app/windowshookinterface.h"

#include <QByteArray>
#include <QList>
#include <QWidget>

class CustomButton;
class DChangProfilePage;
class DChangeKeyPage;
class DCustomKeysPageForm;
class DGamePadView;
class DHotKeyPage;
class DKeyboardLightCustomEventPage;
class DKeyConfigFunctionPage;
class DKeyCombinationPage;
class DKeyDisablePage;
class DKeyFunctionSubPage;
class DKeyWithAppPage;
class DKeyWithTextPage;
class DMacroCmdPage;
class DMouseKeyPage;
class DMultimediaPage;
class DResetDefaultPage;
class DSeniorKeysBindingPage;
class DSideLightCustomEventPage;
class QButtonGroup;
class QLabel;
class QMovie;

// The key-assignment page of the device page. A key clicked in the keyboard picture is looked up in the
// profile in use and shown on the page of its function; the function buttons switch pages, and each page
// stores the key's new function. The page marks changed keys in the picture, turns the pages' results
// into messages, relays layer switches and the download request, and owns the system-wide key capture
// (the remap and combination pop-ups, macro recording, key-press lighting).
class DCustomKeysPage : public QWidget
{
    Q_OBJECT
public:
    // Function button ids; each shows one function page.
    enum FunctionId {
        FunctionDefault = 0, FunctionMacro = 1, FunctionRemap = 2, FunctionMouse = 3, FunctionText = 4,
        FunctionDisable = 5, FunctionMultimedia = 6, FunctionCombination = 7, FunctionApp = 8, FunctionShortcuts = 9,
        FunctionSwitchProfile = 10, FunctionKeyConfig = 19, FunctionKeyboardLight = 20, FunctionSideLight = 30,
        FunctionSeniorKeys = 40, FunctionGamePad = 45, FunctionGamePadXbox360 = 46
    };
    static constexpr int LimitRefused = 889900;
    // What the key box shows while no key is chosen.
    static constexpr const char *NoKeyCaption = "NULL";

    explicit DCustomKeysPage(QWidget *parent = nullptr);
    ~DCustomKeysPage() override;

    void setProfileXmlPath(const char *path);
    void setProfileIndex(int index);
    void enterPage(int layer);
    void applyDeviceFeatures();
    void showPressModeSelector(int layer);
    void stopDownloadIndicator();
    // A download pressed a moment ago is asked for at once rather than after the indicator's head start:
    // the keyboard it was pressed for is about to be let go.
    void startPendingDownload();
    void retranslate();
    void applyTheme();
    // The key watch the lighting effect shown needs (key-press effects): on, it runs whenever no capture
    // of keys (a pop-up, a recording, a macro key field) has the keyboard, and again when one ends.
    void setInteractLightHook(bool on, int reserved = 0);

    // The function id that shows records of an operate type; -1 when no page shows it.
    static int functionIdForType(int operateType);
    int currentFunctionId() const { return m_currentFunctionId; }
    int currentPageCode() const { return m_currentPageCode; }
    int hookMode() const { return m_hookMode; }
    bool isHookRunning() const { return m_hookRunning; }
    bool isKeyboardHeld() const { return m_hook.isHoldingKeyboard(); }
    // The capture let the keyboard go at its bound and waits for a click.
    bool isCaptureIdle() const { return m_hook.isCaptureIdle(); }
    DKeyFunctionSubPage *subPage(int functionId) const;
    CustomButton *functionButton(int functionId) const;
    DCustomKeysPageForm *form() const { return ui; }

signals:
    void sigDefaultLayerAndFnLayerSwitch(int pageIndex);
    void sigSomeMessageTip_CustomKeysPage(QString strTip);
    void sigTheKeyboardIntoDownloading();
    void sigAutoIntoCustomKeysPage();
    void sigInteractLightsPointXY(int indexX, int indexY);

public slots:
    void onCurIndexChanged_Key(int selIndex);
    void onCurIndexChanged_Mode(int selIndex);
    void onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar);
    void onKeyboardAlreadyLoad(int keyDec);
    void onShoudUpdateKeyboard(int keyDec);
    void onCustomKeyInfoSaveSuccessful();
    void onClickedCancel();
    void onCustomKeyInfoSaveFailed(int operateType, int errorIndex);
    void onStoreSaveFailed(const QString &text);
    void onHookRuningStrtusCtrl_MacroRecord(bool isStartHook);
    void onSeniorKeysListItemHaveChanged();
    void onMesgStartOrStopHook(bool isStartHook);
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void on_pushButton_Download_clicked();

private:
    // Shows the function page of what the store holds for the key (its default page when nothing).
    void showStoredFunction(int keyCode);
    struct Function
    {
        int id;
        CustomButton *button;
        QWidget *formPage;
        DKeyFunctionSubPage *subPage;
        int pageCode;
        const char *caption;
        const char *icon;
    };

    void createSubPages();
    void connectSubPage(DKeyFunctionSubPage *page, bool reload);
    void buildFunctionTable();
    void buildButtonGroups();
    const Function *function(int id) const;
    void resetFunctionButtons();
    void showDefaultPage();
    bool startHook(int mode, QWidget *field = nullptr);
    void stopHook();
    // A capture ended: the key watch of the lighting runs again when the effect needs it.
    void endCapture();
    bool captureRuns() const;
    void onKeyboardWaiting(bool waiting);
    void onCaptureIdle(bool idle);
    void tellKeyboardWaiting(bool waiting);
    void tellKeysDropped(int count);
    void markKey(int keyDec);
    bool heavyPressHolds(int keyDec) const;
    bool normalStoreHolds(int keyDec) const;
    void showFunctionButtons();
    void setPageTexts();
    void setLoadingMovie();

    DCustomKeysPageForm *ui;
    WindowsHookInterface m_hook;
    int m_hookMode = 999;
    bool m_hookRunning = false;
    bool m_lightWatchWanted = false;
    QByteArray m_xmlProfilePath;
    int m_profileIndex = 1;
    QMovie *m_loadingMovie = nullptr;
    // Busy from the press of Download to the end of its run; pending until the run is asked for.
    bool m_isDownloading = false;
    bool m_downloadPending = false;
    DResetDefaultPage *m_resetPage = nullptr;
    DMacroCmdPage *m_macroPage = nullptr;
    DChangeKeyPage *m_remapPage = nullptr;
    DMouseKeyPage *m_mousePage = nullptr;
    DKeyWithTextPage *m_textPage = nullptr;
    DKeyDisablePage *m_disablePage = nullptr;
    DMultimediaPage *m_multimediaPage = nullptr;
    DKeyCombinationPage *m_combinationPage = nullptr;
    DHotKeyPage *m_shortcutsPage = nullptr;
    DChangProfilePage *m_switchProfilePage = nullptr;
    DKeyWithAppPage *m_appPage = nullptr;
    DKeyboardLightCustomEventPage *m_keyboardLightPage = nullptr;
    DSideLightCustomEventPage *m_sideLightPage = nullptr;
    DKeyConfigFunctionPage *m_keyConfigPage = nullptr;
    DSeniorKeysBindingPage *m_seniorKeysPage = nullptr;
    DGamePadView *m_gamePadPage = nullptr;
    bool m_internalSwitch = false;
    int m_currentFunctionId = -1;
    int m_currentPageCode = -1;
    QList<Function> m_functions;
    QButtonGroup *m_functionGroup = nullptr;
    QButtonGroup *m_layerGroup = nullptr;
};
