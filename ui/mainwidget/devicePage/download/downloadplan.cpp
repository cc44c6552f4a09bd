/*
 * Turns the stored profiles into finished reports without sending anything. build() plans the
 * Default layer, then the Fn layer, then the emptying of the slots neither layer used, and last
 * the SnapTap pairs. The two slot counters run on through both layers, so the layers share one set
 * of slots and the clearing can only be planned after both.
 */
#include "downloadplan.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <cstring>
#include <list>

namespace {

QByteArray decimalText(int value)
{
    return QByteArray::number(value);
}

} // namespace

// Starts from a fresh plan, so slot counters and messages of an earlier build do not carry over.
bool downloadPlan::build(const downloadSnapshot &snapshot)
{
    *this = downloadPlan();
    // Loaded before the layers, because planSeniorKey() looks the advanced keys up while a layer
    // is planned.
    if (snapshot.magnetic)
        loadSeniorKeys(snapshot.seniorKeyXmlPath);
    // The Default layer comes first and so has first claim on the slots. When it fails, the Fn
    // layer is not read.
    if (!planLayer(snapshot, QStringLiteral("/appProfile_Default.xml"), onboardReports::DefaultLayerCode) ||
        !planLayer(snapshot, QStringLiteral("/appProfile_FN.xml"), onboardReports::FnLayerCode)) {
        // Drops what was planned before the failure, so half a layer cannot be sent; the refusal
        // or failure text stays for the caller.
        m_layerSteps.clear();
        return false;
    }
    planClearing(snapshot);
    if (snapshot.magnetic && snapshot.snapTap)
        planSnapTap(snapshot.snapTapXmlPath);
    return true;
}

void downloadPlan::loadSeniorKeys(const QByteArray &path)
{
    std::list<seniorKeyInfoItem> items;
    // An unreadable store does not stop the download: the map stays empty, and each advanced key
    // in use is then written as an empty slot. Of two items with the same id the later one wins.
    if (!CTovrelXML_SeniorKey_SelectAllInfoItem(path.constData(), &items) || items.empty())
        return;
    for (const seniorKeyInfoItem &item : items)
        m_seniorKeyMap.insert(item.id, item);
}

bool downloadPlan::planLayer(const downloadSnapshot &snapshot, const QString &fileName, int layerCode)
{
    const QByteArray path = QFile::encodeName(snapshot.deviceFolder + fileName);
    const int profileIndex = CTovrelXML_GetCreateXMLFileProfileIndex(path.constData());
    if (profileIndex < 0) {
        m_failure = QStringLiteral("the layer file %1 has no current profile").arg(fileName);
        qWarning() << "[Download] the layer file" << path << "has no current profile";
        return false;
    }
    const QByteArray profile = decimalText(profileIndex);
    QVector<keyTableEntry> entries;
    int packet = 0;
    for (int position = 0; position < snapshot.keyCodes.size(); ++position) {
        // planKey() appends the macro or advanced-key reports of a key itself, so they stand in
        // m_layerSteps ahead of the key-table report whose entry refers to their slot.
        entries.append(planKey(snapshot, position, snapshot.keyCodes[position], path, profile));
        // A refused macro still returns a default entry, so the refusal text is what tells that
        // planning must stop.
        if (!m_refusal.isEmpty())
            return false;
        const bool last = position + 1 == snapshot.keyCodes.size();
        // The last report may hold fewer entries than the others. Packet numbers start again from
        // 0 for each layer, and an empty key list makes no report.
        if (entries.size() == onboardReports::KeysPerReport || last) {
            m_layerSteps.append({Step::KeyTable, onboardReports::keyTableReport(layerCode, packet++, entries)});
            entries.clear();
        }
    }
    return true;
}

