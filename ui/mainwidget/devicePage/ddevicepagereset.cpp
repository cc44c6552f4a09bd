// The device page's layer switch and the two ways back to a profile's defaults: the restore and the
// Reset button, which on a magnetic-switch keyboard also returns the keyboard's trigger settings to their
// defaults, reads them back and clears the dead zones.

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "device/mainhidinterface.h"
#include "tovrelprotocol.h"
#include "tovrelxml.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/dattachedkeyboards.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/ddevicepagedetail.h"
#include "ui/mainwidget/devicePage/ddevicepageform.h"
#include "ui/mainwidget/devicePage/dprofilelightdefaults.h"
#include "ui/mainwidget/devicePage/dprofilestore.h"
#include "ui/widgets/cbnotice.h"

#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtDebug>

namespace p = tovrel::protocol;
using namespace devicepagedetail;
using Outcome = DProfileStore::Outcome;

void DDevicePage::onDefaultLayerAndFnLayerSwitch(int pageIndex)
{
    if (pageIndex == m_currentLayer)
        return;
    if (m_deviceFolder.isEmpty()) {
        qWarning() << "[Layer switch] no keyboard data folder is in use; refused";
        return;
    }
    // The box shows the other layer's profiles from now on: a change of this layer's profile that waited
    // would follow unseen.
    dropWaitingProfileChange("another layer is shown");
    m_currentLayer = pageIndex;
    qDebug() << "Operate changed Start [CustomKeys->DefaultLayerAndFnLayerSwitch] 0Default 1Fn:" << pageIndex;
    const bool defaultLayer = pageIndex == 0;
    m_xmlProfilePath = QFile::encodeName(
        m_deviceFolder + (defaultLayer ? QStringLiteral("/appProfile_Default.xml") : QStringLiteral("/appProfile_FN.xml")));
    loadCurrentProfileData();
    // The keys of the keyboard's own layout map (Fn and the like) cannot be given functions on the FN layer.
    if (m_currentLink) {
        for (const QPair<int, int> &cell : m_currentLink->getCustomKeyPositions()) {
            if (cell.first < 0 || cell.first >= p::kRows || cell.second < 0 || cell.second >= p::kColumns)
                continue;
            if (keyboardButCustom *key = m_keyMatrix[static_cast<std::size_t>(cell.first)][static_cast<std::size_t>(cell.second)])
                key->setRemappable(defaultLayer);
        }
    }
    if (DDataManager::instance()->isMagneticKeyboard()) {
        customKeysPage()->showPressModeSelector(pageIndex);
        DDataManager::instance()->setDefaultLayerShown(defaultLayer);
    }
    qDebug() << "Operate changed Over [CustomKeys->DefaultLayerAndFnLayerSwitch]";
}

void DDevicePage::onResetoreCurrentProfile()
{
    if (guardNoProfileFile())
        return;
    // The profile in use is restored: a change of profile that waited would follow it unasked.
    const QString givenUp = giveUpWaitingProfileChange("the profile in use is restored");
    restoreProfile(m_xmlProfilePath, m_profileInUse->profile());
    if (!givenUp.isEmpty())
        showProfileNotice(givenUp);
}

QMap<QString, QByteArray> DDevicePage::keyFunctionsOf(const QByteArray &profileFile, int profile)
{
    QMap<QString, QByteArray> functions;
    const QByteArray index = QByteArray::number(profile);
    std::list<std::string> codes;
    CTovrelXML_ProFileKeyInfoSelectAll(profileFile.constData(), index.constData(), &codes);
    for (const std::string &code : codes) {
        keyOperateInfo info{};
        if (CTovrelXML_SelectProFileKeyOperateInfo(profileFile.constData(), index.constData(), code.c_str(), &info))
            functions.insert(QString::fromStdString(code),
                             QByteArray(reinterpret_cast<const char *>(&info), sizeof(info)));
    }
    return functions;
}

QList<keyOperateInfo> DDevicePage::keyFunctionsChangedDuringReset() const
{
    QList<keyOperateInfo> changed;
    const QMap<QString, QByteArray> now = keyFunctionsOf(m_reset.profileFile, m_reset.profile);
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (m_reset.keyFunctions.value(it.key()) == it.value())
            continue;
        keyOperateInfo info{};
        std::memcpy(&info, it.value().constData(), sizeof(info));
        changed.append(info);
    }
    return changed;
}

