#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

struct keyOperateInfo;

// One key's four bytes in the keyboard's onboard key table: the entry kind, then its arguments.
using keyTableEntry = std::array<uint8_t, 4>;

// Per-model differences in the key table.
struct onboardKeyCapabilities
{
    bool codeLessMediaKeys = false; // code-0 cells at list positions 16 to 21 carry media and light keys
    bool extendedKeyCodes = false;  // key codes of 255 and above are sent as their low byte
};

// The three usages of a "mask,key" text: first modifier, second modifier, key.
struct combinationUsages
{
    uint8_t firstModifier = 0;
    uint8_t secondModifier = 0;
    uint8_t key = 0;
};

// Turns a stored key function into its key-table entry. Macro and advanced-key entries need a slot the
// caller hands out; every other entry follows from the record, the key code and the model alone.
class onboardKeyEntry
{
public:
    // Operate types that take an onboard slot.
    static constexpr int MacroType = 1;
    static constexpr int SeniorKeyType = 40;

    static uint8_t multimediaToReportCode(int value);
    static uint8_t mouseWheelFlag(int value);
    static uint8_t mouseButtonToReportCode(int value);
    // Modifier and key usage of a stored shortcut; (0, 0) for an unknown one.
    static std::array<uint8_t, 2> shortcutToReportKeys(int value);
    // Reads "mask,key"; false (result untouched) when the text has no comma or a field is no number.
    static bool splitCombinationText(const QByteArray &text, combinationUsages *usages);
    static keyTableEntry combinationEntry(const combinationUsages &usages);

    // The code the entry is built from: codes of 255 and above collapse to 255 unless the model has
    // extended key codes.
    static int effectiveKeyCode(int keyCode, const onboardKeyCapabilities &capabilities);
    // Entry of a key without a stored function.
    static keyTableEntry defaultEntry(int keyCode);
    // Entry of a cell without a key code at 0-based list position `position`.
    static keyTableEntry emptyCellEntry(int position, const onboardKeyCapabilities &capabilities);
    // Entry of a stored function other than a macro or an advanced key. `keyCode` is the effective
    // code. A malformed value gives the key's own code and sets *malformed.
    static keyTableEntry entryFor(const keyOperateInfo &record, int keyCode, bool *malformed = nullptr);
    static keyTableEntry macroEntry(int keyCode, int slot);
    static keyTableEntry seniorKeyEntry(int slot);

    // The record's fields as bounded texts and numbers ("read as a decimal number": anything that is not
    // one reads as 0; *ok tells which).
    static QByteArray fieldText(const char *field, std::size_t width);
    static int decimal(const QByteArray &text, bool *ok = nullptr);
    // The operate type of a record; -1 when it holds none or no number.
    static int operateType(const keyOperateInfo &record);

private:
    static keyTableEntry keyConfigEntry(int function, const QByteArray &value, int keyCode, bool *malformed);
    static keyTableEntry remapEntry(int value);
    static keyTableEntry plainEntry(int keyCode);
};
