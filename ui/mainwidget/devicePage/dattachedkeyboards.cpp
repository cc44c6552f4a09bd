/*
 * Matches the keyboards the device library enumerates against the supported models and sorts them
 * into wired, receiver and offline records. scan() reads each keyboard's identity and firmware and
 * strikes its model off a working copy of the model table; the models left at the end become the
 * offline rows. The helpers fill and read fixed-size character arrays without relying on a
 * terminator in the source.
 */
#include "ui/mainwidget/devicePage/dattachedkeyboards.h"

#include "tovrelhid.h"

#include <cstdio>
#include <cstring>
#include <list>
#include <map>
#include <string>

namespace {
// strnlen() keeps the read inside the source and snprintf() cuts the text to fit and terminates
// it: 32 characters copied into a 16-byte field become 15 and a terminator.
template <std::size_t N, std::size_t M>
void copyField(char (&target)[N], const char (&source)[M])
{
    std::snprintf(target, N, "%.*s", static_cast<int>(strnlen(source, M)), source);
}

hidStructInfoAll modelRecord(const hidSupportInfoStu &support)
{
    // Zeroed first, so a record made from the model alone has an empty path, no firmware texts and
    // is offline.
    hidStructInfoAll record{};
    copyField(record.deviceKind, support.deviceKind);
    copyField(record.hidName, support.modelId);
    copyField(record.productName, support.productName);
    copyField(record.likeName, support.deviceName);
    // Reads as many bytes as the record's field holds, so the model's pictureInfo must be at least
    // that large.
    std::memcpy(record.pictureInfo, support.pictureInfo, sizeof record.pictureInfo);
    record.layoutNumber = support.layoutNumber;
    return record;
}

hidStructInfoAll attachedRecord(const hidInfoStu &info, const firmwareInfoStu &firmware,
                                const hidSupportInfoStu &support)
{
    hidStructInfoAll record = modelRecord(support);
    copyField(record.hidPath, info.hidPath);
    copyField(record.hidName, info.hidModelId);
    copyField(record.hidFirmwareVer, firmware.version);
    copyField(record.firmwareIdText1, firmware.chipFamily);
    copyField(record.firmwareIdText2, firmware.chipNumber);
    copyField(record.firmwareIdText3, firmware.customer);
    record.is24G = info.is24G != 0 ? 1 : 0;
    // A keyboard behind a receiver becomes usable only when its receiver reports it.
    record.isOnline = record.is24G ? 0 : 1;
    return record;
}
} // namespace

QString DAttachedKeyboards::pathOf(const hidStructInfoAll &record)
{
    return QString::fromLatin1(record.hidPath, static_cast<int>(strnlen(record.hidPath, sizeof record.hidPath)));
}

QString DAttachedKeyboards::modelOf(const hidStructInfoAll &record)
{
    return QString::fromLatin1(record.hidName, static_cast<int>(strnlen(record.hidName, sizeof record.hidName)));
}

hidStructInfoAll DAttachedKeyboards::offlineRecord(const hidStructInfoAll &attached)
{
    hidStructInfoAll record = attached;
    // From here on pathOf() returns the model id for this record, no longer a device path.
    copyField(record.hidPath, attached.hidName);
    record.isOnline = 0;
    // Gone is gone: a keyboard that left from behind a receiver must not count as attached through it.
    record.is24G = 0;
    return record;
}

DAttachedKeyboards::Scan DAttachedKeyboards::scan()
{
    std::list<std::string> paths;
    std::map<std::string, hidSupportInfoStu> unattached;
    CTovrelHid_GetHidInfoList(&paths);
    CTovrelHid_GetHidInfoStuMapList(&unattached);
    // A full copy is kept because the loop erases from unattached; a second keyboard of the same
    // model must still find its entry.
    const std::map<std::string, hidSupportInfoStu> supported = unattached;

    Scan scan;
    for (const std::string &path : paths) {
        hidInfoStu info{};
        firmwareInfoStu firmware{};
        // A keyboard that cannot be read is skipped before its model is struck off, so the model
        // can still appear as offline.
        if (!CTovrelHid_GetHidAndFirmwareInfoStu(path.c_str(), &info, &firmware))
            continue;
        const std::string model(info.hidModelId, strnlen(info.hidModelId, sizeof info.hidModelId));
        const auto support = supported.find(model);
        if (support == supported.end())
            continue;
        const hidStructInfoAll record = attachedRecord(info, firmware, support->second);
        // erase() returns 1 for the first keyboard of a model and 0 for later ones. Of two equal
        // keyboards behind receivers only the first enters firstOnReceiver, and neither does if a
        // wired one was enumerated before them.
        const bool firstOfModel = unattached.erase(model) > 0;
        if (record.is24G) {
            scan.receiver.append(record);
            if (firstOfModel)
                scan.firstOnReceiver.append(pathOf(record));
        } else {
            scan.wired.append(record);
        }
        scan.attached.insert(pathOf(record), record);
    }
    for (const auto &entry : unattached)
        scan.offline.append(modelRecord(entry.second));
    return scan;
}
