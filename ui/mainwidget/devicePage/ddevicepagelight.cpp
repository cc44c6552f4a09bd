// The device page's part in the lighting engine: it hands the engine the keyboard in use, its picture
// and its profile, starts it once a keyboard is open and stops it whenever that keyboard goes.

#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "ui/keyboard/keyselectframe.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpage.h"

#include <QDebug>

lightDealMain *DDevicePage::lightEngine() const
{
    return m_lightDealMain;
}

// A key pressed on the keyboard while an interactive effect runs starts its ripple there.
void DDevicePage::onInteractLightsPointXY(int indexX, int indexY)
{
    m_lightDealMain->setRipplePoint(indexX, indexY);
}

void DDevicePage::prepareLightEngine(const hidStructInfoAll &record)
{
    m_lightDealMain->setDeviceInfo(record);
    if (m_currentLink)
        m_lightDealMain->setLightLevels(m_currentLink->getKeyboardLightSupport(), m_currentLink->getSideLightSupport());
    m_lightDealMain->setHidInterface(m_currentHidInterface);
}

void DDevicePage::pushKeyMatrixToLightEngine()
{
    m_lightDealMain->setKeyWidgets(m_keyMatrix);
    keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame();
    m_lightDealMain->setSideWidgets(keys ? keys->getSideLightList() : QList<sideLightButtonCustom *>());
    m_lightDealMain->setupRhythmBars(m_currentDevice.layoutNumber, 11, 30.0, 930.0);
    m_lightDealMain->loadLightConfigFromProfile();
    m_lightDealMain->setPreviewEnabled(true);
    m_lightDealMain->setLightEngineRunning(true);
}

void DDevicePage::stopLightEngine()
{
    m_lightDealMain->setPreviewEnabled(false);
    m_lightDealMain->setLightEngineRunning(false);
}

void DDevicePage::releaseLightEngineKeyboard()
{
    m_streamStoppedBySilence = false;
    if (m_lightDealMain->isKeyEngineRunning() || m_lightDealMain->isSideEngineRunning())
        stopLightEngine();
    // Neither the engine nor the lighting page may write to a keyboard whose link may go away.
    m_lightDealMain->setHidInterface(nullptr);
    if (m_lightsConfigPage)
        m_lightsConfigPage->setHidInterface(nullptr);
}

void DDevicePage::stopLightEngineOnClose()
{
    if (m_lightDealMain->isKeyEngineRunning() || m_lightDealMain->isSideEngineRunning())
        m_lightDealMain->setLightEngineRunning(false);
    // A keyboard left streaming would show the last frame for ever; it goes back to its own effects.
    m_lightDealMain->setLightSynchronousMode(false);
    qDebug() << "[Close] lighting engine stopped";
}
