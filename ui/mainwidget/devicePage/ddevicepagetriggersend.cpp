// What the profile operations send: the values of the profile in use that an opening stores into it from the
// keyboard (its lights and trigger values), so that keyboard and profile agree whichever way the profile came
// into use, and the keyboard's own defaults.

#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "app/ddatamanager.h"
#include "device/mainhidinterface.h"
#include "tovrelprotocol.h"
#include "tovrelxml.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/ddevicepagedetail.h"
#include "ui/mainwidget/devicePage/dprofilestore.h"
#include "ui/mainwidget/devicePage/dtriggerstore.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"

#include <QFile>
#include <QSet>
#include <QtDebug>
#include <list>

namespace p = tovrel::protocol;

void DDevicePage::sendProfileInUse()
{
    sendProfileLights();
    AxisTriggerDataUpdate();
}

void DDevicePage::sendProfileLights()
{
    // The keys' effect and the side lights' (the other layer shows no lights of its own).
    if (m_currentLayer != 0)
        return;
    loadProfileLights();
    for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList()) {
        key->setLightColorEnabled(false);
        key->setSelectable(true);
    }
}

void DDevicePage::AxisTriggerDataUpdate()
{
    DDataManager *data = DDataManager::instance();
    if (data->getHidDeviceType() != devicepagedetail::kMagneticDeviceType || m_currentLayer != 0)
        return;
    char path[DDataManager::pathBufferSize] = {};
    data->getAxisTriggerXmlPath(path);
    std::list<axisTriggerKeyData> records;
    if (!m_currentHidInterface ||
        !CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(path, QByteArray::number(m_profileInUse->profile()).constData(), &records))
        return;
    const DHeldKeyChanges::Batch batch(m_held);
    const int before = m_held.profile();
    const bool another = before != m_profileInUse->profile();
    // A profile deleted took its values with it.
    const bool beforeKept = another && before > 0 && DProfileStore(m_xmlProfilePath).contains(before);
    if (beforeKept)
        leaveOwnValuesOf(before, QFile::decodeName(path));
    // Changes the user made under this profile wait for it no more; those of the profile before wait for it.
    if (another)
        m_held.useProfile(m_profileInUse->profile(), beforeKept);
    // The keyboard takes the stored values in place of its own: answers asked before are not kept.
    m_keyChanges.changedAll(DKeyChangeClock::Trigger);
    const QMap<int, keyboardButCustom *> keys = data->getDecKeyButtonMap();
    QSet<int> sent;
    int unusable = 0;
    for (const axisTriggerKeyData &record : records) {
        // A stored position outside the grid would set a bit of another byte of the report, and a mode
        // outside the four would be another command.
        if (!DTriggerStore::isUsable(record)) {
            ++unusable;
            continue;
        }
        const int cell = record.row * p::kColumns + record.column;
        sent.insert(cell);
        m_held.clearNotOwn(cell);
        // A change the user made under this profile goes on top of what it holds for the key: the key's
        // values as the keyboard gets them now.
        if (const std::optional<axisTriggerKeyData> changed = m_held.triggerWithChanges(cell, record)) {
            if (applyHeldTriggerChange(*changed, m_profileInUse->profile()))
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
        if (keyboardButCustom *key = keys.value(record.keyCode))
            showTriggerRecord(key, record);
    }
    if (unusable > 0)
        qWarning() << "Trigger store: profile" << m_profileInUse->profile() << "holds" << unusable
                   << "records with values out of range; not sent";
    if (another)
        showKeysWithoutOwnValues(sent);
}

void DDevicePage::leaveOwnValuesOf(int profile, const QString &triggerStore)
{
    QSet<int> stored;
    for (const axisTriggerKeyData &record : DTriggerStore(triggerStore).records(profile))
        stored.insert(record.row * p::kColumns + record.column);
    QStringList lost;
    for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList()) {
        const int cell = key ? cellOf(key) : -1;
        if (!key || key->getKeyCode() == 0 || isTravelLearned(key) || m_held.isNotOwn(cell))
            continue;
        // The keyboard never told the key's values: the next profile's go over them. The profile keeps what
        // it stored of the key, which it gets back (a change the user made waits for that); a key it stored
        // nothing of has lost its values under it.
        if (stored.contains(cell))
            continue;
        lost << key->getKeyChar();
        // A change the user made is kept with the values the page showed it with; a key without one has no
        // values of its own under the profile from now on.
        if (m_held.hasTriggerChange(cell))
            m_held.makeWhole(cell, triggerRecordOf(key));
        else
            m_held.markNotOwn(cell);
    }
    if (lost.isEmpty())
        return;
    qWarning().noquote() << QStringLiteral(
                                "Trigger: the keyboard had not told the values of %1 keys under profile %2 "
                                "before another profile's were sent; their own values are lost: %3")
                                .arg(lost.size())
                                .arg(profile)
                                .arg(lost.join(QStringLiteral(", ")));
    constexpr int NamedKeys = 12;
    const QString names = lost.mid(0, NamedKeys).join(QStringLiteral(", ")) +
                          (lost.size() > NamedKeys ? QStringLiteral(", ...") : QString());
    showProfileNotice(
        tr("The keyboard had not told these keys' values before another profile's were sent; their own "
           "values are lost: %1. A value set for such a key on the trigger page gives it values of its own again")
            .arg(names));
}

void DDevicePage::showKeysWithoutOwnValues(const QSet<int> &sent)
{
    int unknown = 0;
    for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList()) {
        const int cell = key ? cellOf(key) : -1;
        if (!key || key->getKeyCode() == 0 || sent.contains(cell))
            continue;
        // The profile holds nothing for the key: the keyboard keeps what the profile before gave it, which is
        // not this profile's. A change that sets every value makes it the profile's.
        if (m_held.hasWholeTriggerChange(cell)) {
            const std::optional<axisTriggerKeyData> record = m_held.triggerWithChanges(
                cell, {key->getKeyCode(), key->getKeyPointX(), key->getKeyPointY(), 0, 0, 0, 1, 1});
            if (record && applyHeldTriggerChange(*record, m_profileInUse->profile()))
                continue;
        }
        m_held.markNotOwn(cell);
        key->setTravelUnknown(true);
        ++unknown;
    }
    if (unknown > 0)
        qDebug() << "Trigger: profile" << m_profileInUse->profile() << "holds no values of its own for" << unknown
                 << "keys; they show none";
    showShownKeyAgain();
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
            // The defaults are the profile's own now, to be told like any key's values.
            m_held.clearNotOwn(cellOf(key));
            key->setTravelUnknown(true);
        }
    }
    triggerSettingPage()->refreshTravelLimits();
    askUnknownKeysAgain();
}
