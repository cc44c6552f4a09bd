/*
 * Turns simulated key travel into what the keyboard does with it. A new depth for a cell updates
 * the stored depths, may send a live travel report, and becomes a press when it leaves zero and a
 * release when it returns to zero. A press looks up the key's table entry on the active layer and
 * acts on its kind: layer, host key, light or configuration function. That entry is remembered
 * until release, so both halves of a stroke use the same one, and the relay reports are built from
 * the remembered entries. Light and lock changes go into the keyboard's shared state.
 */
#include "sim/keyboardkeys.h"

#include "sim/virtualkeyboard.h"
#include "tovrelprotocol.h"

#include <QJsonArray>

namespace p = tovrel::protocol;

namespace {
// Offsets inside the 12-byte light block (b6 ... b17 of a light report).
constexpr int kEffect = 0;
constexpr int kBrightness = 1;
constexpr int kSpeed = 2;
// Each colour takes three bytes, so the first fills 3 to 5 and the second 6 to 8.
constexpr int kColour1 = 3;
constexpr int kColour2 = 6;
constexpr int kDirection = 9;
constexpr int kFullColour = 10;

namespace kind {
constexpr uint8_t Plain = 0x00;
constexpr uint8_t Fn = 0x01;
// The values from here to KeyColour, and from SideEffectSwitch to SideColour, must stay
// consecutive: lightKey subtracts the first of each run to get its action number.
constexpr uint8_t KeyEffectSwitch = 0x02;
constexpr uint8_t KeyColour = 0x06;
constexpr uint8_t CustomSlot = 0x08;
constexpr uint8_t SideEffectSwitch = 0x0A;
constexpr uint8_t SideColour = 0x0D;
constexpr uint8_t Function = 0x11;
constexpr uint8_t HostSide = 0x16;
} // namespace kind

namespace function {
constexpr uint8_t WinLock = 2;
constexpr uint8_t CloseLights = 4;
constexpr uint8_t StopKeyLights = 5;
constexpr uint8_t StopSideLights = 6;
constexpr uint8_t Layer = 8;
} // namespace function

constexpr uint8_t kPalette[][3] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},    {255, 255, 0},
                                   {0, 255, 255}, {255, 0, 255}, {255, 255, 255}};

bool isLightKind(uint8_t entryKind)
{
    return (entryKind >= kind::KeyEffectSwitch && entryKind <= kind::KeyColour) || entryKind == kind::CustomSlot ||
           (entryKind >= kind::SideEffectSwitch && entryKind <= kind::SideColour);
}

// Computes in int so that stepping down from 0 gives -1, which is clamped to 0 instead of wrapping
// to 255.
uint8_t step(uint8_t value, bool up, int maximum)
{
    const int next = up ? value + 1 : value - 1;
    return static_cast<uint8_t>(qBound(0, next, maximum));
}
} // namespace

KeyboardKeys::KeyboardKeys(VirtualKeyboard &keyboard)
    : m_keyboard(keyboard)
{}

// At least 1, so a model with a maximum of 0 still has a depth that counts as pressed.
int KeyboardKeys::bottom() const
{
    return qMax(1, m_keyboard.model().travelMaximum);
}

// A held Fn key wins over the latched layer, which applies again once Fn is released.
uint8_t KeyboardKeys::activeLayer() const
{
    return m_fnHeld ? p::layer::Fn : m_latchedLayer;
}

QByteArray KeyboardKeys::entryOf(int cell) const
{
    const QByteArray &table = m_keyboard.state().keyTables[activeLayer() == p::layer::Fn ? 1 : 0];
    return table.mid(cell * p::onboard::KeyEntrySize, p::onboard::KeyEntrySize);
}

LightState &KeyboardKeys::light(bool side)
{
    return side ? m_keyboard.state().sideLight : m_keyboard.state().keyLight;
}

// Acts only on changes, so repeating a depth sends nothing. With a bottom of 400, moving from 0 to
// 500 is clamped to 400 and gives live travel, a press and a bottomed key, in that order; moving
// back to 0 gives live travel and the release. Cells outside the matrix are ignored.
void KeyboardKeys::move(int cell, int depth)
{
    if (cell < 0 || cell >= p::kCells)
        return;
    depth = qBound(0, depth, bottom());
    const int before = m_depths.value(cell, 0);
    if (depth == before)
        return;
    if (depth == 0)
        m_depths.remove(cell);
    else
        m_depths.insert(cell, depth);
    sendLiveTravel(cell, depth);
    if (before == 0)
        keyDown(cell);
    if (depth == bottom())
        m_keyboard.calibration().keyBottomed(cell);
    if (depth == 0)
        keyUp(cell);
}

