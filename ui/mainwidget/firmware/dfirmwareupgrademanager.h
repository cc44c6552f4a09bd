#pragma once

#include "platform/chipvendor/chipvendorupgrade.h"
#include "ui/mainwidget/firmware/dfirmwarecheck.h"
#include "ui/mainwidget/firmware/dfirmwarefetch.h"
#include "ui/mainwidget/firmware/dfirmwareimagereader.h"
#include "ui/mainwidget/firmware/dfirmwaremisses.h"
#include "ui/mainwidget/firmware/dfirmwareupgraderunner.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class DChipVendorRoad;
class DFirmwareWriteBoxes;
class DDeviceKeyboardLink;
class DDevicePage;
class DUpdateFirmwareDia;
class QMessageBox;
class QWidget;

// The main window's firmware side: the firmware check, the firmware dialog over a dim overlay, the start
// requests of its rows, the two upgrade roads and the delivery of their progress and results to the
// dialog that is open when they arrive (dropped when none is), or, for a write the user confirmed in a box,
// to boxes of their own. Whatever needs the update server (the
// check, an Update press, a keyboard waiting in its upgrade mode) fetches its images on a thread of its
// own first and goes on on the GUI thread with what arrived: the window never waits for the server.
class DFirmwareUpgradeManager : public QObject
{
    Q_OBJECT
public:
    enum DealType { Automatic = 0, FromSettings = 1 };
    static constexpr int kOpenDelayMs = 1000;
    // A keyboard waiting in its upgrade mode whose image takes longer than this to fetch has the fetch's
    // progress shown; one that arrives sooner would only flash a box.
    static constexpr int kProgressDelayMs = 500;

    DFirmwareUpgradeManager(QWidget *window, ChipVendorUpgrade::EntryPoints chipVendor);
    ~DFirmwareUpgradeManager() override;

    void setDevicePage(DDevicePage *page) { m_devicePage = page; }
    // Whether a keyboard that arrived is still settling before the device page hears of it: an Update
    // pressed meanwhile waits for its link as for one being made.
    void setArrivalSettling(std::function<bool()> settling) { m_arrivalSettling = std::move(settling); }
    // Replaces the update-server download (tests use a loopback server or none); it runs on the fetches'
    // threads.
    void setDownloader(DFirmwareCheck::Downloader downloader);
    DFirmwareUpgradeRunner *runner() const { return m_runner; }

    // Starts the whole check; checkFinished tells its end: found when a keyboard needs an upgrade (the
    // dialog then opens or is scheduled) or, asked from the settings, when a keyboard waits in its upgrade
    // mode (it is offered its image anew). The update server is probed once per check, however many
    // keyboards take their image from it; without one to ask, the check ends before this returns. Asked
    // again while it runs, the running check answers both (as asked from the settings, when either was).
    // Asked from the settings with nothing to offer, the check names in a box each keyboard it left out
    // and why, when the server failed for one of them (a model it has no image of is no failure);
    // `asker`, the window that asked, has the boxes of the answer above it.
    void upgradeFirmwareCheck(int dealType, QWidget *asker = nullptr);
    bool isChecking() const { return m_checkFetch->isRunning(); }
    // Ends a running check without an answer (the settings that asked for it closed).
    void cancelCheck();
    // Why the last check could fetch no image from the update server (None when nothing failed there, or
    // the server only had no image): the server cannot be reached, refused the login, cut the transfer off,
    // refused an image it announces.
    DUpdateFailure::Cause lastCheckFailure() const { return m_checkFailure; }
    // Whether the last check that offered nothing told the user in a box why (keyboards it left out, an
    // image refused).
    bool lastCheckTold() const { return m_checkTold; }
    QList<FirmwareCandidate> needUpdateList() const { return m_needUpdate; }
    DUpdateFirmwareDia *dialog() const;

    void openDialog();
    // A keyboard arrived in bootloader mode (the hot-plug hand-off, or one waiting at start).
    void bootloaderArrived();
    // A device in bootloader mode went away.
    void bootloaderLeft();
    // Stops a running upgrade before its next packet and waits for it (the program ends; a keyboard cut off
    // stays in its upgrade mode). The chip vendor's road stops only before its write; a write under way is
    // waited for.
    void stopUpgrades();
    // Ends every transfer with the update server (the program ends).
    void cancelServerWork();

signals:
    // The progress of a check that waits for the update server (DFirmwareFetch's percent).
    void checkProgress(int percent);
    void checkFinished(int dealType, bool found);
    // A device in bootloader mode came or went: a box about a waiting keyboard ends when it is gone.
    void waitingKeyboardsChanged();

public slots:
    void onUpdateFirmwareWindowClose();
    void onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle,
                           bool reached);

