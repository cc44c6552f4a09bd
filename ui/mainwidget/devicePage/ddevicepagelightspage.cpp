// The device page's side of the lighting page: hosting it, handing it the profile and the keyboard in
// use, and passing its choices on to the lighting engine.

#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/ddevicepageform.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpage.h"
#include "ui/widgets/custombutton.h"

#include <QLayout>
#include <QtDebug>

// The page is built on the first call, so m_lightsConfigPage stays null until something asks for
// it here. Code that needs the page should call this method instead of reading the member.
DLightsConfigPage *DDevicePage::lightsConfigPage()
{
    if (!m_lightsConfigPage) {
        createLightsConfigPage();
        m_lightsConfigPage->applyTheme();
    }
    return m_lightsConfigPage;
}

// Nothing here checks for an existing page: a second call would add another one to the layout and
// overwrite the pointer to the first. lightsConfigPage() calls it only while the pointer is null.
void DDevicePage::createLightsConfigPage()
{
    // A queued connection copies its arguments by type name, so colorInfoData has to be registered
    // before a signal carrying it can be delivered that way.
    qRegisterMetaType<colorInfoData>("colorInfoData");
    m_lightsConfigPage = new DLightsConfigPage(ui->page_LightsConfig);
    ui->page_LightsConfig->layout()->addWidget(m_lightsConfigPage);
    // These text-based connections are matched at run time: a signature changed on one side still
    // compiles, and only a warning on the console tells that the slot is no longer called.
    connect(m_lightsConfigPage, SIGNAL(sigSomeMessageTip_LightsConfigPage(QString)), this,
            SLOT(onEveryPageBackTip(QString)));
    connect(m_lightsConfigPage, SIGNAL(sigSelectCurrentLightTypeIndex_KB(int, colorInfoData)), this,
            SLOT(onSelectCurrentLightTypeIndex_KB(int, colorInfoData)));
    connect(m_lightsConfigPage, SIGNAL(sigSelectCurrentLightTypeIndex_Side(int, colorInfoData)), this,
            SLOT(onSelectCurrentLightTypeIndex_Side(int, colorInfoData)));
    connect(m_lightsConfigPage, SIGNAL(sigLightConfigHaveChanged(int, colorInfoData)), this,
            SLOT(onLightConfigHaveChanged(int, colorInfoData)));
    connect(m_lightsConfigPage, SIGNAL(sigCustomLightItemHaveChanged(int, QString, QString)), this,
            SLOT(onCustomLightItemHaveChanged(int, QString, QString)));
    connect(m_lightsConfigPage, SIGNAL(sigLightConfigHaveChanged_Custom(int, colorInfoData)), this,
            SLOT(onLightConfigHaveChanged_Custom(int, colorInfoData)));
}

void DDevicePage::handProfileToLightsConfigPage()
{
    lightsConfigPage()->setProfileIndex(m_profileInUse->profile());
    lightsConfigPage()->setProfileXmlPath(m_xmlProfilePath.constData());
    lightsConfigPage()->setHidInterface(m_currentHidInterface);
    qDebug() << "openTheUsingDevice  Step6A  007";
    // With no link in use, the page keeps the supported modes it was given before.
    if (m_currentLink)
        lightsConfigPage()->setSupportedLightModes(m_currentLink->getKeyboardLightSupport(),
                                                   m_currentLink->getSideLightSupport());
    qDebug() << "openTheUsingDevice  Step6A  008";
}

// A profile chosen on the Default layer brings its lights: the page shows its key effect (and sends it),
// and a keyboard with side lights gets the profile's side effect.
void DDevicePage::loadProfileLights()
{
    m_lightDealMain->setKeyWidgets(m_keyMatrix);
    lightsConfigPage()->loadCurrentKeyboardLightMode();
    if (!DDataManager::instance()->isHaveSideLight())
        return;
    colorInfoData side{};
    // The named array keeps the text alive for the lookup, which takes a plain pointer; profile 2
    // is passed as "2".
    const QByteArray profile = QByteArray::number(m_profileInUse->profile());
    if (!CTovrelXML_SelectProfileColorDataInfo(m_xmlProfilePath.constData(), profile.constData(), 1, m_sideLightMode,
                                               &side)) {
        qWarning() << "[Profile switch] profile" << m_profileInUse->profile() << "holds no side light record for effect"
                   << m_sideLightMode << "; the side lights keep their effect";
        // Leaving here skips both the engine and the keyboard, so neither gets the zeroed record.
        return;
    }
    // The engine and the keyboard get the same record, which keeps the two in step.
    m_lightDealMain->setSideLightConfig(side);
    lightsConfigPage()->sendSideLightConfig(side);
}

void DDevicePage::onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfoDataStu)
{
    Q_UNUSED(lightIndex)
    m_lightDealMain->setSideLightConfig(colorInfoDataStu);
}

void DDevicePage::onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfoDataStu)
{
    // The record's hidType picks the target: 0 updates the key lights, 1 the side lights, and
    // another value, such as 2, changes nothing.
    Q_UNUSED(lightConfigChangedFrom)
    if (colorInfoDataStu.hidType == 0)
        m_lightDealMain->updateKeyLightConfig(colorInfoDataStu);
    else if (colorInfoDataStu.hidType == 1)
        m_lightDealMain->updateSideLightConfig(colorInfoDataStu);
}
