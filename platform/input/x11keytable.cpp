/*
 * Keeps one constant table with a row per key and searches it by Linux key number, keysym or
 * virtual key. Each search is a linear scan that stops at the first match, so row order matters
 * where rows share a value. A search from a virtual key first turns a side-less modifier into its
 * left key. A search from a keysym tries the rows, then the aliases, which lead back to a row by
 * its Linux key number. Nothing here changes at run time, so the lookups share no mutable state.
 */
#include "platform/input/x11keytable.h"

#include <X11/X.h>
#include <X11/keysym.h>

namespace {

// Program host codes for keys that have no virtual-key code of their own.
constexpr int HostCodeHangul = 2360;
// Both host codes lie above 255, the largest virtual-key code in the table, so a search by virtual
// key cannot mix them up with another key.
constexpr int HostCodeHanja = 2350;

struct KeyRow
{
    // Unique in the table, which makes it the one value that names exactly one row; the aliases
    // refer to rows by it.
    int linuxCode;
    // Not unique: 13 stands in the rows of Return and keypad Enter, and 255 in three Japanese
    // rows.
    int virtualKey;
    int scanCode;
    // Separates keys that share a scan code: 0x1C is Return without the flag and keypad Enter with
    // it.
    bool extended;
    // NoSymbol in row 89, which can therefore be found by keycode or virtual key but not by
    // keysym.
    unsigned long keysym;
};

// Linux input key number, virtual-key code, set-1 scan code, extended flag, US-layout keysym. The
// virtual-key and scan codes are those a Windows low-level hook reports for the same physical key on a
// US layout; the Japanese keys without a virtual key of their own report 255 and are told apart by
// their scan codes.
constexpr KeyRow kKeyRows[] = {
    {1, 27, 0x01, false, XK_Escape},
    {2, '1', 0x02, false, XK_1},
    {3, '2', 0x03, false, XK_2},
    {4, '3', 0x04, false, XK_3},
    {5, '4', 0x05, false, XK_4},
    {6, '5', 0x06, false, XK_5},
    {7, '6', 0x07, false, XK_6},
    {8, '7', 0x08, false, XK_7},
    {9, '8', 0x09, false, XK_8},
    {10, '9', 0x0A, false, XK_9},
    {11, '0', 0x0B, false, XK_0},
    {12, 189, 0x0C, false, XK_minus},
    {13, 187, 0x0D, false, XK_equal},
    {14, 8, 0x0E, false, XK_BackSpace},
    {15, 9, 0x0F, false, XK_Tab},
    {16, 'Q', 0x10, false, XK_q},
    {17, 'W', 0x11, false, XK_w},
    {18, 'E', 0x12, false, XK_e},
    {19, 'R', 0x13, false, XK_r},
    {20, 'T', 0x14, false, XK_t},
    {21, 'Y', 0x15, false, XK_y},
    {22, 'U', 0x16, false, XK_u},
    {23, 'I', 0x17, false, XK_i},
    {24, 'O', 0x18, false, XK_o},
    {25, 'P', 0x19, false, XK_p},
    {26, 219, 0x1A, false, XK_bracketleft},
    {27, 221, 0x1B, false, XK_bracketright},
    {28, 13, 0x1C, false, XK_Return},
    {29, 162, 0x1D, false, XK_Control_L},
    {30, 'A', 0x1E, false, XK_a},
    {31, 'S', 0x1F, false, XK_s},
    {32, 'D', 0x20, false, XK_d},
    {33, 'F', 0x21, false, XK_f},
    {34, 'G', 0x22, false, XK_g},
    {35, 'H', 0x23, false, XK_h},
    {36, 'J', 0x24, false, XK_j},
    {37, 'K', 0x25, false, XK_k},
    {38, 'L', 0x26, false, XK_l},
    {39, 186, 0x27, false, XK_semicolon},
    {40, 222, 0x28, false, XK_apostrophe},
    {41, 192, 0x29, false, XK_grave},
    {42, 160, 0x2A, false, XK_Shift_L},
    {43, 220, 0x2B, false, XK_backslash},
    {44, 'Z', 0x2C, false, XK_z},
    {45, 'X', 0x2D, false, XK_x},
    {46, 'C', 0x2E, false, XK_c},
    {47, 'V', 0x2F, false, XK_v},
    {48, 'B', 0x30, false, XK_b},
    {49, 'N', 0x31, false, XK_n},
    {50, 'M', 0x32, false, XK_m},
    {51, 188, 0x33, false, XK_comma},
    {52, 190, 0x34, false, XK_period},
    {53, 191, 0x35, false, XK_slash},
    {54, 161, 0x36, false, XK_Shift_R},
    {55, 106, 0x37, false, XK_KP_Multiply},
    {56, 164, 0x38, false, XK_Alt_L},
    {57, 32, 0x39, false, XK_space},
    {58, 20, 0x3A, false, XK_Caps_Lock},
    {59, 112, 0x3B, false, XK_F1},
    {60, 113, 0x3C, false, XK_F2},
    {61, 114, 0x3D, false, XK_F3},
    {62, 115, 0x3E, false, XK_F4},
    {63, 116, 0x3F, false, XK_F5},
    {64, 117, 0x40, false, XK_F6},
    {65, 118, 0x41, false, XK_F7},
    {66, 119, 0x42, false, XK_F8},
    {67, 120, 0x43, false, XK_F9},
    {68, 121, 0x44, false, XK_F10},
    {69, 144, 0x45, true, XK_Num_Lock},
    {70, 145, 0x46, false, XK_Scroll_Lock},
    {71, 103, 0x47, false, XK_KP_7},
    {72, 104, 0x48, false, XK_KP_8},
    {73, 105, 0x49, false, XK_KP_9},
    {74, 109, 0x4A, false, XK_KP_Subtract},
    {75, 100, 0x4B, false, XK_KP_4},
    {76, 101, 0x4C, false, XK_KP_5},
    {77, 102, 0x4D, false, XK_KP_6},
    {78, 107, 0x4E, false, XK_KP_Add},
    {79, 97, 0x4F, false, XK_KP_1},
    {80, 98, 0x50, false, XK_KP_2},
    {81, 99, 0x51, false, XK_KP_3},
    {82, 96, 0x52, false, XK_KP_0},
    {83, 110, 0x53, false, XK_KP_Decimal},
    {86, 226, 0x56, false, XK_less},
    {87, 122, 0x57, false, XK_F11},
    {88, 123, 0x58, false, XK_F12},
    {89, 193, 0x73, false, NoSymbol},
    {92, 255, 0x79, false, XK_Henkan},
    {93, 255, 0x70, false, XK_Hiragana_Katakana},
    {94, 235, 0x7B, false, XK_Muhenkan},
    {96, 13, 0x1C, true, XK_KP_Enter},
    {97, 163, 0x1D, true, XK_Control_R},
    {98, 111, 0x35, true, XK_KP_Divide},
    {99, 44, 0x37, true, XK_Print},
    {100, 165, 0x38, true, XK_Alt_R},
    {102, 36, 0x47, true, XK_Home},
    {103, 38, 0x48, true, XK_Up},
    {104, 33, 0x49, true, XK_Prior},
    {105, 37, 0x4B, true, XK_Left},
    {106, 39, 0x4D, true, XK_Right},
    {107, 35, 0x4F, true, XK_End},
    {108, 40, 0x50, true, XK_Down},
    {109, 34, 0x51, true, XK_Next},
    {110, 45, 0x52, true, XK_Insert},
    {111, 46, 0x53, true, XK_Delete},
    {119, 19, 0x45, false, XK_Pause},
    {122, HostCodeHangul, 0x72, false, XK_Hangul},
    {123, HostCodeHanja, 0x71, false, XK_Hangul_Hanja},
    {124, 255, 0x7D, false, XK_yen},
    {125, 91, 0x5B, true, XK_Super_L},
    {126, 92, 0x5C, true, XK_Super_R},
    {127, 93, 0x5D, true, XK_Menu},
    {183, 124, 0x64, false, XK_F13},
    {184, 125, 0x65, false, XK_F14},
    {185, 126, 0x66, false, XK_F15},
    {186, 127, 0x67, false, XK_F16},
    {187, 128, 0x68, false, XK_F17},
    {188, 129, 0x69, false, XK_F18},
    {189, 130, 0x6A, false, XK_F19},
    {190, 131, 0x6B, false, XK_F20},
    {191, 132, 0x6C, false, XK_F21},
    {192, 133, 0x6D, false, XK_F22},
    {193, 134, 0x6E, false, XK_F23},
    {194, 135, 0x76, false, XK_F24},
};

// Keysyms a key produces besides its US-layout one: the keypad with Num Lock off, the shifted
// Tab, and the level-3 Alt some layouts put on the right Alt key.
struct KeysymAlias
{
    // Has to differ from the keysyms in kKeyRows, because the rows are searched first and would
    // hide the alias.
    unsigned long keysym;
    // Has to name an existing row; a number without one makes the lookup come back empty.
    int linuxCode;
};

// With Num Lock off, keypad 7 gives XK_KP_Home, which leads to row 71 and virtual key 103, the
// same result as XK_KP_7. The keypad is thus reported alike in both Num Lock states.
constexpr KeysymAlias kKeysymAliases[] = {
    {XK_KP_Home, 71},           {XK_KP_Up, 72},     {XK_KP_Prior, 73},  {XK_KP_Left, 75},
    {XK_KP_Begin, 76},          {XK_KP_Right, 77},  {XK_KP_End, 79},    {XK_KP_Down, 80},
    {XK_KP_Next, 81},           {XK_KP_Insert, 82}, {XK_KP_Delete, 83}, {XK_ISO_Left_Tab, 15},
    {XK_ISO_Level3_Shift, 100}, {XK_Meta_L, 56},    {XK_Meta_R, 100},   {XK_Sys_Req, 99},
};

// Virtual-key codes that name no side of the keyboard; synthetic input presses the left key.
struct SidelessModifier
{
    int virtualKey;
    int leftVirtualKey;
};

// No row carries 16, 17 or 18, so without this mapping a search for a side-less modifier would
// find nothing.
constexpr SidelessModifier kSidelessModifiers[] = {
    {16, 160},
    {17, 162},
    {18, 164},
};

// Codes that already name a side pass through unchanged: 16 becomes 160, while 161 stays 161 and
// keeps meaning the right Shift.
int sidedVirtualKey(int virtualKey)
{
    for (const SidelessModifier &modifier : kSidelessModifiers) {
        if (modifier.virtualKey == virtualKey)
            return modifier.leftVirtualKey;
    }
    return virtualKey;
}

// The pointer leads into the constant table and stays valid for the whole run; null means that no
// row has this number, as with 84.
const KeyRow *rowForLinuxCode(int linuxCode)
{
    for (const KeyRow &row : kKeyRows) {
        if (row.linuxCode == linuxCode)
            return &row;
    }
    return nullptr;
}

// The first row wins where a code is shared: 13 gives Return (row 28), not keypad Enter (row 96),
// and 255 gives row 92. Reordering the rows would change which key is pressed for such a code.
const KeyRow *rowForVirtualKey(int virtualKey)
{
    for (const KeyRow &row : kKeyRows) {
        if (row.virtualKey == virtualKey)
            return &row;
    }
    return nullptr;
}

// Accepts null so that a failed search can be passed straight in and comes out as an empty result.
std::optional<X11KeyTable::HostKey> hostKeyOf(const KeyRow *row)
{
    if (!row)
        return std::nullopt;
    return X11KeyTable::HostKey{row->virtualKey, row->scanCode, row->extended};
}

constexpr int kEvdevKeycodeOffset = 8;

} // namespace

