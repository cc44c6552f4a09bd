#pragma once

#include "tovrelstorelimits.h"

#include <string>

namespace tovrel::store {

// One key's function as texts, between the call, the checks and the file.
struct KeyRecord
{
    std::string code;
    std::string name;
    std::string type;
    std::string param1;
    std::string param2;
    std::string value;
};

// The checks every text from a caller or an imported file passes before it is stored. Each returns the
// canonical form (or false) and logs a refusal or a cut.
class StoreChecks
{
public:
    static constexpr int textOperateType = 6;
    static constexpr int switchProfileOperateType = 7;
    static constexpr int launchOperateType = 8;
    static constexpr std::size_t textMaxCharacters = tovrel::storelimits::textCharacters;

    static std::string profileIndex(const char *text);
    static std::string keyCode(const char *text);
    static std::string macroIndex(const char *text);
    static std::string schemeIndex(const char *text);
    static std::string mark(const char *text);
    // Null pointers among the texts of a call.
    static bool present(const char *call, std::initializer_list<const void *> arguments);

    // Fits the record into the fields of keyOperateInfo, or refuses it.
    static bool keyRecord(KeyRecord &record);
    // The further checks the editors apply when a user enters a Text or Launch Application function; an
    // imported record passes them too.
    static bool enteredKeyRecord(KeyRecord &record);
    // Cuts a name to `maxBytes` at a character boundary (logged); false for an empty name.
    static bool name(std::string &name, std::size_t maxBytes, const char *what);

private:
    static std::string index(const char *text, long long min, long long max, const char *what);
    static bool smallNumber(std::string &text, const char *what);
};

} // namespace tovrel::store
