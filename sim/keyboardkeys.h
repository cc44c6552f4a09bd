#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <cstdint>

class VirtualKeyboard;
struct LightState;

// The keys of the keyboard as a test moves them: what the firmware does when a key goes down or up
// (Fn layer, light keys, host-side keys, layer and lock functions), live travel reports, calibration
// progress and the relay key reports.
class KeyboardKeys
{
public:
    explicit KeyboardKeys(VirtualKeyboard &keyboard);

    // Moves a key to `depth` device steps (0 = released); the bottom is the model's maximum travel.
    void move(int cell, int depth);
    void press(int cell) { move(cell, bottom()); }
    void release(int cell) { move(cell, 0); }
    // Sends the pressed plain keys as a boot keyboard report (0x04) or a full key report (0x05).
    void sendRelayReport(bool full);
    // What a light key of the keyboard does when it goes down (entry kind 0x02 ... 0x0D, the entry's first
    // argument): changes the lighting and sends the keyboard's report of it. False for another kind.
    bool pressLightKey(uint8_t kind, uint8_t argument);

    uint8_t activeLayer() const;
    QJsonObject toJson() const;

private:
    int bottom() const;
    QByteArray entryOf(int cell) const;
    void keyDown(int cell);
    void keyUp(int cell);
    void lightKey(uint8_t kind, uint8_t argument);
    void configurationFunction(const QByteArray &entry);
    void sendLiveTravel(int cell, int depth);
    void sendLight(bool side);
    LightState &light(bool side);

    VirtualKeyboard &m_keyboard;
    QMap<int, int> m_depths;
    QMap<int, QByteArray> m_pressedEntries; // the entry each pressed key had when it went down
    uint8_t m_latchedLayer = 0;
    bool m_fnHeld = false;
    int m_colourStep = 0;
};
