#include "ui/mainwidget/firmware/dfirmwareupgrademanager.h"

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "device/devicemodeltable.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/firmware/dchipvendorroad.h"
#include "ui/mainwidget/firmware/dfirmwaredownload.h"
#include "ui/mainwidget/firmware/dfirmwarekeyboardname.h"
#include "ui/mainwidget/firmware/dfirmwarewriteboxes.h"
#include "ui/mainwidget/firmware/dupdatefirmwaredia.h"
#include "ui/mainwidget/firmware/updatefirmwareinfoitem.h"
#include "ui/widgets/dboxpremise.h"
#include "ui/widgets/ddimoverlay.h"
#include "ui/widgets/dthemedmessagebox.h"
#include "update/dsignatureverifier.h"
#include "update/dupdateserverreach.h"
#include "update/dverifieddownload.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace {
QString downloadFolder()
{
    return DDataManager::instance()->getDownloadDirPath();
}
} // namespace

DFirmwareUpgradeManager::DFirmwareUpgradeManager(QWidget *window, ChipVendorUpgrade::EntryPoints chipVendor)
    : QObject(window)
    , m_window(window)
    , m_chipVendor(chipVendor)
    , m_downloadFolder(downloadFolder())
    , m_checkFetch(new DFirmwareFetch(m_downloadFolder, this))
    , m_pressFetch(new DFirmwareFetch(m_downloadFolder, this))
    , m_arrivalFetch(new DFirmwareFetch(m_downloadFolder, this))
    , m_runner(new DFirmwareUpgradeRunner(this))
    , m_chipVendorRoad(new DChipVendorRoad(chipVendor, this))
    , m_writeBoxes(new DFirmwareWriteBoxes([this] { return topWindow(); },
                                           [this](QMessageBox *box) { openBox(box); }, this))
{
    // Whether the server can be reached is asked afresh by every fetch: a server that was away earlier in
    // the run (even given up with a 404) is tried again, and the record then names the server that answered.
    connect(m_checkFetch, &DFirmwareFetch::progress, this, &DFirmwareUpgradeManager::checkProgress);
    connect(m_pressFetch, &DFirmwareFetch::progress, this, [this](int percent) {
        if (m_pressProgress)
            m_pressProgress(percent);
    });
    connect(m_arrivalFetch, &DFirmwareFetch::progress, this, [this](int percent) {
        m_arrivalPercent = percent;
        if (m_arrivalProgress)
            showArrivalProgress(percent);
    });
    m_runner->setImageFinder([this](const DFirmwareUpgradeRunner::WaitingKeyboard &keyboard) {
        m_misses.clear();
        const QString &modelId = keyboard.modelId;
        DFirmwareUpgradeRunner::Image image = prepareImage(modelId, DFirmwareSource::familyOf(modelId), false,
                                                           offerFor(QString(), modelId), m_fetched);
        if (image.bytes.isEmpty())
            tellWaiting(keyboard);
        return image;
    });
    m_runner->setConfirm([this](const DFirmwareUpgradeRunner::WaitingKeyboard &keyboard, const QString &next,
                                std::function<void(bool)> answer) {
        askToUpgrade(keyboard, next, std::move(answer));
    });
    connect(m_runner, &DFirmwareUpgradeRunner::progress, this, &DFirmwareUpgradeManager::deliverProgress);
    connect(m_runner, &DFirmwareUpgradeRunner::succeeded, this, &DFirmwareUpgradeManager::deliverSuccess);
    connect(m_runner, &DFirmwareUpgradeRunner::failed, this, &DFirmwareUpgradeManager::deliverFailure);
    connect(m_runner, &DFirmwareUpgradeRunner::lost, this, &DFirmwareUpgradeManager::deliverLoss);
    connect(m_chipVendorRoad, &DChipVendorRoad::progress, this, &DFirmwareUpgradeManager::deliverProgress);
    connect(m_chipVendorRoad, &DChipVendorRoad::succeeded, this, &DFirmwareUpgradeManager::deliverSuccess);
    connect(m_chipVendorRoad, &DChipVendorRoad::failed, this, &DFirmwareUpgradeManager::deliverFailure);
}