keyTableEntry downloadPlan::planKey(const downloadSnapshot &snapshot, int position, int keyCode,
                                    const QByteArray &path, const QByteArray &profile)
{
    // An empty cell still gets an entry, so the keys after it keep their place in the table.
    if (keyCode == 0)
        return onboardKeyEntry::emptyCellEntry(position, snapshot.capabilities);
    keyOperateInfo record;
    std::memset(&record, 0, sizeof record);
    // Preset before the query, so a key that is not looked up goes on with type -1 rather than
    // with leftover memory.
    std::strcpy(record.type, "-1");
    // Program codes below zero (the Fn key) can hold no function of their own in the store.
    if (keyCode > 0)
        CTovrelXML_SelectProFileKeyOperateInfo(path.constData(), profile.constData(), decimalText(keyCode).constData(),
                                               &record);
    // The store is searched by the key's own code, while the entries sent carry this effective
    // code.
    const int code = onboardKeyEntry::effectiveKeyCode(keyCode, snapshot.capabilities);
    const int type = onboardKeyEntry::operateType(record);
    if (type == onboardKeyEntry::MacroType || type == onboardKeyEntry::SeniorKeyType) {
        const bool macro = type == onboardKeyEntry::MacroType;
        // Such a key takes no slot and is not counted in keysWithoutSlot(), so it does not make
        // the download fail.
        if (!macro && !snapshot.magnetic) {
            qWarning() << "[Download] key" << keyCode << "is bound to an advanced key, which this keyboard"
                       << "cannot hold; it keeps its default function";
            return onboardKeyEntry::defaultEntry(code);
        }
        // A reference to the member counter, so the increment below lasts for the following keys
        // and the next layer.
        int &index = macro ? m_macroSlotIndex : m_storeIndex;
        const int slotCount = macro ? MacroSlots : SeniorKeySlots;
        // The counter holds the last slot taken and starts at -1. The first macro gets slot 0 and
        // the tenth slot 9; for the eleventh 9 + 1 >= 10 holds, so it is counted and planning goes
        // on with the next key.
        if (index + 1 >= slotCount) {
            ++m_keysWithoutSlot;
            qWarning() << "[Download] no free" << (macro ? "macro" : "advanced-key") << "slot for key" << keyCode
                       << "; it keeps its default function";
            return onboardKeyEntry::defaultEntry(code);
        }
        // Each key takes a slot of its own, even when two keys are bound to the same macro.
        const int slot = ++index;
        if (!macro) {
            planSeniorKey(record, slot);
            return onboardKeyEntry::seniorKeyEntry(slot);
        }
        if (!planMacro(record, keyCode, path, profile, slot))
            return onboardKeyEntry::defaultEntry(code);
        return onboardKeyEntry::macroEntry(code, slot);
    }
    bool malformed = false;
    const keyTableEntry entry = onboardKeyEntry::entryFor(record, code, &malformed);
    if (malformed)
        qWarning() << "[Download] key" << keyCode << "has the malformed value"
                   << onboardKeyEntry::fieldText(record.value, 64) << "of operate type" << type
                   << "; it is sent as a plain key";
    return entry;
}

// Appends all packets of one macro slot, or sets m_refusal and appends nothing when the macro is
// too long.
bool downloadPlan::planMacro(const keyOperateInfo &record, int keyCode, const QByteArray &path,
                             const QByteArray &profile, int slot)
{
    const QByteArray macroId = onboardKeyEntry::fieldText(record.value, sizeof record.value);
    std::list<keyOrMouseEventItem> events;
    CTovrelXML_ProFileMacroWithKeyInfoSelectAll(path.constData(), profile.constData(), macroId.constData(), "",
                                                &events);
    // A macro with exactly MaxMacroEvents events still passes. A longer one stops the whole
    // download instead of being cut short.
    if (static_cast<int>(events.size()) > onboardReports::MaxMacroEvents) {
        const QString keyName = QString::fromUtf8(onboardKeyEntry::fieldText(record.keyName, sizeof record.keyName));
        m_refusal = QCoreApplication::translate("DDevicePage",
                                                "The macro on key %1 has %2 events; at most %3 fit the keyboard")
                        .arg(keyName.isEmpty() ? QString::number(keyCode) : keyName)
                        .arg(events.size())
                        .arg(onboardReports::MaxMacroEvents);
        qWarning() << "[Download] refused: the macro" << macroId << "of key" << keyCode << "has" << events.size()
                   << "events";
        return false;
    }
    // The play mode comes from param2 and the repeat value from param1, in that order.
    const int playMode = onboardKeyEntry::decimal(onboardKeyEntry::fieldText(record.param2, sizeof record.param2));
    const int repeat = onboardKeyEntry::decimal(onboardKeyEntry::fieldText(record.param1, sizeof record.param1));
    int unknown = 0;
    const QByteArray image = onboardReports::macroSlotImage(events, playMode, repeat, &unknown);
    if (unknown > 0)
        qWarning() << "[Download] the macro" << macroId << "of key" << keyCode << "has" << unknown
                   << "events of no known key or button; they are sent with code 0";
    // The number of packets is the same for a short macro as for a long one.
    for (int packet = 0; packet < onboardReports::MacroPackets; ++packet)
        m_layerSteps.append({Step::Macro, onboardReports::macroReport(slot, packet, image)});
    return true;
}

