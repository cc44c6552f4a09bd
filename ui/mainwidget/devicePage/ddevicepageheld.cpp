// The user's changes of keys whose values the keyboard has not told yet (DHeldKeyChanges): shown at once,
// and sent only on top of what the keyboard then tells, so that nothing the page merely assumed reaches the
// keyboard in place of its own values.

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "device/magneticreports.h"
#include "device/mainhidinterface.h"
#include "tovrelprotocol.h"
#include "tovrelxml.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/dboundedwait.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/ddevicepagedetail.h"
#include "ui/mainwidget/devicePage/dprofilestore.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/devicePage/dtriggerreadback.h"
#include "ui/mainwidget/devicePage/dtriggerstore.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"

#include <QFile>
#include <QPointer>
#include <QtDebug>
#include <list>

namespace p = tovrel::protocol;
using Table = DHeldKeyChanges::Table;
using devicepagedetail::kMagneticDeviceType;

namespace {
axisTriggerKeyData recordOf(const oneKeyTriggerRecord &answer)
{
    return {answer.keyCode, answer.row,     answer.column,          answer.mode,
            answer.press,   answer.release, answer.quickPressAgain, answer.quickRelease};
}
} // namespace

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
    const DHeldKeyChanges::TriggerChoice choice =
        DHeldKeyChanges::TriggerChoice::between(triggerSettingPage()->travelBeforeChange(), chosen);
    {
        const DHeldKeyChanges::Batch batch(m_held);
        for (keyboardButCustom *key : keys) {
            m_held.changeTrigger(cellOf(key), choice);
            axisTriggerKeyData shown = chosen;
            shown.keyCode = key->getKeyCode();
            showTriggerRecord(key, shown);
        }
    }
    qDebug() << "Trigger:" << keys.size() << "keys changed before the keyboard told their values; the change "
                                             "waits for their answers";
    // A read under way asks them next if it asked them in vain; otherwise they are asked now.
    m_heldRetryMs = 0;
    if (m_triggerRead->isRunning() && m_triggerReadProfile == triggerProfileInUse())
        m_triggerRead->askNext(triggerKeysOf(keys));
    askUnknownKeysAgain();
}

bool DDevicePage::keepHeldTriggerChange(const oneKeyTriggerRecord &answer, int storeProfile)
{
    const int cell = answer.row * p::kColumns + answer.column;
    // The changes held are the profile in use's; under a profile whose own values of the key are gone, only a
    // change that sets every value makes a record of the key's: what the keyboard tells is another's.
    if (storeProfile != m_held.profile() || (m_held.isNotOwn(cell) && !m_held.hasWholeTriggerChange(cell)))
        return false;
    const std::optional<axisTriggerKeyData> record = m_held.triggerWithChanges(cell, recordOf(answer));
    if (!record)
        return false;
    // A change the store refused waits on: meanwhile the key shows what the keyboard holds.
    if (!applyHeldTriggerChange(*record, storeProfile) && !m_held.isNotOwn(cell))
        showKeptRecord(recordOf(answer));
    return true;
}

bool DDevicePage::applyHeldTriggerChange(const axisTriggerKeyData &record, int storeProfile)
{
    const int cell = record.row * p::kColumns + record.column;
    // Stored before it is no longer held: the change is on disk all the while, and kept until the keyboard
    // took it. What the store refuses is not sent: it stays held, to be stored and sent when the key is told
    // again, and the user hears of it as of any change the store refused.
    if (!storeKeyRecord(record, storeProfile)) {
        const QString message = DStoreSaveFailure::lastMessage();
        m_heldRefusedInRead.insert(cell);
        qWarning() << "Trigger: the store refused the held change of key" << record.keyCode << "of profile"
                   << storeProfile << "; it is not sent and stays held";
        if (!m_heldRefusalTold)
            showProfileNotice(message);
        m_heldRefusalTold = true;
        return false;
    }
    m_heldRefusalTold = false;
    m_held.triggerChangesSending(cell);
    m_held.clearNotOwn(cell);
    showKeptRecord(record);
    m_keyChanges.changed(DKeyChangeClock::Trigger, record.row, record.column);
    sendTriggerRecord(record);
    return true;
}