DFirmwareUpgradeManager::~DFirmwareUpgradeManager()
{
    cancelServerWork();
    stopUpgrades();
}

DUpdateFirmwareDia *DFirmwareUpgradeManager::dialog() const
{
    return m_dialog;
}

void DFirmwareUpgradeManager::setDownloader(DFirmwareCheck::Downloader downloader)
{
    for (DFirmwareFetch *fetch : {m_checkFetch, m_pressFetch, m_arrivalFetch})
        fetch->setDownloader(downloader);
}

DFirmwareCheck DFirmwareUpgradeManager::makeCheck(const DFirmwareCheck::Downloader &downloader) const
{
    return DFirmwareCheck(m_downloadFolder, downloader, m_chipVendor);
}

QString DFirmwareUpgradeManager::imageToFetch(const QString &modelId, const FirmwareCandidate *offer) const
{
    if (DFirmwareSource::familyOf(modelId) != FirmwareFamily::Downloaded || !needsServerImage(modelId, offer))
        return QString();
    return DFirmwareSource::downloadedImageName(modelId);
}

QStringList DFirmwareUpgradeManager::imagesToFetch(const QStringList &modelIds)
{
    QStringList names;
    for (const QString &modelId : modelIds) {
        const QString name = imageToFetch(modelId, offerFor(QString(), modelId));
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

DFirmwareCheck::Downloader DFirmwareUpgradeManager::answering(const DFirmwareFetch::Results &fetched)
{
    const DFirmwareCheck::Downloader found = DFirmwareFetch::answering(fetched);
    return [this, fetched, found](const QString &fileName, QByteArray *signature) {
        const DUpdateFailure::Cause why = fetched.value(fileName).why;
        if (why != DUpdateFailure::Cause::None)
            m_misses.add(keyboardName(QFileInfo(fileName).completeBaseName()), why);
        return found(fileName, signature);
    };
}

void DFirmwareUpgradeManager::upgradeFirmwareCheck(int dealType, QWidget *asker)
{
    if (asker)
        m_asker = asker;
    if (isChecking()) {
        if (dealType == FromSettings)
            m_checkDealType = FromSettings;
        qDebug() << "Upgrade Firmware Check: asked again while it runs; its answer serves both";
        return;
    }
    qDebug() << "Upgrade Firmware Check [Start]  dealType:" << dealType;
    m_checkDealType = dealType;
    const QList<hidStructInfoAll> attached =
        m_devicePage ? m_devicePage->getAttachedHidInfoMap().values() : QList<hidStructInfoAll>();
    // Every image the check needs from the server, and, asked by the user, those of the keyboards that wait
    // in their upgrade mode: one fetch, one question to the server whether it answers.
    QStringList models;
    for (const hidStructInfoAll &record : attached)
        models << QString::fromUtf8(record.hidName);
    m_needUpdate.clear();
    if (dealType == FromSettings)
        models << DFirmwareUpgradeRunner::waitingModels();
    m_checkFetch->start(imagesToFetch(models), [this, attached](const DFirmwareFetch::Results &fetched) {
        finishCheck(attached, fetched);
    });
}

void DFirmwareUpgradeManager::cancelCheck()
{
    m_checkFetch->cancel();
    m_asker = nullptr;
}

void DFirmwareUpgradeManager::finishCheck(const QList<hidStructInfoAll> &attached,
                                          const DFirmwareFetch::Results &fetched)
{
    const int dealType = m_checkDealType;
    m_checkFailure = DUpdateFailure::Cause::None;
    m_checkTold = false;
    // Asked by the user, a keyboard waiting in its upgrade mode is offered its image anew (or told anew why
    // there is none), and it counts as found.
    const bool waiting = dealType == FromSettings && DFirmwareUpgradeRunner::isKeyboardWaiting();
    if (waiting) {
        m_toldWaiting.clear();
        if (needsOffer())
            offerToBootloader(fetched);
    }
    DFirmwareCheck check = makeCheck(answering(fetched));
    m_misses.clear();
    m_needUpdate = check.run(attached);
    qDebug() << "Upgrade Firmware Check [Over]  needUpdateFirmwareHid_Num:" << m_needUpdate.size();
    for (DUpdateFailure::Cause cause :
         {DUpdateFailure::Cause::ServerUnreachable, DUpdateFailure::Cause::LoginRefused,
          DUpdateFailure::Cause::TransferCut, DUpdateFailure::Cause::Refused,
          DUpdateFailure::Cause::NotSaved}) {
        if (m_checkFailure == DUpdateFailure::Cause::None && m_misses.has(cause))
            m_checkFailure = cause;
    }
    // Every keyboard left out for want of its image goes to the log. Those the server failed are named in
    // the dialog too, each with why; a model the server has no image of is the usual case and shows no
    // row, nothing more. With none offered, the server's failure is the check's answer, given by whoever
    // asked for it. A refused image is told in a box, above the dialog once it is open.
    DFirmwareMisses leftOut = m_misses;
    leftOut.drop(DFirmwareDownload::Miss::Unverified);
    m_misses.keepOnly(DFirmwareDownload::Miss::Unverified);
    m_leftOut = leftOut;
    m_leftOut.drop(DFirmwareDownload::Miss::NotOnServer);
    const bool found = !m_needUpdate.isEmpty();
    if (!leftOut.isEmpty())
        qDebug().noquote() << (found ? "Upgrade Firmware Check: left out of the dialog:"
                                     : "Upgrade Firmware Check: the check offers nothing; left out:")
                           << leftOut.text(DFirmwareMisses::Asked::Check);
    if (!found) {
        // Nothing to offer: asked by the user, the answer names each keyboard left out and why, in a box
        // that stays until it is read, when the server failed for one of them. Models it simply has no
        // image of leave nothing to upgrade, which is the answer then. The automatic check leaves a server
        // that failed it to the log.
        if (dealType == FromSettings && !m_leftOut.isEmpty())
            m_misses.add(leftOut);
        m_checkTold = !m_misses.isEmpty();
        tellMisses(DFirmwareMisses::Asked::Check);
    } else {
        m_dealType = dealType;
        if (dealType == Automatic)
            QTimer::singleShot(kOpenDelayMs, this, &DFirmwareUpgradeManager::openDialog);
        else
            openDialog();
    }
    m_asker = nullptr;
    emit checkFinished(dealType, found || waiting);
}

void DFirmwareUpgradeManager::openDialog()
{
    if (!m_dialog)
        createDialog();
    keepBoxesAbove();
    tellMisses(DFirmwareMisses::Asked::Check);
}

void DFirmwareUpgradeManager::createDialog()
{
    m_dialog = new DUpdateFirmwareDia(m_window);
    // Opened from the settings, the dialog lies over their overlay already.
    DDimOverlay::cover(m_window, m_dialog, m_dealType == Automatic);
    m_dialog->setLinkFinder(
        [this](const QString &serial, const QString &hidPath) { return findLink(serial, hidPath); },
        [this](const QString &modelId) { return isLinkBeingMade(modelId); });
    m_dialog->setDeviceList(m_needUpdate, m_devicePage ? m_devicePage->getKeyboardLinkMap()
                                                       : QMap<QString, DDeviceKeyboardLink *>());
    m_dialog->setLeftOut(m_leftOut.text(DFirmwareMisses::Asked::Check));
    connect(m_dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this,
            &DFirmwareUpgradeManager::onUpdateFirmwareWindowClose);
    connect(m_dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, this, &DFirmwareUpgradeManager::onStartHidUpgrade);
    m_dialog->setImageCheck([this](const UpdateFirmwareInfoItem &row, std::function<void(int)> progress,
                                   std::function<void(bool)> answer) {
        m_pressProgress = std::move(progress);
        checkBeforeStart(row.hidPath(), row.hidName(), row.hidUsbOrDongle() != 0, std::move(answer));
    });
    connect(m_dialog, &DUpdateFirmwareDia::sigUpgradeImageRefused, this,
            [this] { tellMisses(DFirmwareMisses::Asked::Update); });
    const QRect frame = m_window->geometry();
    m_dialog->move(frame.x() + (frame.width() - m_dialog->width()) / 2,
                   frame.y() + (frame.height() - m_dialog->height()) / 2);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->show();
}

void DFirmwareUpgradeManager::onUpdateFirmwareWindowClose()
{
    // An image fetched for a row that is gone is wanted by no one.
    m_pressFetch->cancel();
    m_pressProgress = nullptr;
    if (m_dialog)
        m_dialog->deleteLater();
    m_dialog = nullptr;
}

bool DFirmwareUpgradeManager::needsServerImage(const QString &modelId, const FirmwareCandidate *offer) const
{
    // Anyone may have written the download folder since the image arrived: it counts only when it still
    // is what the release key signed. Without a signature kept from the check, or without the file it was
    // kept for, the image is fetched anew.
    const QString name = DFirmwareSource::downloadedImageName(modelId);
    return !offer || offer->signature.isEmpty() || name.isEmpty() || m_downloadFolder.isEmpty() ||
           !QFile::exists(QDir(m_downloadFolder).filePath(name));
}

DFirmwareUpgradeRunner::Image DFirmwareUpgradeManager::prepareImage(const QString &modelId,
                                                                    FirmwareFamily family, bool receiver,
                                                                    FirmwareCandidate *offer,
                                                                    const DFirmwareCheck::Downloader &fetched)
{
    DFirmwareImageReader::Wanted wanted;
    wanted.modelId = modelId;
    wanted.size = DFirmwareSource::imageSize(family);
    wanted.version = offer ? offer->newVersion : QString();
    if (family == FirmwareFamily::Embedded)
        return readImage(DFirmwareSource::embeddedImagePath(modelId, receiver, family), wanted);
    if (family != FirmwareFamily::Downloaded)
        return {};
    // The server holds one image per model, used through the receiver too.
    const QString name = DFirmwareSource::downloadedImageName(modelId);
    if (name.isEmpty() || m_downloadFolder.isEmpty())
        return {};
    const QString path = QDir(m_downloadFolder).filePath(name);
    if (needsServerImage(modelId, offer)) {
        // Fetched from the server before this step, on the fetch's thread.
        if (!(fetched && fetched(name, &wanted.signature)))
            return {};
    } else {
        wanted.signature = offer->signature;
    }
    const DSignatureVerifier verifier = DSignatureVerifier::releaseVerifier();
    wanted.verifier = &verifier;
    DFirmwareUpgradeRunner::Image image = readImage(path, wanted);
    if (!image.bytes.isEmpty()) {
        image.downloadedFile = path;
        if (offer)
            offer->signature = wanted.signature;
        return image;
    }
    // A refused file is no image to offer again, and its signature holds for nothing that is left: the
    // next attempt fetches the server's image anew instead of meeting the same file (or one planted
    // beside it).
    DVerifiedDownload::removeWithCompanions(path);
    if (offer)
        offer->signature.clear();
    return image;
}

DFirmwareUpgradeRunner::Image DFirmwareUpgradeManager::readImage(const QString &path,
                                                                 const DFirmwareImageReader::Wanted &wanted)
{
    DFirmwareUpgradeRunner::Image image;
    const DFirmwareImageReader::Verdict verdict =
        DFirmwareImageReader::read(path, wanted, &image.bytes, &image.version);
    if (verdict == DFirmwareImageReader::Verdict::Ok) {
        image.size = wanted.size;
        return image;
    }
    qWarning() << "Firmware image" << path << "for" << wanted.modelId
               << "refused:" << DFirmwareImageReader::describe(verdict);
    if (verdict != DFirmwareImageReader::Verdict::Missing)
        m_misses.add(keyboardName(wanted.modelId), DFirmwareDownload::Miss::Unverified);
    return image;
}

FirmwareCandidate *DFirmwareUpgradeManager::offerFor(const QString &hidPath, const QString &modelId)
{
    for (FirmwareCandidate &candidate : m_needUpdate) {
        if (hidPath.isEmpty() ? QString::fromUtf8(candidate.record.hidName) == modelId
                              : QString::fromUtf8(candidate.record.hidPath) == hidPath)
            return &candidate;
    }
    return nullptr;
}

QString DFirmwareUpgradeManager::keyboardName(const QString &modelId) const
{
    // The name the firmware dialog's row shows for the keyboard.
    QList<hidStructInfoAll> records;
    for (const FirmwareCandidate &candidate : m_needUpdate)
        records << candidate.record;
    if (m_devicePage)
        records << m_devicePage->getAttachedHidInfoMap().values();
    for (const hidStructInfoAll &record : qAsConst(records)) {
        if (QString::fromUtf8(record.hidName) != modelId)
            continue;
        const QString name = DFirmwareKeyboardName::of(record);
        if (!name.isEmpty())
            return name;
    }
    // A keyboard waiting in its upgrade mode is listed nowhere: the model's own name stands for it.
    const QString modelName = deviceModelTable::name(modelId);
    return modelName.isEmpty() ? modelId : modelName;
}

void DFirmwareUpgradeManager::checkBeforeStart(const QString &hidPath, const QString &modelId, bool receiver,
                                               std::function<void(bool)> answer)
{
    m_checked.reset();
    m_misses.clear();
    const QString image = imageToFetch(modelId, offerFor(hidPath, modelId));
    m_pressFetch->start(image.isEmpty() ? QStringList() : QStringList{image},
                        [this, hidPath, modelId, receiver, answer](const DFirmwareFetch::Results &fetched) {
                            m_pressProgress = nullptr;
                            answer(checkFetched(hidPath, modelId, receiver, answering(fetched)));
                        });
}

bool DFirmwareUpgradeManager::checkFetched(const QString &hidPath, const QString &modelId, bool receiver,
                                           const DFirmwareCheck::Downloader &fetched)
{
    const FirmwareFamily family = DFirmwareSource::familyOf(modelId);
    FirmwareCandidate *offer = offerFor(hidPath, modelId);
    Checked checked{hidPath, modelId, {}};
    bool sound = false;
    if (family == FirmwareFamily::ChipVendor) {
        // The vendor's road writes the image its library holds: this keyboard's, loaded and checked again
        // now, since the check may have loaded another keyboard's last.
        QString version;
        sound = offer && makeCheck({}).loadChipVendorImage(offer->record, &version) &&
                version == offer->newVersion;
        if (!sound)
            m_misses.add(keyboardName(modelId), DFirmwareDownload::Miss::Unverified);
    } else if (family != FirmwareFamily::None) {
        checked.image = prepareImage(modelId, family, receiver, offer, fetched);
        sound = !checked.image.bytes.isEmpty();
    }
    if (!sound) {
        qWarning() << "Firmware upgrade of" << modelId
                   << "not started: no checked image for it; the keyboard stays as it is";
        return false;
    }
    m_checked = checked;
    return true;
}

void DFirmwareUpgradeManager::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName,
                                                int hidUsbOrDongle, bool reached)
{
    Q_UNUSED(strSN)
    if (DFirmwareSource::familyOf(strHidName) == FirmwareFamily::None)
        return;
    // The image was checked when the row's Update was pressed; a start request of no such press (a row
    // without an image check) has it checked here.
    if (m_checked && m_checked->hidPath == strHidPath && m_checked->modelId == strHidName) {
        startUpgrade(strHidPath, strHidName, hidUsbOrDongle, reached);
        return;
    }
    checkBeforeStart(strHidPath, strHidName, hidUsbOrDongle != 0,
                     [this, strHidPath, strHidName, hidUsbOrDongle, reached](bool sound) {
                         if (sound) {
                             startUpgrade(strHidPath, strHidName, hidUsbOrDongle, reached);
                             return;
                         }
                         // Nothing went to the keyboard: the row is ready again and the box tells why.
                         if (m_dialog)
                             m_dialog->emitUpgradeNotStarted();
                         tellMisses(DFirmwareMisses::Asked::Update);
                     });
}

void DFirmwareUpgradeManager::startUpgrade(const QString &strHidPath, const QString &strHidName,
                                           int hidUsbOrDongle, bool reached)
{
    const FirmwareFamily family = DFirmwareSource::familyOf(strHidName);
    const DFirmwareUpgradeRunner::Image image = m_checked->image;
    m_checked.reset();
    // The press sends the keyboard into its upgrade mode through its link (a link still being made was
    // waited for by the row). Without a link that reaches it (gone, back and not listed yet, or never made)
    // only a keyboard already waiting there can be written: with none waiting either, nothing would ever
    // arrive, and the user hears at once instead of after the wait.
    if (family != FirmwareFamily::ChipVendor && !reached && !DFirmwareUpgradeRunner::isKeyboardWaiting()) {
        qWarning() << "Firmware upgrade of" << strHidName
                   << "not started: the keyboard cannot be reached and none waits in its upgrade mode";
        deliverLoss();
        return;
    }
    // The keyboard leaves for its upgrade mode and another one stands in; shown before, it is shown again.
    if (m_devicePage)
        m_devicePage->expectReturnOf(strHidPath);
    if (family == FirmwareFamily::ChipVendor)
        m_chipVendorRoad->start();
    else if (!m_runner->request(strHidName, image, hidUsbOrDongle != 0))
        deliverFailure();
}

void DFirmwareUpgradeManager::bootloaderArrived()
{
    handleBootloader();
}

bool DFirmwareUpgradeManager::needsOffer()
{
    if (m_chipVendorRoad->isBusy())
        return false;
    // While the firmware dialog is open its Update buttons start upgrades; no second question over it.
    if (m_dialog && !m_runner->hasRequest()) {
        qDebug() << "A keyboard in bootloader mode arrived; the open firmware dialog's Update starts it";
        return false;
    }
    // The keyboard an Update press sent there gets the image checked for it; nothing to fetch or ask.
    if (m_runner->hasRequest() || m_runner->isWriting()) {
        m_runner->bootloaderArrived();
        return false;
    }
    return true;
}

void DFirmwareUpgradeManager::handleBootloader()
{
    // One arrival at a time: the fetch that runs answers for this one too.
    if (!needsOffer() || m_arrivalFetch->isRunning())
        return;
    const QList<DFirmwareUpgradeRunner::WaitingKeyboard> waiting = DFirmwareUpgradeRunner::waitingKeyboards();
    QStringList models;
    for (const DFirmwareUpgradeRunner::WaitingKeyboard &keyboard : waiting)
        models << keyboard.modelId;
    const QStringList names = imagesToFetch(models);
    m_arrival = waiting.value(0);
    m_arrivalPercent = DFirmwareFetch::kAskingServer;
    // A fetch that answers at once is over before a box about it could be read.
    if (!names.isEmpty())
        QTimer::singleShot(kProgressDelayMs, this, [this] {
            if (m_arrivalFetch->isRunning())
                showArrivalProgress(m_arrivalPercent);
        });
    m_arrivalFetch->start(names, [this](const DFirmwareFetch::Results &fetched) {
        closeArrivalProgress();
        offerToBootloader(fetched);
    });
}

void DFirmwareUpgradeManager::showArrivalProgress(int percent)
{
    m_arrivalPercent = percent;
    const QString text = tr("%1 is waiting in its firmware upgrade mode.").arg(keyboardName(m_arrival.modelId)) +
                         QLatin1Char('\n') + DFirmwareFetch::progressText(percent);
    if (m_arrivalProgress) {
        m_arrivalProgress->setText(text);
        return;
    }
    if (!m_arrivalFetch->isRunning())
        return;
    auto *box = new QMessageBox(QMessageBox::Information, tr("Update Firmware"), text, QMessageBox::Cancel,
                                topWindow());
    box->setObjectName(QStringLiteral("firmwareFetchProgress"));
    tieToWaiting(box, m_arrival, [self = QPointer<DFirmwareUpgradeManager>(this)](int) {
        if (self)
            self->onArrivalProgressAnswered();
    });
    m_arrivalProgress = box;
    openBox(box);
}

void DFirmwareUpgradeManager::onArrivalProgressAnswered()
{
    // Cancel (or Escape, or the window's close) ends the transfer, and so does the keyboard leaving its
    // upgrade mode; a keyboard still there waits on as it is.
    m_arrivalProgress = nullptr;
    if (m_arrivalFetch->isRunning()) {
        qDebug() << "The fetch of the waiting keyboard's firmware ends: cancelled, or the keyboard left its "
                    "upgrade mode";
        m_arrivalFetch->cancel();
    }
}

void DFirmwareUpgradeManager::closeArrivalProgress()
{
    // The fetch is over (or the program ends): the box has nothing left to ask.
    if (m_arrivalProgress)
        DBoxPremise::dismiss(m_arrivalProgress);
    m_arrivalProgress = nullptr;
}

void DFirmwareUpgradeManager::offerToBootloader(const DFirmwareFetch::Results &fetched)
{
    m_fetched = answering(fetched);
    m_runner->bootloaderArrived();
    m_fetched = nullptr;
}

void DFirmwareUpgradeManager::bootloaderLeft()
{
    // Back in bootloader mode later, it waits anew, and the user hears anew why no image is there.
    m_toldWaiting.clear();
    emit waitingKeyboardsChanged();
}

DDeviceKeyboardLink *DFirmwareUpgradeManager::findLink(const QString &serial, const QString &hidPath) const
{
    if (!m_devicePage)
        return nullptr;
    const QMap<QString, DDeviceKeyboardLink *> links = m_devicePage->getKeyboardLinkMap();
    for (auto it = links.constBegin(); it != links.constEnd(); ++it) {
        if (it.value() && (serial.isEmpty() ? it.key() == hidPath : it.value()->getCurrentSN() == serial))
            return it.value();
    }
    return nullptr;
}

bool DFirmwareUpgradeManager::isLinkBeingMade(const QString &modelId) const
{
    if (!m_devicePage)
        return false;
    if (m_arrivalSettling && m_arrivalSettling())
        return true;
    const QMap<QString, DDeviceKeyboardLink *> links = m_devicePage->getKeyboardLinkMap();
    for (DDeviceKeyboardLink *link : links) {
        if (link && link->isBeingMade() && link->getModelId() == modelId)
            return true;
    }
    return false;
}

void DFirmwareUpgradeManager::askToUpgrade(const DFirmwareUpgradeRunner::WaitingKeyboard &keyboard,
                                           const QString &next, std::function<void(bool)> answer)
{
    auto *box =
        new QMessageBox(QMessageBox::Question, tr("Update Firmware"),
                        tr("%1 (firmware %2) is waiting in its firmware upgrade mode. Write firmware %3 "
                           "into it now?")
                            .arg(keyboardName(keyboard.modelId), keyboard.version, next),
                        QMessageBox::Yes | QMessageBox::No, topWindow());
    box->setObjectName(QStringLiteral("firmwareBootloaderQuestion"));
    box->setDefaultButton(QMessageBox::No);
    const QString name = keyboardName(keyboard.modelId);
    tieToWaiting(box, keyboard, [this, answer, name](int result) {
        if (result != QMessageBox::Yes) {
            answer(false);
            return;
        }
        // No dialog has a row for this keyboard: its write is told in boxes.
        m_writeBoxes->begin(name);
        answer(true);
        if (m_writeBoxes->isTelling() && !m_runner->isWriting())
            m_writeBoxes->drop();
    });
    openBox(box);
}

void DFirmwareUpgradeManager::tieToWaiting(QMessageBox *box, const DFirmwareUpgradeRunner::WaitingKeyboard &keyboard,
                                           std::function<void(int)> answer)
{
    const QString path = keyboard.path;
    const QString gone = tr("%1 is no longer waiting in its firmware upgrade mode; nothing was written to it.")
                             .arg(keyboardName(keyboard.modelId));
    DBoxPremise *premise = DBoxPremise::tie(
        box, [path, gone] { return DFirmwareUpgradeRunner::isStillWaiting(path) ? QString() : gone; },
        std::move(answer));
    connect(this, &DFirmwareUpgradeManager::waitingKeyboardsChanged, premise, &DBoxPremise::recheck);
}

QWidget *DFirmwareUpgradeManager::topWindow() const
{
    if (m_dialog)
        return m_dialog;
    return m_asker ? m_asker.data() : m_window;
}

void DFirmwareUpgradeManager::openBox(QMessageBox *box)
{
    box->setAttribute(Qt::WA_DeleteOnClose);
    DThemedMessageBox::applyTheme(box);
    m_boxes.removeAll(nullptr);
    m_boxes.append(box);
    box->open();
    box->raise();
    box->activateWindow();
}

void DFirmwareUpgradeManager::keepBoxesAbove()
{
    // A box belongs above the window it is opened on; opened on the main window, the dialog opened
    // afterwards would cover it until that dialog closed. Moved onto the dialog, it stays above it.
    for (const QPointer<QMessageBox> &box : qAsConst(m_boxes)) {
        if (!box || !box->isVisible() || box->parentWidget() == topWindow())
            continue;
        box->setParent(topWindow(), box->windowFlags());
        box->open();
        box->raise();
        box->activateWindow();
    }
}

void DFirmwareUpgradeManager::tellWaiting(const DFirmwareUpgradeRunner::WaitingKeyboard &keyboard)
{
    const QString &modelId = keyboard.modelId;
    if (m_misses.isEmpty()) {
        qDebug() << "A keyboard" << modelId << "waits in bootloader mode; no image of ours applies to it";
        return;
    }
    if (m_toldWaiting.contains(modelId)) {
        qDebug() << "A keyboard" << modelId
                 << "still waits in bootloader mode without an image; told already";
        m_misses.clear();
        return;
    }
    m_toldWaiting.insert(modelId);
    tieToWaiting(showMisses(DFirmwareMisses::Asked::Waiting), keyboard);
}

void DFirmwareUpgradeManager::tellMisses(DFirmwareMisses::Asked asked)
{
    if (!m_misses.isEmpty())
        showMisses(asked);
}

QMessageBox *DFirmwareUpgradeManager::showMisses(DFirmwareMisses::Asked asked)
{
    const QString text = m_misses.text(asked);
    m_misses.clear();
    qWarning().noquote() << "Firmware: told the user:" << text;
    // Above the firmware dialog while it is open: a box under it goes unseen.
    auto *box = new QMessageBox(QMessageBox::Warning, QObject::tr("Tip"), text, QMessageBox::Ok, topWindow());
    box->setObjectName(QStringLiteral("firmwareImageRefused"));
    openBox(box);
    return box;
}

void DFirmwareUpgradeManager::deliverProgress(int total, int done)
{
    if (m_writeBoxes->isTelling())
        m_writeBoxes->progress(total, done);
    else if (m_dialog)
        m_dialog->emitUpgradeProgress(total, done);
}

void DFirmwareUpgradeManager::deliverSuccess()
{
    if (m_writeBoxes->isTelling())
        m_writeBoxes->succeeded();
    else if (m_dialog)
        m_dialog->emitUpgradeFirmwareSuc();
}

void DFirmwareUpgradeManager::deliverFailure()
{
    if (m_writeBoxes->isTelling())
        m_writeBoxes->failed(m_runner->lastFailure());
    else if (m_dialog)
        m_dialog->emitUpgradeFirmwareFailed();
}

void DFirmwareUpgradeManager::deliverLoss()
{
    if (m_writeBoxes->isTelling())
        m_writeBoxes->failed(DFirmwareUpgradeRunner::Failure::KeyboardLost);
    else if (m_dialog)
        m_dialog->emitUpgradeKeyboardLost();
    else
        qDebug() << "Firmware upgrade: the keyboard was lost; no firmware dialog is open to say so";
}

void DFirmwareUpgradeManager::cancelServerWork()
{
    for (DFirmwareFetch *fetch : {m_checkFetch, m_pressFetch, m_arrivalFetch})
        fetch->cancel();
    closeArrivalProgress();
}

void DFirmwareUpgradeManager::stopUpgrades()
{
    m_runner->stop();
    m_chipVendorRoad->stop();
}
