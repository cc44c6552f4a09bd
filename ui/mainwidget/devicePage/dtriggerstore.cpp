/*
 * Keeps the trigger values of each profile in one store file, as a node per profile with a record
 * per key. `create()` lays out the nodes, and `replaceWithAnswers()` later merges what the
 * keyboard told into a profile's records. That merge reads the stored records, drops unusable and
 * forgotten ones, lays the answers over the rest and writes only when the outcome differs from
 * what was read. Reads and writes go through `records()` and `store()`, which convert between
 * QList and the store's std::list.
 */
#include "ui/mainwidget/devicePage/dtriggerstore.h"

#include "device/keybitmap.h"
#include "tovrelprotocol.h"
#include "tovrelstoreflush.h"
#include "ui/keyboard/keyboardbutcustom.h"

#include <QFile>
#include <QMap>
#include <QtDebug>
#include <algorithm>
#include <list>
#include <tuple>

namespace {
QByteArray number(int profile)
{
    return QByteArray::number(profile);
}
} // namespace

DTriggerStore::DTriggerStore(const QString &path)
    : m_path(QFile::encodeName(path))
{
}

bool DTriggerStore::isUsable(const axisTriggerKeyData &record)
{
    namespace t = tovrel::protocol::trigger;
    const int mode = record.selMode;
    const bool knownMode = mode == t::ModeSingle || mode == t::ModeSeparate || mode == t::ModeRapid ||
                           mode == t::ModeRapidSeparate;
    // Travel values must fit in 16 bits: 0 and 65535 pass, -1 and 65536 do not.
    const auto travel = [](int value) { return value >= 0 && value <= 0xFFFF; };
    return knownMode && KeyBitmap::isInMatrix(record.row, record.column) && travel(record.strengthNum_L) &&
           travel(record.strengthNum_R) && travel(record.strengthNum_QuickTrigger_L) &&
           travel(record.strengthNum_QuickTrigger_R);
}

QList<axisTriggerKeyData> DTriggerStore::defaultRecords(const QList<keyboardButCustom *> &keys, int maxTravel)
{
    QList<axisTriggerKeyData> records;
    for (const keyboardButCustom *key : keys) {
        if (!key || key->getKeyCode() == 0)
            continue;
        // The division rounds down, so a maximum travel of 35 gives 17.
        records.append({key->getKeyCode(), key->getKeyPointX(), key->getKeyPointY(), 0, maxTravel / 2,
                        maxTravel / 2, 1, 1});
    }
    return records;
}

void DTriggerStore::create(const QSet<int> &filledProfiles, int currentProfile,
                           const QList<axisTriggerKeyData> &defaults)
{
    CTovrelXML_CreateXMLFile(m_path.constData());
    for (int profile = FirstProfile; profile <= LastProfile; ++profile) {
        const QByteArray name = "TriggerData" + number(profile);
        CTovrelXML_AxisTriggerData_CreateXmlParentNode(m_path.constData(), number(profile).constData(),
                                                       name.constData());
        // The current profile gets its node but no defaults, even when it is among the filled
        // ones.
        if (filledProfiles.contains(profile) && profile != currentProfile)
            store(profile, defaults);
    }
}

// Returns 0 when nothing had to be written, otherwise the result of ending the write batch. A key
// named in neither list keeps its stored record, provided that record is usable.
int DTriggerStore::replaceWithAnswers(int profile, const QList<axisTriggerKeyData> &answers,
                                      const QList<QPair<int, int>> &forget)
{
    if (answers.isEmpty() && forget.isEmpty())
        return 0;
    // Keyed by position so the answers land on the keys they were asked for, in grid order.
    QMap<int, axisTriggerKeyData> merged;
    // Row 2, column 5 gives 69; positions stay distinct while columns are below 32. The removal of
    // forgotten keys below must use the same formula.
    const auto cell = [](const axisTriggerKeyData &record) { return record.row * 32 + record.column; };
    int unusable = 0;
    const QList<axisTriggerKeyData> stored = records(profile);
    for (const axisTriggerKeyData &record : stored) {
        if (isUsable(record))
            merged.insert(cell(record), record);
        else
            ++unusable;
    }
    if (unusable > 0)
        qWarning() << "Trigger store" << QFile::decodeName(m_path) << "profile" << profile << ":" << unusable
                   << "records with values out of range left out; the keyboard's values replace them";
    // Removed before the answers go in, so a key that is both forgotten and answered ends up with
    // its answer.
    for (const QPair<int, int> &key : forget)
        merged.remove(key.first * 32 + key.second);
    for (const axisTriggerKeyData &record : answers)
        merged.insert(cell(record), record);
    // The keyboard usually answers what its store already holds (every start asks again): the file is left
    // alone then, instead of being emptied and filled again with the same records.
    const QList<axisTriggerKeyData> replacement = merged.values();
    // Compared with the records as read, not with the filtered ones, so leaving out an unusable
    // record is itself a difference and gets written. So is a stored order other than grid order.
    if (sameRecords(replacement, stored))
        return 0;
    // Emptied and filled in one write: a crash in between would leave the profile without its values.
    tovrel::StoreFlushBatch oneWrite;
    // The batch must already be open here, so that the emptying and the filling reach the file
    // together.
    CTovrelXML_AxisTriggerData_CleanNode(m_path.constData(), number(profile).constData());
    store(profile, replacement);
    return oneWrite.end();
}

bool DTriggerStore::sameRecords(const QList<axisTriggerKeyData> &a, const QList<axisTriggerKeyData> &b)
{
    const auto fields = [](const axisTriggerKeyData &r) {
        return std::tie(r.keyCode, r.row, r.column, r.selMode, r.strengthNum_L, r.strengthNum_R,
                        r.strengthNum_QuickTrigger_L, r.strengthNum_QuickTrigger_R);
    };
    // Given both ends of each list, `std::equal` also reports lists of different length as
    // unequal. Order counts: the same records in another sequence do not match.
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [&](const axisTriggerKeyData &x, const axisTriggerKeyData &y) { return fields(x) == fields(y); });
}

bool DTriggerStore::holds(int profile, const axisTriggerKeyData &record) const
{
    const QList<axisTriggerKeyData> stored = records(profile);
    return std::any_of(stored.cbegin(), stored.cend(), [&record](const axisTriggerKeyData &held) {
        // The key code is compared first, which spares building two one-element lists for every
        // other key.
        return held.keyCode == record.keyCode && sameRecords({held}, {record});
    });
}

QList<axisTriggerKeyData> DTriggerStore::records(int profile) const
{
    std::list<axisTriggerKeyData> stored;
    // A failed read gives an empty list, just as a profile without records does; `isReadable()`
    // looks at the call's result instead.
    if (!CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(m_path.constData(), number(profile).constData(), &stored))
        return {};
    return QList<axisTriggerKeyData>(stored.begin(), stored.end());
}

bool DTriggerStore::isReadable() const
{
    for (int profile = FirstProfile; profile <= LastProfile; ++profile) {
        std::list<axisTriggerKeyData> stored;
        // One profile that can be read is enough; the records themselves are discarded.
        if (CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(m_path.constData(), number(profile).constData(), &stored))
            return true;
    }
    return false;
}

void DTriggerStore::store(int profile, const QList<axisTriggerKeyData> &records)
{
    // Hands the records to the store as an addition, so replacing a profile's values means
    // emptying its node first, as `replaceWithAnswers()` does.
    CTovrelXML_AxisTriggerData_AddDataInfoItem(m_path.constData(),
                                               std::list<axisTriggerKeyData>(records.begin(), records.end()),
                                               number(profile).constData());
}
