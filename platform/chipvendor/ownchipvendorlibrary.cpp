/*
 * Implements the vendor's upgrade entry points on top of the CTovrelHid device functions. Loading
 * parses an image into a process-wide slot; the other calls copy that slot under the mutex and
 * work on the copy, so a load running beside them cannot change their image midway. Querying and
 * upgrading turn the drive letter into a position among the matching keyboards and open that one.
 * An image must be loaded first, or these calls return an error code.
 */
#include "platform/chipvendor/ownchipvendorlibrary.h"

#include "sdk/firmware/ufwimage.h"
#include "tovrelfirmware.h"
#include "tovrelhid.h"

#include <QtDebug>
#include <atomic>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <list>
#include <mutex>
#include <string>

namespace fw = tovrel::sdk::firmware;

namespace {
std::mutex g_mutex;
fw::UfwImage g_loaded; // the image loaded last; guarded by g_mutex
bool g_hasImage = false;
std::atomic<ChipVendorUpgrade::UpgradeProgress> g_progress{nullptr};

fw::UfwImage loadedImage(bool *present)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    *present = g_hasImage;
    return g_loaded;
}

// Opens the `index`-th keyboard in bootloader mode that reports model `name`; 0 when there is none.
int openDrive(int index, const std::string &name)
{
    std::list<std::string> paths;
    CTovrelHid_GetBootloaderList(&paths);
    for (const std::string &path : paths) {
        const int handle = CTovrelHid_OpenPath(path.c_str());
        if (handle <= 0)
            continue;
        firmwareInfoStu identity{};
        // The test short-circuits, so index goes down only for a matching keyboard: with index 1
        // the first match lowers it to 0 and is closed, and the second is returned still open, for
        // the caller to close. A negative index matches nothing.
        if (CTovrelHid_QueryBootloaderIdentity(handle, &identity) == TOVREL_FW_OK && name == identity.modelId &&
            index-- == 0)
            return handle;
        CTovrelHid_Close(handle);
    }
    return 0;
}

int driveIndex(char drive)
{
    // 'A' gives 0 and 'C' gives 2; a lower-case letter gives -1, for which openDrive() finds no
    // keyboard.
    return (drive >= 'A' && drive <= 'Z') ? drive - 'A' : -1;
}

// This callback has no user pointer, so the receiver comes from g_progress. 512 of 2048 gives 25;
// the wider type keeps done * 100 from overflowing an int above about 21 million.
void forwardPercent(int total, int done)
{
    const ChipVendorUpgrade::UpgradeProgress progress = g_progress.load();
    if (progress && total > 0)
        progress(static_cast<int>(static_cast<long long>(done) * 100 / total));
}
} // namespace

ChipVendorUpgrade::EntryPoints OwnChipVendorLibrary::entryPoints()
{
    ChipVendorUpgrade::EntryPoints entries;
    entries.loadUfwData = &OwnChipVendorLibrary::loadUfwData;
    entries.getUfwCrc = &OwnChipVendorLibrary::getUfwCrc;
    entries.getUfwPidVid = &OwnChipVendorLibrary::getUfwPidVid;
    entries.upgradeDevice = &OwnChipVendorLibrary::upgradeDevice;
    entries.queryDevicePidVid = &OwnChipVendorLibrary::queryDevicePidVid;
    return entries;
}

int OwnChipVendorLibrary::loadUfwData(const void *image, int size)
{
    fw::UfwImage parsed;
    // Parsed into a local first, so a bad image leaves the previously loaded one in place.
    if (!image || size <= 0 || !fw::parseUfw(static_cast<const uint8_t *>(image), static_cast<std::size_t>(size), &parsed))
        return kBadImage;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_loaded = std::move(parsed);
    g_hasImage = true;
    return 0;
}

int OwnChipVendorLibrary::getUfwCrc(unsigned short *first, unsigned int *second)
{
    bool present = false;
    const fw::UfwImage image = loadedImage(&present);
    if (!present)
        return kNoImage;
    // The first value is the low half of the second: 0x12345678 gives 0x5678. Either pointer may
    // be null.
    if (first)
        *first = static_cast<unsigned short>(image.crc & 0xFFFF);
    if (second)
        *second = image.crc;
    return 0;
}

int OwnChipVendorLibrary::getUfwPidVid(char *name, int nameSize, char *version, int versionSize)
{
    bool present = false;
    const fw::UfwImage image = loadedImage(&present);
    if (!present)
        return kNoImage;
    if (!name || !version || nameSize <= 0 || versionSize <= 0)
        return kBadImage;
    std::memset(name, 0, static_cast<std::size_t>(nameSize));
    std::memcpy(name, image.name.data(), std::min<std::size_t>(image.name.size(), static_cast<std::size_t>(nameSize - 1)));
    std::memset(version, 0, static_cast<std::size_t>(versionSize));
    std::memcpy(version, image.version.data(), std::min<std::size_t>(image.version.size(), static_cast<std::size_t>(versionSize)));
    return 0;
}

int OwnChipVendorLibrary::queryDevicePidVid(char drive, char *first, int firstSize, char *second, int secondSize)
{
    bool present = false;
    const fw::UfwImage image = loadedImage(&present);
    const int index = driveIndex(drive);
    if (!present || index < 0)
        return kNoDevice;
    const int handle = openDrive(index, image.name);
    if (handle <= 0)
        return kNoDevice;
    // Opening only proves that the keyboard is there. The texts returned come from the loaded
    // image, not from the device.
    CTovrelHid_Close(handle);
    if (first && firstSize > 0)
        std::snprintf(first, static_cast<std::size_t>(firstSize), "%s", image.name.c_str());
    if (second && secondSize > 0)
        std::snprintf(second, static_cast<std::size_t>(secondSize), "%s", image.version.c_str());
    return 0;
}

int OwnChipVendorLibrary::upgradeDevice(char drive, int, int, ChipVendorUpgrade::UpgradeProgress progress)
{
    bool present = false;
    const fw::UfwImage image = loadedImage(&present);
    if (!present)
        return kNoImage;
    const int handle = openDrive(driveIndex(drive), image.name);
    if (handle <= 0)
        return kNoDevice;
    // Set before the transfer because forwardPercent() reads it during the call, and cleared
    // afterwards so that no later report reaches this caller's function.
    g_progress = progress;
    // The bytes unpacked and checked here are the ones written; no file between them that another
    // process could change.
    const int result = CTovrelHid_FirmwareUpgradeImage(handle, image.plain.data(), static_cast<int>(image.plain.size()),
                                                       static_cast<int>(image.plain.size()), 0, 0, &forwardPercent);
    g_progress = nullptr;
    CTovrelHid_Close(handle);
    if (result != TOVREL_FW_OK)
        qDebug() << "Chip vendor upgrade: the device library ended with" << result;
    return result == TOVREL_FW_OK ? 0 : kWriteFailed;
}