// Keycode 38 becomes Linux key 30 and gives 'A'. Keycodes of 8 and below become zero or negative,
// match no row and give an empty result.
std::optional<X11KeyTable::HostKey> X11KeyTable::fromKeycode(int keycode)
{
    return hostKeyOf(rowForLinuxCode(keycode - kEvdevKeycodeOffset));
}

std::optional<X11KeyTable::HostKey> X11KeyTable::fromKeysym(unsigned long keysym)
{
    // Has to come before the scan: row 89 holds NoSymbol and would otherwise be reported for a key
    // that has no keysym.
    if (keysym == NoSymbol)
        return std::nullopt;
    // Letters arrive as upper or lower case depending on Shift and Caps Lock.
    if (keysym >= XK_A && keysym <= XK_Z)
        keysym += XK_a - XK_A;
    for (const KeyRow &row : kKeyRows) {
        if (row.keysym == keysym)
            return hostKeyOf(&row);
    }
    // Reached only when no row has the keysym itself, as with the shifted Tab: XK_ISO_Left_Tab
    // leads to row 15 and is reported as plain Tab, virtual key 9.
    for (const KeysymAlias &alias : kKeysymAliases) {
        if (alias.keysym == keysym)
            return hostKeyOf(rowForLinuxCode(alias.linuxCode));
    }
    return std::nullopt;
}

// Zero, which equals NoSymbol, comes back both for an unknown virtual key and for a known one
// without a keysym, such as 193. For the latter, keycodeForVirtualKey() still has an answer.
unsigned long X11KeyTable::keysymForVirtualKey(int virtualKey)
{
    const KeyRow *row = rowForVirtualKey(sidedVirtualKey(virtualKey));
    return row ? row->keysym : 0;
}

// Virtual key 17 becomes 162, is found in row 29 and gives keycode 37. The result fits only
// servers that use evdev keycodes.
int X11KeyTable::keycodeForVirtualKey(int virtualKey)
{
    const KeyRow *row = rowForVirtualKey(sidedVirtualKey(virtualKey));
    return row ? row->linuxCode + kEvdevKeycodeOffset : 0;
}
