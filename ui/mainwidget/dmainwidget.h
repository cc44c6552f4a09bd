#pragma once

#include "app/themecolorinfo.h"
#include "platform/chipvendor/chipvendorupgrade.h"
#include "tovrelhid.h"

#include <functional>
#include <QColor>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QSystemTrayIcon>
#include <QWidget>
#include <list>

namespace Ui {
class DMainWidget;
}

class DDevicePage;
class DFirmwareUpgradeManager;
class DOnlineVersionCheck;
class DSettingsDia;
class DStartNotices;
class HotplugMonitor;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class QPushButton;
class QSettings;
class QTimer;

// The program's only top-level window: frameless, with its own title bar, move and resize, painted
// background and tray icon. Its constructor starts the device library and builds the device page; it
// follows hot-plug and hosts the editor dialogs over a dim overlay.
class DMainWidget : public QWidget
{
    Q_OBJECT
public:
    // The device library's three initialisers; each reports success with 0.
    struct LibraryInitialisers
    {
        int (*xml)();
        int (*hid)();
        int (*light)();
    };
    // The real initialisers unless replaced before the window is built (a test makes the start fail).
    static void setLibraryInitialisers(const LibraryInitialisers &initialisers);

    // Delay before the device page hears of a device change, and before a bootloader is handed on.
    static constexpr int hotplugSettleMs = 100;
    static constexpr int bootloaderHandOffMs = 600;
    // How long closing waits for the page's worker threads before it goes on anyway. They end within
    // milliseconds once cut off: none of them waits for a keyboard at the end.
    static constexpr int workerShutdownMs = 1000;

    explicit DMainWidget(QWidget *parent = nullptr);
    ~DMainWidget() override;

    void updateEdgeCursor(int globalX, int globalY);
    // Ends the program, whichever way the end was asked for: the keyboard-bound editors close,
    // endDeviceWork(), the window closes and the event loop is left with `exitCode`. Nothing of it waits for
    // a keyboard: what the user changed is in the profile store already, and a download of it to a keyboard
    // is cut off.
    void shutDown(int exitCode = 0);
    // The part of the end that must happen before anything the keyboards' threads use is destroyed: logs
    // the exit line, stops the lighting engine, cuts off a download and a firmware write, closes every
    // keyboard link and joins its I/O thread, writes the store files a batch still holds. Touches no window,
    // so it also serves when the display is gone. Runs once.
    void endDeviceWork();
    // Before the end: when the store still refuses what the keyboard told, the user is told in a box that it
    // is lost, and `then` runs once the box is closed (true); false when nothing is lost or it was told.
    bool tellToldValuesLost(const std::function<void()> &then);
    // The user asked for the end (Close, tray Quit): told first what will be lost, then shutDown().
    void endAsked();
    // Adds a source of device arrivals and removals (the constructor adds the udev and folder watches).
    void watchHotplugMonitor(HotplugMonitor *monitor);
    // Shows what start-up found about updates; the automatic offers of this start wait until it is read.
    void showUpdateNotice(const QString &text);

    DDevicePage *devicePage() const;
    // A keyboard that arrived is not the device page's yet: it is in the hot-plug settle, or the page is
    // still taking it in.
    bool isArrivalSettling() const;
    DFirmwareUpgradeManager *firmwareManager() const;
    bool isLibraryStarted() const;
    bool hasSupportDeviceList() const;
    QSystemTrayIcon *trayIcon() const;
    QWidget *overlay() const;

signals:
    void sigHidDeviceConnectChanging_Into(QString hidPath);
    void sigHidDeviceConnectChanging_Remove(QString hidPath);
    // The firmware side was told that a keyboard in bootloader mode arrived.
    void sigBootloaderDeviceArrived();

public slots:
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void onGetMousePoint_Timer();
    void onChangAppTheme(int index);

protected:
    enum class EditorKind { Macro, SeniorKeys, SnapTap, Settings };
    // Builds an editor dialog with this window as parent; null while the editor does not exist in this
    // build (the slot that asked for it then does nothing).
    virtual QDialog *createEditor(EditorKind kind);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onMinApp();
    // The window back from the tray, as it was before it went there (not minimised).
    void bringBack();
    void onQuitApp();
    void onShowMacroPage();
    void onShowSeniorKeysPage();
    void onSeniorKeysPageClose();
    void onShowSnapTapPage();
    void onSnapTapPageClose();
    void onPrcsDataSaveToDevice();
    void onTheKeyboardDownloadingStatusBack_PRCS(int statusNum);
    void onReturnHidLikeName(QString productName, QString likeName);
    void onHaveCheckUpgradeFirmwareNUC();
    void ontheHidIntoFirmwareUpgradeWait();
    void onIntoOrRemoveHidOver();
    void omUpdataAllUI();
    void onUpdateApp();
    void onOfferAppUpdate(QString version, bool withOverlay);
    void onFirmwareUpgradeCheck();
    void onFirmwareCheckAskerClosed();
    void onFirmwareCheckFinished(int dealType, bool found);
    void onHidDeviceConnectChanging_Into(QString hidPath);
    void onHidDeviceConnectChanging_Remove(QString hidPath);
    void onRemoveCurrentOpenHid();
    void onClickCtrlHidListStatusBut();
    void ontheHidIntoFirmwareUpgrade();
    // A keyboard already waiting in its upgrade mode at start is handled as one that arrives.
    void handleKeyboardWaitingAtStart();
    void on_pushButton_Close_clicked();
    void on_pushButton_Max_clicked();
    void on_pushButton_Min_clicked();
    void on_pushButton_Setting_clicked();

private:
    enum ResizeRegion { Top, Bottom, Left, Right, TopLeft, BottomLeft, BottomRight, TopRight, None };

