#pragma once

#include "tovrelrecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tovrel::sdk {

class ModelTable;

// An attached keyboard as the library found it, before it becomes the interface's records.
struct AttachedDevice
{
    std::string path;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    std::string manufacturer;
    std::string product;
    int interfaceNumber = -1;
    std::string identityText; // six comma-separated fields; built from the model row for real keyboards
    std::string buildText;
};

// Finds attached keyboards of supported models on both transports and answers the identity query.
class DeviceLister
{
public:
    explicit DeviceLister(const ModelTable &models);

    // Real keyboards first (hidapi order), then virtual ones (by socket name).
    std::vector<std::string> attachedPaths() const;
    bool identify(const std::string &path, hidInfoStu *info, firmwareInfoStu *firmware) const;

private:
    std::vector<AttachedDevice> hidrawDevices() const;
    bool findHidraw(const std::string &path, AttachedDevice *device) const;
    bool findVirtual(const std::string &path, AttachedDevice *device) const;
    std::string identityOfModelRow(uint16_t vendorId, uint16_t productId, uint16_t release) const;

    const ModelTable &m_models;
};

// Copies `text` into a fixed field, cut to fit and always NUL-terminated.
void copyText(char *field, std::size_t size, const std::string &text);

} // namespace tovrel::sdk
