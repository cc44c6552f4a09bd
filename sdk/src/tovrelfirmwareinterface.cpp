// The firmware half of the device interface: listing keyboards in bootloader mode, asking one who it is,
// and writing a checked image into it.

#include "firmware/bootloaderclient.h"
#include "firmware/firmwareimage.h"
#include "hid/devicelister.h"
#include "hid/handletable.h"
#include "hid/sdklog.h"
#include "hid/virtualdevicefolder.h"
#include "models/modeltable.h"
#include "tovrelfirmware.h"

#include <fstream>
#include <hidapi/hidapi.h>
#include <iterator>

using namespace tovrel::sdk;

namespace {
// Larger files are refused before they are read; no layout comes near.
constexpr std::streamoff kLargestImage = 4 * 1024 * 1024;

// Fails on a file that cannot be opened, measured or fully read, and on one over the limit. An
// empty file succeeds with no bytes and is left to the image check.
bool readImage(const char *path, std::vector<uint8_t> *bytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    file.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which the size test below catches before the value is used for
    // the resize.
    const std::streamoff size = file.tellg();
    if (size < 0 || size > kLargestImage)
        return false;
    file.seekg(0);
    bytes->resize(static_cast<std::size_t>(size));
    return size == 0 || static_cast<bool>(file.read(reinterpret_cast<char *>(bytes->data()), size));
}

// A bad header and a bad checksum share one code, because both fall through to the last return.
int codeOfVerdict(firmware::Verdict verdict)
{
    switch (verdict) {
    case firmware::Verdict::Ok:
        return TOVREL_FW_OK;
    case firmware::Verdict::WrongSize:
        return TOVREL_FW_WRONG_SIZE;
    case firmware::Verdict::WrongModel:
        return TOVREL_FW_WRONG_MODEL;
    case firmware::Verdict::BadHeader:
    case firmware::Verdict::BadCrc:
        break;
    }
    return TOVREL_FW_BAD_IMAGE;
}
} // namespace

