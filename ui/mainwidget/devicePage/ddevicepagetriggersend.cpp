// Trigger reports the profile operations send: the stored values of the profile in use, and the
// keyboard's own defaults.

#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "app/ddatamanager.h"
#include "device/mainhidinterface.h"
#include "tovrelprotocol.h"
#include "tovrelxml.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/ddevicepagedetail.h"
#include "ui/mainwidget/devicePage/dtriggerstore.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"

#include <QtDebug>
#include <list>

namespace p = tovrel::protocol;

void DDevicePage::AxisTriggerDataUpdate()
{
    DDataManager *data = DDataManager::instance();
    if (data->getHidDeviceType() != devicepagedetail::kMagneticDeviceType || m_currentLayer != 0)
        return;
    char path[DDataManager::pathBufferSize] = {};
    data->getAxisTriggerXmlPath(path);
    std::list<axisTriggerKeyData> records;
    if (!m_currentHidInterface ||
        !CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(path, QByteArray::number(m_profileIndex).constData(), &records))
        return;
    // The keyboard takes the stored values in place of its own: answers asked before are not kept.
    m_keyChanges.changedAll(DKeyChangeClock::Trigger);
    const QMap<int, keyboardButCustom *> keys = data->getDecKeyButtonMap();
    int unusable = 0;
    const DHeldKeyChanges::Batch batch(m_held);
    for (const axisTriggerKeyData &record : records) {
        // A stored position outside the grid would set a bit of another byte of the report, and a mode
        // outside the four would be another command.
        if (!DTriggerStore::isUsable(record)) {
            ++unusable;
            continue;
        }
        auto report = devicepagedetail::triggerReport(static_cast<uint8_t>(record.selMode & 0xFF));
        report[p::trigger::Bitmap + static_cast<std::size_t>(record.column)] = static_cast<unsigned char>(1 << record.row);
        const int values[] = {record.strengthNum_L, record.strengthNum_R, record.strengthNum_QuickTrigger_L,
                              record.strengthNum_QuickTrigger_R};
        for (std::size_t i = 0; i < 4; ++i) {
            report[p::trigger::ValuesLow + i] = static_cast<unsigned char>(values[i] & 0xFF);
            report[p::trigger::ValuesHigh + i] = static_cast<unsigned char>((values[i] >> 8) & 0xFF);
        }
        if (m_currentHidInterface->hidApi_Write(report.data()) < 0)
            qDebug() << "USB serial port [Write Sensitivity-data] Failed ... 2";
        // A change the user made for the profile before, still waiting for the keyboard's answer, is not
        // this profile's.
        m_held.dropTriggerChange(record.row * p::kColumns + record.column,
                                 "another profile's values were sent");
        if (keyboardButCustom *key = keys.value(record.keyCode))
            showTriggerRecord(key, record);
    }
    if (unusable > 0)
        qWarning() << "Trigger store: profile" << m_profileIndex << "holds" << unusable
                   << "records with values out of range; not sent";
}

void DDevicePage::onMagnetsKeyboardDefaultSensitivity()
{
    if (!m_currentHidInterface)
        return;
    const auto report = devicepagedetail::triggerReport(p::trigger::FactoryValues);
    if (m_currentHidInterface->hidApi_Write(report.data()) < 0) {
        qDebug() << "USB serial port [Write Sensitivity-data] Failed ... 3";
    } else {
        m_keyChanges.changedAll(DKeyChangeClock::Trigger);
        // The keys' values are the keyboard's defaults now, which the page does not know until it asks. A
        // change still waiting for a key's old values was made before the defaults: they replace it.
        const DHeldKeyChanges::Batch batch(m_held);
        for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList()) {
            if (!key || key->getKeyCode() == 0)
                continue;
            m_held.dropTriggerChange(cellOf(key), "the keyboard took its default values");
            key->setTravelUnknown(true);
        }
    }
    triggerSettingPage()->refreshTravelLimits();
    askUnknownKeysAgain();
}
