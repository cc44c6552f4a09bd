// The main window's part of the online update: the automatic version check after the keyboards were
// listed, the settings dialog's manual check, the update dialog they offer, and what start-up tells about
// the last update.
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/dstartnotices.h"
#include "ui/mainwidget/settings/dsettingsdia.h"
#include "ui/widgets/ddimoverlay.h"
#include "update/donlineversioncheck.h"
#include "update/dupdateappinfromdia.h"

DOnlineVersionCheck *DMainWidget::updateCheck()
{
    if (m_updateCheck)
        return m_updateCheck;
    m_updateCheck = new DOnlineVersionCheck(this);
    connect(m_updateCheck, &DOnlineVersionCheck::sigOfferUpdate, this, &DMainWidget::onOfferAppUpdate);
    connect(m_updateCheck, &DOnlineVersionCheck::sigFirmwareCheckDue, this,
            &DMainWidget::ontheHidIntoFirmwareUpgradeWait);
    connect(m_updateCheck, &DOnlineVersionCheck::sigManualCheckAnswered, this, [](QObject *requester, int status) {
        if (auto *settings = qobject_cast<DSettingsDia *>(requester))
            settings->showUpdateCheckResult(status);
    });
    return m_updateCheck;
}

void DMainWidget::onHaveCheckUpgradeFirmwareNUC()
{
    updateCheck()->startAutomaticCheck();
}

void DMainWidget::onUpdateApp()
{
    updateCheck()->startManualCheck(sender());
}

DStartNotices *DMainWidget::startNotices()
{
    if (!m_startNotices)
        m_startNotices = new DStartNotices(this);
    return m_startNotices;
}

void DMainWidget::showUpdateNotice(const QString &text)
{
    startNotices()->show(QObject::tr("Software upgrade"), text);
}

void DMainWidget::onOfferAppUpdate(QString version, bool withOverlay)
{
    // Only the automatic check offers with the overlay. Opened at once, its offer would cover the box that
    // tells why the last update was not installed; it waits until the user has read it.
    if (withOverlay)
        startNotices()->whenRead([this, version] { openAppUpdateDialog(version, true); });
    else
        openAppUpdateDialog(version, false);
}

void DMainWidget::openAppUpdateDialog(const QString &version, bool withOverlay)
{
    auto *dialog = new DUpdateAppInfromDia(version, this);
    // Offered from the settings, the dialog opens over their overlay.
    if (withOverlay)
        m_overlay = DDimOverlay::cover(this, dialog);
    // The installer or updater runs now; this copy ends so that it can be replaced.
    connect(dialog, &DUpdateAppInfromDia::sigQuitForUpdate, this, [this] { shutDown(0); });
    showEditor(dialog);
}