void KeyboardKeys::sendLiveTravel(int cell, int depth)
{
    const int column = cell % p::kColumns;
    const int row = cell / p::kColumns;
    const QByteArray tracked = m_keyboard.trackedKeys();
    // The bitmap holds one byte per column with one bit per row; a key whose bit is clear, or a
    // bitmap of another size, sends nothing.
    if (tracked.size() != static_cast<int>(p::kBitmapSize) || !(tracked[column] & (1 << row)))
        return;
    const int unit = m_keyboard.model().travelUnit;
    Report report = Report::input(p::in::TriggerAnswer);
    report[p::trigger::AnswerSelector] = p::trigger::AnswerLiveTravel;
    report[p::trigger::LiveRow] = static_cast<uint8_t>(row);
    report[p::trigger::LiveColumn] = static_cast<uint8_t>(column);
    // For units 1 and 2 the depth is sent in tenths, rounded down: 237 goes out as 23.
    report[p::trigger::LiveDepth] = static_cast<uint8_t>((unit == 1 || unit == 2) ? depth / 10 : depth);
    m_keyboard.send(report);
}

void KeyboardKeys::keyDown(int cell)
{
    const QByteArray entry = entryOf(cell);
    // Stored before acting, because the active layer may change before this key comes up. Without
    // it, a key pressed under Fn and released after Fn would be released as its default-layer
    // entry.
    m_pressedEntries.insert(cell, entry);
    const uint8_t entryKind = static_cast<uint8_t>(entry[0]);
    if (entryKind == kind::Fn) {
        m_fnHeld = true;
    } else if (entryKind == kind::HostSide) {
        Report report = Report::input(p::in::HostKey);
        report[p::keys::HostKeyCode] = static_cast<uint8_t>(entry[3]);
        report[p::keys::HostKeyPressed] = 1;
        m_keyboard.send(report);
    } else if (isLightKind(entryKind)) {
        lightKey(entryKind, static_cast<uint8_t>(entry[1]));
    } else if (entryKind == kind::Function) {
        configurationFunction(entry);
    }
}

void KeyboardKeys::keyUp(int cell)
{
    // Taking the entry also removes it from the relay reports. A cell without one yields kind 0,
    // which does nothing here.
    const QByteArray entry = m_pressedEntries.take(cell);
    const uint8_t entryKind = entry.isEmpty() ? 0 : static_cast<uint8_t>(entry[0]);
    if (entryKind == kind::Fn) {
        m_fnHeld = false;
    } else if (entryKind == kind::HostSide) {
        Report report = Report::input(p::in::HostKey);
        report[p::keys::HostKeyCode] = static_cast<uint8_t>(entry[3]);
        m_keyboard.send(report);
    }
}

// Runs a light action without a key stroke: depths and pressed entries stay as they are. Returns
// false, changing nothing, for other kinds.
bool KeyboardKeys::pressLightKey(uint8_t entryKind, uint8_t argument)
{
    if (!isLightKind(entryKind))
        return false;
    lightKey(entryKind, argument);
    return true;
}

void KeyboardKeys::lightKey(uint8_t entryKind, uint8_t argument)
{
    if (entryKind == kind::CustomSlot) {
        KeyboardState &state = m_keyboard.state();
        state.customSlot = argument & 1;
        state.keyLight.currentEffect = p::light::CustomEffect;
        // An empty block is added only when there is none, so existing custom settings survive.
        if (!state.keyLight.blocks.contains(p::light::CustomEffect))
            state.keyLight.blocks.insert(p::light::CustomEffect, QByteArray(p::light::BlockSize, '\0'));
        m_keyboard.changed();
        m_keyboard.send(Report::input(p::in::CustomSlot, state.customSlot));
        return;
    }
    const bool side = entryKind >= kind::SideEffectSwitch;
    // Key kinds 0x02 to 0x06 become actions 0 to 4 and side kinds 0x0A to 0x0D become 0 to 3:
    // effect, brightness, speed, then direction for keys only, then colour.
    const int action = side ? entryKind - kind::SideEffectSwitch : entryKind - kind::KeyEffectSwitch;
    // Side keys have no direction key, so their colour key is one action earlier than the keys' one.
    const int colourAction = side ? 3 : 4;
    LightState &state = light(side);
    const QVector<uint8_t> &effects = side ? m_keyboard.model().sideEffects : m_keyboard.model().keyEffects;
    const int brightnessSteps =
        side ? m_keyboard.model().sideBrightnessSteps : m_keyboard.model().keyBrightnessSteps;
    const int speedSteps = side ? m_keyboard.model().sideSpeedSteps : m_keyboard.model().keySpeedSteps;
    if (action == 0 && !effects.isEmpty()) {
        // The last effect wraps to the first. An effect missing from the list has index -1, so it
        // also leads to the first.
        const int next = (effects.indexOf(state.currentEffect) + 1) % effects.size();
        state.currentEffect = (!side && argument == 3) ? p::light::StaticEffect : effects[next];
    }
    // Read after the effect switch, so the later steps edit the block of the new effect and store
    // it under that effect.
    QByteArray block = state.currentBlock();
    if (block.size() != static_cast<int>(p::light::BlockSize)) {
        block = QByteArray(p::light::BlockSize, '\0');
        block[kEffect] = static_cast<char>(state.currentEffect);
    }
    const bool up = argument == 0;
    // Argument 0 raises brightness or speed and any other value lowers it. Direction steps back
    // for argument 1 by adding the count less one, which avoids a negative remainder: with 4
    // directions, 0 becomes 3.
    if (action == 1)
        block[kBrightness] =
            static_cast<char>(step(static_cast<uint8_t>(block[kBrightness]), up, brightnessSteps));
    else if (action == 2)
        block[kSpeed] = static_cast<char>(step(static_cast<uint8_t>(block[kSpeed]), up, speedSteps));
    else if (action == 3 && !side)
        block[kDirection] = static_cast<char>(
            (static_cast<uint8_t>(block[kDirection]) + (argument == 1 ? p::light::DirectionCount - 1 : 1)) %
            p::light::DirectionCount);
    else if (action == colourAction) {
        if (argument == 0) {
            block[kFullColour] = 1;
        } else {
            // The step counter is shared by both lights and both colours, so each such press takes
            // the next palette entry, starting over after the last.
            const uint8_t *colour = kPalette[m_colourStep++ % static_cast<int>(std::size(kPalette))];
            const int at = argument == 1 ? kColour1 : kColour2;
            for (int i = 0; i < 3; ++i)
                block[at + i] = static_cast<char>(colour[i]);
            block[kFullColour] = 0;
        }
    }
    state.blocks.insert(state.currentEffect, block);
    m_keyboard.changed();
    sendLight(side);
}

