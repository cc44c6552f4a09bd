/*
 * Turns a stored key function, held as text fields, into the four bytes the key table keeps for
 * that key. entryFor reads the operate type, value and second parameter, settles the light events
 * first, then branches by type to table lookups and small entry builders. It uses the key code as
 * it comes, so effectiveKeyCode has to be applied beforehand. Macro and advanced-key types have no
 * branch there and would end as the plain key code; macroEntry and seniorKeyEntry build them from
 * a slot number. No state is kept between calls.
 */
#include "onboardkeyentry.h"

#include "tovrelxml.h"

#include <QList>
#include <cstring>

namespace {
constexpr int kNoRecord = -1;
constexpr int kCodeLimit = 255;
constexpr int kFnKeyCode = -10;
constexpr int kSpecialRemapCode = -20;
constexpr int kCodeLessFirstPosition = 16;

// Numbers outside one byte wrap instead of saturating: 601 is 0x259 and becomes 0x59, -10 becomes
// 0xF6.
uint8_t low(int value)
{
    return static_cast<uint8_t>(value & 0xFF);
}

keyTableEntry entry(int kind, int a = 0, int b = 0, int c = 0)
{
    return {low(kind), low(a), low(b), low(c)};
}

// Keyboard-light and side-light events whose value goes into byte 1 of an entry kind of their own.
int lightEventKind(int operateType)
{
    // The kinds cannot be computed as an offset from the type: the run skips 0x07 and 0x09, which
    // entryFor uses for media keys and type 27. -1 sends entryFor on to its own switch.
    switch (operateType) {
    case 20: return 0x02;
    case 21: return 0x03;
    case 22: return 0x04;
    case 23: return 0x05;
    case 24: return 0x06;
    case 25: return 0x08;
    case 30: return 0x0A;
    case 31: return 0x0B;
    case 32: return 0x0C;
    case 33: return 0x0D;
    default: return -1;
    }
}
} // namespace

// The stored number is the index into the table, so reordering the codes would change what saved
// records mean. Numbers outside 0 to 15 give 0x00.
uint8_t onboardKeyEntry::multimediaToReportCode(int value)
{
    static constexpr uint8_t codes[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,
                                        0x30, 0x32, 0x34, 0x23, 0x20, 0x38, 0x39, 0x21};
    return value >= 0 && value < static_cast<int>(sizeof codes) ? codes[value] : 0x00;
}

// Tells wheel values from buttons that share a code: 0 and 3 both map to 0x01 in
// mouseButtonToReportCode, and only this flag separates entry 12 00 01 00 from 12 01 01 00.
uint8_t onboardKeyEntry::mouseWheelFlag(int value)
{
    return value == 3 || value == 4 ? 1 : 0;
}

uint8_t onboardKeyEntry::mouseButtonToReportCode(int value)
{
    static constexpr uint8_t codes[] = {0x01, 0x04, 0x02, 0x01, 0xFF, 0x10, 0x08};
    return value >= 0 && value < static_cast<int>(sizeof codes) ? codes[value] : 0x00;
}

std::array<uint8_t, 2> onboardKeyEntry::shortcutToReportKeys(int value)
{
    static constexpr std::array<uint8_t, 2> keys[] = {
        {0xE2, 0x3D}, {0xE2, 0x2B}, {0xE3, 0x07}, {0xE3, 0x08}, {0xE3, 0x0F}, {0xE0, 0x06},
        {0xE0, 0x1B}, {0xE0, 0x19}, {0xE0, 0x09}, {0xE0, 0x11}, {0xE0, 0x13}, {0xE0, 0x16}};
    return value >= 0 && value < static_cast<int>(sizeof keys / sizeof keys[0]) ? keys[value]
                                                                                  : std::array<uint8_t, 2>{0, 0};
}