void DDevicePage::restoreProfile(const QByteArray &profileFile, int profile, const QList<keyOperateInfo> &keep)
{
    if (profileFile.isEmpty()) {
        qWarning() << "[Profile restore] no profile file is in use; refused";
        return;
    }
    const Outcome outcome = DProfileStore(profileFile).restore(profile);
    if (outcome == Outcome::NotFound) {
        showProfileNotice(tr("Operate failed"));
        return;
    }
    if (outcome != Outcome::Ok) {
        // The keyboard is reset only together with its stored profile.
        reportProfileStoreFailure(QStringLiteral("[Profile restore] profile %1").arg(profile));
        return;
    }
    const QByteArray index = QByteArray::number(profile);
    for (const keyOperateInfo &info : keep) {
        if (!CTovrelXML_AddProFileMacroWithKeyInfoItem(profileFile.constData(), index.constData(), info.keyIndex,
                                                       info.keyName, info.type, info.param1, info.param2, info.value))
            qWarning() << "[Profile restore] the function the user gave key" << info.keyIndex
                       << "during the reset could not be stored again";
    }
    if (!keep.isEmpty())
        qDebug() << "[Profile restore] keeps" << keep.size() << "key functions given during the reset";
    const DProfileLightDefaults defaults(profileFile, m_currentDevice.layoutNumber,
                                         DAttachedKeyboards::modelOf(m_currentDevice));
    defaults.addDefaultLightInfo(profile, DDataManager::instance()->isLightSynchronize());
    defaults.addDefaultCustomLightSchemes(profile);
    loadCurrentProfileData();
    // A keyboard behind a receiver that went out of reach leaves no link in use: nothing to reset.
    if (!m_currentLink) {
        qWarning() << "[Profile restore] no keyboard is in reach; the keyboard reset is not sent";
        showProfileNotice(tr("Operate failed"));
        return;
    }
    m_currentLink->resetKeyboard();
    // The reset gives the keyboard its factory lighting, the restore gives the profile its default one: the
    // keyboard takes the profile's, as on a change of profile, or it would light otherwise than the page
    // shows and tell its own lighting into the profile at the next opening. The reports queue behind the
    // reset, which the keyboard takes first.
    sendProfileLights();
    showProfileNotice(tr("Operate successful"));
    m_currentLink->checkSleepTime();
}

