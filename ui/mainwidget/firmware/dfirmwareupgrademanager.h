#pragma once

#include "platform/chipvendor/chipvendorupgrade.h"
#include "ui/mainwidget/firmware/dfirmwarecheck.h"
#include "ui/mainwidget/firmware/dfirmwareimagereader.h"
#include "ui/mainwidget/firmware/dfirmwaremisses.h"
#include "ui/mainwidget/firmware/dfirmwareupgraderunner.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <memory>
#include <optional>

class DChipVendorRoad;
class DDeviceKeyboardLink;
class DDevicePage;
class DUpdateFirmwareDia;
class QMessageBox;
class QWidget;

// The main window's firmware side: the firmware check, the firmware dialog over a dim overlay, the start
// requests of its rows, the two upgrade roads and the delivery of their progress and results to the
// dialog that is open when they arrive (dropped when none is).
class DFirmwareUpgradeManager : public QObject
{
    Q_OBJECT
public:
    enum DealType { Automatic = 0, FromSettings = 1 };
    static constexpr int kOpenDelayMs = 1000;

    DFirmwareUpgradeManager(QWidget *window, ChipVendorUpgrade::EntryPoints chipVendor);
    ~DFirmwareUpgradeManager() override;

    void setDevicePage(DDevicePage *page) { m_devicePage = page; }
    // Replaces the update-server download (tests use a loopback server or none).
    void setDownloader(DFirmwareCheck::Downloader downloader);
    DFirmwareUpgradeRunner *runner() const { return m_runner; }

    // The whole check; true when a keyboard needs an upgrade (the dialog then opens or is scheduled) or,
    // asked from the settings, when a keyboard waits in its upgrade mode (it is offered its image anew).
    // The update server is probed once per check, however many keyboards take their image from it.
    bool upgradeFirmwareCheck(int dealType);
    // Why the last check could fetch no image from the update server (None when nothing failed there, or
    // the server only had no image): the server cannot be reached, refused the login, cut the transfer off.
    DUpdateFailure::Cause lastCheckFailure() const { return m_checkFailure; }
    QList<FirmwareCandidate> needUpdateList() const { return m_needUpdate; }
    DUpdateFirmwareDia *dialog() const;

    void openDialog();
    // A keyboard arrived in bootloader mode (the hot-plug hand-off, or one waiting at start).
    void bootloaderArrived();
    // A device in bootloader mode went away.
    void bootloaderLeft();
    // Waits for a running upgrade; the program ends only after it.
    void waitForUpgrades();

public slots:
    void onUpdateFirmwareWindowClose();
    void onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle);

private:
    // One check, one Update press or one arrival in the upgrade mode is one round: the update server is
    // probed at the round's first image and the answer holds for the rest of it.
    void beginRound() { m_reach.reset(); }
    DUpdateFailure::Cause reachThisRound();
    void handleBootloader();
    DFirmwareCheck makeCheck() const;
    void createDialog();
    // The checked image to write; `offer` (when known) is what the firmware check found for the keyboard.
    // A server image that is missing is fetched anew; one that is refused is deleted and its signature
    // forgotten, so the next attempt fetches it anew too.
    DFirmwareUpgradeRunner::Image prepareImage(const QString &modelId, FirmwareFamily family, bool receiver,
                                               FirmwareCandidate *offer);
    DFirmwareUpgradeRunner::Image readImage(const QString &path, const DFirmwareImageReader::Wanted &wanted);
    // Update pressed on a row: the keyboard's image is read and checked before the keyboard is sent into
    // its upgrade mode; the checked image is kept for the start request that follows. False: refused.
    bool checkBeforeStart(const QString &hidPath, const QString &modelId, bool receiver);
    // What the last check found for the keyboard at `hidPath` (or, without a path, for the model).
    FirmwareCandidate *offerFor(const QString &hidPath, const QString &modelId);
    QString keyboardName(const QString &modelId) const;
    void deliverProgress(int total, int done);
    void deliverSuccess();
    void deliverFailure();
    void deliverLoss();
    DDeviceKeyboardLink *findLink(const QString &serial, const QString &hidPath) const;
    void askToUpgrade(const QString &modelId, const QString &current, const QString &next,
                      std::function<void(bool)> answer);
    // The window the firmware side's questions and boxes open over: the firmware dialog while it is open.
    QWidget *topWindow() const;
    // The waiting keyboard's question, asked before the firmware dialog opened, moves above it.
    void keepQuestionAbove();
    // A keyboard already waiting in its upgrade mode is handled as one that arrives; false when none waits.
    bool offerToWaitingKeyboard();
    // No image for the keyboard of `modelId` waiting in its upgrade mode: the user hears why, once a wait.
    void tellWaiting(const QString &modelId);
    // Tells the user once of the keyboards without an image since the misses were last cleared.
    void tellMisses(bool waiting);
    void showMisses(bool waiting);

    QWidget *m_window;
    ChipVendorUpgrade::EntryPoints m_chipVendor;
    QPointer<DDevicePage> m_devicePage;
    DFirmwareCheck::Downloader m_downloader;
    QList<FirmwareCandidate> m_needUpdate;
    int m_dealType = Automatic;
    DFirmwareMisses m_misses;    // keyboards without an image and why, not yet told
    QSet<QString> m_toldWaiting; // models told of in their present wait in the upgrade mode
    std::optional<DUpdateFailure::Cause> m_reach; // whether the server answered in this round
    DUpdateFailure::Cause m_checkFailure = DUpdateFailure::Cause::None;
    QPointer<QMessageBox> m_question;
    // The image checked when Update was pressed, for the start request of that same press.
    struct Checked
    {
        QString hidPath;
        QString modelId;
        DFirmwareUpgradeRunner::Image image; // empty for the chip vendor's road: its library holds the image
    };
    std::optional<Checked> m_checked;
    QPointer<DUpdateFirmwareDia> m_dialog;
    DFirmwareUpgradeRunner *m_runner;
    DChipVendorRoad *m_chipVendorRoad;
};
