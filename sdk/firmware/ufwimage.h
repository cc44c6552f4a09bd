#pragma once

#include "firmwareimage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tovrel::sdk::firmware {

// Our image for the chip vendor's road (".ufw"): a 32-byte header and a plain image of the 256 KB layout.
//   0..3   "TVUF"
//   4..19  model id, NUL-padded (at most 16 characters)
//   20..23 version text, 4 characters
//   24..27 size of the plain image (little endian)
//   28..31 CRC-32 of the plain image
struct UfwImage
{
    std::string name;
    std::string version;
    uint32_t crc = 0;
    std::vector<uint8_t> plain;
};
constexpr std::size_t kUfwHeaderSize = 32;
constexpr std::size_t kUfwNameSize = 16;
constexpr std::size_t kUfwVersionSize = 4;

// A .ufw of the plain image built from `identity` (its version cut to 4 characters).
std::vector<uint8_t> buildUfw(const Identity &identity);
// False for anything that is not a whole, undamaged .ufw of ours, whose plain image is sound and of the
// model and version its header names. `image` is untouched unless true.
bool parseUfw(const uint8_t *data, std::size_t size, UfwImage *image);

} // namespace tovrel::sdk::firmware