void DDevicePage::askResetConfirmation(std::function<void()> yes)
{
    auto *box = new QMessageBox(QMessageBox::Question, tr("Tip"), tr("Whether to reset the current profile?"),
                                QMessageBox::NoButton, this);
    QPushButton *yesButton = box->addButton(tr("Yes"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(tr("No"), QMessageBox::NoRole);
    box->setObjectName(QStringLiteral("resetQuestion"));
    box->setDefaultButton(yesButton);
    // Closing the box is not a yes.
    box->setEscapeButton(no);
    askAboutKeyboardInUse(box, [yesButton, yes = std::move(yes)](QAbstractButton *clicked) {
        if (clicked && clicked == yesButton)
            yes();
    });
}

DDevicePage::ResetRun DDevicePage::resetOfProfileInUse() const
{
    ResetRun reset;
    reset.link = m_currentLink;
    reset.profileFile = m_xmlProfilePath;
    reset.profile = m_profileInUse->profile();
    reset.triggerProfile = triggerProfileInUse();
    return reset;
}

bool DDevicePage::isResetOfProfileInUse(const ResetRun &reset) const
{
    // The layer shown may change meanwhile: the reset's profile is the one of its own file, and the trigger
    // values it reads back are the Default file's profile's.
    return CTovrelXML_GetCreateXMLFileProfileIndex(reset.profileFile.constData()) == reset.profile &&
           triggerProfileInUse() == reset.triggerProfile;
}

bool DDevicePage::isResetStill(int number) const
{
    return m_isResetting && m_reset.number == number;
}

bool DDevicePage::isResetInReach() const
{
    return m_reset.link && m_currentLink == m_reset.link;
}

void DDevicePage::on_pushButton_Reset_clicked()
{
    if (m_isResetting || guardNoProfileFile() || guardNoKeyboard())
        return;
    // The profile the user is asked about is the one reset, or none.
    askResetConfirmation([this, reset = resetOfProfileInUse()] { startReset(reset); });
}

void DDevicePage::startReset(ResetRun reset)
{
    // The page went on while the question was open: a reset may have begun meanwhile.
    if (m_isResetting) {
        qWarning() << "Reset the current hid: a reset began while the question was open; nothing more is reset";
        return;
    }
    if (!isResetOfProfileInUse(reset)) {
        qWarning() << "Reset the current hid: another profile came into use while the question was open; "
                      "nothing is reset";
        showProfileNotice(tr("The reset did not finish: another profile was chosen"));
        return;
    }
    // The reset is of the profile in use: a change of profile that waited would end it as soon as it ran.
    dropWaitingProfileChange("the profile in use is reset");
    reset.number = m_reset.number + 1;
    reset.startedAt = m_keyChanges.now();
    reset.keyFunctions = keyFunctionsOf(reset.profileFile, reset.profile);
    m_reset = reset;
    m_isResetting = true;
    ui->pushButton_Reset->setEnabled(false);
    // The engine would go on stepping the old profile's light between the reset reports.
    stopLightEngine();
    qDebug() << "Reset the current hid [Start], profile" << reset.profile;
    const bool magnetic = DDataManager::instance()->getHidDeviceType() == kMagneticDeviceType;
    if (magnetic) {
        // A dead-zone change still waiting for the keyboard's table was made before the yes: the reset's
        // clear replaces it.
        m_held.dropDeadZoneChoices();
        onMagnetsKeyboardDefaultSensitivity();
    }
    // The keyboard takes its defaults first; the window goes on meanwhile, and so does an opening. Each step
    // goes on only while this reset is the one under way: another profile chosen ends it.
    const int number = reset.number;
    const auto restore = [this, number] {
        if (!isResetStill(number))
            return;
        if (!isResetInReach()) {
            endReset();
            return;
        }
        m_resetWait->pause(ResetPauseMs, [this](bool) { endReset(); });
    };
    m_resetWait->pause(ResetPauseMs, [this, restore, magnetic](bool) {
        if (isResetInReach() && magnetic)
            readBackAfterReset(restore);
        else
            restore();
    });
}

void DDevicePage::endReset()
{
    // Another keyboard may be in use now: its profile is not the one the user asked to reset.
    if (isResetInReach()) {
        // What the user gave keys after saying yes stands over the restore.
        restoreProfile(m_reset.profileFile, m_reset.profile, keyFunctionsChangedDuringReset());
        // The engine starts again with the light of the profile as the reset left it.
        pushKeyMatrixToLightEngine();
    } else {
        // Whatever took the keyboard's place has started the engine for itself, or nothing is open.
        qWarning() << "Reset the current hid: the keyboard went away; the rest of the reset is not run";
    }
    closeReset();
}

void DDevicePage::stopResetOfAnotherProfile()
{
    if (!m_isResetting || !isResetInReach() || isResetOfProfileInUse(m_reset))
        return;
    // The keyboard holds the other profile's values now: the rest of the reset would give them the reset's
    // defaults, or wipe the other profile's store. Both profiles keep what they hold.
    qWarning() << "Reset the current hid: profile" << m_reset.profile
               << "is no longer in use; the reset stops where it stands";
    m_resetWait->cancel();
    pushKeyMatrixToLightEngine();
    closeReset();
    showProfileNotice(tr("The reset did not finish: another profile was chosen"));
}

void DDevicePage::closeReset()
{
    ui->pushButton_Reset->setEnabled(true);
    m_isResetting = false;
    qDebug() << "Reset the current hid [End]";
    askHeldKeysAgain();
    // A profile chosen during the reset waited for its end; it goes ahead from the event loop (this may run
    // inside a reload of the profile).
    if (m_profileInUse->isWaiting())
        QTimer::singleShot(0, this, [this] { takeWaitingProfileChange(); });
}

void DDevicePage::readBackAfterReset(const std::function<void()> &then)
{
    const int storeProfile = m_reset.triggerProfile;
    if (storeProfile < 1) {
        qWarning() << "Reset the current hid: the Default file has no profile in use; trigger values not stored";
        then();
        return;
    }
    // An opening's read of the keyboard under way is dropped: the keyboard has just taken its defaults.
    readBackTriggerValues(
        storeProfile, triggerKeysOfPicture(), nullptr,
        [this, then](bool stored) {
            if (stored && DDataManager::instance()->isSupportDeadZone() == 1)
                clearDeadZones();
            then();
        },
        true);
}

void DDevicePage::clearDeadZones()
{
    // Zones the user set after saying yes stand over the reset's; every other key's go to 0.
    const DHeldKeyChanges::Batch batch(m_held);
    for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList()) {
        if (!key || m_keyChanges.changedSince(DKeyChangeClock::DeadZone, key->getKeyPointX(), key->getKeyPointY(),
                                              m_reset.startedAt))
            continue;
        // A zone the user set before the keyboard told its table stands over the reset's 0.
        const QPair<int, int> zones = m_held.takeDeadZones(cellOf(key), {0, 0});
        key->setDeadZoneNum(zones.first, zones.second);
    }
    m_keyChanges.changedAll(DKeyChangeClock::DeadZone);
    // The page now knows every key's zones: they are what it sends.
    m_held.learned(DHeldKeyChanges::DeadZones);
    m_held.takeHeldSend(DHeldKeyChanges::DeadZones);
    sendDeadZones();
}