void KeyboardKeys::sendLight(bool side)
{
    m_keyboard.send(m_keyboard.lightConfigReport(side));
}

void KeyboardKeys::configurationFunction(const QByteArray &entry)
{
    const uint8_t f = static_cast<uint8_t>(entry[1]);
    const uint8_t value = static_cast<uint8_t>(entry[2]);
    KeyboardState &state = m_keyboard.state();
    if (f == function::WinLock) {
        // 0 toggles the lock, 1 sets it and any other value clears it.
        state.winLockActive = value == 0 ? !state.winLockActive : value == 1;
        m_keyboard.changed();
    } else if (f == function::Layer) {
        m_latchedLayer = value == 0 ? p::layer::Default : p::layer::Fn;
    } else if (f == function::CloseLights || f == function::StopKeyLights || f == function::StopSideLights) {
        // For CloseLights, value 1 means keys only, 2 sides only and anything else both. Closing
        // zeroes the brightness, while stopping zeroes the speed and leaves the light on.
        const bool keys = f == function::StopKeyLights || (f == function::CloseLights && value != 2);
        const bool sides = f == function::StopSideLights || (f == function::CloseLights && value != 1);
        const int offset = f == function::CloseLights ? kBrightness : kSpeed;
        for (const bool side : {false, true}) {
            if (!(side ? sides : keys))
                continue;
            QByteArray block = light(side).currentBlock();
            if (block.size() == static_cast<int>(p::light::BlockSize)) {
                block[offset] = 0;
                light(side).blocks.insert(light(side).currentEffect, block);
            }
            m_keyboard.changed();
            sendLight(side);
        }
    }
}

// Rebuilds the whole report from the keys now held, counting plain entries only. Usages 0xE0 to
// 0xE7 become modifier bits, so 0xE1 sets bit 1, and usage 0 is skipped.
void KeyboardKeys::sendRelayReport(bool full)
{
    uint8_t modifiers = 0;
    QByteArray usages;
    for (auto it = m_pressedEntries.begin(); it != m_pressedEntries.end(); ++it) {
        if (static_cast<uint8_t>(it.value()[0]) != kind::Plain)
            continue;
        const uint8_t usage = static_cast<uint8_t>(it.value()[1]);
        if (usage >= 0xE0 && usage <= 0xE7)
            modifiers = static_cast<uint8_t>(modifiers | (1 << (usage - 0xE0)));
        else if (usage != 0)
            usages.append(static_cast<char>(usage));
    }
    Report report = Report::input(full ? p::in::FullKeyReport : p::in::KeyReport);
    report[p::kLengthByte] = full ? p::keys::FullReportSize : p::keys::BootReportSize;
    report[p::keys::BootReportStart] = modifiers;
    if (full) {
        // b7 ... b18: a bitmap of usages 0 ... 95.
        for (char usage : usages) {
            // Usage 4 sets bit 4 of the first bitmap byte. Usages from 96 up have no bit and are
            // left out.
            const int u = static_cast<uint8_t>(usage);
            if (u < 96)
                report[p::keys::FullReportStart + 1 + u / 8] |= static_cast<uint8_t>(1 << (u % 8));
        }
    } else {
        // This form has room for six usages, placed two bytes after the modifiers; further held
        // keys are dropped.
        for (int i = 0; i < 6 && i < usages.size(); ++i)
            report[p::keys::BootReportStart + 2 + i] = static_cast<uint8_t>(usages[i]);
    }
    m_keyboard.send(report);
}

// Each pressed key is listed as row, column and depth.
QJsonObject KeyboardKeys::toJson() const
{
    QJsonArray pressed;
    for (auto it = m_depths.begin(); it != m_depths.end(); ++it)
        pressed.append(QJsonArray{it.key() / p::kColumns, it.key() % p::kColumns, it.value()});
    return QJsonObject{{QStringLiteral("activeLayer"), activeLayer()}, {QStringLiteral("pressed"), pressed}};
}
