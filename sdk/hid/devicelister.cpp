/*
 * Finds attached keyboards among the system's HID devices and the sockets of the virtual device
 * folder, and describes one of them in the caller's structures. Both sources are brought into an
 * AttachedDevice, and the model table decides which USB ids count. attachedPaths() gives the paths
 * and identify() looks one of them up afresh; nothing is cached, so a device may have gone between
 * the two calls.
 */
#include "hid/devicelister.h"

#include "hid/virtualdevicefolder.h"
#include "models/modeltable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <hidapi/hidapi.h>
#include <sstream>
#include <sys/stat.h>

namespace tovrel::sdk {

namespace {
// The configuration interface of our keyboards is the vendor-defined one; their key and media
// interfaces carry standard usage pages and are not ours to open.
constexpr unsigned short kVendorUsagePageFirst = 0xFF00;

// Each wide character from 0x80 up becomes one '?', and a null text gives an empty string.
std::string narrow(const wchar_t *text)
{
    std::string result;
    for (; text && *text; ++text)
        result.push_back(*text < 0x80 ? static_cast<char>(*text) : '?');
    return result;
}

std::vector<std::string> splitFields(const std::string &text)
{
    std::vector<std::string> fields;
    std::stringstream stream(text);
    std::string field;
    while (std::getline(stream, field, ','))
        fields.push_back(field);
    // Callers index fields 0 to 5 directly, so the list is brought to exactly six: "a,b" gains
    // four empty fields, and a seventh is dropped.
    fields.resize(6);
    return fields;
}

bool isSocket(const std::string &path)
{
    struct stat info
    {
    };
    // lstat() does not follow links, so a symbolic link to a socket does not count as one.
    return lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}
} // namespace

// Longer text is cut to size - 1 bytes and the NUL is always written. `size` must be at least 1,
// because size - 1 would wrap around for 0.
void copyText(char *field, std::size_t size, const std::string &text)
{
    const std::size_t n = std::min(size - 1, text.size());
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

DeviceLister::DeviceLister(const ModelTable &models)
    : m_models(models)
{}

std::vector<AttachedDevice> DeviceLister::hidrawDevices() const
{
    std::vector<AttachedDevice> devices;
    // Zero for both ids asks hidapi for every device; the selection is made in the loop. The
    // strings belong to this list, so they have to be copied before it is freed below.
    hid_device_info *all = hid_enumerate(0, 0);
    for (const hid_device_info *info = all; info; info = info->next) {
        if (!m_models.findByUsbId(info->vendor_id, info->product_id))
            continue;
        // One keyboard shows up once per interface, and this keeps the vendor-defined ones: 0x0001
        // is skipped, 0xFF00 stays. A page of 0 tells nothing about the interface and is let
        // through.
        if (info->usage_page != 0 && info->usage_page < kVendorUsagePageFirst)
            continue;
        AttachedDevice device;
        device.path = info->path;
        device.vendorId = info->vendor_id;
        device.productId = info->product_id;
        device.manufacturer = narrow(info->manufacturer_string);
        device.product = narrow(info->product_string);
        device.interfaceNumber = info->interface_number;
        device.identityText = identityOfModelRow(info->vendor_id, info->product_id, info->release_number);
        devices.push_back(device);
    }
    hid_free_enumeration(all);
    return devices;
}

std::string DeviceLister::identityOfModelRow(uint16_t vendorId, uint16_t productId, uint16_t release) const
{
    const ModelInfo *model = m_models.findByUsbId(vendorId, productId);
    if (!model)
        return {};
    // A real keyboard's firmware version is its USB release number (bcdDevice), "V" major.minor.
    char version[16];
    // The release number is binary-coded decimal, so printing it in hexadecimal gives its decimal
    // digits: 0x0105 becomes "V1.05".
    std::snprintf(version, sizeof version, "V%X.%02X", release >> 8, release & 0xFF);
    return model->chipFamily + "," + model->chipNumber + "," + model->deviceClass + "," + model->customer +
           "," + model->id + "," + version;
}

std::vector<std::string> DeviceLister::attachedPaths() const
{
    std::vector<std::string> paths;
    for (const AttachedDevice &device : hidrawDevices())
        paths.push_back(device.path);
    const std::string folder = VirtualDeviceFolder::folder();
    // Without a folder there are no virtual devices, and the hidraw paths are the whole answer.
    if (folder.empty())
        return paths;
    for (const std::string &socket : VirtualDeviceFolder::listSockets(folder)) {
        // The ids are taken from the socket's file name, and no descriptor is read here. A path
        // listed this way can still fail in identify(), which needs the descriptor.
        uint16_t vendor = 0;
        uint16_t product = 0;
        VirtualDeviceFolder::parseSocketFileName(socket, &vendor, &product);
        if (m_models.findByUsbId(vendor, product))
            paths.push_back(VirtualDeviceFolder::devicePathOf(socket));
    }
    return paths;
}

bool DeviceLister::findHidraw(const std::string &path, AttachedDevice *device) const
{
    for (const AttachedDevice &candidate : hidrawDevices()) {
        if (candidate.path == path) {
            *device = candidate;
            return true;
        }
    }
    return false;
}

bool DeviceLister::findVirtual(const std::string &path, AttachedDevice *device) const
{
    std::string socket;
    // The path must have the virtual form, its socket must exist, and the descriptor must be
    // readable, in that order. `device` is written only after all three, and its interface number
    // is left as it was.
    if (!VirtualDeviceFolder::socketPathOf(path, &socket) || !isSocket(socket))
        return false;
    VirtualDeviceDescriptor descriptor;
    if (!VirtualDeviceFolder::readDescriptor(VirtualDeviceFolder::descriptorPathOf(socket), &descriptor))
        return false;
    device->path = path;
    device->vendorId = descriptor.vendorId;
    device->productId = descriptor.productId;
    device->manufacturer = descriptor.manufacturer;
    device->product = descriptor.product;
    device->identityText = descriptor.identityText;
    device->buildText = descriptor.buildText;
    return true;
}

bool DeviceLister::identify(const std::string &path, hidInfoStu *info, firmwareInfoStu *firmware) const
{
    AttachedDevice device;
    std::string socket;
    // The form of the path alone picks the source, and a failed lookup in one is not retried in
    // the other. `socket` serves just for this test; findVirtual() works it out again.
    const bool found = VirtualDeviceFolder::socketPathOf(path, &socket) ? findVirtual(path, &device)
                                                                        : findHidraw(path, &device);
    const ModelInfo *model = found ? m_models.findByUsbId(device.vendorId, device.productId) : nullptr;
    if (!model)
        return false;
    // Both structures stay untouched when the device is not found or not known. From here on they
    // are cleared first, so members that are not filled below read as zero.
    std::memset(info, 0, sizeof *info);
    std::memset(firmware, 0, sizeof *firmware);
    info->vendorId = device.vendorId;
    info->productId = device.productId;
    copyText(info->hidPath, sizeof info->hidPath, device.path);
    copyText(info->hidManufacturer, sizeof info->hidManufacturer, device.manufacturer);
    copyText(info->hidProduct, sizeof info->hidProduct, device.product);
    copyText(info->hidModelId, sizeof info->hidModelId, model->id);
    info->interfaceNumber = device.interfaceNumber;
    // The first test keeps a model without a receiver, whose receiver id is 0, from matching a
    // product id of 0.
    info->is24G = (model->receiverProductId != 0 && device.productId == model->receiverProductId) ? 1 : 0;

    // These fields come from the device's own identity text, while hidModelId above comes from the
    // model table. For a virtual device the two can differ, as its descriptor supplies the text.
    const std::vector<std::string> fields = splitFields(device.identityText);
    copyText(firmware->chipFamily, sizeof firmware->chipFamily, fields[0]);
    copyText(firmware->chipNumber, sizeof firmware->chipNumber, fields[1]);
    copyText(firmware->deviceClass, sizeof firmware->deviceClass, fields[2]);
    copyText(firmware->customer, sizeof firmware->customer, fields[3]);
    copyText(firmware->modelId, sizeof firmware->modelId, fields[4]);
    copyText(firmware->version, sizeof firmware->version, fields[5]);
    copyText(firmware->buildText, sizeof firmware->buildText, device.buildText);
    // The version is handed out twice, in the firmware structure and here.
    copyText(info->hidFirmwareNUC, sizeof info->hidFirmwareNUC, fields[5]);
    return true;
}

} // namespace tovrel::sdk
