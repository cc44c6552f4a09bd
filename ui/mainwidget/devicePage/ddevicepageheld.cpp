// The user's changes of keys whose values the keyboard has not told yet (DHeldKeyChanges): shown at once,
// and sent only on top of what the keyboard then tells, so that nothing the page merely assumed reaches the
// keyboard in place of its own values.

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "device/magneticreports.h"
#include "tovrelprotocol.h"
#include "tovrelxml.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/dboundedwait.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/ddevicepagedetail.h"
#include "ui/mainwidget/devicePage/dtriggerreadback.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"

#include <QFile>
#include <QPointer>
#include <QtDebug>
#include <list>

namespace p = tovrel::protocol;
using Table = DHeldKeyChanges::Table;

int DDevicePage::cellOf(const keyboardButCustom *key)
{
    return key->getKeyPointX() * p::kColumns + key->getKeyPointY();
}

bool DDevicePage::isTravelLearned(const keyboardButCustom *key) const
{
    return key->isTravelKnown() && !m_held.hasTriggerChange(cellOf(key));
}

void DDevicePage::holdTriggerChange(const QList<keyboardButCustom *> &keys, const axisTriggerKeyData &chosen)
{
    if (keys.isEmpty())
        return;
    const axisTriggerKeyData before = triggerSettingPage()->travelBeforeChange();
    for (keyboardButCustom *key : keys) {
        m_held.changeTrigger(cellOf(key), {before, chosen});
        axisTriggerKeyData shown = chosen;
        shown.keyCode = key->getKeyCode();
        showTriggerRecord(key, shown);
    }
    qDebug() << "Trigger:" << keys.size() << "keys changed before the keyboard told their values; the change "
                                             "waits for their answers";
    // A read under way asks them, or has asked them: what is still missing is asked once it is over.
    if (!m_triggerRead->isRunning())
        askUnknownKeysAgain();
}

bool DDevicePage::keepHeldTriggerChange(const oneKeyTriggerRecord &answer, int storeProfile)
{
    const int cell = answer.row * p::kColumns + answer.column;
    if (!m_held.hasTriggerChange(cell))
        return false;
    const axisTriggerKeyData told{answer.keyCode,   answer.row,     answer.column,        answer.mode,
                                  answer.press,     answer.release, answer.quickPressAgain, answer.quickRelease};
    const axisTriggerKeyData record = *m_held.takeTrigger(cell, told);
    keepKeyRecord(record, storeProfile);
    m_keyChanges.changed(DKeyChangeClock::Trigger, record.row, record.column);
    sendTriggerRecord(record);
    return true;
}

void DDevicePage::keepKeyRecord(const axisTriggerKeyData &record, int storeProfile)
{
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getAxisTriggerXmlPath(path);
    if (!CTovrelXML_AxisTriggerData_AddDataInfoItem(path, std::list<axisTriggerKeyData>{record},
                                                    QByteArray::number(storeProfile).constData()))
        qWarning() << "Trigger: the value of key" << record.keyCode << "could not be stored";
    keyboardButCustom *key = keyAt(record.row, record.column);
    if (!key)
        return;
    showTriggerRecord(key, record);
    if (key == m_shownKey)
        showShownKeyAgain();
}

void DDevicePage::keepHeldTriggerChangesOfRead()
{
    if (!m_triggerRead->isRunning() || !m_currentLink || triggerProfileInUse() != m_triggerReadProfile)
        return;
    for (const oneKeyTriggerRecord &answer : m_currentLink->getOneKeyQueryResults())
        keepHeldTriggerChange(answer, m_triggerReadProfile);
}

void DDevicePage::sendTriggerRecord(const axisTriggerKeyData &record)
{
    KeyBitmap keys;
    if (!keys.add(record.row, record.column))
        return;
    queueReport(MagneticReports::applyTrigger(record.selMode, keys,
                                              {record.strengthNum_L, record.strengthNum_R,
                                               record.strengthNum_QuickTrigger_L, record.strengthNum_QuickTrigger_R})
                    .data(),
                "USB serial port [Write Sensitivity-data] Failed ... 2");
}

void DDevicePage::askHeldKeysAgain()
{
    if (!m_held.hasTriggerChanges())
        return;
    qDebug() << "Trigger: keys changed by the user got no answer; they are asked again";
    askUnknownKeysAgain();
}

bool DDevicePage::sendOnceKnown(Table table)
{
    if (m_held.isKnown(table))
        return true;
    m_held.holdSend(table);
    qDebug() << "Key tables: the keyboard has not told its"
             << (table == DHeldKeyChanges::SwitchTypes ? "switch-type" : "dead-zone")
             << "table yet; the change is sent on top of it once it has";
    readTableAgain(table);
    return false;
}

void DDevicePage::readTableAgain(Table table)
{
    // An opening reads the tables itself; one read at a time.
    if (m_isOpeningDevice || m_tableWait->isWaiting() || !m_currentLink)
        return;
    const QPointer<DDeviceKeyboardLink> link = m_currentLink;
    const quint64 askedAt = m_keyChanges.now();
    if (table == DHeldKeyChanges::SwitchTypes) {
        link->queryMixKeys(0);
        m_tableWait->start(SwitchTypeWaitMs, [link] { return !link || link->isAxialTypeListComplete(); },
                           [this, link, askedAt](bool) {
                               if (link && m_currentLink == link)
                                   showSwitchTypes(link->getAxialTypeList(), link->getSwitchTypeIds(), askedAt,
                                                   link->isAxialTypeListComplete());
                           });
        return;
    }
    link->queryDeadZone(0);
    m_tableWait->start(SwitchTypeWaitMs, [link] { return !link || link->isDeadZoneListComplete(); },
                       [this, link, askedAt](bool) {
                           if (link && m_currentLink == link)
                               showDeadZones(link->getDeadZoneList(), askedAt, link->isDeadZoneListComplete());
                       });
}

void DDevicePage::tableAnswered(Table table, bool complete)
{
    if (!complete) {
        qWarning() << "Key tables: the keyboard's"
                   << (table == DHeldKeyChanges::SwitchTypes ? "switch-type" : "dead-zone")
                   << "table did not arrive whole; a change of it waits until it does";
        return;
    }
    m_held.learned(table);
    if (!m_held.takeHeldSend(table))
        return;
    if (table == DHeldKeyChanges::SwitchTypes)
        sendSwitchTypes();
    else
        sendDeadZones();
}
