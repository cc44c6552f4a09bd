/*
 * Checks and converts text on its way between callers, fixed-width fields and the store. Integers
 * are parsed by hand, so that spaces, plus signs and trailing characters are refused, and
 * canonical builds on that parser. Field writing relies on fittingLength to cut at a character
 * boundary, while field reading stops at the field's end. Nothing is kept between calls.
 */
#include "storetext.h"

namespace tovrel::store {

// `value` is also set when the number is well formed but out of range, so use it only after a true
// result.
bool StoreText::parseInteger(const char *text, long long min, long long max, long long &value)
{
    if (!text || !*text)
        return false;
    const char *p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    if (!*p)
        return false;
    long long magnitude = 0;
    for (; *p; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        // Stop before overflow: anything this long is out of every range the store accepts.
        if (magnitude > 100000000000000LL)
            return false;
        // At most 10^14 gets past the test above, so the result stays within 10^15 + 9 and fits a
        // long long.
        magnitude = magnitude * 10 + (*p - '0');
    }
    value = negative ? -magnitude : magnitude;
    return value >= min && value <= max;
}

std::string StoreText::canonical(const char *text, long long min, long long max)
{
    long long value = 0;
    if (!parseInteger(text, min, max, value))
        return {};
    return std::to_string(value);
}

std::size_t StoreText::fittingLength(const char *text, std::size_t length, std::size_t maxBytes)
{
    if (length <= maxBytes)
        return length;
    // `text[cut]` is the first byte left out. For an a followed by a two-byte é and a limit of 2,
    // it is a continuation byte, so the cut moves back to 1 and only the a is kept.
    std::size_t cut = maxBytes;
    // Step back over continuation bytes so the cut lands on the start of a character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

std::size_t StoreText::utf16Length(const std::string &text)
{
    std::size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80)
            continue;
        // Lead bytes from 0xF0 start four-byte characters, which take a surrogate pair in UTF-16.
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

std::string StoreText::fieldText(const char *field, std::size_t width)
{
    const void *end = std::memchr(field, '\0', width);
    return std::string(field, end ? static_cast<const char *>(end) - field : width);
}

bool StoreText::fillField(char *field, std::size_t width, const char *text, std::size_t length)
{
    // One byte is held back for the NUL. A null text arrives with length 0, so nothing is copied
    // from it and the field is just cleared.
    const std::size_t kept = fittingLength(text ? text : "", length, width - 1);
    if (kept)
        std::memcpy(field, text, kept);
    std::memset(field + kept, 0, width - kept);
    return kept == length;
}

} // namespace tovrel::store
