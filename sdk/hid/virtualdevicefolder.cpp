/*
 * Ties virtual keyboards to files on disk: one socket each, with a JSON descriptor beside it.
 * folder() reads the environment, listSockets() keeps the directory entries whose names parse and
 * that really are sockets, and descriptorPathOf() leads from a socket to its descriptor. Building
 * and parsing a name mirror each other, as do writing and reading a descriptor, so a change to one
 * side has to be matched on the other. Nothing is kept between calls.
 */
#include "hid/virtualdevicefolder.h"

#include "hid/sdklog.h"
#include "models/modeltable.h"

#include <algorithm>
#include <cctype>
#include <cjson/cJSON.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrel::sdk {

namespace {
constexpr const char *kNamePrefix = "kbd-";
constexpr const char *kSocketSuffix = ".sock";
constexpr const char *kDescriptorSuffix = ".json";

bool endsWith(const std::string &text, const std::string &suffix)
{
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string baseName(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isHexId(const std::string &text)
{
    // Stricter than a plain number parse: "0x12" has four characters but fails on the x. The cast
    // is needed because isxdigit is undefined for negative char values.
    return text.size() == 4 && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

std::string hexId(uint16_t id)
{
    // Padding to four digits keeps the dashes of a socket name at fixed offsets: 0x5 becomes
    // "0005".
    char text[8];
    std::snprintf(text, sizeof text, "%04x", id);
    return text;
}

std::string stringItem(const cJSON *object, const char *name)
{
    // A missing key and a value that is not a string both give an empty text, so optional fields
    // need no check by the caller.
    const cJSON *item = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsString(item) ? std::string(item->valuestring) : std::string();
}
} // namespace

std::string VirtualDeviceFolder::folder()
{
    const char *value = std::getenv(kEnvironmentVariable);
    return value ? std::string(value) : std::string();
}

bool VirtualDeviceFolder::socketPathOf(const std::string &devicePath, std::string *socketPath)
{
    const std::size_t prefix = std::strlen(kPathPrefix);
    // compare clamps to the length of the path, so a path shorter than the prefix simply differs.
    // On false, *socketPath is left untouched.
    if (devicePath.compare(0, prefix, kPathPrefix) != 0)
        return false;
    *socketPath = devicePath.substr(prefix);
    return true;
}

std::string VirtualDeviceFolder::devicePathOf(const std::string &socketPath)
{
    return kPathPrefix + socketPath;
}

bool VirtualDeviceFolder::isValidTag(const std::string &tag)
{
    // Dash, dot and slash are excluded, so a tag can neither add a separator to the name nor lead
    // into another directory.
    return !tag.empty() && tag.size() <= 32 && std::all_of(tag.begin(), tag.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

std::string VirtualDeviceFolder::socketFileName(uint16_t vendorId, uint16_t productId, const std::string &tag)
{
    // The tag is not checked here; a name built from one that isValidTag() refuses will not parse
    // back and is skipped by listSockets().
    return kNamePrefix + hexId(vendorId) + "-" + hexId(productId) + "-" + tag + kSocketSuffix;
}

bool VirtualDeviceFolder::parseSocketFileName(const std::string &name, uint16_t *vendorId,
                                              uint16_t *productId)
{
    const std::string file = baseName(name);
    const std::size_t prefix = std::strlen(kNamePrefix);
    // The prefix ends in a dash and the suffix contains none, so the two cannot overlap; a name
    // that passes has at least 9 characters and the length computed below cannot wrap.
    if (file.compare(0, prefix, kNamePrefix) != 0 || !endsWith(file, kSocketSuffix))
        return false;
    // kbd-VVVV-PPPP-TAG.sock
    const std::string rest = file.substr(prefix, file.size() - prefix - std::strlen(kSocketSuffix));
    // For "kbd-1a2b-3c4d-a.sock" the rest is "1a2b-3c4d-a": 11 characters, the shortest accepted,
    // with dashes at 4 and 9 and the tag from 10.
    if (rest.size() < 11 || rest[4] != '-' || rest[9] != '-')
        return false;
    const std::string vendor = rest.substr(0, 4);
    const std::string product = rest.substr(5, 4);
    if (!isHexId(vendor) || !isHexId(product) || !isValidTag(rest.substr(10)))
        return false;
    return parseUsbId(vendor, vendorId) && parseUsbId(product, productId);
}

std::string VirtualDeviceFolder::descriptorPathOf(const std::string &socketPath)
{
    // "/x/kbd-1a2b-3c4d-a.sock" gives "/x/kbd-1a2b-3c4d-a.json"; a path without the socket ending
    // just gets ".json" appended.
    const std::string stem = endsWith(socketPath, kSocketSuffix)
                                 ? socketPath.substr(0, socketPath.size() - std::strlen(kSocketSuffix))
                                 : socketPath;
    return stem + kDescriptorSuffix;
}

std::vector<std::string> VirtualDeviceFolder::listSockets(const std::string &folder)
{
    std::vector<std::string> sockets;
    struct DirCloser
    {
        void operator()(DIR *dir) const { closedir(dir); }
    };
    // A folder that cannot be opened counts as one without keyboards: the list is empty and
    // nothing is logged.
    std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir)
        return sockets;
    while (const dirent *entry = readdir(dir.get())) {
        uint16_t vendor = 0;
        uint16_t product = 0;
        if (!parseSocketFileName(entry->d_name, &vendor, &product))
            continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat info
        {
        };
        // lstat does not follow links, so a symbolic link to a socket is left out, as is a regular
        // file with a fitting name.
        if (lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode))
            sockets.push_back(path);
    }
    // readdir promises no order; sorting keeps the list stable from one scan to the next.
    std::sort(sockets.begin(), sockets.end());
    return sockets;
}

bool VirtualDeviceFolder::writeDescriptor(const std::string &path, const VirtualDeviceDescriptor &descriptor)
{
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_CreateObject(), cJSON_Delete);
    // cJSON copies the strings it is given, so the temporaries may die at the end of each
    // statement.
    cJSON_AddStringToObject(root.get(), "vendorId", ("0x" + hexId(descriptor.vendorId)).c_str());
    cJSON_AddStringToObject(root.get(), "productId", ("0x" + hexId(descriptor.productId)).c_str());
    cJSON_AddStringToObject(root.get(), "manufacturer", descriptor.manufacturer.c_str());
    cJSON_AddStringToObject(root.get(), "product", descriptor.product.c_str());
    cJSON_AddStringToObject(root.get(), "serial", descriptor.serial.c_str());
    cJSON_AddStringToObject(root.get(), "modelId", descriptor.modelId.c_str());
    cJSON_AddStringToObject(root.get(), "identity", descriptor.identityText.c_str());
    cJSON_AddStringToObject(root.get(), "build", descriptor.buildText.c_str());
    cJSON_AddBoolToObject(root.get(), "receiver", descriptor.receiver);
    std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_Print(root.get()), cJSON_free);
    // The temporary file lies in the same directory as the target, because rename replaces a file
    // atomically only within one filesystem.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text.get() << '\n';
        // Without the flush, a full disk might show up only when the stream closes, after the
        // check below has passed.
        out.flush();
        if (!out) {
            logLine("cannot write the virtual keyboard descriptor %s", temporary.c_str());
            unlink(temporary.c_str());
            return false;
        }
    }
    // Runs after the block above has closed the stream, so the complete file is what gets moved
    // into place.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        logLine("cannot move the virtual keyboard descriptor into place at %s", path.c_str());
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool VirtualDeviceFolder::readDescriptor(const std::string &path, VirtualDeviceDescriptor *descriptor)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    // Catches a file that could not be opened, without a log line. An empty file gets past this,
    // fails to parse and is reported as malformed below.
    if (!in)
        return false;
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(content.str().c_str()), cJSON_Delete);
    // Only the two ids are mandatory. When this fails, *descriptor may already hold a new vendor
    // id, so callers should not use it after false.
    if (!cJSON_IsObject(root.get()) ||
        !parseUsbId(stringItem(root.get(), "vendorId"), &descriptor->vendorId) ||
        !parseUsbId(stringItem(root.get(), "productId"), &descriptor->productId)) {
        logLine("the virtual keyboard descriptor %s is malformed; ignored", path.c_str());
        return false;
    }
    descriptor->manufacturer = stringItem(root.get(), "manufacturer");
    descriptor->product = stringItem(root.get(), "product");
    descriptor->serial = stringItem(root.get(), "serial");
    descriptor->modelId = stringItem(root.get(), "modelId");
    descriptor->identityText = stringItem(root.get(), "identity");
    descriptor->buildText = stringItem(root.get(), "build");
    // An absent key, or anything but a JSON true, means false.
    descriptor->receiver = cJSON_IsTrue(cJSON_GetObjectItemCaseSensitive(root.get(), "receiver"));
    return true;
}

} // namespace tovrel::sdk