bool DDevicePage::storeKeyRecord(const axisTriggerKeyData &record, int storeProfile)
{
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getAxisTriggerXmlPath(path);
    // A store that holds the record already is not written again.
    return DTriggerStore(QFile::decodeName(path)).holds(storeProfile, record) ||
           CTovrelXML_AxisTriggerData_AddDataInfoItem(path, std::list<axisTriggerKeyData>{record},
                                                      QByteArray::number(storeProfile).constData());
}

void DDevicePage::keepKeyRecord(const axisTriggerKeyData &record, int storeProfile)
{
    if (!storeKeyRecord(record, storeProfile))
        qWarning() << "Trigger: the value of key" << record.keyCode << "could not be stored";
    showKeptRecord(record);
}

void DDevicePage::showKeptRecord(const axisTriggerKeyData &record)
{
    keyboardButCustom *key = keyAt(record.row, record.column);
    if (!key)
        return;
    showTriggerRecord(key, record);
    if (key == m_shownKey)
        showShownKeyAgain();
}

void DDevicePage::keepAnswersOfRead()
{
    if (!m_triggerRead->isRunning() || !m_currentLink || triggerProfileInUse() != m_triggerReadProfile)
        return;
    for (const oneKeyTriggerRecord &answer : m_currentLink->getOneKeyQueryResults()) {
        // A held change the store refused is tried again when the read is over, not with every answer.
        if (m_heldRefusedInRead.contains(answer.row * p::kColumns + answer.column) ||
            keepHeldTriggerChange(answer, m_triggerReadProfile))
            continue;
        // A key shown without values takes what the keyboard told at once, and the store with it; the
        // opening's read stores its answers with the opening's other files, once, when it is over. A key
        // without values of its own under the profile takes none: the keyboard tells another profile's.
        keyboardButCustom *key = keyAt(answer.row, answer.column);
        if (!key || key->isTravelKnown() || (m_triggerReadOfOwnValues && m_held.isNotOwn(cellOf(key))) ||
            m_keyChanges.changedSince(DKeyChangeClock::Trigger, answer.row, answer.column,
                                      m_triggerRead->askedAt(answer.row, answer.column)))
            continue;
        if (!m_triggerReadOfOpening) {
            keepKeyRecord(recordOf(answer), m_triggerReadProfile);
            continue;
        }
        showTriggerRecord(key, recordOf(answer));
        if (key == m_shownKey)
            showShownKeyAgain();
    }
}

void DDevicePage::sendTriggerRecord(const axisTriggerKeyData &record)
{
    KeyBitmap keys;
    if (!keys.add(record.row, record.column))
        return;
    keepUntilTaken(DHeldKeyChanges::TriggerRecord,
                   queueReport(MagneticReports::applyTrigger(record.selMode, keys,
                                                             {record.strengthNum_L, record.strengthNum_R,
                                                              record.strengthNum_QuickTrigger_L,
                                                              record.strengthNum_QuickTrigger_R})
                                   .data(),
                               "USB serial port [Write Sensitivity-data] Failed ... 2"));
}

void DDevicePage::keepUntilTaken(DHeldKeyChanges::Carrier carrier, quint64 ticket)
{
    m_held.sentWith(carrier, ticket);
    if (ticket == 0)
        return;
    m_changesSentThrough = m_currentLink;
    m_currentHidInterface->watchTaken(ticket);
}

void DDevicePage::onCommandsTaken(const DDeviceKeyboardLink *link, quint64 taken)
{
    // The tickets are the link's own: another keyboard's count says nothing of what this one took.
    if (link && link == m_changesSentThrough)
        m_held.taken(taken);
}

void DDevicePage::askHeldKeysAgain()
{
    if (m_askAgainDue || m_held.hasTriggerChanges()) {
        qDebug() << "Trigger: keys changed by the user or asked in vain are asked again";
        askUnknownKeysAgain();
    }
    askForHeldChangesLater();
}