void downloadPlan::planSeniorKey(const keyOperateInfo &record, int slot)
{
    const int id = onboardKeyEntry::decimal(onboardKeyEntry::fieldText(record.value, sizeof record.value));
    const auto found = m_seniorKeyMap.constFind(id);
    if (found == m_seniorKeyMap.constEnd())
        qWarning() << "[Download] the advanced key" << id << "is not stored; slot" << slot << "is written empty";
    // Points into m_seniorKeyMap, which does not change while the report is made. A null item
    // gives the same report that planClearing() uses for an unused slot.
    const seniorKeyInfoItem *item = found == m_seniorKeyMap.constEnd() ? nullptr : &found.value();
    m_layerSteps.append({Step::SeniorKey, onboardReports::advancedKeyReport(slot, item)});
}

void downloadPlan::planClearing(const downloadSnapshot &snapshot)
{
    const QByteArray empty = onboardReports::emptyMacroSlotImage();
    // With three macros planned the counter is 2, so slots 3 to 9 are emptied; with all ten in use
    // it is 9 and the loop does not run.
    for (int slot = m_macroSlotIndex + 1; slot < MacroSlots; ++slot) {
        for (int packet = 0; packet < onboardReports::MacroPackets; ++packet)
            m_macroClearing.append(onboardReports::macroReport(slot, packet, empty));
    }
    // Other keyboards get no advanced-key reports at all, as planKey() gives them none either.
    if (!snapshot.magnetic)
        return;
    for (int slot = m_storeIndex + 1; slot < SeniorKeySlots; ++slot)
        m_seniorKeyClearing.append(onboardReports::advancedKeyReport(slot, nullptr));
}

void downloadPlan::planSnapTap(const QByteArray &path)
{
    std::list<snapTapNodeInfo> pairs;
    if (!CTovrelXML_SnapTap_SelectAllNodes(path.constData(), &pairs)) {
        // Twenty empty pairs would wipe what the keyboard holds; it keeps its pairs instead.
        qWarning() << "[Download] the SnapTap store cannot be read; the keyboard's pairs stay as they are:" << path;
        return;
    }
    if (pairs.size() > static_cast<std::size_t>(onboardReports::SnapTapPairs))
        qWarning() << "[Download]" << pairs.size() << "SnapTap pairs are stored; the keyboard takes the first"
                   << onboardReports::SnapTapPairs;
    // A store that can be read but holds no pairs still makes both packets, so the keyboard's
    // pairs are then replaced by empty ones.
    const QByteArray table = onboardReports::snapTapPairTable(pairs);
    for (int packet = 0; packet < 2; ++packet)
        m_snapTapPackets.append(onboardReports::snapTapReport(packet, table));
}

int downloadPlan::reportCount() const
{
    return m_layerSteps.size() + m_macroClearing.size() + m_seniorKeyClearing.size() + m_snapTapPackets.size();
}

int downloadPlan::macroReportCount() const
{
    // Clearing a slot uses macro reports too, so they are counted along with those of the bound
    // macros.
    int count = m_macroClearing.size();
    for (const Step &step : m_layerSteps)
        count += step.kind == Step::Macro ? 1 : 0;
    return count;
}
