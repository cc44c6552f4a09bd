#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tovrel::sdk::firmware {

// Our plain firmware image: a file of exactly its layout's size. It starts with a 16-byte header
//   0..3   "TVFW"
//   4..7   image size in bytes (little endian), the whole file
//   8..11  CRC-32 (IEEE) of every byte after the header
//   12..15 offset of the identity text
// and carries, at its layout's offset, the firmware identity text: at most 50 bytes, NUL-terminated,
// "chip family,number,device class,customer,model id,version". The rest is the firmware itself.
struct Layout
{
    uint32_t size;
    uint32_t identityOffset;
};
constexpr Layout kLayout512{0x80000, 0x10840}; // the embedded images
constexpr Layout kLayout256{0x40000, 0x1FE1C}; // the images from the update server
constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kIdentityMaximum = 50;
constexpr char kMagic[4] = {'T', 'V', 'F', 'W'};

// The six fields of an identity text; a missing field stays empty.
struct Identity
{
    std::string chipFamily;
    std::string number;
    std::string deviceClass;
    std::string customer;
    std::string modelId;
    std::string version;

    static Identity parse(const std::string &text);
    std::string text() const;
};

enum class Verdict {
    Ok,
    WrongSize,  // the file is not the size the caller expects, or not its header's
    BadHeader,  // no image of ours, or an identity offset no layout has
    BadCrc,     // damaged
    WrongModel, // made for another keyboard
};
const char *verdictText(Verdict verdict);

uint32_t crc32(const uint8_t *data, std::size_t size, uint32_t crc = 0);

// The layout of that size; null for any other.
const Layout *layoutOfSize(std::size_t size);

// The identity text at `offset` of `bytes` (up to its NUL or 50 bytes; bytes past the end read as 0).
std::string identityTextAt(const std::vector<uint8_t> &bytes, std::size_t offset);

// A complete image of `layout` whose identity text is `identity` and whose code bytes follow from it,
// so the same identity always gives the same image.
std::vector<uint8_t> buildImage(const Layout &layout, const Identity &identity);

// Checks an image before anything of it is written: its size against `expectedSize` and its header, the
// header, the CRC, and that it is made for `device` (chip family, customer and model id, ignoring letter
// case). On success `imageIdentity` (when given) holds the image's identity.
Verdict checkImage(const std::vector<uint8_t> &bytes, std::size_t expectedSize, const Identity &device,
                   Identity *imageIdentity = nullptr);

// Case-insensitive ASCII comparison; the version rule compares texts, not numbers.
bool equalsIgnoringCase(const std::string &a, const std::string &b);
int compareIgnoringCase(const std::string &a, const std::string &b);

} // namespace tovrel::sdk::firmware
