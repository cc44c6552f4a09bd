#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace tovrel::store {

// Text rules at the store's boundary: decimal indexes, fixed-width fields and UTF-8 cuts.
class StoreText
{
public:
    // Reads a whole text as a decimal integer within [min, max] (an optional minus sign, digits only).
    static bool parseInteger(const char *text, long long min, long long max, long long &value);
    // Like parseInteger, but returns the number in its canonical form ("007" gives "7"); empty on failure.
    static std::string canonical(const char *text, long long min, long long max);
    // The longest prefix of `text` that fits `maxBytes` without splitting a UTF-8 sequence.
    static std::size_t fittingLength(const char *text, std::size_t length, std::size_t maxBytes);
    // Number of UTF-16 units of a UTF-8 text, the way the editors count characters.
    static std::size_t utf16Length(const std::string &text);
    // The text of a field that may lack its NUL (never reads past the field).
    static std::string fieldText(const char *field, std::size_t width);

    // Copies `text` into a fixed field, cut to fit with its NUL; the rest of the field is cleared.
    // Returns false when the text had to be cut.
    template <std::size_t N>
    static bool fill(char (&field)[N], const std::string &text)
    {
        return fillField(field, N, text.data(), text.size());
    }
    template <std::size_t N>
    static bool fill(char (&field)[N], const char *text)
    {
        return fillField(field, N, text, text ? std::strlen(text) : 0);
    }
    template <std::size_t N>
    static std::string read(const char (&field)[N])
    {
        return fieldText(field, N);
    }

private:
    static bool fillField(char *field, std::size_t width, const char *text, std::size_t length);
};

} // namespace tovrel::store