extern "C" {

// Loads the file and hands its bytes to CTovrelHid_FirmwareUpgradeImage. The handle is looked up
// only there, so an unreadable image is reported before a handle that is not open. imageSize is
// the length the caller expects and travels beside the length actually read.
int CTovrelHid_FirmwareUpgrade(int handle, const char *imagePath, int imageSize, int reserved, int receiver,
                               CTovrelHid_FirmwareProgress progress)
{
    if (!imagePath) {
        logLine("firmware upgrade without an image");
        return TOVREL_FW_BAD_ARGUMENT;
    }
    std::vector<uint8_t> image;
    if (!readImage(imagePath, &image)) {
        logLine("firmware upgrade: cannot read the image %s", imagePath);
        return TOVREL_FW_NO_IMAGE;
    }
    // The cast to int cannot overflow, since readImage refuses anything above 4 MiB.
    return CTovrelHid_FirmwareUpgradeImage(handle, image.data(), static_cast<int>(image.size()), imageSize, reserved,
                                           receiver, progress);
}

// Identifies the keyboard, checks the image against that identity, and only then writes. Each
// stage returns its own code at once, so a failed identification or a refused image leaves before
// client.write is reached.
int CTovrelHid_FirmwareUpgradeImage(int handle, const unsigned char *bytes, int imageLength, int imageSize, int,
                                    int, CTovrelHid_FirmwareProgress progress)
{
    // The client below works on a reference to this device's transport, so the shared pointer has
    // to live until the write has returned.
    const std::shared_ptr<OpenDevice> device = HandleTable::instance().find(handle);
    // A null pointer is let through only with length zero; that makes an empty image, which
    // checkImage then judges.
    if (!device || imageSize <= 0 || imageLength < 0 || (!bytes && imageLength > 0)) {
        logLine("firmware upgrade without an open device or an image");
        return TOVREL_FW_BAD_ARGUMENT;
    }
    const std::vector<uint8_t> image(bytes, bytes + imageLength);
    BootloaderClient client(*device->transport);
    firmware::Identity keyboard;
    int result = client.identify(&keyboard);
    if (result != TOVREL_FW_OK) {
        logLine("firmware upgrade: the keyboard in bootloader mode does not answer (%d)", result);
        return result;
    }
    const firmware::Verdict verdict = firmware::checkImage(image, static_cast<std::size_t>(imageSize), keyboard);
    if (verdict != firmware::Verdict::Ok) {
        logLine("firmware upgrade refused before writing: the %s (keyboard %s, %zu bytes, %d expected)",
                firmware::verdictText(verdict), keyboard.modelId.c_str(), image.size(), imageSize);
        return codeOfVerdict(verdict);
    }
    // The progress callback may be null, so it is wrapped in a lambda that tests it on each
    // report. The device's stop flag goes along, which is how CTovrelHid_StopFirmwareUpgrade
    // reaches a write in progress.
    result = client.write(
        image,
        [progress](int total, int done) {
            if (progress)
                progress(total, done);
        },
        device->firmwareStopped);
    logLine("firmware upgrade of %s: %s (%d)", keyboard.modelId.c_str(), result == 0 ? "done" : "failed",
            result);
    return result;
}

// Sets the flag and returns without waiting for the upgrade to end. A handle that is not open is
// ignored.
void CTovrelHid_StopFirmwareUpgrade(int handle)
{
    if (const std::shared_ptr<OpenDevice> device = HandleTable::instance().find(handle))
        device->firmwareStopped = true;
}

// Fills info only after the keyboard has answered; on an error code the caller's struct is
// unchanged.
int CTovrelHid_QueryBootloaderIdentity(int handle, firmwareInfoStu *info)
{
    const std::shared_ptr<OpenDevice> device = HandleTable::instance().find(handle);
    if (!device || !info)
        return TOVREL_FW_BAD_ARGUMENT;
    firmware::Identity identity;
    const int result = BootloaderClient(*device->transport).identify(&identity);
    if (result != TOVREL_FW_OK)
        return result;
    *info = firmwareInfoStu{};
    copyText(info->chipFamily, sizeof info->chipFamily, identity.chipFamily);
    copyText(info->chipNumber, sizeof info->chipNumber, identity.number);
    copyText(info->deviceClass, sizeof info->deviceClass, identity.deviceClass);
    copyText(info->customer, sizeof info->customer, identity.customer);
    copyText(info->modelId, sizeof info->modelId, identity.modelId);
    copyText(info->version, sizeof info->version, identity.version);
    return TOVREL_FW_OK;
}

// Appends the paths of real bootloader devices first, then those of virtual ones; entries already
// in the list stay.
int CTovrelHid_GetBootloaderList(std::list<std::string> *list)
{
    if (!list)
        return -1;
    const ModelTable &models = ModelTable::instance();
    // Zero for both ids makes hidapi list devices of every vendor and product; the model table
    // then picks out the bootloaders.
    hid_device_info *all = hid_enumerate(0, 0);
    for (const hid_device_info *info = all; info; info = info->next)
        if (models.isBootloader(info->vendor_id, info->product_id))
            list->push_back(info->path);
    // The paths were copied into strings above, so the list can be freed here. With no devices the
    // pointer is null, which hidapi accepts.
    hid_free_enumeration(all);
    const std::string folder = VirtualDeviceFolder::folder();
    // Without a virtual device folder the real devices are the whole answer, and that still counts
    // as success.
    if (folder.empty())
        return 0;
    for (const std::string &socket : VirtualDeviceFolder::listSockets(folder)) {
        uint16_t vendorId = 0;
        uint16_t productId = 0;
        // A socket whose name yields no vendor and product id is skipped.
        if (VirtualDeviceFolder::parseSocketFileName(socket, &vendorId, &productId) &&
            models.isBootloader(vendorId, productId))
            list->push_back(VirtualDeviceFolder::devicePathOf(socket));
    }
    return 0;
}

} // extern "C"
