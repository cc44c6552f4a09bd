/*
 * Holds two constant tables, one for the keyboard and one for the side lights, that tie each
 * effect to its button, caption and picture. Lookups in both directions go through one linear
 * search, which compares either the button or the effect column. The starting record and the
 * visible controls are not in the tables but in switches on the effect id, so a new effect needs a
 * row and a look at both switches. Nothing here changes after start-up, and returned rows point
 * into the tables.
 */
#include "ui/mainwidget/devicePage/lightsConfig/lighteffecttable.h"

#include <QtGlobal>
#include <iterator>

namespace lightEffectTable {

namespace {

// The first number is the effect id, the second the button index, and they often differ: effect 3
// (Neon) sits on button 1. Ids and buttons must each stay unique, because the search stops at the
// first match. QT_TRANSLATE_NOOP only marks the caption for translation; whoever shows it has to
// translate it.
const EffectRow kKeyRows[] = {
    {0, 0, QT_TRANSLATE_NOOP("QObject", "Static"), "toolButton_Static", ":/images/deviceLed/keyboard/StaticDef.png"},
    {1, 2, QT_TRANSLATE_NOOP("QObject", "Breath"), "toolButton_Breath", ":/images/deviceLed/keyboard/BreathDef.png"},
    {2, 3, QT_TRANSLATE_NOOP("QObject", "Wave"), "toolButton_Wave", ":/images/deviceLed/keyboard/WaveDef.png"},
    {3, 1, QT_TRANSLATE_NOOP("QObject", "Neon"), "toolButton_Neon", ":/images/deviceLed/keyboard/NeonDef.png"},
    {4, 6, QT_TRANSLATE_NOOP("QObject", "Radar"), "toolButton_Radar", ":/images/deviceLed/keyboard/RadarDef.png"},
    {5, 5, QT_TRANSLATE_NOOP("QObject", "Snake"), "toolButton_Snack", ""},
    {6, 11, QT_TRANSLATE_NOOP("QObject", "Reactive"), "toolButton_Reactive", ":/images/deviceLed/keyboard/ReactiveDef.png"},
    {7, 9, QT_TRANSLATE_NOOP("QObject", "Aurora"), "toolButton_Aurora", ":/images/deviceLed/keyboard/AuroraDef.png"},
    {8, 10, QT_TRANSLATE_NOOP("QObject", "Ripple"), "toolButton_Ripple", ":/images/deviceLed/keyboard/RippleDef.png"},
    {9, 4, QT_TRANSLATE_NOOP("QObject", "Twinkle"), "toolButton_Twinkle", ":/images/deviceLed/keyboard/TwinkleDef.png"},
    {10, 17, QT_TRANSLATE_NOOP("QObject", "Custom"), "toolButton_CustomLed", ":/images/deviceLed/keyboard/CustomLedDef.png"},
    {11, 12, QT_TRANSLATE_NOOP("QObject", "Cross"), "toolButton_Cross", ":/images/deviceLed/keyboard/CrossDef.png"},
    {12, 15, QT_TRANSLATE_NOOP("QObject", "Speed Respond"), "toolButton_SpeedRespond",
     ":/images/deviceLed/keyboard/SpeedRespondDef.png"},
    {13, 13, QT_TRANSLATE_NOOP("QObject", "DPI"), "toolButton_MouseDPI", ""},
    {14, 7, QT_TRANSLATE_NOOP("QObject", "Auto Ripple"), "toolButton_AutoRipple",
     ":/images/deviceLed/keyboard/AutoRippleDef.png"},
    {15, 8, QT_TRANSLATE_NOOP("QObject", "Striation"), "toolButton_Striation",
     ":/images/deviceLed/keyboard/StriationDef.png"},
    {16, 14, QT_TRANSLATE_NOOP("QObject", "Fireworks"), "toolButton_Fireworks",
     ":/images/deviceLed/keyboard/FireworksDef.png"},
    {100, 16, QT_TRANSLATE_NOOP("QObject", "Musical Rhythm"), "toolButton_MusicalRhythm",
     ":/images/deviceLed/keyboard/MusicalRhythmDef.png"},
};

// Effect ids start again at 0 here, so an id means nothing without its target: 5 is Snake on the
// keyboard and Close on the side.
const EffectRow kSideRows[] = {
    {0, 50, QT_TRANSLATE_NOOP("QObject", "Static"), "toolButton_SideStatic", ":/images/deviceLed/side/sideStaticDef.png"},
    {1, 52, QT_TRANSLATE_NOOP("QObject", "Breath"), "toolButton_SideBreath", ":/images/deviceLed/side/sideBreathDef.png"},
    {2, 53, QT_TRANSLATE_NOOP("QObject", "Wave"), "toolButton_SideWave", ":/images/deviceLed/side/sideWaveDef.png"},
    {3, 54, QT_TRANSLATE_NOOP("QObject", "Collision"), "toolButton_SideCollision",
     ":/images/deviceLed/side/sideCollisionDef.png"},
    {4, 51, QT_TRANSLATE_NOOP("QObject", "Neon"), "toolButton_SideNeon", ":/images/deviceLed/side/sideNeonDef.png"},
    {5, 55, QT_TRANSLATE_NOOP("QObject", "Close"), "toolButton_SideClose", ":/images/deviceLed/side/sideCloseDef.png"},
};

// Takes the half-open range from begin to end and returns the first row whose chosen column equals
// the value, or nullptr when none does.
const EffectRow *findRow(const EffectRow *begin, const EffectRow *end, bool byButton, int value)
{
    for (const EffectRow *row = begin; row != end; ++row) {
        if ((byButton ? row->button : row->effectId) == value)
            return row;
    }
    return nullptr;
}

const EffectRow *keyRowOfButton(int button)
{
    return findRow(std::begin(kKeyRows), std::end(kKeyRows), true, button);
}

const EffectRow *sideRowOfButton(int button)
{
    return findRow(std::begin(kSideRows), std::end(kSideRows), true, button);
}

// Clears all eight flags before setting the listed ones, so an empty list hides the whole
// direction frame. The codes index the array unchecked and must lie in 0 .. 7.
void showOnly(EffectControls &c, std::initializer_list<int> directions)
{
    for (bool &shown : c.directions)
        shown = false;
    for (int d : directions)
        c.directions[d] = true;
}

} // namespace

bool EffectControls::anyDirection() const
{
    for (bool shown : directions) {
        if (shown)
            return true;
    }
    return false;
}

int keyEffectOfButton(int buttonIndex)
{
    // This test must come before the lookup: the DPI button has a row of its own, which would
    // otherwise return effect 13 instead of -1.
    if (buttonIndex == DpiButton)
        return -1;
    const EffectRow *row = keyRowOfButton(buttonIndex);
    return row ? row->effectId : -2;
}

int keyButtonOfEffect(int effectId)
{
    // The DPI effect has a row with button 13 too, yet it is answered with -1, so the table is not
    // asked.
    if (effectId == DpiEffect)
        return -1;
    const EffectRow *row = rowOf(KeyLights, effectId);
    return row ? row->button : -1;
}

int sideEffectOfButton(int buttonId)
{
    const EffectRow *row = sideRowOfButton(buttonId);
    return row ? row->effectId : -1;
}

int sideButtonOfEffect(int effectId)
{
    const EffectRow *row = rowOf(SideLights, effectId);
    return row ? row->button : -1;
}

const EffectRow *rowOf(Target target, int effectId)
{
    if (target == KeyLights)
        return findRow(std::begin(kKeyRows), std::end(kKeyRows), false, effectId);
    return findRow(std::begin(kSideRows), std::end(kSideRows), false, effectId);
}

// The count is written without a test, so the pointer must not be null. The rows belong to the
// table and must not be freed.
const EffectRow *rows(Target target, int *count)
{
    if (target == KeyLights) {
        *count = int(std::size(kKeyRows));
        return kKeyRows;
    }
    *count = int(std::size(kSideRows));
    return kSideRows;
}

const char *captionOf(Target target, int effectId)
{
    const EffectRow *row = rowOf(target, effectId);
    // An effect without a row gives an empty string rather than a null pointer, so the result can
    // be handed on as text directly.
    return row ? row->caption : "";
}

colorInfoData defaultRecord(Target target, int effectId)
{
    // The braces zero the whole record, so green, blue and the second colour stay 0 unless set
    // below. The default is therefore plain red, and black for the side effect Close.
    colorInfoData c{};
    c.hidType = target;
    c.ledType = effectId;
    c.brightness = 3;
    c.speed = 3;
    const bool sideOff = target == SideLights && effectId == SideCloseEffect;
    c.colorR1 = sideOff ? 0 : 255;
    c.direction = 0;
    if (target == KeyLights) {
        // Where the effect shows direction buttons, the code chosen here must be one that
        // controlsOf shows: effect 12 starts at 2 and shows 2 and 3. Effects 0, 1, 2 and others
        // not listed keep 0.
        switch (effectId) {
        case 4: case 5: case 15:
            c.direction = 6; // clockwise
            break;
        case 7: case 8: case 14: case 16:
            c.direction = 4; // dispersion
            break;
        case 12: case 100:
            c.direction = 2; // up
            break;
        default:
            break;
        }
    }
    c.fullColor = 1;
    return c;
}

EffectControls controlsOf(Target target, int effectId)
{
    // Starts with every control shown, and the cases only take controls away. An id without a
    // case, such as the DPI effect 13, therefore keeps them all.
    EffectControls c;
    if (target == SideLights) {
        switch (effectId) {
        case 0:
            c.speed = c.colours = false;
            showOnly(c, {});
            break;
        case 1: case 2: case 3: case 4:
            showOnly(c, {});
            break;
        // Close leaves nothing to adjust, so all controls go. The case label has the same value as
        // Snake, which is why the side lights are handled and returned before the keyboard switch.
        case SideCloseEffect:
            c.brightness = c.speed = c.colours = false;
            showOnly(c, {});
            break;
        default:
            break;
        }
        return c;
    }
    switch (effectId) {
    case StaticEffect:
    case CustomEffect:
        c.speed = c.colours = false;
        showOnly(c, {});
        break;
    case 1: case 3: case 6: case 8: case 9: case 11: case 14: case 16:
        showOnly(c, {});
        break;
    case 2:
        showOnly(c, {0, 1, 2, 3, 4, 5});
        break;
    case 4: case 5: case 15:
        showOnly(c, {6, 7});
        break;
    case 7:
        showOnly(c, {4, 5});
        break;
    // Only up and down style codes 2 and 3 remain here, and the speed control goes as well.
    case 12:
        c.speed = false;
        showOnly(c, {2, 3});
        break;
    case MusicEffect:
        c.speed = false;
        showOnly(c, {});
        break;
    default:
        break;
    }
    return c;
}

} // namespace lightEffectTable
