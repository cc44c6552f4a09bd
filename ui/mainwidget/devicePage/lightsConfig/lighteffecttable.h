#pragma once

#include "tovrelrecords.h"
#include "tovrelstorelimits.h"

#include <QString>

// The effects of the lighting page: which button stands for which effect, its caption and picture, the
// controls each effect shows and the record the page starts with when the profile holds none.
namespace lightEffectTable {

enum Target { KeyLights = 0, SideLights = 1 };

// Effect ids the page treats specially.
constexpr int StaticEffect = 0;
constexpr int SnakeEffect = 5;
constexpr int CustomEffect = 10;
constexpr int DpiEffect = 13;
constexpr int MusicEffect = 100;
constexpr int SideCloseEffect = 5;

// Button indexes of the keyboard button group that do not map one to one.
constexpr int SnakeButton = 5;
constexpr int DpiButton = 13;
constexpr int CustomButtonIndex = 17;
constexpr int KeyButtonCount = 18;

// Side buttons carry the ids 50 .. 55.
constexpr int FirstSideButton = 50;
constexpr int SideButtonCount = 6;
// A profile keeps one light record per effect and target.
static_assert(KeyButtonCount + SideButtonCount <= tovrel::storelimits::lightRecordsPerProfile,
              "the store's read bound counts fewer light records");
constexpr int SideWaveButton = 53;

struct EffectRow
{
    int effectId;
    int button;          // button index (keyboard) or button id (side)
    const char *caption; // through the translator
    const char *object;  // the button's object name
    const char *picture; // empty: the button has its own pictures
};

// Keyboard effect id of a button index; -1 for the DPI button (the effect stays), -2 for an index
// that names no effect (the page falls back to Wave).
int keyEffectOfButton(int buttonIndex);
// Button index of a keyboard effect id; -1 when the effect has no button.
int keyButtonOfEffect(int effectId);
// Side effect id of a side button id; -1 for an id that names no effect.
int sideEffectOfButton(int buttonId);
// Side button id of a side effect id; -1 when none.
int sideButtonOfEffect(int effectId);

// The row of an effect id of the target; nullptr when the effect has no row.
const EffectRow *rowOf(Target target, int effectId);
// Rows in table order: 18 keyboard rows or 6 side rows.
const EffectRow *rows(Target target, int *count);

// Untranslated caption of an effect id; empty when the effect has none.
const char *captionOf(Target target, int effectId);

// The record the page stores when the profile has none for (target, effect).
colorInfoData defaultRecord(Target target, int effectId);

// What an effect shows besides its top colour.
struct EffectControls
{
    bool brightness = true;
    bool speed = true;
    bool colours = true; // the full-colour switch and the bottom colour
    // Direction buttons by direction code 0 .. 7; all false hides the direction frame.
    bool directions[8] = {true, true, true, true, true, true, true, true};
    bool anyDirection() const;
};
EffectControls controlsOf(Target target, int effectId);

} // namespace lightEffectTable