private:
    void finishCheck(const QList<hidStructInfoAll> &attached, const DFirmwareFetch::Results &fetched);
    // Whether a keyboard in its upgrade mode is to be offered an image now; false when it is handled
    // otherwise (the upgrade an Update press asked for) or not now (the dialog's rows start upgrades).
    bool needsOffer();
    void handleBootloader();
    void showArrivalProgress(int percent);
    void closeArrivalProgress();
    // Offers an image to the keyboard in its upgrade mode with what `fetched` brought from the server.
    void offerToBootloader(const DFirmwareFetch::Results &fetched);
    void onArrivalProgressAnswered();
    // The server image the keyboard would need fetched (no checked copy at hand); empty when none.
    QString imageToFetch(const QString &modelId, const FirmwareCandidate *offer) const;
    QStringList imagesToFetch(const QStringList &modelIds);
    // The images a fetch brought, for the synchronous steps after it; a miss is kept with its reason.
    DFirmwareCheck::Downloader answering(const DFirmwareFetch::Results &fetched);
    DFirmwareCheck makeCheck(const DFirmwareCheck::Downloader &downloader) const;
    void createDialog();
    // The checked image to write; `offer` (when known) is what the firmware check found for the keyboard.
    // A server image that is missing is fetched anew; one that is refused is deleted and its signature
    // forgotten, so the next attempt fetches it anew too.
    DFirmwareUpgradeRunner::Image prepareImage(const QString &modelId, FirmwareFamily family, bool receiver,
                                               FirmwareCandidate *offer,
                                               const DFirmwareCheck::Downloader &fetched);
    // Whether the keyboard of `modelId` has no checked server image at hand: it is fetched first.
    bool needsServerImage(const QString &modelId, const FirmwareCandidate *offer) const;
    DFirmwareUpgradeRunner::Image readImage(const QString &path, const DFirmwareImageReader::Wanted &wanted);
    // Update pressed on a row: the keyboard's image is fetched when needed, read and checked before the
    // keyboard is sent into its upgrade mode; the checked image is kept for the start request that
    // follows. `answer` hears whether it is sound, on the GUI thread; never when the press was cancelled.
    void checkBeforeStart(const QString &hidPath, const QString &modelId, bool receiver,
                          std::function<void(bool sound)> answer);
    bool checkFetched(const QString &hidPath, const QString &modelId, bool receiver,
                      const DFirmwareCheck::Downloader &fetched);
    void startUpgrade(const QString &hidPath, const QString &modelId, int hidUsbOrDongle, bool reached);
    // What the last check found for the keyboard at `hidPath` (or, without a path, for the model).
    FirmwareCandidate *offerFor(const QString &hidPath, const QString &modelId);
    QString keyboardName(const QString &modelId) const;
    void deliverProgress(int total, int done);
    void deliverSuccess();
    void deliverFailure();
    void deliverLoss();
    DDeviceKeyboardLink *findLink(const QString &serial, const QString &hidPath) const;
    // Whether a keyboard of the model is listed while its link is being made (its serial not told yet), or a
    // keyboard that arrived is still settling.
    bool isLinkBeingMade(const QString &modelId) const;
    void askToUpgrade(const DFirmwareUpgradeRunner::WaitingKeyboard &keyboard, const QString &next,
                      std::function<void(bool)> answer);
    // The window the firmware side's questions and boxes open over: the firmware dialog while it is open,
    // else the window that asked for the check while it runs.
    QWidget *topWindow() const;
    // Opens one of the firmware side's boxes above the window it belongs over.
    void openBox(QMessageBox *box);
    // The boxes opened before the firmware dialog move above it.
    void keepBoxesAbove();
    // The box speaks of `keyboard` waiting in its upgrade mode: it ends when the keyboard leaves it.
    void tieToWaiting(QMessageBox *box, const DFirmwareUpgradeRunner::WaitingKeyboard &keyboard,
                      std::function<void(int)> answer = {});
    // No image for `keyboard` waiting in its upgrade mode: the user hears why, once a wait.
    void tellWaiting(const DFirmwareUpgradeRunner::WaitingKeyboard &keyboard);
    // Tells the user once of the keyboards without an image since the misses were last cleared; `asked`:
    // what needed the images.
    void tellMisses(DFirmwareMisses::Asked asked);
    QMessageBox *showMisses(DFirmwareMisses::Asked asked);

    QWidget *m_window;
    ChipVendorUpgrade::EntryPoints m_chipVendor;
    QPointer<DDevicePage> m_devicePage;
    std::function<bool()> m_arrivalSettling;
    QString m_downloadFolder;
    QList<FirmwareCandidate> m_needUpdate;
    int m_dealType = Automatic;
    int m_checkDealType = Automatic; // of the check that runs
    DFirmwareMisses m_misses;    // keyboards without an image and why, not yet told
    DFirmwareMisses m_leftOut;   // keyboards the last check could not fetch an image for, the server failing
    QSet<QString> m_toldWaiting; // models told of in their present wait in the upgrade mode
    DUpdateFailure::Cause m_checkFailure = DUpdateFailure::Cause::None;
    bool m_checkTold = false;
    QPointer<QWidget> m_asker; // the window that asked for the check that runs
    // What the fetch before a waiting keyboard's offer brought, for the image finder it calls.
    DFirmwareCheck::Downloader m_fetched;
    DFirmwareFetch *m_checkFetch;   // the check's images
    DFirmwareFetch *m_pressFetch;   // the image of the row whose Update was pressed
    DFirmwareFetch *m_arrivalFetch; // the image of a keyboard that waits in its upgrade mode
    std::function<void(int)> m_pressProgress;
    QPointer<QMessageBox> m_arrivalProgress;
    DFirmwareUpgradeRunner::WaitingKeyboard m_arrival;
    int m_arrivalPercent = DFirmwareFetch::kAskingServer;
    QList<QPointer<QMessageBox>> m_boxes; // the boxes open, in the order they opened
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
    // Tells the write the user confirmed in a box, which no dialog shows.
    DFirmwareWriteBoxes *m_writeBoxes;
};
