#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tovrel::sdk {

// One keyboard model of the model table, with what the device library needs of it.
struct ModelInfo
{
    std::string id;
    std::string name;
    std::string deviceName;
    std::string deviceKind;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t receiverProductId = 0; // 0: no receiver
    // A keyboard with a game-pad mode announces one product id per mode (off, Xbox 360, classical);
    // empty for the others.
    std::vector<uint16_t> gamePadProductIds;
    int layoutNumber = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
    // Firmware identity fields: chip family, number, device class, customer, version, build text.
    std::string chipFamily;
    std::string chipNumber;
    std::string deviceClass;
    std::string customer;
    std::string firmwareVersion;
    std::string firmwareBuild;

    // Every product id the model announces: wired (one per game-pad mode), then the receiver's.
    std::vector<uint16_t> productIds() const;
};

struct UsbIdPair
{
    uint16_t vendorId = 0;
    uint16_t productId = 0;
};

// The model table (resources/models/models.json), read once. It is looked for beside the executable
// ("models/models.json"), then in the source tree the library was built from; in a build tree,
// TOVREL_MODELS_FILE names another file (an installed program ignores it).
class ModelTable
{
public:
    static const ModelTable &instance();

    // Reads a table from a file; an unreadable or malformed file gives an empty table and one log line.
    static ModelTable fromFile(const std::string &path);

    const std::string &path() const { return m_path; }
    bool isEmpty() const { return m_models.empty(); }
    const std::vector<ModelInfo> &models() const { return m_models; }
    const std::vector<UsbIdPair> &bootloaders() const { return m_bootloaders; }

    const ModelInfo *findById(const std::string &id) const;
    // The model a vendor/product pair belongs to (its wired or its receiver product id).
    const ModelInfo *findByUsbId(uint16_t vendorId, uint16_t productId) const;
    bool isBootloader(uint16_t vendorId, uint16_t productId) const;

    static std::string locate();

private:
    std::string m_path;
    std::vector<ModelInfo> m_models;
    std::vector<UsbIdPair> m_bootloaders;
};

// "0x1209" or "1209" -> 0x1209; false for anything that is not a 16-bit hex number.
bool parseUsbId(const std::string &text, uint16_t *value);

} // namespace tovrel::sdk