bool onboardKeyEntry::splitCombinationText(const QByteArray &text, combinationUsages *usages)
{
    const QList<QByteArray> fields = text.split(',');
    bool maskOk = false;
    bool keyOk = false;
    const int mask = fields.size() >= 2 ? decimal(fields[0], &maskOk) : 0;
    const int key = fields.size() >= 2 ? decimal(fields[1], &keyOk) : 0;
    if (!maskOk || !keyOk)
        return false;
    combinationUsages result;
    result.key = low(key);
    int count = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (!(mask & (1 << bit)))
            continue;
        // Mask bits 0 to 7 stand for the HID modifier usages 0xE0 to 0xE7, lowest bit first: "3,4"
        // gives 0xE0, 0xE1 and key 4.
        const uint8_t usage = static_cast<uint8_t>(0xE0 + bit);
        if (count == 0)
            result.firstModifier = usage;
        else
            result.secondModifier = usage;
        ++count;
    }
    *usages = result;
    return true;
}

keyTableEntry onboardKeyEntry::combinationEntry(const combinationUsages &usages)
{
    // With fewer than two modifiers the key moves up to byte 2 and byte 3 stays 0: "1,6" becomes
    // 13 E0 06 00, while "3,4" becomes 13 E0 E1 04.
    if (usages.secondModifier == 0)
        return entry(0x13, usages.firstModifier, usages.key, 0);
    return entry(0x13, usages.firstModifier, usages.secondModifier, usages.key);
}

// Decides whether defaultEntry can reach its cases 601 to 604: without extended codes 601 arrives
// there as 255 and ends as the plain entry 00 FF 00 00.
int onboardKeyEntry::effectiveKeyCode(int keyCode, const onboardKeyCapabilities &capabilities)
{
    return keyCode >= kCodeLimit && !capabilities.extendedKeyCodes ? kCodeLimit : keyCode;
}

keyTableEntry onboardKeyEntry::defaultEntry(int keyCode)
{
    switch (keyCode) {
    case kFnKeyCode: return entry(0x01);
    case 127: return entry(0x07, 0x12);
    case 128: return entry(0x07, 0x10);
    case 129: return entry(0x07, 0x11);
    case 215: return entry(0x07, 0x32);
    case 601: return entry(0x13, 0xE0, 0x1D);
    case 602: return entry(0x13, 0xE0, 0x1B);
    case 603: return entry(0x13, 0xE0, 0x06);
    case 604: return entry(0x13, 0xE0, 0x19);
    default: return plainEntry(keyCode);
    }
}

keyTableEntry onboardKeyEntry::emptyCellEntry(int position, const onboardKeyCapabilities &capabilities)
{
    static const keyTableEntry codeLess[] = {entry(0x07, 0x12), entry(0x07, 0x11), entry(0x07, 0x10),
                                             entry(0x02, 0x02), entry(0x03, 0x01), entry(0x03, 0x00)};
    // Position 16 takes the first entry and 21 the last; position 19, for example, gives 02 02 00
    // 00. The other positions fall through to four zero bytes.
    const int index = position - kCodeLessFirstPosition;
    if (capabilities.codeLessMediaKeys && index >= 0 && index < 6)
        return codeLess[index];
    return entry(0);
}

