// The main window's part of the online update: the automatic version check after the keyboards were
// listed, the settings dialog's manual check, and the update dialog they offer.
#include "ui/mainwidget/dmainwidget.h"

#include "ui/mainwidget/settings/dsettingsdia.h"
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

void DMainWidget::onOfferAppUpdate(QString version, bool withOverlay)
{
    if (withOverlay)
        showOverlay();
    auto *dialog = new DUpdateAppInfromDia(version, this);
    if (withOverlay)
        connect(dialog, SIGNAL(sigUpdateAppInfromDiaClose()), this, SLOT(onSettingsWindowClose()));
    // The installer or updater runs now; this copy ends so that it can be replaced.
    connect(dialog, &DUpdateAppInfromDia::sigQuitForUpdate, this, [this] { shutDown(0); });
    showEditor(dialog);
}
