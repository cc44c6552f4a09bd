/*
 * Builds store files at the limits that storelimits sets, with texts and numbers as long as their
 * fields take, and reads them back to see whether anything was lost. make() writes a file through
 * the CTovrelXML functions in one flush batch; differences() reads a file of the same kind and
 * lists what differs. No copy of the data is kept: small functions compute each record from its
 * number, and both sides call them. Writing and reading must therefore use the same number ranges
 * and the same order.
 */
#include "largeststore.h"

#include "tovrelprotocol.h"
#include "tovrelstoreflush.h"
#include "tovrelstorelimits.h"
#include "tovrelxml.h"

#include <climits>
#include <cstring>
#include <functional>
#include <list>
#include <string>

namespace largeststore {

namespace {

namespace L = tovrel::storelimits;

// Numbers of the most digits a field takes ("-2147483648"); ids and indexes that must be positive take the
// most their range allows.
constexpr int kLongNumber = INT_MIN;
// Records count down from here where values must differ: record 3 gets 2147483644, which is still
// ten digits long.
constexpr int kLongPositive = INT_MAX;

// An XML escape turns one double quote into the six bytes of `&quot;`, so a text made of quotes
// takes far more room in a file than its length suggests.
std::string quotes(std::size_t count)
{
    return std::string(count, '"');
}

// N comes from the array itself, so a resized field is still filled to its end: 16 bytes take 15
// quotes and the terminator. Every byte is written, which lets whole records be compared with
// memcmp later.
template <std::size_t N>
void fillQuotes(char (&field)[N])
{
    std::memset(field, '"', N - 1);
    field[N - 1] = '\0';
}

// The length is bounded by the array, so a field without a terminator is not read past its end.
template <std::size_t N>
std::string text(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// ---- Profile files ----------------------------------------------------------------------------------------

std::string profileIndex(int profile)
{
    return std::to_string(profile);
}

// Counts down from 65535 so that each cell has its own code and the codes keep five digits: cell 0
// gives 65535, cell 1 gives 65534.
std::string keyCode(int cell)
{
    return std::to_string(65535 - cell);
}

// A Launch Application path as long as a key's value field takes.
std::string keyValue()
{
    // The 2 bytes taken off are the leading slash and the terminator, so the value has exactly
    // sizeof - 1 characters.
    return '/' + quotes(sizeof(keyOperateInfo::value) - 2);
}

colorInfoData light(int record)
{
    // Every listed field first gets the longest number; the two that identify the record are then
    // overwritten.
    colorInfoData data;
    for (int32_t *field : {&data.hidType, &data.ledType, &data.brightness, &data.speed, &data.colorR1,
                           &data.colorG1, &data.colorB1, &data.colorR2, &data.colorG2, &data.colorB2,
                           &data.direction, &data.fullColor, &data.reserved1, &data.reserved2})
        *field = kLongNumber;
    // Goes round the targets. Together with the effect number, which differs for each record, it
    // forms the pair by which compareProfile() looks the record up.
    data.hidType = record % L::lightTargets;
    // An effect below 0 stands for any effect of the target.
    data.ledType = kLongPositive - record;
    return data;
}

customLightItemData schemeKey(int cell)
{
    // "%015d" pads to 15 digits: cell 0 becomes 000000000065535.
    customLightItemData item;
    // The key code's field holds its number with leading zeros.
    std::snprintf(item.keyCode, sizeof item.keyCode, "%015d", 65535 - cell);
    fillQuotes(item.codeName);
    // Differs from cell to cell and keeps its full length: cell 1 gets -2147483647.
    item.indexX = kLongNumber + cell;
    item.indexY = kLongNumber;
    item.colorR = item.colorG = item.colorB = item.transparentNum = kLongNumber;
    return item;
}

// All events are alike, so the reading side needs just one of them to compare with.
keyOrMouseEventItem event()
{
    keyOrMouseEventItem item;
    fillQuotes(item.mark);
    fillQuotes(item.delay);
    fillQuotes(item.type);
    fillQuotes(item.keyCode);
    fillQuotes(item.codeName);
    fillQuotes(item.operateExplain);
    return item;
}

std::list<keyOrMouseEventItem> events()
{
    return std::list<keyOrMouseEventItem>(std::size_t(L::eventsPerMacro), event());
}

// The name is also part of the lookup: compareProfile() asks for a macro's copy by number and by
// this name.
std::string copyName(int macro)
{
    return "Macro" + std::to_string(macro);
}

// Fills one profile. Its node is created first, since the calls after it name the profile by that
// index.
void makeProfile(const char *path, int profile)
{
    const std::string index = profileIndex(profile);
    const char *p = index.c_str();
    // sizeof - 1 leaves room for the terminator, so the name fits its field exactly and is not cut
    // when read back.
    CTovrelXML_CreateProFileXmlParentNode(path, p, quotes(sizeof(profileNodeInfo::name) - 1).c_str(), 0);
    const std::string keyName = quotes(sizeof(keyOperateInfo::keyName) - 1);
    // The texts "8" and "-999999" appear again, joined, in compareProfile(); change them in both
    // places.
    for (int cell = 0; cell < L::keysPerProfile; ++cell)
        CTovrelXML_AddProFileMacroWithKeyInfoItem(path, p, keyCode(cell).c_str(), keyName.c_str(), "8",
                                                  "-999999", "-999999", keyValue().c_str());
    for (int record = 0; record < L::lightRecordsPerProfile; ++record)
        CTovrelXML_AddProFileLightInfoItem(path, p, light(record));
    for (int target = 0; target < L::lightTargets; ++target)
        CTovrelXML_ModifyProFileMouseLightUsingIndex(path, p, target, kLongNumber);
    CTovrelXML_ModifyProFileLightSynchronizeStatus(path, p, kLongNumber);
    // The scheme's node comes before its keys, which are added under the scheme's index.
    for (int scheme = 0; scheme < L::schemesPerProfile; ++scheme) {
        const std::string schemeIndex = std::to_string(scheme);
        CTovrelXML_AddProFileCustomLightNode(
            path, p, schemeIndex.c_str(), quotes(sizeof(customLightSchemeInfo::name) - 1).c_str(),
            quotes(sizeof(customLightSchemeInfo::isUsing) - 1).c_str(), kLongNumber);
        for (int cell = 0; cell < L::keysPerScheme; ++cell)
            CTovrelXML_AddProFileCustomLightDataInfo(path, p, schemeIndex.c_str(), schemeKey(cell));
    }
    CTovrelXML_ModifyProFileCustomLightSlotShown(path, p, 1);
    // Read back as the joined text "1111" in compareProfile().
    CTovrelXML_AddProFileFunctionInfo(path, p, "1", "1", "1", "1");
    CTovrelXML_SetProFileIntoSleepTimeInfo(path, p, kLongPositive, kLongPositive);
    // Macros are numbered from 1 here and in compareProfile(), unlike cells, records, targets and
    // schemes, which start at 0.
    for (int macro = 1; macro <= L::macros; ++macro)
        CTovrelXML_AddProFileBindMacroItem(path, p, events(), std::to_string(macro).c_str(),
                                           copyName(macro).c_str());
}

// Reports lengths and not the texts, which would be long rows of quotes. Two texts of the same
// length can still differ, and the line then shows equal numbers.
void compare(QStringList &found, const QString &what, const std::string &read, const std::string &made)
{
    if (read != made)
        found << QStringLiteral("%1: %2 bytes read, %3 made").arg(what).arg(read.size()).arg(made.size());
}

// long long holds the sum of two int values, as the sleep times need.
void compare(QStringList &found, const QString &what, long long read, long long made)
{
    if (read != made)
        found << QStringLiteral("%1: %2 read, %3 made").arg(what).arg(read).arg(made);
}

bool sameLight(const colorInfoData &a, const colorInfoData &b)
{
    // Compares the bytes of the whole struct, so a field added to it must also be set in light().
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void compareEvents(QStringList &found, const QString &what, const std::list<keyOrMouseEventItem> &read)
{
    // The number is checked first, as the loop below looks only at the events that were read.
    compare(found, what + QStringLiteral(" events"), (long long)read.size(), L::eventsPerMacro);
    const keyOrMouseEventItem made = event();
    for (const keyOrMouseEventItem &e : read) {
        if (text(e.mark) != text(made.mark) || text(e.delay) != text(made.delay) ||
            text(e.type) != text(made.type) || text(e.keyCode) != text(made.keyCode) ||
            text(e.codeName) != text(made.codeName) || text(e.operateExplain) != text(made.operateExplain)) {
            found << what + QStringLiteral(": an event differs");
            // One line per macro is enough: the events are all made alike, and the rest would most
            // likely repeat it.
            return;
        }
    }
}

void compareProfile(QStringList &found, const char *path, int profile)
{
    const std::string index = profileIndex(profile);
    const char *p = index.c_str();
    const QString where = QStringLiteral("profile %1").arg(profile);
    profileNodeInfo node{};
    // The reading half of makeProfile(): anything added there needs its check here, with the same
    // numbers.
    CTovrelXML_SelectProfileNodeInfo(path, p, &node);
    compare(found, where + QStringLiteral(" name"), text(node.name), quotes(sizeof node.name - 1));
    for (int cell = 0; cell < L::keysPerProfile; ++cell) {
        // Zeroed anew for each cell, so a key that is not found cannot pass with the values of the
        // one before.
        keyOperateInfo key{};
        CTovrelXML_SelectProFileKeyOperateInfo(path, p, keyCode(cell).c_str(), &key);
        const QString what = where + QStringLiteral(" key %1").arg(QString::fromStdString(keyCode(cell)));
        compare(found, what + QStringLiteral(" name"), text(key.keyName), quotes(sizeof key.keyName - 1));
        // Three short fields checked in one go: "8", "-999999" and "-999999" joined.
        compare(found, what + QStringLiteral(" type"), text(key.type) + text(key.param1) + text(key.param2),
                "8-999999-999999");
        compare(found, what + QStringLiteral(" value"), text(key.value), keyValue());
    }
    for (int record = 0; record < L::lightRecordsPerProfile; ++record) {
        const colorInfoData made = light(record);
        colorInfoData read{};
        // The lookup takes target and effect from the expected record, so a record stored under a
        // wrong pair shows up as a difference too.
        CTovrelXML_SelectProfileColorDataInfo(path, p, made.hidType, made.ledType, &read);
        if (!sameLight(read, made))
            found << where + QStringLiteral(" light record %1 differs").arg(record);
    }
    for (int target = 0; target < L::lightTargets; ++target)
        compare(found, where + QStringLiteral(" effect in use of target %1").arg(target),
                CTovrelXML_SelectProFileMouseLightTypeUsingIndex(path, p, target), kLongNumber);
    compare(found, where + QStringLiteral(" light synchronisation"),
            CTovrelXML_SelectProFileLightSynchronizeStatus(path, p), kLongNumber);
    std::list<customLightSchemeInfo> schemes;
    CTovrelXML_SelectProFileCustomLightAllNodes(path, p, &schemes);
    compare(found, where + QStringLiteral(" schemes"), (long long)schemes.size(), L::schemesPerProfile);
    for (const customLightSchemeInfo &scheme : schemes) {
        compare(found, where + QStringLiteral(" scheme name"), text(scheme.name),
                quotes(sizeof scheme.name - 1));
        std::list<customLightItemData> keys;
        // Uses the index that was read from the file, so the keys are looked up the way the list
        // names their scheme.
        CTovrelXML_ProFileCustomLightInfoSelectAll(path, p, scheme.index, &keys);
        compare(found, where + QStringLiteral(" scheme keys"), (long long)keys.size(), L::keysPerScheme);
        // Counts along with the list, so the keys must come back in the order in which they were
        // added.
        int cell = 0;
        for (const customLightItemData &key : keys) {
            const customLightItemData made = schemeKey(cell++);
            if (text(key.keyCode) != text(made.keyCode) || text(key.codeName) != text(made.codeName) ||
                key.indexX != made.indexX || key.indexY != made.indexY || key.colorR != made.colorR ||
                key.transparentNum != made.transparentNum) {
                // `cell` has already moved on, hence the 1 taken off.
                found << where + QStringLiteral(" scheme key %1 differs").arg(cell - 1);
                // A single missing key would shift the ones after it and make each of them differ,
                // so the first report ends the scheme.
                break;
            }
        }
    }
    compare(found, where + QStringLiteral(" custom slot shown"),
            CTovrelXML_SelectProFileCustomLightSlotShown(path, p), 1);
    profileFunctionInfo locks{};
    CTovrelXML_GetProFileFunctionInfo(path, p, &locks);
    compare(found, where + QStringLiteral(" key locks"),
            text(locks.altTab) + text(locks.altF4) + text(locks.shiftTab) + text(locks.winKey), "1111");
    intoSleepTimeInfo sleep{};
    CTovrelXML_GetProFileIntoSleepTimeInfo(path, p, &sleep);
    // The cast makes the addition run in long long: the expected sum, 4294967294, does not fit an
    // int.
    compare(found, where + QStringLiteral(" sleep times"),
            (long long)sleep.lightSleepSeconds + sleep.keyboardSleepSeconds, 2LL * kLongPositive);
    for (int macro = 1; macro <= L::macros; ++macro) {
        std::list<keyOrMouseEventItem> read;
        CTovrelXML_ProFileMacroWithKeyInfoSelectAll(path, p, std::to_string(macro).c_str(),
                                                    copyName(macro).c_str(), &read);
        compareEvents(found, where + QStringLiteral(" copy of macro %1").arg(macro), read);
    }
}

// ---- The other stores -------------------------------------------------------------------------------------

std::string macroIndex(int macro)
{
    // Counts down from 99999 so that the indexes are distinct and five digits long: macro 1 gets
    // 99998.
    return std::to_string(99999 - macro);
}

seniorKeyInfoItem advancedKey(int record)
{
    seniorKeyInfoItem item;
    // Ids fall as the record number rises: record 0 has the highest.
    item.id = kLongPositive - record;
    fillQuotes(item.name);
    item.type = kLongNumber;
    fillQuotes(item.key1);
    fillQuotes(item.key2);
    fillQuotes(item.key3);
    fillQuotes(item.key4);
    for (int32_t &action : item.dksAction)
        action = kLongNumber;
    for (int32_t &stroke : item.stroke)
        stroke = kLongNumber;
    item.holdDuration = item.tglKeySet = kLongNumber;
    return item;
}

snapTapNodeInfo snapTapPair(int record)
{
    snapTapNodeInfo pair;
    // As ids fall with the record number, a list sorted by ascending id returns the pairs in
    // reverse, which differences() allows for.
    pair.id = kLongPositive - record;
    fillQuotes(pair.name);
    pair.flag = pair.mode = pair.key1Code = pair.key2Code = kLongNumber;
    fillQuotes(pair.key1Name);
    fillQuotes(pair.key2Name);
    return pair;
}

axisTriggerKeyData trigger(int cell)
{
    // The first value sets the cells apart; the other seven are the same in every record.
    return {kLongNumber + cell, kLongNumber, kLongNumber, kLongNumber,
            kLongNumber,        kLongNumber, kLongNumber, kLongNumber};
}

// In cell order, which differences() counts along with when it reads the records back.
std::list<axisTriggerKeyData> triggers()
{
    std::list<axisTriggerKeyData> all;
    for (int cell = 0; cell < L::keysPerProfile; ++cell)
        all.push_back(trigger(cell));
    return all;
}

// Made in one batch: the file is written once, whole, as the batch ends.
int inOneBatch(const std::function<void()> &make)
{
    tovrel::StoreFlushBatch batch;
    make();
    // The result of ending the batch is what make() and makeProfileFile() return, so a failure it
    // reports reaches the caller.
    return batch.end();
}

} // namespace

// Takes the number of profiles, so a caller can also make a smaller file; make() passes the limit.
int makeProfileFile(const QByteArray &path, int profiles)
{
    const char *p = path.constData();
    return inOneBatch([p, profiles] {
        CTovrelXML_CreateXMLFile(p);
        for (int profile = 1; profile <= profiles; ++profile)
            makeProfile(p, profile);
        // Set after the loop, when profile 1 has been made.
        CTovrelXML_ModifyXMLFileProfileIndex(p, 1);
    });
}

int make(Kind kind, const QByteArray &path)
{
    const char *p = path.constData();
    // There is no default branch, so a compiler can warn when a new Kind is not handled here.
    switch (kind) {
    case Kind::ProfileFile:
        return makeProfileFile(path, L::profiles);
    case Kind::MacroStore:
        return inOneBatch([p] {
            CTovrelXML_CreateXMLFile(p);
            for (int macro = 1; macro <= L::macros; ++macro) {
                // The macro's node first, then its events, both under the same index.
                CTovrelXML_CreateMacroXmlParentNode(p, macroIndex(macro).c_str(),
                                                    quotes(L::macroNameCharacters).c_str());
                CTovrelXML_AddKeyOrMouseEventItem(p, events(), macroIndex(macro).c_str());
            }
        });
    case Kind::AdvancedKeyStore:
        return inOneBatch([p] {
            CTovrelXML_SeniorKey_CreateXMLFile(p);
            for (int record = 0; record < L::advancedKeys; ++record)
                CTovrelXML_SeniorKey_AddInfoItem(p, 1, advancedKey(record));
        });
    case Kind::SnapTapStore:
        return inOneBatch([p] {
            CTovrelXML_SnapTap_CreateXMLFile(p);
            for (int record = 0; record < L::snapTapPairs; ++record)
                CTovrelXML_SnapTap_CreateNode(p, snapTapPair(record));
        });
    case Kind::TriggerStore:
        // The emptied nodes the numbers of deleted profiles leave are counted, not made: 99999 of them take
        // as many deletions of a profile.
        return inOneBatch([p] {
            CTovrelXML_CreateXMLFile(p);
            // One call hands over all trigger records of a profile.
            for (int profile = 1; profile <= L::profiles; ++profile)
                CTovrelXML_AxisTriggerData_AddDataInfoItem(p, triggers(), profileIndex(profile).c_str());
        });
    }
    // Reached only with a value that is not one of the kinds above.
    return -1;
}

// An empty list means that the file holds what make() puts there for the same kind.
QStringList differences(Kind kind, const QByteArray &path)
{
    const char *p = path.constData();
    QStringList found;
    switch (kind) {
    case Kind::ProfileFile: {
        std::vector<profileNodeItem> profiles;
        CTovrelXML_SelectProFileAllNodes(p, &profiles);
        // Finds profiles too many as well as too few; the loop below asks only for the expected
        // numbers.
        compare(found, QStringLiteral("profiles"), (long long)profiles.size(), L::profiles);
        for (int profile = 1; profile <= L::profiles; ++profile)
            compareProfile(found, p, profile);
        break;
    }
    case Kind::MacroStore: {
        std::vector<macroNodeInfo> macros;
        CTovrelXML_SelectMacroAllNodes(p, &macros);
        compare(found, QStringLiteral("macros"), (long long)macros.size(), L::macros);
        // Walks the macros that were read and takes their index from the file, so their order does
        // not matter. A missing macro shows only in the count above.
        for (const macroNodeInfo &macro : macros) {
            compare(found, QStringLiteral("name of macro %1").arg(QString::fromStdString(macro.index)),
                    macro.name, quotes(L::macroNameCharacters));
            std::list<keyOrMouseEventItem> read;
            CTovrelXML_SelectAllKeyOrMouseEvent(p, macro.index.c_str(), &read);
            compareEvents(found, QStringLiteral("macro %1").arg(QString::fromStdString(macro.index)), read);
        }
        break;
    }
    case Kind::AdvancedKeyStore: {
        std::list<seniorKeyInfoItem> items;
        CTovrelXML_SeniorKey_SelectAllInfoItem(p, &items);
        compare(found, QStringLiteral("advanced keys"), (long long)items.size(), L::advancedKeys);
        // The keys must be listed in the order in which they were added, record 0 first.
        int record = 0;
        for (const seniorKeyInfoItem &item : items) {
            const seniorKeyInfoItem made = advancedKey(record++);
            // Works on whole structs because advancedKey() fills its text fields to the last byte,
            // terminator included.
            if (std::memcmp(&item, &made, sizeof item) != 0)
                found << QStringLiteral("advanced key %1 differs").arg(item.id);
        }
        break;
    }
    case Kind::SnapTapStore: {
        std::list<snapTapNodeInfo> pairs;
        CTovrelXML_SnapTap_SelectAllNodes(p, &pairs);
        compare(found, QStringLiteral("pairs"), (long long)pairs.size(), L::snapTapPairs);
        // Listed by ascending id: the last made first.
        int record = L::snapTapPairs;
        for (const snapTapNodeInfo &pair : pairs) {
            // Lowered before use: with 8 pairs, the first one listed is compared with record 7 and
            // the last with record 0.
            const snapTapNodeInfo made = snapTapPair(--record);
            if (std::memcmp(&pair, &made, sizeof pair) != 0)
                found << QStringLiteral("pair %1 differs").arg(pair.id);
        }
        break;
    }
    case Kind::TriggerStore:
        for (int profile = 1; profile <= L::profiles; ++profile) {
            std::list<axisTriggerKeyData> read;
            CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(p, profileIndex(profile).c_str(), &read);
            compare(found, QStringLiteral("trigger records of profile %1").arg(profile),
                    (long long)read.size(), L::keysPerProfile);
            // Starts again for each profile, as make() gives every profile the same records.
            int cell = 0;
            for (const axisTriggerKeyData &record : read) {
                const axisTriggerKeyData made = trigger(cell++);
                if (std::memcmp(&record, &made, sizeof record) != 0) {
                    found << QStringLiteral("trigger record %1 of profile %2 differs")
                                 .arg(cell - 1)
                                 .arg(profile);
                    // Leaves only the inner loop: the other profiles are still checked, with at
                    // most one such line each.
                    break;
                }
            }
        }
        break;
    }
    return found;
}

} // namespace largeststore
