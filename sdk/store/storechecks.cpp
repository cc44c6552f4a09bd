/*
 * Makes caller texts fit to store, rewriting them or refusing them with a log line. The index
 * functions share one range check and answer a refusal with an empty string. A key record goes
 * through keyRecord first, which normalises its numbers and cuts or refuses long texts;
 * enteredKeyRecord relies on that and adds stricter tests for text and launch functions.
 */
#include "storechecks.h"

#include "storelog.h"
#include "storetext.h"

#include <sys/stat.h>

namespace tovrel::store {

namespace {
constexpr std::size_t keyNameMaxBytes = 63;
constexpr std::size_t valueMaxBytes = storelimits::valueBytes;
constexpr std::size_t smallFieldMaxBytes = 7;
} // namespace

std::string StoreChecks::index(const char *text, long long min, long long max, const char *what)
{
    std::string canonical = StoreText::canonical(text, min, max);
    if (canonical.empty())
        storeLog("refused %s \"%.40s\": not a decimal number from %lld to %lld", what, text ? text : "(null)",
                 min, max);
    return canonical;
}

// Profiles count from 1, so "0" is refused here, while a scheme index may be 0.
std::string StoreChecks::profileIndex(const char *text)
{
    return index(text, 1, 99999, "profile index");
}
std::string StoreChecks::keyCode(const char *text)
{
    return index(text, 0, 65535, "key code");
}
std::string StoreChecks::macroIndex(const char *text)
{
    return index(text, 1, 99999, "macro index");
}
std::string StoreChecks::schemeIndex(const char *text)
{
    return index(text, 0, 999, "custom light scheme index");
}
std::string StoreChecks::mark(const char *text)
{
    return index(text, 0, 999999999, "macro event mark");
}

bool StoreChecks::present(const char *call, std::initializer_list<const void *> arguments)
{
    for (const void *argument : arguments) {
        if (!argument) {
            storeLog("%s refused: an argument is missing", call);
            return false;
        }
    }
    return true;
}

// Rewrites the text as a plain decimal. The range is lopsided because the sign takes a byte:
// -999999 and 9999999 both fill exactly the 7 bytes allowed.
bool StoreChecks::smallNumber(std::string &text, const char *what)
{
    long long value = 0;
    if (!StoreText::parseInteger(text.c_str(), -999999, 9999999, value)) {
        storeLog("refused a key function: its %s \"%.40s\" is not a number that fits", what, text.c_str());
        return false;
    }
    text = std::to_string(value);
    return text.size() <= smallFieldMaxBytes;
}

bool StoreChecks::name(std::string &name, std::size_t maxBytes, const char *what)
{
    if (name.empty()) {
        storeLog("refused an empty %s", what);
        return false;
    }
    // The cut may keep less than maxBytes so as not to split a character: three 2-byte characters
    // with a limit of 5 keep 4 bytes.
    const std::size_t kept = StoreText::fittingLength(name.data(), name.size(), maxBytes);
    if (kept < name.size()) {
        storeLog("%s of %zu bytes cut to %zu bytes", what, name.size(), kept);
        name.resize(kept);
    }
    return true;
}

bool StoreChecks::keyRecord(KeyRecord &record)
{
    // The fields are rewritten one after another, so a refused record may be half changed and must
    // be dropped by the caller.
    record.code = keyCode(record.code.c_str());
    if (record.code.empty() || !smallNumber(record.type, "operate type") ||
        !smallNumber(record.param1, "first parameter") || !smallNumber(record.param2, "second parameter"))
        return false;
    // The name is cut here rather than by name(), which would refuse an empty one; a key may go
    // without a name.
    const std::size_t nameKept =
        StoreText::fittingLength(record.name.data(), record.name.size(), keyNameMaxBytes);
    if (nameKept < record.name.size()) {
        storeLog("key name of key %s cut from %zu to %zu bytes", record.code.c_str(), record.name.size(),
                 nameKept);
        record.name.resize(nameKept);
    }
    // Cannot throw, since smallNumber has just rewritten the type as a number within int range.
    const int type = std::stoi(record.type);
    if (record.value.size() > valueMaxBytes) {
        // Only a text survives being shortened; a cut path, for instance, would point to something
        // else, so other types are refused.
        if (type != textOperateType) {
            storeLog("refused the function of key %s: its value of %zu bytes does not fit",
                     record.code.c_str(), record.value.size());
            return false;
        }
        const std::size_t kept =
            StoreText::fittingLength(record.value.data(), record.value.size(), valueMaxBytes);
        storeLog("text of key %s cut from %zu to %zu bytes", record.code.c_str(), record.value.size(), kept);
        record.value.resize(kept);
    }
    // The empty test must come before the look at the first byte. "bin/app" is refused, "/bin/app"
    // passes.
    if (type == launchOperateType && (record.value.empty() || record.value[0] != '/')) {
        storeLog("refused the Launch Application function of key %s: \"%.80s\" is not an absolute path",
                 record.code.c_str(), record.value.c_str());
        return false;
    }
    return true;
}

// Call it only on a record that keyRecord accepted: std::stoi throws when the type is not a
// number.
bool StoreChecks::enteredKeyRecord(KeyRecord &record)
{
    const int type = std::stoi(record.type);
    if (type == textOperateType) {
        if (record.value.empty()) {
            storeLog("left out the Text function of key %s: the text is empty", record.code.c_str());
            return false;
        }
        if (StoreText::utf16Length(record.value) > textMaxCharacters) {
            storeLog("left out the Text function of key %s: the text is longer than %zu characters",
                     record.code.c_str(), textMaxCharacters);
            return false;
        }
    }
    if (type == launchOperateType) {
        struct stat info
        {
        };
        // stat follows symbolic links, so a link to a regular file passes while a directory or a
        // dangling link does not.
        if (::stat(record.value.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            storeLog("left out the Launch Application function of key %s: \"%.80s\" is not an existing file",
                     record.code.c_str(), record.value.c_str());
            return false;
        }
    }
    return true;
}

} // namespace tovrel::store