    // construction steps
    void setupFrame();
    void createFloatingButtons();
    void readDefaultConfiguration();
    void prepareUserConfiguration();
    void CreatTrayIcon();
    void createTrayMenu();
    void retranslateTrayMenu();
    void registerDevice();
    void initSdk();
    void createStoreFiles();
    void initWidgets();
    void fitToScreen();
    void centreOnScreen();

    // hot-plug
    void onHotplugArrived(const QString &path, quint16 vendorId, quint16 productId);
    void onHotplugRemoved(const QString &path, quint16 vendorId, quint16 productId);
    void queueHotplugEvent(int changeType, const QString &path);
    void dispatchHotplugEvent();

    // editors and overlay; an editor without a close slot (null) needs nothing done when it closes
    QDialog *openEditor(EditorKind kind, const char *closeSignal, const char *closeSlot);
    void showEditor(QDialog *editor);
    // The window's area below its title bar, where dialogs open, and the usable area of its screen; both in
    // screen coordinates.
    QRect belowTitleBar() const;
    QRect screenArea() const;
    QDialog *openDeviceBoundEditor(EditorKind kind, const char *closeSignal, const char *closeSlot,
                                   QPointer<QDialog> &member);
    void forgetDeviceBoundEditor(QPointer<QDialog> &member);
    void closeDeviceBoundEditor(QPointer<QDialog> &editor);
    void closeDeviceBoundEditors();
    // The questions and file dialogs still open when the program ends go with it, unanswered.
    void dropOpenQuestions();

    // online update (dmainwidgetupdate.cpp)
    DOnlineVersionCheck *updateCheck();
    void openAppUpdateDialog(const QString &version, bool withOverlay);
    DStartNotices *startNotices();

    // frame
    int edgeRegionAt(const QPoint &globalPos) const;
    static Qt::CursorShape cursorForRegion(int region);
    void showCursor(Qt::CursorShape shape);
    QRect resizedGeometry(const QPoint &globalPos) const;
    void placeFloatingButtons();
    void applyTitleTheme(const themeColorInfo &colors, const QString &themeName);
    void setMaxButtonPictures(const QString &stem);
    // A title-bar button's "<stem>Def/Sel" pictures, drawn to read on the theme's title bar.
    void styleTitleButton(QPushButton *button, const QString &stem);
    bool isCloseToTray() const;

    // The chip vendor's upgrade road; every entry stays null while the road is closed.
    ChipVendorUpgrade::EntryPoints m_chipVendor;

    Ui::DMainWidget *ui;
    QPushButton *m_listCtrlButton = nullptr;
    QString m_maxButtonStem = QStringLiteral("maxWindow");
    bool m_deviceListShown = true;
    // The theme's fills of the window's bands, taken when the theme is applied, not on every paint.
    QColor m_listBandColor;
    QColor m_pageBandColor;
    QColor m_bottomBandColor;
    QLabel *m_coBrandBadge = nullptr;
    std::list<supportDeviceInfoStu> *m_supportDeviceList = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
    bool m_pressed = false;
    int m_region = None;
    QTimer *m_mousePointTimer = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_trayMenu = nullptr;
    QAction *m_minimizeAction = nullptr;
    QAction *m_maximizeAction = nullptr;
    QAction *m_restoreAction = nullptr;
    QAction *m_quitAction = nullptr;
    DDevicePage *m_devicePage = nullptr;
    DFirmwareUpgradeManager *m_firmware = nullptr;
    // The settings that asked for the firmware check that runs, shown its progress and told its answer.
    QPointer<DSettingsDia> m_firmwareCheckAsker;
    QPointer<QDialog> m_macroPage;
    QPointer<QWidget> m_overlay;
    QString m_windowTitleText;
    bool m_deviceBoundEditorOpen = false;
    QPointer<QDialog> m_seniorKeysPage;
    QPointer<QDialog> m_snapTapPage;
    char m_macroXmlPath[256] = {};
    char m_seniorKeyXmlPath[256] = {};
    QString m_userIniPath;
    QSettings *m_userSettings = nullptr;
    QString m_productName = QStringLiteral("HID");
    QString m_likeName = QStringLiteral("RGB");
    bool m_companyLinkFrameShown = false;
    bool m_libraryStarted = false;
    bool m_deviceWorkEnded = false;
    // The user was told what the keyboard told that the store refused and is lost with the program.
    bool m_toldValuesLossTold = false;

    // hot-plug: events wait here, in order, until the device page has taken the one before
    QList<QPair<int, QString>> m_pendingHotplug;
    QTimer *m_hotplugTimer = nullptr;
    bool m_dispatchingHotplug = false;
    QList<HotplugMonitor *> m_hotplugMonitors;
    DOnlineVersionCheck *m_updateCheck = nullptr;
    DStartNotices *m_startNotices = nullptr;
};

// The main window, set once by its constructor; firmware callbacks on worker threads reach it here.
extern DMainWidget *mainWidgetInstance;
