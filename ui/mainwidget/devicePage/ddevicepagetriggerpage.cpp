// The device page's side of the trigger page: hosting it and passing the page switches on to it.

#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/ddevicepageform.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"
#include "ui/widgets/custombutton.h"

#include <QLayout>
#include <QtDebug>

// Builds the page on the first call and returns the same one after that, so callers need no null
// check. Code that must not cause the page to be built reads m_triggerSettingPage directly, as
// onTravelLimitsTold() does.
DTriggerSettingPage *DDevicePage::triggerSettingPage()
{
    if (!m_triggerSettingPage) {
        createTriggerSettingPage();
        m_triggerSettingPage->applyTheme();
    }
    return m_triggerSettingPage;
}

void DDevicePage::createTriggerSettingPage()
{
    m_triggerSettingPage = new DTriggerSettingPage(ui->page_TriggerSetting);
    ui->page_TriggerSetting->layout()->addWidget(m_triggerSettingPage);
    // String-based connections are matched at run time: a changed name or parameter list on either
    // side still compiles, and connect() only logs a warning while the signal goes nowhere. Keep
    // each pair in step with both classes.
    const struct
    {
        const char *signal;
        const char *slot;
    } routes[] = {
        {SIGNAL(sigMagnetsKeysApplyConfig(int, int, int, int, int)), SLOT(onMagnetsKeysApplyConfig(int, int, int, int, int))},
        {SIGNAL(sigMagnetsKeyboardDefaultSensitivity()), SLOT(onMagnetsKeyboardDefaultSensitivity())},
        {SIGNAL(sigKeyAntiShakeCurrentNum(int)), SLOT(onKeyAntiShakeCurrentNum(int))},
        {SIGNAL(sigKeyRateOfReturnCurrentNum(int)), SLOT(onKeyRateOfReturnCurrentNum(int))},
        {SIGNAL(sigCalibrationMode(int)), SLOT(onCalibrationMode(int))},
        {SIGNAL(sigKeyCalibrationStartRuning()), SLOT(onKeyCalibrationStartRuning())},
        {SIGNAL(sigAllKeysCalibrationMode(int, int)), SLOT(onAllKeysCalibrationMode(int, int))},
        {SIGNAL(sigIntensityTrackingListenStatus(bool)), SLOT(onIntensityTrackingListenStatus(bool))},
        {SIGNAL(sigDragArea_TriggerSettingPage(int, int, int, int)), SLOT(onDragArea_SelectKeys(int, int, int, int))},
        {SIGNAL(sigTriggerSettingPage_CurrFunction(int)), SLOT(onTriggerSettingPage_CurrFunction(int))},
        {SIGNAL(sigDeadZoneNumHaveChanged_TopOrBottom(int, int)), SLOT(onDeadZoneNumHaveChanged_TopOrBottom(int, int))}};
    for (const auto &route : routes)
        connect(m_triggerSettingPage, route.signal, this, route.slot);
}

void DDevicePage::enterTriggerSettingPage(int selIndex)
{
    onTriggerSettingPage_CurrFunction(-1);
    triggerSettingPage()->exitCalibrationMode();
    if (selIndex == 4) {
        // The page first shows the limits known so far. An answer to the question asked next is
        // taken up by onTravelLimitsTold(), which refreshes the page again.
        triggerSettingPage()->refreshTravelLimits();
        if (m_currentLink)
            m_currentLink->askTravelLimitsIfNotTold();
        askWhatIsNotKnown();
    }
}

void DDevicePage::onTravelLimitsTold()
{
    // Before the picture is built, it copies them itself.
    if (isFromAnotherKeyboard() || !m_currentLink || !m_hidDeviceJoinFrame)
        return;
    qDebug() << "Trigger: the keyboard told its travel limits after its picture was built; the keys and the "
                "trigger page take them";
    takeTravelLimits();
    // Each key with known travel gets its own record shown again under the new limits. The others
    // have no told values to show and are passed over.
    for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList()) {
        if (key && key->isTravelKnown())
            showTriggerRecord(key, triggerRecordOf(key));
    }
    // The page is not built just for this: enterTriggerSettingPage() refreshes the limits itself
    // when the user opens this index.
    if (!m_triggerSettingPage)
        return;
    m_triggerSettingPage->refreshTravelLimits();
    showShownKeyAgain();
}
