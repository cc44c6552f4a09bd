// The device page's part of the onboard download: the snapshot taken on the GUI thread, the start and
// the result. The run itself is DDownloadRun's.

#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "device/devicemodeltable.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/dattachedkeyboards.h"
#include "ui/mainwidget/devicePage/download/ddownloadrun.h"
#include "ui/mainwidget/firmware/dfirmwarekeyboardname.h"

#include <QDebug>

void DDevicePage::startDownloadThread(int signalFrom)
{
    // The program ends (an editor that closes hands on its save): the store keeps what it would send.
    if (m_linksClosed) {
        qDebug() << "[Download] the program ends; the request of signalFrom" << signalFrom
                 << "is not started";
        return;
    }
    // A keyboard being opened takes over the picture, the data folder and the link one after the other: a
    // download started now could mix two keyboards. It starts for the keyboard shown once the opening ends.
    if (m_isOpeningDevice) {
        qDebug() << "[Download] a keyboard is being opened; the request of signalFrom" << signalFrom
                 << "waits for it";
        HeldDownload &held = m_downloadHeldForOpening[DDownloadRun::originOf(signalFrom)];
        held.held = true;
        const hidStructInfoAll opening = m_onlineDeviceMap.value(m_openingPath);
        held.keyboardName = DFirmwareKeyboardName::of(opening);
        if (held.keyboardName.isEmpty())
            held.keyboardName = DAttachedKeyboards::modelOf(opening);
        return;
    }
    if (!m_downloadRun) {
        m_downloadRun = new DDownloadRun([this] { return takeDownloadSnapshot(); }, this);
        connect(m_downloadRun, &DDownloadRun::sigDownloadFinished, this, &DDevicePage::onDownloadFinished);
    }
    m_downloadRun->start(signalFrom);
}

void DDevicePage::cutDownloadOnClose()
{
    if (!m_downloadRun)
        return;
    const QString keyboard = m_downloadRun->cutOff();
    if (!keyboard.isEmpty())
        qWarning().noquote() << "Closing: the download to" << keyboard
                             << "is cut off before its end; the keyboard keeps what reached it, and the "
                                "profile store keeps the changes for a later download";
}

bool DDevicePage::waitForWorkersOnClose(int timeoutMs)
{
    return !m_downloadRun || m_downloadRun->wait(timeoutMs);
}

void DDevicePage::endDownloadsHeldForOpening(bool opened)
{
    for (int origin : {DDownloadRun::FromCustomKeysPage, DDownloadRun::FromMainWindow}) {
        HeldDownload held = m_downloadHeldForOpening[origin];
        m_downloadHeldForOpening[origin] = {};
        if (!held.held)
            continue;
        if (opened) {
            startDownloadThread(origin);
            continue;
        }
        // Its keyboard was not opened: another one may be shown now, whose download this is not.
        qWarning() << "[Download] the keyboard" << held.keyboardName
                   << "was not opened; the download that waited for it is dropped";
        onDownloadFinished(origin, 0, tr("Download config to %1 failed, Please try again").arg(held.keyboardName),
                           QString(), held.keyboardName);
    }
}

void DDevicePage::onTheKeyboardIntoDownloading_DCustomKeysPage()
{
    startDownloadThread(DDownloadRun::FromCustomKeysPage);
}

downloadTarget DDevicePage::takeDownloadSnapshot() const
{
    downloadTarget target;
    if (!m_currentLink || !m_currentHidInterface || m_deviceFolder.isEmpty())
        return target;
    DDataManager *hub = DDataManager::instance();
    downloadSnapshot &snapshot = target.snapshot;
    snapshot.deviceFolder = m_deviceFolder;
    snapshot.modelId = hub->getCurrentHidName();
    snapshot.magnetic = hub->isMagneticKeyboard();
    snapshot.snapTap = snapshot.magnetic && hub->isSupportSnapTap();
    snapshot.capabilities.codeLessMediaKeys = deviceModelTable::hasCodeLessMediaKeys(snapshot.modelId);
    snapshot.capabilities.extendedKeyCodes = deviceModelTable::hasExtendedKeyCodes(snapshot.modelId);
    const QList<keyboardButCustom *> keys = hub->getKeyButtonList();
    snapshot.keyCodes.reserve(keys.size());
    for (const keyboardButCustom *key : keys)
        snapshot.keyCodes.append(key ? key->getKeyCode() : 0);
    char path[DDataManager::pathBufferSize] = {};
    hub->getSeniorKeyXmlPath(path, sizeof path);
    snapshot.seniorKeyXmlPath = QByteArray(path);
    hub->getSnapTapXmlPath(path, sizeof path);
    snapshot.snapTapXmlPath = QByteArray(path);
    target.link = m_currentLink;
    target.keyboardPath = currentHidPath();
    target.keyboardName = DFirmwareKeyboardName::of(m_currentDevice);
    if (target.keyboardName.isEmpty())
        target.keyboardName = snapshot.modelId;
    return target;
}

void DDevicePage::onDownloadFinished(int signalFrom, int statusNum, const QString &message,
                                     const QString &keyboardPath, const QString &keyboardName)
{
    // The user may have switched keyboards while it ran: told bare on another keyboard's page, the result
    // would seem to be that keyboard's. With none shown nothing can be mistaken for it.
    const bool elsewhere = !keyboardPath.isEmpty() && keyboardPath != currentHidPath() &&
                           (m_currentLink || m_isOpeningDevice);
    if (!message.isEmpty())
        onEveryPageBackTip(elsewhere ? tr("Download config to %1 failed: %2").arg(keyboardName, message) : message);
    if (signalFrom == DDownloadRun::FromMainWindow) {
        emit sigTheKeyboardDownloadingStatusBack_PRCS(statusNum);
        return;
    }
    emit sigTheKeyboardDownloadingStatusBack_CustomKeysPage(statusNum);
    if (!message.isEmpty())
        return;
    if (!elsewhere)
        onTheKeyboardDownloadingStatusBack_CustomKeysPage(statusNum);
    else if (statusNum == 1)
        onEveryPageBackTip(tr("Download config to %1 successful").arg(keyboardName));
    else
        onEveryPageBackTip(tr("Download config to %1 failed, Please try again").arg(keyboardName));
}

void DDevicePage::onTheKeyboardDownloadingStatusBack_CustomKeysPage(int statusNum)
{
    onEveryPageBackTip(statusNum == 1 ? tr("Download config successful")
                                      : tr("Download config failed, Please try again"));
}
