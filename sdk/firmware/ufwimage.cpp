/*
 * Packs a plain image behind a 32-byte header and unpacks it again with full checks. buildUfw()
 * gets its content from buildImage(), while parseUfw() works from the outside in: header, size,
 * CRC, then checkImage() on the content. Both use the same literal header offsets, which have to
 * change together.
 */
#include "firmware/ufwimage.h"

#include <algorithm>
#include <cstring>

namespace tovrel::sdk::firmware {

namespace {
constexpr char kUfwMagic[4] = {'T', 'V', 'U', 'F'};

void putWord(uint8_t *at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t word(const uint8_t *at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(at[i]) << (8 * i);
    return value;
}

// A value that fills its field has no NUL after it, so the length is limited to the field's size.
std::string field(const uint8_t *at, std::size_t size)
{
    const char *text = reinterpret_cast<const char *>(at);
    return std::string(text, strnlen(text, size));
}
} // namespace

std::vector<uint8_t> buildUfw(const Identity &identity)
{
    Identity cut = identity;
    // Cut before the image is built, so header and inner identity carry the same text: "V1.02"
    // becomes "V1.0" in both. parseUfw() insists on that match.
    cut.version = cut.version.substr(0, kUfwVersionSize);
    const std::vector<uint8_t> plain = buildImage(kLayout256, cut);
    std::vector<uint8_t> bytes(kUfwHeaderSize + plain.size());
    std::memcpy(bytes.data(), kUfwMagic, sizeof kUfwMagic);
    std::memcpy(bytes.data() + 4, cut.modelId.data(), std::min(cut.modelId.size(), kUfwNameSize));
    std::memcpy(bytes.data() + 20, cut.version.data(), cut.version.size());
    putWord(bytes.data() + 24, static_cast<uint32_t>(plain.size()));
    putWord(bytes.data() + 28, crc32(plain.data(), plain.size()));
    std::memcpy(bytes.data() + kUfwHeaderSize, plain.data(), plain.size());
    return bytes;
}

bool parseUfw(const uint8_t *data, std::size_t size, UfwImage *image)
{
    if (!data || size < kUfwHeaderSize || std::memcmp(data, kUfwMagic, sizeof kUfwMagic) != 0)
        return false;
    const uint32_t plainSize = word(data + 24);
    // The subtraction cannot wrap, since shorter data was refused above. The layout found here is
    // also why the pointer can be used unchecked further down.
    if (plainSize != size - kUfwHeaderSize || !layoutOfSize(plainSize))
        return false;
    const uint32_t crc = word(data + 28);
    if (crc32(data + kUfwHeaderSize, plainSize) != crc)
        return false;
    UfwImage parsed;
    parsed.name = field(data + 4, kUfwNameSize);
    parsed.version = field(data + 20, kUfwVersionSize);
    parsed.crc = crc;
    parsed.plain.assign(data + kUfwHeaderSize, data + size);
    // The plain image inside is checked as a plain image from anywhere else, before the keyboard is sent
    // into its upgrade mode for it: sound, and of the model and version the header names.
    Identity named = Identity::parse(identityTextAt(parsed.plain, layoutOfSize(plainSize)->identityOffset));
    // Chip family and customer come from the image itself and so match by construction; the model
    // id is what is really tested, against the header. An empty name in the header is refused by
    // checkImage().
    named.modelId = parsed.name;
    Identity found;
    if (checkImage(parsed.plain, plainSize, named, &found) != Verdict::Ok || found.version != parsed.version)
        return false;
    *image = std::move(parsed);
    return true;
}

} // namespace tovrel::sdk::firmware
