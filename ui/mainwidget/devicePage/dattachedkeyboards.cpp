#include "ui/mainwidget/devicePage/dattachedkeyboards.h"

#include "tovrelhid.h"

#include <cstdio>
#include <cstring>
#include <list>
#include <map>
#include <string>

namespace {
template <std::size_t N, std::size_t M>
void copyField(char (&target)[N], const char (&source)[M])
{
    std::snprintf(target, N, "%.*s", static_cast<int>(strnlen(source, M)), source);
}

hidStructInfoAll makeRecord(const hidInfoStu &info, const firmwareInfoStu &firmware,
                            const hidSupportInfoStu &support)
{
    hidStructInfoAll record{};
    copyField(record.deviceKind, support.deviceKind);
    copyField(record.hidPath, info.hidPath);
    copyField(record.hidName, info.hidModelId);
    copyField(record.productName, support.productName);
    copyField(record.likeName, support.deviceName);
    copyField(record.hidFirmwareVer, firmware.version);
    copyField(record.firmwareIdText1, firmware.chipFamily);
    copyField(record.firmwareIdText2, firmware.chipNumber);
    copyField(record.firmwareIdText3, firmware.customer);
    record.is24G = info.is24G != 0 ? 1 : 0;
    // A keyboard behind a receiver becomes usable only when its receiver reports it.
    record.isOnline = record.is24G ? 0 : 1;
    std::memcpy(record.pictureInfo, support.pictureInfo, sizeof record.pictureInfo);
    record.layoutNumber = support.layoutNumber;
    return record;
}
} // namespace

QList<hidStructInfoAll> DAttachedKeyboards::enumerate()
{
    std::list<std::string> paths;
    std::map<std::string, hidSupportInfoStu> models;
    CTovrelHid_GetHidInfoList(&paths);
    CTovrelHid_GetHidInfoStuMapList(&models);

    QList<hidStructInfoAll> wired;
    QList<hidStructInfoAll> receiver;
    for (const std::string &path : paths) {
        hidInfoStu info{};
        firmwareInfoStu firmware{};
        if (!CTovrelHid_GetHidAndFirmwareInfoStu(path.c_str(), &info, &firmware))
            continue;
        const auto model = models.find(std::string(info.hidModelId, strnlen(info.hidModelId, sizeof info.hidModelId)));
        if (model == models.end())
            continue;
        const hidStructInfoAll record = makeRecord(info, firmware, model->second);
        (record.is24G ? receiver : wired).append(record);
    }
    return wired + receiver;
}
