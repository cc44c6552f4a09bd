#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tovrel::sdk {

// What a virtual keyboard tells about itself beside its socket, as a real device does through its USB
// descriptors: ids, strings and the firmware identity text.
struct VirtualDeviceDescriptor
{
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    std::string manufacturer;
    std::string product;
    std::string serial;
    std::string modelId;
    // "chip family,number,device class,customer,model id,firmware version"
    std::string identityText;
    std::string buildText;
    bool receiver = false;
};

// The folder of virtual keyboard sockets and the naming rules every side (library, virtual keyboard,
// hot-plug watch) follows: "kbd-VVVV-PPPP-TAG.sock" with its descriptor "kbd-VVVV-PPPP-TAG.json".
class VirtualDeviceFolder
{
public:
    static constexpr const char *kPathPrefix = "virtual:";
    static constexpr const char *kEnvironmentVariable = "TOVREL_VIRTUAL_KEYBOARD_DIR";

    // The folder named by TOVREL_VIRTUAL_KEYBOARD_DIR; empty when unset.
    static std::string folder();

    // "virtual:/x/kbd-....sock" -> "/x/kbd-....sock"; false for other paths.
    static bool socketPathOf(const std::string &devicePath, std::string *socketPath);
    static std::string devicePathOf(const std::string &socketPath);

    // TAG: 1 to 32 characters of [0-9A-Za-z_]; false otherwise.
    static bool isValidTag(const std::string &tag);
    static std::string socketFileName(uint16_t vendorId, uint16_t productId, const std::string &tag);
    // Reads the ids back from a socket file name (a bare name or a path); false when it is not one.
    static bool parseSocketFileName(const std::string &name, uint16_t *vendorId, uint16_t *productId);
    static std::string descriptorPathOf(const std::string &socketPath);

    // The socket paths of the folder, sorted by name; only sockets with a well-formed name.
    static std::vector<std::string> listSockets(const std::string &folder);

    // Written atomically (temporary file and rename), so a reader never sees half a descriptor.
    static bool writeDescriptor(const std::string &path, const VirtualDeviceDescriptor &descriptor);
    static bool readDescriptor(const std::string &path, VirtualDeviceDescriptor *descriptor);
};

} // namespace tovrel::sdk
