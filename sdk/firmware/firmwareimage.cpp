/*
 * Builds and checks plain firmware images and supplies the CRC, the identity parsing and the text
 * comparison this needs. buildImage() and checkImage() are counterparts: both use the header words
 * at 4, 8 and 12 and the identity offset of the layout, so a change to one needs the same change
 * in the other. The functions keep no state between calls apart from the CRC table, which is
 * filled on first use.
 */
#include "firmware/firmwareimage.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tovrel::sdk::firmware {

namespace {
const std::array<uint32_t, 256> &crcTable()
{
    // Initialised once, even when several threads ask first. Each entry is the effect of one byte
    // value pushed bit by bit through the reflected polynomial: entry 0 is 0, entry 1 is
    // 0x77073096.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

void putWord(std::vector<uint8_t> &bytes, std::size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t word(const std::vector<uint8_t> &bytes, std::size_t at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

// Changes only A to Z and does not depend on the locale, so comparisons give the same result on
// each computer.
char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

Identity Identity::parse(const std::string &text)
{
    Identity identity;
    // The order of these pointers is the order of the fields in the text and must match text().
    std::string *fields[] = {&identity.chipFamily, &identity.number, &identity.deviceClass,
                             &identity.customer,   &identity.modelId, &identity.version};
    std::size_t start = 0;
    for (std::string *field : fields) {
        // A start beyond the end means the last field has been taken. For "A,B" the second field
        // moves start to 4, past the size of 3, and the other four stay empty. After "A," start
        // equals the size, which substr() still accepts and answers with an empty field. Anything
        // after a sixth comma is dropped.
        if (start > text.size())
            break;
        const std::size_t comma = text.find(',', start);
        *field = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? text.size() + 1 : comma + 1;
    }
    return identity;
}

std::string Identity::text() const
{
    return chipFamily + ',' + number + ',' + deviceClass + ',' + customer + ',' + modelId + ',' + version;
}

const char *verdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Ok:
        return "image is sound";
    case Verdict::WrongSize:
        return "image has the wrong size";
    case Verdict::BadHeader:
        return "file is no firmware image";
    case Verdict::BadCrc:
        return "image is damaged (CRC mismatch)";
    case Verdict::WrongModel:
        return "image is made for another keyboard";
    }
    return "unknown";
}

// The complement on the way in and out lets calls be chained: passing the CRC of a first part as
// `crc` with the second part gives the CRC of both together. Empty data returns `crc` unchanged.
uint32_t crc32(const uint8_t *data, std::size_t size, uint32_t crc)
{
    const auto &table = crcTable();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

const Layout *layoutOfSize(std::size_t size)
{
    for (const Layout *layout : {&kLayout512, &kLayout256})
        if (layout->size == size)
            return layout;
    return nullptr;
}

std::string identityTextAt(const std::vector<uint8_t> &bytes, std::size_t offset)
{
    std::string text;
    for (std::size_t i = 0; i < kIdentityMaximum && offset + i < bytes.size() && bytes[offset + i]; ++i)
        text.push_back(static_cast<char>(bytes[offset + i]));
    return text;
}

std::vector<uint8_t> buildImage(const Layout &layout, const Identity &identity)
{
    std::vector<uint8_t> bytes(layout.size);
    // Cut to 49 characters so that a NUL always fits in the 50 bytes. The seed below has its
    // lowest bit set because the shift steps would turn a state of 0 into 0 forever.
    const std::string text = identity.text().substr(0, kIdentityMaximum - 1);
    // The code bytes: a generator seeded by the identity, so two versions differ all through.
    uint32_t state = crc32(reinterpret_cast<const uint8_t *>(text.data()), text.size()) | 1u;
    for (std::size_t i = kHeaderSize; i < bytes.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes[i] = static_cast<uint8_t>(state);
    }
    // The identity area was just filled with generated bytes; it is cleared whole so that the text
    // is followed by NULs.
    std::fill(bytes.begin() + layout.identityOffset, bytes.begin() + layout.identityOffset + kIdentityMaximum, 0);
    std::memcpy(bytes.data() + layout.identityOffset, text.data(), text.size());
    std::memcpy(bytes.data(), kMagic, sizeof kMagic);
    putWord(bytes, 4, layout.size);
    putWord(bytes, 12, layout.identityOffset);
    // Must come after the identity is in place, as the CRC covers it. The header is left out of
    // the sum, so the order among the header words is free.
    putWord(bytes, 8, crc32(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize));
    return bytes;
}

Verdict checkImage(const std::vector<uint8_t> &bytes, std::size_t expectedSize, const Identity &device,
                   Identity *imageIdentity)
{
    // The later steps lean on this one: a known layout means at least 256 KB, so the fixed header
    // positions and the identity offset lie inside the data.
    const Layout *layout = layoutOfSize(bytes.size());
    if (bytes.size() != expectedSize || !layout)
        return Verdict::WrongSize;
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0 || word(bytes, 12) != layout->identityOffset)
        return Verdict::BadHeader;
    if (word(bytes, 4) != bytes.size())
        return Verdict::WrongSize;
    if (word(bytes, 8) != crc32(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize))
        return Verdict::BadCrc;
    const Identity identity = Identity::parse(identityTextAt(bytes, layout->identityOffset));
    // An empty model id on the device side is refused outright, or it would match an image that
    // names none. Number, device class and version are not compared, so an image of a different
    // version passes.
    if (device.modelId.empty() || !equalsIgnoringCase(identity.modelId, device.modelId) ||
        !equalsIgnoringCase(identity.chipFamily, device.chipFamily) ||
        !equalsIgnoringCase(identity.customer, device.customer))
        return Verdict::WrongModel;
    if (imageIdentity)
        *imageIdentity = identity;
    return Verdict::Ok;
}

bool equalsIgnoringCase(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && compareIgnoringCase(a, b) == 0;
}

// Compares as unsigned characters, and a text that is the start of the other sorts first. "V1.10"
// sorts before "V1.9", because '1' is less than '9' at the first difference.
int compareIgnoringCase(const std::string &a, const std::string &b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = static_cast<unsigned char>(lower(a[i]));
        const unsigned char y = static_cast<unsigned char>(lower(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace tovrel::sdk::firmware
