#pragma once

#include "tovrelrecords.h"

#include <cstdint>

// The working copy of a light configuration that the lighting engine keeps for the keys and for the
// side lights.
struct lightRunConfig
{
    int32_t mode = 0;
    int32_t brightness = 0;
    int32_t speedIndex = 0;
    int32_t red1 = 0;
    int32_t green1 = 0;
    int32_t blue1 = 0;
    int32_t red2 = 0;
    int32_t green2 = 0;
    int32_t blue2 = 0;
    int32_t direction = 0;
    int32_t fullColor = 1;
    int32_t reserved1 = 0;
    int32_t reserved2 = 0;
    bool fullColorOn = false;

    // The applied form of a stored configuration: speed as an index, clockwise and anticlockwise as the
    // engine's right and left.
    static lightRunConfig fromColorInfo(const colorInfoData &info)
    {
        lightRunConfig c;
        c.mode = info.ledType;
        c.brightness = info.brightness;
        c.speedIndex = info.speed - 1;
        c.red1 = info.colorR1;
        c.green1 = info.colorG1;
        c.blue1 = info.colorB1;
        c.red2 = info.colorR2;
        c.green2 = info.colorG2;
        c.blue2 = info.colorB2;
        c.direction = info.direction == 6 ? 0 : info.direction == 7 ? 1 : info.direction;
        c.fullColor = info.fullColor;
        c.reserved1 = info.reserved1;
        c.reserved2 = info.reserved2;
        c.fullColorOn = info.fullColor == 1;
        return c;
    }
    bool colour1Black() const { return red1 == 0 && green1 == 0 && blue1 == 0; }
    bool colour2Black() const { return red2 == 0 && green2 == 0 && blue2 == 0; }
};