keyTableEntry onboardKeyEntry::entryFor(const keyOperateInfo &record, int keyCode, bool *malformed)
{
    if (malformed)
        *malformed = false;
    bool ignored = false;
    // Gives the branches below a flag they can set without testing for null when the caller passed
    // none.
    bool &bad = malformed ? *malformed : ignored;
    const int type = operateType(record);
    const QByteArray valueText = fieldText(record.value, sizeof record.value);
    const int v = decimal(valueText);
    const int q = decimal(fieldText(record.param2, sizeof record.param2));
    const int lightKind = lightEventKind(type);
    if (lightKind >= 0)
        return entry(lightKind, v);
    switch (type) {
    // A missing record and an unknown type differ: for code 127 the first gives the media entry 07
    // 12 00 00, the second the plain 00 7F 00 00.
    case kNoRecord: return defaultEntry(keyCode);
    case 19: return keyConfigEntry(q, valueText, keyCode, &bad);
    case 26: return q == 0 ? entry(0x11, 4, v) : q == 1 ? entry(0x11, 5, v) : plainEntry(keyCode);
    case 34: return q == 0 ? entry(0x11, 4, v) : q == 1 ? entry(0x11, 6, v) : plainEntry(keyCode);
    case 45: return entry(0x18, v);
    case 46: return entry(0x19, v);
    case 50: return entry(0x1A, 0, 1);
    case 0: return remapEntry(v);
    case 2: {
        combinationUsages usages;
        if (!splitCombinationText(valueText, &usages)) {
            bad = true;
            return plainEntry(keyCode);
        }
        return combinationEntry(usages);
    }
    case 3: return entry(0x07, multimediaToReportCode(v));
    case 4: return entry(0x12, mouseWheelFlag(v), mouseButtonToReportCode(v));
    case 5: return entry(0);
    case 6:
    case 7:
    case 8: return entry(0x16, 0, 0, keyCode);
    case 9: {
        const std::array<uint8_t, 2> keys = shortcutToReportKeys(v);
        return entry(0x13, keys[0], keys[1]);
    }
    case 27: return entry(0x09);
    default: return plainEntry(keyCode);
    }
}

keyTableEntry onboardKeyEntry::keyConfigEntry(int function, const QByteArray &value, int keyCode, bool *malformed)
{
    bool ok = false;
    const int v = decimal(value, &ok);
    switch (function) {
    case 0: return entry(0x11);
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: return entry(0x11, function, v);
    case 3:
        if (!ok || v < 0 || v > 0xFFFF) {
            *malformed = true;
            return plainEntry(keyCode);
        }
        // The one function here whose number spans two bytes, high byte first: 1000 is 0x03E8 and
        // gives 11 03 03 E8. Hence the range check above.
        return entry(0x11, 3, v >> 8, v);
    case 11: {
        const QList<QByteArray> fields = value.split(',');
        bool modeOk = false;
        bool channelOk = false;
        const int mode = fields.size() >= 2 ? decimal(fields[0], &modeOk) : 0;
        const int channel = fields.size() >= 2 ? decimal(fields[1], &channelOk) : 0;
        if (!modeOk || !channelOk) {
            *malformed = true;
            return plainEntry(keyCode);
        }
        return entry(0x11, 11, mode, channel);
    }
    default: return plainEntry(keyCode);
    }
}

keyTableEntry onboardKeyEntry::remapEntry(int value)
{
    // The negative codes must be caught before the plain entry, where they would wrap into
    // ordinary key codes: -20 would be sent as 0xEC.
    if (value == kSpecialRemapCode)
        return entry(0x14);
    if (value == kFnKeyCode)
        return entry(0x01);
    return entry(0x00, value);
}

keyTableEntry onboardKeyEntry::plainEntry(int keyCode)
{
    return entry(0x00, keyCode);
}

keyTableEntry onboardKeyEntry::macroEntry(int keyCode, int slot)
{
    return entry(0x10, keyCode, slot);
}

keyTableEntry onboardKeyEntry::seniorKeyEntry(int slot)
{
    return entry(0x17, slot);
}

QByteArray onboardKeyEntry::fieldText(const char *field, std::size_t width)
{
    // The length is bounded by the field's width, so a text that fills its field without a
    // terminating zero is not read past its end.
    return QByteArray(field, static_cast<int>(strnlen(field, width)));
}

int onboardKeyEntry::decimal(const QByteArray &text, bool *ok)
{
    bool parsed = false;
    // The whole trimmed text must be a number: " 12 " reads as 12, while "12a", "0x10" and a
    // number too large for int all fail and give 0.
    const int value = text.trimmed().toInt(&parsed, 10);
    if (ok)
        *ok = parsed;
    return parsed ? value : 0;
}

int onboardKeyEntry::operateType(const keyOperateInfo &record)
{
    bool ok = false;
    const int type = decimal(fieldText(record.type, sizeof record.type), &ok);
    // Failure cannot be reported as 0, because 0 is a real type, the key remap.
    return ok ? type : kNoRecord;
}
