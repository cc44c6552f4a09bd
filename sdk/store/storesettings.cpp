// Key-lock switches and sleep times of a profile.

#include "storeaccess.h"
#include "storetext.h"
#include "tovrelxml.h"

using namespace tovrel::store;
using Change = StoreCache::Change;
using N = StoreNodes;

namespace {

// The order is a contract: the values in CTovrelXML_AddProFileFunctionInfo and the fields in
// CTovrelXML_GetProFileFunctionInfo are matched to these names by position.
const char *const lockNames[] = {"altTab", "altF4", "shiftTab", "winKey"};

// Returns the switch as "0" or "1", so "01" is stored as "1". An empty result means refused. The
// log shows at most 20 characters of the bad text.
std::string lockSwitch(const char *text)
{
    std::string value = StoreText::canonical(text, 0, 1);
    if (value.empty())
        storeLog("refused key-lock switch \"%.20s\": not \"0\" or \"1\"", text ? text : "(null)");
    return value;
}

} // namespace

bool CTovrelXML_AddProFileFunctionInfo(const char *path, const char *profileIndex, const char *altTab,
                                       const char *altF4, const char *shiftTab, const char *winKey)
{
    // All four switches are checked before the profile is touched, so one bad value leaves the
    // stored ones as they were, and each bad one gets its own log line.
    const std::string values[] = {lockSwitch(altTab), lockSwitch(altF4), lockSwitch(shiftTab),
                                  lockSwitch(winKey)};
    for (const std::string &value : values) {
        if (value.empty())
            return false;
    }
    return StoreAccess::changeProfile(path, profileIndex, [&](pugi::xml_node profile) {
        const pugi::xml_node locks = N::ensure(profile, N::keyLocks);
        for (int i = 0; i < 4; ++i)
            N::set(locks, lockNames[i], values[i]);
        return Change::Made;
    });
}

bool CTovrelXML_GetProFileFunctionInfo(const char *path, const char *profileIndex, profileFunctionInfo *info)
{
    if (!StoreChecks::present(__func__, {info}))
        return false;
    return StoreAccess::readProfile(path, profileIndex, [&](pugi::xml_node profile) {
        const pugi::xml_node locks = profile.child(N::keyLocks);
        if (!locks)
            return false;
        // Pointers to whole arrays keep the width in the type, which StoreText::fill needs. A
        // field of another width would no longer compile here.
        char(*fields[])[8] = {&info->altTab, &info->altF4, &info->shiftTab, &info->winKey};
        // A switch missing from the file reads as "0"; a missing lock element, in contrast, makes
        // the call return false.
        for (int i = 0; i < 4; ++i)
            StoreText::fill(*fields[i], locks.attribute(lockNames[i]).as_string("0"));
        return true;
    });
}

// Both times are replaced together, and one negative value refuses both. Zero is accepted.
bool CTovrelXML_SetProFileIntoSleepTimeInfo(const char *path, const char *profileIndex, int lightSleepSeconds,
                                            int keyboardSleepSeconds)
{
    if (lightSleepSeconds < 0 || keyboardSleepSeconds < 0) {
        storeLog("refused negative sleep times %d s and %d s", lightSleepSeconds, keyboardSleepSeconds);
        return false;
    }
    return StoreAccess::changeProfile(path, profileIndex, [&](pugi::xml_node profile) {
        pugi::xml_node sleep = N::ensure(profile, N::sleepTimes);
        N::set(sleep, "lightSeconds", lightSleepSeconds);
        N::set(sleep, "keyboardSeconds", keyboardSleepSeconds);
        // Once seconds are stored, the minutes of an older file are dropped, so the record does
        // not hold two different keyboard times.
        sleep.remove_attribute("keyboardMinutes");
        return Change::Made;
    });
}

// Removes the whole record, after which CTovrelXML_GetProFileIntoSleepTimeInfo returns false for
// this profile. Without a record it reports no change.
bool CTovrelXML_DeleteProFileIntoSleepTimeInfo(const char *path, const char *profileIndex)
{
    return StoreAccess::changeProfile(path, profileIndex, [](pugi::xml_node profile) {
        const pugi::xml_node sleep = profile.child(N::sleepTimes);
        if (!sleep)
            return Change::None;
        profile.remove_child(sleep);
        return Change::Made;
    });
}

// `info` is input as well as output: a time the file lacks keeps the value the caller put there,
// so it should be filled with defaults first.
bool CTovrelXML_GetProFileIntoSleepTimeInfo(const char *path, const char *profileIndex,
                                            intoSleepTimeInfo *info)
{
    if (!StoreChecks::present(__func__, {info}))
        return false;
    return StoreAccess::readProfile(path, profileIndex, [&](pugi::xml_node profile) {
        const pugi::xml_node sleep = profile.child(N::sleepTimes);
        if (!sleep)
            return false;
        info->lightSleepSeconds = N::number(sleep, "lightSeconds", info->lightSleepSeconds);
        // Files of earlier versions kept the keyboard time in whole minutes.
        const int minutes = N::number(sleep, "keyboardMinutes", -1);
        // The -1 marks missing minutes. A file with just 5 minutes gives 300 seconds; if
        // keyboardSeconds is present too, it wins on the next line.
        const int fallback = minutes >= 0 ? minutes * 60 : info->keyboardSleepSeconds;
        info->keyboardSleepSeconds = N::number(sleep, "keyboardSeconds", fallback);
        return true;
    });
}
