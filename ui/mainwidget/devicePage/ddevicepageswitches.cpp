#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "app/ddatamanager.h"
#include "device/magneticreports.h"
#include "tovrelprotocol.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"

#include <QtDebug>

namespace p = tovrel::protocol;

QList<keyboardButCustom *> DDevicePage::selectedKeysOrTell()
{
    if (!m_currentHidInterface || !m_hidDeviceJoinFrame)
        return {};
    const QList<keyboardButCustom *> selected = m_hidDeviceJoinFrame->getSelectedKeys();
    if (selected.isEmpty())
        onEveryPageBackTip(tr("Please select one Key first"));
    return selected;
}

void DDevicePage::onMagneticSwitchKeysAxialType(int theAxialType, int theTravelNum)
{
    Q_UNUSED(theTravelNum) // the travel belongs to the switch type
    const QList<keyboardButCustom *> selected = selectedKeysOrTell();
    if (selected.isEmpty())
        return;
    DDataManager *hub = DDataManager::instance();
    // A type the keyboard did not report (or one that does not fit its one-byte field) would be written
    // to every selected key and refused by the keyboard.
    if (theAxialType < 0 || theAxialType > 0xFF || !hub->getAxialTypeIdList().contains(theAxialType)) {
        qWarning() << "Switch types: the type" << theAxialType << "is not one the keyboard supports; nothing sent";
        return;
    }
    const axialTypeInfoData type = hub->getAxialTypeInfo(theAxialType);
    const bool known = m_held.isKnown(DHeldKeyChanges::SwitchTypes);
    {
        const DHeldKeyChanges::Batch batch(m_held);
        for (keyboardButCustom *key : selected) {
            if (known && key->getAxialType() != theAxialType)
                m_held.sendingSwitchType(cellOf(key), theAxialType);
            key->setAxialTypeInfo(theAxialType, type.travelNum, type.typeCode, type.color);
            if (known)
                m_keyChanges.changed(DKeyChangeClock::SwitchType, key->getKeyPointX(), key->getKeyPointY());
            else
                m_held.chooseSwitchType(cellOf(key), theAxialType);
        }
    }
    showSwitchTypeKnowledge();
    sendSwitchTypes();
    onEveryPageBackTip(tr("Operate successful"));
}

void DDevicePage::sendSwitchTypes()
{
    if (!sendOnceKnown(DHeldKeyChanges::SwitchTypes))
        return;
    // A key the page shows no type for (an empty cell, a type the keyboard did not list) keeps the keyboard's.
    QList<int> types;
    for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList())
        types.append(key->getAxialType() >= 0 ? key->getAxialType() : m_held.toldSwitchType(cellOf(key)));
    // The table's last packet: the changes it carries are the keyboard's once it took that one.
    quint64 ticket = 0;
    for (const MagneticReports::Frame &packet : MagneticReports::switchTypePackets(types))
        ticket = queueReport(packet.data(), "USB serial port [Write AxialType-data] Failed ... 1");
    keepUntilTaken(DHeldKeyChanges::SwitchTypeTable, ticket);
}

void DDevicePage::onDeadZoneNumHaveChanged_TopOrBottom(int beadZoneNumTop, int beadZoneNumBottom)
{
    const QList<keyboardButCustom *> selected = selectedKeysOrTell();
    if (selected.isEmpty())
        return;
    const auto inRange = [](int value) { return value >= 0 && value <= p::trigger::MaxDeadZone; };
    if (!inRange(beadZoneNumTop) || !inRange(beadZoneNumBottom)) {
        qWarning() << "Dead zones: the values" << beadZoneNumTop << beadZoneNumBottom << "lie outside 0 ..."
                   << p::trigger::MaxDeadZone << "; nothing sent";
        return;
    }
    // Of zones not told yet, the ones the user set take the user's values; the others wait for the keyboard's.
    const bool known = m_held.isKnown(DHeldKeyChanges::DeadZones);
    const QPair<int, int> before = triggerSettingPage()->deadZonesBeforeChange();
    {
        const DHeldKeyChanges::Batch batch(m_held);
        for (keyboardButCustom *key : selected) {
            // A key told keeps the zone the change leaves as it was; one not told, the zone the user left.
            const QPair<int, int> was = known && key->isDeadZoneKnown()
                                            ? QPair<int, int>(key->getDeadZoneTop(), key->getDeadZoneBottom())
                                            : before;
            const int top = beadZoneNumTop != was.first ? beadZoneNumTop : -1;
            const int bottom = beadZoneNumBottom != was.second ? beadZoneNumBottom : -1;
            key->setDeadZoneNum(beadZoneNumTop, beadZoneNumBottom);
            if (known) {
                m_keyChanges.changed(DKeyChangeClock::DeadZone, key->getKeyPointX(), key->getKeyPointY());
                m_held.sendingDeadZones(cellOf(key), top, bottom);
            } else {
                m_held.chooseDeadZones(cellOf(key), top, bottom);
            }
        }
    }
    sendDeadZones();
    onEveryPageBackTip(tr("Operate successful"));
}

void DDevicePage::sendDeadZones()
{
    if (!sendOnceKnown(DHeldKeyChanges::DeadZones))
        return;
    // A key the page shows no zones for (zones out of range) keeps the keyboard's.
    QList<QPair<int, int>> zones;
    for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList())
        zones.append(key->isDeadZoneKnown() ? QPair<int, int>(key->getDeadZoneTop(), key->getDeadZoneBottom())
                                            : m_held.toldDeadZones(cellOf(key)));
    quint64 ticket = 0;
    for (const MagneticReports::Frame &packet : MagneticReports::deadZonePackets(zones))
        ticket = queueReport(packet.data(), "USB serial port [Write DeadZone-data] Failed ...");
    keepUntilTaken(DHeldKeyChanges::DeadZoneTable, ticket);
}
