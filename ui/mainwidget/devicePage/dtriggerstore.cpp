#include "ui/mainwidget/devicePage/dtriggerstore.h"

#include "ui/keyboard/keyboardbutcustom.h"

#include <QFile>
#include <QMap>
#include <list>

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

QList<axisTriggerKeyData> DTriggerStore::defaultRecords(const QList<keyboardButCustom *> &keys, int maxTravel)
{
    QList<axisTriggerKeyData> records;
    for (const keyboardButCustom *key : keys) {
        if (!key || key->getKeyCode() == 0)
            continue;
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
        if (filledProfiles.contains(profile) && profile != currentProfile)
            store(profile, defaults);
    }
}

void DTriggerStore::replaceWithAnswers(int profile, const QList<axisTriggerKeyData> &answers)
{
    if (answers.isEmpty())
        return;
    // Keyed by position so the answers land on the keys they were asked for, in grid order.
    QMap<int, axisTriggerKeyData> merged;
    const auto cell = [](const axisTriggerKeyData &record) { return record.row * 32 + record.column; };
    for (const axisTriggerKeyData &record : records(profile))
        merged.insert(cell(record), record);
    for (const axisTriggerKeyData &record : answers)
        merged.insert(cell(record), record);
    CTovrelXML_AxisTriggerData_CleanNode(m_path.constData(), number(profile).constData());
    store(profile, merged.values());
}

QList<axisTriggerKeyData> DTriggerStore::records(int profile) const
{
    std::list<axisTriggerKeyData> stored;
    if (!CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(m_path.constData(), number(profile).constData(), &stored))
        return {};
    return QList<axisTriggerKeyData>(stored.begin(), stored.end());
}

bool DTriggerStore::isReadable() const
{
    for (int profile = FirstProfile; profile <= LastProfile; ++profile) {
        std::list<axisTriggerKeyData> stored;
        if (CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(m_path.constData(), number(profile).constData(), &stored))
            return true;
    }
    return false;
}

void DTriggerStore::store(int profile, const QList<axisTriggerKeyData> &records)
{
    CTovrelXML_AxisTriggerData_AddDataInfoItem(m_path.constData(),
                                               std::list<axisTriggerKeyData>(records.begin(), records.end()),
                                               number(profile).constData());
}
