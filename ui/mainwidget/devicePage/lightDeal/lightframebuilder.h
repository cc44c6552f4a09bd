#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <array>
#include <cstdint>
#include <vector>

// Builds the lighting engine's reports to the keyboard: the light-synchronous switch (0x16), the colour
// packets of a wired keyboard's frame (0x0E) and of the receiver's live custom table (0x08), and the
// receiver's light-state report (0x28). Plain functions over plain data, so each byte can be checked.
class lightFrameBuilder
{
public:
    using Report = std::array<unsigned char, 64>;
    static constexpr int LedsPerPacket = 18;
    static constexpr int KeyLeds = 132;
    // Side-LED counts of a wired frame: 33 for keyboards without side lights, 45 by default with them.
    static constexpr int SideLedsWithout = 33;
    static constexpr int SideLedsDefault = 45;
    static constexpr int StateKeyBytes = 22;  // bytes 5 ... 26
    static constexpr int StateSideBytes = 5;  // bytes 35 ... 39

    static Report lightSyncReport(bool streaming);
    // One packet: byte 5 = number of values, the values from byte 6 (at most 54).
    static Report colourPacket(uint8_t command, uint8_t part, uint8_t packet, const QList<int> &values);
    // The same packet straight from `count` LEDs' colours (at most LedsPerPacket; the alpha is not sent):
    // a streamed frame is built without a list of values per packet.
    static Report colourPacket(uint8_t command, uint8_t part, uint8_t packet, const QColor *leds, int count);
    // Red, green, blue of `leds` LEDs cut into packets of 18 LEDs, the last one with what is left.
    static QList<QList<int>> splitLeds(const QList<int> &rgbValues);
    // Number of 0x0E packets in one wired frame.
    static int framePackets(int sideLeds);

    struct LightState
    {
        qint64 nowMs = 0;
        int keyEffect = 0;
        QByteArray keyBytes; // up to 22, from byte 5
        bool hasSideLights = false;
        int sideEffect = 0;
        QByteArray sideBytes; // up to 5, from byte 35
    };
    static Report lightStateReport(const LightState &state);
};