QList<keyboardButCustom *> DDevicePage::keysNotTold(bool onlyHeld) const
{
    QList<keyboardButCustom *> held;
    QList<keyboardButCustom *> unknown;
    for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList()) {
        if (!key || key->getKeyCode() == 0 || isTravelLearned(key))
            continue;
        // A key without values of its own under the profile has nothing to tell that a change could take,
        // unless the change sets every value.
        const int cell = cellOf(key);
        if (m_held.isNotOwn(cell) && !m_held.hasWholeTriggerChange(cell))
            continue;
        (m_held.hasTriggerChange(cell) ? held : unknown).append(key);
    }
    return onlyHeld ? held : held + unknown;
}

void DDevicePage::onKeyQuestionsAnsweredAgain()
{
    if (isFromAnotherKeyboard() || !m_currentLink)
        return;
    qDebug()
        << "Trigger: the keyboard answers its key questions again; the keys it did not tell are asked again";
    m_heldRetryMs = 0;
    m_heldRetryWait->cancel();
    // Whichever read asked them: the read under way asks them next, or a read of their own follows.
    if (m_triggerRead->isRunning() && m_triggerReadProfile == triggerProfileInUse())
        m_triggerRead->askNext(triggerKeysOf(keysNotTold()));
    askWhatIsNotKnown();
}

void DDevicePage::onKeyQuestionsMayBeAnswered()
{
    if (isFromAnotherKeyboard() || !m_currentLink ||
        DDataManager::instance()->getHidDeviceType() != kMagneticDeviceType)
        return;
    // What is under way asks anyway.
    if (m_triggerRead->isRunning() || m_isOpeningDevice || m_isResetting)
        return;
    readTablesAgain(tablesNotKnown());
    // One key tells whether the keyboard answers again; its answer has every other key asked.
    const QList<keyboardButCustom *> keys = keysNotTold();
    if (!keys.isEmpty())
        readBackTriggerValues(triggerProfileInUse(), triggerKeysOf({keys.first()}), nullptr, [](bool) {});
}

void DDevicePage::askWhatIsNotKnown()
{
    readTablesAgain(tablesNotKnown());
    askUnknownKeysAgain();
}

void DDevicePage::afterTriggerRead()
{
    if (m_askAgainDue)
        askUnknownKeysAgain();
    askForHeldChangesLater();
}

void DDevicePage::askForHeldChangesLater()
{
    // A table the keyboard did not tell whole is needed as much as a held change: the page cannot show or
    // change its keys.
    if (!m_currentLink || (!m_held.hasTriggerChanges() && tablesNotKnown().isEmpty())) {
        m_heldRetryMs = 0;
        return;
    }
    // What is under way asks them, and comes back here when it is over.
    if (m_triggerRead->isRunning() || m_isOpeningDevice || m_isResetting || m_tableWait->isWaiting() ||
        m_heldRetryWait->isWaiting())
        return;
    m_heldRetryMs = m_heldRetryMs == 0 ? HeldRetryFirstMs : qMin(2 * m_heldRetryMs, HeldRetryLastMs);
    if (m_heldRetryMs == HeldRetryFirstMs)
        qDebug() << "Trigger: what the keyboard did not tell is asked again after" << HeldRetryFirstMs
                 << "ms, then less often, at least every" << HeldRetryLastMs << "ms";
    m_heldRetryWait->pause(m_heldRetryMs, [this](bool) { askForHeldChanges(); });
}

void DDevicePage::askForHeldChanges()
{
    if (!m_currentLink || m_triggerRead->isRunning() || m_isOpeningDevice || m_isResetting)
        return;
    const QList<keyboardButCustom *> held = keysNotTold(true);
    // A table that does not come whole asks for the next retry itself (tableAnswered).
    if (!m_tableWait->isWaiting())
        readTablesAgain(tablesNotKnown());
    if (held.isEmpty()) {
        askForHeldChangesLater();
        return;
    }
    // An answer tells that the keyboard answers again: every key it did not tell is asked then.
    readBackTriggerValues(triggerProfileInUse(), triggerKeysOf(held), nullptr, [](bool) {});
}

void DDevicePage::keepHeldChangesIn(const QString &serialFolder)
{
    DHeldKeyChanges::KeyCodes keyCodes{};
    for (int cell = 0; cell < p::kCells; ++cell) {
        const keyboardButCustom *key = keyAt(cell / p::kColumns, cell % p::kColumns);
        keyCodes[static_cast<std::size_t>(cell)] = key ? key->getKeyCode() : 0;
    }
    const DProfileStore profiles(m_xmlProfilePath);
    const QList<int> numbers = profiles.numbers();
    const int keys = m_held.keepInFile(serialFolder + QStringLiteral("/HeldKeyChanges.json"), keyCodes,
                                       triggerProfileInUse(), QSet<int>(numbers.cbegin(), numbers.cend()));
    if (keys > 0)
        qDebug()
            << "Held key changes:" << keys
            << "keys hold changes the user made that the keyboard has not taken (made before it told the "
               "values, or sent as it left); they are applied on top of what it tells";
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

QList<Table> DDevicePage::tablesNotKnown() const
{
    const DDataManager *data = DDataManager::instance();
    QList<Table> tables;
    if (data->getHidDeviceType() != kMagneticDeviceType)
        return tables;
    if (data->isSupportAxialType() == 1 && !m_held.isKnown(DHeldKeyChanges::SwitchTypes))
        tables << DHeldKeyChanges::SwitchTypes;
    if (data->isSupportDeadZone() == 1 && !m_held.isKnown(DHeldKeyChanges::DeadZones))
        tables << DHeldKeyChanges::DeadZones;
    return tables;
}

void DDevicePage::readTablesAgain(const QList<Table> &tables)
{
    if (tables.isEmpty())
        return;
    const Table table = tables.first();
    const QList<Table> rest = tables.mid(1);
    readTableAgain(table, [this, table, rest] {
        // A table told whole shows that the keyboard answers them again: one lost a moment before is asked
        // once more.
        QList<Table> next = rest;
        if (m_held.isKnown(table)) {
            for (const Table notKnown : tablesNotKnown()) {
                if (!next.contains(notKnown))
                    next << notKnown;
            }
        }
        readTablesAgain(next);
    });
}

void DDevicePage::readTableAgain(Table table, const std::function<void()> &then)
{
    // An opening reads the tables itself; one read at a time.
    if (m_isOpeningDevice || m_tableWait->isWaiting() || !m_currentLink)
        return;
    const QPointer<DDeviceKeyboardLink> link = m_currentLink;
    const quint64 askedAt = m_keyChanges.now();
    qDebug() << "Key tables: the keyboard is asked for its"
             << (table == DHeldKeyChanges::SwitchTypes ? "switch-type" : "dead-zone") << "table";
    if (table == DHeldKeyChanges::SwitchTypes) {
        link->queryMixKeys(0);
        m_tableWait->start(tableWaitMs(link), [link] { return !link || link->isAxialTypeListComplete(); },
                           [this, link, askedAt, then](bool) {
                               if (!link || m_currentLink != link)
                                   return;
                               showSwitchTypes(link->getAxialTypeList(), link->getSwitchTypeIds(), askedAt,
                                               link->isAxialTypeListComplete());
                               if (then)
                                   then();
                           });
        return;
    }
    link->queryDeadZone(0);
    m_tableWait->start(tableWaitMs(link), [link] { return !link || link->isDeadZoneListComplete(); },
                       [this, link, askedAt, then](bool) {
                           if (!link || m_currentLink != link)
                               return;
                           showDeadZones(link->getDeadZoneList(), askedAt, link->isDeadZoneListComplete());
                           if (then)
                               then();
                       });
}

void DDevicePage::tableAnswered(Table table, bool complete)
{
    if (complete)
        m_held.learned(table);
    if (table == DHeldKeyChanges::SwitchTypes)
        showSwitchTypeKnowledge();
    if (!complete) {
        qWarning() << "Key tables: the keyboard's"
                   << (table == DHeldKeyChanges::SwitchTypes ? "switch-type" : "dead-zone")
                   << "table did not arrive whole; a change of it waits until it does";
        askForHeldChangesLater();
        return;
    }
    if (!m_held.takeHeldSend(table))
        return;
    if (table == DHeldKeyChanges::SwitchTypes)
        sendSwitchTypes();
    else
        sendDeadZones();
}
